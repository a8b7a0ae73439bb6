#pragma once

#include "base/json.h"

#include <functional>

namespace sv {

/// The coach check-in: a photo, a goal and the coach's questions, for one roster coach.
struct CoachCheckInRoute {
    static constexpr auto name = "coach-check-in";

    QString field;
    QString coachId;
    QString coachName;
    /// Given by whoever opened the check-in's opener, such as the creation wizard; may be empty.
    std::function<void()> onPractice = {};
};

/// The chat with one roster coach.
struct CoachEngineRoute {
    static constexpr auto name = "coach-engine";

    QString coachId;
};

} // namespace sv
