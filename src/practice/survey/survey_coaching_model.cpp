/*
 * Sends a survey as an analysis job, keeps the job's record in the store and reads it again while
 * it runs. Opening works out the request and its cache key first, because lookup, sending and
 * storing all depend on them. Presses and polls go through the same guarded lane, and each answer
 * about the job passes through persist, which writes the record before adopt shows it. After a
 * send or a check, schedule decides whether the following goes on.
 */
#include "practice/survey/survey_coaching_model.h"

#include "account/enrollment/member_enrollment.h"
#include "base/http/http_message.h"
#include "cloud/api/cloud_api.h"
#include "cloud/coaching/learner_preferences.h"
#include "cloud/training.h"
#include "core/store/corvel_store.h"
#include "practice/analysis/analysis_job.h"
#include "practice/survey/survey_protocol.h"

namespace sv {
namespace {

// Fixed: shown as written to another account
constexpr auto otherAccount = "현재 계정에서 코칭을 다시 열어 주세요.";

} // namespace

SurveyCoachingModel::SurveyCoachingModel(ScreenContext context, SurveyCoachingRoute route)
    : ScreenModel(std::move(context)),
      route_(std::move(route)),
      language_(languageCode()),
      busy_(*this,
            {.begin = [this] { error_.clear(); },
             .failed =
                 [this](const std::exception& failure) {
                     // A CloudFailure brings a message meant for display; other exceptions get a
                     // general line that asks the member to check the same request again.
                     const auto* cloud = dynamic_cast<const CloudFailure*>(&failure);
                     error_ =
                         cloud ? cloud->message()
                               : tr("결과를 확인하지 못했습니다. 아래에서 같은 요청을 다시 확인해 주세요.");
                 }}) {}

void SurveyCoachingModel::start() {
    requestSurvey_ = route_.survey.is_object() ? route_.survey : Json::object();
    // The learner context is read once, at opening, and becomes part of the key. Later changes in
    // the store do not alter the request of this open page.
    requestSurvey_["learnerContext"] = coachLearnerContext(*store().data(), textAt(route_.survey, "field"));
    // The key starts with the member's id and a colon, for example "m1:{...}".
    // findSurveyCoachingRecord builds the same prefix, so both must change together.
    cacheKey_ = memberId() + ':' + surveyCoachingKey(requestSurvey_, language_);
    if (isMember()) {
        const auto found = findSurveyCoachingRecord(store().value(surveyCoachingKeyName), memberId(),
                                                    requestSurvey_, language_);
        // Without a stored job the record becomes null, which phase reports as "none".
        adopt(found.value_or(Json()));
    }
    // A job that a restart interrupted is followed again at once; an unconfirmed one waits for the member.
    if (analysis::isRunning(record_) && isConfigured() && isMember())
        check();
}

bool SurveyCoachingModel::isForMember() const {
    return isMember() && isCurrent();
}

QString SurveyCoachingModel::heading() const {
    const QString coach = textAt(route_.survey, "coachName");
    return (coach.isEmpty() ? tr("선택한 스태프") : coach) + tr(" · 나의 AI 코칭");
}

bool SurveyCoachingModel::isConfigured() const {
    return service<CloudApi>().configured();
}

QString SurveyCoachingModel::phase() const {
    if (!record_.is_object())
        return "none";
    return analysis::isUnconfirmed(record_) ? "unconfirmed" : "sent";
}

QString SurveyCoachingModel::statusLine() const {
    // An analysis that the service has not known for a while has no state to tell: the error line says so.
    if (analysis::isRunning(record_))
        return unknown_.stateLine(tr("답변을 바탕으로 첫 연습을 정리하고 있습니다."));
    // The record's own message is shown only in Korean; the other languages get one translated
    // line for every job that is not running.
    if (languageCode() != u"ko")
        return tr("분석을 완료하지 못했습니다. 분석 상태를 확인해 주세요.");
    return textAt(record_, "message", translatable("분석 결과를 확인해 주세요."));
}

bool SurveyCoachingModel::isFollowing() const {
    // All three conditions must hold. Once polls_ equals the limit the job may still be running,
    // but the page stops asking by itself.
    return analysis::isRunning(record_) && polls_ < analysis::pollLimit && !unknown_.isGivenUp();
}

void SurveyCoachingModel::setConsent(bool consent) {
    // Consent cannot change while a request is under way, and setting the same value again emits
    // nothing.
    if (busy_.isBusy() || consent_ == consent)
        return;
    consent_ = consent;
    emit changed();
}

QString SurveyCoachingModel::summary() const {
    return sv::tr(textAt(analysis(), "summary"));
}

QStringList SurveyCoachingModel::observations() const {
    QStringList lines;
    for (const QString& text : textsAt(analysis(), "observations"))
        lines << sv::tr(text);
    return lines;
}

QString SurveyCoachingModel::limitations() const {
    return sv::tr(textAt(analysis(), "limitations"));
}

void SurveyCoachingModel::adopt(Json record) {
    record_ = std::move(record);
    // The embedded screens belong to the previous record, so they go before the new ones are made.
    // A record without an analysis object leaves both pointers null.
    unembed(recommendations_);
    unembed(report_);
    recommendations_ = report_ = nullptr;
    if (hasAnalysis()) {
        recommendations_ =
            embed(StyleRecommendationsRoute{.recommendations = valueAt(analysis(), "recommendations"),
                                            .onSelectStyle = route_.onSelectStyle});
        // The report is optional: an analysis without a "coaching" object still shows its
        // recommendations.
        if (const Json& coaching = valueAt(analysis(), "coaching"); coaching.is_object())
            report_ = embed(CoachingReportRoute{coaching});
    }
    emit changed();
}

Task<> SurveyCoachingModel::guard(std::function<Task<>()> action) {
    return busy_.run([this, action = std::move(action)] {
        // The account is checked inside the lane, just before the action, so the refusal is
        // reported through the lane's failed callback like other errors.
        if (!isForMember())
            throw StateError(otherAccount);
        return action();
    });
}

Task<> SurveyCoachingModel::send() {
    const QString field = textAt(route_.survey, "field");
    // Checked before any request, so an unavailable field costs neither an enrollment nor a call.
    if (!trainingAvailable(field))
        throw CloudFailure(trainingUnavailableMessage(), "training_unavailable");
    // The page may have closed or changed account during the wait, in which case the send ends
    // silently.
    if (!co_await MemberEnrollment::ensure(this) || !isCurrent())
        co_return;
    auto& cloud = service<CloudApi>();
    const Json offer = co_await cloud.call("GET", "/v1/capabilities");
    if (!isTrueAt(offer, "analyze"))
        throw CloudFailure(textAt(objectAt(offer, "coaching"), "message",
                                  tr("AI 분석 연결을 준비 중입니다. 아직 분석을 요청하지 않았습니다.")));
    const Json& languages = listAt(offer, "responseLanguages");
    // Korean is accepted without looking at the list. With "en" selected and an offer of only "ko"
    // and "ja", the send stops here, before a body is made or stored.
    if (language_ != u"ko" && std::ranges::find(languages, Json(language_)) == languages.end())
        throw CloudFailure(
            tr("서버가 선택한 언어를 아직 지원하지 않습니다. 업데이트 후 다시 요청해 주세요."));
    if (!isCurrent())
        co_return;
    // A kept body goes again unchanged, request id and all; a new one is on disk before it leaves.
    Json body = objectAt(record_, "body");
    if (body.empty()) {
        body = surveyCoachingBody(CloudApi::requestId(), requestSurvey_, language_);
        // persist also adopts the record, so the page shows "unconfirmed" until the answer
        // replaces it. If the account has changed, persist throws and the post below is not made.
        co_await persist({{"body", body}, {"status", "unconfirmed"}});
    }
    const Json answer = co_await cloud.call("POST", "/v1/jobs", body);
    co_await persist(analysis::withBody(answer, body));
    // Only a send resets the count; a check by the member adds to it.
    polls_ = 0;
    schedule();
}

Task<> SurveyCoachingModel::checkOnce() {
    co_await followingRead();
    schedule();
}

Task<> SurveyCoachingModel::read() {
    const Json& id = valueAt(record_, "id");
    // An unconfirmed record has no id to ask for, so the read ends without counting as a poll.
    if (id.is_null())
        co_return;
    // The body is copied because record_ may be replaced during the wait. The id is a reference
    // into record_ and is used only to build the path, before that wait.
    const Json body = valueAt(record_, "body");
    const Json answer = co_await service<CloudApi>().call("GET", "/v1/jobs/" + pathSegment(textForm(id)));
    co_await persist(analysis::withBody(answer, body));
    // Counted only after the answer is stored, so a read that throws does not use up the limit.
    ++polls_;
}

// One "unknown" proves nothing of a job that the service took: it is read again at the same pace, and only
// a minute of them counts as a failure of the poll. The job stays kept, so a check or the next opening asks
// for it again.
Task<> SurveyCoachingModel::followingRead() {
    try {
        co_await read();
    } catch (const Failure& failure) {
        // Returning normally leaves error_ empty, which lets pollOnce continue after an unknown
        // answer.
        if (unknown_.readPast(failure))
            co_return;
        if (unknown_.isGivenUp())
            throw CloudFailure(
                tr("앞서 요청한 분석을 아직 찾지 못했어요. 잠시 후 분석 상태를 다시 확인해 주세요."));
        throw;
    }
    // A successful read starts the tally afresh, so scattered unknown answers do not add up to
    // giving up.
    unknown_.clear();
}

void SurveyCoachingModel::schedule() {
    if (isCurrent() && isFollowing())
        launch(followJob());
    else
        poller_.stop();
}

Task<> SurveyCoachingModel::followJob() {
    co_await poller_.run({.interval = analysis::pollInterval}, [this] { return pollOnce(); });
}

// A poll runs in the lane like a press. One that fails leaves its message and ends the following, until the
// member asks for the state again.
Task<Poll> SurveyCoachingModel::pollOnce() {
    co_await guard([this] { return followingRead(); });
    // The lane's begin callback clears error_, so a text found here ends the following, even if
    // the job is still marked as running.
    co_return isCurrent() && isFollowing() && error_.isEmpty() ? Poll::Pending : Poll::Finished;
}

Task<> SurveyCoachingModel::persist(Json record) {
    if (!isForMember())
        throw StateError(otherAccount);
    // The owner is remembered because the account can change while the store is writing.
    const QString owner = memberId();
    const std::string key = cacheKey_.toStdString();
    const Json review = surveyReviewEntry(record, requestSurvey_, language_);
    co_await store().change([key, record, review](Json& state) {
        // The existing jobs are taken over and one key is replaced, so other requests and other
        // members keep their records.
        Json jobs = objectAt(state, surveyCoachingKeyName);
        jobs[key] = record;
        state[surveyCoachingKeyName] = std::move(jobs);
        // A review is written only for an analysis with a string id. An unconfirmed record has
        // neither and leaves the reviews untouched.
        if (valueAt(record, "analysis").is_object() && valueAt(record, "id").is_string()) {
            Json reviews = objectAt(state, aiReviewsKey);
            reviews[record["id"].get<std::string>()] = review;
            state[aiReviewsKey] = std::move(reviews);
        }
    });
    // By now the record is stored under the former owner's key. Throwing before adopt keeps it off
    // a page that belongs to another account.
    if (!isCurrent() || memberId() != owner)
        throw StateError(translatable("계정이 변경되었습니다."));
    adopt(std::move(record));
}

} // namespace sv
