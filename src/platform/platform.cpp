/*
 * Gathers the services of the desktop into one value and leaves the operator console at its null
 * default.
 */
#include "platform/platform.h"

#include <QLocale>

namespace sv {

Platform makeSystemPlatform(const QString& dataFolder) {
    // Made first, because the file dialogs share this same object.
    const auto foreground = makeSystemForeground();
    return {.folders = systemFolders(dataFolder),
            .deviceLanguage = QLocale::system().uiLanguages().value(0),
            .foreground = foreground,
            .dialogs = makeSystemFileDialogs(foreground),
            .browser = makeSystemBrowser(),
            .clipboard = makeSystemClipboard(),
            .keychain = makeSystemKeychain(),
            .systemInterface = makeSystemInterface()};
}

} // namespace sv
