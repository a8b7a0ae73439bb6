#include "camera/stills/angle_preview.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "cloud/api/cloud_api.h"
#include "cloud/api/cloud_failure.h"
#include "cloud/jobs/failure_case.h"
#include "core/store/corvel_store.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace sv {
namespace {

struct PreparedPhoto {
    QString digest;
    QString mime;
    QByteArray bytes;
};

PreparedPhoto readPhoto(const QString& path) {
    if (QFileInfo(path).size() > AnglePreviewController::largestPhoto)
        throw FormatError("image_size");
    QByteArray bytes = readFile(path, AnglePreviewController::largestPhoto);
    if (bytes.isEmpty())
        throw FormatError("image_size");
    const QString mime = scenePhotoMime(bytes);
    return {sha256Hex(bytes), mime, std::move(bytes)};
}

} // namespace

AnglePreviewController::AnglePreviewController(AnglePreviewSetup setup, Hooks hooks)
    : setup_(std::move(setup)),
      hooks_(std::move(hooks)),
      model_(
          hooks_.store, [this] { return current(); }, hooks_.call, setup_.main),
      corrections_(
          hooks_.store, [this] { return current(); }, hooks_.call, setup_.second),
      unknown_(*hooks_.clock, 5s) {}

void AnglePreviewController::check() const {
    if (!current())
        throw StateError("owner_changed");
}

void AnglePreviewController::notify() {
    if (current())
        emit changed();
}

void AnglePreviewController::authChanged() {
    if (active_)
        emit changed();
}

void AnglePreviewController::dispose() {
    active_ = false;
    stopPolling();
    disconnect(this, nullptr, nullptr, nullptr);
}

const PublicStudioStillController& AnglePreviewController::servingJob(int camera) const {
    return setup_.secondCameras.contains(camera) ? corrections_ : model_;
}

Json AnglePreviewController::angle(int camera) const {
    if (camera < 1 || camera > 5)
        return nullptr;
    const std::optional<Json>& job = servingJob(camera).job();
    if (!job)
        return nullptr;
    for (const Json& entry : listAt(*job, "angles")) {
        if (entry.is_object() && textAt(entry, "id") == setup_.cameraAngles[size_t(camera - 1)])
            return entry;
    }
    return nullptr;
}

bool AnglePreviewController::terminal() const {
    return (!model_.job() || model_.terminal()) && (!corrections_.job() || corrections_.terminal());
}

int AnglePreviewController::elapsedSeconds() const {
    Duration total = polled_;
    if (runningSince_)
        total += hooks_.clock->elapsed() - *runningSince_;
    return int(total / 1s);
}

void AnglePreviewController::stopPolling() {
    timer_.stop();
    if (runningSince_)
        polled_ += hooks_.clock->elapsed() - *runningSince_;
    runningSince_.reset();
}

void AnglePreviewController::watch() {
    if (timer_.isActive())
        return;
    runningSince_ = hooks_.clock->elapsed();
    timer_ = hooks_.clock->every(1s, [this] { tick(); });
}

void AnglePreviewController::tick() {
    notify();
    const int seconds = elapsedSeconds();
    if (seconds % 5 == 0)
        launch(refresh());
    if (seconds >= pollSeconds) {
        stopPolling();
        notify();
    }
}

Task<> AnglePreviewController::refresh() {
    if (refreshing_ || !current() || (model_.id().isEmpty() && corrections_.id().isEmpty()))
        co_return;
    refreshing_ = true;
    const auto done = qScopeGuard([this] { refreshing_ = false; });
    try {
        // A poll also starts each angle whose start was lost: it would stay pending, shown as being made,
        // until another tap. A selection under way starts them itself.
        for (PublicStudioStillController* job : {&model_, &corrections_}) {
            if (!job->id().isEmpty())
                co_await (busy_ ? job->refresh() : job->dispatch());
        }
        check();
        unknown_.clear();
        // The job that was not found is found: the line that said so goes.
        if (std::exchange(unfound_, false))
            error_.clear();
        // A selection may be between forgetting a job and creating the next, and stops the timer itself.
        if (terminal() && !busy_)
            stopPolling();
        notify();
    } catch (const StateError& failure) {
        // An answer that breaks the job's rules, such as a still under an id that is none, comes again at
        // every read: the wait ends, and the preview says so.
        const QString refusal = failure.message();
        if (current() && (refusal == "invalid_angle" || refusal == "invalid_result")) {
            error_ = errorLine;
            stopPolling();
            notify();
        }
    } catch (const std::exception& failure) {
        // The next tick tries again. A job that the service has not known for a while is still the member's
        // paid job: the preview says so, and the poll reads on until the service knows it again.
        if (current() && unknown_.failed(failure) && !unfound_) {
            unfound_ = true;
            error_ = errorLine;
            notify();
        }
    }
}

Task<> AnglePreviewController::prepare() {
    return preparing_.run("photo", [this] { return prepareOnce(); });
}

Task<> AnglePreviewController::prepareOnce() {
    const auto alive = keepAlive();
    check();
    const QString path = co_await hooks_.loadPhoto();
    check();
    const PreparedPhoto photo = co_await inBackground([path] { return readPhoto(path); });
    check();
    if (photo.digest != digest_) {
        stopPolling();
        polled_ = 0ms;
        model_.forget();
        corrections_.forget();
    }
    digest_ = photo.digest;

    // The copy is written under a temporary name and renamed, so a crash never leaves a part of it here.
    const QString copy =
        hooks_.store->pathFor(setup_.copyPrefix + photo.digest + "." + imageExtensionFor(photo.mime));
    check();
    if (!co_await inBackground([&] { return keepUnderDigestName(copy, photo.bytes, photo.digest); }))
        throw StateError("source_changed");
    check();
    source_ = copy;
    sourceMime_ = photo.mime;

    co_await restoreJob(model_);
    co_await restoreJob(corrections_);
    notify();
}

