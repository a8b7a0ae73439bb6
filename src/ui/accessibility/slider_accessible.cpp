/*
 * Lets a reader read and move a slider and read a drop-down, through properties of the QML items
 * looked up by name. A step action becomes an arrow key sent to the slider, while a value set
 * outright is written to its property and followed by `moved`. Roles, names and common states stay
 * with `ItemAccessible`.
 */
#include "ui/accessibility/slider_accessible.h"

#include <QQuickItem>

namespace sv {

void* SliderAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return ItemAccessible::interface_cast(type);
}

QStringList SliderAccessible::actionNames() const {
    return {increaseAction(), decreaseAction(), setFocusAction()};
}

void SliderAccessible::doAction(const QString& action) {
    if (action == increaseAction() || action == decreaseAction())
        sendKey(keyTowards(action == increaseAction()));
    else
        ItemAccessible::doAction(action);
}

Qt::Key SliderAccessible::keyTowards(bool end) const {
    // Mirroring plays no part in a vertical slider.
    if (item()->property("orientation").toInt() == Qt::Vertical)
        return end ? Qt::Key_Up : Qt::Key_Down;
    // A mirrored slider runs from the right.
    return end != item()->property("mirrored").toBool() ? Qt::Key_Right : Qt::Key_Left;
}

QVariant SliderAccessible::currentValue() const {
    return item()->property("value");
}

// As a drag that ends at the value: the slider keeps it within its limits, and tells its screen.
void SliderAccessible::setCurrentValue(const QVariant& value) {
    QQuickItem* slider = item();
    // A disabled slider, or a value that cannot become a number, leaves everything as it was.
    if (!slider->isEnabled() || !value.canConvert<double>())
        return;
    const QVariant before = slider->property("value");
    slider->setProperty("value", value.toDouble());
    // Compared after the write, because the slider may have limited the value: at its maximum of
    // 100, a request for 150 leaves 100 and calls no `moved`. Writing the property does not emit
    // `moved` by itself.
    if (slider->property("value") != before)
        QMetaObject::invokeMethod(slider, "moved");
}

QVariant SliderAccessible::maximumValue() const {
    return item()->property("to");
}

QVariant SliderAccessible::minimumValue() const {
    return item()->property("from");
}

QVariant SliderAccessible::minimumStepSize() const {
    return item()->property("stepSize");
}

// What the slider shows of its value, else the number.
QString SliderAccessible::value() const {
    // An absent `valueText` reads as empty too, so a value of 0.5 is then told as "0.5".
    const QString shown = item()->property("valueText").toString();
    return shown.isEmpty() ? QString::number(currentValue().toDouble()) : shown;
}

QAccessible::State DropdownAccessible::state() const {
    QAccessible::State state = ItemAccessible::state();
    const QObject* popup = item()->property("popup").value<QObject*>();
    state.expandable = true;
    // Without a popup object the drop-down counts as collapsed.
    state.expanded = popup && popup->property("visible").toBool();
    state.hasPopup = true;
    return state;
}

QString DropdownAccessible::value() const {
    return item()->property("displayText").toString();
}

} // namespace sv
