#include "makeup_film/camera_film/camera_video_panel_model.h"

#include "base/async/background.h"
#include "base/files.h"
#include "base/media/whole_media.h"
#include "base/scratch_folder.h"
#include "cloud/api/beauty_api.h"
#include "cloud/api/cloud_api.h"
#include "cloud/api/cloud_failure.h"
#include "cloud/api/ids.h"
#include "core/store/corvel_store.h"
#include "platform/file_dialogs.h"
#include "platform/file_export.h"
#include "platform/platform.h"
#include "routes/beauty_routes.h"
#include "ui/clients/beauty_client.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace sv {
namespace {

struct Named {
    const char* id;
    const char* label;
};

// Fixed: the panel shows its own texts in Korean in every language.
constexpr Named motionTable[] = {{"basic", "기본 동작"}, {"cover", "커버댄스"}, {"orbit", "Orbit 무빙"}};
// Fixed: the panel shows its own texts in Korean in every language.
constexpr Named engineTable[] = {{"auto", "자동"},
                                 {"minimax", "MiniMax H3"},
                                 {"higgsfield", "Higgsfield"},
                                 {"google", "Google 영상"},
                                 {"wan", "Wan"}};

QString engineLabel(const QString& engine) {
    for (const Named& row : engineTable) {
        if (engine == row.id)
            return QString::fromUtf8(row.label);
    }
    return engine;
}

constexpr Duration refreshInterval = 15s;
// Fixed: the panel's own words, Korean in every language.
constexpr auto unconfirmed = "루미 · 접수 상태를 다시 확인해 주세요.";
// Fixed: the panel's own words, Korean in every language.
constexpr auto stateUnknown = "루미 · 촬영 상태를 아직 확인하지 못했어요.";
// Fixed: the panel's own words, Korean in every language.
constexpr auto notFoundYet =
    "루미 · 이전 영상을 아직 찾지 못했어요. 촬영 기록은 그대로 두고 계속 찾아볼게요.";

QString filmPath(const QString& id, const QString& tail = {}) {
    return "/v1/camera-films/" + id + tail;
}

} // namespace

CameraVideoPanelModel::CameraVideoPanelModel(ScreenContext context, CameraVideoPanelRoute route)
    : ScreenModel(std::move(context)), scene_(route.scene) {
    choice_.scene = route.scene;
    choice_.camera = route.camera;
    choice_.sourceId = route.sourceId;
    choice_.stillJobId = route.stillJobId;
}

void CameraVideoPanelModel::start() {
    if (isMember())
        films_ = readCameraFilms(store().value(cameraFilmsKey(memberId(), scene_)));
    rebuild();
    launch(load());
    timer_ = every(refreshInterval, [this] { launch(refresh()); });
}

void CameraVideoPanelModel::configure(int camera, QString sourceId, QString stillJobId) {
    choice_.camera = camera;
    choice_.sourceId = std::move(sourceId);
    choice_.stillJobId = std::move(stillJobId);
    emit changed();
}

void CameraVideoPanelModel::check() const {
    if (!current())
        throw StateError("owner_changed");
}

const std::shared_ptr<BeautyApi>& CameraVideoPanelModel::beauty() {
    if (!beauty_)
        beauty_ = beautyClientFor(*this);
    return beauty_;
}

// Fixed: the panel shows its own texts in Korean in every language.
QString CameraVideoPanelModel::header() const {
    return "CAM " + QString::number(choice_.camera) + " · 동영상 촬영";
}

QVariantList CameraVideoPanelModel::motions() const {
    QVariantList list;
    for (const Named& row : motionTable)
        list << QVariantMap{{"id", row.id}, {"label", QString::fromUtf8(row.label)}};
    return list;
}

QVariantList CameraVideoPanelModel::engines() const {
    QVariantList list;
    for (const Named& row : engineTable) {
        bool enabled = QString(row.id) == "auto";
        for (const Json& record : engines_) {
            if (textAt(record, "id") == row.id && isTrueAt(record, "available"))
                enabled = !(choice_.motion == "cover" && QString(row.id) == "wan");
        }
        list << QVariantMap{{"id", row.id}, {"label", QString::fromUtf8(row.label)}, {"enabled", enabled}};
    }
    return list;
}

