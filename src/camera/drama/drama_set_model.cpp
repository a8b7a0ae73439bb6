#include "camera/drama/drama_set_model.h"

#include "base/async/background.h"
#include "base/media/whole_media.h"
#include "camera/drama/drama_job.h"
#include "camera/drama/drama_part_model.h"
#include "cloud/api/beauty_api.h"
#include "cloud/api/cloud_api.h"
#include "cloud/api/cloud_failure.h"
#include "cloud/api/ids.h"
#include "cloud/jobs/failure_case.h"
#include "cloud/jobs/store_then_send.h"
#include "core/store/corvel_store.h"
#include "desktop/sets/set_destinations.h"
#include "desktop/sets/studio_cams.h"
#include "makeup_film/camera_film/camera_film_list.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "routes/saving_routes.h"
#include "ui/photos/photo_intake.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace sv {
namespace {

const DramaSet& setOf(const QString& setId) {
    const DramaSet* set = dramaSetById(setId);
    return set ? *set : dramaSets().front();
}

Task<std::optional<QString>> ready(QString path) {
    co_return std::optional<QString>(path);
}

} // namespace

DramaSetModel::DramaSetModel(ScreenContext context, DramaSetRoute route)
    : ScreenModel(std::move(context)), set_(setOf(route.setId)) {}

void DramaSetModel::start() {
    if (isStudio())
        part_ = embedModel<DramaSetPartModel>("Desktop.PcPartFrame16x9", *this);
    launch(loadStatus());
    if (!current())
        return;
    const Json entry = store().value(storageKey());
    if (const std::optional<QString> stored = optionalText(valueAt(entry, "id"))) {
        id_ = *stored;
        launch(takeUp());
    }
    launch(keepEarlierSets());
}

PcPartModel* DramaSetModel::part() const {
    return part_;
}

void DramaSetModel::check() const {
    if (!current())
        throw StateError("owner_changed");
}

std::string DramaSetModel::storageKey() const {
    return dramaStillsKey(memberId(), set_.setId);
}

std::string DramaSetModel::owedKey() const {
    return dramaOwedKey(memberId(), set_.setId);
}

// A request of a page whose account has changed fails before it is sent.
const std::shared_ptr<BeautyApi>& DramaSetModel::beauty() {
    if (!beauty_) {
        const auto cloud = context()->services().find<CloudApi>();
        const std::weak_ptr<TaskOwner> owner = shared_from_this();
        beauty_ = std::make_shared<BeautyApi>(cloud, cloud->uri("/"), [this, owner, cloud] {
            if (owner.expired())
                throw StateError("owner_changed");
            check();
            return cloud->authorizationToken();
        });
        connect(this, &ScreenModel::closed, this, [client = beauty_] { client->close(); });
    }
    return beauty_;
}

void DramaSetModel::follow(QString id, std::optional<Json> job) {
    id_ = std::move(id);
    job_ = std::move(job);
    stills_.clear();
    films_.clear();
    owed_.clear();
    unknown_.clear();
    lost_ = false;
}

void DramaSetModel::rebuild() {
    embedSaveButton();
    emit changed();
}

void DramaSetModel::setStatus(KoEnText status, bool saving) {
    status_ = std::move(status);
    saving_ = saving;
    emit changed();
}

// The saving line is read at each moment: the first still kept ends the words that it cannot be saved.
QString DramaSetModel::status() const {
    return saving_ ? owed_.savingLine(status_.text()) : status_.text();
}

void DramaSetModel::setConsent(bool consent) {
    if (consent_ == consent)
        return;
    consent_ = consent;
    emit changed();
}

QString DramaSetModel::quotaLabel() const {
    return dramaQuotaLabel(quota_).text();
}

// A set whose cameras have all ended is still under way for the member while a still of it is owed.
bool DramaSetModel::inProgress() const {
    return job_ && (!isTerminalDrama(*job_) || !owed_.isSettled());
}

// While the service says that it does not know a job that it showed, it is still followed: a press would pay
// for another one. A stored request that it never answered may be pressed for: it goes again under its own
// id.
bool DramaSetModel::canShoot() const {
    return !photo_.isEmpty() && consent_ && !busy_ && !takingUp_ && !checkingStills_ && !inProgress() &&
           (!unknown_.isDoubted() || !job_);
}

