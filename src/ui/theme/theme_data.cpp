/*
 * Builds the colours, shapes, type sizes and button metrics of the themes as plain values.
 * corvelTheme() fills in the base set; beautyTheme() and r62BeautyTheme() take a copy of it and
 * overwrite selected fields, and glamTheme() does the same to whatever theme it is handed. Fields
 * are copied by value, so one that was set from another does not follow when a derived theme
 * changes the source. TypeSizes::text() turns a design size into pixels for the current zoom.
 */
#include "ui/theme/theme_data.h"

#include "ui/theme/argb.h"

#include <QtMath>

#include <algorithm>

namespace sv {
namespace {

ThemeColors corvelColors() {
    ThemeColors c;
    c.background = argb(0xFF101010);
    c.surface = c.chip = argb(0xFF191919);
    c.primary = c.navigationSelected = c.chipBorder = argb(0xFFC5F66B);
    // Reads primary, so it has to come after the line that sets it. A derived theme that changes
    // primary must restate these fields itself if they are to match, as glamTheme() does.
    c.fieldFocusBorder = c.checked = c.progress = c.primary;
    c.onPrimary = c.onChecked = argb(0xFF171512);
    c.secondary = argb(0xFFE8E1D5);
    c.error = argb(0xFFCF6679);
    c.onSecondary = c.onError = Qt::black;
    c.gold = c.accent = c.slider = argb(0xFFC9AD78);
    c.text = c.icon = c.appBarText = c.dialogTitle = c.noticeText = argb(0xFFF3EFE7);
    c.mutedText = c.navigationIdle = c.fieldLabel = c.fieldIcon = c.unchecked = argb(0xFFBBB5AC);
    c.disabledText = argb(0xFF9D9FA5);
    c.outline = c.divider = c.cardBorder = c.fieldBorder = argb(0xFF49443D);
    // Both tracks take the outline's value at this point. beautyTheme() later sets a new outline
    // but leaves the tracks and the divider with this one.
    c.sliderTrack = c.progressTrack = c.outline;
    c.focusRing = argb(0xFFFFE08A);
    c.card = argb(0xFF1B1B1B);
    c.dialog = c.sheet = argb(0xFF211E19);
    c.dialogBorder = argb(0xFF786544);
    c.dialogText = argb(0xFFE2DACD);
    c.sheetBorder = Qt::transparent;
    c.notice = argb(0xFF242019);
    c.field = argb(0xFF202020);
    c.chipSelected = argb(0xFF1E2817);
    // The three washes differ only in their leading alpha byte: 0x0F of 255 is about 6 percent
    // white, 0x1F about 12 and 0x29 about 16.
    c.hovered = argb(0x0FFFFFFF);
    c.focused = argb(0x1FFFFFFF);
    c.pressed = argb(0x29FFFFFF);
    return c;
}

} // namespace

int TypeSizes::text(double size) const {
    // The floor is capped at the design size, so shrinking never enlarges a text beyond its
    // design. At zoom 0.5 a size of 16 gives max(8, 12) = 12, a caption of 13 gives max(6.5, 11) =
    // 11, and one of 10 stays at 10.
    const double floor = std::min(size, size < 14 ? legibleCaption : legible);
    return qRound(std::max(size * zoom, floor));
}

// The sizes leave zoom and flowScale at their default of 1, at which text() returns the design
// size rounded. Fields left out of an initialiser, such as the outlined button's font, keep the
// defaults of their struct.
ThemeData corvelTheme() {
    return {.colors = corvelColors(),
            .shapes = {.cardRadius = 8,
                       .dialogRadius = 22,
                       .sheetRadius = 28,
                       .noticeRadius = 16,
                       .chipRadius = 6,
                       .fieldRadius = 8,
                       .fieldFocusBorderWidth = 2,
                       .checkBorderWidth = 2},
            .sizes = {.headlineLarge = 32,
                      .headlineMedium = 28,
                      .headlineSmall = 24,
                      .titleLarge = 22,
                      .titleMedium = 16,
                      .titleSmall = 14,
                      .bodyLarge = 16,
                      .bodyMedium = 14,
                      .bodySmall = 12,
                      .labelLarge = 14,
                      .labelMedium = 12,
                      .labelSmall = 11,
                      .dialogTitle = 23,
                      .dialogBody = 15},
            .buttons = {.filled = {.minimumHeight = 54,
                                   .radius = 6,
                                   .horizontalPadding = 20,
                                   .fontSize = 16,
                                   .fontWeight = 600,
                                   .letterSpacing = 0.4},
                        .outlined = {.minimumHeight = 52, .radius = 6, .horizontalPadding = 20}}};
}

ThemeData beautyTheme() {
    ThemeData theme = corvelTheme();
    ThemeColors& c = theme.colors;
    c.background = argb(0xFF140B20);
    c.onPrimary = c.onChecked = argb(0xFF29133C);
    c.secondary = argb(0xFFFFBDDF);
    c.surface = c.card = c.dialog = c.sheet = c.notice = argb(0xFF2B193D);
    c.text = c.icon = c.appBarText = c.dialogTitle = c.noticeText = argb(0xFFFCF3FF);
    c.dialogText = c.mutedText = c.fieldLabel = c.fieldIcon = c.unchecked = argb(0xFFE2D3EC);
    c.outline = c.dialogBorder = c.sheetBorder = c.cardBorder = c.fieldBorder = argb(0xFF78538E);
    c.accent = c.fieldFocusBorder = argb(0xFFE1BFFF);
    c.field = argb(0xFF21122F);
    c.error = argb(0xFFFFB4BC);

    ThemeShapes& shapes = theme.shapes;
    shapes.cardRadius = shapes.dialogRadius = shapes.sheetRadius = shapes.noticeRadius = 22;
    shapes.fieldRadius = 12;
    return theme;
}

ThemeData r62BeautyTheme() {
    ThemeData theme = corvelTheme();
    ThemeColors& c = theme.colors;
    c.background = c.onPrimary = c.onChecked = argb(0xFF111115);
    c.secondary = argb(0xFFC4B0FF);
    c.surface = c.sheet = argb(0xFF1B1B21);
    c.outline = c.fieldBorder = argb(0xFF494650);
    // Replaces the whole filled style, so the font size, weight and letter spacing set by
    // corvelTheme() fall back to the struct's defaults. The outlined style is untouched.
    theme.buttons.filled = {.minimumHeight = 52, .radius = 4, .horizontalPadding = 20};
    return theme;
}

// The base arrives by value, so the caller's theme is not altered. A field not named here, such as
// slider, accent or navigationSelected, keeps the base's colour even though primary and gold
// change.
ThemeData glamTheme(ThemeData base) {
    ThemeColors& c = base.colors;
    c.background = argb(0xFF13071F);
    c.primary = c.gold = c.unchecked = argb(0xFFF2C25A);
    c.onPrimary = argb(0xFF2A1406);
    c.secondary = c.checked = c.chipSelected = c.progress = argb(0xFFFF4FB8);
    c.onSecondary = c.onChecked = c.text = Qt::white;
    c.surface = argb(0xFF22093A);
    c.error = argb(0xFFFF8A8A);
    c.card = argb(0xFF2B1045);
    c.divider = argb(0x55F2C25A);
    c.icon = c.appBarText = c.fieldFocusBorder = c.fieldIcon = argb(0xFFFFE08A);
    c.mutedText = c.fieldLabel = argb(0xFFCDB6E0);
    c.outline = c.chipBorder = c.fieldBorder = argb(0x8CF2C25A);
    c.chip = argb(0x9913071F);
    c.progressTrack = argb(0x33FFFFFF);
    c.hovered = argb(0x1FFFE08A);
    c.focused = argb(0x38FFE08A);
    c.pressed = argb(0x40FF4FB8);

    base.shapes.fieldRadius = 14;
    base.shapes.fieldFocusBorderWidth = 1.5;
    base.shapes.checkBorderWidth = 1.5;
    base.buttons.glam = true;
    return base;
}

} // namespace sv
