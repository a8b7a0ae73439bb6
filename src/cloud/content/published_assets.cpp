/*
 * Maps the path of a packaged asset to the id and slot under which the service publishes its
 * replacement. The map is built once, on the first call of publishedAssetTable, which passes one
 * Table through six functions, each adding the rows of one group. Rows are stored by path, and a
 * later row for the same path replaces the earlier one. Ids are either written out here or, for
 * assets without a name of their own, derived from the path, so a changed path can also change the
 * id.
 */
#include "cloud/content/published_assets.h"

#include "base/digest.h"
#include "cloud/content/numbering.h"

namespace sv {
namespace {

// Splits at each single space and keeps empty parts: a double space, or a space at either end,
// would yield an empty word and with it a row for a file that has no name. Where a list runs over
// several literals, each piece but the last therefore ends in exactly one space.
QStringList words(const char* text) {
    return QString(text).split(u' ');
}

// Both constants are built during static initialisation, so publishedAssetTable must not be called
// from the static initialiser of another file, where they may still be empty.
const QString images = "assets/images/";
// Used for two sets of portraits: the v1 files get digest ids in addUnnamed, the v2 files get
// "staff." ids in addLandings.
const QStringList staffCodes = words("a1 a2 d1 d2 d3 d4 d5 r1 r2 r3 t1 v1");

// Collects the rows while the table is built. Each helper fixes the slot, so the callers below
// give only paths and ids.
struct Table {
    QHash<QString, PublishedSlot> rows;

    void image(const QString& path, const QString& id) { rows.insert(path, {id, "image"}); }
    void thumbnail(const QString& path, const QString& id) { rows.insert(path, {id, "thumbnail"}); }
    // Poster and video share the id and differ in the slot, so one published entry can replace
    // both.
    void clip(const QString& poster, const QString& video, const QString& id) {
        thumbnail(poster, id);
        rows.insert(video, {id, "video"});
    }
    // For files that differ only in their extension: the stem "assets/clips/template-my-arrival"
    // gives a .jpg poster and an .mp4 video.
    void clip(const QString& stem, const QString& id) { clip(stem + ".jpg", stem + ".mp4", id); }

