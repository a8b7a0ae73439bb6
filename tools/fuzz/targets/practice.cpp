#include "fuzz/fuzz.h"
#include "practice/analysis/analysis_job.h"
#include "practice/archive/archived_record.h"
#include "practice/interest/interest_checkin.h"
#include "practice/recommendations/style_recommendations.h"
#include "practice/review/scene_review_protocol.h"
#include "practice/status/coaching_status.h"
#include "practice/survey/survey_protocol.h"

namespace sv::fuzz {
namespace {

/// The service's answer to a take's review, filed into the account's state and found there again.
void sceneReview(Json state, const Json& record, const Json& session, const Json& take) {
    analysis::isRunning(record);
    analysis::isUnconfirmed(record);
    // As the page files them: only a review that succeeded, with its analysis and a text id, is kept twice.
    const bool files = textAt(record, "status") == u"succeeded" && valueAt(record, "analysis").is_object() &&
                       valueAt(record, "id").is_string();
    const Json entry = files ? sceneReviewEntry(record, session, take, "ko") : Json();
    // The store's state is an object, whatever its keys hold.
    if (!state.is_object() ||
        !readOrRefused([&] { fileSceneReview("take-1", analysis::withBody(record, take), entry)(state); }))
        return;
    require(objectAt(state, sceneReviewsKey).contains("take-1"), "a filed review is kept");
    if (const std::optional<Json> found = filedTakeReview(valueAt(state, aiReviewsKey), session, take))
        require(valueAt(*found, "sourceTakeId") == valueAt(take, "id"), "a take's review is its own");
    const Json& analysis = objectAt(record, "analysis");
    if (isMediaReview(analysis))
        require(!productionDirection(analysis).trimmed().isEmpty(), "a media review directs a film");
}

void surveyCoaching(const Json& records, const Json& survey) {
    QString key;
    if (!readOrRefused([&] { key = surveyCoachingKey(survey, "en"); }))
        return;
    require(!key.isEmpty(), "a request has a key");
    if (const std::optional<Json> found = findSurveyCoachingRecord(records, "mina", survey, "en"))
        require(found->is_object(), "a found job is an object");
    surveyReviewEntry(valueAt(records, "record"), survey, "en");
    creationAdviceContext(valueAt(survey, "creationContext"));
}

void archive(const Json& state, const Json& record) {
    const QString day = archived::date(record);
    require(day.isEmpty() || day.size() == 10, "a date is shown as a day");
    QStringList lines = archived::results(record);
    require(lines.removeDuplicates() == 0, "a line is shown once");
    require(std::ranges::all_of(archived::reviewsOf(state, record), &Json::is_object), "reviews are objects");
    for (const Json& take : archived::recordingsOf(state, record))
        require(valueAt(take, "file").is_string(), "a recording names its file");
}

void sessionReaders(const Json& value) {
    const Json recommended = verifiedStyleRecommendations(listAt(value, "recommendations"));
    require(recommended.size() <= 3, "at most three styles are recommended");
    coachingConnectionMessage(value, "dance", "coach-rin");
    const InterestAnswers answers = restoredInterestAnswers(value);
    require(answers.size() == qsizetype(interestCheckIn().size()), "every question has its answer or none");
    for (const std::optional<int>& answer : answers) {
        if (answer)
            require(*answer >= 0, "an answer is one of its question's options");
    }
}

} // namespace

/// The input is an answer of the service, a session or the account's state: "record", "session", "take",
/// "survey" and "surveyCoaching" are read from it too.
void feed(QByteArrayView input) {
    const Json document = jsonOf(input);
    const Json& record = valueAt(document, "record");
    sceneReview(document, record, valueAt(document, "session"), valueAt(document, "take"));
    sceneReview(document, document, document, document);
    surveyCoaching(valueAt(document, surveyCoachingKeyName), valueAt(document, "survey"));
    surveyCoaching(document, document);
    archive(document, record);
    archive(document, document);
    sessionReaders(document);
    sessionReaders(valueAt(document, "session"));
}

} // namespace sv::fuzz
