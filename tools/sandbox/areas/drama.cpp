// Drama set stills: one job renders the member's photo into a set as five cameras see it. Each camera is
// started on its own and takes a while; the day's first set is free, every other costs 100 points.
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

// Keeps each set as a job whose notes hold an entry for each camera, cam1 to cam5. Creating the
// job starts no camera; startCam() only notes the time. Each description then works out a camera's
// state from that time and the world's clock, and makes the picture when it first finds the camera
// done. No timer is involved, so moving the world's time is enough to finish a camera.
constexpr auto kind = "drama";
constexpr int price = 100;
constexpr int freePerDay = 1;
constexpr int cameras = 5;
constexpr Millis camTime = std::chrono::seconds(15);

const std::vector<Json> setIds = {"kdrama-stairs", "kdrama-rain", "kdrama-palace", "retro-1920",
                                  "retro-1988",    "retro-2002",  "anime-rooftop", "anime-transform",
                                  "anime-forest",  "studio-sofa", "studio-hall-a", "studio-theater"};

// The first ten characters of an ISO time are its date, YYYY-MM-DD.
std::string today(World& world) {
    return isoTime(world.now()).substr(0, 10);
}

// Counts the member's sets of today that cost nothing, without looking at how they ended, so a
// failed free set still uses up the day's turn.
int freeLeft(World& world, const std::string& member) {
    int used = 0;
    for (const Job* job : world.jobs.of(member, kind))
        used += job->points == 0 && isoTime(job->started).substr(0, 10) == today(world);
    return std::max(0, freePerDay - used);
}

// More than a read: it can store a new asset, note its id and set the job's result.
Json describeCam(World& world, Job& job, int n) {
    // Looking up a camera not yet started leaves a null here, which counts as pending until
    // startCam() writes a start time.
    Json& notes = job.notes["cam" + std::to_string(n)];
    Json answer = {{"n", n}, {"state", "pending"}};
    if (!notes.is_object() || !notes.contains("started"))
        return answer;
    // Started at 0, a camera renders up to 14,999 ms and is done from 15,000 ms on.
    if (world.now() - Millis(notes["started"].get<std::int64_t>()) < camTime) {
        answer["state"] = "rendering";
        return answer;
    }
    // The flag belongs to the whole job: every started camera ends this way once its time is over,
    // while the others stay pending.
    if (job.fails) {
        answer["state"] = "attention";
        return answer;
    }
    // A given asset replaces even one noted earlier. Otherwise the picture is made once and its id
    // kept; without the note each poll would add another asset.
    if (!job.givenAsset().empty()) {
        notes["assetId"] = job.givenAsset();
    } else if (!notes.contains("assetId")) {
        const std::string source = world.assets.bytes(job.owner, job.input["sourceId"]);
        notes["assetId"] = world.assets.add(job.owner, "image/png", treatPicture(source, n)).id;
    }
    // The front two-shot stands for the job's result.
    if (n == 2)
        job.result = notes["assetId"];
    answer["state"] = "completed";
    answer["assetId"] = notes["assetId"];
    return answer;
}

Response describe(World& world, Job& job) {
    Json cams = Json::array();
    for (int n = 1; n <= cameras; ++n)
        cams.push_back(describeCam(world, job, n));
    // The client knows the job by the requestId it chose itself.
    return Response::json({{"id", job.requestId}, {"setId", job.input["setId"]}, {"cams", cams}});
}

Response status(World& world, const Request& request) {
    return Response::json({{"freeRemaining", freeLeft(world, request.member)},
                           {"balance", world.ledger.balance(request.member)}});
}

Response create(World& world, const Request& request) {
    const Json body = request.json({{"requestId", shape::id()},
                                    {"sourceId", shape::id()},
                                    {"setId", shape::oneOf(setIds)},
                                    {"consent", shape::is(true)}});
    if (!world.assets.get(request.member, body["sourceId"]).mime.starts_with("image/"))
        throw Malformed("sourceId is no picture");
    // A retry keeps the price settled at first. Worked out anew, a free set would now cost 100
    // points, as it has itself used up the day's turn, and could be refused with 402.
    if (Job* started = world.jobs.findByRequest(request.member, kind, body["requestId"]))
        return describe(world,
                        world.startJob({request.member, kind, body["requestId"], body, started->points}));
    const int points = freeLeft(world, request.member) > 0 ? 0 : price;
    // A free set passes with an empty balance, since 0 is not below 0.
    if (world.ledger.balance(request.member) < points)
        throw Refusal(402, "포인트가 부족합니다.");
    return describe(world, world.startJob({request.member, kind, body["requestId"], body, points}));
}

Response startCam(World& world, const Request& request) {
    Job& job = world.jobs.get(request.member, kind, request.captures[0]);
    const std::string& cam = request.captures[1];
    // "cam3" gives 3. A name of another length or beginning gives 0 and ends in the same 404 as
    // "cam0" or "cam9".
    const int n = cam.size() == 4 && cam.starts_with("cam") ? cam[3] - '0' : 0;
    if (n < 1 || n > cameras)
        throw Refusal(404, "없는 카메라입니다.");
    request.json(shape::Fields{});
    Json& notes = job.notes["cam" + std::to_string(n)];
    // A second start keeps the first time, so it neither begins the 15 seconds again nor loses the
    // noted picture.
    if (!notes.is_object() || !notes.contains("started"))
        notes = {{"started", world.now().count()}};
    return describe(world, job);
}

const Area area([](Routes& routes) {
    routes.get("/v1/drama/status", status);
    routes.post("/v1/drama/jobs", create);
    routes.get("/v1/drama/{id}", readJob(kind, describe));
    routes.post("/v1/drama/{id}/{cam}", startCam);
});

} // namespace
} // namespace sv::sandbox
