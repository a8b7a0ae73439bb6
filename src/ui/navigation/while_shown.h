#pragma once

#include "ui/navigation/screen_model.h"

namespace sv {

/// `call` as a callback to hand to another screen: it does nothing once `screen` has closed.
template <typename Call>
auto whileShown(ScreenModel& screen, Call call) {
    return [weak = screen.weak_from_this(), &screen, call = std::move(call)](auto&&... arguments) {
        if (const auto alive = weak.lock(); alive && screen.isCurrent())
            call(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace sv
