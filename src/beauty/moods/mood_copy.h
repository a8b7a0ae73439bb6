#pragma once

#include "base/async/task.h"
#include "beauty/moods/mood_selection.h"

#include <memory>

namespace sv {

class CorvelStore;
class IdolStageSourceLoader;

/// The mood's picture in the account's folder, as "idol-mood-" + the SHA-256 of its bytes, so that the name
/// proves the content. An existing copy is kept; one that holds other bytes is refused with a `FormatError`
/// and never replaced. Passes on the loader's and the file system's failures.
Task<QString> copyBeautyMoodSource(std::shared_ptr<CorvelStore> store, IdolStageSourceLoader* loader,
                                   BeautyMoodSelection mood);

} // namespace sv
