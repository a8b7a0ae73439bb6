/*
 * Tests the glam controls, from the bare hover state up to whole pages. The hover state is
 * advanced by hand, so its values are exact, whereas effects inside a scene are polled until they
 * appear or fade. The other scene tests check page geometry, drawn pixels, switches and content
 * that depends on signing in. The link check at the end needs no scene.
 */
#include "ui/controls/qml_scene.h"

#include "ui/glam/light/glam_hover_state.h"
#include "ui/links/legal_links.h"
#include "ui/theme/motion.h"

#include <QAbstractAnimation>

namespace sv::test {
namespace {

using GlamKit = QmlScene;

TEST_F(GlamKit, TheHoverLiftsSinksUnderAPressAndOnlyGlowsWhenCalm) {
    GlamHoverState state;
    state.setHovered(true);
    state.advance(375);
    EXPECT_DOUBLE_EQ(state.liftScale(), 1.03);
    // The press is added while the hover still holds, and it wins: the scale falls below 1 instead
    // of staying at 1.03.
    state.setPressed(true);
    state.advance(375);
    EXPECT_DOUBLE_EQ(state.liftScale(), 0.995);
    EXPECT_EQ(state.glow(), 1);
    EXPECT_EQ(state.sweep(), -1);

    GlamHoverState touched;
    touched.setPressed(true);
    // -1 means that no sweep is running and 0 that one is just starting, so a touch without any
    // hover before it starts the sweep too.
    EXPECT_EQ(touched.sweep(), 0);

    // Set before `calm` is hovered. The glow still reaches 1, but scale, sweep and twinkle stay at
    // their resting values. The fixture's destructor turns the setting off again.
    Motion::instance().setReduced(true);
    GlamHoverState calm;
    calm.setHovered(true);
    calm.advance(220);
    EXPECT_THAT((std::array{calm.glow(), calm.liftScale(), calm.sweep(), calm.twinkle()}),
                testing::ElementsAre(1, 1, -1, 0));
}

TEST_F(GlamKit, OnlyWhatCanBePressedLightsUpAndItComesToRest) {
    show(R"(property var presses: []
            ColumnLayout {
                x: 40; y: 40; width: 300; spacing: 30
                GlamRimCard {
                    id: card; implicitHeight: 140; pressable: true; onClicked: root.presses.push("card")
                    CorvelButton { id: inner; text: "in"; onClicked: root.presses.push("inner") }
                }
                GlamRimCard { id: plain; implicitHeight: 80 }
                GlamJellyButton { id: pill; label: "go"; onClicked: root.presses.push("pill") }
                GlamJellyButton { id: off; label: "go"; enabled: false }
            })");
    for (const QString name : {"card", "pill"}) {
        hover(centreOf(name));
        ASSERT_TRUE(becomes(name + ".scale > 1.029"));
        EXPECT_TRUE(driver.shows("glam-sheen"));
        click(name);
    }
    // The click on the pill left the focus there, so Return presses it a second time. That is the
    // second "pill" in the list, and the press on `inner` adds no "card" after it.
    press(Qt::Key_Return);
    click("inner");
    EXPECT_EQ(eval("root.presses.join()"), "card,pill,pill,inner");

    for (const QString name : {"plain", "off"}) {
        hover(centreOf(name));
        // The sheen of an item hovered before may still be fading, so its absence is awaited
        // before the scale is read.
        driver.settle(50);
        ASSERT_EVENTUALLY(!driver.shows("glam-sheen"));
        EXPECT_EQ(eval(name + ".scale"), 1);
    }
    ASSERT_EVENTUALLY(root->findChildren<QAbstractAnimation*>().isEmpty());
}

TEST_F(GlamKit, PagesCentreOneColumnOrSplitInTwo) {
    show(R"(GlamPage { id: single; height: 500; Item { id: only; implicitHeight: 9; Layout.fillWidth: true } }
            GlamPage {
                id: split; width: single.width; height: 500
                Item { id: main; implicitHeight: 9; Layout.fillWidth: true }
                side: Item { id: narrow; implicitHeight: 9; Layout.fillWidth: true }
            })");
    const auto span = [&](const QString& id) {
        // Gives "x+width" in root coordinates, so one string pins both the position and the size
        // of a column.
        return eval(id + ".mapToItem(root, 0, 0).x + '+' + " + id + ".width").toString();
    };
    struct Case {
        int width;
        bool mainOnLeft;
        QString only, main, side;
    };
    // A single column keeps margins of 32 until it reaches 1180, then is centred: (1500 - 1180) /
    // 2 = 160. Split pages have a gap of 24: at 1500, 24 + 1004 + 24 + 424 + 24 = 1500. At 1920
    // the outer margins are 64: 64 + 424 + 24 + 1344 + 64 = 1920.
    for (const Case& c : {Case{1000, false, "32+936", "372+604", "24+324"},
                          Case{1500, true, "160+1180", "24+1004", "1052+424"},
                          Case{1920, false, "370+1180", "512+1344", "64+424"}}) {
        eval(QString("single.width = %1, split.mainOnLeft = %2").arg(c.width).arg(c.mainOnLeft));
        driver.screenshot(); // Runs the pending layouts.
        EXPECT_EQ(span("only"), c.only);
        EXPECT_EQ(span("main"), c.main);
        EXPECT_EQ(span("narrow"), c.side);
    }
}

TEST_F(GlamKit, TheDustComesRightAfterTheFirstFrameThatShowsIt) {
    show(
        "Rectangle { width: 300; height: 300; color: 'black'; GlamDust { anchors.fill: parent; dust: 60 } }");
    // Counts bright pixels. The background is black, so red above 60 can only come from the dust.
    const auto specks = [this] {
        const QImage shown = window->grabWindow();
        int lit = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                lit += qRed(shown.pixel(x, y)) > 60;
        return lit;
    };
    // Polled because the dust is not in the first frame; 100 of the 90,000 pixels are enough to
    // prove it is there.
    ASSERT_EVENTUALLY(specks() > 100);
}

TEST_F(GlamKit, TheMainCameraStaysOn) {
    show("GlamCamSetting { width: 500 }");
    const auto isOn = [&](const QString& key) { return driver.item(key)->property("checked").toBool(); };
    // Two rounds tell a fixed switch from a working one: setting 4 goes on and off again, while
    // setting 2 stays on through both presses.
    for (const bool expected : {true, false}) {
        driver.press("cam-setting-2");
        driver.press("cam-setting-4");
        EXPECT_TRUE(isOn("cam-setting-2"));
        EXPECT_EQ(isOn("cam-setting-4"), expected);
    }
}

TEST_F(GlamKit, TheGateMakesItsContentForMembersOnly) {
    show(R"(property int made: 0
            GlamMemberOnly { anchors.fill: parent; Item { objectName: "secret"; Component.onCompleted: ++root.made } })");
    EXPECT_TRUE(driver.shows("glam-member-login"));
    EXPECT_FALSE(driver.showsText("MEMBERS ONLY"));
    // The counter rises when the content is created, so 0 shows that it doesn't exist yet, not
    // merely that it is hidden.
    EXPECT_EQ(eval("root.made"), 0);
    services->get<SignInState>().publish(Member{.id = "mina"});
    EXPECT_TRUE(driver.shows("secret"));
    EXPECT_FALSE(driver.shows("glam-member-only"));
}

TEST(LegalLinks, OnlyAPlainHttpsAddressIsOffered) {
    EXPECT_TRUE(CorvelLegalLinks::hasTerms({.termsUrl = "https://starvale.example/terms"}));
    // Besides a missing address, these fail for plain http, for a user name in front of the host,
    // and for a path without any host.
    for (const char* address :
         {"", "http://starvale.example", "https://me@starvale.example", "https:///terms"})
        EXPECT_FALSE(CorvelLegalLinks::hasTerms({.termsUrl = address})) << address;
}

} // namespace
} // namespace sv::test
