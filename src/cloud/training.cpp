/*
 * Holds the fixed rules on which trainings may be requested, judged from a field name or from a
 * request's JSON body, and the message for the others.
 */
#include "cloud/training.h"

#include "core/language/tr.h"

namespace sv {

bool trainingAvailable(const QString& field) {
    return field == "dance" || field == "acting";
}

// One match is enough, and the field is looked for both at the top level and inside `survey`. For
// `analyze` the source decides: a mime of "audio/mpeg" is excluded, while "video/mp4" passes
// unless another condition matches.
bool excludedTrainingRequest(const Json& body) {
    static const QStringList excludedFields{"vocal", "rap", "trot"};
    const QString task = textAt(body, "task");
    return excludedFields.contains(textAt(body, "field")) ||
           excludedFields.contains(textAt(objectAt(body, "survey"), "field")) || task == "polish" ||
           textAt(body, "kind") == "coach" ||
           (task == "analyze" && textAt(objectAt(body, "source"), "mime").startsWith("audio/"));
}

QString trainingUnavailableMessage() {
    return koEn("이번 버전에서는 이 훈련을 새로 실행할 수 없습니다. 기존 기록은 볼 수 있어요.",
                "This training is unavailable in this version. You can still view existing records.");
}

} // namespace sv
