#pragma once

#include "beauty/saved/saved_result.h"

namespace sv {

/// A result that the service keeps for one of the member's quick-studio projects.
struct CloudPicture : ResultIdentity {
    QString headline;
    /// "review", "accepted" or "rejected".
    QString state;
    bool video = false;
    Moment created;
};

/// The results in the service's list of projects, newest first. Whatever is malformed is passed over.
std::vector<CloudPicture> cloudPicturesIn(const Json& answer);

/// Whether the service's current account of `project` still holds exactly this result.
bool provesPicture(const Json& project, const CloudPicture& picture);

} // namespace sv
