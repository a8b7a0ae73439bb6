/*
 * Checks which font face Devanagari text is drawn with, at what size, and until when fonts can be
 * added. The first test lays text out directly, without a window, and the label tests read the
 * `font` of live QML labels while text, size, weight and language change. They also count Qt's
 * "OpenType support missing" messages, which show that a face without the script was tried. The
 * last test runs in a child process, because closing the fonts lasts for the rest of a process.
 */
#include "controls/qml_scene.h"
#include "core/language/app_language.h"
#include "support/basics/test_machine.h"
#include "support/basics/warnings.h"
#include "ui/text/application_fonts.h"
#include "ui/text/script_faces.h"
#include "ui/theme/theme.h"

#include <QFile>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace sv::test {
namespace {

// Each font face that a run of `text` is drawn with.
QStringList facesOf(const QString& text, QFont font) {
    font.setPixelSize(16);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    // Qt splits a line into one glyph run per face, so a line of mixed scripts gives several
    // names.
    for (const QGlyphRun& run : layout.glyphRuns())
        faces << run.rawFont().familyName();
    return faces;
}

TEST(ApplicationFonts, DevanagariHasAFaceOfItsOwnBesideTheThemeFamilies) {
    const TestMachine machine;
    registerApplicationFonts(machine.platform.folders);
    for (const auto& [family, face] : {std::pair{Theme::fontFamily(), "Noto Sans Devanagari"},
                                       std::pair{Theme::serifFamily(), "Noto Serif Devanagari"}}) {
        // The face must be found both through `scriptFont` and by plain fallback from the theme's
        // family.
        for (const QFont& font : {scriptFont(QFont(family)), QFont(family)}) {
            const QStringList faces = facesOf("हिन्दी 한국어", font);
            EXPECT_TRUE(faces.contains(face, Qt::CaseInsensitive)) << faces.join(", ").toStdString();
            // The Korean half of the line must stay in the theme's own family.
            EXPECT_TRUE(faces.contains(family)) << faces.join(", ").toStdString();
        }
    }
}

// How high `letter` stands above the baseline in `font`, in pixels.
double heightOf(const QFont& font, const QString& letter) {
    QTextLayout layout(letter, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QGlyphRun run = layout.glyphRuns().value(0);
    // Glyph paths have their origin on the baseline and y grows downwards, so a top edge at -11
    // means a height of 11.
    return -run.rawFont().pathForGlyph(run.glyphIndexes().value(0)).boundingRect().top();
}

using Labels = QmlScene;

TEST_F(Labels, DrawDevanagariInAFaceThatHasItAsHighAsTheThemesCapitals) {
    show(R"(
        Column {
            id: column
            property int size: 16
            AppText { id: hindi; text: "हिन्दी"; font.pixelSize: 16 }
            AppText { id: capitals; text: "English"; font.pixelSize: 16 }
            AppText { id: serif; text: "हिन्दी"; font.family: Theme.serifFamily; font.pixelSize: column.size }
            AppText { id: later; text: "English" }
        })");
    const auto missing = [] { return loggedLines().filter("OpenType support missing").size(); };
    const qsizetype before = missing();
    const auto fontOf = [this](const char* id) { return eval(QString(id) + ".font").value<QFont>(); };
    EXPECT_EQ(fontOf("hindi").family(), "Noto Sans Devanagari");
    EXPECT_EQ(fontOf("serif").family(), "Noto Serif Devanagari");
    EXPECT_NEAR(heightOf(fontOf("hindi"), "क"), heightOf(fontOf("capitals"), "H"), 1);
    EXPECT_EQ(fontOf("capitals").family(), Theme::fontFamily());
    EXPECT_EQ(missing(), before) << "no face was tried without the script";

    // The label asked for 16, so this is the factor by which its script face was enlarged: 18
    // would give 1.125.
    const double grown = fontOf("serif").pixelSize() / 16.0;
    EXPECT_GT(grown, 1.05);
    eval("column.size = 24");
    EXPECT_EQ(fontOf("serif").family(), "Noto Serif Devanagari") << "a new size from its binding";
    // The factor applies to the new size as well: with 1.125, 24 becomes 27.
    EXPECT_NEAR(fontOf("serif").pixelSize(), 24 * grown, 1);
    // Changing the weight touches the font again. If the enlarged size were taken as the asked
    // one, 27 would grow once more to about 30.
    eval("serif.font.bold = true");
    EXPECT_NEAR(fontOf("serif").pixelSize(), 24 * grown, 1) << "grown once";

    eval("later.text = 'हिन्दी'");
    EXPECT_EQ(fontOf("later").family(), "Noto Sans Devanagari");
    // Qt lays a new text out before it says that the text changed, so this one was laid out once in the
    // label's own family, which Qt reports.
    EXPECT_EQ(missing(), before + 1);
    eval("later.text = 'English'");
    EXPECT_EQ(fontOf("later").family(), Theme::fontFamily());
    // This label sets no size, so it must return to the theme's size and not keep the enlarged
    // one.
    EXPECT_EQ(fontOf("later").pixelSize(), eval("later.Theme.sizes.bodyMedium")) << "its own size again";
}

TEST_F(Labels, TakeTheirFaceBeforeTheirTextsTurnToDevanagari) {
    show(R"(
        Column {
            AppText { id: saved; text: Lang.tr("저장"); font.pixelSize: 16 }
            AppText { id: plain; text: "English"; font.pixelSize: 16 }
        })");
    const qsizetype before = loggedLines().filter("OpenType support missing").size();
    await(services->get<AppLanguage>().choose("hi"));
    EXPECT_EQ(eval("saved.text"), "सहेजें");
    EXPECT_EQ(eval("saved.font.family"), "Noto Sans Devanagari");
    EXPECT_GT(eval("saved.font.pixelSize").toInt(), 16);
    // The language alone changes nothing here: a label whose text stays Latin keeps its family and
    // size.
    EXPECT_EQ(eval("plain.font.family + ' ' + plain.font.pixelSize"), Theme::fontFamily() + " 16");
    // Unlike a text set directly, a change of language must not cause even one layout in a face
    // without the script.
    EXPECT_EQ(loggedLines().filter("OpenType support missing").size(), before);

    await(services->get<AppLanguage>().choose("en"));
    EXPECT_EQ(eval("saved.font.family + ' ' + saved.font.pixelSize"), Theme::fontFamily() + " 16");
}

TEST(ApplicationFonts, AfterTheFirstFrameOnlyTheFontsAddedBeforeAreGiven) {
    // This style starts the test program afresh for the child instead of only forking, which
    // matters once threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TestMachine machine;
    const QString early = machine.platform.folders.asset("assets/fonts/NanumMyeongjo.ttf");
    const QString late = machine.path("late.otf");
    // The late file is a copy of a good font, so its contents cannot be the reason for refusing
    // it.
    ASSERT_TRUE(QFile::copy(machine.platform.folders.asset("assets/fonts/EBGaramond12-Regular.otf"), late));
    const auto addLate = [&] {
        const QStringList families = addApplicationFont(early);
        closeApplicationFonts();
        // A font added before the close still gives the same families when it is asked for again.
        const bool kept = !families.isEmpty() && addApplicationFont(early) == families;
        const bool refused = addApplicationFont(late).isEmpty();
        // The child shares no memory with the test, so its findings travel as text on the error
        // stream, where the expectation matches them.
        std::cerr << (kept && refused ? "kept and refused" : "accepted") << std::endl;
        std::exit(0);
    };
#ifdef NDEBUG
    // With NDEBUG the late font is reported and yields no families, and the process goes on to its
    // own exit. Without it the same call ends the process.
    EXPECT_EXIT(addLate(), testing::ExitedWithCode(0), "refused: .*late.otf(.|\n)*kept and refused");
#else
    EXPECT_DEATH(addLate(), "refused: .*late.otf");
#endif
}

} // namespace
} // namespace sv::test
