#pragma once

#include "ui/accessibility/item_accessible.h"

namespace sv {

/// A button, check box, switch, radio button, tab or menu entry: pressed and toggled as the member's Space
/// key does it.
class ButtonAccessible final : public ItemAccessible {
public:
    using ItemAccessible::ItemAccessible;

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

protected:
    QAccessible::Role roleOfType() const override;
};

} // namespace sv
