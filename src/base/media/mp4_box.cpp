/*
 * Decodes the size and type that open an MP4 box, in the short and the long form.
 */
#include "base/media/mp4_box.h"

#include <QtEndian>

namespace sv {

std::optional<Mp4BoxHeader> Mp4BoxHeader::read(QByteArrayView bytes, quint64 available) {
    if (bytes.size() < 8)
        return std::nullopt;
    Mp4BoxHeader header{{bytes.data() + 4, 4}, 8, qFromBigEndian<quint32>(bytes.data())};
    if (header.size == 0) {
        header.size = available;
    } else if (header.size == 1) {
        if (bytes.size() < longest)
            return std::nullopt;
        header.length = longest;
        header.size = qFromBigEndian<quint64>(bytes.data() + 8);
    }
    // A box smaller than its own header is refused, so a walk that adds `size` always moves on.
    return header.size < quint64(header.length) ? std::nullopt : std::optional(header);
}

} // namespace sv
