/*
 * Builds a QML scene from a snippet and lets tests work on it by JavaScript expression. show() has
 * to come first, since the expressions are evaluated in the context of the root item it creates.
 * Item lookups go through eval(), and pointer helpers turn the item found into a window position
 * before sending mouse events. Script errors fail the test, while a scene or item that can't be
 * had throws.
 */
#include "qml_scene.h"

#include "cloud/cloud_module.h"
#include "ui/theme/motion.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QTest>

namespace sv::test {

QmlScene::QmlScene() {
    addCloudServices(*services);
    openAccount();
}

QmlScene::~QmlScene() {
    // The members are still alive in the destructor's body, so the picture shows the scene as it
    // was when the test ended.
    if (HasFailure())
        driver.saveScreenshot(QString("failed-") +
                              testing::UnitTest::GetInstance()->current_test_info()->name());
    // Motion is shared by the whole process; without this, a test that reduces motion would change
    // the ones after it.
    Motion::instance().setReduced(false);
}

void QmlScene::show(const QString& body) {
    QQmlComponent component(engine.get());
    component.setData("import QtQuick\nimport QtQuick.Layouts\nimport Starvale.Ui\n"
                      "Rectangle { id: root; anchors.fill: parent; color: Theme.colors.background\n" +
                          body.toUtf8() + "\n}",
                      QUrl("qrc:/scene.qml"));
    root.reset(qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{"parent", QVariant::fromValue(window->contentItem())}})));
    if (!root)
        throw std::runtime_error(component.errorString().toStdString());
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Parks the pointer in the last pixel of the 600 by 600 window, so a position left over from
    // before doesn't hover over something near the top left.
    hover({599, 599});
}

QVariant QmlScene::eval(const QString& expression) {
    QQmlExpression script(qmlContext(root.get()), root.get(), expression);
    QVariant value = script.evaluate();
    EXPECT_FALSE(script.hasError()) << script.error().toString().toStdString();
    return value;
}

::testing::AssertionResult QmlScene::becomes(const QString& condition) {
    // The expression runs afresh on each poll, so it should have no side effects.
    if (waitUntil([&] { return eval(condition).toBool(); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "never became true: " << condition.toStdString();
}

QQuickItem* QmlScene::item(const QString& expression) {
    auto* found = eval(expression).value<QQuickItem*>();
    if (!found)
        throw std::runtime_error("no item: " + expression.toStdString());
    return found;
}

QPoint QmlScene::centreOf(const QString& expression) {
    return driver.reach(item(expression));
}

void QmlScene::hover(QPoint point) {
    QTest::mouseMove(window, point);
}

void QmlScene::click(const QString& expression) {
    const QPoint centre = centreOf(expression);
    hover(centre);
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
}

void QmlScene::drag(QPoint from, QPoint to) {
    constexpr int steps = 12;
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    // Multiplying before dividing makes the last step land on `to`. For a distance of 100, step 1
    // moves 8 and step 12 moves 1200 / 12 = 100; dividing first would stop at 96.
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(window, from + (to - from) * step / steps, 10);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
}

void QmlScene::compose(const QString& committed, const QString& composing) {
    QInputMethodEvent event(composing, {});
    event.setCommitString(committed);
    // The event goes straight to the focused object, so a text field must have focus beforehand.
    QCoreApplication::sendEvent(window->focusObject(), &event);
}

} // namespace sv::test
