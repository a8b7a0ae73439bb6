#pragma once

#include "base/json.h"

namespace sv {

class ScreenModel;

/// The idol hub's ways out, shared by the landing, its lower band and whoever else opens them.

/// The concept references of the signed-in member's pending taste job, else of the saved style selection.
Json savedReferences(const ScreenModel& screen);

/// The open studio on the first saved reference, or on its packaged sample.
void openIdolStudio(ScreenModel& screen);
/// The cross-edit preview, followed by the three multi-angle samples.
void openIdolCrossEdit(ScreenModel& screen, const QString& title);

} // namespace sv
