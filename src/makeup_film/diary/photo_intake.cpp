#include "makeup_film/diary/photo_intake.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/errors.h"
#include "base/files.h"
#include "core/store/corvel_store.h"

#include <QFileInfo>

namespace sv {
namespace {

constexpr qint64 largestPhoto = 20'971'520;

bool startsWith(QByteArrayView bytes, qsizetype at, QByteArrayView text) {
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
    const QByteArray bytes = co_await inBackground([file] {
        // A larger photo is refused without being read.
        if (QFileInfo(file).size() > largestPhoto)
            return QByteArray();
        return readFile(file);
    });
    if (bytes.isEmpty() || bytes.size() > largestPhoto)
        throw FormatError("Invalid image size");
    const QString extension = makeupPhotoExtension(bytes);
    if (extension.isEmpty())
        throw FormatError("Unsupported image");
    const QString digest = co_await inBackground([bytes] { return sha256Hex(bytes); });
    const QString kept = store->pathFor("makeup-input-" + digest + "." + extension);
    co_await inBackground([bytes, kept, digest] {
        // A copy under its final name is whole, since only a finished rename puts it there.
        if (QFileInfo::exists(kept))
            return;
        writeFileAtomically(kept, bytes);
        if (sha256HexOfFile(kept) != digest) {
            removeFile(kept);
            throw StateError("source_changed");
        }
    });
    co_return QString(kept);
}

} // namespace sv
