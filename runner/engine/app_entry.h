#pragma once

#include <QStringList>

class QObject;
class QQuickWindow;

namespace sv {

/// What the application library exports under `appEntryName`. It fills the window and returns the running
/// application, which the engine deletes before the window; null when it cannot start.
using AppEntry = QObject* (*)(QQuickWindow* window, const QString* dataFolder, const QStringList* arguments);

inline constexpr char appEntryName[] = "starvale_app_main";

} // namespace sv
