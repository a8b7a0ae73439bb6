/*
 * Drives the hover effect with real mouse moves and reads the result back from QML through `lift`,
 * which runs from 0 at rest to 1 when raised. The tests follow how nested items hand the lift to
 * one another, how a press ends, and what is left running once everything rests. Conditions that
 * depend on an animation are awaited with becomes(); those read with eval() must hold at once.
 */
#include "qml_scene.h"

#include "ui/theme/motion.h"

#include <QAbstractAnimation>
#include <QSignalSpy>
#include <QTest>

namespace sv::test {
namespace {

class Hover : public QmlScene {
protected:
    // Clicks are logged by name in `clicks`, so a test can check their order and that none was
    // counted twice. `buttonMade` drives the Loader, which lets a test destroy the button while
    // the pointer is on it.
    void showCardWithButton() {
        show(R"(
            property var clicks: []
            property alias buttonMade: loader.active
            CorvelCard {
                id: card
                x: 50; y: 50; width: 400; height: 300
                onClicked: root.clicks.push("card")
                Loader {
                    id: loader
                    anchors.centerIn: parent
                    sourceComponent: CorvelButton { text: "Open"; onClicked: root.clicks.push("button") }
                }
            }
            readonly property Item button: loader.item)");
    }

    /// The colour just inside the middle of the card's top edge.
    QColor cardEdge() {
        // mapToScene() includes the card's scale, so the sampled point moves outwards with the
        // edge as the card grows.
        const QQuickItem* frame = item("card.frame");
        return window->grabWindow().pixelColor(frame->mapToScene({frame->width() / 2, 0.7}).toPoint());
    }

