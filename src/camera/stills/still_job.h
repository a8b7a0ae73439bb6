#pragma once

#include "base/async/task.h"
#include "base/json.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace sv {

class CorvelStore;

/// A request to the service: method, path and an optional body. Fails as `CloudApi::call` does.
using ServiceCall = std::function<Task<Json>(QString method, QString path, std::optional<Json> body)>;

/// A named list of angles that the service renders, and the prefix of its journal entries.
struct AngleSet {
    QString id;
    QString prefix;
    QStringList angles;
};

/// One multi-angle still job of one angle set for one photo.
///
/// The journal entry under `prefix:digest` ({"id", "sourceId", "stage"}) holds the request id before the
/// create request is sent, so a lost answer or a restart resumes the same job: a job that the service does
/// not know while its entry is still "submitting" is created again under the same id. Every answer is
/// checked whole before it replaces `job`. No timers: the preview controller decides when to call.
class PublicStudioStillController {
public:
    PublicStudioStillController(std::shared_ptr<CorvelStore> store, std::function<bool()> isCurrent,
                                ServiceCall call, AngleSet set);

    /// Creates or resumes the job for the photo; returns at once while another start runs. `justRead` says
    /// that `job` is the answer of a read just now, which a resumed job then needs no other of unless it
    /// starts an angle.
    Task<> start(QString sourceId, QString digest, bool justRead = false);
    /// Reads the job again; nothing without an id.
    Task<> refresh();
    /// Starts every angle that is still pending, then reads the job; when `justRead` and none was pending,
    /// it reads nothing.
    Task<> dispatch(bool justRead = false);
    /// Throws `StateError` "invalid_result" or "invalid_angle" and keeps the previous job.
    void accept(const Json& answer);
    /// Throws `StateError` "owner_changed" once the owner is gone.
    void check() const;

    /// False without a job; true when no angle is pending or generating.
    bool terminal() const;

    const AngleSet& angleSet() const { return set_; }
    const QString& id() const { return id_; }
    const QString& sourceId() const { return sourceId_; }
    const QString& key() const { return key_; }
    const std::optional<Json>& job() const { return job_; }

    /// For a preview controller that restores a journal entry.
    void restoreIds(QString key, QString id, QString sourceId);
    void setKey(QString key) { key_ = std::move(key); }
    /// Another photo: forget the job.
    void forget();

private:
    Task<> startUnguarded(QString sourceId, QString digest, bool justRead);
    Task<> writeJournal(const char* stage);
    QString jobPath() const;

    std::shared_ptr<CorvelStore> store_;
    std::function<bool()> isCurrent_;
    ServiceCall call_;
    AngleSet set_;
    QString id_;
    QString key_;
    QString sourceId_;
    std::optional<Json> job_;
    bool busy_ = false;
};

/// The path of one job under "/v1/camera-stills/".
QString cameraStillsPath(const QString& id, const QString& angle = {});

/// 32 lower-case hexadecimal digits.
bool isAssetId(const Json& value);

} // namespace sv
