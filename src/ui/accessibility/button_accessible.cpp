#include "ui/accessibility/button_accessible.h"

#include <QAccessibleObject>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace sv {
namespace {

/// The `Accessible` attached object of an item, where QML made one; the toolkit parents it to its item.
QObject* attachedOf(const QObject* item) {
    for (QObject* child : item->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    }
    return nullptr;
}

bool told(const QObject* attached, const char* what) {
    return attached && attached->property(what).toBool();
}

/// Whether a screen reader meets the item itself, rather than only what it holds.
bool isShownToReaders(const QQuickItem* item) {
    const QObject* attached = attachedOf(item);
    return attached && !told(attached, "ignored");
}

void collectChildren(const QQuickItem* item, QList<QQuickItem*>& into) {
    for (QQuickItem* child : item->childItems()) {
        if (isShownToReaders(child))
            into.append(child);
        else
            collectChildren(child, into);
    }
}

QAccessible::Role roleOfType(const QQuickItem& button) {
    if (button.inherits("QQuickCheckBox") || button.inherits("QQuickCheckDelegate") ||
        button.inherits("QQuickSwitch") || button.inherits("QQuickSwitchDelegate"))
        return QAccessible::CheckBox;
    if (button.inherits("QQuickRadioButton") || button.inherits("QQuickRadioDelegate"))
        return QAccessible::RadioButton;
    if (button.inherits("QQuickTabButton"))
        return QAccessible::PageTab;
    if (button.inherits("QQuickMenuItem"))
        return QAccessible::MenuItem;
    if (button.inherits("QQuickItemDelegate"))
        return QAccessible::ListItem;
    return QAccessible::Button;
}

/// What the toolkit would answer for a button, but for the states that it reads from the item itself.
class ButtonAccessible final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit ButtonAccessible(QQuickItem* item) : QAccessibleObject(item) {}

    QWindow* window() const override { return item()->window(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return QAccessibleObject::interface_cast(type);
    }

    QAccessibleInterface* parent() const override {
        QQuickWindow* window = item()->window();
        const QQuickItem* content = window ? window->contentItem() : nullptr;
        QQuickItem* outer = item()->parentItem();
        while (outer && outer != content && !isShownToReaders(outer))
            outer = outer->parentItem();
        if (outer && outer != content)
            return QAccessible::queryAccessibleInterface(outer);
        return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    }

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QQuickItem*> all = children();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(children().indexOf(qobject_cast<QQuickItem*>(child->object()))) : -1;
    }

    // What QML says, else what the toolkit's type stands for.
    QAccessible::Role role() const override {
        const QObject* attached = attachedOf(item());
        if (const int told = attached ? attached->property("role").toInt() : 0)
            return QAccessible::Role(told);
        return roleOfType(*item());
    }

    QString text(QAccessible::Text kind) const override {
        const QObject* attached = attachedOf(item());
        if (!attached)
            return {};
        if (kind == QAccessible::Name)
            return attached->property("name").toString();
        if (kind == QAccessible::Description)
            return attached->property("description").toString();
        return {};
    }

    // Its first corner and the drawn length of its sides, as the toolkit tells a turned item.
    QRect rect() const override {
        const QQuickItem* button = item();
        const QQuickWindow* window = button->window();
        if (!window)
            return {};
        const QPointF corner = button->mapToScene({});
        const auto length = [&](QPointF to) {
            const QPointF side = button->mapToScene(to) - corner;
            return std::hypot(side.x(), side.y());
        };
        return {window->mapToGlobal(corner.toPoint()),
                QSizeF(length({button->width(), 0}), length({0, button->height()})).toSize()};
    }

    QAccessible::State state() const override {
        const QQuickItem* button = item();
        const QObject* attached = attachedOf(button);
        QAccessible::State state;
        state.checkable = told(attached, "checkable") || button->property("checkable").toBool();
        state.checked =
            told(attached, "checked") || (state.checkable && button->property("checked").toBool());
        state.checkStateMixed = told(attached, "checkStateMixed");
        state.pressed = told(attached, "pressed") || button->property("down").toBool();
        state.defaultButton = told(attached, "defaultButton");
        state.selected = told(attached, "selected");
        state.selectable = told(attached, "selectable");
        state.focusable = told(attached, "focusable") || button->activeFocusOnTab();
        state.focused = button->hasActiveFocus();
        state.disabled = !button->isEnabled();
        const QWindow* window = button->window();
        state.invisible =
            !window || !window->isVisible() || !button->isVisible() || qFuzzyIsNull(button->opacity());
        return state;
    }

    QStringList actionNames() const override {
        QStringList names{pressAction()};
        if (state().checkable)
            names << toggleAction();
        return names;
    }

    // A reader's press or toggle is the member's Space key, which the toolkit turns into a click and, for a
    // checkable button, its toggle. A disabled button does nothing.
    void doAction(const QString& action) override {
        QQuickItem* button = item();
        if (!button->isEnabled() || !actionNames().contains(action))
            return;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
        QCoreApplication::sendEvent(button, &press);
        QCoreApplication::sendEvent(button, &release);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QQuickItem* item() const { return static_cast<QQuickItem*>(object()); }

    QList<QQuickItem*> children() const {
        QList<QQuickItem*> all;
        collectChildren(item(), all);
        return all;
    }
};

QAccessibleInterface* buttonFactory(const QString& className, QObject* object) {
    // Asked once a class of the object's lineage, most derived first: answer at the first.
    if (!object || !object->inherits("QQuickAbstractButton") ||
        className != object->metaObject()->className())
        return nullptr;
    auto* item = static_cast<QQuickItem*>(object);
    return isShownToReaders(item) ? new ButtonAccessible(item) : nullptr;
}

} // namespace

void installButtonAccessible() {
    // A factory installed later is asked earlier; installing twice keeps one.
    QAccessible::removeFactory(buttonFactory);
    QAccessible::installFactory(buttonFactory);
}

} // namespace sv
