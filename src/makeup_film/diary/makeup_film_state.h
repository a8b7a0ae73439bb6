#pragma once

#include "base/async/task.h"
#include "base/json.h"
#include "base/time/clock.h"

#include <functional>
#include <memory>
#include <optional>

namespace sv {

class CorvelStore;

/// One member, one photo, one motion and one camera cut on their way to a makeup film: capabilities, a quote,
/// a job sent under a request id that is stored first, its refreshes, the recovery of a lost creation, and
/// the draft that brings a reopened page back to the same job.
///
/// No timers and no views: the page decides when to refresh (`pollDelay`) and shows the fields. Each
/// continuation asks `sameAccount` again; only failing store writes reach the caller.
class MakeupFilmState {
public:
    using Request = std::function<Task<Json>(QString path, std::optional<Json> body)>;

    struct Setup {
        Request request;
        std::function<bool()> sameAccount;
        std::shared_ptr<CorvelStore> store;
        std::function<qint64()> nowMs;
        std::function<void()> notify = [] {};
        std::optional<Json> camera = {};
        QString resultKey = {};
        QString photo = {};
        /// A job to show, as the makeup history opens one. When it is not the draft's own, the draft stays as
        /// stored and this job is only shown.
        QString jobId = {};
    };

    explicit MakeupFilmState(Setup setup);

    QString draftKey() const;
    bool active() const;
    /// "delayed", the job's state, or "photo".
    QString phase() const;
    bool costConfirmed() const;
    bool canSubmit() const;
    std::optional<QString> previousMaster() const;
    /// A film that ended, well or not, and that a new concept may clear.
    bool mayStartNewConcept() const;
    /// After 0, 1, 2 … consecutive failures: 3, 8, 13 … seconds, at most 30.
    Duration pollDelay() const;
    /// A job or a failure to follow.
    bool wantsPolling() const { return active() || delayed; }

    Task<> load();
    Task<> confirmCost();
    Task<> submit();
    Task<> refresh();
    Task<> persist();
    Task<> changePhoto(QString file);
    Task<> changeCamera(Json selection);
    Task<> select(QString templateId);
    Task<bool> startNewConcept();
    void merge(const Json& answer);
    void dispose() { disposed = true; }

    // What the page reads and sets.
    QString resultKey;
    QString photo;
    QString selected = "lipstick";
    Json camera;
    QString sourceId;
    QString jobId;
    QString requestId;
    std::optional<Json> orbit;
    std::optional<Json> job;
    std::optional<Json> quote;
    bool enabled = false;
    bool background = false;
    bool busy = false;
    bool delayed = false;
    bool loading = false;
    bool consent = false;
    bool sharing = false;
    int errors = 0;
    bool disposed = false;
    std::optional<Json> catalogTemplates;
    Json catalog = Json::object();

private:
    bool alive() const { return !disposed && setup_.sameAccount(); }
    void emitChange() const;
    Json draft() const;
    void restore(const Json& stored, bool callerPhoto);
    /// The job was handed in and is not the draft's: it is shown, and the stored draft is left alone.
    bool showsForeignJob() const { return foreign_; }

    Setup setup_;
    bool foreign_ = false;
};

} // namespace sv
