/*
 * Recognises a photo's format by its leading bytes and keeps a copy named by its content. The
 * photo is read and checked first, then its hash and extension form the file name, and last the
 * copy is written unless that name already exists. Hashing and disk work run in the background.
 */
#include "makeup_film/diary/photo_intake.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/errors.h"
#include "base/files.h"
#include "core/store/corvel_store.h"
#include "ui/photos/photo_intake.h"

#include <QFileInfo>

namespace sv {
namespace {

bool startsWith(QByteArrayView bytes, qsizetype at, QByteArrayView text) {
    // The length is checked first because `sliced` must not reach past the end.
    return bytes.size() >= at + text.size() && bytes.sliced(at, text.size()) == text;
}

} // namespace

QString makeupPhotoExtension(QByteArrayView bytes) {
    if (bytes.size() >= 8 && startsWith(bytes, 0, "\x89PNG"))
        return "png";
    if (startsWith(bytes, 0, "\xFF\xD8\xFF"))
        return "jpg";
    if (bytes.size() >= 12 && startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WEBP"))
        return "webp";
    return {};
}

Task<QString> retainMakeupPhoto(QString file, std::shared_ptr<CorvelStore> store) {
    const QByteArray bytes = (co_await takeMemberPhoto(file, {.largest = largestMakeupPhoto})).bytes;
    const QString extension = makeupPhotoExtension(bytes);
    const QString digest = co_await inBackground([bytes] { return sha256Hex(bytes); });
    const QString kept = store->pathFor("makeup-input-" + digest + "." + extension);
    co_await inBackground([bytes, kept, digest] {
        // A copy under its final name is whole, since only a finished rename puts it there.
        if (QFileInfo::exists(kept))
            return;
        writeFileAtomically(kept, bytes);
        if (sha256HexOfFile(kept) != digest) {
            // A bad copy must not stay, or the next call would find the name and take it as whole.
            removeFile(kept);
            throw StateError("source_changed");
        }
    });
    co_return QString(kept);
}

} // namespace sv
