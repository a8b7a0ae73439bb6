/*
 * Builds the fixed catalogue of films that ship with the app, grouped into keyed sections, and
 * answers lookups by film id. Small builders turn a slug or a path stem into a whole record, one
 * function per section lists its films, and the sections are assembled once into a static list.
 * The lookups hand out references into that list, so callers share one copy that nothing here
 * changes. Placement is a separate table keyed by id, independent of the section a film is in.
 */
#include "ui/lookbook/film_sections.h"

#include <QHash>

namespace sv {
namespace {

// Length in seconds of a film whose entry names no other.
constexpr double usualSeconds = 15.083;

// Derives all paths and names from the slug, so the asset files must be named after it. The slug
// "photo-booth" gives the id "film-photo-booth", the title "PHOTO BOOTH" and the poster
// "assets/images/glam-film-photo-booth.jpg". The `seconds` argument comes before `style`, which is
// why entries with their own style pass `usualSeconds` explicitly.
ArchiveMedia film(const QString& slug, double seconds = usualSeconds, const QString& style = "magazine") {
    return {.id = "film-" + slug,
            .title = slug.toUpper().replace('-', ' '),
            .poster = "assets/images/glam-film-" + slug + ".jpg",
            .video = "assets/films_20261129/" + slug + ".mp4",
            .seconds = seconds,
            .templateStyle = style};
}

/// A film whose poster lies beside its clip.
ArchiveMedia clip(const QString& id, const QString& title, const QString& stem, double seconds,
                  const QString& style = "magazine") {
    // The stem has neither the leading "assets/" nor an extension: "images/glam-ptz-cam4" becomes
    // "assets/images/glam-ptz-cam4.jpg" and ".mp4". Unlike in `film`, the id is taken as given,
    // with no "film-" put before it.
    return {id, title, "assets/" + stem + ".jpg", "assets/" + stem + ".mp4", seconds, style};
}

// The first two ids are spelled out because they begin with "template-"; `placementOfFilm` looks
// up "template-metal-icon" by exactly that text.
QList<ArchiveMedia> lookbook() {
    return {clip("template-street_lookbook", "STREET LOOKBOOK", "lookbook_20261025/street_lookbook",
                 15.083333, "metal"),
            clip("template-metal-icon", "STREET ICON", "lookbook_20261025/street_icon", 12.25, "metal"),
            film("corvel-pink-tweed"),
            film("corvel-trio-varsity", usualSeconds, "fresh-pop"),
            film("corvel-trio-jersey", usualSeconds, "fresh-pop"),
            film("corvel-denim-solo", usualSeconds, "fresh-pop"),
            film("y2k-magazine", usualSeconds, "metal"),
            film("y2k-cover-beanie", 5.015, "metal"),
            film("silver-magazine", 10.125, "metal"),
            film("star-corvel-cover", 10.125, "metal"),
            film("velvet-blazer-cover"),
            film("pink-closet-cover"),
            film("spotlight-runway", usualSeconds, "metal"),
            film("boys-street-night", usualSeconds, "fresh-pop"),
            film("boys-street-cover", usualSeconds, "fresh-pop")};
}

// The first entry is written field by field because its clip and its poster have different stems,
// which neither builder can express.
QList<ArchiveMedia> stage() {
    return {{"film-crossedit", "CROSS EDIT", "assets/images/glam-film-crossedit.jpg",
             "assets/images/glam-crossedit-preview.mp4", 8.07, "magazine"},
            clip("film-ptz-group", "GROUP WIDE", "images/glam-ptz-group", 8.05),
            clip("film-ptz-cam4", "CAM 4", "images/glam-ptz-cam4", 8.05),
            clip("film-ptz-cam5", "CAM 5", "images/glam-ptz-cam5", 8.06),
            film("silver-leather-stage"),
            film("red-jacket-runway", 5.015),
            film("stage-burgundy-corset"),
            film("stage-red-mic"),
            film("stage-red-group"),
            film("stage-red-group-pose"),
            film("stage-walkout", 5.062),
            film("busking-group", 5.015)};
}

QList<ArchiveMedia> daily() {
    return {film("skate-park-night", 6.458),
            film("street-skate"),
            film("backstage-selfie"),
            film("white-suit-palace"),
            film("white-suit-underground"),
            film("white-suit-lounge"),
            film("fan-event-ruffle", 10.125),
            film("bus-stop-braids"),
            film("photo-booth"),
            film("arcade-game-zone"),
            film("greenhouse-cafe"),
            film("record-shop"),
            film("gallery-black-braids"),
            film("gallery-bomber"),
            film("dance-room-pink"),
            film("subway-platform", 10.125),
            film("group-lounge-wide", 5.015),
            film("lounge-can-wide"),
            film("lounge-headphone-boots"),
            film("lounge-headphone-poster")};
}

// The set guide's poster and clip lie in different folders under different names, hence the full
// entry.
QList<ArchiveMedia> training() {
    return {clip("film-dance", "DANCE", "clips/dance-reference-v1", 4.83),
            clip("film-vocal", "VOCAL", "clips/vocal-reference-v1", 2.21),
            {"film-set-guide", "SET GUIDE", "assets/images/glam-film-set-guide.jpg",
             "assets/clips/Starvale-Guide-to-Set-V3.mp4", 6.0, "magazine"}};
}

QList<ArchiveMedia> makeup() {
    return {clip("film-makeup-compact", "COMPACT", "makeup_motion/compact", 6.0),
            clip("film-makeup-lipstick", "LIPSTICK", "makeup_motion/lipstick", 6.0),
            film("makeup-backstage")};
}

} // namespace

// Built on the first call and kept until the program ends, so references to it or to its parts
// stay valid. "lookbook" has to stay first, since `glamLookbookFilms` takes the first section
// without checking its key.
const QList<FilmSection>& glamFilmSections() {
    static const QList<FilmSection> sections{{"lookbook", lookbook()},
                                             {"stage", stage()},
                                             {"daily", daily()},
                                             {"training", training()},
                                             {"makeup", makeup()}};
    return sections;
}

const QList<ArchiveMedia>& glamLookbookFilms() {
    return glamFilmSections().first().films;
}

// For "film-photo-booth" this gives the whole "daily" list, that film included. An id in no
// section, such as "template-cover-star", gives the lookbook films.
const QList<ArchiveMedia>& filmsBeside(const QString& id) {
    for (const FilmSection& section : glamFilmSections()) {
        // `section` refers to an element of the static list, so the reference returned here
        // outlives the loop.
        if (std::ranges::count(section.films, id, &ArchiveMedia::id))
            return section.films;
    }
    return glamLookbookFilms();
}

// The match is on the exact id, so most section films, such as "film-photo-booth", give an empty
// string.
QString placementOfFilm(const QString& id) {
    static const QHash<QString, QString> placements{{"template-cover-star", "HOME"},
                                                    {"template-my-arrival", "EXPLORE"},
                                                    {"template-metal-icon", "STUDIO"}};
    return placements.value(id);
}

} // namespace sv
