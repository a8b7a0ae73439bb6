#pragma once

#include <QQuickItem>

#include <functional>

namespace sv::probe {

/// Every shown item of the window, bottom first.
QList<QQuickItem*> shownItems(const QQuickWindow& window);

/// The topmost shown item that matches; null when there is none.
QQuickItem* topmost(const QQuickWindow& window, const std::function<bool(QQuickItem*)>& matches);

/// What a label or a field says; empty for any other item.
QString textOf(const QQuickItem* item);

/// Scrolls `item` into view and gives its middle in the window.
QPoint reach(QQuickItem* item);

} // namespace sv::probe
