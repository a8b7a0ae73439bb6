/*
 * Turns an icon name into text that the font draws as one glyph, by laying out candidate spellings
 * and keeping the first that fits. Answers, the fallback included, are kept in ligatures_, so one
 * object tests and reports a name only once.
 */
#include "ui/controls/display/icon_font.h"

#include <QFont>
#include <QGlyphRun>
#include <QTextLayout>

namespace sv {
namespace {

bool isOneGlyph(const QString& text) {
    QFont font(IconFont::family());
    font.setPixelSize(24);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // A ligature collapses the whole word into one glyph, while a word the font does not know
    // stays several.
    return runs.size() == 1 && runs.front().glyphIndexes().size() == 1;
}

QStringList spellingsOf(const QString& name) {
    const QString style = name.section(u'_', -1);
    const QString stem = name.section(u'_', 0, -2);
    if (style == u"outlined" || style == u"outline")
        return {name, stem + "_outline", stem + "_border", stem + "_none", stem};
    // Drops the style and starts again, so "star_outline_rounded" is tried as "star_outline" with
    // its hollow spellings.
    if (style == u"rounded" || style == u"sharp")
        return spellingsOf(stem);
    return {name};
}

} // namespace

QString IconFont::family() {
    return QStringLiteral("Material Icons");
}

QString IconFont::ligature(const QString& name) {
    if (name.isEmpty())
        return {};
    if (const auto known = ligatures_.constFind(name); known != ligatures_.cend())
        return *known;
    for (const QString& spelling : spellingsOf(name))
        if (isOneGlyph(spelling))
            return ligatures_[name] = spelling;
    qCritical("The icon font has no icon named \"%s\"", qUtf8Printable(name));
    return ligatures_[name] = QStringLiteral("radio_button_unchecked");
}

} // namespace sv
