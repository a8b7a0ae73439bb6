#pragma once

#include "platform/browser.h"
#include "platform/clipboard.h"
#include "platform/file_dialogs.h"
#include "platform/folders.h"
#include "platform/foreground.h"
#include "platform/keychain.h"
#include "platform/operator_console.h"
#include "platform/system_interface.h"

#include <memory>

namespace sv {

/// What the application asks of the machine. Tests fill it with doubles.
struct Platform {
    Folders folders;
    /// Such as "ko_KR" or "en-US".
    QString deviceLanguage;
    std::shared_ptr<Foreground> foreground;
    std::shared_ptr<FileDialogs> dialogs;
    std::shared_ptr<Browser> browser;
    std::shared_ptr<Clipboard> clipboard;
    std::shared_ptr<Keychain> keychain;
    std::shared_ptr<SystemInterface> systemInterface;
    /// Null where the host has none, as on every desktop.
    std::shared_ptr<OperatorConsole> operatorConsole = {};
};

/// `dataFolder` is the folder "data" beside the program.
Platform makeSystemPlatform(const QString& dataFolder);

} // namespace sv
