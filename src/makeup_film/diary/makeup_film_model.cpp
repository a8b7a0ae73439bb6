/*
 * Runs the diary's page around a `MakeupFilmState`, which holds the draft, the quote and the job,
 * while this model adds the motion list, cached media, polling and the pages opened from here.
 * `load` shows the packaged motions first, then reads the state, the job's photo and the preview,
 * and polls last. Changes that the state reports arrive in `onStateChanged`, which reloads motions
 * and preview only when their signatures differ. The member or the page may change during a wait,
 * so coroutines test `sameAccount` or `isCurrent` again before they use what they waited for.
 */
#include "makeup_film/diary/makeup_film_model.h"

#include "base/async/background.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/media/whole_media.h"
#include "cloud/api/beauty_api.h"
#include "cloud/api/ids.h"
#include "core/store/corvel_store.h"
#include "makeup_film/diary/diary_camera_model.h"
#include "makeup_film/diary/film_result_model.h"
#include "makeup_film/diary/photo_intake.h"
#include "platform/foreground.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "routes/beauty_routes.h"
#include "routes/creation_routes.h"
#include "routes/saving_routes.h"
#include "routes/video_routes.h"
#include "ui/clients/beauty_client.h"
#include "ui/photos/photo_intake.h"

namespace sv {
namespace {

constexpr auto catalogAsset = "assets/makeup_motion/catalog.json";
// One constant for showing and for comparing: `takePhoto` recognises its own earlier notice by
// this text.
const char* const photoFailure = QT_TR_NOOP("사진을 불러오지 못했어요.");

} // namespace

MakeupFilmModel::MakeupFilmModel(ScreenContext context, MakeupFilmRoute route)
    : ScreenModel(std::move(context)), route_(std::move(route)), owner_(memberId()) {
    // The callbacks hold a bare `this`, as the model owns the state; `stop` disposes the state
    // when the page ends.
    state_ = std::make_unique<MakeupFilmState>(MakeupFilmState::Setup{
        .request = [this](QString path, std::optional<Json> body) { return beauty()->request(path, body); },
        .sameAccount = [this] { return sameAccount() && !isClosed(); },
        .store = sharedStore(),
        .nowMs = [this] { return clock().millisecondsSinceEpoch(); },
        .notify = [this] { onStateChanged(); },
        .camera = route_.camera,
        .resultKey = route_.sourceId,
        .photo = route_.photo,
        .jobId = route_.jobId});
}

MakeupFilmModel::~MakeupFilmModel() = default;

bool MakeupFilmModel::sameAccount() const {
    // `owner_` is the member at construction. Without the first test, a page opened with nobody
    // signed in would match an equally empty `memberId()` and count as somebody's.
    return !owner_.isEmpty() && owner_ == memberId() && isCurrent();
}

const std::shared_ptr<BeautyApi>& MakeupFilmModel::beauty() {
    // Made on first use; requests, downloads and the result page then share this one client.
    if (!beauty_)
        beauty_ = beautyClientFor(*this);
    return beauty_;
}

void MakeupFilmModel::start() {
    // The way back to the image selection; other references ask for a new quote and new consents.
    referenceButton_ = embed(ReferenceSelectionRoute{.pcLayout = true, .onChanged = [this] {
                                                         state_->quote.reset();
                                                         state_->consent = state_->sharing = false;
                                                         emit changed();
                                                     }});
    follow(*platform().foreground, &Foreground::resumed, [this] {
        // Polling stood still in the background, so the state is read again before the checks
        // resume.
        launch(state_->load());
        startPolling();
        applyVisibility();
    });
    follow(*platform().foreground, &Foreground::paused, [this] {
        poller_.stop();
        applyVisibility();
    });
    if (sameAccount())
        launch(load());
}

void MakeupFilmModel::stop() {
    ++generation_;
    // Polling ends before the state is disposed, so that no further check is started on it.
    poller_.stop();
    syncTimer_.stop();
    state_->dispose();
    openPlayback(std::nullopt);
}

Task<> MakeupFilmModel::load() {
    const QString file = platform().folders.asset(catalogAsset);
    Json packaged;
    try {
        // Text that does not parse becomes a null value, which the array test below turns away.
        packaged = parseJson(co_await inBackground([file] { return readFile(file); })).value_or(Json());
    } catch (const Failure&) {
        co_return; // The page stays on its progress indicator.
    }
    if (!isCurrent() || !packaged.is_array())
        co_return;
    templates_.clear();
    for (const Json& motion : packaged) {
        if (motion.is_object())
            templates_.push_back(motion);
    }
    // Tells a media load still running for the former list that its positions no longer apply.
    ++templatesGeneration_;
    emit changed();
    // The state has to be loaded first: `loadJobPhoto` looks for the job in it.
    co_await state_->load();
    co_await loadJobPhoto();
    try {
        // A draft that could not be stored does not keep the preview and the polling from
        // starting.
        co_await state_->persist();
    } catch (const Failure&) {
    }
    co_await loadMainPreview();
    if (isCurrent())
        startPolling();
}

Task<> MakeupFilmModel::loadJobPhoto() {
    if (!state_->job || !valueAt(*state_->job, "sourceId").is_string())
        co_return;
    const QString sourceId = textAt(*state_->job, "sourceId");
    try {
        const QString file = store().pathFor("film-source-" + sourceId + ".jpg");
        co_await fetchAsset(sourceId, file);
        if (sameAccount()) {
            // The job's own source photo takes the place of the draft's, so the page shows what
            // the film is made from.
            state_->photo = file;
            co_await state_->persist();
            emit changed();
        }
    } catch (const Failure&) {
        // A failure in the download or in storing leaves no photo, rather than one that may not
        // belong to the job.
        if (sameAccount()) {
            state_->photo.clear();
            emit changed();
        }
    }
}

Task<QString> MakeupFilmModel::cache(QString remote, QString name) {
    const QString file = store().pathFor(name);
    // A file that passes `keepIfWhole` is used without a request; the test runs in the background
    // because it works on the disk.
    if (!co_await inBackground([file] { return keepIfWhole(file); }))
        co_await downloads_.run(file,
                                [this, remote, file] { return beauty()->downloadFilmMedia(remote, file); });
    co_return QString(file);
}

// Unlike `cache`, this leaves the look at an existing file to `ensure`. The media kind is taken
// from the file's name, so callers must give it the right ending: ".jpg" for source photos, ".mp4"
// for films.
Task<> MakeupFilmModel::fetchAsset(QString assetId, QString file) {
    co_await downloads_.run(
        file, [this, assetId, file] { return beauty()->ensure(assetId, file, mediaKindByName(file)); });
}

// Part of the cached files' names, so a new catalogue revision fetches its media anew: revision 7
// and motion "a" give "film-7-a.jpg". Without a number the name has "null" in that place.
QString MakeupFilmModel::revisionText() const {
    const Json& revision = valueAt(state_->catalog, "revision");
    return revision.is_number() ? QString::number(revision.get<qint64>()) : QString("null");
}

// Falls back to the first motion when the selected one is not in the list; null only for an empty
// list. The pointer goes into `templates_` and must not be kept across a `co_await`, since the
// list may be rebuilt meanwhile.
const Json* MakeupFilmModel::selectedTemplate() const {
    for (const Json& motion : templates_) {
        if (textAt(motion, "id") == state_->selected)
            return &motion;
    }
    return templates_.empty() ? nullptr : &templates_.front();
}

Task<> MakeupFilmModel::loadCatalogMedia() {
    const int generation = templatesGeneration_;
    for (std::size_t n = 0; n < templates_.size(); ++n) {
        // A copy, because the list may be replaced while the thumbnail downloads and a reference
        // would then dangle.
        const Json motion = templates_[n];
        if (!motion.contains("thumbnailId"))
            continue;
        const QString id = textAt(motion, "id");
        try {
            const QString file = co_await cache("templates/" + id + "/thumbnail",
                                                "film-" + revisionText() + "-" + id + ".jpg");
            if (!sameAccount() || templatesGeneration_ != generation)
                co_return;
            // Written by position, which is valid only because the generation was compared after
            // the wait. The poster goes into the list itself, as `motion` is just a copy.
            templates_[n]["poster"] = file.toStdString();
            templates_[n]["posterFile"] = true;
        } catch (const Failure&) {
            // A missing thumbnail is no reason to stop: the motion keeps its packaged poster and
            // the next one is tried.
            if (!sameAccount() || templatesGeneration_ != generation)
                co_return;
        }
    }
    emit changed();
}

void MakeupFilmModel::onStateChanged() {
    if (!isCurrent())
        return;
    if (state_->catalogTemplates) {
        // The whole catalogue is compared as text, so notifications about anything else neither
        // rebuild the list nor start its downloads again.
        const std::string signature = encodeJson(state_->catalog).toStdString();
        if (signature != catalogSignature_) {
            catalogSignature_ = signature;
            templates_.clear();
            for (Json motion : *state_->catalogTemplates) {
                // Stands in until `loadCatalogMedia` has fetched the thumbnail, and stays if that
                // fails.
                motion["poster"] = ("assets/makeup_diary/" + textAt(motion, "id") + ".webp").toStdString();
                // Makes `openSample` download the clip instead of taking the path under "preview".
                motion["previewRemote"] = isTrueAt(motion, "published") && motion.contains("sourceId");
                templates_.push_back(motion);
            }
            // Raised before the launch, so the new load takes this number and an older one finds
            // that its own has passed.
            ++templatesGeneration_;
            launch(loadCatalogMedia());
        }
    }
    // Names what the main preview depends on. Revision 7 with motion "a" and no job gives "7:a::";
    // another motion, job or job revision changes the text, while a poll that brings none of these
    // leaves the players alone.
    const QString signature =
        QStringList{revisionText(), state_->selected, state_->job ? textAt(*state_->job, "id") : QString(),
                    state_->job ? textForm(valueAt(*state_->job, "revision")) : QString()}
            .join(':');
    if (signature != previewSignature_) {
        previewSignature_ = signature;
        launch(loadMainPreview());
    }
    // Comes before `changed`, so that views reading the button then find the one for the current
    // film.
    embedSaveButton();
    emit changed();
    announceCompletion();
}

void MakeupFilmModel::announceCompletion() {
    if (!state_->job || textAt(*state_->job, "state") != "completed" || notified_)
        return;
    // Set before anything is launched, as each later notification of the completed job passes here
    // again. This flag serves the open page; the stored one, kept by job id, serves later visits.
    notified_ = true;
    const std::string id = textAt(*state_->job, "id").toStdString();
    if (isTrueAt(objectAt(*store().data(), "makeupFilmNotificationsV1"), id))
        return;
    // The lambda captures nothing because it is gone when the call returns, while its parameters
    // live on in the coroutine. Holding the store itself, the write does not depend on the page.
    launch([](std::shared_ptr<CorvelStore> store, std::string id) -> Task<> {
        try {
            co_await store->change([id](Json& state) {
                // The first announcement finds no object here, and a value of another type is
                // replaced.
                if (!state["makeupFilmNotificationsV1"].is_object())
                    state["makeupFilmNotificationsV1"] = Json::object();
                state["makeupFilmNotificationsV1"][id] = true;
            });
        } catch (const Failure&) {
        }
    }(sharedStore(), id));
    if (sameAccount())
        message("나의 필름이 완성됐어요.");
}

void MakeupFilmModel::embedSaveButton() {
    const QString film = master();
    // The same film keeps its button; a new one on each notification would lose whatever the
    // button is doing.
    if (film == savedMaster_)
        return;
    savedMaster_ = film;
    unembed(saveButton_);
    saveButton_ = nullptr;
    if (film.isEmpty())
        return;
    // The film's id is captured instead of being read again later, so the button saves the film it
    // was made for.
    saveButton_ = embed(GlamSaveNowRoute{.file = [this, film] { return masterFile(film); },
                                         .baseName = "Starvale-" + film,
                                         .video = true,
                                         .buttonKey = "makeup-film-save"});
}

// Only an id that is one names a film: it also becomes part of a file's name.
QString MakeupFilmModel::master() const {
    const QString master = state_->job ? textAt(*state_->job, "master") : QString();
    return isServiceId(master) ? master : QString();
}

Task<std::optional<QString>> MakeupFilmModel::masterFile(QString master) {
    // No value means that the member or page has changed, which is no error; a failed download is
    // thrown to the caller.
    if (!sameAccount())
        co_return std::nullopt;
    const QString file = store().pathFor("film-master-" + master + ".mp4");
    co_await fetchAsset(master, file);
    if (!sameAccount())
        co_return std::nullopt;
    co_return std::optional<QString>(file);
}

void MakeupFilmModel::setMessage(const QString& message) {
    message_ = message;
    emit changed();
}

Task<> MakeupFilmModel::selectTemplate(QString id) {
    try {
        co_await state_->select(id);
    } catch (const Failure& failure) {
        notify({failure.message()});
    }
}

Task<> MakeupFilmModel::openSample(QString id) {
    // Stays set through the download and the opening of the playlist, so a second tap meanwhile
    // does nothing.
    if (opening_ || !sameAccount())
        co_return;
    opening_ = true;
    const int generation = templatesGeneration_;
    try {
        for (const Json& motion : templates_) {
            if (textAt(motion, "id") != id)
                continue;
            // Copied for the same reason as in `loadCatalogMedia`: the waits below may outlast the
            // list.
            const Json chosen = motion;
            QString clip = textAt(chosen, "preview");
            if (isTrueAt(chosen, "previewRemote"))
                clip = co_await cache("templates/" + id + "/preview",
                                      "film-" + revisionText() + "-" + id + ".mp4");
            if (sameAccount() && templatesGeneration_ == generation && !clip.isEmpty())
                co_await open(VideoPlaylistRoute{.items = {{.id = id,
                                                            .title = sv::tr("템플릿 샘플"),
                                                            .preview = clip,
                                                            .poster = textAt(chosen, "poster")}}});
            // The loop must end here, not just for speed: after a wait its iterator may belong to
            // a list that was replaced.
            break;
        }
    } catch (const Failure&) {
        if (sameAccount() && templatesGeneration_ == generation)
            message("영상을 불러오지 못했어요. 다시 확인해 주세요.");
    }
    opening_ = false;
}

Task<> MakeupFilmModel::takePhoto() {
    // A new pick makes the notice of the last one stale.
    if (message_ == photoFailure || message_ == photoRefusalWords(largestMakeupPhoto).text())
        setMessage({});
    try {
        const std::optional<QString> picked = co_await pickImage(platform());
        if (!picked || !sameAccount())
            co_return;
        // The draft gets the path of the retained photo, not the path that the picker returned.
        const QString kept = co_await retainMakeupPhoto(*picked, sharedStore());
        if (!sameAccount())
            co_return;
        // The photo is in the draft before the makeover opens, so leaving that page early does not
        // lose it.
        co_await state_->changePhoto(kept);
        if (sameAccount())
            co_await open(IdentityMakeoverRoute{.photo = kept});
    } catch (const Failure& failure) {
        // An input error is shown in its own words, any other failure in the general sentence.
        if (isCurrent())
            setMessage(isInputError(failure) ? failure.message() : QString(photoFailure));
    }
}

// The draft keeps the camera it had when the choice could not be stored.
Task<> MakeupFilmModel::chooseCamera(Json selection) {
    try {
        co_await state_->changeCamera(selection);
    } catch (const Failure& failure) {
        // The failure ends here, so `DiaryCameraModel::choose` continues, finds that the draft
        // kept another camera and shows that one.
        if (isCurrent())
            notify({failure.message()});
    }
}

void MakeupFilmModel::openCamera() {
    if (!canChooseCamera() || !sameAccount())
        return;
    launch([](std::shared_ptr<MakeupFilmModel> self) -> Task<> {
        // The coroutine and the route both share ownership of the diary, so it outlives the dialog
        // that points at it.
        co_await self->open(DiaryCameraRoute{.diary = self});
    }(std::static_pointer_cast<MakeupFilmModel>(shared_from_this())));
}

Task<> MakeupFilmModel::createFilm() {
    try {
        co_await state_->submit();
    } catch (const Failure& failure) {
        if (isCurrent())
            notify({failure.message()});
    }
    // Runs after a failed submission too; the refresh in `pollOnce` then tells whether there is a
    // job to follow.
    startPolling();
}

void MakeupFilmModel::refresh() {
    // The button has two uses: with a message showing it retries the preview, declined clips
    // included, otherwise it asks for the job's state.
    if (!message_.isEmpty()) {
        declinedClips_.clear();
        launch(loadMainPreview());
    } else {
        launch(state_->refresh());
    }
}

Task<> MakeupFilmModel::showResult(QString master) {
    if (master.isEmpty() || !sameAccount())
        co_return;
    // The answer is empty when the page is left in any other way, and an empty optional does not
    // equal true.
    const std::optional<bool> answer = co_await open(
        MakeupFilmResultRoute{.api = beauty(),
                              .master = master,
                              .offersNewConcept = state_->job && textAt(*state_->job, "state") == "completed",
                              .file = [self = std::static_pointer_cast<MakeupFilmModel>(shared_from_this()),
                                       master] { return self->masterFile(master); }});
    if (answer == true && isCurrent())
        co_await startNewConcept();
}

void MakeupFilmModel::viewPrevious() {
    if (const std::optional<QString> previous = state_->previousMaster())
        launch(showResult(*previous));
}

Task<> MakeupFilmModel::startNewConcept() {
    bool started = false;
    try {
        started = co_await state_->startNewConcept();
    } catch (const Failure& failure) {
        if (isCurrent())
            notify({failure.message()});
    }
    if (started && isCurrent()) {
        // Lets the next film be announced on this same page.
        notified_ = false;
        ++concepts_;
        emit changed();
        notify({koEn("사진·샘플·구도를 다시 선택해 주세요. 제작 전 이용 권한을 확인합니다.",
                     "Choose your photo, sample and framing. Access is checked before creation.")});
    }
}

void MakeupFilmModel::startPolling() {
    // Called from several places, so the previous run is stopped first and two do not poll side by
    // side. In the background none is started; `resumed` calls again.
    poller_.stop();
    if (isCurrent() && platform().foreground->isForeground())
        launch(followJob());
}

// The delay grows with the errors in a row that the state counts, also those of the create before the
// first check, so each check is a run of its own with the delay of that moment.
Task<> MakeupFilmModel::followJob() {
    PollEnd end = PollEnd::LimitReached;
    // With a limit of one check, `LimitReached` means that the job is still pending, so the loop
    // goes on with a fresh delay. Any other end, such as a finished job, leaves it.
    while (end == PollEnd::LimitReached)
        end = co_await poller_.run({.interval = state_->pollDelay(), .checkLimit = 1},
                                   [this] { return pollOnce(); });
}

Task<Poll> MakeupFilmModel::pollOnce() {
    co_await state_->refresh();
    // A page that is no longer current counts as finished, which ends the loop in `followJob`.
    co_return isCurrent() && state_->wantsPolling() ? Poll::Pending : Poll::Finished;
}

void MakeupFilmModel::setConsent(bool consent) {
    // Set directly on the state, so the change is announced here.
    state_->consent = consent;
    emit changed();
}

void MakeupFilmModel::setSharing(bool sharing) {
    state_->sharing = sharing;
    emit changed();
}

} // namespace sv