bool DramaSetModel::canFilm() const {
    return job_ && !id_.isEmpty() && dramaAssetOf(*job_, selectedCam_).has_value();
}

QString DramaSetModel::camTitle(int n) const {
    return camShort(set_.camLabels, n);
}

QString DramaSetModel::stillOf(int n) const {
    const auto found = std::ranges::find(stills_, n, &OwnStills::value_type::first);
    return found == stills_.end() ? QString() : found->second;
}

void DramaSetModel::select(int n) {
    if (n < 1 || n > cameraCount || n == selectedCam_)
        return;
    selectedCam_ = n;
    rebuild();
}

QVariantList DramaSetModel::tiles() const {
    QVariantList tiles;
    for (int n = 1; n <= cameraCount; ++n) {
        const QString own = stillOf(n);
        const QString state = job_ ? dramaCamState(*job_, n) : QString();
        tiles << QVariantMap{
            {"n", n},
            {"title", camTitle(n)},
            {"own", own},
            {"sample", set_.cam(context()->services(), n)},
            {"fallback", QString("assets/images/glam-dramaset-%1-cam%2.jpg").arg(set_.setId).arg(n)},
            {"state", !job_ || !own.isEmpty()                                     ? QString()
                      : state == "attention" || owed_.hasFailed(dramaStillKey(n)) ? "attention"
                                                                                  : "rendering"},
            {"selected", n == selectedCam_}};
    }
    return tiles;
}

QVariantMap DramaSetModel::monitor() const {
    QVariantMap shown = tiles().at(selectedCam_ - 1).toMap();
    const int n = selectedCam_;
    const bool own = !stillOf(n).isEmpty();
    shown["badge"] =
        QString(own ? "● MY STILL" : "● SAMPLE") + " · CAM " + QString::number(n) + " (" + camTitle(n) + ")";
    // A still that the service has made is being saved, or waits for this computer to be able to save it.
    const bool made = job_ && dramaCamState(*job_, n) == "completed";
    shown["rendering"] =
        !made ? koEn("CAM %1 촬영 중…", "Rendering CAM %1…").arg(n)
              : owed_.savingLineOf(
                    dramaStillKey(n), koEn("CAM %1 스틸 저장 중…", "Saving the CAM %1 still…").arg(n),
                    koEn("CAM %1 스틸을 아직 저장하지 못했어요", "The CAM %1 still is not saved yet").arg(n));
    shown["ptzLabel"] =
        stills_.empty() ? koEn("샘플 PTZ 콘솔", "Sample PTZ") : koEn("내 스틸 PTZ 콘솔", "My PTZ Console");
    return shown;
}

void DramaSetModel::embedSaveButton() {
    const QString still = stillOf(selectedCam_);
    if (still == savedStill_)
        return;
    savedStill_ = still;
    unembed(saveButton_);
    saveButton_ = nullptr;
    if (still.isEmpty())
        return;
    const int n = selectedCam_;
    const bool studio = isStudio();
    saveButton_ =
        embed(GlamSaveNowRoute{.file = [still] { return ready(still); },
                               .baseName = "Starvale-drama-cam" + QString::number(n),
                               .buttonKey = "drama-save-" + still,
                               .label =
                                   [n, studio] {
                                       return studio
                                                  ? koEn("카메라 %1 스틸 저장", "Save camera %1 still").arg(n)
                                                  : koEn("CAM %1 스틸 저장", "Save CAM %1 still").arg(n);
                                   }});
}

Task<> DramaSetModel::pickPhoto() {
    if (busy_)
        co_return;
    std::optional<TakenPhoto> picked;
    try {
        picked = co_await pickMemberPhoto(platform(), {.maxWidth = 2048, .quality = 92},
                                          {.largest = BeautyApi::largestPhoto});
    } catch (const PhotoRefused& refused) {
        if (current())
            setStatus(refused.words);
        co_return;
    } catch (const std::exception&) {
        if (current())
            setStatus({"사진을 불러오지 못했어요. 접근 권한을 확인해 주세요.",
                       "Could not open the photo. Check photo access."});
        co_return;
    }
    if (!picked || !current())
        co_return;
    photo_ = picked->path;
    setStatus({});
}

