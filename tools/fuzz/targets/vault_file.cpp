#include "base/media/image_type.h"
#include "base/media/whole_media.h"
#include "fuzz/fuzz.h"

namespace sv::fuzz {

/// The input is what a result's download brought, whatever it claimed to be.
void feed(QByteArrayView input) {
    const QString file = scratchFile("download.pending", input);
    if (isWholeMedia(file, "image"))
        require(imageTypeOf(input).has_value(), "a kept image is one that can be exported");
    if (isWholeMedia(file, "video"))
        require(input.size() >= 12 && input.sliced(4, 4) == "ftyp",
                "a kept film is one that can be exported");
}

} // namespace sv::fuzz
