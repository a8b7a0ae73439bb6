/*
 * Keeps the state of the sandbox service in memory and in a single JSON file. The constructor
 * restores members, assets, jobs, ledger, sections and the clock offset, and store writes the same
 * keys back, so both must change together; faults are not among them. Jobs come in through
 * startJob, and pictureOf and filmOf later make their results on demand.
 */
#include "sandbox/world/world.h"

#include "sandbox/common.h"
#include "sandbox/media/film.h"
#include "sandbox/media/picture.h"

namespace sv::sandbox {
namespace {

constexpr auto stateFile = "state.json";

Millis systemTime() {
    return std::chrono::duration_cast<Millis>(std::chrono::system_clock::now().time_since_epoch());
}

} // namespace

// The asset folder is taken from options, not from given, which has been moved from by then. When
// readFile gives nothing, the world stays empty.
World::World(Options given)
    : options(std::move(given)), assets(options.dir / "assets"), opened_(systemTime()) {
    const auto stored = readFile(options.dir / stateFile);
    if (!stored)
        return;
    const Json state = Json::parse(*stored);
    members.load(state.at("members"));
    assets.load(state.at("assets"));
    jobs.load(state.at("jobs"));
    ledger.load(state.at("ledger"));
    state.at("sections").get_to(sections_);
    advanced_ = Millis(state.at("advanced").get<std::int64_t>());
}

void World::store() {
    const Json state{{"members", members.save()}, {"assets", assets.save()}, {"jobs", jobs.save()},
                     {"ledger", ledger.save()},   {"sections", sections_},   {"advanced", advanced_.count()}};
    // The replace handler substitutes bytes that are not valid UTF-8, where the default handler
    // would throw.
    std::string text = state.dump(1, ' ', false, Json::error_handler_t::replace);
    if (text == stored_)
        return;
    writeFile(options.dir / stateFile, text);
    // Remembered only after the write, so a write that throws is tried again by the next call.
    stored_ = std::move(text);
}

Json& World::section(const std::string& name) {
    return sections_.try_emplace(name, Json::object()).first->second;
}

Millis World::now() const {
    return (options.timeRuns ? systemTime() : opened_) + advanced_;
}

Job& World::startJob(Job job) {
    if (Job* started = jobs.findByRequest(job.owner, job.kind, job.requestId)) {
        if (started->input != job.input)
            throw Malformed("a request id is used again with another body");
        return *started;
    }
    job.started = now();
    // Charged before the job is added, so a charge that throws leaves no job behind. The fields
    // are copied here because the next line moves the job away.
    ledger.charge({job.owner, job.requestId, job.kind, job.points, job.started});
    return jobs.add(std::move(job));
}

std::string World::pictureOf(Job& job, const std::string& sourceAsset) {
    // An asset given with the job wins over a made one. Otherwise the new id is kept in result,
    // and later calls return it without treating the picture again.
    if (!job.givenAsset().empty())
        return job.givenAsset();
    if (job.result.empty())
        job.result =
            assets.add(job.owner, "image/png", treatPicture(assets.bytes(job.owner, sourceAsset))).id;
    return job.result;
}

std::string World::approvedPicture(const std::string& member) {
    const std::string asset = assets.add(member, "image/png", samplePicture({240, 320})).id;
    Job makeover{member, "makeover", randomId(), {{"originalId", asset}}};
    makeover.result = asset;
    makeover.notes["approved"] = true;
    jobs.add(std::move(makeover));
    return asset;
}

std::string World::filmOf(Job& job, const std::string& sourceAsset) {
    if (!job.givenAsset().empty())
        return job.givenAsset();
    if (job.result.empty())
        job.result = assets.add(job.owner, "video/mp4", makeFilm(assets.bytes(job.owner, sourceAsset))).id;
    return job.result;
}

} // namespace sv::sandbox
