#include "support/screens/window_driver.h"

#include "base/files.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QCursor>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

namespace sv::test {
namespace {

void collectShown(QQuickItem* item, QList<QQuickItem*>& shown) {
    if (!item->isVisible())
        return;
    shown.append(item);
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        collectShown(child, shown);
}

QQuickItem* topmost(const QList<QQuickItem*>& items, const std::function<bool(QQuickItem*)>& matches) {
    const auto found = std::find_if(items.rbegin(), items.rend(), matches);
    return found == items.rend() ? nullptr : *found;
}

QString textOf(const QQuickItem* item) {
    const bool isText =
        item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    return isText ? item->property("text").toString() : QString();
}

QPointF middleOf(const QQuickItem* item, const QQuickItem* in) {
    return item->mapToItem(in, QPointF(item->width(), item->height()) / 2);
}

void scrollTo(QQuickItem* flickable, const char* axis, qreal middle, qreal extent) {
    constexpr qreal margin = 24;
    if (middle >= margin && middle <= extent - margin)
        return;
    const QByteArray position = QByteArray("content") + axis;
    const qreal content = flickable->property(*axis == 'X' ? "contentWidth" : "contentHeight").toReal();
    const qreal origin = flickable->property(QByteArray("origin") + axis).toReal();
    if (content > extent) {
        const qreal wanted = flickable->property(position).toReal() + middle - extent / 2;
        flickable->setProperty(position, std::clamp(wanted, origin, origin + content - extent));
    }
}

} // namespace

WindowDriver::WindowDriver(QSize size) : window_(std::make_unique<QQuickWindow>()) {
    // The real pointer would rest on whatever lies in the middle of the screen.
    QCursor::setPos(1919, 1079);
    window_->setGeometry({{0, 0}, size});
    window_->show();
    window_->requestActivate();
    if (!waitUntil([&] { return window_->isExposed() && window_->isActive(); }))
        throw std::runtime_error("The window did not open.");
}

WindowDriver::~WindowDriver() = default;

void WindowDriver::resize(QSize size) {
    window_->resize(size);
    if (!waitUntil([&] { return window_->contentItem()->size() == size; }))
        throw std::runtime_error("The window did not take its new size.");
    layOut();
}

QList<QQuickItem*> WindowDriver::shownItems() const {
    QList<QQuickItem*> shown;
    collectShown(window_->contentItem(), shown);
    return shown;
}

QQuickItem* WindowDriver::find(const QString& key) const {
    return topmost(shownItems(), [&](QQuickItem* item) { return item->objectName() == key; });
}

QQuickItem* WindowDriver::findText(const QString& text) const {
    return topmost(shownItems(), [&](QQuickItem* item) { return textOf(item).contains(text); });
}

QQuickItem* WindowDriver::item(const QString& key) const {
    if (!waitUntil([&] { return shows(key); }))
        throw std::runtime_error("Not shown: " + key.toStdString());
    return find(key);
}

QQuickItem* WindowDriver::awaitEnabled(const QString& what, const std::function<QQuickItem*()>& look) {
    const auto isEnabled = [&] { return look() && look()->isEnabled(); };
    do {
        if (!waitUntil(isEnabled))
            throw std::runtime_error("Not shown, or not enabled: " + what.toStdString());
        layOut();
    } while (!isEnabled());
    return look();
}

void WindowDriver::layOut() {
    const QSignalSpy laidOut(window_.get(), &QQuickWindow::afterAnimating);
    window_->update();
    std::ignore = waitUntil([&] { return !laidOut.isEmpty(); });
}

QPoint WindowDriver::reach(QQuickItem* item) {
    for (QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (outer->inherits("QQuickFlickable")) {
            scrollTo(outer, "X", middleOf(item, outer).x(), outer->width());
            scrollTo(outer, "Y", middleOf(item, outer).y(), outer->height());
        }
    }
    return middleOf(item, nullptr).toPoint();
}

void WindowDriver::press(const QString& key) {
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, reach(awaitEnabled(key, [&] { return find(key); })));
}

void WindowDriver::pressText(const QString& text) {
    const auto label = [&] {
        return topmost(shownItems(), [&](QQuickItem* item) { return textOf(item) == text; });
    };
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, reach(awaitEnabled(text, label)));
}

void WindowDriver::hover(const QString& key) {
    QTest::mouseMove(window_.get(), reach(awaitEnabled(key, [&] { return find(key); })));
}

void WindowDriver::type(const QString& key, const QString& text) {
    press(key);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Backspace);
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QCoreApplication::sendEvent(window_->focusObject(), &typed);
}

void WindowDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window_.get(), key, modifiers);
}

void WindowDriver::settle(int milliseconds) {
    std::ignore = waitUntil([] { return false; }, std::chrono::milliseconds(milliseconds));
}

QString WindowDriver::saveScreenshot(const QString& name) const {
    const QString folder = buildFolder() + "/screenshots";
    createFolder(folder);
    const QString path = folder + "/" + QString(name).replace('/', '-') + ".png";
    screenshot().save(path);
    return path;
}

} // namespace sv::test
