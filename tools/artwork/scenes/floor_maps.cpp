/*
 * Draws camera plans. `paintFloorMap` lays rings, cameras and an optional inset and legend over a
 * painted scene, while `paintBlueprint` draws a grid and a dial on a blank image. Both use
 * `drawCamera` for the tripod and its cone of view. The floor map takes its positions from the
 * entry as fractions of the picture; the blueprint works them out from the picture's height.
 */
#include "paint/lettering.h"
#include "scenes/graphics.h"

#include <QLineF>

namespace sv::artwork {
namespace {

const QColor chalk{0xa0ebf4};

/// Reads `x;y;x;y…`, fractions of the picture, as pixels.
Points spots(const Entry& entry, const QString& key) {
    // Semicolons part the numbers because `inShot` splits values at commas. At 1600 by 900,
    // `0.5;0.25` becomes (800, 225); a last number without a partner is dropped.
    const QStringList numbers = entry.text(key).split(';', Qt::SkipEmptyParts);
    Points points;
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
        points.emplace_back(numbers[i].toDouble() * entry.size.width(),
                            numbers[i + 1].toDouble() * entry.size.height());
    return points;
}

void drawCamera(const Canvas& canvas, QPointF spot, QPointF subject, double scale) {
    const QLineF sight(spot, subject);
    const double reach = sight.length();
    // `QLineF` measures angles anticlockwise while painting turns clockwise, hence the minus sign.
    // On the turned canvas x runs from the camera to the subject, so the cone needs no further
    // geometry.
    canvas.at(spot, -sight.angle())
        .glowing()
        .fill(polygon({{0, 0}, {reach, -reach * 0.2}, {reach, reach * 0.2}}),
              blend({0, 0}, {reach, 0}, {faded(chalk, 0.5), faded(chalk, 0)}));
    // The tripod is not turned, so that it stands upright; only the body, drawn from `rig` below,
    // follows the line of sight.
    const Canvas rig = canvas.at(spot, 0, scale);
    rig.fill(oval({0, 56}, 40, 14), faded(ink, 0.5));
    rig.line(oval({0, 56}, 40, 14), chalk, 1.6);
    rig.line(path("M0,10 L-24,58 M0,10 L24,58 M0,10 L0,64"), QColor(0xc9cfdf), 3);
    const Canvas body = rig.at({}, -sight.angle());
    for (const Shape& part : {polygon({{18, -8}, {42, -15}, {42, 15}, {18, 8}}), box(-28, -16, 50, 32, 6)}) {
        body.fill(part, QColor(0x1c2232));
        body.line(part, chalk, 1.8);
    }
    body.fill(disc({-18, 0}, 3.4), QColor(0xff4058));
}

void drawInset(const Canvas& canvas, const Entry& entry) {
    const Points cameras = spots(entry, "inset");
    const double unit = entry.size.width() / 100.0;
    // The inset's points are fractions of the whole picture, and the panel is fitted around them
    // with a margin.
    const QRectF area =
        polygon(cameras).boundingRect().adjusted(-3.6 * unit, -4 * unit, 3.6 * unit, 2.6 * unit);
    const Shape panel = box(area.x(), area.y(), area.width(), area.height(), unit);
    canvas.fill(panel, faded(QColor(0x09202e), 0.92));
    canvas.line(panel, faded(chalk, 0.7), 1.5);
    const QPointF stage(area.center().x(), area.top() + area.height() * 0.42);
    canvas.fill(oval(stage, 3.6 * unit, 1.7 * unit), faded(gold, 0.4));
    for (const QPointF camera : cameras) {
        canvas.line(camera, stage, faded(chalk, 0.5), 1.2);
        canvas.line(disc(camera, unit), chalk, 1.5);
    }
    canvas.fill(star(stage, unit, 5, 0.45), gold);
}

void drawLegend(const Canvas& canvas, const Entry& entry) {
    const double width = entry.size.width(), height = entry.size.height();
    canvas.fill(box(0, height * 0.895, width, height * 0.11), faded(QColor(0x06141e), 0.92));
    canvas.fill(lettering("OPEN STUDIO", Typeface::caption, {width * 0.15, height * 0.945}, height * 0.022,
                          width * 0.24),
                gold);
    const QStringList names = entry.text("legend").split(';');
    const Points corners = spots(entry, "legendAt");
    // `legendAt` decides how many chips appear; one without a name of its own shows just its
    // number.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Shape chip = box(corners[i].x(), corners[i].y(), width * 0.122, height * 0.065, height * 0.012);
        canvas.line(chip, faded(chalk, 0.7), 1.5);
        canvas.fill(lettering(QString("%1  %2").arg(i + 1).arg(names.value(qsizetype(i))), Typeface::caption,
                              chip.boundingRect().center(), height * 0.017, width * 0.104),
                    white);
    }
}

} // namespace

Picture paintFloorMap(const Entry& entry) {
    Picture picture = paintScene(entry);
    const Canvas canvas(picture.image);
    // The entry has to give at least one `subject` point.
    const QPointF subject = spots(entry, "subject").at(0);
    const double width = entry.size.width();
    // Clipping at the subject's height leaves the lower half of each ring, so they read as ripples
    // on the floor in front of it.
    const Canvas ground = canvas.clipped(box(0, subject.y(), width, width)).glowing();
    for (double radius = width * 0.14; radius < width * 0.7; radius += width * 0.09)
        ground.line(oval(subject, radius, radius * 0.48),
                    downwards(subject.y(), subject.y() + 160, {faded(chalk, 0), faded(chalk, 0.25)}), 1.5);
    for (const QPointF camera : spots(entry, "cameras"))
        drawCamera(canvas, camera, subject, entry.size.height() / 940.0);
    if (entry.has("inset"))
        drawInset(canvas, entry);
    if (entry.has("legend"))
        drawLegend(canvas, entry);
    return {picture.image, {}};
}

Picture paintBlueprint(const Entry& entry) {
    QImage image = blankImage(entry.size);
    const double width = entry.size.width(), height = entry.size.height();
    const Canvas canvas(image);
    const QColor pencil(0xd9b8ff);
    // One loop serves both directions, so it runs to the longer side; lines past the shorter side
    // fall outside the picture.
    for (double at = 0; at < std::max(width, height); at += 40) {
        canvas.fill(box(at, 0, 1, height), faded(pencil, 0.14));
        canvas.fill(box(0, at, width, 1), faded(pencil, 0.14));
    }
    const QPointF centre(width / 2, height / 2);
    for (const double radius : {0.1, 0.22, 0.34, 0.46})
        canvas.line(disc(centre, height * radius), faded(pencil, 0.6), 1.6);
    // Ticks point inwards from the outer ring every 5 degrees; those at multiples of 30 are three
    // times as long.
    for (int degrees = 0; degrees < 360; degrees += 5)
        canvas.line(centre + onCircle(degrees, height * 0.46),
                    centre + onCircle(degrees, height * (degrees % 30 == 0 ? 0.43 : 0.45)), pencil, 1.4);
    canvas.line(star(centre, height * 0.07, 5, 0.45), gold, 2.4);
    // The five cameras stand on the third ring, 40 degrees apart, and look at the centre.
    for (const double degrees : {170, 130, 90, 50, 10})
        drawCamera(canvas, centre + onCircle(degrees, height * 0.34), centre, height / 940);
    return {image, {}};
}

} // namespace sv::artwork
