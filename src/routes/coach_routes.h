#pragma once

#include "base/json.h"

namespace sv {

/// The coach check-in: a photo, a goal and the coach's questions, for one roster coach.
struct CoachCheckInRoute {
    static constexpr auto name = "coach-check-in";

    QString field;
    QString coachId;
    QString coachName;
};

/// The chat with one roster coach.
struct CoachEngineRoute {
    static constexpr auto name = "coach-engine";

    QString coachId;
};

} // namespace sv
