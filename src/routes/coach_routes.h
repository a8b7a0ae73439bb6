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
    /// Gets the practice session of a completed check-in, to open the practice with it. Without it the
    /// result offers no practice.
    std::function<void(const Json& session)> onOpenPractice = {};

    static CoachCheckInRoute fromJson(const Json& arguments) {
        return {textAt(arguments, "field"), textAt(arguments, "coachId"), textAt(arguments, "coachName")};
    }
};

/// The chat with one roster coach.
struct CoachEngineRoute {
    static constexpr auto name = "coach-engine";

    QString coachId;
};

/// Embedded: the learner's age band, tone and experience in one field, which coaching requests carry.
struct CoachPreferencesRoute {
    static constexpr auto name = "coach-preferences";

    QString field;
};

/// Embedded: one coach's profile, the roster's or an older one; without `onStart` it has no start button.
struct CoachProfileCardRoute {
    static constexpr auto name = "coach-profile-card";

    QString coachId;
    std::function<void()> onStart = {};
};

} // namespace sv
