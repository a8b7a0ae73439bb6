#pragma once

#include "base/async/task.h"
#include "base/json.h"

namespace sv {

class Services;

/// Proves which registered stage scene is meant: {"id", "imageRef", "sha256"} of the one catalogue entry or
/// hero whose picture or packaged asset is `imageRef`, with the digest of the bytes as loaded. Throws
/// `StateError` "scene_not_registered" unless exactly one entry matches.
Task<Json> sceneSelectionProof(const Services* services, QString imageRef);

} // namespace sv
