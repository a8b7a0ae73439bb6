#pragma once

#include "base/json.h"

#include <QList>

#include <array>
#include <optional>

namespace sv {

/// Written into every record and profile of the interest check-in; the only version whose answers are
/// restored.
inline constexpr auto interestCheckInVersion = "interest-checkin-20261014-v1";

/// Entry i answers question i: nothing yet, or the index (0 or 1) of the chosen option.
using InterestAnswers = QList<std::optional<int>>;

/// The three questions, each {"id", "topic", "question", "options"}, each option {"id", "label", "example",
/// "tags"}.
const Json& interestCheckIn();
/// Discipline → its two practice scenes, in the order acting, dance, vocal, rap, trot.
const Json& interestSceneTemplates();
/// The templates of one discipline; an empty list for one without any.
const Json& interestScenesOf(const QString& field);

/// A key and the label that the picker shows as it stands.
struct SceneChoice {
    const char* key;
    const char* label;
};
const std::array<SceneChoice, 3>& sceneLooks();
const std::array<SceneChoice, 3>& sceneFramings();

// None of these touches the store: each takes a session record and gives a new one, which the caller saves.
// `nowMicroseconds` names a record that they start: "interest-" and that number.

/// Throws `FormatError` "관심사 세 가지를 다시 선택해 주세요." unless there are three answers of 0 or 1, and,
/// when `complete`, none missing.
void validateInterestAnswers(const InterestAnswers& answers, bool complete = false);
/// {"version", "source": "self_report", "choices", "tags"} of the answered questions.
Json interestProfileFor(const InterestAnswers& answers);
/// One {"questionId", "topic", "question", "optionId", "answer"} an answered question; "answer" is the
/// example.
Json interestResponsesFor(const InterestAnswers& answers);
/// The answers that a record's profile of this version holds; else three nothings. Never fails.
InterestAnswers restoredInterestAnswers(const Json& session);
/// The answers in JSON: integers and nulls.
Json interestAnswersJson(const InterestAnswers& answers);

/// The unfinished record after an answer. A completed record, or one of another check-in, whose answers
/// change becomes a new record that names the old one in "previousSessionId".
Json interestDraftFor(const Json& session, const InterestAnswers& answers, qint64 nowMicroseconds);
/// The completed record with a copy of the built-in template, the look, the framing and the learner context.
/// A completed record whose scene, look, framing or context change becomes a new record, as above. Throws
/// `FormatError` "연습 예문과 촬영 설정을 다시 확인해 주세요." for a scene, look or framing that does not
/// fit.
Json completeInterestSceneSession(const Json& session, const InterestAnswers& answers, const Json& scene,
                                  const QString& look, const QString& framing, const Json& learnerContext,
                                  qint64 nowMicroseconds);

} // namespace sv
