/*
 * Turns a path, or what the picker returns, into a checked photo held in memory. A picked path
 * goes through the same intake as one given directly, and the blocking checks run in the
 * background. A check that fails comes out as one refusal whose words name the size limit.
 */
#include "ui/photos/photo_intake.h"

#include "base/async/background.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "base/media/whole_media.h"
#include "platform/platform.h"

#include <QFileInfo>

namespace sv {
namespace {

TakenPhoto readPhoto(const QString& path, qint64 largest) {
    const QFileInfo linked(path);
    const QFileInfo file(linked.canonicalFilePath());
    // The canonical path is empty when the file does not exist or a link leads nowhere, so such a
    // path is refused before its size counts.
    if (linked.canonicalFilePath().isEmpty() || !file.isFile() || file.size() < 1 || file.size() > largest)
        throw FormatError("not a photo file of the allowed size");
    // The limit also holds for a file that grows while it is read.
    const QByteArray bytes = readFile(file.filePath(), largest);
    const auto type = imageTypeOf(bytes);
    if (!type || !isWholePicture(bytes))
        throw FormatError("not a whole JPEG, PNG or WebP picture");
    return {file.filePath(), bytes, mimeOf(*type)};
}

} // namespace

KoEnText photoRefusalWords(qint64 largest) {
    // Whole megabytes, rounded down: 10485760 gives "10", but 1572864 gives "1".
    const QString megabytes = QString::number(largest / (1024 * 1024));
    return {QString("%1MB 이하 JPG, PNG 또는 WebP 사진을 선택해 주세요.").arg(megabytes),
            QString("Choose a JPG, PNG or WebP photo up to %1 MB.").arg(megabytes)};
}

Task<TakenPhoto> takeMemberPhoto(QString path, PhotoRule rule) {
    try {
        // The references stay valid while this waits, because path and rule live in the
        // coroutine's own frame.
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
