#pragma once

#include "base/json.h"

namespace sv {

class ScreenModel;
struct ArchiveMedia;

/// The film studio's plan for "this film, starring me".
Json selectedReferencePlan(const ArchiveMedia& film);
/// Opens the film studio on that plan. A film without a video gives a notice.
void openReferenceCreation(ScreenModel& from, const ArchiveMedia& film);

} // namespace sv
