/*
 * Tracks in memory which named results of a job are still owed, and keeps in the account's store
 * the list of jobs to ask for again later. The class holds its results in one vector, in the order
 * named: `owe`, `keep`, `fail` and `fetchFailed` reach them through `at`, which adds an unseen key
 * as owed, while the queries add nothing. The free functions work on a JSON object from job id to
 * record, under a key that the caller gives. A job is listed, picked by `owedJobsDue`, noted by
 * `noteOwedJobRead` and taken off by `settleOwedJob`. The two halves share no state, so the caller
 * has to settle the listed job once its results are settled.
 */
#include "cloud/jobs/owed_results.h"

#include "base/errors.h"
#include "cloud/api/ids.h"
#include "cloud/jobs/failure_case.h"
#include "core/language/tr.h"
#include "core/store/corvel_store.h"

#include <QLoggingCategory>

#include <algorithm>
#include <optional>

namespace sv {
namespace {

// On by default: a result that this computer could not save is the first thing to read when a member asks
// why it has not come.
Q_LOGGING_CATEGORY(results, "starvale.results", QtInfoMsg)

constexpr auto lookedFor = "lookedFor";

// Anything but an integer gives nullopt, so that each caller chooses what a missing time means.
std::optional<qint64> millisecondsOf(const Json& record, const char* key) {
    const Json& value = valueAt(valueAt(record, lookedFor), key);
    return value.is_number_integer() ? std::optional(value.get<qint64>()) : std::nullopt;
}

} // namespace

OwedResults::OwedResults(const Clock& clock, Duration interval) : clock_(clock), interval_(interval) {}

OwedResults::Result* OwedResults::find(const QString& key) {
    const auto found = std::ranges::find(results_, key, &Result::key);
    return found == results_.end() ? nullptr : &*found;
}

const OwedResults::Result* OwedResults::find(const QString& key) const {
    const auto found = std::ranges::find(results_, key, &Result::key);
    return found == results_.end() ? nullptr : &*found;
}

// The reference points into `results_` and holds only until another key is added, since the vector
// may then move its elements.
OwedResults::Result& OwedResults::at(const QString& key) {
    if (Result* known = find(key))
        return *known;
    return results_.emplace_back(Result{.key = key, .unknown = UnknownJob(clock_, interval_)});
}

void OwedResults::owe(const QString& result) {
    at(result);
}

// Also turns a failed result into a kept one: a file that arrives late wins over the message.
void OwedResults::keep(const QString& result) {
    Result& kept = at(result);
    kept.state = State::Kept;
    kept.message.clear();
    // This computer writes again.
    cannotSave_ = RefusedFile::Cause::Other;
}

void OwedResults::fail(const QString& result, QString message) {
    Result& failed = at(result);
    // Kept is final here, so a late failure cannot hide a file that the page already has. A second
    // failure only replaces the message.
    if (failed.state == State::Kept)
        return;
    failed.state = State::Failed;
    failed.message = std::move(message);
}

bool OwedResults::fetchFailed(const QString& result, const std::exception& failure) {
    Result& fetched = at(result);
    // A settled result ignores the failure: nothing is counted and `cannotSave_` stays as it is.
    // The answer is true for a failed result and false for a kept one.
    if (fetched.state != State::Owed)
        return fetched.state == State::Failed;
    // A read that got no answer, or a service in trouble, neither counts nor breaks a run of "not found". A
    // file that this computer could not write (a full disk) is the service's answer still owed: fetched again
    // later.
    if (dynamic_cast<const FileError*>(&failure)) {
        const auto* refused = dynamic_cast<const RefusedFile*>(&failure);
        if (refused && refused->cause != RefusedFile::Cause::Other) {
            // Only the step away from `Other` is logged. A change from `NoSpace` to `NotWritable`
            // updates the cause without a second line.
            if (cannotSave_ == RefusedFile::Cause::Other)
                qCInfo(results).noquote() << "A result could not be saved:" << refused->reason;
            cannotSave_ = refused->cause;
        }
        return false;
    }
    const bool unusable = dynamic_cast<const UnusableResult*>(&failure) != nullptr;
    const FailureCase reading = classifyFailure(failure);
    // An unusable result or a refusal gives up at once. An unknown one has to pass the count of
    // `UnknownJob` first: at an interval of 5 s that takes 13 such answers, with at least 60 s
    // between the first and the last.
    bool givenUp = unusable || reading == FailureCase::Refused;
    if (!unusable && reading == FailureCase::Unknown)
        givenUp = fetched.unknown.failed(failure);
    // `fail` looks the key up again, but it exists by now, so nothing is added and `fetched` stays
    // valid.
    if (givenUp)
        fail(result, UnusableResult().message());
    return givenUp;
}

bool OwedResults::fetchFailed(const QString& result, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return fetchFailed(result, error);
    } catch (...) {
        // What is no `std::exception` cannot be classified, so it changes nothing and the present
        // state is the answer.
        return hasFailed(result);
    }
}