    // The card spans 50 to 450 across and 50 to 350 down, with its button centred at 250, 200.
    // This point is 60 pixels in from the top left corner, well away from the button.
    const QPoint onCard{110, 110};
};

TEST_F(Hover, ACardLiftsThenRestsWhileItsButtonLifts) {
    showCardWithButton();
    EXPECT_LT(cardEdge().value(), 100);

    hover(onCard);
    ASSERT_TRUE(becomes("card.lift === 1"));
    EXPECT_DOUBLE_EQ(eval("card.scale").toReal(), 1.06);
    EXPECT_GT(cardEdge().value(), 180) << "the rim is drawn";

    hover(centreOf("root.button"));
    // The pointer is still inside the card here, yet the card must come down: the inner item takes
    // the lift over.
    ASSERT_TRUE(becomes("root.button.lift === 1 && card.lift === 0"));
    EXPECT_DOUBLE_EQ(eval("root.button.scale").toReal(), 1.08);

    click("root.button");
    hover(onCard);
    EXPECT_TRUE(becomes("root.button.lift === 0 && card.lift === 1"));
    QTest::mouseClick(window, Qt::LeftButton, {}, onCard);
    // Had the button's click also reached the card, "card" would appear twice.
    EXPECT_EQ(eval("root.clicks.join()"), "button,card");
}

TEST_F(Hover, AButtonThatIsDisabledOrDestroyedReleasesItsCard) {
    showCardWithButton();
    hover(centreOf("root.button"));
    ASSERT_TRUE(becomes("root.button.lift === 1"));
    eval("root.button.enabled = false");
    // Read without waiting: a disabled button drops its lift at once, while the card beneath needs
    // time to rise.
    EXPECT_EQ(eval("root.button.lift"), 0);
    EXPECT_TRUE(becomes("card.lift === 1"));

    eval("root.button.enabled = true");
    // The pointer already rests on the centre, so it is moved one pixel to give the button a fresh
    // mouse move.
    hover(centreOf("root.button") + QPoint(1, 0));
    ASSERT_TRUE(becomes("card.lift === 0"));
    eval("root.buttonMade = false");
    QTest::qWait(50);
    hover(centreOf("card")); // Qt loses track of what is hovered when such an item dies, until the next move.
    EXPECT_TRUE(becomes("card.lift === 1"));
}

TEST_F(Hover, ReservesRoomAndNeverStacksTheSameKind) {
    show(R"(
        CorvelHover { id: fitted; y: 200; width: 116; height: 62; Item { id: squeezed } }
        CorvelHover { id: bare; y: 300; reserveSpace: false; Item { implicitWidth: 100; implicitHeight: 50 } }
        CorvelHover { id: outer; CorvelIconButton { id: inner; iconName: "add" } })");
    // The wrapper keeps 8 pixels free on each side and 6 above and below: 116 - 16 = 100 and 62 -
    // 12 = 50. Without reserveSpace, `bare` takes exactly the size of its content.
    EXPECT_NEAR(item("squeezed")->width(), 100, 2);
    EXPECT_NEAR(item("squeezed")->height(), 50, 2);
    EXPECT_EQ(item("bare")->size(), QSizeF(100, 50));
    EXPECT_EQ(item("outer")->size(), QSizeF(60, 60));

    hover(centreOf("inner"));
    ASSERT_TRUE(becomes("outer.lift === 1"));
    // Both would react to this pointer, but the nested effect yields to the outer one. It also
    // reserves no room of its own meanwhile; its width of 60 is checked once the outer effect is
    // off.
    EXPECT_EQ(eval("inner.lift"), 0);

    eval("outer.active = false");
    EXPECT_EQ(item("inner")->implicitWidth(), 60) << "the inner effect takes over";
    EXPECT_TRUE(becomes("inner.lift === 1"));
}

TEST_F(Hover, APressEndsWhenThePointerIsDraggedAway) {
    show("CorvelButton { id: button; text: 'Open' }");
    const QPoint centre = centreOf("button");
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    EXPECT_EQ(eval("button.frame.pressed"), true);
    // A pressed pointer may wander a little: 6 pixels keep the press, 14 end it, although the
    // pointer has not left the button.
    hover(centre + QPoint(6, 0));
    EXPECT_EQ(eval("button.frame.pressed"), true);
    hover(centre + QPoint(14, 0));
    EXPECT_EQ(eval("button.frame.pressed"), false);
    EXPECT_TRUE(becomes("button.lift === 1")) << "the mouse is still over it";
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
}

TEST_F(Hover, ReducedMotionLiftsAtOnceAndStandsStill) {
    // Must come before the hover, and holds for the whole process until the fixture's destructor
    // resets it.
    Motion::instance().setReduced(true);
    showCardWithButton();
    hover(onCard);
    EXPECT_EQ(eval("card.lift"), 1);
    EXPECT_TRUE(root->findChildren<QAbstractAnimation*>().isEmpty());
}

TEST_F(Hover, RestingCardsHoldNoEffectAndDrawNoFrames) {
    show(R"(
        Grid {
            columns: 6
            Repeater { id: cards; model: 30; CorvelCard { width: 90; height: 90; tooltip: "Look" } }
        }
        Spinner { visible: false }
        ProgressLine { visible: false })");
    hover(centreOf("cards.itemAt(7)"));
    ASSERT_TRUE(becomes("cards.itemAt(7).lift === 1"));
    // The grid covers 540 by 450 pixels (6 columns and 5 rows of 90), so this corner is off all
    // the cards.
    hover({599, 599});
    ASSERT_TRUE(becomes("cards.itemAt(7).lift === 0"));
    QTest::qWait(200);

    for (int index = 0; index < 30; ++index) {
        const QQuickItem* card = item(QString("cards.itemAt(%1)").arg(index));
        for (const QObject* part : card->findChildren<QObject*>())
            EXPECT_FALSE(QString(part->metaObject()->className())
                             .contains(QRegularExpression("Anim|Timer|Shader|Tip")))
                << part->metaObject()->className();
    }
    // The window emits afterAnimating for each frame it prepares. A count of 0 over 300 ms shows
    // that neither the cards nor the hidden Spinner and ProgressLine keep asking for frames.
    const QSignalSpy frames(window, &QQuickWindow::afterAnimating);
    QTest::qWait(300);
    EXPECT_EQ(frames.count(), 0);
}

} // namespace
} // namespace sv::test
