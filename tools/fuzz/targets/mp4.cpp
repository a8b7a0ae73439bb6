/*
 * Whatever completeMp4 accepts has to contain each of the seven codes below; input that it refuses
 * is not checked further.
 */
#include "beauty/saved/complete_mp4.h"
#include "fuzz/fuzz.h"

namespace sv::fuzz {

void feed(QByteArrayView input) {
    if (!completeMp4(input))
        return;
    const QByteArray bytes = input.toByteArray();
    for (const char* type : {"ftyp", "mdat", "moov", "trak", "mdia", "hdlr", "vide"})
        require(bytes.contains(type), "a complete film has a type, media data and a video track");
}

} // namespace sv::fuzz
