// Whether the coaching of the roster's coaches is connected. The section "coachingStatus" may replace the
// answer's "ready", "staff" and "publishedRoster".
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

Response status(World& world, const Request&) {
    Json answer = {{"ready", true},
                   {"staff",
                    {{{"field", "dance"}, {"id", "coach_d01"}},
                     {{"field", "dance"}, {"id", "coach_d02"}},
                     {{"field", "acting"}, {"id", "coach_a01"}}}},
                   {"publishedRoster", {{{"field", "acting"}, {"id", "coach_a02"}}}}};
    for (const auto& [key, value] : world.section("coachingStatus").items())
        answer[key] = value;
    return Response::json(answer);
}

const Area area([](Routes& routes) { routes.get("/v1/coaching/status", status); });

} // namespace
} // namespace sv::sandbox
