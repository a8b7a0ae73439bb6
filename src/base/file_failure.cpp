#include "base/file_failure.h"

#include <QDebug>
#include <QDir>

namespace sv {

FileError fileRefused(const QString& reason, const QString& path) {
    qInfo().noquote() << "A file was refused:" << reason + ":" << QDir::toNativeSeparators(path);
    return FileError(QT_TR_NOOP("파일을 읽거나 저장하지 못했습니다."));
}

} // namespace sv
