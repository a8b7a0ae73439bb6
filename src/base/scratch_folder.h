#pragma once

#include "base/async/task.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace sv {

/// A private folder that goes, with all it holds, when its last holder lets go. Whoever shows a file and
/// the running download each hold it, so nothing is written after the removal.
using ScratchFolder = std::shared_ptr<QTemporaryDir>;

/// Makes `parent` private to its owner too. Throws `FileError`.
Task<ScratchFolder> makeScratchFolder(QString parent, QString prefix);

/// A scratch folder below `parent` that bears this program's mark, as a screen's folder does
/// (`newScreenFolder`): what a killed program left of it goes at the next sweep of `parent`
/// (`sweepScreenFolders`), and running copies of the program keep theirs. Throws `FileError`.
Task<ScratchFolder> makeMarkedScratchFolder(QString parent);

} // namespace sv
