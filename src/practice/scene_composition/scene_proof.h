#pragma once

#include "base/async/task.h"
#include "base/json.h"

namespace sv {

class Services;

/// Proves which registered stage scene is meant: {"id", "imageRef", "sha256"} of `idolStageScene`, with the
/// digest of the bytes as loaded. Throws `StateError` "scene_not_registered" when there is none.
Task<Json> sceneSelectionProof(const Services* services, QString imageRef);

} // namespace sv
