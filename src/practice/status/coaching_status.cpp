/*
 * Picks one of three fixed bilingual sentences from a status answer, looking for the coach first
 * and at the service's readiness second.
 */
#include "practice/status/coaching_status.h"

namespace sv {

KoEnText coachingConnectionMessage(const Json& status, const QString& field, const QString& coachId) {
    bool listed = false;
    for (const char* list : {"staff", "publishedRoster"}) {
        for (const Json& entry : listAt(status, list)) {
            // Only a string id can match, so a numeric id in an entry never equals coachId.
            listed = listed || (entry.is_object() && valueAt(entry, "field") == Json(field) &&
                                valueAt(entry, "id").is_string() && textAt(entry, "id") == coachId);
        }
    }
    // This goes before "ready", so a ready service does not make an unlisted coach look connected.
    if (!listed)
        return {"선택한 코치의 연결 정보가 없습니다. 다시 선택해 주세요.",
                "The selected coach is not connected. Please choose a coach again."};
    if (isTrueAt(status, "ready"))
        return {"코칭 연결 설정을 확인했습니다. 실제 피드백은 요청 후 표시됩니다.",
                "Coaching connection settings are ready. Feedback appears after your request."};
    return {"코칭 연결을 준비 중입니다. 원본 촬영과 저장은 계속할 수 있습니다.",
            "Coaching is being prepared. You can still record and save your original."};
}

} // namespace sv
