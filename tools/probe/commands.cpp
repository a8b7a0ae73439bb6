#include "probe/commands.h"

#include "probe/shown_items.h"

#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QTest>

#include <ranges>

namespace sv::probe {
namespace {

QQuickItem* itemOf(const QQuickWindow& window, const QJsonObject& command) {
    const QString key = command["key"].toString();
    return topmost(window, [&](QQuickItem* item) { return hasKey(item, key); });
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
// with the destination's default arguments or with those of a JSON object, which the route reads.
QJsonValue openDestination(const QQuickWindow& window, const QString& name, const QJsonValue& arguments) {
    const QString given =
        arguments.isObject() ? QString::fromUtf8(QJsonDocument(arguments.toObject()).toJson()) : QString();
    const QList<QQuickItem*> items = shownItems(window);
    for (QQuickItem* item : items | std::views::reverse) {
        QObject* navigator = item->property("navigator").value<QObject*>();
        bool opened = false;
        if (navigator && QMetaObject::invokeMethod(navigator, "openNamed", Q_RETURN_ARG(bool, opened),
                                                   Q_ARG(QString, name), Q_ARG(QString, given))) {
            if (!opened)
                throw std::runtime_error("The destination " + name.toStdString() +
                                         " reads no such arguments.");
            return true;
        }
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
        return openDestination(window, value, command["arguments"]);
    if (name == "evaluate")
        return evaluate(itemOf(window, command), value);
    throw std::runtime_error("Unknown command: " + name.toStdString());
}

} // namespace sv::probe
