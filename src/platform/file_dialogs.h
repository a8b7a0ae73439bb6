#pragma once

#include "base/async/task.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace sv {

class Foreground;

/// The system's open and save dialogs. Extensions are written without a dot; none means any file.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    /// The chosen files, or none when the member cancels.
    virtual Task<QStringList> chooseFiles(QStringList extensions, bool several) = 0;

    /// Where to save. The dialog has already asked before naming a file that exists.
    virtual Task<std::optional<QString>> chooseSavePath(QString suggestedName, QStringList extensions) = 0;
};

std::shared_ptr<FileDialogs> makeSystemFileDialogs(std::shared_ptr<Foreground> foreground);

} // namespace sv
