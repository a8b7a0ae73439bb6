#pragma once

#include "base/async/single_flight.h"
#include "base/async/task_owner.h"
#include "base/json.h"
#include "base/time/clock.h"

namespace sv {

class CloudApi;

/// The feature switches and short texts that operators change on the service without a release.
/// Until a load succeeds there are no texts and every feature is on.
class OperatorRuntime : public TaskOwner {
    Q_OBJECT

public:
    OperatorRuntime(std::shared_ptr<CloudApi> api, std::shared_ptr<Clock> clock);

    /// Loads at most once in 30 seconds, a failed load counting too. Callers share a load. Never fails.
    Task<> refresh();

    const Json& values() const { return values_; }
    /// Only the value false switches a feature off.
    bool feature(std::string_view key) const;
    /// The wording of a {"ko", "en"} entry for the current language; English stands in for a missing Korean.
    static QString text(const Json& entry);

signals:
    void changed();

private:
    Task<> load();

    std::shared_ptr<CloudApi> api_;
    std::shared_ptr<Clock> clock_;
    Json values_ = Json::object();
    std::optional<Duration> finishedAt_;
    SingleFlight<> flight_;
};

} // namespace sv
