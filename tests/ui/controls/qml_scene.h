#pragma once

#include "support/screens/screen_test.h"
#include "support/screens/window_driver.h"
#include "ui/qml_engine.h"

namespace sv::test {

/// A window with a few components and no application around them.
class QmlScene : public ScreenTest {
protected:
    QmlScene();
    ~QmlScene() override;

    /// Shows `body` as the contents of an item with the id `root`.
    void show(const QString& body);
    /// Evaluates JavaScript among the ids of the scene.
    QVariant eval(const QString& expression);
    /// Waits for `condition` to hold.
    ::testing::AssertionResult becomes(const QString& condition);

    QQuickItem* item(const QString& expression);
    QPoint centreOf(const QString& expression);
    void hover(QPoint point);
    void click(const QString& expression);
    void drag(QPoint from, QPoint to);
    void press(Qt::Key key) { driver.pressKey(key); }
    /// Sends text as an input method does: `committed` is final, `composing` may still change.
    void compose(const QString& committed, const QString& composing = {});

    std::unique_ptr<QQmlEngine> engine = makeQmlEngine(services);
    WindowDriver driver{{600, 600}};
    QQuickWindow* window = &driver.window();
    std::unique_ptr<QQuickItem> root;
};

} // namespace sv::test
