#pragma once

#include "cloud/jobs/unknown_job.h"

#include <QSet>
#include <QString>

#include <exception>
#include <map>

namespace sv {

/// The projects that polling must not ask for, because the service has said for a while that it no longer
/// knows them (`UnknownJob`). Only the member's own reconnect opens the gate again.
class BeautyRecoveryGate {
public:
    /// `interval` is the pace of the polls.
    BeautyRecoveryGate(const Clock& clock, Duration interval) : clock_(clock), interval_(interval) {}

    /// Counts a 404 or 410 of the beauty service, and closes the gate once they have gone on for a while;
    /// any other failure changes nothing.
    void recordFailure(const QString& projectId, const std::exception& failure);
    /// The service answered with the project: it knows it.
    void recordAnswer(const QString& projectId) { heard_.erase(projectId); }
    bool canPoll(const QString& projectId) const { return !blocked_.contains(projectId); }
    /// Whether a line of the project's state may show: not once it is given up, as `UnknownJob::tellsState`.
    bool tellsState(const QString& projectId) const { return canPoll(projectId); }
    void retryExplicitly() {
        blocked_.clear();
        heard_.clear();
    }

private:
    const Clock& clock_;
    Duration interval_;
    QSet<QString> blocked_;
    std::map<QString, UnknownJob> heard_;
};

} // namespace sv
