#include "base/media/whole_media.h"

#include "base/files.h"
#include "base/media/image_type.h"
#include "base/media/mp4_box.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace sv {
namespace {

/// Walks the chunks from the signature to the first "IEND", each of which must fit the bytes.
bool pngRunsToItsEnd(const QByteArray& bytes) {
    const quint64 size = quint64(bytes.size());
    for (quint64 at = 8; at + 12 <= size;) {
        const quint64 length = qFromBigEndian<quint32>(bytes.constData() + at);
        if (length > size - at - 12)
            return false;
        if (bytes.sliced(qsizetype(at) + 4, 4) == "IEND")
            return true;
        at += length + 12;
    }
    return false;
}

/// A decoder fills what a cut JPEG lacks, so the end marker must follow the last scan. Entropy-coded data
/// escapes every 0xFF, so no marker hides in a scan; a camera may add its own bytes after the end.
bool jpegRunsToItsEnd(const QByteArray& bytes) {
    return bytes.lastIndexOf("\xff\xd9") > bytes.lastIndexOf("\xff\xda");
}

/// The RIFF header declares the size of what follows it; what a program appends after that is not the
/// picture.
bool webpRunsToItsEnd(const QByteArray& bytes) {
    if (bytes.size() < 8)
        return false;
    return qFromLittleEndian<quint32>(bytes.constData() + 4) + 8ULL <= quint64(bytes.size());
}

bool decodes(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    return !reader.read().isNull();
}

} // namespace

bool isWholePicture(const QByteArray& bytes) {
    const std::optional<ImageType> type = imageTypeOf(bytes);
    if (!type)
        return false;
    const bool runs = *type == ImageType::Png    ? pngRunsToItsEnd(bytes)
                      : *type == ImageType::Jpeg ? jpegRunsToItsEnd(bytes)
                                                 : webpRunsToItsEnd(bytes);
    return runs && decodes(bytes);
}

bool isWholePicture(const QString& path) {
    QFile file(path);
    return opensForReading(file) && isWholePicture(file.readAll());
}

bool isWholeFilm(const QString& path) {
    QFile file(path);
    if (!opensForReading(file))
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
