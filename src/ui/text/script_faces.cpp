#include "ui/text/script_faces.h"

#include "ui/theme/theme.h"

#include <QFontDatabase>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>

namespace sv {
namespace {

// How high a letter stands above the baseline in `family`, read from its outline at 100 pixels.
double heightOf(const QString& family, QChar letter, QFontDatabase::WritingSystem script) {
    QFont font(family);
    font.setPixelSize(100);
    const QRawFont raw = QRawFont::fromFont(font, script);
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString(letter));
    if (!raw.isValid() || glyphs.isEmpty() || glyphs.first() == 0)
        return 0;
    return -raw.pathForGlyph(glyphs.first()).boundingRect().top();
}

// The theme face's capital H over the headline of the Devanagari KA; 1 where a face is missing.
double growth(const ScriptFace& face) {
    static QHash<QString, double> known;
    if (const auto found = known.constFind(face.family); found != known.cend())
        return *found;
    const double capital = heightOf(face.family, u'H', QFontDatabase::Latin);
    const double headline = heightOf(face.devanagari, QChar(0x0915), QFontDatabase::Devanagari);
    const double factor = capital > 0 && headline > 0 ? capital / headline : 1;
    known.insert(face.family, factor);
    return factor;
}

} // namespace

std::span<const ScriptFace> scriptFaces() {
    static const ScriptFace faces[] = {
        {Theme::fontFamily(), QStringLiteral("Noto Sans Devanagari")},
        {Theme::serifFamily(), QStringLiteral("Noto Serif Devanagari")},
    };
    return faces;
}

bool needsScriptFace(QStringView text) {
    return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x0900 && c.unicode() <= 0x097F; });
}

QFont scriptFont(const QFont& designed) {
    // Any other family, an icon font or a display face, is closest to the sans.
    const auto faces = scriptFaces();
    const auto same = std::ranges::find(faces, designed.family(), &ScriptFace::family);
    const ScriptFace& face = same != faces.end() ? *same : faces.front();
    QFont font = designed;
    const QStringList families = designed.families();
    font.setFamilies(QStringList{face.devanagari} +
                     (families.isEmpty() ? QStringList{designed.family()} : families));
    const double factor = growth(face);
    if (designed.pixelSize() > 0)
        font.setPixelSize(qRound(designed.pixelSize() * factor));
    else
        font.setPointSizeF(designed.pointSizeF() * factor);
    return font;
}

} // namespace sv
