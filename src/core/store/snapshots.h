#pragma once

#include "base/json.h"

#include <QStringList>

#include <optional>

/// The snapshot files of an account folder: "state-<microseconds>-<counter>.json". Everything here blocks.
namespace sv::snapshots {

/// The state of an account that has stored nothing.
Json emptyState();

/// An object of version 1 with the lists "sessions" and "takes".
bool isValidState(const Json& state);

struct Loaded {
    Json state;
    /// A newer snapshot was unreadable.
    bool recovered = false;
};

/// The newest valid state. Throws `FileError` when there are snapshots and none is valid. Changes no file.
Loaded loadNewest(const QString& folder);

/// The path, without its ending, of a snapshot that sorts as the newest even if the clock was set back.
QString nextBasePath(const QString& folder, qint64 nowMicroseconds, qint64 counter);

/// Deletes all but the three newest. A failure only ends the pruning.
void prune(const QString& folder);

} // namespace sv::snapshots
