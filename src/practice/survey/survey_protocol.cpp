/*
 * Builds the JSON of a survey request, its key and its review entry, and finds a stored job again
 * by that key. The key is readable JSON text, not a hash, so the lookup can parse an old key,
 * narrow it and compare it with a new one. That works only while both are written by the same
 * encoder with the same members.
 */
#include "practice/survey/survey_protocol.h"

namespace sv {
namespace {

// This is part of every key, so after a change the earlier records stay in the store but no lookup
// matches them.
constexpr auto profileVersion = "coach-respect-20261012-v1";
// Fixed: the service reads the prompt in Korean.
constexpr auto surveyPrompt =
    "선택한 답변을 구체적으로 짚어 주시고 추천 이유와 바로 시작할 첫 연습을 알려주세요. "
    "설문으로 실제 실력을 단정하지 마세요.";

QString jsonText(const Json& value) {
    return QString::fromUtf8(encodeJson(value));
}

} // namespace

Json surveyCoachId(const Json& survey) {
    const Json& coach = valueAt(survey, "coach");
    // Only null leads to "coachId"; an empty string under "coach" is still used.
    return coach.is_null() ? valueAt(survey, "coachId") : coach;
}

Json creationAdviceContext(const Json& value) {
    Json context = Json::object();
    // Missing entries are written as null, so a context that lacks "mood" and one with a null
    // "mood" give the same key.
    for (const char* key : {"draftId", "purpose", "coachId", "mood", "personalRequest", "tasteImages"})
        context[key] = valueAt(value, key);
    return context;
}

QString surveyCoachingKey(const Json& survey, const QString& language) {
    Json key = {{"field", valueAt(survey, "field")},
                {"coachId", surveyCoachId(survey)},
                {"responses", valueAt(survey, "responses")},
                {"responseLanguage", language},
                {"learnerContext", valueAt(survey, "learnerContext")},
                {"profileVersion", profileVersion}};
    // Without a context the member is left out altogether instead of being null, which gives a
    // different key text.
    if (!valueAt(survey, "creationContext").is_null())
        key["creationContext"] = creationAdviceContext(survey["creationContext"]);
    return jsonText(key);
}

std::optional<Json> findSurveyCoachingRecord(const Json& records, const QString& memberId, const Json& survey,
                                             const QString& language) {
    const QString key = surveyCoachingKey(survey, language);
    // The colon keeps members apart: "m1:" does not match a key that begins with "m12:".
    const std::string prefix = (memberId + ':').toStdString();
    if (const Json& exact = valueAt(records, prefix + key.toStdString()); exact.is_object())
        return exact;
    // Only keys with a creation context can differ from the present form, so other surveys need no
    // search.
    if (!valueAt(survey, "creationContext").is_object() || !records.is_object())
        return std::nullopt;
    const auto entries = records.items();
    std::vector<std::pair<std::string, const Json*>> newestFirst;
    for (const auto& entry : entries)
        newestFirst.emplace_back(entry.key(), &entry.value());
    // Two old keys that differ only in a context entry outside the six narrow to the same text;
    // the one later in iteration order is returned.
    for (auto entry = newestFirst.rbegin(); entry != newestFirst.rend(); ++entry) {
        if (!entry->first.starts_with(prefix) || !entry->second->is_object())
            continue;
        auto decoded = parseJson(QByteArray::fromStdString(entry->first.substr(prefix.size())));
        // A key that is not a JSON object is skipped, so one unreadable entry does not end the
        // search.
        if (!decoded || !decoded->is_object())
            continue;
        if (decoded->contains("creationContext") && (*decoded)["creationContext"].is_object())
            (*decoded)["creationContext"] = creationAdviceContext((*decoded)["creationContext"]);
        if (jsonText(*decoded) == key)
            return *entry->second;
    }
    return std::nullopt;
}

Json surveyCoachingBody(const QString& requestId, const Json& survey, const QString& language) {
    return {{"requestId", requestId},
            {"task", "analyze"},
            {"field", valueAt(survey, "field")},
            {"coachId", surveyCoachId(survey)},
            {"seconds", 15},
            {"survey", survey},
            {"responseLanguage", language},
            {"prompt", surveyPrompt},
            {"rightsAccepted", true},
            {"consentVersion", "member-media-v1"}};
}

Json surveyReviewEntry(const Json& record, const Json& survey, const QString& language) {
    // The survey supplies the field and coach, while the record supplies only the creation time
    // and the analysis.
    return {{"field", valueAt(survey, "field")},
            {"coachId", surveyCoachId(survey)},
            {"coachName", valueAt(survey, "coachName")},
            {"created", valueAt(record, "created")},
            {"responseLanguage", language},
            {"analysis", valueAt(record, "analysis")}};
}

} // namespace sv