Task<> DramaSetModel::shootSet() {
    if (busy_ || photo_.isEmpty() || !consent_ || !current())
        co_return;
    busy_ = true;
    emit changed();
    const auto done = qScopeGuard([this] {
        if (current()) {
            busy_ = false;
            emit changed();
        }
        launch(loadStatus());
    });
    // A stored job that could not be read yet may have been paid for: read it before making another. A set
    // that the service has not known for a while is looked for once more, and stays listed if it is not
    // found.
    if (lost_) {
        co_await refresh();
        if (!current() || job_)
            co_return;
    } else if (!id_.isEmpty() && !job_) {
        co_await takeUp();
        if (!current())
            co_return;
        if (!id_.isEmpty() && !job_ && unknown_.isDoubted()) {
            co_await sendKeptAgain();
            co_return;
        }
        if (!id_.isEmpty())
            co_return;
    }
    setStatus({"사진을 올리고 세트를 준비하고 있어요…", "Uploading your photo and preparing the set…"});
    QString requestId;
    try {
        const TakenPhoto photo = co_await takeMemberPhoto(photo_, {.largest = BeautyApi::largestPhoto});
        const QString sourceId = co_await beauty()->upload(photo.path, photo.mime);
        check();
        const QString fresh = CloudApi::requestId();
        const Json body = dramaJobRequest(fresh, sourceId, set_.setId);
        const Json record = {{"id", fresh.toStdString()}, {"sourceId", sourceId.toStdString()}};
        // The set that it replaces stays listed until its stills are kept, also one stored before the list.
        const QString replaced = id_;
        // A set whose stills on disk are still being checked may yet owe one.
        const bool replacedSettled = !replaced.isEmpty() && !lost_ && !inProgress() && !checkingStills_;
        const Json replacedRecord = store().value(storageKey());
        const auto keep = [&](Json& state) {
            state[storageKey()] = record;
            if (!replaced.isEmpty() && !replacedSettled)
                listOwedJob(state, owedKey(), replaced, replacedRecord);
            listOwedJob(state, owedKey(), fresh, record);
        };
        const Json answer = co_await storeThenSend(sharedStore(), keep, [this, &requestId, fresh, body] {
            requestId = fresh;
            check();
            return service<CloudApi>().call("POST", "/v1/drama/jobs", body);
        });
        check();
        follow(fresh, answer);
        dispatched_ = fresh;
        saving_ = false;
        status_ = {"CAM 1–5 스틸을 만들고 있어요 (1–2분)", "Making CAM 1–5 stills (1–2 min)"};
        rebuild();
        co_await dispatch();
    } catch (const std::exception& failure) {
        if (!current())
            co_return;
        const auto* cloud = dynamic_cast<const CloudFailure*>(&failure);
        if (const auto* refused = dynamic_cast<const PhotoRefused*>(&failure))
            setStatus(refused->words);
        else if (cloud || isInputError(failure))
            setStatus(KoEnText{messageOf(failure), messageOf(failure)});
        else
            setStatus(
                {"촬영을 시작하지 못했어요. 다시 시도해 주세요.", "Could not start. Please try again."});
        // The stored request may have reached the service: read it by its id rather than pay for a second.
        // One that the service refused stays stored for the next opening, as any other, but owes nothing.
        if (!requestId.isEmpty() && classifyFailure(failure) == FailureCase::Refused)
            launch(settleOwedJob(sharedStore(), owedKey(), requestId));
        if (!requestId.isEmpty() && id_ != requestId && classifyFailure(failure) != FailureCase::Refused) {
            follow(requestId, std::nullopt);
            rebuild();
            launch(takeUp());
        }
    }
}

// The service does not know a stored request that it never answered, perhaps because it never arrived: the
// member's press sends it again under the same id, so that a service that has it after all charges nothing
// more.
Task<> DramaSetModel::sendKeptAgain() {
    const QString id = id_;
    const std::optional<QString> sourceId = optionalText(valueAt(store().value(storageKey()), "sourceId"));
    if (!sourceId) {
        co_await forget(id);
        co_return;
    }
    setStatus({"사진을 올리고 세트를 준비하고 있어요…", "Uploading your photo and preparing the set…"});
    try {
        const Json answer = co_await service<CloudApi>().call("POST", "/v1/drama/jobs",
                                                              dramaJobRequest(id, *sourceId, set_.setId));
        check();
        if (id_ != id)
            co_return;
        job_ = answer;
        dispatched_ = id;
        unknown_.clear();
        saving_ = false;
        status_ = {"CAM 1–5 스틸을 만들고 있어요 (1–2분)", "Making CAM 1–5 stills (1–2 min)"};
        rebuild();
        co_await dispatch();
    } catch (const std::exception& failure) {
        if (current())
            setStatus(dynamic_cast<const CloudFailure*>(&failure)
                          ? KoEnText{messageOf(failure), messageOf(failure)}
                          : KoEnText{"촬영을 시작하지 못했어요. 다시 시도해 주세요.",
                                     "Could not start. Please try again."});
    }
}

