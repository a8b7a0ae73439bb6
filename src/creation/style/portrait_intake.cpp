#include "creation/style/portrait_intake.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "core/store/corvel_store.h"

#include <QBuffer>
#include <QImageReader>

namespace sv {
namespace {

struct Photo {
    QByteArray bytes;
    QString mime;
    QString digest;
};

Photo readPhoto(const QString& path) {
    QByteArray bytes;
    try {
        bytes = readFile(path, largestPortrait);
    } catch (const FileError& error) {
        throw FormatError(error.message());
    }
    const QString mime = scenePhotoMime(bytes);
    QBuffer buffer(&bytes);
    if (QImageReader(&buffer).size().isEmpty())
        throw FormatError("The photo has the first bytes of a picture, and no more.");
    return {bytes, mime, sha256Hex(bytes)};
}

} // namespace

Task<Json> keepPortrait(std::shared_ptr<CorvelStore> store, QString pickedFile) {
    const Photo photo = co_await inBackground([&] { return readPhoto(pickedFile); });
    const QString name = "style-portrait-" + photo.digest + "." + imageExtensionFor(photo.mime);
    const QString path = store->pathFor(name);
    if (!co_await inBackground([&] { return keepUnderDigestName(path, photo.bytes, photo.digest); }))
        throw FileError("The photo reads back differently.");
    co_return Json{{"source", "user_portrait"},
                   {"file", name},
                   {"mime", photo.mime},
                   {"byteLength", photo.bytes.size()},
                   {"sha256", photo.digest}};
}

} // namespace sv
