/*
 * Answers a screen reader about a Qt Quick item by reading the item and its attached objects at
 * each call, so no answer is cached. One test, `isShownToReaders`, shapes the tree in both
 * directions: `parent` climbs past items that fail it and `children` descends through them, so the
 * two must keep using the same test to agree. Role, description and some states come from
 * `ScreenReader` where stated, then from `Accessible`, and the role at last from the subclass.
 * Actions return to the item as focus or as key events.
 */
#include "ui/accessibility/item_accessible.h"

#include "ui/accessibility/screen_reader.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqml.h>

#include <cmath>

namespace sv {
namespace {

// A missing attached object and a property that it lacks both read as false.
bool told(const QObject* attached, const char* what) {
    return attached && attached->property(what).toBool();
}

// Depth first, in the order of `childItems`. An item that is not shown gives its place to its
// shown descendants, and a shown one ends the descent, since it reports its own children. A label,
// a plain row of two buttons and another label give label, button, button, label.
void collectChildren(const QQuickItem* item, QList<QQuickItem*>& into) {
    for (QQuickItem* child : item->childItems()) {
        if (isShownToReaders(child))
            into.append(child);
        else
            collectChildren(child, into);
    }
}

} // namespace

// The toolkit parents the attached object to its item. It may make one more of its own there; the one that
// QML binds is the one that QML keeps for the item.
QObject* accessibleAttachedOf(const QObject* item) {
    for (QObject* child : item->children()) {
        // Qt keeps this type private, so it is known here by its class name.
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") != 0)
            continue;
        // The lookup takes a non-const object, but with `false` it creates nothing.
        auto* owner = const_cast<QObject*>(item);
        QObject* bound = qmlAttachedPropertiesObject(
            owner, qmlAttachedPropertiesFunction(owner, child->metaObject()), false);
        return bound ? bound : child;
    }
    return nullptr;
}

// `Accessible` decides alone where it exists, so `ignored` hides an item even if `ScreenReader`
// states something about it. Without `Accessible`, a `ScreenReader` is enough.
bool isShownToReaders(const QQuickItem* item) {
    const QObject* attached = accessibleAttachedOf(item);
    return attached ? !told(attached, "ignored") : ScreenReader::of(item) != nullptr;
}

ItemAccessible::ItemAccessible(QQuickItem* item) : QAccessibleObject(item) {}

QQuickItem* ItemAccessible::item() const {
    // The constructor takes nothing but a `QQuickItem`, so the cast needs no check. The base gives
    // null once the item is destroyed, and the methods here presume a live item.
    return static_cast<QQuickItem*>(object());
}

QWindow* ItemAccessible::window() const {
    return item()->window();
}

void* ItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast comes before the turn to `void*`, because the action interface is a second base at
    // its own address and the caller casts the pointer straight back to it.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return QAccessibleObject::interface_cast(type);
}

QAccessibleInterface* ItemAccessible::parent() const {
    QQuickWindow* window = item()->window();
    const QQuickItem* content = window ? window->contentItem() : nullptr;
    QQuickItem* outer = item()->parentItem();
    // The content item stands for the window itself, so the climb stops there and an outermost
    // item gets the window as its parent.
    while (outer && outer != content && !isShownToReaders(outer))
        outer = outer->parentItem();
    if (outer && outer != content)
        return QAccessible::queryAccessibleInterface(outer);
    return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

int ItemAccessible::childCount() const {
    return int(children().size());
}

QAccessibleInterface* ItemAccessible::child(int index) const {
    const QList<QQuickItem*> all = children();
    return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
}

int ItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // A null child, or one whose object is no `QQuickItem`, gives -1, as the list holds no null.
    return child ? int(children().indexOf(qobject_cast<QQuickItem*>(child->object()))) : -1;
}

// What QML states, else what the toolkit's type stands for.
QAccessible::Role ItemAccessible::role() const {
    // Tests whether a role was stated, not which one: a stated `NoRole` also ends the search,
    // while 0 in `Accessible` means that none was named.
    if (const ScreenReader* stated = ScreenReader::of(object()); stated && stated->role())
        return *stated->role();
    const QObject* attached = this->attached();
    if (const int told = attached ? attached->property("role").toInt() : 0)
        return QAccessible::Role(told);
    return roleOfType();
}

