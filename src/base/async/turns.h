#pragma once

#include "base/async/completer.h"

#include <memory>

namespace sv {

/// Lets tasks run one after the other, in the order in which they asked:
/// `const auto turn = co_await writes_.take();` The turn ends when `turn` goes out of scope.
class Turns {
public:
    using Turn = std::shared_ptr<void>;

    Task<Turn> take();

private:
    std::weak_ptr<Completer<>> last_;
};

} // namespace sv
