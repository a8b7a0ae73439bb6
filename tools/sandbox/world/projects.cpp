#include "sandbox/world/projects.h"

#include "sandbox/media/picture.h"

namespace sv::sandbox {

QuickProject addQuickProject(World& world, const std::string& owner, const std::string& kind,
                             const std::string& headline, std::string photo) {
    if (photo.empty())
        photo = samplePicture({180, 320});
    const std::string sourceId = world.assets.add(owner, probePicture(photo).mime, photo).id;
    Job& job = world.startJob(
        {.owner = owner, .kind = "beauty-project", .requestId = sourceId, .points = 0, .duration = {}});
    const std::string assetId =
        kind == "candidate" ? world.pictureOf(job, sourceId) : world.filmOf(job, sourceId);

    const std::string operationId = assetId.substr(0, 24);
    Json operation{{"id", operationId},
                   {"kind", kind},
                   {"state", "review"},
                   {"assetId", assetId},
                   {"created", isoTime(job.started)}};
    if (!headline.empty())
        operation["direction"]["headline"] = headline;
    Json& project = job.notes["project"];
    project["sourceId"] = sourceId;
    project["policy"]["brief"]["mode"] = "quick";
    project["operations"][operationId] = operation;
    return {job.id, operationId, sourceId, assetId};
}

} // namespace sv::sandbox
