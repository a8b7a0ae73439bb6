#include "probe/commands.h"

#include "probe/shown_items.h"

#include <QInputMethodEvent>
#include <QJsonArray>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QTest>

#include <ranges>

namespace sv::probe {
namespace {

QQuickItem* itemOf(const QQuickWindow& window, const QJsonObject& command) {
    const QString key = command["key"].toString();
    return topmost(window, [&](QQuickItem* item) { return item->objectName() == key; });
}

QJsonValue shownKeys(const QQuickWindow& window) {
    QJsonArray keys;
    for (const QQuickItem* item : shownItems(window)) {
        if (!item->objectName().isEmpty())
            keys.append(item->objectName());
    }
    return keys;
}

QJsonValue click(QQuickWindow& window, QQuickItem* item) {
    if (!item || !item->isEnabled())
        return {};
    QTest::mouseClick(&window, Qt::LeftButton, {}, reach(item));
    return true;
}

QJsonValue movePointerAway(QQuickWindow& window) {
    QEvent leave(QEvent::Leave);
    return QCoreApplication::sendEvent(&window, &leave);
}

QJsonValue replaceFocusedText(QQuickWindow& window, const QString& text) {
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Backspace);
    QInputMethodEvent typed;
    typed.setCommitString(text);
    return QCoreApplication::sendEvent(window.focusObject(), &typed);
}

QJsonValue evaluate(QQuickItem* item, const QString& source) {
    if (!item)
        return {};
    QQmlExpression expression(qmlContext(item), item, source);
    const QVariant value = expression.evaluate();
    if (expression.hasError())
        throw std::runtime_error(expression.error().toString().toStdString());
    return QJsonValue::fromVariant(value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant()
                                                                : value);
}

// The program's navigator, which an item of its frame holds as `navigator`, opens a destination by its name,
// with the destination's default arguments.
QJsonValue openDestination(const QQuickWindow& window, const QString& name) {
    const QList<QQuickItem*> items = shownItems(window);
    for (QQuickItem* item : items | std::views::reverse) {
        QObject* navigator = item->property("navigator").value<QObject*>();
        if (navigator && QMetaObject::invokeMethod(navigator, "openNamed", Q_ARG(QString, name)))
            return true;
    }
    return {};
}

} // namespace

QJsonValue perform(QQuickWindow& window, const QJsonObject& command) {
    const QString name = command["do"].toString();
    const QString value = command["value"].toString();
    if (name == "keys")
        return shownKeys(window);
    if (name == "click")
        return click(window, itemOf(window, command));
    if (name == "leave")
        return movePointerAway(window);
    if (name == "type")
        return replaceFocusedText(window, value);
    if (name == "open")
        return openDestination(window, value);
    if (name == "evaluate")
        return evaluate(itemOf(window, command), value);
    throw std::runtime_error("Unknown command: " + name.toStdString());
}

} // namespace sv::probe
