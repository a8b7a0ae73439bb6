#include "ui/pages/photo_source_model.h"

#include "platform/media_picker.h"
#include "platform/platform.h"
#include "routes/film_routes.h"

namespace sv {

Task<> PhotoSourceModel::pick() {
    if (std::exchange(busy_, true))
        co_return;
    notice_.clear();
    emit changed();
    try {
        photoPath_ = (co_await pickImage(platform())).value_or(photoPath_);
    } catch (const Failure&) {
        notice_ = translatable("사진을 불러오지 못했습니다. 접근 권한을 확인해 주세요.");
    }
    busy_ = false;
    emit changed();
}

void PhotoSourceModel::proceed() {
    // Without a field the studio would show its casting hub in place of the photo.
    if (!busy_ && !photoPath_.isEmpty())
        open(CloudStudioRoute{.task = "video", .source = photoPath_, .plan = {{"field", "dance"}}});
}

} // namespace sv
