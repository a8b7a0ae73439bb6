/*
 * Makes and examines the sandbox's pictures. Treatment decodes the bytes to a bounded size, lays
 * light, sparkles and the mark over them in that order, and encodes the result again; a drawn
 * portrait takes the place of bytes that cannot be decoded. No step uses chance, the clock or a
 * font, so equal input can give equal output and digests stay comparable.
 */
#include "sandbox/media/picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace sv::sandbox {
namespace {

constexpr int longestSide = 1536;

// Fonts need a GUI application and differ between machines, so the mark is drawn from dots.
constexpr std::array<std::string_view, 7> markDots{
    " ####  ###  #   # ####  ####   ###  #   #", "#     #   # ##  # #   # #   # #   # #   #",
    "#     #   # ##  # #   # #   # #   #  # # ", " ###  ##### # # # #   # ####  #   #   #  ",
    "    # #   # #  ## #   # #   # #   #  # # ", "    # #   # #  ## #   # #   # #   # #   #",
    "####  #   # #   # ####  ####   ###  #   #"};

std::string encode(const QImage& image, const char* format) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 80);
    return buffer.data().toStdString();
}

// Returns a null image for bytes that cannot be read, which `treatPicture` tests for.
QImage decode(const std::string& bytes) {
    QBuffer buffer;
    buffer.setData(QByteArray::fromStdString(bytes));
    QImageReader reader(&buffer);
    // Applies the orientation stored in the file, since encoding the pixels again would otherwise
    // leave a phone's photo lying on its side.
    reader.setAutoTransform(true);
    // The size is set before reading so that a huge picture need not be kept at full size. The
    // minimum of 1 matters for extreme shapes: 20000 by 5 would scale to a height of 0. An unknown
    // size is negative and skips the scaling.
    if (const QSize size = reader.size(); std::max(size.width(), size.height()) > longestSide)
        reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

void drawLight(QPainter& painter, const QRectF& frame, int variant) {
    // Steps the hue around the colour circle: variant 0 gives 325, variant 1 gives 372 - 360 = 12.
    // The remainder keeps the hue below 360, as `fromHsv` requires. The second colour lies 285
    // further on, at 250 for variant 0.
    const int hue = (325 + 47 * std::abs(variant)) % 360;
    QLinearGradient light(frame.topLeft(), frame.bottomRight());
    light.setColorAt(0, QColor::fromHsv(hue, 210, 255));
    light.setColorAt(1, QColor::fromHsv((hue + 285) % 360, 210, 255));
    painter.setCompositionMode(QPainter::CompositionMode_SoftLight);
    painter.fillRect(frame, light);
    // The glow below has to be painted normally, as do the sparkles and the mark that follow with
    // the same painter.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // The radius reaches the corners. Up to half of it the glow is fully transparent, so the
    // middle of the picture, where a face is likely, keeps its colours.
    QRadialGradient glow(frame.center(), QLineF(frame.center(), frame.topLeft()).length());
    glow.setColorAt(0.5, QColor::fromHsv(hue, 200, 255, 0));
    glow.setColorAt(1, QColor::fromHsv(hue, 200, 255, 150));
    painter.fillRect(frame, glow);
}

void drawSparkles(QPainter& painter, const QRectF& frame) {
    // Each entry holds x and y as fractions of the width and height, and the reach as a fraction
    // of the shorter side, so the stars keep their place and shape at any size. The positions
    // count from the origin, so the frame must start there.
    constexpr std::array<std::array<double, 3>, 6> sparkles{{{.13, .12, .06},
                                                             {.23, .21, .025},
                                                             {.87, .19, .045},
                                                             {.9, .55, .025},
                                                             {.09, .62, .035},
                                                             {.82, .76, .055}}};
    for (const auto& [x, y, size] : sparkles) {
        const QPointF centre(x * frame.width(), y * frame.height());
        const double reach = size * std::min(frame.width(), frame.height());
        QPainterPath star(centre + QPointF(0, -reach));
        // Each curve runs from tip to tip with the centre as its control point, which pulls the
        // sides inwards and makes a four-pointed star.
        for (const QPointF tip :
             {QPointF(reach, 0), QPointF(0, reach), QPointF(-reach, 0), QPointF(0, -reach)})
            star.quadTo(centre, centre + tip);
        painter.fillPath(star, QColor(255, 255, 255, 230));
    }
}

void drawMark(QPainter& painter, const QRectF& frame) {
    // All measures of the mark are multiples of this dot. With a shorter side of 480 a dot is 4
    // pixels, the letters are 164 by 28, and their centre lies 64 above the lower edge.
    const double dot = std::min(frame.width(), frame.height()) / 120;
    QRectF letters(0, 0, dot * static_cast<double>(markDots[0].size()), dot * markDots.size());
    letters.moveCenter({frame.center().x(), frame.bottom() - 16 * dot});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(24, 10, 40, 190));
    // Seven rows and a margin of three dots on either side make the plate 13 dots high, so a
    // radius of 6.5 rounds its ends completely.
    painter.drawRoundedRect(letters.adjusted(-5 * dot, -3 * dot, 5 * dot, 3 * dot), 6.5 * dot, 6.5 * dot);
    painter.setBrush(Qt::white);
    QPointF line = letters.topLeft() + QPointF(dot, dot) / 2;
    for (const std::string_view row : markDots) {
        QPointF centre = line;
        for (const char cell : row) {
            // A radius above half a dot lets neighbours overlap, so the strokes look unbroken.
            if (cell == '#')
                painter.drawEllipse(centre, dot * 0.56, dot * 0.56);
            centre.rx() += dot;
        }
        line.ry() += dot;
    }
}

} // namespace

