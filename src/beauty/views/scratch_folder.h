#pragma once

#include "base/async/task.h"

#include <QTemporaryDir>

#include <memory>

#include <QString>

namespace sv {

/// A private folder that goes, with all it holds, when its last holder lets go. A view and its running
/// download each hold it, so nothing is written after the removal.
using ScratchFolder = std::shared_ptr<const QTemporaryDir>;

/// Throws `FileError`.
Task<ScratchFolder> makeScratchFolder(QString parent, QString prefix);

} // namespace sv
