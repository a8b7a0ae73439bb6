/*
 * Drives the studio page from a chosen photo to a project's images and films. start() either
 * embeds another screen or calls load(), which restores the stored record and then asks the
 * service for capabilities, projects and the followed project. create() and generate() store their
 * request before sending it, so an interrupted one can be resumed with the same request id.
 * Answers about a project are handed to receive(). Member steps go through run(), one at a time,
 * and poll() does not start during them. After a wait, code checks sameUser() before touching the
 * page, because the account may have changed.
 */
#include "quick_studio/studio/quick_studio_model.h"

#include "base/async/background.h"
#include "base/files.h"
#include "base/scratch_folder.h"
#include "beauty/saved/saved_results_repository.h"
#include "cloud/api/beauty_api.h"
#include "cloud/catalogs/stage_catalog.h"
#include "cloud/catalogs/style_preferences.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_asset_bytes.h"
#include "cloud/content/published_content.h"
#include "cloud/jobs/owed_results.h"
#include "cloud/jobs/store_then_send.h"
#include "cloud/training.h"
#include "core/store/corvel_store.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "quick_studio/engine/film_templates.h"
#include "quick_studio/engine/quick_project.h"
#include "routes/creation_routes.h"
#include "routes/practice_routes.h"
#include "ui/clients/beauty_client.h"
#include "ui/photos/photo_intake.h"