PictureInfo probePicture(const std::string& bytes) {
    QBuffer buffer;
    buffer.setData(QByteArray::fromStdString(bytes));
    QImageReader reader(&buffer);
    // The check must come first, since an unreadable file has no format to build the type from;
    // the caller then gets an empty `mime`.
    if (!reader.canRead())
        return {};
    return {"image/" + reader.format().toStdString(), reader.size()};
}

std::string treatPicture(const std::string& bytes, int variant, const char* format) {
    QImage image = decode(bytes);
    if (image.isNull())
        image = decode(samplePicture());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawLight(painter, image.rect(), variant);
    drawSparkles(painter, image.rect());
    drawMark(painter, image.rect());
    // Painting must be finished before the image is encoded.
    painter.end();
    return encode(image, format);
}

std::string samplePicture(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient backdrop(0, 0, 0, size.height());
    backdrop.setColorAt(0, QColor(0xD9CCF2));
    backdrop.setColorAt(1, QColor(0x8E7BC4));
    painter.fillRect(image.rect(), backdrop);

    // One unit is a hundredth of the shorter side, so the figure keeps its proportions in any
    // frame. At 480 by 640 a unit is 4.8 pixels, and the origin lies at (240, 268.8), somewhat
    // above the middle.
    const double unit = std::min(size.width(), size.height()) / 100.0;
    painter.translate(size.width() / 2.0, size.height() * 0.42);
    painter.scale(unit, unit);
    painter.setPen(Qt::NoPen);
    const auto oval = [&](QRgb colour, QPointF centre, double width, double height) {
        painter.setBrush(QColor(colour));
        painter.drawEllipse(centre, width, height);
    };
    // Later ovals cover earlier ones, so the order matters: the dark shape behind the head, the
    // shoulders, the face, then eyes and mouth. The two sizes are radii, so the face spans 36 by
    // 46 units. The shoulders run past the lower edge on purpose of the shape and are cut off
    // there.
    oval(0x35243F, {0, 2}, 26, 33);
    oval(0x4B3A78, {0, 85}, 44, 56);
    oval(0xF4D3C0, {0, 4}, 18, 23);
    oval(0x35243F, {-7, 1}, 1.8, 2.4);
    oval(0x35243F, {7, 1}, 1.8, 2.4);
    oval(0xD9637E, {0, 16}, 4.5, 1.8);
    painter.end();
    return encode(image, format);
}

} // namespace sv::sandbox
