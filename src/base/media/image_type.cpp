/*
 * Tells picture formats apart by their leading bytes and maps them to MIME types and file
 * extensions; whether the picture is complete is not looked at.
 */
#include "base/media/image_type.h"

#include "base/errors.h"

namespace sv {

std::optional<ImageType> imageTypeOf(QByteArrayView bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return ImageType::Png;
    if (bytes.startsWith("\xff\xd8\xff"))
        return ImageType::Jpeg;
    // Bytes 4 to 7 hold the RIFF size and are skipped; `sliced(8)` needs the length check before
    // it.
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.sliced(8).startsWith("WEBP"))
        return ImageType::WebP;
    return std::nullopt;
}

QString mimeOf(ImageType type) {
    return type == ImageType::Png ? "image/png" : type == ImageType::WebP ? "image/webp" : "image/jpeg";
}

QString scenePhotoMime(QByteArrayView bytes) {
    const auto type = imageTypeOf(bytes);
    if (!type)
        throw FormatError("Unsupported photo format");
    return mimeOf(*type);
}

QString imageExtensionFor(const QString& mime) {
    return mime == "image/png" ? "png" : mime == "image/webp" ? "webp" : "jpg";
}

} // namespace sv
