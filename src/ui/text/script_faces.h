#pragma once

#include <QFont>
#include <QStringView>

#include <span>

/// Qt 6.4 sets each run of a script in the label's own family first, and takes another face only after that
/// one has failed, with the warning "OpenType support missing" once for each font. The theme's CJK faces have
/// no Devanagari, and the Devanagari faces draw their letters lower than the theme's capitals at one size. So
/// a text with Devanagari in it is set in a Devanagari face of its own, grown until its headline stands as
/// high as the capitals of the theme's face of the same style.
namespace sv {

struct ScriptFace {
    QString family;     ///< a theme family
    QString devanagari; ///< the face of the same style that has Devanagari
};

/// The theme's families and their Devanagari faces.
std::span<const ScriptFace> scriptFaces();

/// Whether `text` has letters that the theme's families lack.
bool needsScriptFace(QStringView text);

/// The font that draws such a text for one that was designed for the theme: the Devanagari face first, then
/// the designed families for the rest of the text, at the size that matches the designed letters.
QFont scriptFont(const QFont& designed);

} // namespace sv