    /// Assets without a name of their own are published under the digest of their path.
    void unnamed(const QString& folder, const QStringList& names) {
        for (const QString& name : names) {
            const QString path = folder + name;
            // The digest covers the whole path, folder included, and its first 16 hex digits
            // follow "public.", which makes an id of 23 characters. Moving or renaming a file
            // gives it a new id, and what was published under the old one no longer reaches it.
            // Only .mp4 files get the "video" slot; a poster listed here is an "image".
            rows.insert(path, {"public." + sha256Hex(path.toUtf8()).left(16),
                               name.endsWith(".mp4") ? "video" : "image"});
        }
    }
};

void addUnnamed(Table& table) {
    table.unnamed("assets/clips/", words("acting-reference-v1.jpg acting-short-1.jpg acting-short-2.jpg "
                                         "acting-short-3.jpg acting-short-4.jpg acting-short-5.jpg"));
    // Unlike the rows made by clip, the two files of a stem get different ids here, because each
    // path has its own digest. Poster and video are thus replaced, hidden and ordered separately.
    for (const QString& stem :
         words("coach-welcome-v4 dance-reference-v1 explore-color-v3 explore-expression-v3 "
               "explore-monochrome-v3 "
               "explore-performance-v3 explore-styling-v3 expression-closeup-v4 global-stage-v4 "
               "home-closeup-v3 "
               "home-stage-v3 home-team-v3 journey-arrival-v4 pink-editorial-v4 shoot-camera-v3 "
               "studio-detail-v3 "
               "studio-duo-v3 template-soft-spotlight train-expression-v3 vocal-reference-v1"))
        table.unnamed("assets/clips/", {stem + ".jpg", stem + ".mp4"});
    // These are the .webp files of the folder; the .png files named image- get "idol." ids in
    // addStage.
    table.unnamed("assets/content_20261031/",
                  numbered("image-%1.webp", 1, 20) + words("look-20261103-29.png look-20261103-29.webp"));
    table.unnamed(
        images,
        words("corvel-crest.png corvel-editorial-interview-r57.png corvel-flag-reference.jpg "
              "corvel-guide-hero-r54.png "
              "corvel-guide-poster-r56-dark.png corvel-human-cast.png corvel-member-hero-r56-dark.png "
              "corvel-startup-r63.png acting-editorial-v1.webp approved-first-image-three.png "
              "camera-location-v1.webp "
              "coach-a01-r64.jpg coach-a02-r64.jpg coach-c01-r64.jpg coach-d01-r64.jpg coach-d02-r64.jpg "
              "coach-p01-r64.jpg coach-r01-r64.jpg coach-r02-r64.jpg coach-t01-r64.png coach-v01-r64.jpg "
              "coach-v02-r64.jpg coach-piano-note-v1.webp coach-voice-note-v1.webp concept-architectural.jpg "
              "concept-camera-detail.jpg concept-exploded.jpg concept-makeup-atmosphere.png "
              "concept-shooting-background.jpg dance-editorial-v1.webp director-coaching-v1.webp "
              "film-brand-logo.jpg "
              "hero-coaching-v2.webp hero-editorial-v1.webp landing-template-entry.jpg makeover-sample.gif "
              "portrait-guide.webp practice-notes-v1.webp public-studio-five-cameras.png "
              "public-studio-sample-1.png "
              "public-studio-sample-2.png public-studio-sample-3.png public-studio-sample-4.png "
              "r76-closing-portrait.webp r76-photo-to-stage.png stage-red-v1.webp trot-editorial-v2.webp"));
    table.unnamed(images, numbered("cast-%1.webp", 1, 20) + numbered("journey-poster-%1-v1.webp", 1, 10) +
                              numbered("style-practice-%1-v1.webp", 1, 11));
    // Braces make a list of one name, as unnamed takes a list.
    for (const QString& code : staffCodes)
        table.unnamed(images, {"faculty-" + code + "-pro-v1.webp"});
    for (const QString& scene :
         words("departure family friends goodbye own-path packing practice station together "
               "tomorrow"))
        table.unnamed(images, {"journey-" + scene + "-v1.webp"});
    table.unnamed(
        images + "official-sites/",
        words("google-ai.png google-flow.png higgsfield.png minimax.png openai.png seaart.png wan.png"));
    table.unnamed("assets/makeup_diary/",
                  words("blush.webp brow.webp compact.webp liner.webp lipstick.webp mirror.webp"));
}

void addStage(Table& table) {
    for (const QString& number : numbered("%1", 1, 79))
        table.image(images + "idol-archive-" + number + ".png", "idol.archive-" + number);
    for (const QString& number : numbered("%1", 1, 20)) {
        // One number serves two collections: this row belongs to the 20261031 images, and the next
        // two to the 20261025 templates.
        table.image("assets/content_20261031/image-" + number + ".png", "idol.fashion-20261031-" + number);
        const QString stem = "assets/image_templates_20261025/fashion_20261025_" + number;
        table.image(stem + ".png", "idol.fashion-20261025-" + number);
        // The small version shares the id of the full image but asks for the "thumbnail" slot, so
        // the entry can carry a separate medium for each.
        table.thumbnail(stem + "_thumb.webp", "idol.fashion-20261025-" + number);
    }
    for (const QString& number : numbered("%1", 1, 2))
        table.image(images + "idol-stage-hero-" + number + ".webp", "idol.hero-" + number);
}

void addFilms(Table& table) {
    // A film has its poster and its video in different folders: "record-shop" gives
    // assets/images/glam-film-record-shop.jpg and assets/films_20261129/record-shop.mp4. The id is
    // passed in because the lookbook and the templates use different prefixes.
    const auto film = [&](const QString& name, const QString& id) {
        table.clip(images + "glam-film-" + name + ".jpg", "assets/films_20261129/" + name + ".mp4", id);
    };
    for (
        const QString& name : words(
            "corvel-pink-tweed corvel-trio-varsity corvel-trio-jersey corvel-denim-solo silver-leather-stage "
            "skate-park-night backstage-selfie white-suit-palace red-jacket-runway spotlight-runway "
            "street-skate "
            "fan-event-ruffle bus-stop-braids photo-booth arcade-game-zone boys-street-night lounge-can-wide "
            "lounge-headphone-boots lounge-headphone-poster stage-burgundy-corset stage-red-mic "
            "stage-red-group "
            "stage-red-group-pose greenhouse-cafe record-shop y2k-cover-beanie white-suit-underground "
            "gallery-black-braids gallery-bomber dance-room-pink subway-platform silver-magazine "
            "velvet-blazer-cover white-suit-lounge pink-closet-cover group-lounge-wide busking-group "
            "boys-street-cover stage-walkout makeup-backstage"))
        film(name, "lookbook.film-" + name);
    // Only the posters of these two get a row under these ids; no video is entered with them.
    for (const QString& name : words("crossedit set-guide"))
        table.thumbnail(images + "glam-film-" + name + ".jpg", "lookbook.film-" + name);
    table.clip("assets/clips/editorial-motion-v4", "lookbook.editorial-motion-v4");
    // From here on some ids cannot be derived from the file name, so they are written out in
    // pairs. The id is the key into the manifest: changing it cuts the asset off from its
    // published entry.
    table.image(images + "landing-lookbook-neon.png", "lookbook.archive-image-22");
    table.image(images + "landing-lookbook-mono.png", "lookbook.archive-image-23");
    table.image(images + "landing-lookbook-stage.png", "lookbook.archive-image-24");

    table.clip(images + "glam-template-pink-debut", "template.cover-star");
    table.clip("assets/clips/template-my-arrival", "template.my-arrival");
    table.clip("assets/lookbook_20261025/street_icon", "template.metal-icon");
    table.clip("assets/lookbook_20261025/street_lookbook", "template.street_lookbook");
    // The same file layout as the lookbook films, but with ids under "template.".
    for (const QString& name : words("y2k-magazine star-corvel-cover"))
        film(name, "template." + name);
}

void addFilmStudio(Table& table) {
    // The poster is a .png and lies in another folder than the video, so the form with one stem
    // does not fit.
    table.clip(images + "makeup-campaign-10.png", "assets/clips/Starvale-Guide-to-Set-V3.mp4",
               "film.transition");
    table.image(images + "makeup-campaign-01.png", "film.hero");
    // The ranges leave out 1 and 10, because makeup-campaign-01 is the hero and makeup-campaign-10
    // the poster of the transition clip above. Including them would replace those rows.
    for (const QString& number : numbered("%1", 2, 9) + numbered("%1", 11, 15))
        table.image(images + "makeup-campaign-" + number + ".png", "film.makeup-" + number);
    for (const QString& number : numbered("%1", 1, 10))
        table.image(images + "film-campaign-" + number + ".png", "film.campaign-" + number);
    table.image(images + "film-studio-blueprint.png", "film.intro");
}

void addLandings(Table& table) {
    // Each field has two pictures under one id and one slot, so a single published image replaces
    // both.
    for (const QString& field : words("acting dance vocal rap trot")) {
        // Only the category picture of "dance" has a different file name; its landing picture and
        // its id keep the plain field name.
        const QString category = field == "dance" ? "dance-ravo-d02" : field;
        table.image(images + "category-" + category + ".png", "landing.field." + field);
        table.image(images + "landing-" + field + ".png", "landing.field." + field);
    }
    table.image(images + "landing-hero-clean.png", "landing.hero");
    table.image(images + "landing-photo-card.png", "landing.photo");
    table.image(images + "landing-video-card.png", "landing.video");
    table.image(images + "hair-detail-hero.png", "hair.intro");
    for (const QString& detail : words("finish fringe part side texture"))
        table.image(images + "hair-detail-" + detail + ".png", "hair." + detail);
    // The ids have the form that PublishedContent::landingImage builds from a file name, so listed
    // and unlisted staff are looked up alike.
    for (const QString& code : staffCodes)
        table.image(images + "faculty-" + code + "-pro-v2.webp", "staff." + code);
    table.image(images + "coach-kai-d03.png", "coach.d03.portrait");
}

void addStudios(Table& table) {
    for (const QString& name :
         numbered("bdrama-%1", 1, 3) + numbered("drama-%1", 1, 3) + numbered("stage-%1", 1, 3))
        table.image(images + "glam-" + name + ".jpg", "v109." + name);
    // The path takes its number from twoDigits while the id takes it plain: camera 1 is
    // "v109.cam-1". The loops over numbered use one text for both, which would not fit here.
    for (int camera = 1; camera <= 5; ++camera)
        table.image(images + "glam-cam-" + twoDigits(camera) + ".jpg", "v109.cam-" + QString::number(camera));
    for (const QString& site : words("claude gemini grok kling"))
        table.image(images + "glam-site-" + site + ".png", "v109.site-" + site);
    table.image(images + "home-idol-neon-v79.png", "v109.home-icon");
    table.image(images + "vevu_gold_3d.png", "v109.vevu");
    table.image(images + "vuv_gold_3d.png", "v109.vuv");

    // The name is the end of both the file stem and the id. The group clip below breaks this
    // pattern: its file says "ptz-group", its id "ptz-cam2".
    for (const QString& name : words("multiangle-beat multiangle-flow multiangle-wide ptz-cam4 ptz-cam5"))
        table.clip(images + "glam-" + name, "v109." + name);
    table.clip(images + "glam-ptz-group", "v109.ptz-cam2");
    for (const QString& motion : words("compact lipstick"))
        table.clip("assets/makeup_motion/" + motion, "v109.makeup-motion-" + motion);
    // Poster and video differ in more than the extension, so both paths are given in full.
    table.clip(images + "glam-crossedit-poster.jpg", images + "glam-crossedit-preview.mp4", "v109.crossedit");
}

} // namespace

// The static local is initialised once, even when several threads make the first call together.
// The hash is not changed afterwards, so the reference stays valid and can be read from any thread
// until the process ends.
const QHash<QString, PublishedSlot>& publishedAssetTable() {
    static const auto rows = [] {
        Table table;
        // The functions run in this order, so a path entered by two of them would keep the row of
        // the later one.
        for (const auto add : {addUnnamed, addStage, addFilms, addFilmStudio, addLandings, addStudios})
            add(table);
        return table.rows;
    }();
    return rows;
}

} // namespace sv
