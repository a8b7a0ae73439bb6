/*
 * Works out the application's folders from the system's standard locations, then lets
 * STARVALE_HOME replace those it writes to.
 */
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace sv {

Folders systemFolders(const QString& dataFolder) {
    // Turns Windows' backslashes into "/", as `Folders` requires. Where APPDATA is unset or empty,
    // the generic configuration folder is used below.
    const QString appData = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    Folders folders{
        .documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        .applicationSupport = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        .configuration = appData.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             : appData,
        .temporary = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/temporary",
        .program = QCoreApplication::applicationDirPath(),
        .data = dataFolder};
    // An empty value counts as unset. A relative one is resolved against the working folder, so
    // the paths stay absolute. `program` and `data` keep their values.
    if (const QString home = qEnvironmentVariable("STARVALE_HOME"); !home.isEmpty()) {
        folders.documents = QDir(home).absoluteFilePath("documents");
        folders.applicationSupport = QDir(home).absoluteFilePath("support");
        folders.configuration = QDir(home).absoluteFilePath("configuration");
        folders.temporary = QDir(home).absoluteFilePath("temporary");
    }
    return folders;
}

} // namespace sv
