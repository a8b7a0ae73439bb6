#pragma once

#include "scenes/shot.h"

namespace sv::artwork {

/// Paints the still picture that the entry's `kind` names.
Picture paintPicture(const Entry& entry);

Picture paintCrest(const Entry& entry);
Picture paintHomeIcon(const Entry& entry);
Picture paintMonogram(const Entry& entry);
Picture paintGuide(const Entry& entry);

/// A set seen from above with a camera drawn at each of the entry's `cameras`.
Picture paintFloorMap(const Entry& entry);
Picture paintBlueprint(const Entry& entry);
Picture paintSampleSheet(const Entry& entry);
Picture paintBeforeAfter(const Entry& entry);

} // namespace sv::artwork