Task<> DramaSetModel::takeUp() {
    const QString id = id_;
    // Until the stored job is read, a press would pay for another one.
    takingUp_ = true;
    emit changed();
    const auto done = qScopeGuard([this] {
        takingUp_ = false;
        emit changed();
    });
    co_await refresh();
    if (!current() || id_ != id || !job_ || dispatched_ == id || pendingDramaCams(*job_).isEmpty())
        co_return;
    dispatched_ = id;
    co_await dispatch();
}

Task<> DramaSetModel::dispatch() {
    if (id_.isEmpty() || !job_)
        co_return;
    co_await startWaitingCams();
    co_await refresh();
}

Task<> DramaSetModel::startWaitingCams() {
    if (id_.isEmpty() || !job_)
        co_return;
    const QString id = id_;
    std::vector<Task<>> starts;
    for (const int n : pendingDramaCams(*job_)) {
        starts.push_back([](DramaSetModel* self, QString id, int n) -> Task<> {
            try {
                self->check();
                co_await self->service<CloudApi>().call("POST", dramaCamPath(id, n), Json::object());
            } catch (const std::exception&) {
                // The refresh shows the camera still pending; the next opening starts it again.
            }
        }(this, id, n));
    }
    for (Task<>& started : starts)
        co_await started;
}

Task<> DramaSetModel::refresh() {
    if (const std::optional<bool> again = co_await read())
        schedule(*again);
}

Task<std::optional<bool>> DramaSetModel::read() {
    if (id_.isEmpty() || !current())
        co_return std::optional<bool>();
    const QString id = id_;
    std::optional<Json> answer;
    bool gone = false;
    try {
        answer = co_await service<CloudApi>().call("GET", dramaJobPath(id));
    } catch (const std::exception& failure) {
        // One "unknown" proves nothing of a job that the service took; every other failure is ignored.
        gone = unknown_.failed(failure);
    }
    if (!current() || id_ != id)
        co_return std::optional<bool>();
    if (gone) {
        co_await lose(id);
        co_return current() && id_ == id ? std::optional<bool>(false) : std::optional<bool>();
    }
    if (!answer)
        co_return std::optional<bool>(false);
    unknown_.clear();
    lost_ = false;
    lostSets_.erase(id);
    job_ = *answer;
    // The stored job is read: a press no longer pays for another one unseen.
    takingUp_ = false;
    co_await keepStillsOnDisk(id);
    if (!current() || id_ != id)
        co_return std::optional<bool>();
    for (const DramaCam& cam : dramaCams(*answer)) {
        if (cam.state == "completed" && !cam.assetId.isEmpty())
            owed_.owe(dramaStillKey(cam.n));
    }
    // What the line said before the set showed again goes now.
    followStatus();
    rebuild();
    bool missedStill = false;
    for (const DramaCam& cam : dramaCams(*answer)) {
        if (!owed_.isOwed(dramaStillKey(cam.n)) || !stillOf(cam.n).isEmpty())
            continue;
        const std::optional<FailureCase> failed = co_await fetchStill(&owed_, id, cam);
        if (!current() || id_ != id)
            co_return std::optional<bool>();
        if (failed && owed_.isOwed(dramaStillKey(cam.n))) {
            // A still that did not come down is fetched at the next read, also once every camera has ended;
            // the others wait for it while the service cannot answer.
            missedStill = true;
            if (*failed == FailureCase::MayHaveArrived || *failed == FailureCase::Trouble)
                break;
            continue;
        }
        if (!failed && stillOf(cam.n).isEmpty()) {
            stills_.emplace_back(cam.n, store().pathFor(dramaStillName(id, cam.n)));
            rebuild();
        }
    }
    followStatus();
    if (isTerminalDrama(*job_) && owed_.isSettled())
        launch(settleOwedJob(sharedStore(), owedKey(), id));
    launch(loadFilms());
    co_return std::optional<bool>(missedStill);
}

