#pragma once

// All that a file under areas/ needs.
#include "sandbox/media/film.h"
#include "sandbox/media/picture.h"
#include "sandbox/server/routes.h"
#include "sandbox/world/world.h"

#include <type_traits>

namespace sv::sandbox {

/// The route that reads one of the member's jobs of `kind`, by the job id or the request id in the path's
/// first placeholder; 404 for one that the member does not have. `describe(world, job)` words the job in the
/// area's own states, as a response or as JSON.
template <typename Describe>
Handler readJob(std::string kind, Describe describe) {
    return [kind = std::move(kind), describe](World& world, const Request& request) -> Response {
        request.expectNoBody();
        Job& job = world.jobs.get(request.member, kind, request.captures[0]);
        if (job.isHidden(world.now()))
            throw Refusal(404, "작업을 찾을 수 없습니다.");
        if constexpr (std::is_same_v<decltype(describe(world, job)), Response>)
            return describe(world, job);
        else
            return Response::json(describe(world, job));
    };
}

} // namespace sv::sandbox
