/*
 * Takes one take through an analysis job and on to the film studio. start() restores the kept
 * record, send() posts a stored body, poll() reads the job, and persist() writes each answer to
 * the store before adopt() puts it on the page. While the job runs, schedule() sets a timer that
 * calls check() again. The member can change or the page can go during an await, so
 * ensureCurrent() is repeated after the awaits that lead to further work.
 */
#include "practice/review/scene_review_model.h"

#include "account/enrollment/member_enrollment.h"
#include "base/async/background.h"
#include "base/files.h"
#include "base/http/http_message.h"
#include "cloud/api/cloud_api.h"
#include "cloud/coaching/learner_preferences.h"
#include "cloud/training.h"
#include "core/store/corvel_store.h"
#include "practice/analysis/analysis_job.h"
#include "practice/review/scene_review_protocol.h"
#include "practice/survey/survey_protocol.h"
#include "routes/account_routes.h"
#include "routes/film_routes.h"
#include "routes/video_routes.h"

#include <QFileInfo>

namespace sv {
namespace {

constexpr auto tooLarge = QT_TR_NOOP("12MB 이하의 짧은 영상으로 촬영해 주세요.");
constexpr auto missingFile = QT_TR_NOOP("원본 영상을 찾지 못했습니다.");
constexpr auto missingReview =
    QT_TR_NOOP("앞서 요청한 장면 리뷰를 아직 찾지 못했어요. 잠시 후 CHECK로 다시 확인해 주세요.");
constexpr qsizetype longestDirection = 2000;

struct Encoded {
    Json data;
    bool fits = false;
};

} // namespace

// The language and the member are taken once. A later change of account then fails
// ensureCurrent(), and a body built by this model has the same language as the entry it files.
SceneReviewModel::SceneReviewModel(ScreenContext context, SceneReviewRoute route)
    : ScreenModel(std::move(context)),
      route_(std::move(route)),
      language_(languageCode()),
      owner_(memberId()),
      busy_(*this,
            {.admits = [this] { return isCurrent(); },
             .begin = [this] { error_.clear(); },
             .failed =
                 [this](const std::exception& failure) {
                     // Only a CloudFailure carries a text meant for the member; other exceptions
                     // get the general hint to press CHECK.
                     const auto* cloud = dynamic_cast<const CloudFailure*>(&failure);
                     error_ = cloud ? cloud->message()
                                    : translatable("확인하지 못했습니다. CHECK로 같은 요청을 확인해 주세요.");
                 }}) {}

void SceneReviewModel::start() {
    // Names the record in the store by session and take: ids "s1" and "t2" give "s1:t2".
    key_ =
        (textForm(valueAt(route_.session, "id")) + ':' + textForm(valueAt(route_.take, "id"))).toStdString();
    // One record is copied, not every pending take's video.
    const CorvelStore::Snapshot state = store().data();
    Json saved = valueAt(valueAt(*state, sceneReviewsKey), key_);
    // Without a record under the key, a finished review of the same session and take is looked up
    // among the filed ones.
    if (!saved.is_object())
        saved = filedTakeReview(store().value(aiReviewsKey), route_.session, route_.take).value_or(Json());
    // The kept body says whether consent was given, so an unconfirmed request can be posted again
    // after a restart without asking once more.
    consent_ = isTrueAt(objectAt(saved, "body"), "rightsAccepted");
    // This path returns before adopt(), so record_ stays null and no job is followed; the saved
    // review travels inside the archived record instead.
    if (!trainingAvailable(field())) {
        Json record = route_.session;
        if (saved.is_object())
            record["savedReview"] = saved;
        replacement_ = embed(ArchivedTrainingRoute{record});
        return;
    }
    adopt(std::move(saved));
    // Right after the first frame: straight on to the film, or follow a job that a restart interrupted.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The call is queued, so the page may have closed before it runs.
            if (isClosed())
                return;
            if (route_.autoCreateFilm && hasMediaReview())
                createFilm();
            else if (analysis::isRunning(record_) && valueAt(record_, "id").is_string() && isMember())
                check();
        },
        Qt::QueuedConnection);
}

QString SceneReviewModel::field() const {
    return textAt(route_.session, "field");
}

void SceneReviewModel::setConsent(bool consent) {
    if (busy_.isBusy() || consent_ == consent)
        return;
    consent_ = consent;
    emit changed();
}

// Throws unless the page is current, the store is active and the member is still the one who
// opened the page. Without the last test, an answer could be filed for another member.
void SceneReviewModel::ensureCurrent() const {
    if (!isCurrent() || !store().isActive() || memberId() != owner_)
        throw CloudFailure(translatable("현재 계정에서 장면을 다시 열어 주세요."));
}

