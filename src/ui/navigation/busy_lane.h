#pragma once

#include "ui/navigation/screen_model.h"

#include <exception>
#include <functional>

namespace sv {

/// One action of a screen at a time, behind its busy flag: what is pressed while an action runs does nothing.
///
/// `run` sets the flag, calls `begin` (the place to clear the last notice) and emits `changed`; then it runs
/// the action, hands whatever escapes to `failed` while the screen has not closed, calls `end`, clears the
/// flag and emits `changed` again. How a failure reads stays the screen's own rule. The screen outlives
/// every run, since the task that runs it is the screen's own.
class BusyLane {
public:
    using Action = std::function<Task<>()>;

    struct Rules {
        /// Says whether an action may begin at all, besides the flag.
        std::function<bool()> admits = {};
        std::function<void()> begin = {};
        std::function<void(const std::exception&)> failed = {};
        std::function<void()> end = {};
    };

    BusyLane(ScreenModel& screen, Rules rules) : screen_(screen), rules_(std::move(rules)) {}

    /// As the screen shows it: not while the action only waits on the member in a dialog
    /// (`ScreenModel::showsBusy`).
    bool isBusy() const { return screen_.showsBusy(busy_); }

    /// Does nothing while another action runs, also while it waits on the member.
    Task<> run(Action action);

private:
    ScreenModel& screen_;
    const Rules rules_;
    bool busy_ = false;
};

} // namespace sv
