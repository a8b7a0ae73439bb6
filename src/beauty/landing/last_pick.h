#pragma once

#include <QString>

namespace sv {

/// The archive image that the beauty landing picked last in this run, whichever account was shown. It wins
/// over the one that an account's store remembers. One for the process.
struct IdolArchiveLastPick {
    QString image;
};

} // namespace sv
