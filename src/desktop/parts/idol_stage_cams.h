#pragma once

#include "desktop/monitor/pc_part.h"

namespace sv {

class PcModel;

/// The five cameras of the GLIMRA stage, 8 seconds each: the clip that the clip pack downloaded, else the
/// packaged one, else a still alone. Their labels follow the language and the operator's texts.
QList<PcPartSource> idolStageCams(const PcModel& model);

} // namespace sv
