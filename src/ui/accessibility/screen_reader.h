#pragma once

#include <QAccessible>
#include <QObject>
#include <QtQml/qqml.h>

#include <optional>

namespace sv {

/// The attached `ScreenReader`: what a reader is told of a control where that is not what its type tells, its
/// `role`, `description` and whether it is `checkable`, `checked` or `selected`, and the `context` that is
/// heard after its name. A control is named by what it draws, so that a member who says what the screen shows
/// reaches it; its context tells it from its like ("샘플 보기 · PINK DEBUT"). Where its page gives it a name
/// of its own ("CAM 1 정면"), that is the whole name, and what more a reader should hear is its description.
/// Qt Quick's controls write their type's role, description and states into the control's `Accessible` once a
/// reader listens, over what QML bound there, and a binding puts its value back only when what it reads
/// changes; what is stated here stays as bound. What is not stated here comes from `Accessible`, and then
/// from the type.
class ScreenReader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScreenReader is an attached property")
    QML_ATTACHED(sv::ScreenReader)
    Q_PROPERTY(int role READ roleNumber WRITE setRole NOTIFY changed)
    Q_PROPERTY(QString description READ descriptionText WRITE setDescription NOTIFY changed)
    Q_PROPERTY(QString context READ context WRITE setContext NOTIFY changed)
    Q_PROPERTY(bool checkable READ isCheckable WRITE setCheckable NOTIFY changed)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY changed)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY changed)

public:
    using QObject::QObject;

    static ScreenReader* qmlAttachedProperties(QObject* owner) { return new ScreenReader(owner); }
    /// Of an item, where QML stated anything; null elsewhere.
    static const ScreenReader* of(const QObject* item);

    std::optional<QAccessible::Role> role() const { return role_; }
    std::optional<QString> description() const { return description_; }
    QString context() const { return context_; }
    /// `name` with the context after it.
    QString named(const QString& name) const;
    /// The states that were stated, laid over `state`.
    QAccessible::State over(QAccessible::State state) const;

    int roleNumber() const { return role_.value_or(QAccessible::NoRole); }
    QString descriptionText() const { return description_.value_or(QString()); }
    bool isCheckable() const { return checkable_.value_or(false); }
    bool isChecked() const { return checked_.value_or(false); }
    bool isSelected() const { return selected_.value_or(false); }
    void setRole(int role);
    void setDescription(const QString& description);
    void setContext(const QString& context);
    void setCheckable(bool checkable);
    void setChecked(bool checked);
    void setSelected(bool selected);

signals:
    void changed();

private:
    /// Tells a listening reader that a state has changed.
    void tellState(QAccessible::State which);

    std::optional<QAccessible::Role> role_;
    std::optional<QString> description_;
    QString context_;
    std::optional<bool> checkable_;
    std::optional<bool> checked_;
    std::optional<bool> selected_;
};

} // namespace sv
