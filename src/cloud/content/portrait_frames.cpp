/*
 * Finds the reviewed crop of a picture by the SHA-256 of its bytes, so a re-encoded copy of the
 * same picture finds none. The JSON asset is read on first use and then kept. Single frames are
 * parsed on request, so a malformed one fails only for its own picture.
 */
#include "cloud/content/portrait_frames.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/errors.h"
#include "base/files.h"

#include <algorithm>

namespace sv {
namespace {

bool holdsOnlyNumbers(const Json& list) {
    return std::all_of(list.begin(), list.end(), [](const Json& value) { return value.is_number(); });
}

bool isAbsentOrNumber(const Json& value) {
    return value.is_null() || value.is_number();
}

} // namespace

PortraitFrame PortraitFrame::fromJson(const Json& json) {
    const auto width = integerAt(json, "width");
    const auto height = integerAt(json, "height");
    const Json& crop = listAt(json, "crop");
    // Four numbers are needed because elements 0 to 3 are read below. "eye", "crownY" and "chinY"
    // are not kept, but a wrong type in them still rejects the frame.
    if (!width || !height || crop.size() < 4 || !holdsOnlyNumbers(crop) ||
        !holdsOnlyNumbers(listAt(json, "eye")) || !isAbsentOrNumber(valueAt(json, "crownY")) ||
        !isAbsentOrNumber(valueAt(json, "chinY")))
        throw FormatError("A portrait frame is malformed.");
    return {QSize(int(*width), int(*height)), QRectF(crop[0].get<double>(), crop[1].get<double>(),
                                                     crop[2].get<double>(), crop[3].get<double>())};
}

QRectF PortraitFrame::source() const {
    return {crop.x() * size.width(), crop.y() * size.height(), crop.width() * size.width(),
            crop.height() * size.height()};
}

Task<std::optional<PortraitFrame>> PortraitFrames::reviewedPortraitFrame(QByteArray bytes) {
    const auto self = keepAlive();
    // The captured reference stays valid, as `bytes` belongs to this coroutine, which waits here.
    const QString digest = co_await inBackground([&bytes] { return sha256Hex(bytes); });
    if (!asset_) {
        auto asset = co_await inBackground([path = folders_.asset("assets/config/portrait-frames.json")] {
            return parseJson(readFile(path));
        });
        if (!asset || !valueAt(*asset, "frames").is_object())
            throw FormatError("The portrait frames are malformed.");
        // Stored only after the check, so a failed read is tried again on the next call.
        asset_ = std::move(asset);
    }
    const Json& frame = valueAt(valueAt(*asset_, "frames"), digest.toStdString());
    co_return frame.is_object() ? std::optional(PortraitFrame::fromJson(frame)) : std::nullopt;
}

} // namespace sv