namespace sv {
namespace {

// Marked for translation but kept as the source text. run() shows it for failures that carry no
// message meant for the member.
constexpr auto unfinished = QT_TR_NOOP("연결을 마치지 못했어요. 아래에서 다시 연결해 주세요.");
constexpr auto costPending = QT_TR_NOOP("제작 비용 확인 중");

// A picture that no stage scene shows, such as a film's poster, could never be proved to the service: the
// page is then the studio, as without a scene.
QuickStudioModel::Content contentOf(const QuickStudioRoute& route, const Services& services) {
    // A project id rules out both the scene and the casting page: a route with a project always
    // opens the studio, whatever its scene source or field.
    if (!route.sceneSource.isEmpty() && route.projectId.isEmpty() &&
        idolStageScene(services.get<PublishedContent>(), services.get<AssetIndex>(), route.sceneSource))
        return QuickStudioModel::Content::Scene;
    if (route.projectId.isEmpty() && !trainingAvailable(route.field))
        return QuickStudioModel::Content::Casting;
    return QuickStudioModel::Content::Studio;
}

bool isHttpFailure(const std::exception& failure) {
    return dynamic_cast<const HttpError*>(&failure);
}

} // namespace

// The context parameter has been moved into the base class by the time content_ is set, so the
// services are reached through this->context(). content_ also reads route_, which must be
// initialised before it.
QuickStudioModel::QuickStudioModel(ScreenContext context, QuickStudioRoute route)
    : ScreenModel(std::move(context)),
      route_(std::move(route)),
      content_(contentOf(route_, this->context()->services())),
      uid_(memberId()) {
    // Names the stored record that saved() and remember() use. It is made from the account, the
    // creation context and the entry id.
    key_ = quick::selectionKey(uid_, quick::discriminatorOf(route_.creationContext, route_.entryId));
}

// The client is made at first use and then kept, so pages that only embed another screen do not
// create one here.
const std::shared_ptr<BeautyApi>& QuickStudioModel::api() {
    if (!api_)
        api_ = beautyClientFor(*this);
    return api_;
}

void QuickStudioModel::start() {
    // The two embedded screens return early: for them no photo is taken over, no timer runs and
    // nothing is loaded.
    if (content_ == Content::Scene) {
        embedded_ = embed(SceneCompositionRoute{
            .sceneSource = route_.sceneSource, .photo = route_.photo, .sourceId = route_.imageId});
        return;
    }
    if (content_ == Content::Casting) {
        embedded_ = embed(TasteSurveyHubRoute{});
        return;
    }
    photo_ = route_.photo;
    wish_ = quick::initialDetailWish(savedStyleWish(store()), route_.wish);
    // Only these three moods are taken from the route; any other value leaves the model's own
    // default.
    if (route_.mood == "rose" || route_.mood == "nude" || route_.mood == "chic")
        mood_ = route_.mood;
    if (isMember()) {
        // A failure here does not stop the page. repository_ stays null, which load() and
        // saveResult() check before using it.
        try {
            repository_ = BeautySavedResultsRepository::of(*context());
        } catch (const Failure& failure) {
            message_ = failure.message();
        }
    }
    // Not every platform supplies this object. On return the page polls at once instead of waiting
    // a full interval, and while paused it does not poll by timer.
    if (const auto& foreground = platform().foreground) {
        follow(*foreground, &Foreground::resumed, [this] {
            startTimer();
            launch(poll());
        });
        follow(*foreground, &Foreground::paused, [this] { pauseTimer(); });
    }
    startTimer();
    launch(run([this] { return load(); }));
}

void QuickStudioModel::stop() {
    pauseTimer();
}

// Returns a copy, with an empty object for an absent or malformed record, so callers can index and
// erase freely. Their changes last only once they pass the copy to remember().
Json QuickStudioModel::saved() const {
    const Json record = store().value(key_.toStdString());
    return record.is_object() ? record : Json::object();
}

// Replaces the whole record. To change one member, start from saved(); a partial record would drop
// the rest, pending requests included.
Task<> QuickStudioModel::remember(Json record) {
    co_await store().set(key_.toStdString(), std::move(record));
}

// Before a project exists, the brief and the page's consent decide; afterwards the project's own
// policy does. A brief with freeAvailable true but an unset dataConsent_ still gives false.
bool QuickStudioModel::freeCreationConfirmed() const {
    if (!sameUser())
        return false;
    if (!hasProject())
        return isTrueAt(brief_, "freeAvailable") && dataConsent_.value_or(false);
    const Json& policy = objectAt(snapshot_, "policy");
    return textAt(policy, "mode") == "free" && isTrueAt(policy, "dataConsent");
}

Task<> QuickStudioModel::run(Step task) {
    // A second step is dropped silently, not queued.
    if (busy_ || !sameUser())
        co_return;
    busy_ = true;
    message_.clear();
    emit changed();
    try {
        co_await task();
    } catch (const Cancelled&) {
    } catch (const std::exception& failure) {
        if (sameUser()) {
            // These kinds carry a text meant for the member and are shown as they are; anything
            // else gets the general message. A cancelled step shows no message at all.
            if (isHttpFailure(failure) || dynamic_cast<const StateError*>(&failure) || isInputError(failure))
                message_ = messageOf(failure);
            else
                message_ = QString(unfinished);
        }
    }
    // Depends on the screen alone, not on the account: if the account changed during the step, the
    // busy flag must still be released.
    if (!isClosed()) {
        busy_ = false;
        emit changed();
    }
}

Task<> QuickStudioModel::load() {
    gate_.retryExplicitly();
    connected_ = false;
    if (repository_)
        co_await repository_->recover();
    if (!sameUser())
        co_return;
    const Json record = saved();
    audioId_ = optionalText(valueAt(record, "audioId"));
    // The project already open comes first, then the route's, then the stored one. The stored id
    // is skipped when the route brings a photo, since that photo is meant for a new creation.
    std::optional<QString> target = projectId_;
    if (!target && !route_.projectId.isEmpty())
        target = route_.projectId;
    if (!target && route_.photo.isEmpty() && !textAt(record, "id").isEmpty())
        target = textAt(record, "id");
    projectId_ = target;
    // Shows the stored state before the service answers. The ids must agree, or another project's
    // snapshot would appear under this target; connected_ is still false, so no new generation can
    // start from it.
    if (target && textAt(objectAt(record, "projectSnapshot"), "id") == *target)
        co_await receive(objectAt(record, "projectSnapshot"), false);

    try {
        const Json answer = co_await api()->request("capabilities");
        if (!sameUser())
            co_return;
        capabilities_ = answer;
        emit changed();
    } catch (const Cancelled&) {
        // Cancellation is passed on so that the handler below cannot treat it as a lost
        // connection. Other failures only set a message, and the project list is still tried.
        throw;
    } catch (const std::exception&) {
        setMessage(translatable("저장된 결과를 보여드려요. 제작 연결은 다시 확인해 주세요."));
    }

    try {
        const Json list = co_await api()->request("projects");
        if (!sameUser())
            co_return;
        QList<Json> quick;
        for (const Json& project : listAt(list, "projects")) {
            if (project.is_object() &&
                textAt(objectAt(objectAt(project, "policy"), "brief"), "mode") == "quick")
                quick << project;
        }
        // Newest first, comparing the "created" texts. Projects with equal times keep the order in
        // which the service sent them.
        std::stable_sort(quick.begin(), quick.end(), [](const Json& a, const Json& b) {
            return textAt(a, "created") > textAt(b, "created");
        });
        projects_ = quick;

        std::optional<Json> answer;
        QString failureText;
        if (target) {
            // Has its own handler so that one unreadable project does not end the load: the list
            // of projects is kept, and the gate that poll() asks learns of the outcome.
            try {
                answer = co_await api()->request("projects/" + *target);
                gate_.recordAnswer(*target);
            } catch (const Cancelled&) {
                throw;
            } catch (const std::exception& failure) {
                gate_.recordFailure(*target, failure);
                failureText = isHttpFailure(failure) ? messageOf(failure)
                                                     : translatable("서버 연결을 확인하지 못했습니다.");
            }
        }
        // A followed project that could not be read now stays the page's own: only a page that follows none
        // opens another of the member's projects by itself.
        const bool plainOpening = route_.photo.isEmpty() && route_.projectId.isEmpty() &&
                                  route_.entryId.isEmpty() && route_.sceneSource.isEmpty();
        if (!answer && !target && plainOpening && !projects_.isEmpty()) {
            // Starts with the newest project and moves to the newest one that has a result. If the
            // first of three has no asset and the second has a film, the second opens; if none has
            // a result, the first does.
            Json chosen = projects_.first();
            for (const Json& project : projects_) {
                const auto results = quick::operationsOf(project);
                if (std::ranges::any_of(results, [](const Json& operation) {
                        const QString kind = textAt(operation, "kind");
                        return (kind == "candidate" || kind == "film" || kind == "voice") &&
                               !textAt(operation, "assetId").isEmpty();
                    })) {
                    chosen = project;
                    break;
                }
            }
            answer = co_await api()->request("projects/" + textAt(chosen, "id"));
        }
        if (!sameUser())
            co_return;
        if (answer) {
            projectId_ = textAt(*answer, "id");
            co_await receive(*answer);
            connected_ = true;
        } else if (target) {
            // One line of the status bubble, whose failure part is already in the member's language.
            message_ = sv::tr(failureText) + " " +
                       tr("기기의 보관 이미지는 그대로입니다. 내 결과에서 보관 이미지로 새 제작을 준비할 수 "
                          "있어요.");
            // Remembers the exact text so that a later successful poll can remove this message,
            // but not a different one that has replaced it.
            unreached_ = message_;
        }
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception&) {
        if (sameUser())
            message_ =
                translatable("저장된 사진은 내 결과에서 다시 볼 수 있어요. 서버 연결을 다시 확인해 주세요.");
    }
    if (sameUser()) {
        emit changed();
        // Launched, not awaited, so the load can finish and release busy_ while the owed results
        // are still being fetched.
        launch(keepOwedProjects());
    }
}

// Sends the member's preferences and keeps the answer as brief_, whose id, version and look
// create() later sends. Guidance must be confirmed again because it belongs to the particular
// brief.
Task<> QuickStudioModel::prepare() {
    Json preferences{{"mood", mood_.toStdString()},
                     {"change", change_.toStdString()},
                     {"wish", wish_.trimmed().toStdString()},
                     {"field", route_.field.toStdString()},
                     {"coachId", route_.coachId.toStdString()}};
    if (route_.creationContext)
        preferences["creationContext"] = *route_.creationContext;
    const Json answer =
        co_await api()->request("briefs", Json{{"mode", "quick"}, {"preferences", preferences}});
    if (!sameUser())
        co_return;
    brief_ = answer;
    guidanceChecked_ = false;
    emit changed();
}

Task<> QuickStudioModel::pickPhoto() {
    // The stored request already names an uploaded source. A new photo here would make the page
    // show a picture other than the one being processed.
    if (!valueAt(saved(), "pendingCreate").is_null())
        throw StateError(
            translatable("접수한 제작을 먼저 연결해 주세요. 기존 요청의 사진은 바꾸지 않습니다."));
    const std::optional<TakenPhoto> picked = co_await pickMemberPhoto(
        platform(), {.maxWidth = 2048, .quality = 95}, {.largest = BeautyApi::largestPhoto});
    if (!picked || !sameUser())
        co_return;
    photo_ = picked->path;
    // The brief goes with the old photo, so barStep() leads the member through preparation and
    // guidance again before create() is offered.
    brief_ = nullptr;
    guidanceChecked_ = false;
    emit changed();
}

Task<> QuickStudioModel::create() {
    if (!freeCreationConfirmed())
        throw StateError(QString(costPending));
    // Returns quietly because barStep() points to whichever of these is still absent and offers
    // create() only when all are present.
    if (photo_.isEmpty() || !brief_.is_object() || !guidanceChecked_ || !rightsConfirmed_ || !dataConsent_)
        co_return;
    // The options are settled before anything is uploaded, so an unavailable film service stops
    // the step first.
    std::optional<Json> options;
    if (videoOnly_) {
        if (!quick::singleFilmReady(capabilities_))
            throw StateError(translatable("사진 영상 연결을 확인해 주세요."));
        options = quick::singleFilmOptions(filmMode_, prompt_, seconds_);
    }
    Json record = saved();
    // An earlier request is sent again unchanged, with its own request id and source; the photo is
    // not uploaded a second time.
    if (valueAt(record, "pendingCreate").is_object()) {
        co_await submitProject(valueAt(record, "pendingCreate"));
        co_return;
    }
    if (!capabilities_.is_object())
        throw FormatError(QString(unfinished));

    // The route's image id is reused only if the photo is still the route's own. With an id but a
    // newly picked photo, or with no id, the photo is uploaded.
    QString sourceId = route_.imageId;
    if (photo_ != route_.photo || route_.imageId.isEmpty())
        sourceId = co_await api()->upload(photo_, quick::photoMimeByName(photo_));
    if (!sameUser())
        co_return;

    Json body = Json::object();
    if (videoOnly_)
        body["videoOnly"] = true;
    // Made once and stored with the body, so resumeCreate() repeats the same request instead of
    // asking for another project.
    body["requestId"] = CloudApi::requestId().toStdString();
    body["sourceId"] = sourceId.toStdString();
    body["look"] = valueAt(brief_, "look");
    body["budget"] = valueAt(capabilities_, "maxProjectBudget");
    body["consent"] = true;
    body["briefId"] = valueAt(brief_, "id");
    body["policyVersion"] = valueAt(brief_, "version");
    body["guidanceAccepted"] = true;
    body["dataConsent"] = *dataConsent_;

    // Read again because the upload took time and the stored record may have changed since the
    // first read.
    record = saved();
    record["pendingCreate"] = body;
    if (options)
        record["singleFilmOptions"] = *options;
    co_await remember(record);
    if (sameUser())
        co_await submitProject(body);
}

Task<> QuickStudioModel::resumeCreate() {
    const Json pending = saved()["pendingCreate"];
    if (pending.is_object())
        co_await submitProject(pending);
}

// Used for a first send and for a repeat. If the request throws, the record is untouched and
// pendingCreate remains for another try.
Task<> QuickStudioModel::submitProject(Json body) {
    const Json answer = co_await api()->request("projects", body);
    if (!sameUser())
        co_return;
    projectId_ = textAt(answer, "id");
    // Built fresh, not edited: replacing the old record is what removes pendingCreate. Only the
    // film options are carried over.
    Json record{{"id", textAt(answer, "id").toStdString()}};
    if (const Json options = saved()["singleFilmOptions"]; !options.is_null())
        record["singleFilmOptions"] = options;
    // The project owes its results from here on, until each is kept.
    co_await store().change(
        [key = key_.toStdString(), record, id = projectId_.value_or(QString())](Json& state) {
            state[key] = record;
            listOwedJob(state, owedKey, id, Json{{"record", key}});
        });
    // A recording chosen for an earlier project must not be attached to this one.
    audioId_.reset();
    co_await receive(answer);
    if (!sameUser())
        co_return;
    connected_ = true;
    // Starts the first generation only for a project without operations. When a repeated request
    // returns a project that already has one, nothing is generated twice.
    if (operations().empty())
        co_await generate(isTrueAt(answer, "videoOnly") ? "film" : "candidate");
}

Task<> QuickStudioModel::generate(QString kind) {
    const QString field =
        textAt(objectAt(objectAt(objectAt(snapshot_, "policy"), "brief"), "answers"), "field");
    const QStringList excluded{"vocal", "rap", "trot"};
    // Both fields are checked, since an older project may have been made for another field than
    // the one the route names.
    if (kind == "coach" || excluded.contains(field) || excluded.contains(route_.field))
        throw StateError(trainingUnavailableMessage());
    if (!freeCreationConfirmed())
        throw StateError(QString(costPending));
    if (!hasProject())
        co_return;
    if (!connected_)
        throw StateError(translatable("기존 작업의 연결 상태를 먼저 확인해 주세요."));

    Json record = saved();
    Json body;
    // The stored body wins over the kind argument: generate("film") with a stored candidate
    // request sends the candidate. Its uploads are not repeated either, because filmBody() is
    // skipped.
    if (valueAt(record, "pendingOperation").is_object()) {
        body = valueAt(record, "pendingOperation");
    } else {
        body = {{"revision", valueAt(snapshot_, "revision")},
                {"requestId", CloudApi::requestId().toStdString()},
                {"kind", kind.toStdString()}};
        if (kind == "film")
            body = co_await filmBody(body);
        else if (kind == "candidate")
            body["correction"] = correction_.toStdString();
        else if (kind == "voice")
            body.update({{"audioId", audioId_ ? Json(audioId_->toStdString()) : Json(nullptr)},
                         {"voiceConsent", voiceConsent_}});
        if (!sameUser())
            co_return;
    }
    // A stored body keeps its request id and options; only the revision follows the project.
    body["revision"] = valueAt(snapshot_, "revision");

    // Read again because filmBody() may have waited on downloads and uploads since the first read.
    record = saved();
    record["pendingOperation"] = body;
    if (videoOnly_ && textAt(body, "kind") == "film" && body.contains("filmInputMode")) {
        record["singleFilmOptions"] = {{"filmInputMode", body["filmInputMode"]},
                                       {"seconds", body["seconds"]},
                                       {"filmMode", body["filmMode"]},
                                       {"prompt", body["prompt"]}};
    }
    // Taken before the wait, so that the request path and the list of owed results name the same
    // project even if the page moves on.
    const QString project = textAt(snapshot_, "id");
    const QString path = "projects/" + project + "/generate";
    // The operation's request and the project's place among those that owe results go in one change.
    const Json answer = co_await storeThenSend(
        sharedStore(),
        [key = key_.toStdString(), record, project](Json& state) {
            state[key] = record;
            listOwedJob(state, owedKey, project, Json{{"record", key}});
        },
        [this, path, body] { return api()->request(path, body); });
    if (!sameUser())
        co_return;
    // pendingOperation is removed only after an answer. If sending throws, the stored body stays,
    // and barStep() offers to continue with it.
    record = saved();
    record.erase("pendingOperation");
    co_await remember(record);
    co_await receive(answer);
}

Task<Json> QuickStudioModel::filmBody(Json body) {
    body["film"] = film_.toStdString();
    if (videoOnly_) {
        if (!quick::singleFilmReady(capabilities_))
            throw StateError(translatable("사진 영상 연결을 확인해 주세요."));
        body.update(quick::singleFilmOptions(filmMode_, prompt_, seconds_));
        co_return body;
    }
    if (textAt(capabilities_, "filmEngine") != "minimax" || !isTrueAt(capabilities_, "filmReferenceEnabled"))
        throw StateError(translatable("MiniMax 템플릿 연결 업데이트가 필요합니다."));
    // Picks by position: "pop" takes entry 1, "metal" entry 2, and any other style entry 0.
    // Reordering quickFilmTemplates() would change which clip each style uses.
    const FilmTemplateChoice choice = quickFilmTemplates().value(film_ == "pop"     ? 1
                                                                 : film_ == "metal" ? 2
                                                                                    : 0);
    const QByteArray clip = co_await publishedAssetBytes(context()->services(), choice.preview);
    const QString referenceId = co_await api()->uploadReference(clip);
    body["referenceId"] = referenceId.toStdString();
    // The id is the last part of the path without its ".mp4": "clips/night.mp4" gives "night", and
    // a name without that ending stays whole.
    body["lookbookId"] =
        choice.preview.section(u'/', -1).chopped(choice.preview.endsWith(".mp4") ? 4 : 0).toStdString();
    co_return body;
}

// Accepting and declining use the same request. The revision tells the service which state of the
// project the member was looking at.
Task<> QuickStudioModel::review(Json operation, bool accept) {
    const Json answer = co_await api()->request("projects/" + textAt(snapshot_, "id") + "/review",
                                                Json{{"revision", valueAt(snapshot_, "revision")},
                                                     {"operationId", valueAt(operation, "id")},
                                                     {"accept", accept},
                                                     {"preferToOriginal", accept}});
    if (sameUser())
        co_await receive(answer);
}

// Sends only the operation's id, with no request id or kind, so it asks for the state of existing
// work.
Task<> QuickStudioModel::refreshOperation(Json operation) {
    const Json answer = co_await api()->request("projects/" + textAt(snapshot_, "id") + "/refresh",
                                                Json{{"operationId", valueAt(operation, "id")}});
    if (sameUser())
        co_await receive(answer);
}

Task<> QuickStudioModel::voice(bool fromCamera) {
    if (!voiceConsent_)
        throw StateError(translatable("먼저 음성 처리에 동의해 주세요."));
    QString file;
    if (fromCamera) {
        // The desktop's picker records nothing: a camera is offered only where the platform supplies one.
        co_return;
    }
    const QStringList chosen = co_await platform().dialogs->chooseFiles({"wav", "mp3", "m4a"}, false);
    if (chosen.isEmpty() || !sameUser())
        co_return;
    // The copy is needed only for its upload: it lies in a folder of the program's mark in the account's
    // folder, which goes once this choice has been sent or has failed, and with the screen at the latest.
    // What a killed program left of it goes when the account opens again.
    const ScratchFolder copies = co_await makeMarkedScratchFolder(store().folder());
    if (!sameUser())
        co_return;
    // Keeps the chosen file's ending, the part after the last dot: "my.take.mp3" becomes a new
    // name ending in ".mp3".
    file = copies->filePath("voice-" + CloudApi::requestId() + "." + chosen.first().section(u'.', -1));
    co_await inBackground([source = chosen.first(), file] { copyFileAtomically(source, file); });
    if (!sameUser())
        co_return;
    const QString id = co_await api()->uploadVoice(file, false);
    if (!sameUser())
        co_return;
    // Stored before the member is set, so the choice outlives the page: load() reads audioId back
    // from the record.
    Json record = saved();
    record["audioId"] = id.toStdString();
    co_await remember(record);
    audioId_ = id;
    emit changed();
}

Task<> QuickStudioModel::poll() {
    const QString id = textAt(snapshot_, "id");
    // polling_ keeps two polls from overlapping when a timer tick and a return to the foreground
    // come close together. The gate can also hold back a project after failures.
    if (busy_ || polling_ || covered_ || !sameUser() || !hasProject() || !gate_.canPoll(id))
        co_return;
    polling_ = true;
    try {
        const Json answer = co_await api()->request("projects/" + id);
        gate_.recordAnswer(id);
        // Both ids must still match. openProject() changes projectId_ before its snapshot arrives,
        // so checking the snapshot alone would let a late answer for the old project through.
        if (sameUser() && textAt(snapshot_, "id") == id && projectId_ == id) {
            co_await receive(answer);
            if (sameUser() && textAt(snapshot_, "id") == id) {
                connected_ = true;
                // Clears only the connection message set by load() or poll(); any other message
                // stays.
                if (!unreached_.isEmpty() && message_ == unreached_)
                    message_.clear();
                emit changed();
            }
        }
    } catch (const Cancelled&) {
    } catch (const std::exception& failure) {
        gate_.recordFailure(id, failure);
        if (sameUser() && textAt(snapshot_, "id") == id) {
            connected_ = false;
            // A project that the service has not known for a while is kept: the member's reconnect, or the
            // next opening of the page, asks for it again.
            message_ =
                gate_.canPoll(id)
                    ? translatable("연결 확인 중이에요. 보관된 사진은 내 결과에서 다시 볼 수 있어요.")
                    : translatable("이전 제작을 아직 찾지 못했어요. 제작 기록은 그대로 두었으니 기존 작업 "
                                   "연결 확인으로 다시 찾아 주세요. 보관된 사진은 내 결과에서 볼 수 있어요.");
            unreached_ = message_;
            emit changed();
        }
    }
    // Reached after an answer, a failure or a cancellation alike; left set, it would stop all
    // later polls.
    polling_ = false;
}

void QuickStudioModel::startTimer() {
    // Stopping first keeps repeated calls from running two timers. Under a covered page it stays
    // stopped until showGallery() starts it again.
    timer_.stop();
    if (!covered_)
        timer_ = every(pollInterval, [this] { launch(poll()); });
}

void QuickStudioModel::setMessage(const QString& message) {
    if (!sameUser())
        return;
    message_ = message;
    emit changed();
}

} // namespace sv
