#include "creation/generation/reference_sheet.h"

#include "base/errors.h"
#include "core/language/tr.h"
#include "creation/style/style_selection.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace sv {
namespace {

constexpr int cell = 768;
/// Asks for light compression, which is several times faster. Even none would fit an upload.
constexpr int pngQuality = 80;

[[noreturn]] void refuse() {
    throw StateError(translatable("참고 사진을 확인해 주세요."));
}

QImage fittedToCell(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The reader refuses enormous dimensions before it allocates.
    const QImage image = reader.read();
    if (image.isNull())
        refuse();
    return image.scaled(cell, cell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QByteArray selectionReferenceSheet(const QByteArrayList& images) {
    const int count = int(images.size());
    if (count == 0 || count > StyleSelection::mostImages)
        refuse();
    const int columns = std::min(count, 2);
    QImage sheet(columns * cell, (count + columns - 1) / columns * cell, QImage::Format_RGB32);
    sheet.fill(0xFFEEEEEE);
    // Otherwise the screen's resolution would be written into the file.
    constexpr int dotsPerMeter = 3780;
    sheet.setDotsPerMeterX(dotsPerMeter);
    sheet.setDotsPerMeterY(dotsPerMeter);

    QPainter painter(&sheet);
    for (int index = 0; index < count; ++index) {
        const QImage image = fittedToCell(images[index]);
        painter.drawImage(index % columns * cell + (cell - image.width()) / 2,
                          index / columns * cell + (cell - image.height()) / 2, image);
    }
    painter.end();

    QBuffer encoded;
    if (!sheet.save(&encoded, "png", pngQuality))
        refuse();
    return encoded.data();
}

} // namespace sv
