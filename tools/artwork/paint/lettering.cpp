/*
 * Turns a line of text into an outline by laying it out at one fixed size and scaling the result
 * to the height and width asked for.
 */
#include "paint/lettering.h"

#include <QFont>
#include <QTransform>

namespace sv::artwork {

Shape lettering(const QString& text, Typeface face, QPointF centre, double height, double maxWidth) {
    constexpr int size = 200;
    constexpr double capitalHeight = size * 0.714;
    const bool serif = face == Typeface::masthead || face == Typeface::italic;
    QFont font(serif ? "Noto Serif Display" : "Noto Sans Display");
    font.setPixelSize(size);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(face == Typeface::poster || face == Typeface::italic);
    font.setItalic(face == Typeface::poster || face == Typeface::italic);
    font.setLetterSpacing(QFont::AbsoluteSpacing, face == Typeface::caption ? size * 0.22 : 0);

    Shape shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addText(0, 0, font, text);
    const QRectF bounds = shape.boundingRect();
    const double scale = std::min(height / capitalHeight, maxWidth / std::max(bounds.width(), 1.0));
    // Centred by capital height, so descenders do not shift the line.
    shape.translate(-bounds.center().x(), capitalHeight / 2);
    return scaled(shape, scale, scale).translated(centre);
}

} // namespace sv::artwork
