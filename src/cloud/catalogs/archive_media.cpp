/*
 * Lays published changes over the film templates that are built in. Each request copies the
 * built-in films, fills the copies from the content and drops the hidden ones; the lookup by id
 * searches that same filtered list. The built-in list is never altered, so each call starts from
 * the shipped values.
 */
#include "cloud/catalogs/archive_media.h"

#include "cloud/content/published_content.h"

namespace sv {

// "template-cover-star" becomes "template.cover-star", "idol.x" stays as it is, and "x" becomes
// "lookbook.x".
QString ArchiveMedia::contentId() const {
    if (id.startsWith(u"template-"))
        return "template." + id.section(u'-', 1);
    return id.startsWith(u"idol.") ? id : "lookbook." + id;
}

ArchiveMedia ArchiveMedia::snapshot(const PublishedContent& content) const {
    const QString entry = contentId();
    ArchiveMedia now = *this;
    now.title = content.text(entry, "title", title);
    now.video = content.media(entry, "video", video);
    // Needs `now.video` to be set first: the built-in poster is the fallback only while the video
    // is unchanged, since it would show a frame of the wrong film.
    now.poster = content.media(entry, "thumbnail", now.video == video ? poster : QString());
    now.seconds = content.duration(entry, seconds);
    now.hidden = content.hidden(entry);
    // A style outside these three leaves the built-in one in place.
    if (const QString style = content.text(entry, "templateStyle", {});
        QStringList{"magazine", "fresh-pop", "metal"}.contains(style))
        now.templateStyle = style;
    return now;
}

const QList<ArchiveMedia>& builtInArchiveMedia() {
    static const QList<ArchiveMedia> films{
        {"template-cover-star", "PINK DEBUT", "assets/images/glam-template-pink-debut.jpg",
         "assets/images/glam-template-pink-debut.mp4", 15.083, "magazine"},
        {"template-my-arrival", "MY ARRIVAL", "assets/clips/template-my-arrival.jpg",
         "assets/clips/template-my-arrival.mp4", 8.018345, "fresh-pop"},
        {"template-metal-icon", "STREET ICON", "assets/lookbook_20261025/street_icon.jpg",
         "assets/lookbook_20261025/street_icon.mp4", 12.25, "metal"},
    };
    return films;
}

QList<ArchiveMedia> archiveMedia(const PublishedContent& content) {
    QList<ArchiveMedia> films;
    for (const ArchiveMedia& builtIn : builtInArchiveMedia()) {
        if (ArchiveMedia film = builtIn.snapshot(content); !film.hidden)
            films << std::move(film);
    }
    return films;
}

std::optional<ArchiveMedia> archiveMediaById(const PublishedContent& content, const QString& id) {
    for (const ArchiveMedia& film : archiveMedia(content)) {
        // Accepts "template-my-arrival" and "lookbook.template-my-arrival", but not the content id
        // "template.my-arrival".
        if (id == film.id || id == "lookbook." + film.id)
            return film;
    }
    return std::nullopt;
}

} // namespace sv
