#pragma once

#include <functional>

namespace sv {

/// The idol concept hub.
struct IdolConceptLandingRoute {
    static constexpr auto name = "idol-concept-landing";

    std::function<void()> onCoach = {};
};

/// Embedded: the steps and tiles under each page of the idol course.
struct IdolLowerBandRoute {
    static constexpr auto name = "idol-lower-band";

    /// Without it the coach step shows the shell's casting view.
    std::function<void()> onCoach = {};
};

/// The clip editor, with the account's saved concept references.
struct IdolFilmRoute {
    static constexpr auto name = "idol-film";
};

/// Prepares a makeup film from the account's saved concept references.
struct IdolMakeupRoute {
    static constexpr auto name = "idol-makeup";
};

} // namespace sv
