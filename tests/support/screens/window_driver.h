#pragma once

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

namespace sv::test {

/// A real window, and a member's eyes and hands on it. A `key` is a control's objectName.
/// Whatever waits throws when it waits in vain, which fails the test.
class WindowDriver {
public:
    explicit WindowDriver(QSize size = {1920, 1080});
    /// Takes over a window that somebody else has opened.
    explicit WindowDriver(QQuickWindow& window) : window_(&window) { activate(); }
    ~WindowDriver();

    QQuickWindow& window() const { return *window_; }
    void resize(QSize size);

    /// The shown item with that key, the topmost if there are several; null when there is none.
    QQuickItem* find(const QString& key) const;
    /// Waits for it.
    QQuickItem* item(const QString& key) const;
    bool shows(const QString& key) const { return find(key); }

    /// The topmost shown label or field that contains `text`.
    QQuickItem* findText(const QString& text) const;
    bool showsText(const QString& text) const { return findText(text); }
    /// Every shown item, bottom first.
    QList<QQuickItem*> shownItems() const;

    /// Waits until the control is shown and enabled, scrolls it into view and clicks its middle.
    void press(const QString& key);
    /// The same for the control whose label is exactly `text`.
    void pressText(const QString& text);
    void hover(const QString& key);
    /// Replaces the text of a field by typing.
    void type(const QString& key, const QString& text);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// Scrolls `item` into view and gives its middle in the window.
    QPoint reach(QQuickItem* item);
    /// Lets real time pass, for animations. No rule of behaviour needs it: those follow the manual clock.
    void settle(int milliseconds = 400);

    QImage screenshot() const { return window_->grabWindow(); }
    /// Saves the window as <build>/screenshots/<name>.png and gives that path.
    QString saveScreenshot(const QString& name) const;

private:
    QQuickItem* awaitEnabled(const QString& what, const std::function<QQuickItem*()>& look);
    void activate();
    void layOut();

    std::unique_ptr<QQuickWindow> ownWindow_;
    QQuickWindow* window_;
};

} // namespace sv::test
