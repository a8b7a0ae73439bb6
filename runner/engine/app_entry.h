#pragma once

#include <QStringList>

class QObject;
class QQuickWindow;

namespace sv {

/// What the application library exports under `appEntryName`. It fills the window and returns the running
/// application, which the engine deletes before the window; null when it cannot start. When another copy of
/// the program already runs for the same data, and was asked to come forward in place of this start, it
/// returns an object named `handedOverName` and leaves the window empty.
using AppEntry = QObject* (*)(QQuickWindow* window, const QString* dataFolder, const QStringList* arguments);

inline constexpr char appEntryName[] = "starvale_app_main";
inline constexpr char handedOverName[] = "starvale-handed-over";

} // namespace sv
