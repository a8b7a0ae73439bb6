#pragma once

#include <memory>

namespace sv {

class BeautyApi;
class ScreenModel;

/// A new client of the beauty service that closes with `screen`, which cancels what is running.
std::shared_ptr<BeautyApi> beautyClientFor(const ScreenModel& screen);

} // namespace sv
