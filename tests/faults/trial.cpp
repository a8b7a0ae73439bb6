#include "trial.h"

#include "base/files.h"
#include "beauty/saved/complete_mp4.h"
#include "core/store/snapshots.h"
#include "support/basics/wait.h"

#include <QDirIterator>

namespace sv::test {
namespace {

QStringList entriesBelow(const QString& folder, QDir::Filters kinds, const QStringList& patterns = {}) {
    QStringList paths;
    for (QDirIterator entries(folder, patterns, kinds, QDirIterator::Subdirectories); entries.hasNext();)
        paths << entries.next();
    return paths;
}

/// The states of all accounts, as text.
std::string loadStores(const QString& home) {
    std::string states;
    for (const QString& folder : entriesBelow(home, QDir::Dirs, {"user-*", "guest-*"})) {
        const snapshots::Loaded loaded = snapshots::loadNewest(folder);
        EXPECT_FALSE(loaded.recovered) << folder.toStdString();
        states += loaded.state.dump();
    }
    return states;
}

std::vector<sandbox::Job> paidJobs(sandbox::Sandbox& sandbox) {
    return sandbox.with([](sandbox::World& world) {
        std::vector<sandbox::Job> jobs;
        for (const sandbox::Charge& charge : world.ledger.charges())
            jobs.push_back(world.jobs.get(charge.owner, charge.kind, charge.requestId));
        return jobs;
    });
}

/// What was paid for, in the order of its charges, so that a failure shows which request came twice.
std::string paidList(const std::vector<sandbox::Job>& jobs) {
    std::string list;
    for (const sandbox::Job& job : jobs)
        list += (list.empty() ? "" : ", ") + job.kind + " " + job.requestId;
    return list;
}

QByteArray resultOf(const sandbox::Job& job, sandbox::Sandbox& sandbox) {
    return QByteArray::fromStdString(
        sandbox.with([&](sandbox::World& world) { return world.assets.bytes(job.owner, job.result); }));
}

/// A project of the makeup studio, whose look is a name; the quick studio's projects are of the same kind.
bool isMakeupStudioProject(const sandbox::Job& job) {
    return job.kind == "beauty-project" && job.input.contains("look") && job.input["look"].is_string();
}

/// What the store must hold for a paid job to be found again: its request id. The coach chat keeps an image's
/// request id in memory only, by design, and finds the image again through its session, whose creating
/// request is what the store keeps. The makeup studio's journal drops a request once the service has answered
/// it with a project id, and the makeup history lists that project from the service; so a project with an id
/// asks nothing of the store.
std::string keptFor(const sandbox::Job& job, sandbox::Sandbox& sandbox) {
    if (isMakeupStudioProject(job) && !job.id.empty())
        return {};
    if (job.kind != "coach-image")
        return job.requestId;
    return sandbox.with([&](sandbox::World& world) {
        for (const auto& [id, stored] : world.section("coachEngine").items()) {
            for (const Json& image : stored["session"]["images"]) {
                if (image["requestId"] == job.requestId)
                    return stored["requestId"].get<std::string>();
            }
        }
        return job.requestId;
    });
}

} // namespace

bool isLongRun() {
    return qEnvironmentVariableIsSet("STARVALE_ALL_FAULTS");
}

std::vector<Lane> allLanes(bool builtProgram) {
    std::vector<Lane> lanes;
    for (std::size_t road = 0; road < roads().size(); ++road) {
        if (builtProgram && roads()[road].insideTheTestOnly)
            continue;
        for (int index = 0; index < Lane::count; ++index)
            lanes.push_back({road, index});
    }
    return lanes;
}

QStringList unfinishedFiles(const QString& home) {
    return entriesBelow(home, QDir::Files, {"*.partial", "*.part", "*.pending"});
}

void expectSound(const Road& road, const QString& home, sandbox::Sandbox& sandbox) {
    const std::string stored = loadStores(home);
    const std::vector<sandbox::Job> jobs = paidJobs(sandbox);
    EXPECT_LE(jobs.size(), road.jobs) << "Paid too often: " << paidList(jobs);
    QByteArrayList results;
    for (const sandbox::Job& job : jobs) {
        EXPECT_THAT(stored, testing::HasSubstr(keptFor(job, sandbox)));
        if (!job.result.empty())
            results << resultOf(job, sandbox);
    }

    const QStringList unfinished = unfinishedFiles(home);
    for (const QString& path : entriesBelow(home, QDir::Files)) {
        // A guide's mark, and a program's lock on its screens' folders and the takeover of one, say all by
        // being there.
        if (unfinished.contains(path) || path.endsWith(".seen") || path.endsWith(".lock") ||
            path.endsWith(".lock.rmlock"))
            continue;
        const QByteArray bytes = readFile(path);
        // A take is the member's own clip, copied in.
        EXPECT_TRUE(results.contains(bytes) || parseJson(bytes) || !QImage::fromData(bytes).isNull() ||
                    completeMp4(bytes))
            << "Not whole: " << path.toStdString();
    }
    EXPECT_THAT(sandbox.malformed(), testing::IsEmpty());
}

void expectArrived(const Road& road, const QString& home, sandbox::Sandbox& sandbox,
                   const QString& resultFile) {
    expectSound(road, home, sandbox);
    const std::vector<sandbox::Job> jobs = paidJobs(sandbox);
    ASSERT_EQ(jobs.size(), road.jobs) << paidList(jobs);
    if (road.savesAFile)
        EXPECT_TRUE(readFile(resultFile) == resultOf(jobs.back(), sandbox)) << "The saved file differs.";
}

} // namespace sv::test
