#pragma once

#include <QJsonObject>
#include <QQuickWindow>

namespace sv::probe {

/// Does one command of program.py, on the UI thread, and never waits: what is not there yet gives null.
/// Throws `std::runtime_error` for a command or an expression that is wrong.
QJsonValue perform(QQuickWindow& window, const QJsonObject& command);

} // namespace sv::probe
