#pragma once

#include <QImage>
#include <QStringList>

#include <optional>

namespace sv::test {

/// Writes an H.264 clip with sound at `path` that shows each of `colors` in turn for `seconds`, and gives
/// `path`. The colours are those that `colorName` knows.
QString writeColorClip(const QString& path, const QStringList& colors = {"red", "green", "blue"},
                       double seconds = 1, QSize size = {320, 180});
/// The same without sound, padded to a constant `megabitsPerSecond`, as a large film of the service would be.
/// With `indexFirst` false its index follows its samples, so that nothing plays until it is whole.
QString writeHeavyColorClip(const QString& path, const QStringList& colors, double seconds,
                            int megabitsPerSecond, bool indexFirst = true);
QString writeSoundClip(const QString& path, double seconds);

/// Writes a silent H.264 clip of 25 frames a second whose upper 60 % shows its frame number twice, once in
/// each half, as eight black or white bars (the highest bit first), over a band of the grey `band` (0 to
/// 255) below. `readFrameCounter` reads it back from a picture of the clip.
QString writeCounterClip(const QString& path, double seconds, int band, QSize size = {320, 240});
/// The frame number that the half (0 left, 1 right) of `picture` shows, where `picture` is the whole clip
/// as drawn; none when a bar is neither black nor white.
std::optional<int> readFrameCounter(const QImage& picture, int half);
inline constexpr int counterFramesPerSecond = 25;

/// Under the sanitizers decoders run several times behind a clip's own time, so a promise of how closely
/// clips play together is measured in the builds that the program ships as.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SV_DECODERS_SLOWED
#endif
#endif
#ifdef SV_DECODERS_SLOWED
#define SKIP_PLAYBACK_TIMING() GTEST_SKIP() << "A timing promise, measured without the sanitizers."
#else
#define SKIP_PLAYBACK_TIMING() static_cast<void>(0)
#endif

/// "black", "red", "green", "blue", "yellow", "cyan", "magenta" or "white", allowing for compression; else
/// "other".
QString colorName(QColor color);

/// How much two pictures differ on average, from 0 to 255.
double pictureDistance(const QImage& first, const QImage& second);

} // namespace sv::test
