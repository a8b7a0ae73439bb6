#include "ui/photos/photo_intake.h"

#include "base/async/background.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "platform/platform.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace sv {
namespace {

// The decoders report a cut-off picture only as a warning, or draw its missing part grey, so each
// format's own end is looked for before the picture is decoded.
bool endsWhole(const QByteArray& bytes, ImageType type) {
    switch (type) {
    case ImageType::Png:
        // The IEND chunk, with its length and checksum, closes every PNG.
        return bytes.endsWith(QByteArrayView("\0\0\0\0IEND\xae\x42\x60\x82", 12));
    case ImageType::Jpeg:
        // The end marker follows the last scan; a camera may add bytes after it.
        return bytes.lastIndexOf("\xff\xd9") > bytes.lastIndexOf("\xff\xda");
    case ImageType::WebP:
        return 8 + qint64(qFromLittleEndian<quint32>(bytes.constData() + 4)) <= bytes.size();
    }
    return false;
}

bool decodes(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return !reader.read().isNull();
}

TakenPhoto readPhoto(const QString& path, qint64 largest) {
    const QFileInfo linked(path);
    const QFileInfo file(linked.canonicalFilePath());
    if (linked.canonicalFilePath().isEmpty() || !file.isFile() || file.size() < 1 || file.size() > largest)
        throw FormatError("not a photo file of the allowed size");
    // The limit also holds for a file that grows while it is read.
    const QByteArray bytes = readFile(file.filePath(), largest);
    const auto type = imageTypeOf(bytes);
    if (!type || !endsWhole(bytes, *type) || !decodes(bytes))
        throw FormatError("not a whole JPEG, PNG or WebP picture");
    return {file.filePath(), bytes, mimeOf(*type)};
}

} // namespace

KoEnText photoRefusalWords(qint64 largest) {
    const QString megabytes = QString::number(largest / (1024 * 1024));
    return {QString("%1MB 이하 JPG, PNG 또는 WebP 사진을 선택해 주세요.").arg(megabytes),
            QString("Choose a JPG, PNG or WebP photo up to %1 MB.").arg(megabytes)};
}

Task<TakenPhoto> takeMemberPhoto(QString path, PhotoRule rule) {
    try {
        co_return co_await inBackground([&] { return readPhoto(path, rule.largest); });
    } catch (const Failure&) {
        // Whichever check failed, the member is told the same: which photos are taken.
    }
    throw PhotoRefused(photoRefusalWords(rule.largest));
}

Task<std::optional<TakenPhoto>> pickMemberPhoto(Platform platform, ImageLimits limits, PhotoRule rule) {
    const std::optional<QString> picked = co_await pickImage(std::move(platform), limits);
    if (!picked)
        co_return std::nullopt;
    co_return co_await takeMemberPhoto(*picked, std::move(rule));
}

} // namespace sv
