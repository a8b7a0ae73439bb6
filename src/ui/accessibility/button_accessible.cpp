#include "ui/accessibility/button_accessible.h"

#include <QQuickItem>

namespace sv {

QAccessible::Role ButtonAccessible::roleOfType() const {
    const QQuickItem& button = *item();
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

QAccessible::State ButtonAccessible::state() const {
    const QQuickItem* button = item();
    QAccessible::State state = ItemAccessible::state();
    state.checkable = state.checkable || button->property("checkable").toBool();
    state.checked = state.checked || (state.checkable && button->property("checked").toBool());
    state.pressed = state.pressed || button->property("down").toBool();
    return stated(state);
}

QStringList ButtonAccessible::actionNames() const {
    QStringList names{pressAction()};
    if (state().checkable)
        names << toggleAction();
    return names;
}

// A reader's press or toggle is the member's Space key, which the toolkit turns into a click and, for a
// checkable button, its toggle. A disabled button does nothing.
void ButtonAccessible::doAction(const QString& action) {
    if (actionNames().contains(action))
        sendKey(Qt::Key_Space, " ");
}

} // namespace sv
