/*
 * Keeps what QML states about a control and tells readers when it changes. Each setter drops a
 * value that it already holds; otherwise it emits `changed` and, for all but the role, sends an
 * accessibility event for the owner while accessibility is active. The optionals keep "not stated"
 * apart from false or empty, which lets `over` pass unstated states through untouched.
 */
#include "ui/accessibility/screen_reader.h"

namespace sv {
namespace {

// Stores `value` and says whether it is new.
template <typename T>
bool store(std::optional<T>& into, const T& value) {
    // An empty optional equals no value, so a first false or empty string still counts as new.
    if (into == value)
        return false;
    into = value;
    return true;
}

} // namespace

const ScreenReader* ScreenReader::of(const QObject* item) {
    // `false` keeps the lookup from creating one, which would make each item asked about count as
    // shown to readers.
    return qobject_cast<ScreenReader*>(qmlAttachedPropertiesObject<ScreenReader>(item, false));
}

QAccessible::State ScreenReader::over(QAccessible::State state) const {
    if (checkable_)
        state.checkable = *checkable_;
    if (checked_)
        state.checked = *checked_;
    if (selected_)
        state.selected = *selected_;
    return state;
}

void ScreenReader::setRole(int role) {
    if (store(role_, QAccessible::Role(role)))
        emit changed();
}

void ScreenReader::setDescription(const QString& description) {
    if (!store(description_, description))
        return;
    emit changed();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(parent(), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString ScreenReader::named(const QString& name) const {
    if (context_.isEmpty())
        return name;
    // "Play" with the context "Take 2" gives "Play · Take 2"; without a name, the context stands
    // alone.
    return name.isEmpty() ? context_ : name + " · " + context_;
}

void ScreenReader::setContext(const QString& context) {
    if (context_ == context)
        return;
    context_ = context;
    emit changed();
    if (QAccessible::isActive()) {
        // The context is heard as part of the name, so its change is told as a change of name.
        QAccessibleEvent event(parent(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void ScreenReader::setCheckable(bool checkable) {
    // The event carries which states changed, not their new values, so the bit is set even when
    // the new value is false.
    QAccessible::State which;
    which.checkable = true;
    if (store(checkable_, checkable))
        tellState(which);
}

void ScreenReader::setChecked(bool checked) {
    QAccessible::State which;
    which.checked = true;
    if (store(checked_, checked))
        tellState(which);
}

void ScreenReader::setSelected(bool selected) {
    QAccessible::State which;
    which.selected = true;
    if (store(selected_, selected))
        tellState(which);
}

void ScreenReader::tellState(QAccessible::State which) {
    emit changed();
    if (QAccessible::isActive()) {
        QAccessibleStateChangeEvent event(parent(), which);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace sv
