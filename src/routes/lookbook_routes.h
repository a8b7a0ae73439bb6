#pragma once

#include "cloud/catalogs/archive_media.h"

#include <functional>

/// Callbacks may run after the caller has closed: wrap them in `whileShown`.
namespace sv {

using CreateFromFilm = std::function<void(const ArchiveMedia& film)>;

/// The members' full-screen player on `film` and the other films of its list.
struct LookbookDetailRoute {
    static constexpr auto name = "lookbook-detail";

    ArchiveMedia film;
    QList<ArchiveMedia> films;
    CreateFromFilm onCreate = {};
    std::function<void()> onGallery = {};
};

/// The gallery "THE LOOKBOOK".
struct MediaArchiveRoute {
    static constexpr auto name = "media-archive";

    /// Shows the film templates, folded, at the top.
    bool templateStrip = false;
    std::function<void(const QString& field)> onChooseField = {};
    CreateFromFilm onCreate = {};
    /// A film to open on arrival; `initialMedia` wins.
    QString initialVideoId = {};
    std::optional<ArchiveMedia> initialMedia = {};
};

/// The coach chooser of the gallery: answers "acting", "dance", "vocal", "rap" or "trot".
struct ArchiveFieldChoiceRoute {
    static constexpr auto name = "archive-field-choice";
    using Result = QString;
};

/// Embedded: a strip of film tiles, three to its width.
struct LookbookFilmStripRoute {
    static constexpr auto name = "lookbook-film-strip";

    /// As they ship. Without them, the section "lookbook".
    std::optional<QList<ArchiveMedia>> films = {};
};

/// Embedded: the block "VIDEO LOOKBOOK" for "HOME", "EXPLORE", "STUDIO" or "SHOOT".
struct MediaLookbookRoute {
    static constexpr auto name = "media-lookbook";

    QString section;
    CreateFromFilm onCreate = {};
};

/// Embedded: the row of three multi-angle samples.
struct MultiAngleEditsRoute {
    static constexpr auto name = "multi-angle-edits";
};

} // namespace sv
