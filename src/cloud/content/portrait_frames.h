#pragma once

#include "base/async/task_owner.h"
#include "base/json.h"
#include "platform/folders.h"

#include <QRectF>
#include <QSize>

namespace sv {

/// A crop that somebody reviewed by hand.
struct PortraitFrame {
    /// The pixels of the picture that was reviewed. The frame does not apply to a picture of another size.
    QSize size;
    /// In fractions of the picture.
    QRectF crop;

    /// Throws `FormatError` for a value of the wrong type.
    static PortraitFrame fromJson(const Json& json);

    /// The crop in pixels.
    QRectF source() const;
};

/// The reviewed crops of "assets/config/portrait-frames.json", by the digest of the picture. One for the
/// process.
class PortraitFrames : public TaskOwner {
public:
    explicit PortraitFrames(Folders folders) : folders_(std::move(folders)) {}

    /// The frame for exactly these bytes. Fails when the asset is missing or malformed.
    Task<std::optional<PortraitFrame>> reviewedPortraitFrame(QByteArray bytes);

private:
    Folders folders_;
    std::optional<Json> asset_;
};

} // namespace sv
