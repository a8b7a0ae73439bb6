#include "probe/commands.h"

#include "probe/shown_items.h"

#include <QInputMethodEvent>
#include <QJsonArray>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QTest>

namespace sv::probe {
namespace {

// A command names its item by `key`, its objectName, or else by its whole `text`.
QQuickItem* itemOf(const QQuickWindow& window, const QJsonObject& command) {
    const QString key = command["key"].toString();
    const QString text = command["text"].toString();
    return topmost(window, [&](QQuickItem* item) {
        return key.isEmpty() ? textOf(item) == text : item->objectName() == key;
    });
}

QJsonValue listShown(const QQuickWindow& window, const std::function<QString(QQuickItem*)>& describe) {
    QJsonArray list;
    for (QQuickItem* item : shownItems(window)) {
        if (const QString description = describe(item); !description.isEmpty())
            list.append(description);
    }
    return list;
}

QJsonValue click(QQuickWindow& window, QQuickItem* item) {
    if (!item || !item->isEnabled())
        return {};
    QTest::mouseClick(&window, Qt::LeftButton, {}, reach(item));
    return true;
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

// Reached through its window and its properties, so that the probe loads no library for widgets.
QObject* shownFileDialog() {
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        for (QObject* part = window->isVisible() ? window->focusObject() : nullptr; part;
             part = part->parent()) {
            if (part->inherits("QFileDialog"))
                return part;
        }
    }
    return nullptr;
}

// A path that ends in a slash is a folder for the suggested name, and an empty one cancels.
QJsonValue answerFileDialog(QString path) {
    QObject* dialog = shownFileDialog();
    if (!dialog)
        return {};
    QObject* name = dialog->findChild<QObject*>("fileNameEdit");
    if (path.endsWith('/'))
        path += name->property("text").toString();
    name->setProperty("text", path);
    QMetaObject::invokeMethod(dialog, path.isEmpty() ? "reject" : "accept", Qt::QueuedConnection);
    return path;
}

} // namespace

QJsonValue perform(QQuickWindow& window, const QJsonObject& command) {
    const QString name = command["do"].toString();
    const QString value = command["value"].toString();
    if (name == "keys")
        return listShown(window, &QQuickItem::objectName);
    if (name == "texts")
        return listShown(window, textOf);
    if (name == "click")
        return click(window, itemOf(window, command));
    if (name == "type")
        return replaceFocusedText(window, value);
    if (name == "evaluate")
        return evaluate(itemOf(window, command), value);
    if (name == "choose")
        return answerFileDialog(value);
    if (name == "screenshot")
        return window.grabWindow().save(value);
    if (name == "close")
        return QMetaObject::invokeMethod(&window, "close", Qt::QueuedConnection);
    throw std::runtime_error("Unknown command: " + name.toStdString());
}

} // namespace sv::probe