// review(), check() and play() pass plain lambdas that return a member coroutine, so the coroutine
// itself uses only the model and none of the lambda's captures.
Task<> SceneReviewModel::guard(std::function<Task<>()> action) {
    return busy_.run([this, action = std::move(action)] {
        ensureCurrent();
        return action();
    });
}

// The record decides what happens. With an id, the service has the job and it is only read.
// Without one, the kept body is posted again, or a new body is built first. Both kinds of post
// need consent, a member and a service that offers video analysis.
Task<> SceneReviewModel::send() {
    if (!trainingAvailable(field()))
        throw CloudFailure(trainingUnavailableMessage(), "training_unavailable");
    if (valueAt(record_, "id").is_string())
        co_return co_await poll();
    if (!consent_)
        co_return;
    if (!co_await MemberEnrollment::ensure(this))
        co_return;
    ensureCurrent();
    auto& cloud = service<CloudApi>();
    const Json offer = co_await cloud.call("GET", "/v1/capabilities");
    ensureCurrent();
    if (!isTrueAt(offer, "analyze") || isTrueAt(offer, "surveyOnly") || isTrueAt(offer, "analysisSurveyOnly"))
        throw CloudFailure(translatable("영상 분석 연결을 준비 중입니다."));
    const Json& languages = listAt(offer, "responseLanguages");
    // Korean passes without being listed; another language, such as "en", must appear in
    // responseLanguages.
    if (language_ != u"ko" && std::ranges::find(languages, Json(language_)) == languages.end())
        throw CloudFailure(translatable("선택한 언어의 분석 연결을 준비 중입니다."));
    // A kept body goes again unchanged, with its request id; a new one is on disk before it leaves. The body
    // can hold 16 MiB of video, so it is moved, or copied only where it must be.
    if (objectAt(record_, "body").empty())
        co_await persist({{"status", "unconfirmed"}, {"body", co_await newBody()}});
    ensureCurrent();
    // The body is taken from record_, where persist() has just put a new one, so first and
    // repeated posts send what the store holds.
    Json answer = co_await cloud.call("POST", "/v1/jobs", valueAt(record_, "body"));
    ensureCurrent();
    co_await persist(std::move(answer));
    // Answers to an earlier job must not use up the polls of this one.
    polls_ = 0;
    schedule();
}

// Checks the ids, the file, its size and its type before reading anything, so an unusable take
// fails without loading the video.
Task<Json> SceneReviewModel::newBody() {
    const QString file = textAt(route_.take, "file");
    if (valueAt(route_.session, "id").is_null() || valueAt(route_.take, "id").is_null() ||
        !valueAt(route_.take, "file").is_string())
        throw CloudFailure(translatable("촬영한 장면을 다시 선택해 주세요."));
    const QString path = store().pathFor(file);
    const QFileInfo info(path);
    if (!info.isFile())
        throw CloudFailure(missingFile);
    if (info.size() < 1 || info.size() > largestTake)
        throw CloudFailure(tooLarge);
    const QString lower = path.toLower();
    if (!lower.endsWith(".mp4") && !lower.endsWith(".mov"))
        throw CloudFailure(translatable("MP4 또는 MOV 영상을 선택해 주세요."));
    // Up to 12 MiB is read and encoded on a worker, never on the UI thread.
    Encoded encoded = co_await inBackground([path] {
        // One byte more than allowed is requested: a file that has grown since the size check then
        // comes out too long, instead of being cut to a length that fits.
        const QByteArray bytes = readFile(path, largestTake + 1);
        const bool fits = !bytes.isEmpty() && bytes.size() <= largestTake;
        return Encoded{fits ? Json(bytes.toBase64().toStdString()) : Json(), fits};
    });
    if (!encoded.fits)
        throw CloudFailure(tooLarge);
    // The learner context is read from the store next, so the member is checked again after the
    // wait for the worker.
    ensureCurrent();
    co_return sceneReviewBody(CloudApi::requestId(), route_.session, route_.take, language_,
                              coachLearnerContext(*store().data(), field()),
                              {{"mime", takeMime(file)}, {"data", std::move(encoded.data)}});
}

Task<> SceneReviewModel::poll() {
    const Json id = valueAt(record_, "id");
    if (!id.is_string())
        co_return;
    Json answer;
    try {
        answer = co_await service<CloudApi>().call("GET", "/v1/jobs/" + pathSegment(textForm(id)));
    } catch (const Failure& failure) {
        // One "unknown" proves nothing of a job that the service took: it is read again at the same pace.
        if (unknown_.readPast(failure)) {
            // polls_ stays as it is here; only answers that were stored count towards pollLimit.
            schedule();
            co_return;
        }
        // The job stays kept, so CHECK or the next opening asks for it again.
        if (unknown_.isGivenUp())
            throw CloudFailure(missingReview);
        throw;
    }
    unknown_.clear();
    ensureCurrent();
    co_await persist(std::move(answer));
    // Counted before schedule() compares it with the limit. Once the limit is reached no timer is
    // set, and each press on CHECK reads the job once.
    ++polls_;
    schedule();
}