int CameraVideoPanelModel::engineIndex() const {
    for (int index = 0; index < int(std::size(engineTable)); ++index) {
        if (choice_.engine == engineTable[index].id)
            return index;
    }
    return 0;
}

bool CameraVideoPanelModel::available() const {
    for (const Json& record : engines_) {
        const QString id = textAt(record, "id");
        if (isTrueAt(record, "available") && (choice_.engine == "auto" || id == choice_.engine) &&
            !(choice_.motion == "cover" && id == "wan"))
            return true;
    }
    return false;
}

// Fixed: the panel shows its own texts in Korean in every language.
QString CameraVideoPanelModel::status() const {
    if (!message_.isEmpty())
        return message_;
    return choice_.sourceId.isEmpty() ? "루미 · 카메라 이미지가 완성되면 이 앵글로 촬영할 수 있어요."
                                      : "루미 · 이 앵글로 촬영해 보세요. 영상은 보관함에 하루 동안 보관돼요.";
}

bool CameraVideoPanelModel::canShoot() const {
    return !busy_ && !unresolved() && !choice_.sourceId.isEmpty() && available() &&
           !(choice_.motion == "cover" && choice_.referenceId.isEmpty());
}

void CameraVideoPanelModel::chooseMotion(const QString& motion) {
    if (busy_)
        return;
    choice_.motion = motion;
    if (motion == "cover" && choice_.engine == "wan")
        choice_.engine = "auto";
    emit changed();
}

void CameraVideoPanelModel::chooseSeconds(int seconds) {
    if (busy_ || (seconds != 10 && seconds != 15))
        return;
    choice_.seconds = seconds;
    emit changed();
}

void CameraVideoPanelModel::chooseEngine(const QString& engine) {
    for (const QVariant& row : engines()) {
        if (!busy_ && row.toMap()["id"] == engine && row.toMap()["enabled"].toBool()) {
            choice_.engine = engine;
            emit changed();
        }
    }
}

void CameraVideoPanelModel::nextStep() {
    if (!current())
        return;
    showNextGuide_ = true;
    ++reveals_;
    emit changed();
}

void CameraVideoPanelModel::setMessage(const QString& message) {
    if (current())
        message_ = message;
}

void CameraVideoPanelModel::setBusy(bool busy) {
    busy_ = busy;
    rebuild();
}

Task<> CameraVideoPanelModel::load() {
    try {
        check();
        const Json answer = co_await service<CloudApi>().call("GET", "/v1/camera-films/capabilities");
        check();
        engines_ = Json::array();
        for (const Json& record : listAt(answer, "engines")) {
            if (record.is_object())
                engines_.push_back(record);
        }
        rebuild();
        co_await refresh();
    } catch (const std::exception&) {
        // Fixed: the panel's own words, Korean in every language.
        setMessage("루미 · 영상 촬영 연결을 확인하고 있어요.");
        rebuild();
    }
}

Json* CameraVideoPanelModel::entryOf(const QString& id) {
    for (Json& entry : films_) {
        if (textAt(entry, "id") == id)
            return &entry;
    }
    return nullptr;
}

Task<> CameraVideoPanelModel::persist(Json entry) {
    check();
    const std::string key = cameraFilmsKey(memberId(), scene_);
    co_await store().change(
        [key, entry](Json& state) { state[key] = mergeCameraFilm(valueAt(state, key), entry); });
    check();
    // What another panel of the scene wrote meanwhile shows here too.
    films_ = readCameraFilms(store().value(key));
}

