#pragma once

#include "pipeline/entry.h"

#include <vector>

namespace sv::artwork {

/// Reads the manifest, whose head describes its syntax. Throws with the line number on a mistake.
std::vector<Entry> parseManifest(const QString& text);

} // namespace sv::artwork