Task<> AnglePreviewController::restoreJob(PublicStudioStillController& job) {
    const QString key = job.angleSet().prefix + ":" + digest_;
    job.setKey(key);
    const Json entry = valueAt(*hooks_.store->data(), key.toStdString());
    if (!entry.is_object())
        co_return;
    const std::optional<QString> id = optionalText(valueAt(entry, "id"));
    const std::optional<QString> sourceId = optionalText(valueAt(entry, "sourceId"));
    if (!id || !sourceId)
        throw StateError("invalid_journal");
    // A job already read for this photo is read again by the selection that needs it, and by the poll.
    if (job.job() && job.id() == *id && job.sourceId() == *sourceId)
        co_return;
    job.restoreIds(key, *id, *sourceId);
    try {
        co_await job.refresh();
        readBySelection_.insert(&job);
        check();
        if (!job.terminal())
            watch();
    } catch (const std::exception& failure) {
        // A create that never arrived keeps its ids, so the next start sends the same request.
        if (!answeredNotFound(failure) || textAt(entry, "stage") == "accepted")
            throw;
    }
}

Task<> AnglePreviewController::restore() {
    try {
        co_await prepare();
    } catch (const std::exception&) {
        if (current()) {
            error_ = errorLine;
            emit changed();
        }
    }
}

Task<> AnglePreviewController::select(int camera, bool retry) {
    if (!current())
        co_return;
    if (busy_) {
        pending_ = camera;
        co_return;
    }
    busy_ = true;
    error_.clear();
    notify();
    try {
        co_await selectGuarded(camera, retry);
        unknown_.clear();
        unfound_ = false;
    } catch (const std::exception& failure) {
        // A job that the service took is not given up on "not found": the poll reads it on, and once the
        // service has long not known it, the preview says so.
        const bool held = !model_.id().isEmpty() || !corrections_.id().isEmpty();
        const bool unknown = held && classifyFailure(failure) == FailureCase::Unknown;
        if (current() && !(unknown && unknown_.readPast(failure))) {
            error_ = errorLine;
            unfound_ = unknown;
        }
        if (current() && unknown)
            watch();
    }
    busy_ = false;
    // A job that was read "not found" has nothing to show yet, and is followed all the same.
    if (terminal() && !unknown_.isDoubted() && !unfound_)
        stopPolling();
    notify();
    const std::optional<int> next = std::exchange(pending_, std::nullopt);
    if (next && current())
        co_await select(*next, false);
}

Task<> AnglePreviewController::selectGuarded(int camera, bool retry) {
    readBySelection_.clear();
    co_await prepare();
    check();
    auto& serving = setup_.secondCameras.contains(camera) ? corrections_ : model_;
    // A tap reads the job that serves its camera once: here, or in its start when it was never read.
    if (serving.job() && !readBySelection_.contains(&serving)) {
        co_await serving.refresh();
        readBySelection_.insert(&serving);
        check();
    }
    if (!serving.terminal()) {
        QString sourceId = serving.sourceId();
        if (sourceId.isEmpty())
            sourceId = model_.sourceId();
        if (sourceId.isEmpty())
            sourceId = corrections_.sourceId();
        if (sourceId.isEmpty())
            sourceId = co_await hooks_.upload(source_, sourceMime_);
        check();
        watch();
        co_await serving.start(sourceId, digest_, readBySelection_.contains(&serving));
        check();
        co_return;
    }
    if (setup_.retriesLowFront && camera == 5 && retry)
        co_await retryLowFront(serving);
}

Task<> AnglePreviewController::retryLowFront(PublicStudioStillController& job) {
    check();
    const Json low = angle(5);
    const Json& token = valueAt(low, "retryToken");
    if (textAt(low, "state") != "attention" || valueAt(low, "retryable") != Json(true) || !token.is_string())
        co_return;
    watch();
    const Json body = {{"retry", true}, {"retryId", CloudApi::requestId()}, {"retryToken", token}};
    co_await hooks_.call("POST", cameraStillsPath(job.id(), "frontLow"), body);
    check();
    co_await job.refresh();
}

FiveAnglePreviewController::FiveAnglePreviewController(Hooks hooks)
    : AnglePreviewController(setup(), std::move(hooks)) {}

AnglePreviewSetup FiveAnglePreviewController::setup() {
    return {.main = {"front-high-v2", "cameraStillsV2", {"front", "right", "left", "frontHigh"}},
            .second = {"orbit-low-v1", "orbitLowV1", {"frontLow"}},
            .cameraAngles = {"left", "front", "right", "frontHigh", "frontLow"},
            .secondCameras = {5},
            .copyPrefix = "orbit-source-",
            .retriesLowFront = true};
}

PublicStudioPreviewController::PublicStudioPreviewController(Hooks hooks)
    : AnglePreviewController(setup(), std::move(hooks)) {}

AnglePreviewSetup PublicStudioPreviewController::setup() {
    return {.main = {"public-studio-v1",
                     "publicStudioStillsV1",
                     {"front", "right", "left", "rearHigh", "frontLow"}},
            .second = {"public-studio-cam15-v2", "publicStudioCam15V2", {"left", "frontLow"}},
            .cameraAngles = {"front", "left", "right", "rearHigh", "frontLow"},
            .secondCameras = {2, 5},
            .copyPrefix = "public-studio-source-",
            .retriesLowFront = false};
}

} // namespace sv
