#include "platform/player/media_check.h"

#include "base/errors.h"
#include "base/media/image_type.h"

#include <QFile>
#include <QtEndian>

namespace sv {
namespace {

/// Whether the box that holds the samples runs past the end of the file.
bool isCutShort(QFile& file) {
    for (qint64 offset = 0; file.seek(offset);) {
        const QByteArray header = file.read(16);
        if (header.size() < 16)
            break;
        quint64 size = qFromBigEndian<quint32>(header.constData());
        if (size == 1)
            size = qFromBigEndian<quint64>(header.constData() + 8);
        if (size < 8)
            break;
        if (size > quint64(file.size() - offset))
            return header.mid(4, 4) == "mdat";
        offset += qint64(size);
    }
    return false;
}

} // namespace

void checkMediaFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(file.errorString());
    const QByteArray head = file.read(16);
    if (head.isEmpty() || imageTypeOf(head))
        throw FormatError("The file is not a video.");
    if (head.mid(4, 4) == "ftyp" && isCutShort(file))
        throw FormatError("The file is incomplete.");
}

} // namespace sv
