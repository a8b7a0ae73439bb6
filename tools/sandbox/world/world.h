#pragma once

#include "sandbox/server/faults.h"
#include "sandbox/world/assets.h"
#include "sandbox/world/jobs.h"
#include "sandbox/world/ledger.h"
#include "sandbox/world/members.h"

namespace sv::sandbox {

struct Options {
    /// Holds the state, the certificate, settings.json and requests.jsonl.
    std::filesystem::path dir;
    /// The folder whose "assets/…" the file store serves.
    std::filesystem::path fileStore = {};
    /// Otherwise time stands still between calls of `advance`, as tests want it.
    bool timeRuns = false;
};

/// Everything that the service knows. References into it stay valid until their record is removed.
class World {
public:
    explicit World(Options options);

    const Options options;
    Members members;
    Assets assets;
    Jobs jobs;
    Ledger ledger;
    Faults faults;

    /// A stored JSON object that belongs to one area; empty at first.
    Json& section(const std::string& name);
    /// The content of settings.json.
    Json& settings() { return section("settings"); }

    /// Since the epoch.
    Millis now() const;
    void advance(Millis time) { advanced_ += time; }

    /// Starts and charges the job, or gives the one that its request id has already started.
    /// The same request id with another input is malformed.
    Job& startJob(Job job);
    /// The id of the job's result, made at the first call from a picture that its owner uploaded.
    std::string pictureOf(Job& job, const std::string& sourceAsset);
    std::string filmOf(Job& job, const std::string& sourceAsset);
    /// A picture of the member's that the service approved as their own, as a finished makeover of an earlier
    /// visit leaves it, made without a charge.
    std::string approvedPicture(const std::string& member);

    /// Writes the state when it has changed.
    void store();

private:
    std::map<std::string, Json> sections_;
    Millis opened_;
    Millis advanced_ = {};
    std::string stored_;
};

} // namespace sv::sandbox
