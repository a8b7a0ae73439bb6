/*
 * Loads the gallery's section files one after another into a single Loader and shows each in three
 * pairings of language and theme. After a screenshot has settled the layout, it walks the visible
 * items: text must have glyphs and fit its box, and whatever takes focus by Tab must have a name
 * for screen readers.
 */
#include "qml_scene.h"

#include "core/language/app_language.h"

#include <QAccessible>
#include <QDir>
#include <QGlyphRun>
#include <QTextLayout>

namespace sv::test {
namespace {

// Glyph index 0 is the font's "missing character" box, so one such index in a run means the text
// can't be drawn in full. simplified() first turns line breaks into spaces, so they are not looked
// up as glyphs.
bool lacksGlyph(const QString& text, const QFont& font) {
    QTextLayout layout(text.simplified(), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return std::ranges::any_of(layout.glyphRuns(),
                               [](const QGlyphRun& run) { return run.glyphIndexes().contains(0); });
}

void expectReadable(const QQuickItem& label) {
    const QString text = label.property("text").toString();
    SCOPED_TRACE(text.toStdString());
    EXPECT_FALSE(lacksGlyph(text, label.property("font").value<QFont>()));
    EXPECT_FALSE(label.property("truncated").toBool());
    // One pixel of slack absorbs fractional text widths: 100.6 passes in a label 100 wide, 101.5
    // does not.
    EXPECT_LE(label.property("contentWidth").toReal(), label.width() + 1);
}

using Gallery = QmlScene;

TEST_F(Gallery, EverySectionIsReadableAndNamedInThreeScripts) {
    driver.resize({1366, 900});
    show("ScrollColumn { anchors.fill: parent; Loader { id: section; Layout.fillWidth: true } }");
    const QFileInfoList sections = QDir(GALLERY_FOLDER "/sections").entryInfoList({"*Section.qml"});
    ASSERT_FALSE(sections.isEmpty());
    for (const QFileInfo& section : sections) {
        item("section")->setProperty("source", QUrl::fromLocalFile(section.filePath()));
        ASSERT_EQ(eval("section.status === Loader.Ready"), true) << section.fileName().toStdString();
        // Languages and themes are paired, not crossed, so a section is laid out three times
        // instead of nine.
        for (const auto& [language, theme] : {std::pair{"ko", "corvel"}, {"en", "beauty"}, {"hi", "glam"}}) {
            SCOPED_TRACE(section.fileName().toStdString() + " in " + language);
            await(services->get<AppLanguage>().choose(language));
            ASSERT_EQ(eval("Lang.code"), language);
            eval(QString("root.Theme.name = '%1'").arg(theme));
            driver.screenshot(); // Runs the pending layouts.
            for (QQuickItem* shown : driver.shownItems()) {
                if (shown->inherits("QQuickText"))
                    expectReadable(*shown);
                if (shown->activeFocusOnTab()) {
                    const QAccessibleInterface* control = QAccessible::queryAccessibleInterface(shown);
                    EXPECT_TRUE(control && !control->text(QAccessible::Name).isEmpty())
                        << shown->metaObject()->className() << " has no name";
                }
            }
        }
    }
}

} // namespace
} // namespace sv::test
