/*
 * Builds the requests of a makeover and reads its state from the answers: makeoverRequest makes
 * the body for startMakeover, and the same request id then addresses the job in readMakeover and
 * approveMakeover.
 */
#include "cloud/jobs/identity_makeover.h"

#include "base/http/http_message.h"

namespace sv {
namespace {

QString pathOf(const QString& requestId) {
    return "/v1/identity-makeovers/" + pathSegment(requestId);
}

} // namespace

// A state other than the three known texts becomes Unknown instead of failing.
MakeoverJob MakeoverJob::from(const Json& answer) {
    const QString state = textAt(answer, "state");
    return {.id = textAt(answer, "id"),
            .state = state == "generating"  ? State::Generating
                     : state == "completed" ? State::Completed
                     : state == "attention" ? State::Attention
                                            : State::Unknown,
            .originalId = textAt(answer, "originalId"),
            .assetId = textAt(answer, "assetId")};
}

Json makeoverRequest(const QString& requestId, const QString& originalId, const QString& styleId) {
    Json request = {{"requestId", requestId}, {"originalId", originalId}};
    // Without a style the key is left out, not sent empty.
    if (!styleId.isEmpty())
        request["styleId"] = styleId;
    // Set without a parameter, so the caller must have the member's consent before building the
    // request.
    request["consent"] = true;
    return request;
}

Task<Json> startMakeover(CloudApi& cloud, Json request) {
    return cloud.call("POST", "/v1/identity-makeovers/jobs", std::move(request));
}

Task<Json> readMakeover(CloudApi& cloud, const QString& requestId) {
    return cloud.call("GET", pathOf(requestId));
}

Task<Json> approveMakeover(CloudApi& cloud, const QString& requestId) {
    return cloud.call("POST", pathOf(requestId) + "/approve", Json::object());
}

} // namespace sv