bool OwedResults::isOwed(const QString& result) const {
    const Result* known = find(result);
    return known && known->state == State::Owed;
}

bool OwedResults::isKept(const QString& result) const {
    const Result* known = find(result);
    return known && known->state == State::Kept;
}

bool OwedResults::hasFailed(const QString& result) const {
    const Result* known = find(result);
    return known && known->state == State::Failed;
}

// True as well while no result has been named, so a job's results have to be owed before this can
// tell that the job is finished.
bool OwedResults::isSettled() const {
    return std::ranges::none_of(results_, [](const Result& result) { return result.state == State::Owed; });
}

QStringList OwedResults::owed() const {
    QStringList keys;
    for (const Result& result : results_) {
        if (result.state == State::Owed)
            keys << result.key;
    }
    return keys;
}

std::vector<std::pair<QString, QString>> OwedResults::failures() const {
    std::vector<std::pair<QString, QString>> failed;
    for (const Result& result : results_) {
        if (result.state == State::Failed)
            failed.emplace_back(result.key, result.message);
    }
    return failed;
}

void OwedResults::clear() {
    results_.clear();
    cannotSave_ = RefusedFile::Cause::Other;
}

QString OwedResults::cannotSaveText(RefusedFile::Cause cause) {
    switch (cause) {
    case RefusedFile::Cause::NoSpace:
        return tr("이 컴퓨터의 저장 공간이 부족해 결과를 저장하지 못했어요. 저장할 수 있게 되면 바로 "
                  "보관할게요.");
    case RefusedFile::Cause::NotWritable:
        return tr("이 컴퓨터의 저장 폴더에 쓸 수 없어 결과를 저장하지 못했어요. 저장할 수 있게 되면 바로 "
                  "보관할게요.");
    case RefusedFile::Cause::Other:
        break;
    }
    return {};
}

QString OwedResults::savingLine(const QString& saving, const QString& unsaved) const {
    // The cause alone is not enough. It outlasts the last owed result when that one fails instead
    // of being kept, and the page's own words must return then too.
    if (isSettled() || cannotSave_ == RefusedFile::Cause::Other)
        return saving;
    return unsaved.isEmpty() ? cannotSaveText() : unsaved;
}

QString OwedResults::savingLineOf(const QString& result, const QString& saving,
                                  const QString& unsaved) const {
    if (!isOwed(result) || cannotSave_ == RefusedFile::Cause::Other)
        return saving;
    return unsaved.isEmpty() ? cannotSaveText() : unsaved;
}

void listOwedJob(Json& state, const std::string& key, const QString& jobId, Json record) {
    Json& listed = state[key];
    // A key that is new, or that holds something other than an object, starts as an empty list.
    if (!listed.is_object())
        listed = Json::object();
    const std::string id = jobId.toStdString();
    // Listing a job twice must not replace its record, which may already carry the times under
    // `lookedFor`.
    if (!listed.contains(id))
        listed[id] = std::move(record);
}

Task<> listOwedJob(std::shared_ptr<CorvelStore> store, std::string key, QString jobId, Json record) {
    // The lambda refers to this coroutine's own copies of the parameters, which live until the
    // change has ended.
    co_await store->change([&](Json& state) { listOwedJob(state, key, jobId, record); });
}

