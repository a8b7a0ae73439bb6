#include "ui/navigation/busy_lane.h"

namespace sv {

Task<> BusyLane::run(Action action) {
    if (busy_ || (rules_.admits && !rules_.admits()))
        co_return;
    busy_ = true;
    if (rules_.begin)
        rules_.begin();
    emit screen_.changed();
    try {
        co_await action();
    } catch (const std::exception& failure) {
        // Any failure ends the action, so that no unexpected one leaves the screen busy for good.
        if (!screen_.isClosed() && rules_.failed)
            rules_.failed(failure);
    }
    if (rules_.end)
        rules_.end();
    busy_ = false;
    if (!screen_.isClosed())
        emit screen_.changed();
}

} // namespace sv
