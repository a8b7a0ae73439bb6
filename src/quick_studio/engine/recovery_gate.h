#pragma once

#include <QSet>
#include <QString>

#include <exception>

namespace sv {

/// The projects that polling must not ask for, because the service said that it no longer knows them. Only
/// the member's own reconnect opens the gate again.
class BeautyRecoveryGate {
public:
    /// Closes the gate for a 404 or 410 of the beauty service; any other failure changes nothing.
    void recordFailure(const QString& projectId, const std::exception& failure);
    bool canPoll(const QString& projectId) const { return !blocked_.contains(projectId); }
    void retryExplicitly() { blocked_.clear(); }

private:
    QSet<QString> blocked_;
};

} // namespace sv
