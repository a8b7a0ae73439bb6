/*
 * Walks the top-level boxes of an MP4 file by their headers alone, adding each size to reach the
 * next, to tell whether a finished file is whole and whether a growing one can play early. The
 * samples themselves are never decoded.
 */
#include "platform/player/media_check.h"

#include "base/file_failure.h"
#include "base/media/image_type.h"
#include "base/media/mp4_box.h"

#include <QFile>

namespace sv {
namespace {

/// Whether the box that holds the samples runs past the end of the file.
bool isCutShort(QFile& file) {
    for (qint64 offset = 0; file.seek(offset);) {
        const QByteArray bytes = file.read(Mp4BoxHeader::longest);
        const quint64 available = file.size() - offset;
        const auto header = Mp4BoxHeader::read(bytes, available);
        if (!header)
            break;
        // With 1000 bytes left, an mdat box of 5000 means a cut file; a box of another type that
        // runs over is let pass.
        if (header->size > available)
            return header->type == "mdat";
        offset += qint64(header->size);
    }
    return false;
}

} // namespace

std::optional<bool> indexComesFirst(const QString& path, qint64 available) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A box without a size runs to the end, which is not there yet.
    constexpr quint64 unknownEnd = quint64(1) << 62;
    // Too few bytes for the longest header leave the question open, so the caller can ask again
    // later.
    for (qint64 offset = 0; available - offset >= Mp4BoxHeader::longest && file.seek(offset);) {
        const QByteArray bytes = file.read(Mp4BoxHeader::longest);
        const auto header = Mp4BoxHeader::read(bytes, unknownEnd);
        if (!header || (offset == 0 && header->type != "ftyp") || header->type == "mdat")
            return false;
        if (header->type == "moov")
            return true;
        // The cap keeps a huge size from turning negative as a qint64.
        offset += qint64(std::min(header->size, unknownEnd));
    }
    return std::nullopt;
}

void checkMediaFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileRefused(file.errorString(), path);
    const QByteArray head = file.read(16);
    if (head.isEmpty() || imageTypeOf(head))
        throw FormatError("The file is not a video.");
    if (head.mid(4, 4) == "ftyp" && isCutShort(file))
        throw FormatError("The file is incomplete.");
}

} // namespace sv
