#pragma once

#include <QString>

namespace sv {

// Each screen keeps its files in a folder of its own below the program's temporary folder, named "screen-",
// the running program's mark, "-" and a part of its own. While it runs, the program holds the lock
// "screen-" + its mark + ".lock" beside them, so that what a killed program left is told from what a running
// one uses, also while several copies run on one temporary folder, for one account or for several.

/// A new screen folder's path below `temporary`; the folder itself is made by whoever first puts something
/// there. The first call for a temporary folder makes it and takes this program's lock there. Any thread.
QString newScreenFolder(const QString& temporary);

/// Ends this program's locks, at its end, once its screens are gone. A later screen takes a new one.
void releaseScreenFolders();

/// Removes every screen folder below `temporary` whose program no longer runs, with that program's lock,
/// and gives how many folders went. A folder without a mark, as an earlier version named them, has no
/// program to wait for. Follows no link. Blocks.
int sweepScreenFolders(const QString& temporary);

} // namespace sv
