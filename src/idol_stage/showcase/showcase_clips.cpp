#include "idol_stage/showcase/showcase_clips.h"

#include "cloud/content/published_content.h"
#include "ui/lookbook/film_sections.h"

namespace sv {
namespace {

struct Fallback {
    QString id;
    QString title;
    int seconds;
};

/// For a clip whose archive film is hidden.
ArchiveMedia standIn(const PublishedContent& content, const Fallback& clip) {
    // For the id "template-cover-star" the published entry is "lookbook.template-cover-star" and
    // the default poster is "assets/clips/template-cover-star.jpg". An id that starts with
    // "upload-" gets an empty default, with no packaged path.
    const QString entry = "lookbook." + clip.id;
    const auto packaged = [&](const char* extension) {
        return clip.id.startsWith("upload-") ? QString() : "assets/clips/" + clip.id + extension;
    };
    return {.id = clip.id,
            .title = content.text(entry, "title", clip.title),
            .poster = content.media(entry, "thumbnail", packaged(".jpg")),
            .video = content.media(entry, "video", packaged(".mp4")),
            .seconds = content.duration(entry, clip.seconds),
            .templateStyle = {}};
}

} // namespace

QList<ShowcaseClip> showcaseClips(const PublishedContent& content, const QString& section) {
    static const QList<Fallback> deck{{"template-cover-star", "PINK DEBUT", 10},
                                      {"template-my-arrival", "MY ARRIVAL", 10},
                                      {"template-metal-icon", "STREET ICON", 15}};
    QList<ShowcaseClip> clips;
    for (const Fallback& clip : deck) {
        // The film's placement decides, so a section that matches none of the deck gives an empty
        // list.
        if (placementOfFilm(clip.id) != lookbookPlacement(section))
            continue;
        const ArchiveMedia film = archiveMediaById(content, clip.id).value_or(standIn(content, clip));
        clips.append({{film.id, film.title, film.video, film.poster}, std::llround(film.seconds)});
    }
    return clips;
}

} // namespace sv
