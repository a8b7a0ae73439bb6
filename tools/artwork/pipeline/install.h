#pragma once

#include "pipeline/cache.h"

namespace sv::artwork {

struct Folders {
    QString realAssets; ///< the repository's files, which win over their stand-ins
    QString packaged;   ///< what ships with the application
    QString fileStore;  ///< what the application downloads on first use
};

/// Puts every entry in its place, then writes the asset index and the portrait frames from those files.
void install(const std::vector<Entry>& entries, const Cache& cache, const Folders& folders);

} // namespace sv::artwork
