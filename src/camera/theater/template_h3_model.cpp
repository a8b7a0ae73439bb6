#include "camera/theater/template_h3_model.h"

#include "base/async/background.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "cloud/api/cloud_api.h"
#include "cloud/api/ids.h"
#include "cloud/api/own_beauty_client.h"
#include "cloud/catalogs/stage_catalog.h"
#include "cloud/catalogs/style_preferences.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "cloud/content/stage_source_loader.h"
#include "cloud/jobs/store_then_send.h"
#include "core/store/corvel_store.h"
#include "film/templates/film_template.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "routes/beauty_routes.h"
#include "routes/saving_routes.h"
#include "ui/photos/photo_intake.h"

namespace sv {
namespace {

QString jobPath(const QString& requestId) {
    return "/v1/template-films/jobs/" + requestId;
}

/// A photo that the member uploads here is kept under this name and a new request id.
const char* const uploadedPhotoPrefix = "template-photo-";

/// The photo of a film must be a JPEG, PNG or WebP of at most 6 MiB, whatever its name says.
std::optional<QString> starringPhotoMime(const QByteArray& bytes) {
    const auto type = imageTypeOf(bytes);
    if (!type || bytes.size() > theaterPhotoLimit)
        return std::nullopt;
    return mimeOf(*type);
}

} // namespace

TemplateH3Model::TemplateH3Model(ScreenContext context, TemplateH3Route route)
    : ScreenModel(std::move(context)), route_(std::move(route)) {}

void TemplateH3Model::start() {
    template_ = isMainFilmTemplate(route_.templateId) ? route_.templateId : mainFilmTemplates().first().id();
    if (!route_.photo.isEmpty())
        photo_ = route_.photo;
    if (!route_.approvedSourceId.isEmpty())
        approvedSource_ = route_.approvedSourceId;
    if (const auto stored = TheaterDraft::resumable(valueAt(*store().data(), draftKey().toStdString()))) {
        requestId_ = stored->requestId;
        photo_ = stored->photo;
        template_ = stored->templateId;
        seconds_ = stored->seconds;
        approvedSource_ = stored->approvedSource;
        caption_ = stored->caption;
    }
    request_ = TheaterDraft::keptRequest(valueAt(*store().data(), draftKey().toStdString()));
    follow(service<PublishedContent>(), &PublishedContent::changed);
    follow(store(), &CorvelStore::changed);
    launch(load());
    launch(followJob());
}

// ---- Controls ----

void TemplateH3Model::chooseField() const {
    if (route_.chooseField)
        route_.chooseField("acting");
}

void TemplateH3Model::openSample(const QString& templateId) {
    open(RemakeSampleRoute{templateId}, {.theme = theme()});
}

void TemplateH3Model::pickStrip(int index) {
    const QVariantList strip = photos();
    if (locked() || index < 0 || index >= strip.size())
        return;
    const auto entries =
        preferredStyleEntries(idolStageEntries(service<PublishedContent>(), service<AssetIndex>()), store());
    const std::optional<QString> earlier = photo_;
    photo_ = entries.at(index).image;
    approvedSource_.reset();
    consent_ = false;
    emit changed();
    launch(replacePhoto(earlier));
}

Task<> TemplateH3Model::replacePhoto(std::optional<QString> earlier) {
    co_await save();
    // Only the draft names an uploaded photo: the one it no longer names is of no use to anyone.
    if (earlier && isCurrent())
        co_await store().dropReplaced(*earlier, photo_.value_or(QString()), uploadedPhotoPrefix);
}

void TemplateH3Model::selectTemplate(const QString& id) {
    if (locked() || !isMainFilmTemplate(id))
        return;
    template_ = id;
    emit changed();
}

void TemplateH3Model::selectSeconds(int seconds) {
    if (locked() || seconds > maxSeconds() || (seconds != 5 && seconds != 10 && seconds != 15))
        return;
    seconds_ = seconds;
    emit changed();
}

void TemplateH3Model::watchHistory(int index) {
    const QList<Json> films = shownTemplateFilms(valueAt(*store().data(), theaterHistoryKey));
    if (index >= 0 && index < films.size())
        launch(result(films.at(index)));
}

// ---- The job ----

TheaterDraft TemplateH3Model::draft() const {
    return {approvedSource_, requestId_, photo_, template_, seconds_, caption_, request_};
}

Task<> TemplateH3Model::save() {
    co_await store().set(draftKey().toStdString(), draft().toJson());
}

void TemplateH3Model::setError(const std::exception& failure) {
    if (!isCurrent())
        return;
    error_ = messageOf(failure);
    errorOfJob_ = false;
    emit changed();
}

void TemplateH3Model::setJobError(const QString& message) {
    error_ = message;
    errorOfJob_ = true;
}

Task<> TemplateH3Model::load() {
    if (!isMember()) {
        // Fixed: the theater page shows its texts as written
        error_ = "로그인 후 영상 제작권을 확인할 수 있습니다.";
        emit changed();
        co_return;
    }
    try {
        const Json answer = co_await service<CloudApi>().call("GET", "/v1/template-films/catalog");
        if (!isCurrent())
            co_return;
        catalog_ = answer;
        emit changed();
        co_await refresh();
    } catch (const std::exception& failure) {
        setError(failure);
    }
}

bool TemplateH3Model::fetchable() const {
    if (!completed())
        return false;
    const QString asset = textAt(*job_, "assetId");
    return isServiceId(asset) && !owed_.hasFailed(asset);
}

bool TemplateH3Model::watchable() const {
    return fetchable() && owed_.isKept(textAt(*job_, "assetId"));
}

void TemplateH3Model::adoptJob(Json job) {
    job_ = std::move(job);
    forgotten_ = false;
    unknown_.clear();
    // An answer with the job answers what its road said before: a read that failed, a film not found.
    if (errorOfJob_) {
        error_.clear();
        errorOfJob_ = false;
    }
    // A film named under an id that is none, or one that the service refused to send, cannot be fetched,
    // however often it is asked for.
    if (completed() && valueAt(*job_, "assetId").is_string() && !fetchable())
        setJobError(UnusableResult().message());
    else if (fetchable() && !owed_.isKept(textAt(*job_, "assetId")) && !fetching_)
        launch(fetchFilm(*job_));
    showSaveButton();
    emit changed();
}

Task<> TemplateH3Model::fetchFilm(Json job) {
    const QString asset = textAt(job, "assetId");
    owed_.owe(asset);
    fetching_ = true;
    bool failed = false;
    try {
        if (co_await resultFile(job))
            owed_.keep(asset);
    } catch (const std::exception& failure) {
        // Another account's film, or one that the service will not send, fails here for good.
        failed = owed_.fetchFailed(asset, failure);
    }
    fetching_ = false;
    if (!isCurrent() || !job_ || textAt(*job_, "assetId") != asset)
        co_return;
    if (failed)
        setJobError(UnusableResult().message());
    showSaveButton();
    emit changed();
}

void TemplateH3Model::showSaveButton() {
    const QString asset = watchable() ? textAt(*job_, "assetId") : QString();
    if (asset != savedAsset_) {
        // One save button a finished film: it keeps what it has saved of that film alone.
        if (saveButton_)
            unembed(saveButton_);
        saveButton_ = nullptr;
        savedAsset_ = asset;
        if (!asset.isEmpty())
            saveButton_ = embed(GlamSaveNowRoute{.file = [this, job = *job_] { return resultFile(job); },
                                                 .baseName = "Starvale-" + asset,
                                                 .video = true,
                                                 .buttonKey = "template-save"});
    }
}

Task<> TemplateH3Model::refresh() {
    if (!isCurrent() || !requestId_ || refreshing_)
        co_return;
    refreshing_ = true;
    const QString asked = *requestId_;
    try {
        const Json answer = co_await service<CloudApi>().call("GET", jobPath(asked));
        refreshing_ = false;
        if (!isCurrent() || requestId_ != asked)
            co_return;
        adoptJob(answer);
        if (textAt(answer, "status") == "completed")
            co_await store().change([answer](Json& state) {
                state[theaterHistoryKey] =
                    withFinishedTemplateFilm(valueAt(state, theaterHistoryKey), answer);
            });
    } catch (const std::exception& failure) {
        refreshing_ = false;
        if (!isCurrent() || requestId_ != asked)
            co_return;
        // A service that has not known the request for a while will not finish it: unless a create may
        // still bring it, the member gets the way to another film. Until then it is followed as before, and
        // every other failure keeps the request active.
        if (unknown_.failed(failure)) {
            if (!busy_ && !forgotten_) {
                forgotten_ = true;
                setJobError(koEn("앞서 만든 영상을 찾지 못했어요.", "The earlier film could not be found."));
                emit changed();
            }
        } else if (!unknown_.isDoubted()) {
            setJobError(messageOf(failure));
            emit changed();
        }
    }
}

Task<> TemplateH3Model::checkJob() {
    co_await refresh();
    if (isCurrent() && !busy_ && requestId_ && unanswered_ == requestId_ && !job_ && unknown_.isDoubted())
        co_await sendKeptAgain();
}

// The service does not know a request that it never answered, perhaps because it never arrived: the member's
// press sends it again under the same id, so that a service that has it after all charges nothing more.
Task<> TemplateH3Model::sendKeptAgain() {
    if (!request_ || textAt(*request_, "requestId") != *requestId_)
        co_return;
    const QString kept = *requestId_;
    busy_ = true;
    error_.clear();
    emit changed();
    try {
        const Json answer = co_await service<CloudApi>().call("POST", "/v1/template-films/jobs", *request_);
        if (isCurrent() && requestId_ == kept) {
            unanswered_.reset();
            adoptJob(answer);
        }
    } catch (const std::exception& failure) {
        if (isCurrent())
            setJobError(messageOf(failure));
    }
    if (!isClosed()) {
        busy_ = false;
        emit changed();
    }
}

Task<> TemplateH3Model::followJob() {
    co_await poller_.run({.interval = pollInterval}, [this] { return pollOnce(); });
}

// A read that fails has said so on the page, and the next one comes at the same pace.
Task<Poll> TemplateH3Model::pollOnce() {
    co_await refresh();
    co_return Poll::Pending;
}

Task<> TemplateH3Model::choose(bool camera) {
    if (busy_ || active())
        co_return;
    busy_ = true;
    error_.clear();
    emit changed();
    try {
        // This computer has no camera of its own to take a picture with.
        if (camera)
            throw StateError(
                koEn("이 컴퓨터에서는 카메라 촬영을 사용할 수 없습니다. ‘사진 업로드’로 사진을 골라 주세요.",
                     "This computer has no camera to take a photo with. Use the photo upload instead."));
        const auto picked =
            co_await pickImage(platform(), {.maxWidth = 1600, .maxHeight = 1600, .quality = 90});
        if (picked && isCurrent()) {
            std::optional<TakenPhoto> photo;
            try {
                photo = co_await takeMemberPhoto(*picked, {.largest = theaterPhotoLimit});
            } catch (const PhotoRefused&) {
                // Fixed: the theater page shows its texts as written
                throw InputError("6MB 이하 JPG·PNG·WebP 사진을 선택해 주세요.");
            }
            const QString file = store().pathFor(uploadedPhotoPrefix + CloudApi::requestId() + "." +
                                                 imageExtensionFor(photo->mime));
            co_await inBackground([file, bytes = photo->bytes] { writeFileAtomically(file, bytes); });
            if (isCurrent()) {
                const std::optional<QString> earlier = photo_;
                photo_ = file;
                approvedSource_.reset();
                consent_ = false;
                emit changed();
                co_await replacePhoto(earlier);
                if (isCurrent())
                    co_await open(IdentityMakeoverRoute{.photo = file});
            }
        }
    } catch (const std::exception& failure) {
        setError(failure);
    }
    if (!isClosed()) {
        busy_ = false;
        emit changed();
    }
}

Task<QByteArray> TemplateH3Model::photoBytes(QString reference) {
    if (isStageReference(reference))
        co_return (co_await service<IdolStageSourceLoader>().load(reference))->bytes;
    co_return (co_await takeMemberPhoto(reference, {.largest = theaterPhotoLimit})).bytes;
}

Task<> TemplateH3Model::create() {
    if (!isCurrent() || busy_ || active() || !photo_ || !consent_)
        co_return;
    busy_ = true;
    error_.clear();
    emit changed();
    bool sent = false;
    try {
        std::optional<QString> sourceId = approvedSource_;
        if (!sourceId) {
            QByteArray bytes;
            try {
                bytes = co_await photoBytes(*photo_);
            } catch (const FileError&) {
                bytes.clear();
            } catch (const PhotoRefused&) {
                bytes.clear();
            }
            const auto mime = starringPhotoMime(bytes);
            // Fixed: the theater page shows its texts as written
            if (!mime)
                throw InputError("사진 형식 또는 6MB 제한을 확인해 주세요.");
            if (isCurrent()) {
                // The same bytes as the photo, so the makeover page resumes what it began for them.
                const QString file =
                    store().pathFor("identity-template-original." + imageExtensionFor(*mime));
                co_await inBackground([file, bytes] { writeFileAtomically(file, bytes); });
                if (isCurrent())
                    sourceId = (co_await open(IdentityMakeoverRoute{.photo = file})).value_or(QString());
            }
        }
        if (isCurrent() && sourceId && !sourceId->isEmpty()) {
            Json body = {{"requestId", CloudApi::requestId().toStdString()},
                         {"template", template_.toStdString()},
                         {"seconds", seconds_},
                         {"caption", caption_.trimmed().toStdString()},
                         {"consent", true},
                         {"sourceId", sourceId->toStdString()}};
            // The same film as one that the service no longer knew goes under that request's id: a service
            // that still has it charges nothing more.
            if (request_ && isSameFilmRequest(*request_, body))
                body["requestId"] = (*request_)["requestId"];
            requestId_ = QString::fromStdString(body["requestId"].get<std::string>());
            request_ = body;
            forgotten_ = false;
            unknown_.clear();
            job_.reset();
            emit changed();
            const auto send = [this, body, &sent]() -> Task<Json> {
                sent = true;
                return service<CloudApi>().call("POST", "/v1/template-films/jobs", body);
            };
            const QString kept = *requestId_;
            try {
                const Json answer =
                    co_await storeThenSend(sharedStore(), draftKey().toStdString(), draft().toJson(), send);
                if (isCurrent())
                    adoptJob(answer);
            } catch (const std::exception&) {
                // A request that could not be kept was never sent: no job will ever answer to its id.
                if (!sent && requestId_ == kept) {
                    requestId_.reset();
                    request_.reset();
                    emit changed();
                }
                if (sent && requestId_ == kept)
                    unanswered_ = kept;
                throw;
            }
        }
    } catch (const std::exception& failure) {
        // A create that went out may yet be answered by its job.
        if (sent && isCurrent())
            setJobError(messageOf(failure));
        else
            setError(failure);
    }
    if (!isClosed()) {
        busy_ = false;
        emit changed();
    }
}

Task<> TemplateH3Model::reset() {
    if (!requestId_ || active())
        co_return;
    requestId_.reset();
    // Only a request that the service no longer knew is kept, for the same film asked for again.
    if (!forgotten_)
        request_.reset();
    forgotten_ = false;
    adoptJob(Json());
    job_.reset();
    consent_ = false;
    error_.clear();
    emit changed();
    co_await save();
    co_await load();
}

Task<> TemplateH3Model::result(Json job) {
    if (!valueAt(job, "assetId").is_string() || !isCurrent())
        co_return;
    const auto weak = std::weak_ptr(std::static_pointer_cast<TemplateH3Model>(shared_from_this()));
    co_await open(TemplateFilmResultRoute{.job = job,
                                          .file = [weak, job]() -> Task<std::optional<QString>> {
                                              if (const auto self = weak.lock())
                                                  return self->resultFile(job);
                                              return []() -> Task<std::optional<QString>> {
                                                  co_return std::nullopt;
                                              }();
                                          },
                                          .sameMember =
                                              [weak] {
                                                  const auto self = weak.lock();
                                                  return self && self->isCurrent();
                                              }});
}

Task<std::optional<QString>> TemplateH3Model::resultFile(Json job) {
    if (!valueAt(job, "assetId").is_string() || !isCurrent())
        co_return std::nullopt;
    const QString asset = textAt(job, "assetId");
    if (!films_) {
        ScratchFolder made = co_await makeScratchFolder(platform().folders.temporary, "template-film-");
        if (!isCurrent())
            co_return std::nullopt;
        if (!films_)
            films_ = std::move(made);
    }
    const QString file = films_->filePath(templateFilmFileName(asset));
    co_await downloads_.run(file, [this, asset, file] { return download(asset, file); });
    co_return file;
}

Task<> TemplateH3Model::download(QString assetId, QString file) {
    // The folder holds the film for as long as its download runs.
    const ScratchFolder holding = films_;
    co_await ensureWithOwnClient(context()->services().find<CloudApi>(), assetId, file, "video");
}

void TemplateH3Model::stop() {
    films_.reset();
}

} // namespace sv
