#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace sv {

enum class ImageType { Png, Jpeg, WebP };

/// The type that the first bytes declare. A file's name is never trusted.
std::optional<ImageType> imageTypeOf(QByteArrayView bytes);

/// "image/png", "image/jpeg" or "image/webp".
QString mimeOf(ImageType type);

/// The same for a photo that must be one of the three. Throws `FormatError`.
QString scenePhotoMime(QByteArrayView bytes);

/// "png" for "image/png", "webp" for "image/webp", else "jpg".
QString imageExtensionFor(const QString& mime);

} // namespace sv
