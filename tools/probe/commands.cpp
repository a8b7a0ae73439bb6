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

QQuickItem* anyWithKey(QQuickItem* item, const QString& key) {
    if (hasKey(item, key))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = anyWithKey(child, key))
            return found;
    }
    return nullptr;
}

// The topmost shown item of that key or, when the command asks for it "anywhere", the first of any, shown or
// covered: what a page above hides is still there, as its top bar's language button is.
QQuickItem* itemOf(const QQuickWindow& window, const QJsonObject& command) {
    const QString key = command["key"].toString();
    if (QQuickItem* shown = topmost(window, [&](QQuickItem* item) { return hasKey(item, key); }))
        return shown;
    return command["anywhere"].toBool() ? anyWithKey(window.contentItem(), key) : nullptr;
}

QJsonValue shownKeys(const QQuickWindow& window) {
    QJsonArray keys;
    for (const QQuickItem* item : shownItems(window)) {
        if (!item->objectName().isEmpty())
            keys.append(item->objectName());
    }
    return keys;
}

bool isControl(const QQuickItem* item) {
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput") ||
           item->inherits("QQuickTextEdit") || item->inherits("QQuickSlider") ||
           item->inherits("QQuickComboBox");
}

// Ours ask the screen before they change, and say so with `toggleRequested`.
bool isToggle(const QQuickItem* item) {
    return item->property("checkable").toBool() ||
           item->metaObject()->indexOfSignal("toggleRequested(bool)") >= 0;
}

bool isTransparent(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (item->opacity() <= 0)
            return true;
    }
    return false;
}

bool isIcon(const QQuickItem* item) {
    const QQmlContext* context = qmlContext(item);
    return context && context->baseUrl().fileName() == "Icon.qml";
}

// Whether `item` stands inside `control` and no other control inside it.
bool isOwnedBy(const QQuickItem* item, const QQuickItem* control) {
    for (const QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (outer == control)
            return true;
        if (isControl(outer))
            return false;
    }
    return false;
}

// The words that a control draws itself, in the order in which they are drawn: no icon's glyph, and nothing
// that a control inside it draws.
QJsonArray textsDrawnBy(const QQuickItem* control, const QList<QQuickItem*>& shown) {
    QJsonArray texts;
    for (const QQuickItem* item : shown) {
        const QString text = textOf(item).trimmed();
        if (!text.isEmpty() && isOwnedBy(item, control) && !isIcon(item) && !isTransparent(item))
            texts.append(text);
    }
    return texts;
}

// Each shown control as the item itself stands, for a reader's view of it to be held against: its key and
// type, where it is drawn on the screen, whether it is enabled, the texts it draws and, for a toggle, whether
// it is on.
QJsonValue shownControls(const QQuickWindow& window) {
    QJsonArray controls;
    const QList<QQuickItem*> shown = shownItems(window);
    for (const QQuickItem* item : shown) {
        if (!isControl(item) || item->size().isEmpty())
            continue;
        const QRectF drawn = item->mapRectToScene({QPointF(), item->size()});
        const QPoint corner = window.mapToGlobal(drawn.topLeft().toPoint());
        QJsonObject control{
            {"key", item->objectName()},
            {"type", item->metaObject()->className()},
            {"rect", QJsonArray{corner.x(), corner.y(), qRound(drawn.width()), qRound(drawn.height())}},
            {"enabled", item->isEnabled()},
            {"drawn", textsDrawnBy(item, shown)}};
        if (isToggle(item))
            control["checked"] = item->property("checked").toBool();
        controls.append(control);
    }
    return controls;
}

// The documents that an item stands in, its own first: what declares it and each view around it.
QJsonArray documentsAround(const QQuickItem* item) {
    QJsonArray documents;
    for (; item; item = item->parentItem()) {
        const QQmlContext* context = qmlContext(item);
        const QString name = context ? context->baseUrl().fileName() : QString();
        if (!name.isEmpty() && (documents.isEmpty() || documents.last() != name))
            documents.append(name);
    }
    return documents;
}

// Each text that is drawn, as the label or field itself holds it: what it says, where it is drawn on the
// screen and the documents around it. A text that no opacity lets through is not drawn.
QJsonValue shownTexts(const QQuickWindow& window) {
    QJsonArray texts;
    for (const QQuickItem* item : shownItems(window)) {
        const QString text = textOf(item);
        if (text.trimmed().isEmpty() || isTransparent(item))
            continue;
        const QRectF drawn = item->mapRectToScene({QPointF(), item->size()});
        const QPoint corner = window.mapToGlobal(drawn.topLeft().toPoint());
        texts.append(QJsonObject{
            {"text", text},
            {"rect", QJsonArray{corner.x(), corner.y(), qRound(drawn.width()), qRound(drawn.height())}},
            {"within", documentsAround(item)}});
    }
    return texts;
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
    if (name == "controls")
        return shownControls(window);
    if (name == "texts")
        return shownTexts(window);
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
