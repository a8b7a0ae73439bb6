#pragma once

#include "ui/accessibility/item_accessible.h"

namespace sv {

/// A text field or text area: its text as shown, with the caret and the selection, for a reader to go
/// through. A password field is protected, and a reader learns only how long its text is.
class FieldAccessible final : public ItemAccessible, public QAccessibleTextInterface {
public:
    using ItemAccessible::ItemAccessible;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    /// The field is labelled by the label that it shows, from which a reader names a password field: over
    /// AT-SPI, Qt 6.4 tells a password field without its name.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    using ItemAccessible::text;

protected:
    QAccessible::Role roleOfType() const override { return QAccessible::EditableText; }
    QString value() const override;

private:
    bool isPassword() const;
    /// The text that a reader may go through: what is typed, or a mark for each character of a password.
    QString shown() const;
    /// The piece of `type` around `offset`, or none outside the text.
    QString pieceAt(int offset, QAccessible::TextBoundaryType type, int* startOffset, int* endOffset) const;
};

} // namespace sv
