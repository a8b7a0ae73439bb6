#pragma once

#include "base/errors.h"

namespace sv {

/// A file that the system refused, with what it said: whether this computer could not write for want of
/// room or of the right to write there, which goes once the member frees space or mends the folder.
struct RefusedFile : FileError {
    enum class Cause { Other, NoSpace, NotWritable };

    RefusedFile(const QString& message, Cause cause, QString reason)
        : FileError(message), cause(cause), reason(std::move(reason)) {}

    Cause cause;
    /// The system's reason and the path, for the debug log.
    QString reason;
};

/// The failure of a file that the system refused, in the program's own words, which a member may read. The
/// system's reason and the path go to the debug log ("starvale.files"): they mean nothing to a member.
/// `code` is the system's error number, or 0 when the program refused of itself: no space left (ENOSPC,
/// EDQUOT) and a file or folder that cannot be written (EACCES, EPERM, EROFS) are told apart as the cause.
RefusedFile fileRefused(const QString& reason, const QString& path, int code);

} // namespace sv
