/*
 * Drives one member's chat session with a coach against the cloud service. `start` reads the
 * status and restores a stored session, `begin` creates one, and `answer` sends a reply and may
 * launch `makeGif` after the third. Replies of the service go through `setSession`, which rebuilds
 * the rows before the views are told. Loading, creating, answering and image requests run in
 * `busy_`, while the GIF runs beside them. Since the page or the member can change during a wait,
 * coroutines test `check` or `isCurrent` before they go on.
 */
#include "coach/engine/engine_model.h"

#include "base/async/background.h"
#include "base/http/http_message.h"
#include "cloud/api/beauty_api.h"
#include "cloud/api/cloud_api.h"
#include "cloud/jobs/failure_case.h"
#include "cloud/jobs/unknown_job.h"
#include "core/language/app_language.h"
#include "core/store/corvel_store.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "ui/clients/beauty_client.h"
#include "ui/photos/photo_intake.h"
#include "ui/saving/sharing.h"

namespace sv {
namespace {

constexpr auto mediaPath = "/v1/coach-engine/media/";

bool isText(const Json& value) {
    return value.is_string();
}

} // namespace

// `owner_` holds the member at the time the page was built, and both the storage key and `check`
// go by it, not by whoever is signed in later.
CoachEngineModel::CoachEngineModel(ScreenContext context, CoachEngineRoute route)
    : ScreenModel(std::move(context)),
      coachId_(std::move(route.coachId)),
      owner_(memberId()),
      busy_(*this, {.begin = [this] { error_.clear(); },
                    .failed =
                        [this](const std::exception& failure) {
                            // A page whose member has changed says nothing.
                            if (!dynamic_cast<const StateError*>(&failure))
                                showFailure(failure);
                        }}) {}

// Member "m1" with coach "c2" gives "coachEngineV1:m1:c2", so members who share a device keep
// separate sessions.
QString CoachEngineModel::storageKey() const {
    return "coachEngineV1:" + owner_ + ":" + coachId_;
}

// The rows hold text already chosen for one language, so a language change has to rebuild them.
void CoachEngineModel::start() {
    // A guest sees only the members-only frame, which asks for nothing.
    follow(service<AppLanguage>(), &AppLanguage::changed, [this] { updateRows(); });
    if (isMember())
        launch(busy_.run([this] { return load(); }));
}

// Throws when the page is no longer current, when it was opened by a guest, or when another member
// is signed in now. The `failed` hook of `busy_` and `makeGif` both drop this error silently.
void CoachEngineModel::check() const {
    if (!isCurrent() || owner_.isEmpty() || memberId() != owner_)
        throw StateError("owner_changed");
}

void CoachEngineModel::showFailure(const std::exception& failure) {
    if (!isCurrent())
        return;
    // Cloud failures and input errors carry words meant for the member; other failures get a
    // general text.
    const bool ownWords = dynamic_cast<const CloudFailure*>(&failure) || isInputError(failure);
    error_ = ownWords ? messageOf(failure) : koEn("잠시 후 다시 시도해 주세요.", "Please try again shortly.");
    emit changed();
}

Task<> CoachEngineModel::load() {
    const Json status = co_await service<CloudApi>().call("GET", "/v1/coach-engine/status");
    check();
    // The status holds the questions, so it is in place before a restored session builds its rows
    // from them.
    status_ = status;
    updateRows();
    emit changed();
    // The record is the `{"id": ...}` that `createSession` wrote. Without a text id there is
    // nothing to restore, and `offersStart` becomes true.
    const Json stored = store().value(storageKey().toStdString());
    if (isText(valueAt(stored, "id")))
        co_await restore(textAt(stored, "id"));
}

// The stored id is the only way back to a session whose paid images exist only on the service, so it stays
// even once the service has said for a while that it does not know it (`UnknownJob`): one "not found" can
// come from a service that has not caught up. The next opening asks for it again, and a new start sends its
// create under the same id, which brings the same session back from a service that has it.
Task<> CoachEngineModel::restore(QString id) {
    UnknownJob unknown(clock(), pollInterval);
    bool givenUp = false;
    // Ends once a session is set or `unknown` reports that the service has not known the id for
    // long enough. Until then it asks again after each `pollInterval`.
    while (!givenUp && !hasSession()) {
        try {
            const Json session =
                co_await service<CloudApi>().call("GET", "/v1/coach-engine/sessions/" + pathSegment(id));
            check();
            // Sessions are created with consent given, so a restored one implies it.
            consent_ = true;
            // A session that already has a GIF record must not have another requested by `answer`.
            gifRequested_ = !valueAt(session, "gif").is_null();
            restoring_ = false;
            setSession(session);
        } catch (const CloudFailure& failure) {
            check();
            if (classifyFailure(failure) != FailureCase::Unknown) {
                // Keeps `offersStart` false, so that a session that merely could not be read is
                // not replaced by a new one. The rethrown failure reaches `showFailure` through
                // `busy_`.
                restoreFailed_ = true;
                restoring_ = false;
                throw;
            }
            givenUp = unknown.failed(failure);
        }
        if (!givenUp && !hasSession()) {
            // Makes `isLoading` true, so the page shows waiting and not the start view.
            restoring_ = true;
            emit changed();
            if (!co_await delay(pollInterval))
                co_return;
            check();
        }
    }
    restoring_ = false;
    if (!hasSession()) {
        // `createSession` uses this id in place of a fresh one.
        unfoundId_ = id;
        error_ = koEn("앞서 나눈 대화를 아직 찾지 못했어요. 다시 시작하면 같은 대화를 먼저 찾아봐요.",
                      "The earlier chat could not be found yet. Start again to look for it first.");
        emit changed();
        co_return;
    }
    co_await loadMedia();
}

void CoachEngineModel::begin() {
    if (!busy_.isBusy() && consent_)
        launch(busy_.run([this] { return createSession(); }));
}

Task<> CoachEngineModel::createSession() {
    const QString requestId = unfoundId_.isEmpty() ? CloudApi::requestId() : unfoundId_;
    // Stored before the request goes out: if the reply is lost or the page closes, `restore` can
    // still find the session under this id. Storing it afterwards would lose that way back.
    co_await store().set(storageKey().toStdString(), Json{{"id", requestId}});
    check();
    const Json session = co_await service<CloudApi>().call("POST", "/v1/coach-engine/sessions",
                                                           Json{{"requestId", requestId},
                                                                {"coachId", coachId_},
                                                                {"consent", true},
                                                                {"consentVersion", "coach-consent-v1"}});
    check();
    setSession(session);
}

// The question number is read before sending, because `next` moves on with the new session. Blank
// text or no waiting question sends nothing.
Task<> CoachEngineModel::answer(QString text) {
    const std::optional<qint64> n = next();
    const QString trimmed = text.trimmed();
    if (!n || trimmed.isEmpty() || !hasSession())
        co_return;
    co_await busy_.run([this, n, trimmed] { return sendAnswer(*n, trimmed); });
    if (!isCurrent())
        co_return;
    emit jumpDown();
    const Json& answers = listAt(session_, "answers");
    // The third answer must really be in the session, so a send that failed starts no GIF.
    const bool third =
        *n == 3 && std::ranges::any_of(answers, [](const Json& given) { return valueAt(given, "n") == 3; });
    if (third && isTrueAt(status_, "member") && !gifRequested_)
        launch(makeGif());
}

Task<> CoachEngineModel::sendAnswer(qint64 n, QString text) {
    Json session;
    // The failure is carried out of the handler because C++ does not allow `co_await` inside a
    // catch block.
    std::optional<CloudFailure> lost;
    try {
        session = co_await service<CloudApi>().call("POST", sessionPath() + "/answers",
                                                    Json{{"n", n}, {"text", text}});
    } catch (const CloudFailure& failure) {
        if (classifyFailure(failure) != FailureCase::MayHaveArrived)
            throw;
        lost = failure;
    }
    // An answer whose reply was lost may have been taken, and the service refuses a question answered twice:
    // the session tells, as it does for the pictures.
    if (lost) {
        check();
        Json fresh = co_await service<CloudApi>().call("GET", sessionPath());
        const Json& answers = listAt(fresh, "answers");
        // The service does not have the answer, so the first failure is reported and the draft
        // stays for another try.
        if (std::ranges::none_of(answers, [n](const Json& given) { return valueAt(given, "n") == n; }))
            throw *lost;
        session = std::move(fresh);
    }
    check();
    // Cleared only here, after the answer is known to be in the session.
    draft_.clear();
    setSession(session);
}

// Runs beside the conversation: it neither waits for nor sets `busy`.
Task<> CoachEngineModel::makeGif() {
    const QString path = sessionPath();
    // Set before the first wait, so a further call to `answer` cannot request a second GIF.
    gifRequested_ = true;
    // A local placeholder that lets `updateRows` show the picture as being made before the service
    // replies.
    Json generating = session_;
    generating["gif"] = {{"state", "generating"}};
    setSession(std::move(generating));
    try {
        Json kept;
        try {
            kept = co_await service<CloudApi>().call("POST", path + "/gif");
        } catch (const CloudFailure& failure) {
            if (classifyFailure(failure) != FailureCase::MayHaveArrived)
                throw;
        }
        // Null means that the reply was lost although the request may have arrived. The session is
        // then read until its GIF is missing or has left "generating".
        if (kept.is_null()) {
            kept = co_await poll(&gifPoller_, [](const Json& record) {
                return !valueAt(record, "gif").is_object() || textAt(record["gif"], "state") != u"generating";
            });
        }
        check();
        // The conversation may have moved on while the GIF was made, so the session is read again
        // and the GIF result is merged into it.
        Json fresh = co_await service<CloudApi>().call("GET", path);
        check();
        const Json gif = valueAt(kept, "gif").is_null() ? valueAt(fresh, "gif") : kept["gif"];
        // An answer sent meanwhile may have come back after this read; its newer record stays.
        if (listAt(fresh, "answers").size() < listAt(session_, "answers").size())
            fresh = session_;
        // With 3 answers in the fresh read and 4 in `session_`, the record with 4 is kept and just
        // its GIF is replaced.
        fresh["gif"] = gif;
        setSession(std::move(fresh));
        co_await loadMedia();
    } catch (const StateError&) {
        co_return;
    } catch (const CloudFailure& failure) {
        if (!isCurrent())
            co_return;
        // Marks the GIF as failed in the local record alone; `updateRows` turns this into a line
        // saying that the questions can go on.
        Json attention = session_;
        attention["gif"] = {{"state", "attention"}};
        setSession(std::move(attention));
        // This work is outside `busy_`, whose `failed` hook would otherwise set the message.
        error_ = failure.message();
        emit changed();
    } catch (const Failure&) {
        co_return;
    }
    emit jumpDown();
}

// The free tier is refused here when none remain; other tiers go on to the service.
void CoachEngineModel::makeImage(const QString& tier) {
    if (tier == u"free" && freeRemaining() < 1)
        return;
    launch(image(tier));
}

Task<> CoachEngineModel::image(QString tier) {
    co_await busy_.run([this, tier] { return requestImage(tier); });
}

Task<> CoachEngineModel::requestImage(QString tier) {
    const QString path = sessionPath();
    std::optional<QString> sourceId;
    // The face photo is optional: without one the request simply has no `sourceId`.
    if (!facePhoto_.isEmpty()) {
        const TakenPhoto photo = co_await takeMemberPhoto(facePhoto_, {.largest = BeautyApi::largestPhoto});
        // Created at the first upload and kept for later ones.
        if (!beauty_)
            beauty_ = beautyClientFor(*this);
        sourceId = co_await beauty_->upload(photo.path, photo.mime);
        check();
    }
    // Kept only in memory: a lost answer is followed through the session, never sent again.
    const QString requestId = CloudApi::requestId();
    Json body = {{"requestId", requestId}, {"tier", tier}};
    if (sourceId)
        body["sourceId"] = *sourceId;
    Json session;
    try {
        session = co_await service<CloudApi>().call("POST", path + "/images", body);
    } catch (const CloudFailure& failure) {
        if (classifyFailure(failure) != FailureCase::MayHaveArrived)
            throw;
    }
    if (session.is_null()) {
        // Waits for the entry with this request's own id, so an older finished image does not end
        // the wait. A state other than "generating" ends it, a failed one included.
        session = co_await poll(&imagePoller_, [requestId](const Json& record) {
            return std::ranges::any_of(listAt(record, "images"), [&requestId](const Json& entry) {
                return textAt(entry, "requestId") == requestId && textAt(entry, "state") != u"generating";
            });
        });
    }
    check();
    setSession(session);
    co_await loadMedia();
    // `freeRemaining` and `paidPoints` are read from the status, which the new image may have
    // changed.
    const Json status = co_await service<CloudApi>().call("GET", "/v1/coach-engine/status");
    check();
    status_ = status;
    emit changed();
    emit jumpDown();
}

// Repeats `pollOnce` until `test` accepts a session record, and returns that record. The GIF and
// the images pass separate pollers, so both can be followed at once.
Task<Json> CoachEngineModel::poll(Poller* poller, std::function<bool(const Json&)> test) {
    Json found;
    // 48 checks at 5 s apart come to about 240 s, or four minutes, plus the time of the requests.
    const PollEnd end = co_await poller->run({.interval = pollInterval, .checkLimit = 48},
                                             [this, test, &found] { return pollOnce(test, &found); });
    if (end == PollEnd::Finished && !found.is_null())
        co_return Json(found);
    // A stopped poll counts as a page that has gone and stays silent, unlike the limit below,
    // which tells the member to come back.
    if (end == PollEnd::Stopped || !isCurrent())
        throw StateError("owner_changed");
    throw CloudFailure(koEn("아직 만드는 중이에요. 잠시 후 다시 들어와 확인해 주세요.",
                            "Still making it. Come back shortly."));
}

// Writes `found` only when the test passes, so `poll` never sees a record that is still pending.
Task<Poll> CoachEngineModel::pollOnce(std::function<bool(const Json&)> test, Json* found) {
    if (!isCurrent())
        throw StateError("owner_changed");
    const Json record = co_await service<CloudApi>().call("GET", sessionPath());
    if (!test(record))
        co_return Poll::Pending;
    *found = record;
    co_return Poll::Finished;
}

Task<> CoachEngineModel::loadMedia() {
    // The ids are copied out first, because `session_` can be replaced during the waits below and
    // references into it would then dangle.
    QStringList ids;
    if (isText(valueAt(objectAt(session_, "gif"), "mediaId")))
        ids << textAt(session_["gif"], "mediaId");
    for (const Json& entry : listAt(session_, "images")) {
        if (isText(valueAt(entry, "mediaId")))
            ids << textAt(entry, "mediaId");
    }
    for (const QString& id : ids) {
        // The GIF and an image request can both be in this method, so `fetching_` keeps one id
        // from being asked for twice at once.
        if (media_.contains(id) || fetching_.contains(id))
            continue;
        fetching_.insert(id);
        try {
            const Json answer = co_await service<CloudApi>().call("GET", mediaPath + pathSegment(id));
            const QByteArray encoded = textAt(answer, "b64").toLatin1();
            // Decoding a large picture here would hold up the page, so it runs in the background.
            // An empty result is not kept.
            const QByteArray bytes =
                co_await inBackground([encoded] { return QByteArray::fromBase64(encoded); });
            if (isCurrent() && !bytes.isEmpty()) {
                media_.insert(id, bytes);
                ++mediaRevision_;
                updateRows();
                emit changed();
            }
        } catch (const Failure&) {
            // The view keeps waiting; the next pass asks again.
        }
        // Reached after success and after a `Failure` alike, which leaves a missing medium open to
        // a later pass.
        fetching_.remove(id);
    }
}

Task<> CoachEngineModel::choosePhoto() {
    try {
        const std::optional<TakenPhoto> chosen = co_await pickMemberPhoto(
            platform(), {.maxWidth = 2048, .quality = 92}, {.largest = BeautyApi::largestPhoto});
        // A cancelled choice leaves the earlier photo in place. Just the path is kept;
        // `requestImage` uploads the photo.
        if (chosen && isCurrent()) {
            facePhoto_ = chosen->path;
            emit changed();
        }
    } catch (const Failure& failure) {
        if (isCurrent()) {
            error_ = isInputError(failure) ? failure.message()
                                           : koEn("사진을 불러오지 못했어요.", "Could not open the photo.");
            emit changed();
        }
    }
}

void CoachEngineModel::save(const QString& mediaId) {
    if (media_.contains(mediaId))
        launch(glamSave720(this, media_.value(mediaId)));
}

void CoachEngineModel::announceVideo() {
    notify({koEn("루미 · 내 화보로 만드는 영상, 곧 열려요! 조금만 기다려 줘요 🎬",
                 "Vevu · Videos from your photo are coming soon 🎬")});
}

// Consent is fixed while work is running, so it cannot change under a start already sent.
void CoachEngineModel::setConsent(bool consent) {
    if (busy_.isBusy())
        return;
    consent_ = consent;
    emit changed();
}

void CoachEngineModel::setDraft(const QString& draft) {
    if (draft_ == draft)
        return;
    // Keeps at most 500 UTF-16 units: a draft of 620 is stored as its first 500.
    draft_ = draft.left(500);
    emit changed();
}

QString CoachEngineModel::sessionPath() const {
    return "/v1/coach-engine/sessions/" + pathSegment(textAt(session_, "id"));
}

// Session changes go through here, so the rows are already rebuilt from the new record when
// `changed` makes the views read again.
void CoachEngineModel::setSession(Json session) {
    session_ = std::move(session);
    updateRows();
    emit changed();
}

} // namespace sv
