#pragma once

#include "ui/accessibility/item_accessible.h"

namespace sv {

/// A slider: its value, its limits and its step, moved by a reader as the member's arrow keys move it, so
/// that the screen hears of it as of any other move.
class SliderAccessible final : public ItemAccessible, public QAccessibleValueInterface {
public:
    using ItemAccessible::ItemAccessible;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

protected:
    QAccessible::Role roleOfType() const override { return QAccessible::Slider; }
    QString value() const override;

private:
    /// The arrow key that moves the slider towards its end, or towards its start.
    Qt::Key keyTowards(bool end) const;
};

/// A drop-down: the entry that it shows is its value, and it is expanded while its list is open.
class DropdownAccessible final : public ItemAccessible {
public:
    using ItemAccessible::ItemAccessible;

    QAccessible::State state() const override;

protected:
    QAccessible::Role roleOfType() const override { return QAccessible::ComboBox; }
    QString value() const override;
};

} // namespace sv
