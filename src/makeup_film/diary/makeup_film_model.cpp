#include "makeup_film/diary/makeup_film_model.h"

#include "base/async/background.h"
#include "base/errors.h"
#include "base/files.h"
#include "cloud/api/beauty_api.h"
#include "cloud/catalogs/camera_cut_selection.h"
#include "core/store/corvel_store.h"
#include "makeup_film/diary/diary_camera_model.h"
#include "makeup_film/diary/diary_preview_model.h"
#include "makeup_film/diary/film_result_model.h"
#include "makeup_film/diary/film_texts.h"
#include "makeup_film/diary/motion_table.h"
#include "makeup_film/diary/photo_intake.h"
#include "platform/foreground.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "routes/beauty_routes.h"
#include "routes/creation_routes.h"
#include "routes/saving_routes.h"
#include "routes/video_routes.h"
#include "ui/clients/beauty_client.h"
#include "ui/video/download/clip_download_model.h"
#include "ui/video/video_sources.h"

#include <QFileInfo>

namespace sv {
namespace {

constexpr auto catalogAsset = "assets/makeup_motion/catalog.json";
const char* const photoFailure = "사진을 불러오지 못했어요.";

QString seconds(double value, int decimals) {
    return QString::number(value, 'f', decimals) + "s";
}

double lengthOf(const Json& motion) {
    return numberAt(motion, "end").value_or(0) - numberAt(motion, "start").value_or(0);
}

} // namespace

MakeupFilmModel::MakeupFilmModel(ScreenContext context, MakeupFilmRoute route)
    : ScreenModel(std::move(context)), route_(std::move(route)), owner_(memberId()) {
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
    return !owner_.isEmpty() && owner_ == memberId() && isCurrent();
}

const std::shared_ptr<BeautyApi>& MakeupFilmModel::beauty() {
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
        launch(state_->load());
        startPolling();
        applyVisibility();
    });
    follow(*platform().foreground, &Foreground::paused, [this] {
        pollTimer_.stop();
        applyVisibility();
    });
    if (sameAccount())
        launch(load());
}

void MakeupFilmModel::stop() {
    ++generation_;
    pollTimer_.stop();
    syncTimer_.stop();
    state_->dispose();
    openPlayback(std::nullopt);
}

