#include "base/file_failure.h"

#include <QDir>
#include <QLoggingCategory>

namespace sv {
namespace {

// Off unless asked for, as QT_LOGGING_RULES="starvale.files.debug=true": a missing file is often only looked
// for.
Q_LOGGING_CATEGORY(refusedFiles, "starvale.files", QtInfoMsg)

} // namespace

FileError fileRefused(const QString& reason, const QString& path) {
    qCDebug(refusedFiles).noquote() << "A file was refused:" << reason + ":"
                                    << QDir::toNativeSeparators(path);
    return FileError(QT_TR_NOOP("파일을 읽거나 저장하지 못했습니다."));
}

} // namespace sv
