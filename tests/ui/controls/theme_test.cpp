/*
 * Checks how themes, zoom and text scale reach controls, and which look a button gets from its
 * state. The scene tests change a property on a living scene and read the dependent values back at
 * once, so they also prove that the bindings update. The last two tests need no window: they run
 * tables of inputs directly through the size and style functions.
 */
#include "qml_scene.h"

#include "ui/theme/text_scale.h"
#include "ui/theme/theme.h"

#include <QScopeGuard>

namespace sv::test {
namespace {

using Themes = QmlScene;

TEST_F(Themes, ReachSubtreesPopupsAndItemsThatMove) {
    show(R"(
        Item {
            id: beauty
            Theme.name: "beauty"
            Item {
                Theme.name: "glam"
                Item { Panel { id: deep } }
                PopupMenu { id: menu; PopupMenuItem { id: entry } }
            }
        }
        Panel { id: mover }
        Item { Theme.name: deep.Theme.name; DialogFrame { id: pushed } })");
    eval("menu.open()");
    // A theme name of two parts is an overlay and its base: glam is set on the inner item and
    // takes beauty from the item around it.
    EXPECT_EQ(eval("entry.Theme.name"), "glam:beauty");
    EXPECT_EQ(eval("deep.color"), QColor(0x2B1045));
    EXPECT_EQ(eval("pushed.color"), QColor(0x2B193D)) << "glam keeps the dialogs of its base";

    EXPECT_EQ(eval("mover.color"), QColor(0x1B1B1B));
    // Moving an item to another parent must resolve its theme again; it ends with the same colour
    // as the dialog above.
    eval("mover.parent = beauty");
    EXPECT_EQ(eval("mover.color"), QColor(0x2B193D));

    // One change to the outer item reaches all three: glam's base becomes corvel for `entry`,
    // `pushed` follows through its binding to `deep`, and `mover` inherits corvel directly.
    eval("beauty.Theme.name = ''");
    EXPECT_EQ(eval("entry.Theme.name + ' ' + pushed.Theme.name + ' ' + mover.Theme.name"),
              "glam:corvel glam:corvel corvel");
}

TEST_F(Themes, ACanvasIsLaidOutAtTheSizeItIsDrawnWithLegibleText) {
    show(R"(
        Item {
            width: 920
            height: 600
            ScaledCanvas {
                id: canvas
                anchors.fill: parent
                Item { id: deep; Item { id: deeper; width: 100 * Theme.zoom } }
                AppText { id: body; text: "a" }
            }
            Item { id: outside }
        })");
    // The width decides: the design is 1840 by 974, and 920 / 1840 = 0.5 is less than 600 / 974,
    // about 0.62. The content is therefore 974 * 0.5 = 487 high, not 600.
    EXPECT_EQ(eval("canvas.u"), 0.5);
    EXPECT_EQ(eval("deep.parent.width + ' ' + deep.parent.height + ' ' + deep.parent.scale"), "920 487 1")
        << "laid out at its drawn size, not scaled as a picture";
    EXPECT_EQ(eval("deeper.width"), 50);
    // Plain scaling would give 14 * 0.5 = 7 pixels, so the lower limit for text applies.
    EXPECT_EQ(eval("body.font.pixelSize"), 12) << "a body text of 14 stays legible";
    EXPECT_EQ(eval("outside.Theme.zoom"), 1);

    eval("deeper.parent = outside");
    EXPECT_EQ(eval("deeper.width"), 100);
    // The cap lies below the 0.5 that would fit, so it sets the zoom, and even a large title falls
    // back to the limit of 12.
    eval("canvas.maximumScale = 0.25");
    EXPECT_EQ(eval("deep.Theme.zoom + ' ' + deep.Theme.sizes.titleLarge"), "0.25 12");
}

TEST_F(Themes, ButtonsFollowTheTextScaleWhereTheLayoutFlows) {
    TextScale::instance().setFactor(2);
    // TextScale is shared by the process. The guard restores it even if show() throws, so later
    // tests measure at factor 1.
    const auto reset = qScopeGuard([] { TextScale::instance().setFactor(1); });
    show(R"(
        Item {
            width: 1840
            height: 974
            Column {
                CorvelButton { id: plain; text: "a" }
                GlamJellyButton { id: jelly; text: "a" }
            }
            ScaledCanvas {
                anchors.fill: parent
                CorvelButton { id: designed; text: "a" }
            }
        })");
    // Both buttons double from 16 to 32, while the one inside the canvas stays at 16: there the
    // text follows the zoom, 1840 / 1840 = 1, not the text scale.
    EXPECT_EQ(eval("plain.font.pixelSize + ' ' + jelly.font.pixelSize").toString(), "32 32");
    EXPECT_EQ(eval("designed.Theme.zoom + ' ' + designed.font.pixelSize").toString(), "1 16")
        << "a canvas drawn at its design size keeps its proportions";
}

TEST(TypeSizes, ShrinkWithTheLayoutButStayLegible) {
    const struct {
        double zoom;
        double size;
        int pixels;
    } cases[] = {
        {1, 17, 17},    {0.66, 52, 34}, {0.66, 15, 12}, {0.66, 13, 11},
        {0.66, 11, 11}, {0.66, 10, 10}, {1.2, 20, 24},
    };
    // Large text simply scales: 52 * 0.66 = 34.32 gives 34. Small text stops at a limit that
    // depends on its size: 15 would be 9.9 but stays at 12, 13 stops at 11, and 11 and 10 are not
    // shrunk at all.
    for (const auto& [zoom, size, pixels] : cases)
        EXPECT_EQ(TypeSizes{.zoom = zoom}.text(size), pixels) << size << " at " << zoom;
}

TEST(ButtonStyles, ResolveOverlappingStatesInOrder) {
    using enum CorvelActionRole;
    // Rows combine states that compete. Pressed beats hovered, focus widens the border to 2, and
    // disabled beats hovered. Colours are written as alpha, red, green, blue, so 0x33 in front
    // means an overlay of 20% and 0 means nothing is drawn.
    const struct {
        const char* name;
        ButtonLook look;
        QRgb border;
        qreal borderWidth;
        QRgb overlay;
        qreal elevation;
    } cases[] = {
        {"rest", corvelActionStyle(Generate, {}), 0, 1, 0, 0},
        {"pressed under the pointer", corvelActionStyle(Upload, {.hovered = true, .pressed = true}),
         0xFFFFE08A, 1.5, 0x33FF4FB8, 8},
        {"navigation never rises", corvelActionStyle(Navigation, {.hovered = true, .focused = true}),
         0xFFFFE08A, 2, 0x1FFFE08A, 0},
        {"disabled", corvelActionStyle(Generate, {.enabled = false}), 0xFF60636B, 1, 0, 0},
        {"option", corvelSelectionStyle(false, {.hovered = true}), 0xFFC5F66B, 1, 0x1FFFE08A, 0},
        {"disabled glam under the pointer",
         glamTheme(corvelTheme())
             .buttons.resolve(ButtonVariant::Filled, Themed, {.enabled = false, .hovered = true}),
         0, 0, 0, 0},
        {"a role wins over glam",
         glamTheme(corvelTheme()).buttons.resolve(ButtonVariant::Filled, Navigation, {}), 0xFF646771, 1, 0,
         0},
    };
    for (const auto& [name, look, border, borderWidth, overlay, elevation] : cases)
        EXPECT_EQ(std::tuple(look.border.rgba(), look.borderWidth, look.overlay.rgba(), look.elevation),
                  std::tuple(border, borderWidth, overlay, elevation))
            << name;

    EXPECT_EQ(corvelActionStyle(Guide, {.pressed = true}).background.rgba(), 0xFF46474C);
    // The suffix keeps the comparison unsigned: this value would fit an int, unlike the one above,
    // whose leading FF makes it unsigned by itself.
    EXPECT_EQ(corvelActionStyle(Navigation, {.hovered = true}).background.rgba(), 0x14F7F6FAU);
    const ButtonBase raised = corvelActionStyle(Guide, {}, {.minimumWidth = 30, .minimumHeight = 54}).base;
    // Requested minimums can't undercut the style's own: a width of 30 is raised to 48, while a
    // height of 54 stands.
    EXPECT_EQ(QSizeF(raised.minimumWidth, raised.minimumHeight), QSizeF(48, 54));
}

} // namespace
} // namespace sv::test
