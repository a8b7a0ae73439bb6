/*
 * Turns a picked photo into a stored copy plus the Json that describes it: take the photo, hash
 * it, write it, then describe it.
 */
#include "creation/style/portrait_intake.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "core/store/corvel_store.h"
#include "ui/photos/photo_intake.h"

namespace sv {

Task<Json> keepPortrait(std::shared_ptr<CorvelStore> store, QString pickedFile) {
    const TakenPhoto photo = co_await takeMemberPhoto(pickedFile, {.largest = largestPortrait});
    const QString digest = co_await inBackground([&] { return sha256Hex(photo.bytes); });
    // Named by content, so picking the same picture again leads to the same file.
    const QString name = "style-portrait-" + digest + "." + imageExtensionFor(photo.mime);
    const QString path = store->pathFor(name);
    // False becomes a FileError, which pickPortrait() words as a storage problem rather than a
    // wrong picture.
    if (!co_await inBackground([&] { return keepUnderDigestName(path, photo.bytes, digest); }))
        throw FileError("The photo reads back differently.");
    co_return Json{{"source", "user_portrait"},
                   {"file", name},
                   {"mime", photo.mime},
                   {"byteLength", photo.bytes.size()},
                   {"sha256", digest}};
}

} // namespace sv
