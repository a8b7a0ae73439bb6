#pragma once

#include "platform/file_dialogs.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace sv {

/// The machine's open and save dialogs as one screen asks them: `asking` is told `true` as a dialog opens and
/// `false` as it answers, so that the screen knows that it waits on the member, not on work. It is told
/// nothing once `screen` has gone.
std::shared_ptr<FileDialogs> screenDialogs(std::shared_ptr<FileDialogs> machine, QPointer<QObject> screen,
                                           std::function<void(bool)> asking);

} // namespace sv
