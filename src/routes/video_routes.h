#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace sv {

struct VideoItem {
    QString id;
    QString title;
    /// An address, a file or a packaged asset.
    QString preview;
    QString poster = {};
};

/// The full-screen player, one page a clip. Its callbacks run after it has closed: wrap them in `whileShown`.
struct VideoPlaylistRoute {
    static constexpr auto name = "video-playlist";

    QList<VideoItem> items;
    int initialIndex = 0;
    std::function<void()> onGallery = {};
    std::function<void(int index)> onCreateIndex = {};
};

/// The dialog that plays a local film in a loop.
struct PcVideoRoute {
    static constexpr auto name = "pc-video";

    /// Below the packaged folder "pc_video".
    QString film;
    QString title = {};
    /// Played in place of `film` when given.
    QString path = {};
};

inline PcVideoRoute openPcVideo(const QString& name, const QString& title) {
    return {.film = name, .title = title};
}

inline PcVideoRoute openPcVideoFile(const QString& path, const QString& title) {
    return {.film = title, .title = title, .path = path};
}

/// One video on a page of its own: a member's `file`, or else an example clip.
struct VideoPageRoute {
    static constexpr auto name = "video-page";

    QString asset = {};
    QString file = {};
    /// A source text, which is translated.
    QString title = {};
    bool exportable = false;
    /// A finished video, as opposed to an unedited recording.
    bool finished = false;
};

/// Embedded: the swipe deck of style reference clips for "HOME", "EXPLORE", "STUDIO" or "SHOOT".
struct ShowcaseDeckRoute {
    static constexpr auto name = "showcase-deck";

    QString section;
};

} // namespace sv