Task<> CameraVideoPanelModel::accept(Json answer) {
    check();
    Json* entry = entryOf(textAt(answer, "id"));
    if (!entry)
        co_return;
    const Json merged = mergeCameraFilmAnswer(*entry, answer);
    *entry = merged;
    const QString state = textAt(answer, "state");
    // An answer with the film answers what was said while its state was not known, unless the service holds
    // the film unsubmitted: then the member's check, which submits it, is still to come.
    unknown_.erase(textAt(answer, "id"));
    if (message_ == notFoundYet || message_ == unconfirmed || message_ == stateUnknown)
        setMessage(state == "ready" ? QString(unconfirmed) : QString());
    // A film named under an id that is none cannot be played or saved, however often it is read.
    if (state == "completed" && !isServiceId(textAt(answer, "assetId")))
        setMessage(UnusableResult().message());
    else if (state == "completed")
        // Fixed: the panel's own words, Korean in every language.
        setMessage("루미 · 영상이 완성됐어요. 재생하거나 폰에 저장해 주세요.");
    else if (state == "failed" || state == "attention")
        // Fixed: the panel's own words, Korean in every language.
        setMessage("루미 · 촬영 결과를 확인하지 못했어요.");
    // The rows show the answer even when it could not be stored: a row that is no longer pending is not
    // asked about again, so it would stay as it was for good. The store still has the older state, which the
    // next opening asks the service about.
    const auto shown = qScopeGuard([this] {
        if (current())
            rebuild();
    });
    co_await persist(merged);
}

Task<> CameraVideoPanelModel::shootFilm() {
    if (busy_ || unresolved() || !current() || choice_.sourceId.isEmpty() || choice_.stillJobId.isEmpty() ||
        !available() || (choice_.motion == "cover" && choice_.referenceId.isEmpty()))
        co_return;
    const Json request = cameraFilmRequest(CloudApi::requestId(), choice_);
    const QString id = request["requestId"].get<QString>();
    busy_ = true;
    // Fixed: the panel's own words, Korean in every language.
    message_ = "루미 · 선택한 앵글로 동작을 만들고 있어요.";
    const Json entry = cameraFilmEntry(request);
    films_.insert(films_.begin(), entry);
    rebuild();
    try {
        co_await persist(entry); // The request id is stored before anything is sent.
        co_await accept(co_await service<CloudApi>().call("POST", "/v1/camera-films/jobs", request));
        check();
        co_await accept(co_await service<CloudApi>().call("POST", filmPath(id, "/submit"), Json::object()));
    } catch (const std::exception&) {
        setMessage(unconfirmed);
    }
    if (current())
        setBusy(false);
}

Task<> CameraVideoPanelModel::refresh() {
    if (!current() || refreshing_ || busy_)
        co_return;
    refreshing_ = true;
    const auto done = qScopeGuard([this] { refreshing_ = false; });
    const Json films = films_;
    for (const Json& entry : films) {
        if (!isPendingCameraFilm(entry))
            continue;
        try {
            co_await accept(co_await service<CloudApi>().call("GET", filmPath(textAt(entry, "id"))));
        } catch (const std::exception& failure) {
            // One film that does not answer keeps the others from nothing. One that the service has not known
            // for a while keeps its row and is read on, since the service may know it again.
            UnknownJob& heard =
                unknown_.try_emplace(textAt(entry, "id"), clock(), refreshInterval).first->second;
            if (heard.failed(failure) && current()) {
                setMessage(notFoundYet);
                rebuild();
            }
        }
    }
}

Task<> CameraVideoPanelModel::recoverFilm(QString id) {
    if (busy_ || !current())
        co_return;
    setBusy(true);
    try {
        const Json* found = entryOf(id);
        if (!found)
            throw StateError("not_found");
        const Json entry = *found;
        std::optional<Json> answer;
        bool unknown = false;
        try {
            answer = co_await service<CloudApi>().call("GET", filmPath(id));
        } catch (const std::exception& failure) {
            if (!answeredNotFound(failure) || textAt(entry, "state") != "unknown")
                throw;
            unknown = true;
        }
        // The creation never reached the service: the same request, under the same id.
        if (unknown)
            answer = co_await service<CloudApi>().call("POST", "/v1/camera-films/jobs",
                                                       objectAt(entry, "request"));
        co_await accept(*answer);
        if (textAt(*answer, "state") == "ready")
            co_await accept(
                co_await service<CloudApi>().call("POST", filmPath(id, "/submit"), Json::object()));
    } catch (const std::exception&) {
        setMessage(stateUnknown);
    }
    if (current())
        setBusy(false);
}

