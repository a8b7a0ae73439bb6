#pragma once

#include "paint/canvas.h"
#include "paint/palette.h"
#include "pipeline/entry.h"

#include <optional>

namespace sv::artwork {

struct Face {
    QPointF centre;    ///< as fractions of the picture
    double height = 0; ///< crown to chin, as a fraction of the picture's height
};

struct Picture {
    QImage image;
    std::optional<Face> face;
};

/// One camera's view of a set and its cast, in layers that a clip can move against each other.
struct Shot {
    QImage backdrop; ///< with the masthead, which the cast overlaps
    QImage cast;
    std::optional<Face> face;
    Palette palette;
    QString air;
};

/// The entry as it stands in its shot number `index`: of every comma-separated value, that item.
Entry inShot(const Entry& entry, int index);
/// How many shots pass before the entry's lists repeat.
int shotCount(const Entry& entry);

Shot paintShot(const Entry& entry);
/// The cast alone, on a transparent ground.
Picture paintCast(const Entry& entry);
Picture paintScene(const Entry& entry);

/// What drifts between the camera and the cast, as it stands after `seconds`.
void drawAir(const Canvas& canvas, const Entry& entry, const Shot& shot, double seconds);
/// Out-of-focus lamps behind the cast.
void drawBokeh(const Canvas& canvas, const Entry& entry, const Palette& palette);
void drawMasthead(const Canvas& canvas, const Entry& entry, const Palette& palette);
void drawCoverLines(const Canvas& canvas, const Entry& entry, const Palette& palette);

} // namespace sv::artwork
