/*
 * Pins the arithmetic of the home gate's title: its height for a width and text scale, the face
 * chosen for a text, and the size at which words are drawn. The functions are called directly,
 * without a screen. The fixture gives every title the same text, so that the expected heights can
 * be worked out by hand.
 */
#include "creation/gate_title/gate_fonts.h"
#include "creation/gate_title/gate_title.h"
#include "creation/gate_title/home_gate.h"
#include "support/basics/test_machine.h"

#include <QFontInfo>
#include <QRawFont>
#include <QtMath>
#include <gtest/gtest.h>

namespace sv::test {
namespace {

class GateTitle : public testing::Test {
protected:
    // The face and size tests ask Qt what it resolved, so the fonts have to be registered first;
    // otherwise Qt would substitute others.
    GateTitle() { registerGateFonts(machine.platform.folders); }

    /// Every standard title reads `title`.
    static GateContext reading(const QString& title, double scale = 1) {
        // The title is captured by value, so the context does not depend on how long the argument
        // lives.
        return {.textScale = scale, .translate = [title](const QString&) { return title; }};
    }

    TestMachine machine;
};

TEST_F(GateTitle, TheHeightRuleTakesTheBannerShareTheStackedCaseAndWholeUnits) {
    struct Case {
        double scale;
        double width;
        int height;
    };
    // A one-line title needs 27.17 + 26; stacked, 38 + 6 more for the leading number.
    const Case cases[]{
        {1, 200, 98},    // 0.32 × 200 is raised to 88, and the stacked need of 97.17 wins
        {1, 1000, 320},  // 0.32 × 1000 exactly
        {1, 279, 98},    // inner 247: stacked
        {1, 280, 90},    // inner 248: side by side, 0.32 × 280 = 89.6
        {1.6, 300, 115}, // 30.4 > 28.5: stacked, 1.6 × 27.17 + 26 + 38.72 + 6
        {1.5, 280, 90},  // 28.5 is not above 28.5
    };
    for (const auto& [scale, width, height] : cases)
        EXPECT_EQ(homeGateHeight(reading("A", scale), width), height) << scale << " " << width;
}

TEST_F(GateTitle, AWordWiderThanTheLineKeepsALineOfItsOwnAndTheFirstNeverMoves) {
    const QString wide(40, 'M');
    // Line width 400 − 32 − 89 = 279; each word is wider than that.
    EXPECT_EQ(homeGateHeight(reading(wide), 400), 128);
    // Four lines need 4 × 27.17 + 26 = 134.68, hence 135, which exceeds the banner share of 128.
    // An empty line before the first word would make it 162.
    EXPECT_EQ(homeGateHeight(reading(QStringList(4, wide).join(' ')), 400), qCeil(4 * gateStrut + 26));
}

TEST_F(GateTitle, KoreanTextTakesTheKoreanFaceAtTheSameLineHeight) {
    // One whole syllable is enough to switch a mixed title to the Korean face, while separate
    // letters such as ㄱㄴ do not count.
    const std::pair<const char*, bool> cases[]{{"GLIMRA", false},
                                               {"", false},
                                               {"나의 이미지 만들기", true},
                                               {"TEMPLATES 가", true},
                                               {"ㄱㄴ", false}};
    for (const auto& [text, korean] : cases) {
        EXPECT_EQ(homeGateHasKorean(text), korean) << text;
        EXPECT_EQ(homeGateStyleFor(text).family, korean ? gateKoreanFamily : gateLatinFamily) << text;
    }
    const GateStyle latin = homeGateLatinStyle();
    const GateStyle hangul = homeGateKoreanStyle();
    EXPECT_DOUBLE_EQ(latin.size * latin.lineHeight, hangul.size * hangul.lineHeight);
    EXPECT_EQ(hangul.size, 14.5);
}

TEST(HomeGateWords, ATitleShowsNoEmptyWord) {
    EXPECT_EQ(HomeGate::words("MY  ARRIVAL "), QStringList({"MY", "ARRIVAL"}));
    EXPECT_EQ(HomeGate::family("나의 이미지"), gateKoreanFamily);
}

TEST_F(GateTitle, TheGateFacesAreTheShippedOnes) {
    // QFontInfo reports the family in use, not the one requested, so a substitute shows up here.
    EXPECT_EQ(QFontInfo(homeGateLatinStyle().font(1)).family(), "EB Garamond");
    EXPECT_EQ(QFontInfo(homeGateKoreanStyle().font(1)).family(), "NanumMyeongjo");
}

TEST_F(GateTitle, AWordIsDrawnAtItsSizeFractionIncluded) {
    struct Case {
        const char* text;
        double scale;
        double drawn;
    };
    // Qt sets text in whole pixels; 19 × 1.6 comes to the nearest quarter.
    const Case cases[]{{"나의", 1, 14.5}, {"나의", 2, 29}, {"GLIMRA", 1, 19}, {"GLIMRA", 1.6, 30.5}};
    for (const auto& [text, scale, drawn] : cases) {
        const HomeGate gate(scale);
        QFont font(HomeGate::family(text));
        font.setPixelSize(gate.pixelSize(text));
        // The font takes a whole pixel size and the draw scale makes up the rest. For the last
        // case 19 × 1.6 = 30.4, which lies nearer to 30.5 than to 30.25.
        EXPECT_DOUBLE_EQ(QRawFont::fromFont(font).pixelSize() * gate.drawScale(text), drawn) << text << scale;
        // Spacing is stretched along with the glyphs, so it must be divided by the draw scale
        // beforehand to stay at 0.25.
        EXPECT_DOUBLE_EQ(gate.letterSpacing(text) * gate.drawScale(text), 0.25) << text << scale;
    }
}

TEST_F(GateTitle, TheLeadingNumberKeepsItsLeastBox) {
    EXPECT_EQ(homeGateLeadingSize({}), QSizeF(36, 38));
    // Twice 24.2 is 48.4; at scale 1 the same 24.2 falls below the least height of 38.
    EXPECT_NEAR(homeGateLeadingSize({.textScale = 2}).height(), 48.4, 1e-9);
}

} // namespace
} // namespace sv::test
