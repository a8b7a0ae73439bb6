#pragma once

#include "base/errors.h"

#include <system_error>

namespace sv {

/// A file that the system refused, with what it said: whether this computer could not write for want of
/// room or of the right to write there, which goes once the member frees space or mends the folder.
struct RefusedFile : FileError {
    enum class Cause { Other, NoSpace, NotWritable };

    RefusedFile(const QString& message, std::error_code code, QString reason);

    /// What the failing call gave, taken right after it; empty where the program refused of itself.
    std::error_code code;
    /// Read from `code` by the condition that it stands for, so that each system's own codes are read alike.
    Cause cause;
    /// The system's reason and the path, for the debug log.
    QString reason;
};

/// The error of the C library's call that has just failed, from `errno`: taken right after that call, before
/// any other, and never after a call of Qt's or of `std::filesystem`, which say theirs otherwise or not at
/// all.
std::error_code lastCallError();

/// The failure of a file that the system refused, in the program's own words, which a member may read. The
/// system's reason and the path go to the debug log ("starvale.files"): they mean nothing to a member.
/// `code` is what the failing call gave, or empty when the program refused of itself: no space left (no space
/// on the device, a quota) and a file or folder that cannot be written (no right, a read-only file system)
/// are told apart as the cause.
RefusedFile fileRefused(const QString& reason, const QString& path, std::error_code code = {});
/// The same for an error number of the C library, as a call gives it in `errno`.
RefusedFile fileRefused(const QString& reason, const QString& path, int code);

/// What a call's error says of why the file was refused.
RefusedFile::Cause causeOf(std::error_code code);

} // namespace sv
