#include "film/archive/complete_film.h"

#include "base/media/mp4_box.h"

#include <QFile>

namespace sv::film {

bool isCompleteFilm(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const quint64 length = quint64(file.size());
    if (length < 32 || length > quint64(largestFilm))
        return false;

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
    return offset == length && ftyp && moov && mdat;
}

} // namespace sv::film
