/*
 * Runs a coaching check-in from draft to completed record and restores it when the page is opened
 * again. Input changes the fields and queues a save; actions go through `guarded`, which checks
 * the account and turns failures into a message. A create or answer request is first put into
 * `pending_` and saved, then posted, and `accept` replaces the record and clears the request. When
 * the outcome of a post is unknown, `recover` sends that same request again or reads the record
 * back. Drafts belong to the member who opened the page, which `ensureCurrent` confirms after
 * waits.
 */
#include "coach/checkin/checkin_model.h"

#include "base/http/http_message.h"
#include "cloud/api/cloud_api.h"
#include "cloud/catalogs/coach_roster.h"
#include "cloud/coaching/learner_preferences.h"
#include "cloud/content/published_content.h"
#include "cloud/training.h"
#include "coach/checkin/intake_protocol.h"
#include "core/store/corvel_store.h"
#include "routes/account_routes.h"
#include "routes/common_routes.h"
#include "routes/creation_routes.h"
#include "routes/practice_routes.h"

namespace sv {
namespace {

constexpr auto savingFailed = QT_TR_NOOP("입력을 저장하지 못했습니다.");

QString recordPath(const Json& record) {
    return "/v1/coaching/intake/" + pathSegment(textAt(record, "id"));
}

bool hasRecordId(const Json& record) {
    return valueAt(record, "id").is_string();
}

Json copyOrNull(const Json& value) {
    return value.is_object() ? value : Json();
}

} // namespace

CoachCheckInModel::CoachCheckInModel(ScreenContext context, CoachCheckInRoute route)
    : ScreenModel(std::move(context)),
      owner_(memberId()),
      field_(std::move(route.field)),
      coachId_(std::move(route.coachId)),
      coachName_(std::move(route.coachName)),
      onOpenPractice_(std::move(route.onOpenPractice)),
      busy_(*this, {.begin =
                        [this] {
                            // An action ends the wait of a queued draft save, so that save does
                            // not start in the middle of it.
                            saveTimer_.stop();
                            message_.clear();
                        },
                    .failed = [this](const std::exception& failure) { fail(failure); }}) {}

void CoachCheckInModel::start() {
    restore();
    updateQuestions();
    embedShownParts();
    if (trainingAvailable(field_))
        launch(purgeExpiredRecords());
}

Task<> CoachCheckInModel::guarded(std::function<Task<>()> action) {
    // A changed member is the action's failure, read as any other.
    return busy_.run([this, action = std::move(action)] {
        ensureCurrent();
        return action();
    });
}

// Tells three cases apart: a cloud failure brings its own text, a file error means the device
// could not store the input, and anything else leaves open whether the service took the request.
// The last text therefore points to `recover`.
void CoachCheckInModel::fail(const std::exception& failure) {
    const auto* cloudFailure = dynamic_cast<const CloudFailure*>(&failure);
    if (cloudFailure)
        message_ = cloudFailure->message();
    else if (dynamic_cast<const FileError*>(&failure))
        // The device could not keep the input; nothing that was not on disk has been sent.
        message_ = koEn("입력을 저장하지 못했습니다. 다시 시도해 주세요.",
                        "Could not save your input. Please retry.");
    else
        message_ = koEn("완료 여부를 확인하지 못했습니다. 같은 요청 확인을 눌러 주세요.",
                        "Could not confirm completion. Check the same request below.");
}

// The guard to call after a wait, before fields or store are touched. A guest passes as long as no
// one has signed in, since both ids are then empty.
void CoachCheckInModel::ensureCurrent() const {
    if (!isCurrent() || memberId() != owner_ || !store().isActive())
        throw CloudFailure(
            koEn("현재 계정에서 코칭을 다시 열어 주세요.", "Open coaching again in your current account."));
}

// A guest's owner is written as null, the form that `restore` compares with; the two must stay
// alike.
Json CoachCheckInModel::draftEntry() const {
    return {{"owner", owner_.isEmpty() ? Json() : Json(owner_)},
            {"field", field_},
            {"coachId", coachId_},
            {"coachName", coachName_},
            {"goal", goal_.trimmed()},
            {"photo", photo_},
            {"record", record_},
            {"pending", pending_},
            {"answers", answers_},
            {"consent", consent_}};
}

Task<> CoachCheckInModel::save() {
    ensureCurrent();
    // Entry and key are built before the wait and copied into the change, so input that arrives
    // meanwhile cannot mix with this write. Field "vocal" and coach "c1" give the key "vocal:c1".
    const Json entry = draftEntry();
    const std::string key = (field_ + ":" + coachId_).toStdString();
    co_await store().change([entry, key](Json& state) {
        Json drafts = objectAt(state, intake::draftsKey);
        drafts[key] = entry;
        state[intake::draftsKey] = std::move(drafts);
        // A draft key holds one check-in per field and coach. A record that has an id from the
        // service is also filed under that id, where a later check-in with the same coach does not
        // overwrite it.
        if (hasRecordId(entry["record"])) {
            Json index = objectAt(state, intake::recordsKey);
            index[entry["record"]["id"].get<std::string>()] = entry;
            state[intake::recordsKey] = std::move(index);
        }
    });
    ensureCurrent();
}

void CoachCheckInModel::queueSave() {
    // Each call replaces the timer, so changes at 0, 200 and 300 ms lead to one save at 650 ms.
    // The model is passed as a parameter because a coroutine does not keep the captures of a
    // temporary lambda alive.
    saveTimer_ = after(350ms, [this] {
        launch([](CoachCheckInModel* model) -> Task<> {
            try {
                co_await model->save();
            } catch (const Failure&) {
                if (!model->isClosed()) {
                    model->message_ = koEn(savingFailed, "Could not save your input.");
                    emit model->changed();
                }
            }
        }(this));
    });
}

// Leaves all fields as they are when the draft is absent, another member's or expired, so a caller
// that reuses the model has to clear them first, as `switchField` does.
void CoachCheckInModel::restore() {
    const auto state = store().data();
    const Json& entry =
        objectAt(objectAt(*state, intake::draftsKey), (field_ + ":" + coachId_).toStdString());
    if (entry.empty())
        return;
    if (valueAt(entry, "owner") != (owner_.isEmpty() ? Json() : Json(owner_)))
        return;
    if (valueAt(entry, "record").is_object() && intake::isExpired(entry["record"], clock().now()))
        return;
    photo_ = copyOrNull(valueAt(entry, "photo"));
    record_ = copyOrNull(valueAt(entry, "record"));
    pending_ = copyOrNull(valueAt(entry, "pending"));
    answers_ = objectAt(entry, "answers");
    goal_ = textAt(entry, "goal");
    consent_ = isTrueAt(entry, "consent");
}

Task<> CoachCheckInModel::startIntake() {
    if (!trainingAvailable(field_))
        throw CloudFailure(trainingUnavailableMessage(), "training_unavailable");
    if (owner_.isEmpty() || !consent_ || !photo_.is_object() || goal_.trimmed().isEmpty())
        co_return;
    // A pending create is posted again as it stands, with its first request id. A fresh body is
    // built only when none waits, and only after the service has named this survey version as
    // supported.
    if (!isPending()) {
        const Json status = co_await service<CloudApi>().call("GET", "/v1/coaching/intake/status");
        ensureCurrent();
        const Json& versions = valueAt(status, "supportedVersions");
        if (!versions.is_array() ||
            std::ranges::find(versions, Json(intake::surveyVersion)) == versions.end())
            throw CloudFailure(
                koEn("새 객관식 설문은 서버 업데이트 후 시작할 수 있습니다. 입력 내용은 유지됩니다.",
                     "The new choice survey needs a server update. Your inputs are preserved."));
        const Json context = coachLearnerContext(*store().data(), field_);
        pending_ = {{"kind", "create"},
                    {"body", intake::createBody(CloudApi::requestId(), field_, coachId_, languageCode(),
                                                goal_, photo_, context)}};
    }
    co_await postCreate();
}

// The journal is saved before every post, so "Check the same request" never sends a body that is not on disk.
Task<> CoachCheckInModel::postCreate() {
    co_await save();
    const Json reply = co_await service<CloudApi>().call("POST", "/v1/coaching/intake", pending_["body"]);
    co_await accept(reply);
}

Task<> CoachCheckInModel::accept(Json reply) {
    ensureCurrent();
    // Compares the reply with the record still held, so it has to come before the move. If it
    // throws, record and pending request stay as they were.
    intake::checkReply(reply, field_, coachId_, record_);
    record_ = std::move(reply);
    pending_ = Json();
    answers_ = Json::object();
    // The service holds the answer whether or not the device keeps it, so the page shows it first: a failed
    // save must not leave the last round's questions under the next round's record.
    updateQuestions();
    embedShownParts();
    emit changed();
    co_await save();
}

Task<> CoachCheckInModel::submitAnswers(bool skip) {
    if (!hasRecordId(record_) || !intake::canAnswer(record_, answers_))
        co_return;
    // The request id is made here once; a retry through `recover` sends this stored body again and
    // not a new one.
    pending_ = {{"kind", "answers"},
                {"body", intake::answersBody(CloudApi::requestId(), record_, answers_, skip)}};
    emit changed();
    co_await sendPendingAnswers();
}

Task<> CoachCheckInModel::sendPendingAnswers() {
    if (!trainingAvailable(field_))
        throw CloudFailure(trainingUnavailableMessage(), "training_unavailable");
    co_await save();
    const Json reply = co_await service<CloudApi>().call("POST", recordPath(record_), pending_["body"]);
    co_await accept(reply);
}

// An unconfirmed create has no record id to ask about, so it is sent again; any other case reads
// the record first.
Task<> CoachCheckInModel::recover() {
    if (textAt(pending_, "kind") == u"create")
        co_await guarded([this] { return startIntake(); });
    else
        co_await guarded([this] { return readBack(); });
}

Task<> CoachCheckInModel::readBack() {
    if (!hasRecordId(record_))
        co_return;
    const Json reply = co_await service<CloudApi>().call("GET", recordPath(record_));
    ensureCurrent();
    // The answers count as not taken when the service still asks the version they were written
    // for: pending 2 and reply 2 sends them again, while reply 3 is already the next round and is
    // accepted. A completed record is accepted whatever its version.
    const bool untaken = textAt(pending_, "kind") == u"answers" && textAt(reply, "status") != u"completed" &&
                         valueAt(objectAt(pending_, "body"), "questionnaireVersion") ==
                             valueAt(objectAt(reply, "questionnaire"), "version");
    if (untaken)
        co_await sendPendingAnswers();
    else
        co_await accept(reply);
}

void CoachCheckInModel::restartUnconfirmed() {
    if (!offersRestart() || busy_.isBusy())
        return;
    launch([](CoachCheckInModel* model) -> Task<> {
        const auto confirmed = co_await model->open(ConfirmRoute{
            .title = koEn("새 상담으로 시작할까요?", "Start a new check-in?"),
            .text = koEn(
                "먼저 같은 요청 확인으로 접수 여부를 확인할 수 있습니다. 새로 시작하면 이전에 접수된 기록은 "
                "기존 "
                "30일 보관 기한이 적용되고, 다음 버튼에서 새 상담을 요청합니다.",
                "You can check the same request first. If you start again, any earlier accepted record "
                "keeps its original 30-day retention period. The next button will request a new check-in."),
            .cancelLabel = koEn("돌아가기", "Back"),
            .confirmLabel = koEn("새 상담 준비", "Prepare a new check-in")});
        if (confirmed.value_or(false) && model->isCurrent())
            co_await model->guarded([model] { return model->restart(); });
    }(this));
}

Task<> CoachCheckInModel::restart() {
    // Photo, goal and consent stay. With `pending_` empty, the next `startIntake` builds a body
    // with a new request id.
    pending_ = Json();
    answers_ = Json::object();
    co_await save();
    emit changed();
}

Task<> CoachCheckInModel::switchField(QString field) {
    if (hasRecord() || isPending())
        co_return;
    // Saved while `field_` and `coachId_` still name the old draft, since the key is made from
    // them.
    co_await save();
    const QList<Json> coaches = r64PublicCoaches(service<PublishedContent>(), field);
    if (coaches.isEmpty())
        co_return;
    field_ = field;
    coachId_ = textAt(coaches.first(), "id");
    coachName_ = textAt(coaches.first(), "name");
    // `restore` may find nothing for the new field, and the old photo, goal and consent must not
    // then pass to another coach.
    photo_ = Json();
    goal_.clear();
    consent_ = false;
    answers_ = Json::object();
    restore();
    co_await purgeExpiredRecords();
    updateQuestions();
    emit changed();
}

void CoachCheckInModel::updateQuestions() {
    QList<QVariantMap> rows;
    for (const Json& question : intake::questionsOf(record_)) {
        const QString id = textAt(question, "id");
        const Json& answer = objectAt(answers_, id.toStdString());
        QVariantList options;
        for (const Json& option : listAt(question, "options")) {
            // The string test keeps an option without an id from looking chosen: with no answer
            // given, both sides would be null and equal.
            if (option.is_object())
                options.append(QVariantMap{{"id", textAt(option, "id")},
                                           {"label", textAt(option, "label")},
                                           {"chosen", valueAt(answer, "optionId") == valueAt(option, "id") &&
                                                          valueAt(option, "id").is_string()}});
        }
        rows.append({{"key", id},
                     {"prompt", textAt(question, "prompt")},
                     {"single", textAt(question, "kind") == u"single"},
                     {"hint", textAt(question, "hint")},
                     {"text", textAt(answer, "text")},
                     {"options", options}});
    }
    questions_.setRows(rows);
}

void CoachCheckInModel::chooseOption(const QString& questionId, const QString& optionId) {
    if (busy_.isBusy() || isPending())
        return;
    // Replaces the whole answer, so an option and a text do not stand side by side for one
    // question.
    answers_[questionId.toStdString()] = {{"optionId", optionId}};
    updateQuestions();
    emit changed();
    queueSave();
}

void CoachCheckInModel::writeAnswer(const QString& questionId, const QString& text) {
    if (busy_.isBusy() || isPending())
        return;
    // The rows are not rebuilt here, unlike after a choice: "yes " is stored as "yes", and a
    // rebuild would hand the trimmed text back.
    answers_[questionId.toStdString()] = {{"text", text.trimmed()}};
    emit changed();
    queueSave();
}

void CoachCheckInModel::setGoal(const QString& goal) {
    if (!isOpenForInput() || goal == goal_)
        return;
    // Cut at 500 UTF-16 units, so longer input is shortened, not refused.
    goal_ = goal.left(500);
    emit changed();
    queueSave();
}

void CoachCheckInModel::setConsent(bool consent) {
    if (!isOpenForInput())
        return;
    consent_ = consent;
    emit changed();
    queueSave();
}

void CoachCheckInModel::selectField(const QString& field) {
    if (isOpenForInput() && field != field_)
        launch(guarded([this, field] { return switchField(field); }));
}

void CoachCheckInModel::proceed() {
    if (!isMainEnabled())
        return;
    // The order matters: an unconfirmed request is settled before anything else, or a second one
    // could be sent beside it.
    if (isPending())
        launch(recover());
    else if (isCompleted())
        launch(guarded([this] { return openPractice(); }));
    else if (!hasRecord())
        launch(runStart());
    else
        launch(runSubmit(false));
}

void CoachCheckInModel::skip() {
    if (isOptionalFinal() && isOpenForInput())
        launch(runSubmit(true));
}

void CoachCheckInModel::signIn() {
    if (!busy_.isBusy())
        open(LoginRoute{});
}

// Refuses the first attempt, saves, and then dismisses the page itself; by then `readyToLeave_` is
// set, so a further call answers yes. A failed save keeps the page open with a message.
bool CoachCheckInModel::mayGoBack() {
    if (readyToLeave_)
        return true;
    if (std::exchange(leaving_, true))
        return false;
    saveTimer_.stop();
    launch([](CoachCheckInModel* model) -> Task<> {
        try {
            co_await model->save();
            model->readyToLeave_ = true;
            if (!model->isClosed())
                model->dismiss();
        } catch (const Failure&) {
            if (!model->isClosed()) {
                model->message_ = koEn("입력을 저장하지 못했습니다. 다시 시도해 주세요.",
                                       "Could not save your input. Please retry.");
                emit model->changed();
            }
        }
        model->leaving_ = false;
    }(this));
    return false;
}

void CoachCheckInModel::embedShownParts() {
    if (!trainingAvailable(field_)) {
        // Embedded once and not exchanged afterwards: the archived record if there is one, else
        // the survey hub.
        if (!replacement_)
            replacement_ = hasRecord() ? embed(ArchivedTrainingRoute{record_}) : embed(TasteSurveyHubRoute{});
        return;
    }
    // Only a completed record has a key, such as "ai-7" for id "7". An equal key keeps the
    // embedded part and whatever state it holds; another one, or none, removes it.
    const QString key = isCompleted() ? "ai-" + textAt(record_, "id") : QString();
    if (surveyCoaching_ && surveyCoaching_->property("surveyKey").toString() == key)
        return;
    unembed(surveyCoaching_);
    surveyCoaching_ = nullptr;
    if (key.isEmpty())
        return;
    const Json& responses = valueAt(record_, "answers");
    const Json& version = valueAt(objectAt(record_, "questionnaire"), "version");
    surveyCoaching_ = embed(
        SurveyCoachingRoute{.survey = {{"field", field_},
                                       {"coachId", coachId_},
                                       {"coachName", coachName_},
                                       {"responses", responses.is_null() ? answers_ : responses},
                                       {"coachingIntakeId", textAt(record_, "id")},
                                       {"questionnaireVersion", version.is_string() ? version : Json()}},
                            .key = key});
    // Kept on the part itself, because the next call compares its key with this one.
    surveyCoaching_->setProperty("surveyKey", key);
}

} // namespace sv
