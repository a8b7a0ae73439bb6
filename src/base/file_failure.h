#pragma once

#include "base/errors.h"

namespace sv {

/// The failure of a file that the system refused, in the program's own words, which a member may read. The
/// system's reason and the path go to the debug log ("starvale.files"): they mean nothing to a member.
FileError fileRefused(const QString& reason, const QString& path);

} // namespace sv
