#pragma once

#include <QQuickItem>

#include <functional>

namespace sv::probe {

/// Every shown item of the window, bottom first.
QList<QQuickItem*> shownItems(const QQuickWindow& window);

/// The topmost shown item that matches; null when there is none.
QQuickItem* topmost(const QQuickWindow& window, const std::function<bool(QQuickItem*)>& matches);

/// An item's key is its objectName. "view:" and a name, as "view:Ui.SettingsPage", stands instead for the
/// root item of a component that was made from a document of that name, for a page that names no item.
bool hasKey(const QQuickItem* item, const QString& key);

/// What a label or a field says; empty for any other item.
QString textOf(const QQuickItem* item);

/// Scrolls `item` into view and gives its middle in the window.
QPoint reach(QQuickItem* item);

} // namespace sv::probe
