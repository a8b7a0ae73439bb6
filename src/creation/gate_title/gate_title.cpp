/*
 * Computes how high an entry banner must be for the standard gate titles at a given width, text
 * scale and language. homeGateHeight breaks each title into words, measures them in the style that
 * the title's script calls for, counts the wrapped lines and keeps the largest result. Fonts are
 * set enlarged to get round whole pixel sizes, and measured widths are divided back. Nothing is
 * cached, so a changed scale or language needs a new call.
 */
#include "creation/gate_title/gate_title.h"

#include "core/language/tr.h"
#include "creation/gate_title/gate_fonts.h"
#include "creation/gate_title/text_scale.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

namespace sv {
namespace {

struct Measured {
    double width = 0;
    double height = 0;
};

// One line without a width limit. With the strut, the line is exactly one strut high.
Measured measure(const QString& text, const GateStyle& style, const GateContext& context, double strut) {
    QTextLayout layout(text, style.font(context.textScale));
    QTextOption option;
    option.setTextDirection(context.direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The width is only meaningful once the line has been laid out, so it gets a limit far beyond
    // any title.
    if (line.isValid())
        line.setLineWidth(1e7);
    const double width =
        line.isValid() ? line.naturalTextWidth() / style.magnification(context.textScale) : 0;
    const double height = line.isValid() ? line.height() : 0;
    layout.endLayout();
    return {width, strut > 0 ? strut : height};
}

} // namespace

// At scale 1, 14.5 gives 2, because 29 is whole. At scale 1.15, 19 becomes 21.85, which is not
// whole at 1, 2 or 3 times, so it gives 4; font() then rounds 87.4 to 87 pixels.
int GateStyle::magnification(double textScale) const {
    const double drawn = size * textScale;
    for (int times = 1; times < 4; ++times) {
        if (std::abs(drawn * times - std::round(drawn * times)) < 1e-6)
            return times;
    }
    return 4;
}

QFont GateStyle::font(double textScale) const {
    const int times = magnification(textScale);
    QFont font(family);
    // QFont needs a pixel size above zero, hence the lower bound of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * textScale * times))));
    font.setWeight(QFont::Normal);
    // Multiplied by the magnification but not by the text scale, so the drawn spacing stays the
    // same at every scale.
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing * times);
    return font;
}

// One syllable is enough to give the whole title the Korean style. Single jamo lie outside this
// range and do not count.
bool homeGateHasKorean(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; });
}

GateStyle homeGateLatinStyle() {
    return {.family = gateLatinFamily};
}

GateStyle homeGateKoreanStyle() {
    // 14.5 × 1.873793… = 19 × 1.43: both faces keep one line height.
    return {.family = gateKoreanFamily, .size = 14.5, .lineHeight = 1.873793103448276};
}

GateStyle homeGateStyleFor(const QString& text) {
    return homeGateHasKorean(text) ? homeGateKoreanStyle() : homeGateLatinStyle();
}

// At scale 1 the height is 22 × 1.1 = 24.2, so the minimum of 38 applies until the scale passes
// about 1.57.
QSizeF homeGateLeadingSize(const GateContext& context) {
    const GateStyle number{.family = gateLatinFamily, .size = 22, .letterSpacing = 0, .lineHeight = 1.1};
    const Measured box = measure("03", number, context, number.size * number.lineHeight * context.textScale);
    return {std::max(box.width + 1, 36.0), std::max(box.height, 38.0)};
}

const QStringList& standardGateTitles() {
    static const QStringList titles{"GLIMRA", translatable("나의 이미지 만들기"), translatable("영상 편집"),
                                    translatable("TEMPLATES"), translatable("THE LOOKBOOK")};
    return titles;
}

int homeGateHeight(const GateContext& context, double width) {
    const double scaled = 19 * context.textScale;
    const double inner = width - 32;
    // The number moves above the title when the text scale exceeds 1.5 or the banner is narrower
    // than 280. The title then has the full inner width, but the number's height plus 6 is added
    // below.
    const bool stacked = scaled > 28.5 || inner < 248;
    const double lineWidth = stacked ? inner : inner - 89;
    const double leading = stacked ? homeGateLeadingSize(context).height() + 6 : 0;
    // At width 360 and scale 1 this starts at 115.2. Three lines need 3 × 27.17 + 26 = 107.51 and
    // change nothing; four need 134.68, so the banner becomes 135.
    double h = std::max(0.32 * width, 88.0);
    for (const QString& source : standardGateTitles()) {
        const QString text = context.translate ? context.translate(source) : tr(source);
        // Chosen after translation, since the translated title may be in the other script.
        const GateStyle style = homeGateStyleFor(text);
        int lines = 1;
        double used = 0;
        double tallest = 0;
        // Split at every single space: two spaces make an empty word, which still takes its gap.
        for (const QString& word : text.split(' ')) {
            const Measured box = measure(word, style, context, gateStrut * context.textScale);
            // The first word of a line is never wrapped, even if it is too wide, so no empty line
            // is counted.
            if (used > 0 && used + 5 + box.width > lineWidth) {
                ++lines;
                used = 0;
            }
            tallest = std::max(tallest, box.height);
            used += box.width + 5;
        }
        h = std::max(h, lines * tallest + 26 + leading);
    }
    // The small subtraction keeps floating-point noise just above a whole number from adding a
    // unit.
    return static_cast<int>(std::ceil(h - 1e-9));
}

// Direction stays left to right and translate stays empty, so homeGateHeight falls back to tr.
GateContext gateContextOf(const ScreenModel&) {
    return {.textScale = systemTextScale()};
}

} // namespace sv
