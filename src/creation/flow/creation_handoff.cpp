/*
 * Turns the creation draft into the inputs of the studios and of the coaching card: a JSON survey,
 * a one-line wish with its mood and id, and a film plan. Each function works only from its
 * arguments and returns a new value, so the draft and the profile stay as they were. The survey
 * and the film plan both carry the draft's context and the coach's field and id.
 */
#include "creation/flow/creation_handoff.h"

namespace sv {
namespace {

// An unanswered question stays in the survey with a null answer, not an empty string.
Json labelOrNull(const QString& label) {
    return label.isEmpty() ? Json() : Json(label);
}

// An image with category "인물" and label "무대 · 선명한 표현" becomes "인물: 무대 · 선명한 표현"; one without a
// category gives its label alone.
QString tasteAnswer(const Json& images) {
    QStringList entries;
    for (const Json& image : images) {
        const QString label = textAt(image, "label");
        const QString category = textAt(image, "category");
        entries.append(category.isEmpty() ? label : category + ": " + label);
    }
    return entries.join(", ");
}

} // namespace

Json creationSurvey(const CreationDraft& draft, const Json& profile) {
    Json responses = Json::array();
    const auto respond = [&](const char* question, Json answer) {
        responses.push_back(Json{{"question", question}, {"answer", std::move(answer)}});
    };
    // Fixed: the survey's questions are sent to the service in Korean.
    respond("원하는 분위기", labelOrNull(moodLabel(draft.text("mood"))));
    // Fixed: sent to the service in Korean
    respond("만들고 싶은 결과", labelOrNull(outcomeLabel(draft.text("outcome"))));
    // Mood and outcome are sent even when unanswered, but taste and request are left out when
    // empty. A request of spaces alone counts as empty.
    const Json& taste = listAt(draft.record(), "tasteImages");
    // Fixed: sent to the service in Korean
    if (!taste.empty())
        respond("선택한 취향 참고 (사진 분석 아님)", tasteAnswer(taste));
    // Fixed: sent to the service in Korean
    if (const QString request = draft.text("personalRequest").trimmed(); !request.isEmpty())
        respond("개인 요청", request);
    return Json{{"field", valueAt(profile, "field")},    {"coachId", valueAt(profile, "id")},
                {"coachName", valueAt(profile, "name")}, {"version", "creation-preferences-v2"},
                {"creationContext", draft.context()},    {"responses", std::move(responses)}};
}

QString quickStudioWish(const CreationDraft& draft, const QString& styleTitle) {
    QStringList labels;
    for (const Json& image : listAt(draft.record(), "tasteImages"))
        labels.append(textAt(image, "label"));
    return outcomeLabel(draft.text("outcome")) + " · " + styleTitle + ". " + labels.join(", ") + ". " +
           draft.text("personalRequest");
}

QString quickStudioMood(const CreationDraft& draft) {
    return draft.text("mood") == u"chic" ? "chic" : "nude";
}

// Built in the same form as the wizard's adviceKey, so both change together when the revision
// does.
QString quickStudioDraftId(const CreationDraft& draft) {
    return draft.id() + ":" + QString::number(draft.revision());
}

// The plan is taken by value, so these keys go into a copy. An existing "field", such as the
// "acting" that MainStyle::plan sets, is replaced by the coach's.
Json filmStudioPlan(Json stylePlan, const Json& profile, const QString& styleId, const CreationDraft& draft) {
    stylePlan["field"] = valueAt(profile, "field");
    stylePlan["coachId"] = valueAt(profile, "id");
    stylePlan["recommendationTemplateId"] = styleId;
    stylePlan["creationContext"] = draft.context();
    return stylePlan;
}

} // namespace sv