Task<> settleOwedJob(std::shared_ptr<CorvelStore> store, std::string key, QString jobId) {
    // Spares a write of the store for a job that is not listed.
    if (!isOwedJob(*store, key, jobId))
        co_return;
    try {
        co_await store->change([&](Json& state) {
            // `contains` comes first because `operator[]` on a missing key would add it to the
            // state.
            if (state.contains(key) && state[key].is_object())
                state[key].erase(jobId.toStdString());
            // The key goes with its last job, so no empty object stays behind.
            if (state.contains(key) && state[key].empty())
                state.erase(key);
        });
    } catch (const std::exception&) {
        // It stays listed, and the next start asks for it again.
    }
}

std::vector<std::pair<QString, Json>> owedJobs(const CorvelStore& store, const std::string& key) {
    std::vector<std::pair<QString, Json>> jobs;
    const Json listed = store.value(key);
    if (!listed.is_object())
        return jobs;
    for (const auto& [id, record] : listed.items())
        jobs.emplace_back(QString::fromStdString(id), record);
    return jobs;
}

// A job is held back only when it has been unknown for a whole pace and was asked for within the
// last one. With the pace of 24 h, one unknown for 30 h and asked for 3 h ago waits; one asked for
// 24 h ago is due, and so is one unknown for only 5 h.
std::vector<std::pair<QString, Json>> owedJobsDue(const CorvelStore& store, const std::string& key,
                                                  const Clock& clock) {
    const qint64 now = clock.millisecondsSinceEpoch();
    const qint64 pace = owedJobUnknownPace.count();
    std::vector<std::pair<QString, Json>> due;
    for (auto& [id, record] : owedJobs(store, key)) {
        const std::optional<qint64> unknownSince = millisecondsOf(record, "unknownSince");
        // A record without the time counts as asked for at the epoch, which makes it due.
        const qint64 askedAt = millisecondsOf(record, "askedAt").value_or(0);
        // A clock set back makes the job due, rather than never.
        const bool longUnknown = unknownSince && now - *unknownSince >= pace;
        if (!longUnknown || now - askedAt >= pace || now < askedAt)
            due.emplace_back(id, std::move(record));
    }
    return due;
}

Task<> noteOwedJobRead(std::shared_ptr<CorvelStore> store, std::string key, QString jobId, bool unknown,
                       const Clock& clock) {
    const Json listed = store->value(key);
    const std::string id = jobId.toStdString();
    // A late answer for a job that has left the list must not bring it back.
    if (!listed.is_object() || !listed.contains(id))
        co_return;
    const Json& record = listed[id];
    const qint64 now = clock.millisecondsSinceEpoch();
    const std::optional<qint64> unknownSince = millisecondsOf(record, "unknownSince");
    const bool noted = valueAt(record, lookedFor).is_object();
    // Only what changes the pace is written: the first "not found", an ask once it is long unknown, and the
    // first answer with the job after them.
    if (unknown ? unknownSince && now - *unknownSince < owedJobUnknownPace.count() : !noted)
        co_return;
    try {
        co_await store->change([&](Json& state) {
            // Looked up again in the state being changed, because the job may have been settled
            // since `listed` was read.
            if (!state.contains(key) || !state[key].is_object() || !state[key].contains(id) ||
                !state[key][id].is_object())
                return;
            Json& entry = state[key][id];
            if (!unknown) {
                entry.erase(lookedFor);
                return;
            }
            // The first `unknownSince` is carried over. If each ask renewed it, the job would
            // never count as long unknown and the slower pace would not begin.
            entry[lookedFor] = {{"unknownSince", millisecondsOf(entry, "unknownSince").value_or(now)},
                                {"askedAt", now}};
        });
    } catch (const std::exception&) {
        // The next opening asks for it as before.
    }
}

QString earlierResultsText(std::size_t count) {
    if (count == 0)
        return {};
    return tr("앞서 맡긴 작업 %1개의 결과를 아직 찾고 있어요.").arg(count);
}

bool isOwedJob(const CorvelStore& store, const std::string& key, const QString& jobId) {
    const Json listed = store.value(key);
    return listed.is_object() && listed.contains(jobId.toStdString());
}

} // namespace sv