// A still that an earlier opening kept is only read, not owed: a set that is whole says nothing of saving
// while its files are checked. Its shoot waits for them, since a page that shows no stills yet would
// otherwise offer to pay for the set again. One that is not whole is removed, owed and fetched.
Task<> DramaSetModel::keepStillsOnDisk(QString id) {
    std::vector<std::pair<int, QString>> files;
    for (const DramaCam& cam : dramaCams(*job_)) {
        const QString path = store().pathFor(dramaStillName(id, cam.n));
        if (cam.state == "completed" && !cam.assetId.isEmpty() && stillOf(cam.n).isEmpty() &&
            !owed_.isOwed(dramaStillKey(cam.n)) && QFileInfo::exists(path))
            files.emplace_back(cam.n, path);
    }
    if (files.empty())
        co_return;
    checkingStills_ = true;
    rebuild();
    const auto done = qScopeGuard([this] { checkingStills_ = false; });
    const std::vector<bool> whole = co_await inBackground([files] {
        std::vector<bool> kept;
        for (const auto& [n, path] : files)
            kept.push_back(keepIfWhole(path, "image"));
        return kept;
    });
    if (!current() || id_ != id)
        co_return;
    for (std::size_t file = 0; file < files.size(); ++file) {
        if (!whole[file])
            continue;
        const auto& [n, path] = files[file];
        owed_.owe(dramaStillKey(n));
        owed_.keep(dramaStillKey(n));
        if (stillOf(n).isEmpty())
            stills_.emplace_back(n, path);
    }
    checkingStills_ = false;
    rebuild();
}

Task<std::optional<FailureCase>> DramaSetModel::fetchStill(OwedResults* owed, QString id, DramaCam cam) {
    const QString key = dramaStillKey(cam.n);
    try {
        co_await beauty()->ensure(cam.assetId, store().pathFor(dramaStillName(id, cam.n)), "image");
    } catch (const std::exception& failure) {
        owed->fetchFailed(key, failure);
        co_return std::optional<FailureCase>(classifyFailure(failure));
    }
    owed->keep(key);
    co_return std::optional<FailureCase>();
}

void DramaSetModel::followStatus() {
    if (!job_)
        return;
    if (!isTerminalDrama(*job_)) {
        setStatus({"CAM 1–5 스틸을 만들고 있어요 (1–2분)", "Making CAM 1–5 stills (1–2 min)"});
        return;
    }
    if (!owed_.isSettled()) {
        setStatus({"CAM 1–5 스틸을 저장하고 있어요…", "Saving the CAM 1–5 stills…"}, true);
        return;
    }
    QStringList cams;
    for (int n = 1; n <= cameraCount; ++n) {
        if (owed_.hasFailed(dramaStillKey(n)))
            cams << QString::number(n);
    }
    if (cams.isEmpty())
        setStatus({});
    else
        setStatus(KoEnText{
            QString("CAM %1 스틸은 받을 수 없는 결과로 와서 가져오지 못했어요.").arg(cams.join(", ")),
            QString("The stills of CAM %1 came in a form that cannot be fetched.").arg(cams.join(", "))});
}

Task<> DramaSetModel::forget(QString id) {
    try {
        co_await store().change([key = storageKey()](Json& state) { state.erase(key); });
    } catch (const std::exception&) {
        // The entry stays, and the next opening asks about it again.
    }
    if (!current() || id_ != id)
        co_return;
    follow({}, std::nullopt);
    rebuild();
}

bool DramaSetModel::wantsReads(bool again) const {
    return current() && ((job_ && (!isTerminalDrama(*job_) || !owed_.isSettled() || again)) ||
                         unknown_.isDoubted() || lost_ || looksForLostSets());
}

void DramaSetModel::schedule(bool again) {
    if (wantsReads(again))
        launch(followJob());
    else
        poller_.stop();
}

Task<> DramaSetModel::followJob() {
    co_await poller_.run({.interval = std::chrono::seconds(pollSeconds)}, [this] { return pollOnce(); });
}

