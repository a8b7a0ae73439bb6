#pragma once

#include <QImage>
#include <QStringList>

namespace sv::test {

/// Writes an H.264 clip with sound at `path` that shows each of `colors` in turn for `seconds`, and gives
/// `path`. The colours are those that `colorName` knows.
QString writeColorClip(const QString& path, const QStringList& colors = {"red", "green", "blue"},
                       double seconds = 1, QSize size = {320, 180});
QString writeSoundClip(const QString& path, double seconds);

/// "black", "red", "green", "blue", "yellow", "cyan", "magenta" or "white", allowing for compression; else
/// "other".
QString colorName(QColor color);

/// How much two pictures differ on average, from 0 to 255.
double pictureDistance(const QImage& first, const QImage& second);

} // namespace sv::test
