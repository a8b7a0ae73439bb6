#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace sv {

Folders systemFolders(const QString& dataFolder) {
    const QString appData = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    return {.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
            .applicationSupport = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            .configuration = appData.isEmpty()
                                 ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                 : appData,
            .temporary = QDir::tempPath(),
            .program = QCoreApplication::applicationDirPath(),
            .data = dataFolder};
}

} // namespace sv
