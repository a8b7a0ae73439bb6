/*
 * Lets the member pick one photo and hands its path to the studio route, with one busy flag that
 * holds off both a second pick and proceeding while a pick runs.
 */
#include "ui/pages/photo_source_model.h"

#include "cloud/api/beauty_api.h"
#include "platform/platform.h"
#include "routes/film_routes.h"
#include "ui/photos/photo_intake.h"

namespace sv {

Task<> PhotoSourceModel::pick() {
    // The flag is taken before the first suspension, so a second call during a pick ends here.
    if (std::exchange(busy_, true))
        co_return;
    notice_.clear();
    emit changed();
    try {
        // A cancelled pick gives nothing and leaves the earlier path in place.
        if (const auto photo = co_await pickMemberPhoto(platform(), {}, {.largest = BeautyApi::largestPhoto}))
            photoPath_ = photo->path;
    } catch (const Failure& failure) {
        notice_ = isInputError(failure)
                      ? failure.message()
                      : translatable("사진을 불러오지 못했습니다. 접근 권한을 확인해 주세요.");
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
