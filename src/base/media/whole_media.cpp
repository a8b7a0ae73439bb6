#include "base/media/whole_media.h"

#include "base/files.h"
#include "base/media/image_type.h"
#include "base/media/mp4_box.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace sv {
namespace {

/// Walks the chunks from the signature to the first "IEND", each of which must fit the file.
bool pngRunsToItsEnd(QFile& file) {
    const quint64 size = quint64(file.size());
    for (quint64 at = 8; at + 12 <= size;) {
        if (!file.seek(qint64(at)))
            return false;
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            return false;
        const quint64 length = qFromBigEndian<quint32>(head.data());
        if (length > size - at - 12)
            return false;
        if (head.sliced(4) == "IEND")
            return true;
        at += length + 12;
    }
    return false;
}

/// A decoder fills what a cut JPEG lacks, so its end marker must be there. Entropy-coded data escapes every
/// 0xFF, so the marker near the end is the real one; a few bytes of padding may follow it.
bool jpegRunsToItsEnd(QFile& file) {
    constexpr qint64 tail = 1024;
    if (!file.seek(std::max<qint64>(0, file.size() - tail)))
        return false;
    return file.read(tail).contains("\xff\xd9");
}

/// The RIFF header declares the size of what follows it, padded to an even count.
bool webpRunsToItsEnd(QFile& file) {
    if (!file.seek(4))
        return false;
    const QByteArray declared = file.read(4);
    if (declared.size() < 4)
        return false;
    const quint64 size = qFromLittleEndian<quint32>(declared.data()) + 8ULL;
    return size <= quint64(file.size()) && size + 1 >= quint64(file.size());
}

bool decodes(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return !reader.read().isNull();
}

} // namespace

bool isWholePicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<ImageType> type = imageTypeOf(file.read(16));
    if (!type)
        return false;
    const bool runs = *type == ImageType::Png    ? pngRunsToItsEnd(file)
                      : *type == ImageType::Jpeg ? jpegRunsToItsEnd(file)
                                                 : webpRunsToItsEnd(file);
    file.close();
    return runs && decodes(path);
}

bool isWholeFilm(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const quint64 length = quint64(file.size());
    bool ftyp = false, moov = false, mdat = false;
    quint64 offset = 0;
    for (int boxes = 0; offset < length; ++boxes) {
        if (boxes == 4096 || !file.seek(qint64(offset)))
            return false;
        const QByteArray head = file.read(Mp4BoxHeader::longest);
        const auto header = Mp4BoxHeader::read(head, length - offset);
        // Compared against the room that is left, so that a 64-bit size cannot wrap the offset around.
        if (!header || header->size > length - offset)
            return false;
        if (offset == 0 && header->type != "ftyp")
            return false;
        ftyp |= header->type == "ftyp";
        moov |= header->type == "moov";
        mdat |= header->type == "mdat";
        offset += header->size;
    }
    return length > 0 && offset == length && ftyp && moov && mdat;
}

QString mediaKindByName(const QString& path) {
    return path.endsWith(".mp4") ? "video" : "image";
}

bool isWholeMedia(const QString& path, const QString& kind) {
    if (kind == "image")
        return isWholePicture(path);
    if (kind == "video")
        return isWholeFilm(path);
    return isWholeFilm(path) || isWholePicture(path);
}

bool keepIfWhole(const QString& path, const QString& kind) {
    const QFileInfo found(path);
    if (!found.exists() && !found.isSymLink())
        return false;
    if (found.isFile() && !found.isSymLink() && isWholeMedia(path, kind))
        return true;
    removeFile(path);
    return false;
}

} // namespace sv
