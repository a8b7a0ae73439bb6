#pragma once

#include "base/async/task.h"

#include <QString>

#include <memory>

namespace sv {

/// A private folder that goes, with all it holds, when its last holder lets go. Whoever shows a file and
/// the running download each hold it, so nothing is written after the removal.
class ScratchFolderHeld {
public:
    explicit ScratchFolderHeld(QString path) : path_(std::move(path)) {}
    ~ScratchFolderHeld();
    Q_DISABLE_COPY_MOVE(ScratchFolderHeld)

    QString path() const { return path_; }
    QString filePath(const QString& name) const { return path_ + "/" + name; }

private:
    QString path_;
};

using ScratchFolder = std::shared_ptr<const ScratchFolderHeld>;

/// Makes `parent` private to its owner too. Throws `FileError`, a `RefusedFile` with the system's own error
/// where the system refused.
Task<ScratchFolder> makeScratchFolder(QString parent, QString prefix);

/// A scratch folder below `parent` that bears this program's mark, as a screen's folder does
/// (`newScreenFolder`): what a killed program left of it goes at the next sweep of `parent`
/// (`sweepScreenFolders`), and running copies of the program keep theirs. Throws `FileError`.
Task<ScratchFolder> makeMarkedScratchFolder(QString parent);

} // namespace sv
