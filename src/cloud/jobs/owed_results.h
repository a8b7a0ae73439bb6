#pragma once

#include "base/async/task.h"
#include "base/file_failure.h"
#include "base/json.h"
#include "base/time/clock.h"
#include "cloud/jobs/unknown_job.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <map>
#include <memory>
#include <vector>

namespace sv {

class CorvelStore;

/// What one job owes the member: each result that it names (a camera's still, an image of a sequence, a
/// task's film) is owed until it is kept or has failed with a message. A job is finished for the member only
/// then, not when the service says that it has ended: until then the page offers no paid action of the job
/// again and says that the results are still being kept.
///
/// Results are named by the page's own keys. What the page has kept on disk is kept again at the next start
/// by the same rule, so nothing of this needs storing beyond the job's place on its road's list
/// (`listOwedJob`).
class OwedResults {
public:
    /// `interval` is the pace at which the page asks for the results again.
    OwedResults(const Clock& clock, Duration interval);

    /// A result that the job has named; one that is known already keeps its state.
    void owe(const QString& result);
    void keep(const QString& result);
    /// The result will not come: the page shows `message` in its place.
    void fail(const QString& result, QString message);
    /// Reads a fetch of `result` that failed. It fails with "The service sent a result that cannot be
    /// fetched." when asking again brings the same: an id that is none, a refusal, or a minute of "not found"
    /// read as `UnknownJob` reads a job. Otherwise, also when this computer could not write the file, it
    /// stays owed and is fetched at the next read. True when it has failed.
    ///
    /// A file that could not be written for want of space or of the right to write (`RefusedFile::cause`)
    /// makes `cannotSave` true until a result is kept, and puts the system's reason in the debug log
    /// ("starvale.results") once for that stretch, not at every fetch again.
    bool fetchFailed(const QString& result, const std::exception& failure);
    bool fetchFailed(const QString& result, const std::exception_ptr& failure);

    /// Why this computer could not keep the results lately, or `Other` when it could, or when it failed for
    /// a reason that is none of the member's to mend.
    RefusedFile::Cause cannotSave() const { return cannotSave_; }
    /// What the page shows while `cannotSave`, in the member's language; empty while the results can be
    /// kept. Each page that keeps results shows this one text in place of its own word of saving.
    QString cannotSaveText() const { return cannotSaveText(cannotSave_); }
    /// What a page shows while this computer cannot save results for `cause`; empty for `Other`.
    static QString cannotSaveText(RefusedFile::Cause cause);
    /// The page's line while the job's results come down, from its own words of keeping them (`saving`):
    /// while a result is owed and this computer cannot save it, the page's words for that (`unsaved`, by
    /// default `cannotSaveText`) stand in their place. The first result kept ends that, so the page's words
    /// come back with it.
    QString savingLine(const QString& saving, const QString& unsaved = {}) const;
    /// The same for one result, `result`: `saving` while it is not owed.
    QString savingLineOf(const QString& result, const QString& saving, const QString& unsaved = {}) const;

    bool isOwed(const QString& result) const;
    bool isKept(const QString& result) const;
    bool hasFailed(const QString& result) const;
    /// Nothing is owed: every result named so far is kept or has failed.
    bool isSettled() const;
    /// Owed results, in the order in which they were named.
    QStringList owed() const;
    /// Failed results, in the order in which they were named, and the message of each.
    std::vector<std::pair<QString, QString>> failures() const;

    /// The page follows another job.
    void clear();

private:
    enum class State { Owed, Kept, Failed };
    struct Result {
        QString key;
        State state = State::Owed;
        QString message;
        /// Its fetches answered "not found", read as a job's reads are.
        UnknownJob unknown;
    };

    Result* find(const QString& key);
    const Result* find(const QString& key) const;
    Result& at(const QString& key);

    const Clock& clock_;
    Duration interval_;
    std::vector<Result> results_;
    RefusedFile::Cause cannotSave_ = RefusedFile::Cause::Other;
};

/// The jobs of one road whose results are still owed, kept in the account's store under one key that the
/// road names: an object from job id to the road's own record of the job, what it needs to ask for it again.
/// A job is listed in the change that stores its request, before it is sent, and leaves the list only once
/// its results are settled. So a start after a kill fetches it again, and a newer job is listed beside it,
/// never in its place.
///
/// Lists `jobId` in `state`, for a change of the store; a job already listed keeps its record.
void listOwedJob(Json& state, const std::string& key, const QString& jobId, Json record = Json::object());
Task<> listOwedJob(std::shared_ptr<CorvelStore> store, std::string key, QString jobId,
                   Json record = Json::object());
/// Takes a job whose results are settled off the list. A write that fails leaves it listed, to be asked for
/// again at the next start.
Task<> settleOwedJob(std::shared_ptr<CorvelStore> store, std::string key, QString jobId);
/// The jobs listed under `key`, with their records, in the order in which they were listed.
std::vector<std::pair<QString, Json>> owedJobs(const CorvelStore& store, const std::string& key);
bool isOwedJob(const CorvelStore& store, const std::string& key, const QString& jobId);

/// The listed jobs to ask for now. A paid job stays listed, however long the service does not know it, so
/// what the list costs is bounded instead: a job that the service has not known for a day is asked for at
/// most once a day (`owedJobUnknownPace`); any other is asked for at each opening. A road reads the list
/// only after its page's first frame, and tells each answer to `noteOwedJobRead`.
std::vector<std::pair<QString, Json>> owedJobsDue(const CorvelStore& store, const std::string& key,
                                                  const Clock& clock);
/// Notes what an ask for a listed job brought: `unknown` when the service answered that it does not know
/// the job, false when it answered with it. The record keeps, under "lookedFor", since when the service
/// has not known the job and when it was last asked for; a record without it is one the service knew.
/// Only a change of what the pace needs is written. A write that fails leaves the record as it was.
Task<> noteOwedJobRead(std::shared_ptr<CorvelStore> store, std::string key, QString jobId, bool unknown,
                       const Clock& clock);
/// How long a job that the service does not know waits between two asks, once it has not known it that long.
inline constexpr Duration owedJobUnknownPace = std::chrono::hours(24);
/// The page's line for `count` earlier jobs whose results are still being looked for, in the member's
/// language; empty for none.
QString earlierResultsText(std::size_t count);

} // namespace sv
