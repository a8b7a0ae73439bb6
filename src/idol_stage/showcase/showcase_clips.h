#pragma once

#include "routes/video_routes.h"

namespace sv {

class PublishedContent;

/// A short style reference, with the values that are published for it now.
struct ShowcaseClip {
    VideoItem video;
    qint64 seconds = 0;
};

/// The clips of "HOME", "EXPLORE", "STUDIO" or "SHOOT".
QList<ShowcaseClip> showcaseClips(const PublishedContent& content, const QString& section);

} // namespace sv
