/*
 * Turns a refused file operation into one exception that carries a fixed message for the member,
 * the error code, a cause read from that code, and the detailed reason.
 */
#include "base/file_failure.h"

#include <QDir>
#include <QLoggingCategory>

#include <cerrno>

namespace sv {
namespace {

// Off unless asked for, as QT_LOGGING_RULES="starvale.files.debug=true": a missing file is often only looked
// for.
Q_LOGGING_CATEGORY(refusedFiles, "starvale.files", QtInfoMsg)

} // namespace

RefusedFile::RefusedFile(const QString& message, std::error_code code, QString reason)
    : FileError(message), code(code), cause(causeOf(code)), reason(std::move(reason)) {}

std::error_code lastCallError() {
    return {errno, std::generic_category()};
}

// ENOSPC gives NoSpace and EACCES gives NotWritable, while ENOENT, like an empty code, gives
// Other.
RefusedFile::Cause causeOf(std::error_code code) {
    if (!code)
        return RefusedFile::Cause::Other;
    // Each category gives the portable condition for its own codes, as Windows' does for Win32's.
    const std::error_condition condition = code.default_error_condition();
    const auto is = [&condition](std::errc portable) { return condition == portable; };
#ifdef EDQUOT
    // `std::errc` has no name for an exceeded quota, so the condition is built from the raw
    // number, where the platform defines it.
    if (condition == std::error_condition(EDQUOT, std::generic_category()))
        return RefusedFile::Cause::NoSpace;
#endif
    if (is(std::errc::no_space_on_device))
        return RefusedFile::Cause::NoSpace;
    if (is(std::errc::permission_denied) || is(std::errc::operation_not_permitted) ||
        is(std::errc::read_only_file_system))
        return RefusedFile::Cause::NotWritable;
    return RefusedFile::Cause::Other;
}

RefusedFile fileRefused(const QString& reason, const QString& path, std::error_code code) {
    const QString said = reason + ": " + QDir::toNativeSeparators(path);
    qCDebug(refusedFiles).noquote() << "A file was refused:" << said;
    // The message is the same for every cause; only `code`, `cause` and `reason` tell refusals
    // apart.
    return RefusedFile(QT_TR_NOOP("파일을 읽거나 저장하지 못했습니다."), code, said);
}

// A `code` of 0 becomes an empty error code, so the cause is Other.
RefusedFile fileRefused(const QString& reason, const QString& path, int code) {
    return fileRefused(reason, path,
                       code ? std::error_code(code, std::generic_category()) : std::error_code());
}

} // namespace sv
