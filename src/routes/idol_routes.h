#pragma once

#include "cloud/catalogs/camera_cut_selection.h"
#include "cloud/catalogs/stage_catalog.h"
#include "core/language/ko_en_text.h"
#include "core/store/concept_input.h"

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

    /// Without them: the saved references, the first of them chosen, camera 2 "overhead", on the
    /// architectural backdrop.
    std::optional<ConceptInput> input = {};
    std::optional<Json> plan = {};
    /// Told of every camera that the member chooses, and of the one that the beauty studio leaves.
    std::function<void(CameraCutSelection)> onCamera = {};
};

/// Picks one of the saved concept references and frames it, on the way to the makeup page.
struct IdolConceptRoute {
    static constexpr auto name = "idol-concept";
};

// The stage look components, embedded by the beauty landing. Their getters are read again whenever the
// embedding screen emits the component's `changed`.

/// The two hero looks as a pair of stacked cards; nothing with another number of heroes.
struct IdolHeroCarouselRoute {
    static constexpr auto name = "idol-hero-carousel";

    std::function<QList<IdolStageEntry>()> heroes = {};
    std::function<void(const IdolStageEntry&)> onOpen = {};
};

/// A horizontal rail of every stage look, one outlined.
struct IdolThumbnailRailRoute {
    static constexpr auto name = "idol-thumbnail-rail";

    std::function<QList<IdolStageEntry>()> entries = {};
    std::function<QString()> markedId = {};
    std::function<void(const IdolStageEntry&)> onOpen = {};
};

/// A members-only full preview; answers with the look that the member chose to create.
struct IdolLookPreviewRoute {
    static constexpr auto name = "idol-look-preview";
    using Result = IdolStageEntry;

    QList<IdolStageEntry> entries;
    /// A valid index into `entries`.
    int index = 0;
};

/// A section heading: a small caption over two lines, the second in the accent colour.
struct StageHeadingRoute {
    static constexpr auto name = "stage-heading";

    QString eyebrow;
    KoEnText firstLine;
    KoEnText secondLine;
    KoEnText body = {};
};

} // namespace sv
