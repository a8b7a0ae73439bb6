#include "base/file_failure.h"

#include <QDir>
#include <QLoggingCategory>

#include <cerrno>

namespace sv {
namespace {

// Off unless asked for, as QT_LOGGING_RULES="starvale.files.debug=true": a missing file is often only looked
// for.
Q_LOGGING_CATEGORY(refusedFiles, "starvale.files", QtInfoMsg)

RefusedFile::Cause causeOf(int code) {
    switch (code) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return RefusedFile::Cause::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
        return RefusedFile::Cause::NotWritable;
    default:
        return RefusedFile::Cause::Other;
    }
}

} // namespace

RefusedFile fileRefused(const QString& reason, const QString& path, int code) {
    const QString said = reason + ": " + QDir::toNativeSeparators(path);
    qCDebug(refusedFiles).noquote() << "A file was refused:" << said;
    return RefusedFile(QT_TR_NOOP("파일을 읽거나 저장하지 못했습니다."), causeOf(code), said);
}

} // namespace sv
