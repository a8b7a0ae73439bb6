#include "support/basics/test_machine.h"
#include "ui/text/application_fonts.h"
#include "ui/theme/theme.h"

#include <QFile>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace sv::test {
namespace {

// Each font face that a run of `text` is drawn with.
QStringList facesOf(const QString& text, const QString& family) {
    QFont font(family);
    font.setPixelSize(16);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces << run.rawFont().familyName();
    return faces;
}

TEST(ApplicationFonts, DevanagariHasAFaceOfItsOwnBesideTheThemeFamilies) {
    const TestMachine machine;
    registerApplicationFonts(machine.platform.folders);
    for (const auto& [family, face] : {std::pair{Theme::fontFamily(), "Noto Sans Devanagari"},
                                       std::pair{Theme::serifFamily(), "Noto Serif Devanagari"}}) {
        const QStringList faces = facesOf("हिन्दी 한국어", family);
        EXPECT_TRUE(faces.contains(face, Qt::CaseInsensitive)) << faces.join(", ").toStdString();
        EXPECT_TRUE(faces.contains(family)) << faces.join(", ").toStdString();
    }
}

TEST(ApplicationFonts, AfterTheFirstFrameOnlyTheFontsAddedBeforeAreGiven) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TestMachine machine;
    const QString early = machine.platform.folders.asset("assets/fonts/NanumMyeongjo.ttf");
    const QString late = machine.path("late.otf");
    ASSERT_TRUE(QFile::copy(machine.platform.folders.asset("assets/fonts/EBGaramond12-Regular.otf"), late));
    const auto addLate = [&] {
        const QStringList families = addApplicationFont(early);
        closeApplicationFonts();
        const bool kept = !families.isEmpty() && addApplicationFont(early) == families;
        const bool refused = addApplicationFont(late).isEmpty();
        std::cerr << (kept && refused ? "kept and refused" : "accepted") << std::endl;
        std::exit(0);
    };
#ifdef NDEBUG
    EXPECT_EXIT(addLate(), testing::ExitedWithCode(0), "refused: .*late.otf(.|\n)*kept and refused");
#else
    EXPECT_DEATH(addLate(), "refused: .*late.otf");
#endif
}

} // namespace
} // namespace sv::test
