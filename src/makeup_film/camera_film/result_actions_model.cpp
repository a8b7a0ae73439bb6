/*
 * Runs the save and next-step actions under a finished film and picks the Korean and English guide
 * for the current status. A save takes the status to "saving" and then to one of three outcomes,
 * and each status is also a key of the guide table, so both texts follow from it. The account
 * check in owned() gates both actions and is asked again after the save has waited.
 */
#include "makeup_film/camera_film/result_actions_model.h"

#include <map>

namespace sv {
namespace {

struct Guide {
    const char* korean;
    const char* english;
};

// Each value that status_ can take needs an entry, because the guides are read with at(), which
// throws for a missing key.
const std::map<QString, Guide> guides = {
    {"ready",
     {"✨ 영상이 완성됐어요! ‘영상 저장’으로 휴대전화에 보관해 주세요. 다음 촬영은 ‘다음 단계’에서 준비할 수 "
      "있어요. "
      "서버에서는 하루 동안 보관돼요.",
      "✨ Your video is ready! Save it to your phone, or tap Next step to prepare another shoot. It stays on "
      "the "
      "server for one day."}},
    {"saving",
     {"영상을 준비하고 있어요. 저장 위치를 선택해 주세요.",
      "Preparing your video. Please choose where to save it."}},
    {"saved",
     {"✅ 영상을 저장했어요! ‘다음 단계’에서 다음 촬영을 준비해 볼까요?",
      "✅ Video saved! Tap Next step to prepare another shoot."}},
    {"cancelled",
     {"저장을 취소했어요. 원하면 ‘영상 저장’을 다시 눌러 주세요.",
      "Saving cancelled. Tap Save video whenever you are ready."}},
    {"failed",
     {"영상을 저장하지 못했어요. 연결을 확인한 뒤 ‘영상 저장’을 다시 눌러 주세요.",
      "Could not save the video. Check your connection and tap Save video again."}},
};

} // namespace

QString CameraVideoResultActionsModel::koreanGuide() const {
    return QString::fromUtf8(guides.at(status_).korean);
}

QString CameraVideoResultActionsModel::englishGuide() const {
    return QString::fromUtf8(guides.at(status_).english);
}

void CameraVideoResultActionsModel::next() {
    if (isEnabled() && route_.next)
        route_.next();
}

Task<> CameraVideoResultActionsModel::runSave() {
    if (busy_ || !owned())
        co_return;
    // Set before the first wait, so a second tap during the save returns at the check above.
    busy_ = true;
    status_ = "saving";
    emit changed();
    QString outcome;
    try {
        const std::optional<QString> path = co_await route_.save();
        // No path without an exception means that the save was called off, which is not shown as a
        // failure.
        outcome = path ? "saved" : "cancelled";
    } catch (const std::exception&) {
        outcome = "failed";
    }
    // After a change of account the outcome belongs to nobody, and "saving" stays until the block goes.
    if (isClosed())
        co_return;
    if (owned())
        status_ = outcome;
    busy_ = false;
    emit changed();
}

} // namespace sv