// A camera that still waits lost its start: it is asked for again before the read, or the paid job would
// never end. A set that the page lost is read on at the same pace, as the page said when it lost it, also
// once a newer set shows.
Task<Poll> DramaSetModel::pollOnce() {
    if (job_ && !pendingDramaCams(*job_).isEmpty())
        co_await startWaitingCams();
    const std::optional<bool> again = co_await read();
    co_await lookForLostSets();
    co_return again.has_value() ? (wantsReads(*again) ? Poll::Pending : Poll::Finished)
                                : (looksForLostSets() ? Poll::Pending : Poll::Finished);
}

Task<> DramaSetModel::loadStatus() {
    try {
        const Json answer = co_await service<CloudApi>().call("GET", "/v1/drama/status");
        if (current()) {
            quota_ = answer;
            emit changed();
        }
    } catch (const std::exception&) {
    }
}

Task<> DramaSetModel::loadFilms() {
    const std::optional<bool> retry = co_await readFilms();
    if (!retry)
        co_return;
    if (*retry && current())
        launch(followFilms());
    else
        filmPoller_.stop();
}

Task<> DramaSetModel::followFilms() {
    co_await filmPoller_.run({.interval = std::chrono::seconds(filmRetrySeconds)},
                             [this] { return pollFilms(); });
}

Task<Poll> DramaSetModel::pollFilms() {
    const std::optional<bool> retry = co_await readFilms();
    co_return retry.value_or(false) && current() ? Poll::Pending : Poll::Finished;
}

Task<std::optional<bool>> DramaSetModel::readFilms() {
    if (id_.isEmpty() || !current())
        co_return std::optional<bool>();
    const QString id = id_;
    const Json list = store().value(cameraFilmsKey(memberId(), "drama"));
    bool retry = false;
    for (int n = 1; n <= cameraCount; ++n) {
        const std::optional<QString> still = job_ ? dramaAssetOf(*job_, n) : std::nullopt;
        if (!still || films_.contains(n))
            continue;
        DramaFilmMatch match = matchDramaFilm(list, *still, n);
        if (!match.filmAsset) {
            if (!match.pendingId)
                continue;
            try {
                const Json answer =
                    co_await service<CloudApi>().call("GET", "/v1/camera-films/" + *match.pendingId);
                if (!current() || id_ != id)
                    co_return std::optional<bool>();
                const QString state = textAt(answer, "state");
                if (state == "completed" && valueAt(answer, "assetId").is_string()) {
                    match.filmAsset = textAt(answer, "assetId");
                } else {
                    retry = retry || state != "failed";
                    continue;
                }
            } catch (const std::exception&) {
                if (!current() || id_ != id)
                    co_return std::optional<bool>();
                retry = true;
                continue;
            }
        }
        try {
            const QString path = store().pathFor(dramaFilmName(id, n));
            // Downloads of one target share one flight and one ".part" file, so two checks at once fetch
            // the film once.
            co_await beauty()->ensure(*match.filmAsset, path, "video");
            if (!current() || id_ != id)
                co_return std::optional<bool>();
            if (!films_.contains(n)) {
                films_[n] = path;
                rebuild();
            }
        } catch (const std::exception&) {
            if (!current() || id_ != id)
                co_return std::optional<bool>();
            retry = true;
        }
    }
    co_return std::optional<bool>(retry);
}

Task<> DramaSetModel::filmSelected() {
    if (!canFilm())
        co_return;
    const int n = selectedCam_;
    co_await open(DramaFilmRoute{
        .setTitle = set_.title, .camera = n, .sourceId = *dramaAssetOf(*job_, n), .stillJobId = id_});
    co_await loadFilms();
}

void DramaSetModel::samplePtz() {
    open(openDramaSetPtz(context()->services(), set_, mainCamera));
}

void DramaSetModel::pcSamplePtz() {
    open(openDramaSetPtz(context()->services(), set_, selectedCam_));
}

void DramaSetModel::myPtz() {
    if (!stills_.empty())
        open(ownStillsConsole(set_, stills_, films_));
}

void DramaSetModel::pcPtz(int camera) {
    if (stills_.empty())
        open(openDramaSetPtz(context()->services(), set_, camera));
    else
        open(ownStillsConsole(set_, stills_, films_, camera));
}

} // namespace sv
