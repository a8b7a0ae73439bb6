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

} // namespace sv
