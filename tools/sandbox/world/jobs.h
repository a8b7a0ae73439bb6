#pragma once

#include "sandbox/common.h"

#include <list>
#include <set>

namespace sv::sandbox {

/// A generation. Its phase follows from the sandbox's time; each area words it in its own states.
struct Job {
    enum class Phase { queued, running, done, failed };

    std::string owner;
    /// Names the area's kind of job, such as "makeover".
    std::string kind;
    std::string requestId;
    /// The request's body.
    Json input = Json::object();
    int points = 10;
    Millis duration = std::chrono::seconds(5);

    std::string id = {};
    Millis started = {};
    bool fails = false;
    /// The asset that the job made; see `World::pictureOf` and `World::filmOf`.
    std::string result = {};
    /// Whatever else the area keeps about the job.
    Json notes = Json::object();

    Phase phase(Millis now) const;
    /// The id that the job names for each of its results in place of an asset that it made, as a service
    /// gone wrong would (`Jobs::answerNextWith`); empty for a job that makes its own.
    std::string givenAsset() const;
    /// Whether its reads are answered "not found" at `now` (`Jobs::hideNext`).
    bool isHidden(Millis now) const;
};

class Jobs {
public:
    /// Use `World::startJob`, which also charges.
    Job& add(Job job);
    /// Null when the member has no such job.
    Job* findByRequest(const std::string& owner, const std::string& kind, const std::string& requestId);
    /// Finds by job id or request id; refuses with 404 when the member has no such job.
    Job& get(const std::string& owner, const std::string& kind, const std::string& id);
    /// Oldest first.
    std::vector<Job*> of(const std::string& owner, const std::string& kind);
    void remove(const Job& job);
    /// The next job of this kind will end as failed.
    void failNext(const std::string& kind) { failing_.insert(kind); }
    /// The next job of this kind will name `assetId` for each of its results, whatever that id is.
    void answerNextWith(const std::string& kind, std::string assetId) { given_[kind] = std::move(assetId); }
    /// The next job of this kind is answered "not found" by its reads for `time` after it started, as by a
    /// service that has lost sight of it for a while.
    void hideNext(const std::string& kind, Millis time) { hidden_[kind] = time; }

    Json save() const;
    void load(const Json& saved);

private:
    std::list<Job> jobs_;
    std::set<std::string> failing_;
    std::map<std::string, std::string> given_;
    std::map<std::string, Millis> hidden_;
};

} // namespace sv::sandbox
