#pragma once

#include "cloud/api/cloud_api.h"

namespace sv {

/// The service's job that restyles a photo, behind both Photo Select and the glow up. A job's id is its
/// request id.
struct MakeoverJob {
    enum class State { Unknown, Generating, Completed, Attention };

    QString id;
    State state = State::Unknown;
    /// The uploaded photo and, once completed, the result.
    QString originalId;
    QString assetId;

    static MakeoverJob from(const Json& answer);
};

/// The body that starts a job. The ids are those of uploads; `styleId` is empty without a style sheet.
Json makeoverRequest(const QString& requestId, const QString& originalId, const QString& styleId = {});

// Each fails as `CloudApi::call` does.

Task<Json> startMakeover(CloudApi& cloud, Json request);
Task<Json> readMakeover(CloudApi& cloud, const QString& requestId);
/// Lets the result be the source of a film. The answer holds "approved" and "assetId".
Task<Json> approveMakeover(CloudApi& cloud, const QString& requestId);

} // namespace sv