Task<> MakeupFilmModel::load() {
    const QString file = platform().folders.asset(catalogAsset);
    Json packaged;
    try {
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
    ++templatesGeneration_;
    emit changed();
    co_await state_->load();
    co_await loadJobPhoto();
    try {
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
        if (!QFileInfo::exists(file))
            co_await fetchAsset(sourceId, file);
        if (sameAccount()) {
            state_->photo = file;
            co_await state_->persist();
            emit changed();
        }
    } catch (const Failure&) {
        if (sameAccount()) {
            state_->photo.clear();
            emit changed();
        }
    }
}

Task<QString> MakeupFilmModel::cache(QString remote, QString name) {
    const QString file = store().pathFor(name);
    if (!QFileInfo::exists(file))
        co_await downloads_.run(file,
                                [this, remote, file] { return beauty()->downloadFilmMedia(remote, file); });
    co_return QString(file);
}

Task<> MakeupFilmModel::fetchAsset(QString assetId, QString file) {
    co_await downloads_.run(file, [this, assetId, file] { return beauty()->download(assetId, file); });
}

QString MakeupFilmModel::revisionText() const {
    const Json& revision = valueAt(state_->catalog, "revision");
    return revision.is_number() ? QString::number(revision.get<qint64>()) : QString("null");
}

const Json* MakeupFilmModel::selectedTemplate() const {
    for (const Json& motion : templates_) {
        if (textAt(motion, "id") == state_->selected)
            return &motion;
    }
    return templates_.empty() ? nullptr : &templates_.front();
}

Task<> MakeupFilmModel::loadMainPreview() {
    if (templates_.empty() || !sameAccount())
        co_return;
    const int generation = ++generation_;
    const auto stillWanted = [this, generation] { return sameAccount() && generation_ == generation; };
    const Json motion = *selectedTemplate();
    const QString id = textAt(motion, "id");
    media_.reset();
    // The players of this very motion keep running until its pair is known: an equal pair keeps them, as a
    // job that only moved on to a newer revision does.
    if (!playback_ || playback_->pair().templateId != id)
        openPlayback(std::nullopt);
    setMessage({});
    if (!isTrueAt(motion, "ready")) {
        openPlayback(std::nullopt);
        co_return;
    }
    try {
        QString clip = textAt(motion, "preview");
        if (isTrueAt(motion, "previewRemote"))
            clip =
                co_await cache("templates/" + id + "/preview", "diary-" + revisionText() + "-" + id + ".mp4");
        if (!stillWanted())
            co_return;
        if (clip.isEmpty()) {
            openPlayback(std::nullopt);
            co_return;
        }
        // Loads that overlap share one offer of the download. A clip that the member put off is not offered
        // again at each turn of the job, only when the member retries.
        if (declinedClips_.contains(clip) ||
            !co_await clipChecks_.run(clip, [this, clip] { return ensureClips(this, {clip}); })) {
            if (stillWanted()) {
                declinedClips_.insert(clip);
                openPlayback(std::nullopt);
                setMessage("영상을 받으면 볼 수 있어요. 다시 시도를 눌러 주세요.");
            }
            co_return;
        }
        if (!stillWanted())
            co_return;
        const int revision = int(numberAt(state_->catalog, "revision").value_or(0));
        QString result;
        if (state_->job) {
            for (const Json& cut : listAt(*state_->job, "cuts")) {
                if (cut.is_object() && textAt(cut, "id") == id && textAt(cut, "state") == "completed" &&
                    valueAt(cut, "assetId").is_string()) {
                    const bool current =
                        revision > 0 && numberAt(*state_->job, "templateVersion") == revision;
                    if (current) {
                        result = store().pathFor("diary-result-" + textAt(cut, "assetId") + ".mp4");
                        if (!QFileInfo::exists(result))
                            co_await fetchAsset(textAt(cut, "assetId"), result);
                    }
                    break;
                }
            }
        }
        if (!stillWanted())
            co_return;
        DiaryMediaPair pair{.templateId = id, .preview = clip, .revision = revision};
        if (!result.isEmpty()) {
            pair.result = result;
            pair.resultTemplateId = id;
            pair.resultRevision = revision;
            pair.hasResult = true;
        }
        media_ = pair;
        openPlayback(pair);
    } catch (const Failure&) {
        if (stillWanted()) {
            openPlayback(std::nullopt);
            setMessage("영상을 불러오지 못했어요. 다시 확인해 주세요.");
        }
    }
}

void MakeupFilmModel::openPlayback(std::optional<DiaryMediaPair> pair) {
    if (playback_ && pair && playback_->pair() == *pair)
        return;
    syncTimer_.stop();
    if (const auto old = std::exchange(playback_, nullptr)) {
        old->disconnect(this);
        old->dispose();
        // Views may point at it until their bindings have caught up.
        post([old] {});
    }
    if (!pair || isClosed()) {
        emit changed();
        return;
    }
    divider_ = 0.5;
    dragged_ = false;
    emit dividerChanged();
    playback_ = std::make_shared<DiaryPlayback>(
        *pair, [this](const QString& source) { return corvelVideoController(*this, source); });
    connect(playback_.get(), &DiaryPlayback::changed, this, [this] { emit changed(); });
    connect(playback_.get(), &DiaryPlayback::endReached, this, [this] {
        if (playback_ && syncTimer_.isActive())
            launch(playback_->synchronize());
    });
    launch([](std::shared_ptr<DiaryPlayback> shown, MakeupFilmModel* self) -> Task<> {
        co_await shown->initialize();
        if (self->playback_ == shown)
            self->applyVisibility();
    }(playback_, this));
    emit changed();
}

void MakeupFilmModel::setPreviewShown(bool shown) {
    previewShown_ = shown;
    applyVisibility();
}

void MakeupFilmModel::setEnlargedShown(bool shown) {
    enlargedShown_ = shown;
    applyVisibility();
}

// The surface that counts is the dialog's while it is open, and the page's own only while the page is on top.
void MakeupFilmModel::applyVisibility() {
    const bool surface = enlarged_ ? enlargedShown_ : previewShown_ && !isCovered();
    const bool visible = surface && platform().foreground->isForeground() && isCurrent();
    if (!playback_)
        return;
    launch(playback_->setVisible(visible));
    if (visible && !syncTimer_.isActive()) {
        syncTimer_ = every(250ms, [this] {
            if (playback_)
                launch(playback_->synchronize());
        });
    } else if (!visible) {
        syncTimer_.stop();
    }
}

void MakeupFilmModel::setDivider(double divider) {
    divider = std::clamp(divider, 0.0, 1.0);
    if (divider == divider_)
        return;
    divider_ = divider;
    emit dividerChanged();
}

void MakeupFilmModel::dragDivider(double fraction) {
    if (!playback_ || !playback_->isReady() || !playback_->hasResult())
        return;
    if (!std::exchange(dragged_, true))
        emit dividerChanged();
    setDivider(fraction);
}

void MakeupFilmModel::enlarge() {
    if (enlarged_ || !playback_ || !playback_->isReady())
        return;
    enlarged_ = true;
    emit enlargedChanged();
    launch([](std::shared_ptr<MakeupFilmModel> self) -> Task<> {
        try {
            co_await self->open(DiaryPreviewRoute{.diary = self});
        } catch (...) {
            self->closeEnlarged();
            throw;
        }
        self->closeEnlarged();
    }(std::static_pointer_cast<MakeupFilmModel>(shared_from_this())));
}

void MakeupFilmModel::closeEnlarged() {
    enlarged_ = false;
    enlargedShown_ = false;
    if (isClosed())
        return;
    emit enlargedChanged();
    applyVisibility();
}

void MakeupFilmModel::togglePlayback() {
    if (playback_ && playback_->isReady())
        launch(playback_->setPlaying(!playback_->playRequested()));
}

void MakeupFilmModel::reportPlaybackFailure() {
    setMessage("영상을 불러오지 못했어요. 다시 확인해 주세요.");
}

Task<> MakeupFilmModel::loadCatalogMedia() {
    const int generation = templatesGeneration_;
    for (std::size_t n = 0; n < templates_.size(); ++n) {
        const Json motion = templates_[n];
        if (!motion.contains("thumbnailId"))
            continue;
        const QString id = textAt(motion, "id");
        try {
            const QString file = co_await cache("templates/" + id + "/thumbnail",
                                                "film-" + revisionText() + "-" + id + ".jpg");
            if (!sameAccount() || templatesGeneration_ != generation)
                co_return;
            templates_[n]["poster"] = file.toStdString();
            templates_[n]["posterFile"] = true;
        } catch (const Failure&) {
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
        const std::string signature = encodeJson(state_->catalog).toStdString();
        if (signature != catalogSignature_) {
            catalogSignature_ = signature;
            templates_.clear();
            for (Json motion : *state_->catalogTemplates) {
                motion["poster"] = ("assets/makeup_diary/" + textAt(motion, "id") + ".webp").toStdString();
                motion["previewRemote"] = isTrueAt(motion, "published") && motion.contains("sourceId");
                templates_.push_back(motion);
            }
            ++templatesGeneration_;
            launch(loadCatalogMedia());
        }
    }
    const QString signature =
        QStringList{revisionText(), state_->selected, state_->job ? textAt(*state_->job, "id") : QString(),
                    state_->job ? textForm(valueAt(*state_->job, "revision")) : QString()}
            .join(':');
    if (signature != previewSignature_) {
        previewSignature_ = signature;
        launch(loadMainPreview());
    }
    embedSaveButton();
    emit changed();
    announceCompletion();
}

void MakeupFilmModel::announceCompletion() {
    if (!state_->job || textAt(*state_->job, "state") != "completed" || notified_)
        return;
    notified_ = true;
    const std::string id = textAt(*state_->job, "id").toStdString();
    if (isTrueAt(objectAt(*store().data(), "makeupFilmNotificationsV1"), id))
        return;
    launch([](std::shared_ptr<CorvelStore> store, std::string id) -> Task<> {
        try {
            co_await store->change([id](Json& state) {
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
    if (film == savedMaster_)
        return;
    savedMaster_ = film;
    unembed(saveButton_);
    saveButton_ = nullptr;
    if (film.isEmpty())
        return;
    saveButton_ = embed(GlamSaveNowRoute{.file = [this, film] { return masterFile(film); },
                                         .baseName = "Starvale-" + film,
                                         .video = true,
                                         .buttonKey = "makeup-film-save"});
}

QString MakeupFilmModel::master() const {
    return state_->job && valueAt(*state_->job, "master").is_string() ? textAt(*state_->job, "master")
                                                                      : QString();
}

Task<std::optional<QString>> MakeupFilmModel::masterFile(QString master) {
    if (!sameAccount())
        co_return std::nullopt;
    const QString file = store().pathFor("film-master-" + master + ".mp4");
    if (!QFileInfo::exists(file) || QFileInfo(file).size() == 0) {
        try {
            co_await fetchAsset(master, file);
        } catch (...) {
            removeFile(file);
            throw;
        }
    }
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
    if (opening_ || !sameAccount())
        co_return;
    opening_ = true;
    const int generation = templatesGeneration_;
    try {
        for (const Json& motion : templates_) {
            if (textAt(motion, "id") != id)
                continue;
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
    if (message_ == photoFailure)
        setMessage({});
    try {
        const std::optional<QString> picked = co_await pickImage(platform());
        if (!picked || !sameAccount())
            co_return;
        const QString kept = co_await retainMakeupPhoto(*picked, sharedStore());
        if (!sameAccount())
            co_return;
        co_await state_->changePhoto(kept);
        if (sameAccount())
            co_await open(IdentityMakeoverRoute{.photo = kept});
    } catch (const Failure&) {
        if (isCurrent())
            setMessage(photoFailure);
    }
}

// The draft keeps the camera it had when the choice could not be stored.
Task<> MakeupFilmModel::chooseCamera(Json selection) {
    try {
        co_await state_->changeCamera(selection);
    } catch (const Failure& failure) {
        if (isCurrent())
            notify({failure.message()});
    }
}

void MakeupFilmModel::openCamera() {
    if (!canChooseCamera() || !sameAccount())
        return;
    launch([](std::shared_ptr<MakeupFilmModel> self) -> Task<> {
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
    startPolling();
}

void MakeupFilmModel::refresh() {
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
        notified_ = false;
        ++concepts_;
        emit changed();
        notify({koEn("사진·샘플·구도를 다시 선택해 주세요. 제작 전 이용 권한을 확인합니다.",
                     "Choose your photo, sample and framing. Access is checked before creation.")});
    }
}

void MakeupFilmModel::startPolling() {
    pollTimer_.stop();
    if (isCurrent() && platform().foreground->isForeground())
        pollTimer_ = after(state_->pollDelay(), [this] { launch(poll()); });
}

Task<> MakeupFilmModel::poll() {
    co_await state_->refresh();
    if (isCurrent() && state_->wantsPolling())
        startPolling();
}

void MakeupFilmModel::setConsent(bool consent) {
    state_->consent = consent;
    emit changed();
}

void MakeupFilmModel::setSharing(bool sharing) {
    state_->sharing = sharing;
    emit changed();
}

QVariantList MakeupFilmModel::templates() const {
    QVariantList rows;
    int number = 0;
    for (const Json& motion : templates_) {
        const QString id = textAt(motion, "id");
        QVariantMap row;
        row["id"] = id;
        row["number"] = ++number;
        row["title"] = motionTitle(motion);
        row["icon"] = motionIcon(id);
        row["poster"] = textAt(motion, "poster");
        row["ready"] = isTrueAt(motion, "ready");
        row["length"] = isTrueAt(motion, "ready") ? seconds(lengthOf(motion), 2) : sv::tr("준비 중");
        row["playable"] = isTrueAt(motion, "ready") &&
                          (valueAt(motion, "preview").is_string() || isTrueAt(motion, "previewRemote"));
        row["selected"] = id == state_->selected;
        QString cutState;
        if (state_->job) {
            for (const Json& cut : listAt(*state_->job, "cuts")) {
                if (cut.is_object() && textAt(cut, "id") == id) {
                    cutState = sv::tr(makeupCutLabel(textAt(cut, "state")));
                    break;
                }
            }
        }
        row["cut"] = cutState;
        rows << row;
    }
    return rows;
}

QVariantList MakeupFilmModel::filmOrder() const {
    QVariantList rows;
    int number = 0;
    for (const Json& motion : templates_) {
        rows << QVariantMap{{"number", ++number},
                            {"icon", motionIcon(textAt(motion, "id"))},
                            {"length", isTrueAt(motion, "ready") ? seconds(lengthOf(motion), 0) : "—"}};
    }
    return rows;
}

QString MakeupFilmModel::cameraText() const {
    const CameraCutSelection camera = CameraCutSelection::fromJson(state_->camera);
    QString text = "CAM " + QString::number(camera.camera);
    if (camera.camera == 4)
        text += " · " + sv::tr(camera.jibCut == "detail" ? "립스틱·펜슬 디테일" : "전체 부감");
    return text;
}

QString MakeupFilmModel::totalLength() const {
    double total = 0;
    for (const Json& motion : templates_) {
        if (!isTrueAt(motion, "ready"))
            return sv::tr("예상 총길이") + ": " + sv::tr("준비 중");
        total += lengthOf(motion);
    }
    return sv::tr("예상 총길이") + ": " + seconds(total, 0);
}

QString MakeupFilmModel::notice() const {
    if (!message_.isEmpty())
        return sv::tr(message_);
    const QString phase = state_->phase();
    static const QStringList guided = {"photo", "queued", "generating", "editing", "completed", "delayed"};
    if (guided.contains(phase)) {
        const Json& guide = valueAt(objectAt(state_->catalog, "guides"), phase.toStdString());
        if (guide.is_object()) {
            QString text = textAt(guide, languageCode().toStdString());
            if (text.isEmpty())
                text = textAt(guide, "en");
            if (!text.trimmed().isEmpty())
                return text;
        }
    }
    if (!hasJob() && !recheck())
        return {};
    return sv::tr(makeupFilmNotice(state_->job.value_or(Json()), recheck()));
}

QString MakeupFilmModel::stepGuide() const {
    const bool valid = quoteValid();
    const auto [korean, english] = makeupNextStep({
        .recheck = recheck(),
        .hasMaster = hasMaster(),
        .hasJob = hasJob(),
        .backgroundJobs = state_->background,
        .busy = busy(),
        .hasPhoto = !photo().isEmpty(),
        .productionEnabled = state_->enabled,
        .quoteValid = valid,
        .consentsGiven = consent() && (!sharingRequired() || sharing()),
        .canSubmit = state_->canSubmit(),
    });
    const QString translated = sv::tr(korean);
    const QString shown = languageCode() == "ko" || translated != korean ? translated : english;
    return (languageCode() == "ko" ? "루미 · " : "Vevu · ") + shown;
}

QString MakeupFilmModel::cutsDone() const {
    return hasJob() ? sv::tr("6개 중 {count}개 완료")
                          .replace("{count}", QString::number(finishedCuts(*state_->job)))
                    : QString();
}

bool MakeupFilmModel::quoteValid() const {
    return state_->quote && isValidMakeupQuote(*state_->quote, clock().millisecondsSinceEpoch());
}

QString MakeupFilmModel::balanceText() const {
    if (!quoteValid() || textAt(*state_->quote, "currency") != "POINTS")
        return {};
    return koEn("보유 포인트", "Points balance") + ": " +
           QString::number(integerAt(*state_->quote, "pointsBalance").value_or(0)) + " P";
}

QString MakeupFilmModel::costText() const {
    if (!quoteValid())
        return {};
    const Json& quote = *state_->quote;
    const bool free = integerAt(quote, "userCharge") == 0 && isTrueAt(quote, "zeroChargeVerified");
    return sv::tr("제작 비용") + ": " + (free ? sv::tr("무료") : makeupFilmCost(quote));
}

bool MakeupFilmModel::cannotAfford() const {
    return quoteValid() && valueAt(*state_->quote, "canAfford") == Json(false);
}

bool MakeupFilmModel::sharingRequired() const {
    return quoteValid() && isTrueAt(*state_->quote, "publicSharingRequired");
}

QString MakeupFilmModel::scope() const {
    return sharingRequired() ? textAt(*state_->quote, "scope") : QString();
}

bool MakeupFilmModel::canCreate() const {
    return state_->canSubmit() && quoteValid() && !cannotAfford() && consent() &&
           (!sharingRequired() || sharing()) && !busy();
}

QString MakeupFilmModel::progressTitle() const {
    return state_->job ? makeupProgressTitle(*state_->job, recheck()) : QString();
}

QString MakeupFilmModel::progressLine() const {
    if (progressTitle().isEmpty())
        return {};
    return koEn("완료된 장면 ", "Scenes completed ") + QString::number(finishedCuts(*state_->job)) + " / " +
           QString::number(cutCount(*state_->job));
}

double MakeupFilmModel::progress() const {
    const int cuts = state_->job ? cutCount(*state_->job) : 0;
    return cuts == 0 ? 0 : double(finishedCuts(*state_->job)) / cuts;
}

QString MakeupFilmModel::stillPoster() const {
    const Json* motion = selectedTemplate();
    return motion ? textAt(*motion, "poster") : QString();
}

} // namespace sv
