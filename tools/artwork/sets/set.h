#pragma once

#include "paint/canvas.h"
#include "paint/palette.h"
#include "paint/random.h"
#include "sets/view.h"

#include <QMap>

namespace sv::artwork {

/// A set while it is being painted, back to front. Its surfaces are canvases in centimetres.
struct Set {
    Canvas picture;
    QRectF bounds;
    View view;
    Palette palette;
    Random random;

    /// Faces the audience at depth `z`; the floor is at y = 0.
    [[nodiscard]] Canvas wall(double z) const { return surface({0, 0, float(z)}, {1, 0, 0}, {0, 1, 0}); }
    /// Runs along the depth at `x`; its own x is the depth.
    [[nodiscard]] Canvas side(double x) const { return surface({float(x), 0, 0}, {0, 0, 1}, {0, 1, 0}); }
    /// Lies `height` above the floor; its own y is the depth.
    [[nodiscard]] Canvas level(double height = 0) const {
        return surface({0, float(-height), 0}, {1, 0, 0}, {0, 0, 1});
    }
    [[nodiscard]] QColor anyLight() { return random.pick({palette.glow, palette.glow, palette.accent}); }

private:
    [[nodiscard]] Canvas surface(QVector3D origin, QVector3D across, QVector3D down) const {
        return picture.transformed(view.plane(origin, across, down));
    }
};

struct SetDesign {
    void (*paint)(Set&);
    const char* palette; ///< unless the manifest names another
    const char* air;     ///< what drifts in front of it
    bool polished;       ///< whether the floor mirrors the cast
};
using SetDesigns = QMap<QString, SetDesign>;

SetDesigns stageSets();
SetDesigns indoorSets();
SetDesigns outdoorSets();

// Scenery that several sets share.

/// Starts a set: the floor's colour everywhere, and a wall or sky of `brush` at depth `z`.
Canvas enclose(Set& set, const QColor& floor, double z, const QBrush& brush);
void floorGrid(Set& set, double step, double depth, const QColor& colour);
void neon(const Canvas& canvas, const Shape& tube, const QColor& colour, double width);
void lamp(const Canvas& canvas, QPointF centre, double radius, const QColor& colour);
void beam(const Canvas& canvas, QPointF source, double degrees, double length, const QColor& colour);
void lightRig(Set& set, double z, double height);
void stringLights(Set& set, double z, double height, bool flags);
void curtain(const Canvas& wall, double left, double right, double height, const QColor& colour);
void archWindow(const Canvas& wall, double x, double width, double height, const Palette& palette);
void skyline(Set& set, double z, const QColor& colour, double height);
void foliage(Set& set, const Canvas& wall, QPointF centre, double radius, const QColor& leaf,
             const QColor& blossom);
void crowd(Set& set, double z, const QColor& colour);
void couch(Set& set, const QColor& colour);

} // namespace sv::artwork
