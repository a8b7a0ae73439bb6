/*
 * Lets the member choose pictures or a video through the file dialog. Pictures pass through
 * `fitted()` one by one in the background, which scales down those over the limits; a video's path
 * is returned as chosen.
 */
#include "platform/media_picker.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/errors.h"
#include "base/files.h"
#include "platform/platform.h"

#include <QBuffer>
#include <QImageReader>

namespace sv {
namespace {

const QStringList imageExtensions = {"jpg", "jpeg", "png", "webp"};
const QStringList videoExtensions = {"mp4", "mov", "m4v"};

QString fitted(const QString& path, ImageLimits limits, const QString& temporaryFolder) {
    QImageReader reader(path);
    // The content decides the format, so a PNG named ".jpg" is still read.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    QSize box(limits.maxWidth > 0 ? limits.maxWidth : INT_MAX,
              limits.maxHeight > 0 ? limits.maxHeight : INT_MAX);
    // The stored size is that before rotation, while the limits apply to the upright picture. For
    // a 4000x3000 picture to be turned by 90 degrees, limits of 1500x2000 become a box of
    // 2000x1500, and the result stands upright at 1500x2000. Turns by 270 degrees contain the same
    // flag.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        box.transpose();
    if (!stored.isValid() || stored.boundedTo(box) == stored)
        return path;

    // The reader refuses, before allocating, a picture whose pixels would exceed its memory limit.
    reader.setScaledSize(stored.scaled(box.boundedTo(stored), Qt::KeepAspectRatio).expandedTo({1, 1}));
    const QImage image = reader.read();
    // JPEG has no transparency, so a picture with an alpha channel becomes a PNG.
    const char* format = image.hasAlphaChannel() ? "png" : "jpg";
    QBuffer encoded;
    if (image.isNull() || !image.save(&encoded, format, image.hasAlphaChannel() ? -1 : limits.quality))
        throw FormatError("The picture cannot be read.");

    createPrivateFolder(temporaryFolder);
    // The random part keeps copies from several picks from overwriting each other.
    const QString copy = temporaryFolder + "/picked-" + secureRandomBytes(8).toHex() + "." + format;
    writeFileAtomically(copy, encoded.data());
    return copy;
}

Task<QStringList> pick(Platform platform, ImageLimits limits, bool several) {
    QStringList paths = co_await platform.dialogs->chooseFiles(imageExtensions, several);
    // A picture that fails to scale throws here and ends the whole pick.
    for (QString& path : paths)
        path = co_await inBackground([&] { return fitted(path, limits, platform.folders.temporary); });
    co_return paths;
}

std::optional<QString> firstOf(const QStringList& paths) {
    return paths.isEmpty() ? std::nullopt : std::optional(paths.first());
}

} // namespace

Task<std::optional<QString>> pickImage(Platform platform, ImageLimits limits) {
    co_return firstOf(co_await pick(platform, limits, false));
}

Task<QStringList> pickImages(Platform platform, ImageLimits limits) {
    return pick(std::move(platform), limits, true);
}

Task<std::optional<QString>> pickVideo(Platform platform) {
    co_return firstOf(co_await platform.dialogs->chooseFiles(videoExtensions, false));
}

Task<std::optional<QString>> recordVideo(Platform, std::chrono::seconds) {
    // The desktop build has no recorder: a clip comes in through the file dialog.
    throw StateError("No camera is available to record with.");
    // Never reached, but it makes the function a coroutine, so the error arrives through the task
    // and not from the call itself.
    co_return std::nullopt;
}

} // namespace sv
