#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace sv {
namespace {

/// The system's temporary folder is shared by every local user on a Unix, so the program keeps its own where
/// only the user can reach it. Windows gives each user one of their own.
QString privateTemporaryFolder() {
#ifdef Q_OS_WIN
    return QDir::tempPath();
#else
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/temporary";
#endif
}

} // namespace

Folders systemFolders(const QString& dataFolder) {
    const QString appData = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    Folders folders{.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                    .applicationSupport = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                    .configuration = appData.isEmpty() ? QStandardPaths::writableLocation(
                                                             QStandardPaths::GenericConfigLocation)
                                                       : appData,
                    .temporary = privateTemporaryFolder(),
                    .program = QCoreApplication::applicationDirPath(),
                    .data = dataFolder};
    if (const QString home = qEnvironmentVariable("STARVALE_HOME"); !home.isEmpty()) {
        folders.documents = QDir(home).absoluteFilePath("documents");
        folders.applicationSupport = QDir(home).absoluteFilePath("support");
        folders.configuration = QDir(home).absoluteFilePath("configuration");
        folders.temporary = QDir(home).absoluteFilePath("temporary");
    }
    return folders;
}

} // namespace sv
