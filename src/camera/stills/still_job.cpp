/*
 * Runs one still job from its create request through the start of its angles to its last read.
 * start() looks up the journal entry for the photo and either resumes the job named there or
 * submits a new one, then hands over to dispatch(), which posts the pending angles and reads the
 * job again. Answers reach job_ through accept(), which compares them with id_, sourceId_ and
 * set_, so the ids must be in place before a request goes out. check() is repeated after waits
 * because the owner can change during them.
 */
#include "camera/stills/still_job.h"

#include "cloud/api/cloud_api.h"
#include "cloud/api/cloud_failure.h"
#include "core/store/corvel_store.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <set>

namespace sv {
namespace {

// accept() refuses a state that is not listed here, and terminal() counts only the last two as
// ended.
const std::set<std::string> angleStates = {"pending", "generating", "completed", "attention"};

} // namespace

bool isAssetId(const Json& value) {
    static const QRegularExpression pattern("^[a-f0-9]{32}$");
    return value.is_string() && pattern.match(value.get<QString>()).hasMatch();
}

QString cameraStillsPath(const QString& id, const QString& angle) {
    return "/v1/camera-stills/" + id + (angle.isEmpty() ? QString() : "/" + angle);
}

PublicStudioStillController::PublicStudioStillController(std::shared_ptr<CorvelStore> store,
                                                         std::function<bool()> isCurrent, ServiceCall call,
                                                         AngleSet set)
    : store_(std::move(store)),
      isCurrent_(std::move(isCurrent)),
      call_(std::move(call)),
      set_(std::move(set)) {}

void PublicStudioStillController::check() const {
    if (!isCurrent_())
        throw StateError("owner_changed");
}

bool PublicStudioStillController::terminal() const {
    if (!job_)
        return false;
    // An angle in "attention" counts as ended, so completed plus attention is terminal, while
    // completed plus generating is not.
    for (const Json& angle : listAt(*job_, "angles")) {
        const QString state = textAt(angle, "state");
        if (state != "completed" && state != "attention")
            return false;
    }
    return true;
}

void PublicStudioStillController::restoreIds(QString key, QString id, QString sourceId) {
    key_ = std::move(key);
    id_ = std::move(id);
    sourceId_ = std::move(sourceId);
}

// key_ stays as it was; with id_ empty, refresh() returns before it sends anything.
void PublicStudioStillController::forget() {
    job_.reset();
    id_.clear();
    sourceId_.clear();
}

QString PublicStudioStillController::jobPath() const {
    return cameraStillsPath(id_);
}

void PublicStudioStillController::accept(const Json& answer) {
    check();
    const Json& angles = valueAt(answer, "angles");
    if (textAt(answer, "angleSet") != set_.id || textAt(answer, "id") != id_ ||
        textAt(answer, "sourceId") != sourceId_ || !valueAt(answer, "angleSet").is_string() ||
        !valueAt(answer, "id").is_string() || !valueAt(answer, "sourceId").is_string() ||
        !angles.is_array() || qsizetype(angles.size()) != set_.angles.size())
        throw StateError("invalid_result");
    QStringList seen;
    // The count already matches, so refusing unknown and repeated ids means no angle is missing:
    // for a set of a, b and c, the answer a, b, b fails at the second b.
    for (const Json& angle : angles) {
        const Json& id = valueAt(angle, "id");
        const Json& state = valueAt(angle, "state");
        if (!angle.is_object() || !id.is_string() || !set_.angles.contains(id.get<QString>()) ||
            seen.contains(id.get<QString>()) || !state.is_string() ||
            !angleStates.contains(state.get<std::string>()) ||
            (state == "completed" && !isAssetId(valueAt(angle, "assetId"))))
            throw StateError("invalid_angle");
        seen << id.get<QString>();
    }
    // Assigned only after the whole loop, so a throw above leaves the earlier job in place.
    job_ = answer;
}

Task<> PublicStudioStillController::writeJournal(const char* stage) {
    const Json entry = {{"id", id_}, {"sourceId", sourceId_}, {"stage", stage}};
    // The key and entry are captured by value, so later changes to the members do not alter this
    // write.
    co_await store_->change([key = key_.toStdString(), entry](Json& state) { state[key] = entry; });
}

Task<> PublicStudioStillController::refresh() {
    check();
    if (id_.isEmpty())
        co_return;
    accept(co_await call_("GET", jobPath(), std::nullopt));
    if (!key_.isEmpty()) {
        co_await writeJournal("accepted");
        check();
    }
}

Task<> PublicStudioStillController::dispatch(bool justRead) {
    QStringList pending;
    if (job_) {
        for (const Json& angle : listAt(*job_, "angles")) {
            if (angle.is_object() && textAt(angle, "state") == "pending")
                pending << textAt(angle, "id");
        }
    }
    if (pending.isEmpty() && justRead)
        co_return;
    std::vector<Task<>> starts;
    for (const QString& angle : pending) {
        // The lambda captures nothing: its closure is gone after this statement, whereas
        // parameters are copied into the coroutine and outlive it.
        starts.push_back([](PublicStudioStillController* self, QString path) -> Task<> {
            try {
                self->check();
                co_await self->call_("POST", path, Json::object());
            } catch (const std::exception&) {
                // The read below shows what is still pending; the next start sends it again.
            }
        }(this, cameraStillsPath(id_, angle)));
    }
    for (Task<>& angleStart : starts)
        co_await std::move(angleStart);
    // An owner change during a start is swallowed by its catch and comes out here.
    check();
    co_await refresh();
}

Task<> PublicStudioStillController::start(QString sourceId, QString digest, bool justRead) {
    if (busy_)
        co_return;
    busy_ = true;
    // The guard also clears the flag when startUnguarded() throws, so a failed start can be
    // repeated.
    const auto done = qScopeGuard([this] { busy_ = false; });
    co_await startUnguarded(std::move(sourceId), std::move(digest), justRead);
}

Task<> PublicStudioStillController::startUnguarded(QString sourceId, QString digest, bool justRead) {
    check();
    key_ = set_.prefix + ":" + digest;
    const Json entry = valueAt(*store_->data(), key_.toStdString());
    if (entry.is_object()) {
        const std::optional<QString> id = optionalText(valueAt(entry, "id"));
        const std::optional<QString> source = optionalText(valueAt(entry, "sourceId"));
        if (!id || !source)
            throw StateError("invalid_journal");
        // Must be worked out before the next two lines overwrite the ids, or the comparison would
        // always hold.
        const bool read = justRead && job_ && id_ == *id && sourceId_ == *source;
        id_ = *id;
        sourceId_ = *source;
        bool lost = false;
        try {
            if (!read)
                co_await refresh();
        } catch (const std::exception& failure) {
            // Not found counts as lost only if the entry read above was not yet "accepted"; other
            // failures go to the caller and leave the entry for the next start.
            if (!answeredNotFound(failure) || textAt(entry, "stage") == "accepted")
                throw;
            lost = true; // The create request never reached the service: send the same one again.
        }
        if (!lost) {
            bool givenUp = true;
            // One angle in another state is enough to keep the job; only when all are in
            // "attention" does a new id replace it.
            for (const Json& angle : listAt(*job_, "angles"))
                givenUp = givenUp && textAt(angle, "state") == "attention";
            if (!givenUp) {
                co_await dispatch(true);
                co_return;
            }
            id_ = CloudApi::requestId();
            sourceId_ = sourceId;
            job_.reset();
        }
    } else {
        id_ = CloudApi::requestId();
        sourceId_ = sourceId;
    }
    // Written before the POST: if that fails, the next start finds this id and asks for it before
    // sending again.
    co_await writeJournal("submitting");
    check();
    const Json body = {{"requestId", id_}, {"sourceId", sourceId_}, {"consent", true}, {"angleSet", set_.id}};
    accept(co_await call_("POST", "/v1/camera-stills/jobs", body));
    co_await writeJournal("accepted");
    check();
    co_await dispatch();
}

} // namespace sv