Task<> CameraVideoPanelModel::pickReference() {
    if (busy_ || !current())
        co_return;
    setBusy(true);
    try {
        const QStringList files = co_await platform().dialogs->chooseFiles({"mp4"}, false);
        check();
        if (!files.isEmpty() && !files.first().isEmpty()) {
            const QString& file = files.first();
            const QByteArray bytes = co_await inBackground([file] {
                if (QFileInfo(file).size() > largestReference)
                    throw StateError("size");
                return readFile(file, largestReference);
            });
            const QString referenceId = co_await beauty()->uploadReference(bytes);
            check();
            choice_.referenceId = referenceId;
        }
    } catch (const std::exception&) {
        // Fixed: the panel's own words, Korean in every language.
        setMessage("루미 · 12MB 이하의 동작 MP4 영상을 선택해 주세요.");
    }
    if (current())
        setBusy(false);
}

Task<std::optional<QString>> CameraVideoPanelModel::saveCompletedVideo(QString id) {
    check();
    const Json* found = entryOf(id);
    const Json entry = found ? *found : Json::object();
    const std::optional<QString> assetId = optionalText(valueAt(entry, "assetId"));
    if (textAt(entry, "state") != "completed" || !assetId)
        throw StateError("not_completed");
    const std::optional<double> expires = numberAt(entry, "expires");
    if (expires && *expires <= double(clock().millisecondsSinceEpoch()))
        throw StateError("expired");
    // The folder goes with its contents when this ends, whatever the outcome.
    const ScratchFolder folder =
        co_await makeScratchFolder(platform().folders.temporary, "idol-camera-export-");
    const QString file = folder->filePath("video.mp4");
    co_await beauty()->download(*assetId, file);
    check();
    // A download can bring something else under the film's name, such as an error page, which must not
    // reach the member's file as their film.
    const QByteArray bytes = co_await inBackground([file] {
        if (!isWholeMedia(file, "video"))
            throw FormatError("not_a_film");
        return readFile(file);
    });
    check();
    co_return co_await saveWithDialog(platform(), bytes, "Starvale-" + *assetId + ".mp4");
}

void CameraVideoPanelModel::rebuild() {
    QList<QVariantMap> rows;
    if (current()) {
        for (const Json& entry : shownCameraFilms(films_, clock().millisecondsSinceEpoch())) {
            const QString id = textAt(entry, "id");
            const QString state = textAt(entry, "state");
            const std::optional<QString> assetId = optionalText(valueAt(entry, "assetId"));
            // A film that the service has not known for a while is not shown as being made: its state is to
            // be checked, as the panel's status says, until an answer with it comes.
            const auto heard = unknown_.find(id);
            const bool lost = heard != unknown_.end() && !heard->second.tellsState();
            QVariantMap row = {{"key", id},
                               {"state", state},
                               // Fixed: the panel shows its own texts in Korean in every language.
                               {"line", "CAM " + textForm(valueAt(entry, "camera")) + " · " +
                                            textForm(valueAt(entry, "seconds")) + "초 · " +
                                            engineLabel(textAt(entry, "engine"))},
                               {"kind", state == "completed" && assetId && isServiceId(*assetId) ? "video"
                                        : state == "failed"                                      ? "failed"
                                        : state == "attention" || state == "completed" || lost   ? "attention"
                                                                                               : "pending"}};
            if (row["kind"] == "video") {
                auto& [view, actions] = views_[*assetId];
                if (!view) {
                    view = embed(BeautyAssetRoute{
                        .api = beauty(), .assetId = *assetId, .video = true, .sameMember = [this] {
                            return current();
                        }});
                    actions = embed(
                        CameraVideoResultActionsRoute{.save = [this, id] { return saveCompletedVideo(id); },
                                                      .next = [this] { nextStep(); },
                                                      .current = [this] { return current(); }});
                }
                row["view"] = QVariant::fromValue(view);
                row["actions"] = QVariant::fromValue(actions);
            }
            rows << row;
        }
    }
    rows_.setRows(rows);
    emit changed();
}

} // namespace sv
