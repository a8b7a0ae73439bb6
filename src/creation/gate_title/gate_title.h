#pragma once

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>

#include <functional>

/// The headline of an entry banner, set in the gate faces, and the height that banners need for it.
namespace sv {

class ScreenModel;

struct GateStyle {
    QString family;
    double size = 19;
    double letterSpacing = 0.25;
    /// As a multiple of the size.
    double lineHeight = 1.43;
    QColor color = QColor(0xF3, 0xEF, 0xE7);

    /// Qt sets text in whole pixels. A size with a fraction, such as the Korean face's 14.5, is set this many
    /// times larger, and drawn as many times smaller: 1 for a whole size, at most 4.
    int magnification(double textScale) const;
    /// The font at a text scale, set `magnification` times larger than it is drawn; its family falls back to
    /// the other gate face.
    QFont font(double textScale) const;
};

/// What a measurement depends on besides the text.
struct GateContext {
    double textScale = 1;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    /// The translation of a source text; `tr` when not given.
    std::function<QString(const QString&)> translate = {};
};

/// Every line of a gate title is this high whatever face its words use: 19 × 1.43.
inline constexpr double gateStrut = 19 * 1.43;

/// True when the text holds a Hangul syllable (U+AC00 to U+D7A3).
bool homeGateHasKorean(const QString& text);
GateStyle homeGateLatinStyle();
GateStyle homeGateKoreanStyle();
GateStyle homeGateStyleFor(const QString& text);

/// The box of the leading number "03": its width + 1, at least 36, and its height, at least 38.
QSizeF homeGateLeadingSize(const GateContext& context);

/// The height, in whole units, of a banner `width` wide that holds the tallest of the five standard gate
/// titles at the context's language and text scale. The gate fonts must have been registered.
int homeGateHeight(const GateContext& context, double width);

/// The context of a screen: the system's text scale. It only reads; the gate fonts were registered at start.
GateContext gateContextOf(const ScreenModel& screen);

/// The standard gate titles, as source texts.
const QStringList& standardGateTitles();

} // namespace sv
