/*
 * Drives a Qt Quick window as a person would: it finds items among those shown and sends them
 * mouse, key and input method events. Presses and hovers first wait in `awaitEnabled` for a usable
 * item, then ask `reach` for the point to hit. Waits for a state throw when they run out, while
 * `layOut` and `settle` go on whatever the outcome.
 */
#include "support/screens/window_driver.h"

#include "base/files.h"
#include "probe/shown_items.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QCursor>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

namespace sv::test {

using probe::textOf;
using probe::topmost;

WindowDriver::WindowDriver(QSize size)
    : ownWindow_(std::make_unique<QQuickWindow>()), window_(ownWindow_.get()) {
    // The real pointer would rest on whatever lies in the middle of the screen.
    QCursor::setPos(1919, 1079);
    window_->setGeometry({{0, 0}, size});
    window_->show();
    activate();
}

void WindowDriver::activate() {
    window_->requestActivate();
    if (!waitUntil([&] { return window_->isExposed() && window_->isActive(); }))
        throw std::runtime_error("The window did not open.");
}

WindowDriver::~WindowDriver() = default;

void WindowDriver::resize(QSize size) {
    window_->resize(size);
    // The content item takes the new size only once the window system has answered, so its size
    // tells when the scene has followed.
    if (!waitUntil([&] { return window_->contentItem()->size() == size; }))
        throw std::runtime_error("The window did not take its new size.");
    layOut();
}

QList<QQuickItem*> WindowDriver::shownItems() const {
    return probe::shownItems(*window_);
}

QQuickItem* WindowDriver::find(const QString& key) const {
    return topmost(*window_, [&](QQuickItem* item) { return item->objectName() == key; });
}

QQuickItem* WindowDriver::findText(const QString& text) const {
    return topmost(*window_, [&](QQuickItem* item) { return textOf(item).contains(text); });
}

QQuickItem* WindowDriver::item(const QString& key) const {
    if (!waitUntil([&] { return shows(key); }))
        throw std::runtime_error("Not shown: " + key.toStdString());
    return find(key);
}

QQuickItem* WindowDriver::awaitEnabled(const QString& what, const std::function<QQuickItem*()>& look) {
    const auto isEnabled = [&] { return look() && look()->isEnabled(); };
    // Laying out can hide, disable or replace the item. It is therefore looked up again after each
    // pass, and no pointer from before the pass is returned.
    do {
        if (!waitUntil(isEnabled))
            throw std::runtime_error("Not shown, or not enabled: " + what.toStdString());
        layOut();
    } while (!isEnabled());
    return look();
}

void WindowDriver::layOut() {
    // The spy listens before the update is requested, so the frame cannot slip by unseen.
    const QSignalSpy laidOut(window_, &QQuickWindow::afterAnimating);
    window_->update();
    std::ignore = waitUntil([&] { return !laidOut.isEmpty(); });
}

QPoint WindowDriver::reach(QQuickItem* item) {
    return probe::reach(item);
}

void WindowDriver::press(const QString& key) {
    QTest::mouseClick(window_, Qt::LeftButton, {}, reach(awaitEnabled(key, [&] { return find(key); })));
}

void WindowDriver::pressText(const QString& text) {
    const auto label = [&] {
        // The whole text must match here, unlike in `findText`: "Save" does not find "Save all".
        return topmost(*window_, [&](QQuickItem* item) { return textOf(item) == text; });
    };
    QTest::mouseClick(window_, Qt::LeftButton, {}, reach(awaitEnabled(text, label)));
}

void WindowDriver::hover(const QString& key) {
    QTest::mouseMove(window_, reach(awaitEnabled(key, [&] { return find(key); })));
}

void WindowDriver::type(const QString& key, const QString& text) {
    press(key);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Backspace);
    // A commit string enters text in any script, such as Hangul, for which no single key exists.
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QCoreApplication::sendEvent(window_->focusObject(), &typed);
}

void WindowDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window_, key, modifiers);
}

void WindowDriver::settle(int milliseconds) {
    // The condition never holds, so the wait runs for its full time.
    std::ignore = waitUntil([] { return false; }, std::chrono::milliseconds(milliseconds));
}

QString WindowDriver::saveScreenshot(const QString& name) const {
    const QString folder = buildFolder() + "/screenshots";
    createFolder(folder);
    // A slash would lead into a subfolder: "home/dark" is saved as "home-dark.png".
    const QString path = folder + "/" + QString(name).replace('/', '-') + ".png";
    screenshot().save(path);
    return path;
}

} // namespace sv::test