QString ItemAccessible::text(QAccessible::Text kind) const {
    const QObject* attached = this->attached();
    // Asked before the test for `Accessible`, since a value comes from the control and needs no
    // attached object.
    if (kind == QAccessible::Value)
        return value();
    if (!attached)
        return {};
    const ScreenReader* stated = ScreenReader::of(object());
    // Heard as the screen draws it: QML binds the text that it shows, already in the member's language or
    // kept as written, and translating it once more would turn a kept text into another. What tells it from
    // its like comes after it.
    if (kind == QAccessible::Name) {
        const QString name = attached->property("name").toString();
        return stated ? stated->named(name) : name;
    }
    if (kind == QAccessible::Description) {
        // A stated description wins even when it is empty.
        return stated && stated->description() ? *stated->description()
                                               : attached->property("description").toString();
    }
    return {};
}

// Its first corner and the drawn length of its sides, as the toolkit tells a turned item.
QRect ItemAccessible::rect() const {
    const QQuickItem* control = item();
    const QQuickWindow* window = control->window();
    if (!window)
        return {};
    const QPointF corner = control->mapToScene({});
    // Measures a side between its mapped ends, so turning keeps its length and scaling changes it.
    // A width of 100 whose end lands 60 across and 80 down is still 100 long.
    const auto length = [&](QPointF to) {
        const QPointF side = control->mapToScene(to) - corner;
        return std::hypot(side.x(), side.y());
    };
    return {window->mapToGlobal(corner.toPoint()),
            QSizeF(length({control->width(), 0}), length({0, control->height()})).toSize()};
}

// What QML tells, with what the item itself shows.
QAccessible::State ItemAccessible::state() const {
    const QQuickItem* control = item();
    const QObject* attached = this->attached();
    QAccessible::State state;
    state.checkable = told(attached, "checkable");
    state.checked = told(attached, "checked");
    state.checkStateMixed = told(attached, "checkStateMixed");
    state.pressed = told(attached, "pressed");
    state.defaultButton = told(attached, "defaultButton");
    state.selected = told(attached, "selected");
    state.selectable = told(attached, "selectable");
    state.editable = told(attached, "editable");
    state.readOnly = told(attached, "readOnly");
    state.multiLine = told(attached, "multiLine");
    state.passwordEdit = told(attached, "passwordEdit");
    state.searchEdit = told(attached, "searchEdit");
    state.selectableText = told(attached, "selectableText");
    state.focusable = told(attached, "focusable") || control->activeFocusOnTab();
    state.focused = control->hasActiveFocus();
    state.disabled = !control->isEnabled();
    const QWindow* window = control->window();
    // An item's `isVisible` already counts its ancestors, while `opacity` is its own alone.
    state.invisible =
        !window || !window->isVisible() || !control->isVisible() || qFuzzyIsNull(control->opacity());
    // Laid over last, so that what was stated replaces what `Accessible` told above.
    return stated(state);
}

QAccessible::State ItemAccessible::stated(QAccessible::State state) const {
    const ScreenReader* stated = ScreenReader::of(object());
    return stated ? stated->over(state) : state;
}

QStringList ItemAccessible::actionNames() const {
    return {setFocusAction()};
}

void ItemAccessible::doAction(const QString& action) {
    if (action == setFocusAction() && item()->isEnabled())
        item()->forceActiveFocus(Qt::OtherFocusReason);
}

bool ItemAccessible::sendKey(Qt::Key key, const QString& text) {
    QQuickItem* control = item();
    if (!control->isEnabled())
        return false;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    // Both events are delivered before the return. True says that they were sent, not that the
    // control accepted them.
    QCoreApplication::sendEvent(control, &press);
    QCoreApplication::sendEvent(control, &release);
    return true;
}

QList<QQuickItem*> ItemAccessible::children() const {
    QList<QQuickItem*> all;
    collectChildren(item(), all);
    return all;
}

} // namespace sv
