/*
 * Lets a screen reader read and drive a Qt Quick text input or text area through Qt's accessible
 * text interface. The item's state is read through its named properties and methods on each call,
 * so the same code serves one-line and multi-line fields. Text, lengths and pieces all derive from
 * `shown`, which masks a password before anything else sees it. The piece queries build on
 * `pieceAt`, and offsets of -1 mean that there is no such piece. Calls that change the selection
 * or the caret do nothing while the field is disabled.
 */
#include "ui/accessibility/field_accessible.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTextCursor>
#include <QTextDocument>

namespace sv {
namespace {

// The echo modes of a one-line field, as Qt Quick numbers them.
constexpr int normalEcho = 0;
constexpr int noEcho = 1;

// A field's label, which readers pass over in the tree since the field is named by it.
class LabelAccessible final : public ItemAccessible {
public:
    using ItemAccessible::ItemAccessible;

protected:
    QAccessible::Role roleOfType() const override { return QAccessible::StaticText; }
};

// Asks for an existing interface first, so that a label keeps one however often its field's
// relations are read.
QAccessibleInterface* accessibleLabel(QQuickItem* label) {
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(label))
        return known;
    auto* made = new LabelAccessible(label);
    // Registering hands the new interface to Qt's accessibility cache, which owns it from then on;
    // callers must not delete it.
    QAccessible::registerAccessibleInterface(made);
    return made;
}

} // namespace

void* FieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast must happen here, where the full type is known: the result travels as `void*`,
    // which cannot be adjusted to the right base afterwards.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return ItemAccessible::interface_cast(type);
}

QAccessible::State FieldAccessible::state() const {
    QAccessible::State state = ItemAccessible::state();
    // An item whose role is not editable text is never reported as editable, even when its
    // `readOnly` is false.
    const bool editing = role() == QAccessible::EditableText;
    state.readOnly = state.readOnly || item()->property("readOnly").toBool();
    state.editable = editing && !state.readOnly;
    state.multiLine = state.multiLine || item()->inherits("QQuickTextEdit");
    state.passwordEdit = isPassword();
    state.focusable = state.focusable || editing;
    return state;
}

// Our fields' decoration, their `background`, holds the label that they show as `labelItem`.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
FieldAccessible::relations(QAccessible::Relation match) const {
    // A field without a `background`, or one without a `labelItem`, yields a null pointer here and
    // so no relation.
    const auto* decoration = item()->property("background").value<QQuickItem*>();
    auto* label = decoration ? decoration->property("labelItem").value<QQuickItem*>() : nullptr;
    // `match` is a mask of the relations wanted, hence the bit test rather than a comparison.
    if (!label || !(match & QAccessible::Label))
        return {};
    return {{accessibleLabel(label), QAccessible::Label}};
}

bool FieldAccessible::isPassword() const {
    // A text area has no `echoMode`, so the invalid value counts as plain text. Every mode but the
    // normal one counts as a password.
    const QVariant echo = item()->property("echoMode");
    return echo.isValid() && echo.toInt() != normalEcho;
}

QString FieldAccessible::shown() const {
    const QString typed = item()->property("text").toString();
    if (!isPassword())
        return typed;
    // Without echo even the length stays hidden, so the count of characters is 0 too.
    if (item()->property("echoMode").toInt() == noEcho)
        return {};
    const QString mark = item()->property("passwordCharacter").toString();
    // One mark stands for each typed character, so a password of four reads as four marks and
    // offsets into it still match the field's own.
    return QString(typed.size(), mark.isEmpty() ? QChar(u'•') : mark.front());
}

// What a field holds is its value; a text that is only shown, or a password, has none.
QString FieldAccessible::value() const {
    return role() == QAccessible::EditableText && !isPassword() ? shown() : QString();
}

void FieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // The field has at most one selection, at index 0; any other index leaves both offsets at 0.
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    *startOffset = item()->property("selectionStart").toInt();
    *endOffset = item()->property("selectionEnd").toInt();
}

int FieldAccessible::selectionCount() const {
    return item()->property("selectionStart") != item()->property("selectionEnd") ? 1 : 0;
}

void FieldAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void FieldAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0 && item()->isEnabled())
        QMetaObject::invokeMethod(item(), "deselect");
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // Being read-only does not prevent selecting; only a disabled field refuses.
    if (selectionIndex == 0 && item()->isEnabled())
        QMetaObject::invokeMethod(item(), "select", Q_ARG(int, startOffset), Q_ARG(int, endOffset));
}

int FieldAccessible::cursorPosition() const {
    return item()->property("cursorPosition").toInt();
}

void FieldAccessible::setCursorPosition(int position) {
    if (item()->isEnabled())
        item()->setProperty("cursorPosition", position);
}

