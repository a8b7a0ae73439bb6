#pragma once

#include "support/basics/test_clips.h"
#include "support/screens/window_driver.h"

/// What a video shows, read from the window's pixels. `key` names the item that it fills or stands centred
/// in.
namespace sv::test {

/// The `colorName` at `point`, in fractions of the item; by default clear of a play sign in the middle.
/// Empty while the item is not shown.
QString videoColor(const WindowDriver& driver, const QString& key, QPointF point = {0.5, 0.3});

/// The middle of the item, without the bars along its edges.
QImage videoPicture(const WindowDriver& driver, const QString& key);

/// Waits until the picture has changed several times.
[[nodiscard]] bool videoMoves(WindowDriver& driver, const QString& key);
/// Whether the picture stays as it is for `milliseconds` of real time.
[[nodiscard]] bool videoRests(WindowDriver& driver, const QString& key, int milliseconds = 1200);

} // namespace sv::test
