#pragma once

#include "sandbox/world/world.h"

namespace sv::sandbox {

struct QuickProject {
    std::string id;
    std::string operationId;
    std::string sourceId;
    std::string assetId;
};

/// Gives `owner` a finished quick-studio project with one result. `kind` is "candidate" for a picture, or
/// "film" or "voice". An empty `headline` is left out.
QuickProject addQuickProject(World& world, const std::string& owner, const std::string& kind,
                             const std::string& headline = {}, std::string photo = {});

} // namespace sv::sandbox

namespace sv::sandbox {

/// Whether a "beauty-project" job is the quick studio's, whose record holds its operations, rather than the
/// makeup studio's.
bool isQuickProject(const Job& project);

/// The project record of a "beauty-project" job, as its snapshot carries it.
Json& projectOf(Job& project);

/// Moves the project's running operations on with the sandbox's time; each change raises its revision.
void advanceProject(World& world, Job& project);

/// The job behind one operation of a project, which charges once a request id.
inline constexpr auto operationKind = "quick-operation";

} // namespace sv::sandbox