void SceneReviewModel::schedule() {
    // A press on CHECK can come while a timer is pending; stopping it first keeps a single chain
    // of polls.
    timer_.stop();
    if (isCurrent() && analysis::isRunning(record_) && polls_ < analysis::pollLimit)
        timer_ = after(analysis::pollInterval, [this] { check(); });
}

// Writes the store first and the page second, so the page does not show a record whose write has
// failed.
Task<> SceneReviewModel::persist(Json record) {
    ensureCurrent();
    // A reply that is no object becomes an empty record. It has neither body nor success status,
    // so it gets the kept body back below and the request can be posted again.
    if (!record.is_object())
        record = Json::object();
    const std::string key = key_;
    // Only a succeeded job with an id and an analysis is also filed as a review; otherwise the
    // entry stays null and fileSceneReview() skips it.
    const bool files = textAt(record, "status") == u"succeeded" && valueAt(record, "analysis").is_object() &&
                       valueAt(record, "id").is_string();
    const Json entry = files ? sceneReviewEntry(record, route_.session, route_.take, language_) : Json();
    // An answer of the service keeps the body that was sent until the job has succeeded: the store moves its
    // own copy across, and this page moves its, so no video is copied on this thread.
    const bool keepsBody = !record.contains("body") && textAt(record, "status") != u"succeeded";
    co_await store().change(fileSceneReview(key, record, entry));
    ensureCurrent();
    if (keepsBody && record_.contains("body"))
        record["body"] = std::move(record_["body"]);
    adopt(std::move(record));
}

void SceneReviewModel::adopt(Json record) {
    record_ = std::move(record);
    // The embedded recommendations keep the route they were built with, so each new record
    // replaces the whole model.
    unembed(recommendations_);
    recommendations_ = nullptr;
    if (hasAnalysis())
        recommendations_ =
            embed(StyleRecommendationsRoute{.recommendations = valueAt(analysis(), "recommendations")});
    emit changed();
}

Task<> SceneReviewModel::playTake() {
    const QString path = store().pathFor(textAt(route_.take, "file"));
    if (!valueAt(route_.take, "file").is_string() || !QFileInfo(path).isFile())
        throw CloudFailure(missingFile);
    ensureCurrent();
    co_await open(VideoPageRoute{.file = path, .title = "MY TAKE", .exportable = true, .finished = false});
}

void SceneReviewModel::signIn() {
    if (!busy_.isBusy() && !isMember())
        open(LoginRoute{.entry = {.action = BeautyEntryAction::Image}});
}

// Reached straight from the view or from start(), outside guard(), so it tests the busy state and
// reports its failures itself.
void SceneReviewModel::createFilm() {
    if (isClosed() || busy_.isBusy() || !isCurrent() || !hasMediaReview())
        return;
    try {
        ensureCurrent();
    } catch (const CloudFailure& failure) {
        error_ = failure.message();
        emit changed();
        return;
    }
    const QString direction = productionDirection(analysis());
    // The length includes the line break and the fixed identity sentence that
    // productionDirection() adds, so the prompt alone must be shorter than 2,000. A total of
    // exactly 2,000 passes.
    if (direction.size() > longestDirection) {
        error_ = translatable("제작 방향이 너무 깁니다. 2,000자 이하로 정리해 주세요.");
        emit changed();
        return;
    }
    const Json scene = objectAt(route_.session, "scene");
    Json plan = {{"field", valueAt(route_.session, "field")},
                 {"scene", scene},
                 {"sceneSessionId", valueAt(route_.session, "id")},
                 {"sourceTakeId", valueAt(route_.take, "id")},
                 {"keywords", "GLIMRA"},
                 {"seconds", 8}};
    // These keys enter the plan only when the scene has them as strings; otherwise they are absent
    // rather than null.
    for (const char* key : {"lookbookId", "lookbookScene"})
        if (valueAt(scene, key).is_string())
            plan[key] = scene[key];
    Json context = route_.session;
    context["sceneSessionId"] = valueAt(route_.session, "id");
    context["sourceTakeId"] = valueAt(route_.take, "id");
    context["productionDirection"] = direction;
    const Json& reference = valueAt(scene, "referenceVideoAsset");
    open(CloudStudioRoute{.task = "video",
                          .source = {},
                          .referenceVideoAsset = reference.is_string() ? textForm(reference) : QString(),
                          .plan = std::move(plan),
                          .survey = std::move(context)});
}

} // namespace sv
