#pragma once

#include <QList>
#include <QString>

namespace sv {

struct PcMediaItem {
    QString path;
    QString fileName;
    QString title;
    /// "stage", "drama", "daily" or "look" for an image; "ad", "film", "camera", "makeup" or "angle" for a
    /// film.
    QString category;
    bool video = false;
    /// A film's preview picture, if it has one.
    QString thumbnail;
};

// Each reads the files directly in `folder`, in the order of their lower-cased names. They block.

/// The 16:9 PNG files. One that is as large as an earlier one counts as its copy.
QList<PcMediaItem> scanImages(const QString& folder);
/// The MP4 files, likewise without copies.
QList<PcMediaItem> scanFilms(const QString& folder);
QList<PcMediaItem> scanPromotionalFilms(const QString& folder);

} // namespace sv
