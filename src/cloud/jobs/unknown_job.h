#pragma once

#include "base/time/clock.h"

#include <QString>

#include <exception>
#include <optional>

namespace sv {

/// What a page hears when the service says that it does not know a job that it had accepted. A service that
/// has not caught up says so too, so one answer proves nothing: the page keeps the job and goes on following
/// it, and gives it up only once every read over `window` has said the same, and at least as many reads in a
/// row as the page makes in that time. Only then does the page apply its own rule for a job that is gone.
class UnknownJob {
public:
    static constexpr Duration window = 60s;

    /// `interval` is the pace at which the page reads the job.
    UnknownJob(const Clock& clock, Duration interval);

    /// Reads the failure of one read of the job. True once the job counts as unknown to the service. A
    /// failure that is not "unknown" (no answer, a service in trouble) neither counts nor breaks the run.
    bool failed(const std::exception& failure);
    bool failed(const std::exception_ptr& failure);
    /// Reads the failure as `failed` does. True when it is an "unknown" that the page reads past, following
    /// the job on as if the read had not been made; false for any other failure, and once the job is given
    /// up.
    bool readPast(const std::exception& failure);
    /// Forgets what was heard: the service answered with the job, or the page follows another one.
    void clear() { since_.reset(), heard_ = 0; }
    /// "Unknown" was heard and the job is not given up yet.
    bool isDoubted() const { return heard_ > 0 && !isGivenUp(); }
    bool isGivenUp() const;
    /// Whether a line that tells the job's state (its progress, the last answer's message) may show: not once
    /// the job is given up, since the state that it told is no longer known. The page's words for a job that
    /// is gone then stand alone, until an answer with the job comes (`clear`).
    bool tellsState() const { return !isGivenUp(); }
    /// `line`, a line of the job's state, while `tellsState`; nothing after.
    QString stateLine(const QString& line) const { return tellsState() ? line : QString(); }

    /// The reads in a row that a page of this pace needs: those of `window`, and the first.
    int readsNeeded() const { return needed_; }

private:
    const Clock& clock_;
    int needed_;
    int heard_ = 0;
    std::optional<Duration> since_;
};

} // namespace sv
