/*
 * Flattens the window's item tree into a list, with parents before children and siblings by z, and
 * finds the topmost match by searching that list from its end. reach() works upwards instead: it
 * scrolls the flickables around an item until its middle can be pressed, then gives that point.
 */
#include "probe/shown_items.h"

#include <QQmlContext>
#include <QQuickWindow>

namespace sv::probe {
namespace {

void collectShown(QQuickItem* item, QList<QQuickItem*>& shown) {
    // Ends the walk for the whole subtree, since no child of an invisible item shows.
    if (!item->isVisible())
        return;
    shown.append(item);
    QList<QQuickItem*> children = item->childItems();
    // Must be stable: siblings of equal z keep their child order, in which Qt Quick paints them.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        collectShown(child, shown);
}

QPointF middleOf(const QQuickItem* item, const QQuickItem* in) {
    return item->mapToItem(in, QPointF(item->width(), item->height()) / 2);
}

// Brings `middle`, measured from the flickable's edge, to the centre of the view. With an extent
// of 600, content of 2000, origin 0 and position 0, a middle of 900 gives 0 + 900 - 300 = 600,
// within the allowed 0 to 1400.
void scrollTo(QQuickItem* flickable, const char* axis, qreal middle, qreal extent) {
    constexpr qreal margin = 24;
    if (middle >= margin && middle <= extent - margin)
        return;
    const QByteArray position = QByteArray("content") + axis;
    const qreal content = flickable->property(*axis == 'X' ? "contentWidth" : "contentHeight").toReal();
    const qreal origin = flickable->property(QByteArray("origin") + axis).toReal();
    // Content that fits has nowhere to scroll, and would give std::clamp an upper bound below the
    // lower one.
    if (content > extent) {
        const qreal wanted = flickable->property(position).toReal() + middle - extent / 2;
        flickable->setProperty(position, std::clamp(wanted, origin, origin + content - extent));
    }
}

} // namespace

QList<QQuickItem*> shownItems(const QQuickWindow& window) {
    QList<QQuickItem*> shown;
    collectShown(window.contentItem(), shown);
    return shown;
}

QQuickItem* topmost(const QQuickWindow& window, const std::function<bool(QQuickItem*)>& matches) {
    const QList<QQuickItem*> items = shownItems(window);
    const auto found = std::find_if(items.rbegin(), items.rend(), matches);
    return found == items.rend() ? nullptr : *found;
}

bool hasKey(const QQuickItem* item, const QString& key) {
    static const QString viewPrefix = "view:";
    if (!key.startsWith(viewPrefix))
        return item->objectName() == key;
    // The context in which an item was made is that of the outermost document that declares it.
    const QQmlContext* context = qmlContext(item);
    return context && context->baseUrl().fileName() == key.mid(viewPrefix.size());
}

QString textOf(const QQuickItem* item) {
    const bool isText =
        item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    return isText ? item->property("text").toString() : QString();
}

QPoint reach(QQuickItem* item) {
    // Goes from the innermost flickable outwards and measures the middle anew for each, because
    // scrolling an inner one moves the item within the outer ones.
    for (QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (outer->inherits("QQuickFlickable")) {
            scrollTo(outer, "X", middleOf(item, outer).x(), outer->width());
            scrollTo(outer, "Y", middleOf(item, outer).y(), outer->height());
        }
    }
    return middleOf(item, nullptr).toPoint();
}

} // namespace sv::probe
