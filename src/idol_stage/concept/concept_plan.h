#pragma once

#include "cloud/catalogs/camera_cut_selection.h"
#include "core/store/concept_input.h"

namespace sv {

/// The concept plan that the makeup page edits and hands to the beauty studio: the references, the chosen
/// one, the wish, the taste image's ids, the six-cut film plan of `camera` and the camera with its framing.
/// "resultDigest" is left out when the input has none; "resultAssetId" and "sourceRequestId" are then null.
Json conceptPlan(const ConceptInput& input, const QString& selectedId, const CameraCutSelection& camera);

/// The plan's "camera" entries, overwritten by those of `cut`.
Json cameraOfPlan(const Json& plan, const CameraCutSelection& cut);

} // namespace sv
