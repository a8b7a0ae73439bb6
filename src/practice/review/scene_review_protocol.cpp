/*
 * Shapes the JSON of a scene review and recognizes it again. sceneReviewBody() makes the request,
 * and fileSceneReview() makes a change to the store's state from a record and an optional
 * sceneReviewEntry(). filedTakeReview() later finds such an entry by session and take, so the
 * fields it tests must match those that sceneReviewEntry() writes.
 */
#include "practice/review/scene_review_protocol.h"

#include "practice/survey/survey_protocol.h"

namespace sv {
namespace {

constexpr auto identitySentence = "Use the member’s own selected portrait as the identity reference. "
                                  "Preserve facial structure, apparent age "
                                  "and skin tone. Use only the scene mood, styling and camera direction. "
                                  "Never replace the member’s face with "
                                  "the reference performer’s face.";

// Fixed: the service reads the prompt in Korean.
QString reviewPrompt(const QString& sceneTitle) {
    return "첨부한 회원의 실제 촬영 영상만 분석해 주세요. 선택한 장면 「" + sceneTitle +
           "」의 분위기와 목표를 참고해 영상에서 확인되는 표정·시선·자세·움직임 또는 들리는 표현을 "
           "구체적으로 짚어 "
           "주세요. 관찰은 두 가지 이내, 다음 촬영 행동은 한 가지로 안내하고 회원의 얼굴을 유지하는 제작 "
           "방향을 "
           "제안해 주세요. 참고 작품의 원본 영상을 보았다고 주장하지 마세요.";
}

// A basis of "media" counts only inside a coaching object; a missing or malformed coaching gives
// false.
bool basedOnMedia(const Json& analysis) {
    return textAt(objectAt(analysis, "coaching"), "basis") == u"media" &&
           valueAt(analysis, "coaching").is_object();
}

} // namespace

// Falls back to "coach" when "coachId" is missing or null.
Json sessionCoachId(const Json& session) {
    const Json& coachId = valueAt(session, "coachId");
    return coachId.is_null() ? valueAt(session, "coach") : coachId;
}

// Every name that does not end in .mov counts as MP4; newBody() lets only .mp4 and .mov through
// before it calls this.
QString takeMime(const QString& fileName) {
    return fileName.endsWith(".mov", Qt::CaseInsensitive) ? "video/quicktime" : "video/mp4";
}

// Writes rightsAccepted as true whatever the caller knows, so consent must be settled beforehand:
// send() returns without it before a body is built. The source is moved in because it holds the
// encoded video.
Json sceneReviewBody(const QString& requestId, const Json& session, const Json& take, const QString& language,
                     const Json& learnerContext, Json source) {
    // A copy of the session is extended, so the saved session does not take on the request's ids
    // and learner context.
    Json survey = session;
    survey["sceneSessionId"] = valueAt(session, "id");
    survey["sourceTakeId"] = valueAt(take, "id");
    survey["learnerContext"] = learnerContext;
    const QString title = textAt(objectAt(session, "scene"), "title").trimmed();
    return {{"requestId", requestId},
            {"task", "analyze"},
            {"field", valueAt(session, "field")},
            {"coachId", sessionCoachId(session)},
            {"seconds", 15},
            {"responseLanguage", language},
            {"survey", std::move(survey)},
            {"prompt", reviewPrompt(title.isEmpty() ? "MY SCENE" : title)},
            {"source", std::move(source)},
            {"rightsAccepted", true},
            {"consentVersion", "member-media-v1"}};
}

// Holds the result without the request body, so no video is filed with it. sourceAnalyzed records
// whether the coaching rests on the video; filedTakeReview() passes over entries where it is
// false.
Json sceneReviewEntry(const Json& record, const Json& session, const Json& take, const QString& language) {
    return {{"id", valueAt(record, "id")},
            {"status", "succeeded"},
            {"task", "analyze"},
            {"field", valueAt(session, "field")},
            {"coachId", sessionCoachId(session)},
            {"coachName", valueAt(session, "coachName")},
            {"created", valueAt(record, "created")},
            {"sceneSessionId", valueAt(session, "id")},
            {"sourceTakeId", valueAt(take, "id")},
            {"sourceKind", "video"},
            {"sourceAnalyzed", basedOnMedia(objectAt(record, "analysis"))},
            {"responseLanguage", language},
            {"analysis", valueAt(record, "analysis")}};
}

// The change moves the record out when it runs, and copies of it share that record, so it can be
// applied only once.
std::function<void(Json& state)> fileSceneReview(std::string key, Json record, Json entry) {
    // Shared, so that copying the change copies no video.
    auto kept = std::make_shared<Json>(std::move(record));
    return [key = std::move(key), kept, entry = std::move(entry)](Json& state) {
        const auto mapAt = [&state](const char* name) -> Json& {
            Json& map = state[name];
            if (!map.is_object())
                map = Json::object();
            return map;
        };
        Json& slot = mapAt(sceneReviewsKey)[key];
        // A slot {"status": "unconfirmed", "body": B} and an answer {"id": "j1"} leave {"id":
        // "j1", "body": B}. With the status "succeeded" the body is dropped. The move must come
        // before the slot is overwritten.
        if (!kept->contains("body") && textAt(*kept, "status") != u"succeeded" && slot.is_object() &&
            slot.contains("body"))
            (*kept)["body"] = std::move(slot["body"]);
        slot = std::move(*kept);
        // The id must be a string, or get() throws; persist() builds an entry only for a record
        // with a string id.
        if (entry.is_object())
            mapAt(aiReviewsKey)[entry["id"].get<std::string>()] = entry;
    };
}

std::optional<Json> filedTakeReview(const Json& reviews, const Json& session, const Json& take) {
    // Without this test, a null id would equal the missing id of an unrelated review and match it.
    if (!reviews.is_object() || valueAt(session, "id").is_null() || valueAt(take, "id").is_null())
        return std::nullopt;
    std::optional<Json> found;
    for (const auto& [id, review] : reviews.items()) {
        if (textAt(review, "status") == u"succeeded" && textAt(review, "task") == u"analyze" &&
            textAt(review, "sourceKind") == u"video" && isTrueAt(review, "sourceAnalyzed") &&
            valueAt(review, "sceneSessionId") == valueAt(session, "id") &&
            valueAt(review, "sourceTakeId") == valueAt(take, "id") &&
            valueAt(review, "analysis").is_object()) {
            // The key in the map takes precedence over whatever id the review itself holds.
            found = review;
            (*found)["id"] = id;
        }
    }
    return found; // the last one found is the most recently added
}

bool isMediaReview(const Json& analysis) {
    return basedOnMedia(analysis) && !textAt(analysis, "productionPrompt").trimmed().isEmpty();
}

// Puts the identity sentence on a line of its own after the trimmed prompt, so every direction
// sent to the studio ends with it.
QString productionDirection(const Json& analysis) {
    return textAt(analysis, "productionPrompt").trimmed() + '\n' + identitySentence;
}

} // namespace sv
