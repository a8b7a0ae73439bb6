#pragma once

#include <QAccessibleObject>

class QQuickItem;

namespace sv {

/// The `Accessible` attached object of an item, where QML made one.
QObject* accessibleAttachedOf(const QObject* item);
/// Whether a screen reader meets the item itself, rather than only what it holds.
bool isShownToReaders(const QQuickItem* item);

/// What a screen reader hears of a control of Qt Quick, told from the item as it stands now: its place among
/// the others, where it is drawn, its name, and its states with the disabled one, which Qt Quick 6.4 never
/// tells. Each kind of control adds what it holds and what a reader may do with it.
class ItemAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit ItemAccessible(QQuickItem* item);

    QWindow* window() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    QQuickItem* item() const;
    QObject* attached() const { return accessibleAttachedOf(object()); }
    /// The role of the item's type, where QML names none.
    virtual QAccessible::Role roleOfType() const = 0;
    /// What the control holds now, as it is shown; nothing where it holds nothing to read.
    virtual QString value() const { return {}; }
    /// `state` with what QML stated through `ScreenReader` laid over it.
    QAccessible::State stated(QAccessible::State state) const;
    /// Sends a key to the control as the member's keyboard would, where it is enabled.
    bool sendKey(Qt::Key key, const QString& text = {});

private:
    QList<QQuickItem*> children() const;
};

} // namespace sv
