#pragma once

#include "base/async/task.h"

#include <QString>

#include <optional>

namespace sv {

/// The results that the account's vault holds.
struct TemporaryResultsRoute {
    static constexpr auto name = "temporary-results";
};

/// Embedded: the button under a result that saves it on this computer.
struct GlamSaveNowRoute {
    static constexpr auto name = "glam-save-now";

    /// Gives the path of the file to save. Nothing is a failure.
    std::function<Task<std::optional<QString>>()> file;
    /// The name to suggest, without its extension.
    QString baseName;
    bool video = false;
    QString buttonKey;
    /// Replaces the usual label; asked again when the language changes.
    std::function<QString()> label;
};

} // namespace sv
