#include "ui/accessibility/control_accessible.h"

#include "ui/accessibility/button_accessible.h"
#include "ui/accessibility/field_accessible.h"
#include "ui/accessibility/slider_accessible.h"

#include <QQuickItem>

namespace sv {
namespace {

ItemAccessible* accessibleOf(QQuickItem* item) {
    if (item->inherits("QQuickAbstractButton"))
        return new ButtonAccessible(item);
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return new FieldAccessible(item);
    if (item->inherits("QQuickSlider"))
        return new SliderAccessible(item);
    if (item->inherits("QQuickComboBox"))
        return new DropdownAccessible(item);
    return nullptr;
}

QAccessibleInterface* controlFactory(const QString& className, QObject* object) {
    // Asked once a class of the object's lineage, most derived first: answer at the first.
    if (!object || !object->isQuickItemType() || className != object->metaObject()->className())
        return nullptr;
    auto* item = static_cast<QQuickItem*>(object);
    return isShownToReaders(item) ? accessibleOf(item) : nullptr;
}

} // namespace

void installControlAccessible() {
    // A factory installed later is asked earlier; installing twice keeps one.
    QAccessible::removeFactory(controlFactory);
    QAccessible::installFactory(controlFactory);
}

} // namespace sv