QString FieldAccessible::text(int startOffset, int endOffset) const {
    const QString all = shown();
    // A start equal to the length is allowed and gives an empty text. An end beyond the text is
    // cut off by `mid`: 2 to 99 of "hello" gives "llo".
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size())
        return {};
    return all.mid(startOffset, endOffset - startOffset);
}

QString FieldAccessible::pieceAt(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                 int* endOffset) const {
    *startOffset = *endOffset = -1;
    const QString all = shown();
    // Without a boundary the whole text is the piece, whatever the offset, so this precedes the
    // range check.
    if (type == QAccessible::NoBoundary) {
        *startOffset = 0;
        *endOffset = int(all.size());
        return all;
    }
    if (offset < 0 || offset >= all.size())
        return {};
    // The boundary helper needs a text cursor, so a temporary document holds the shown text,
    // masked for a password.
    QTextDocument document(all);
    QTextCursor cursor(&document);
    cursor.setPosition(offset);
    const auto [start, end] = QAccessible::qAccessibleTextBoundaryHelper(cursor, type);
    *startOffset = start;
    *endOffset = end;
    return all.mid(start, end - start);
}

QString FieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                      int* endOffset) const {
    return pieceAt(offset, type, startOffset, endOffset);
}

QString FieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                          int* endOffset) const {
    if (type == QAccessible::NoBoundary || offset > characterCount()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // At the very end no piece contains the offset, so the search starts from the offset itself
    // and finds the last piece.
    int start = offset;
    int end = offset;
    if (offset < characterCount())
        pieceAt(offset, type, &start, &end);
    // The character just before the current piece belongs to the previous one. By characters,
    // offset 3 gives the piece 3 to 4, so 2 is looked up. At the first piece this asks for -1,
    // which `pieceAt` answers with nothing.
    return pieceAt(start - 1, type, startOffset, endOffset);
}

// The piece that starts where the one at `offset` ends, which the boundary helper may still count to it.
QString FieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                         int* endOffset) const {
    int start = -1;
    int end = -1;
    *startOffset = *endOffset = -1;
    if (type == QAccessible::NoBoundary || pieceAt(offset, type, &start, &end).isEmpty())
        return {};
    for (int next = end; next < characterCount(); ++next) {
        const QString piece = pieceAt(next, type, startOffset, endOffset);
        // If the current piece is 0 to 3 and the lookup at 3 returns it again, its start 0 lies
        // before 3, so the search moves on to 4.
        if (*startOffset >= end)
            return piece;
    }
    *startOffset = *endOffset = -1;
    return {};
}

int FieldAccessible::characterCount() const {
    return int(shown().size());
}

QRect FieldAccessible::characterRect(int offset) const {
    const QQuickWindow* window = item()->window();
    if (!window || offset < 0 || offset >= characterCount())
        return {};
    QRectF caret;
    QMetaObject::invokeMethod(item(), "positionToRectangle", Q_RETURN_ARG(QRectF, caret), Q_ARG(int, offset));
    QRectF next;
    // At the last character of a line the next caret lies on another line, so the rectangle keeps
    // the caret's own width. With carets at 10 and 18 on one line, the right edge becomes 18.
    QMetaObject::invokeMethod(item(), "positionToRectangle", Q_RETURN_ARG(QRectF, next),
                              Q_ARG(int, offset + 1));
    // The character runs from its caret to the next one on its line.
    if (qFuzzyCompare(next.y(), caret.y()) && next.x() > caret.x())
        caret.setRight(next.x());
    // Readers expect screen coordinates, so the rectangle goes from item to scene and then from
    // window to screen.
    const QRectF inScene = item()->mapRectToScene(caret);
    return {window->mapToGlobal(inScene.topLeft().toPoint()), inScene.size().toSize()};
}

// Only a text area says which character is under a point.
int FieldAccessible::offsetAtPoint(const QPoint& point) const {
    const QQuickWindow* window = item()->window();
    if (!window || !item()->inherits("QQuickTextEdit"))
        return -1;
    // The reverse path of `characterRect`: screen to window, then scene to item.
    const QPointF local = item()->mapFromScene(window->mapFromGlobal(point));
    int offset = -1;
    QMetaObject::invokeMethod(item(), "positionAt", Q_RETURN_ARG(int, offset), Q_ARG(qreal, local.x()),
                              Q_ARG(qreal, local.y()));
    return offset;
}

// Plain text: one run without attributes.
QString FieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // The offset just after the last character counts as inside, since the caret can stand there.
    const bool inside = offset >= 0 && offset <= characterCount();
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? characterCount() : -1;
    return {};
}

} // namespace sv
