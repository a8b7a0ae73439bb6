#pragma once

#include "ui/theme/button_styles.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

/// Declares a field that QML can read.
#define SV_THEME_FIELD(Type, name)                                                                           \
    Q_PROPERTY(Type name MEMBER name CONSTANT)                                                               \
    Type name {}

namespace sv {

struct ThemeColors {
    Q_GADGET
    QML_ANONYMOUS

public:
    SV_THEME_FIELD(QColor, background);
    SV_THEME_FIELD(QColor, surface);
    SV_THEME_FIELD(QColor, primary);
    SV_THEME_FIELD(QColor, onPrimary);
    SV_THEME_FIELD(QColor, secondary);
    SV_THEME_FIELD(QColor, onSecondary);
    SV_THEME_FIELD(QColor, error);
    SV_THEME_FIELD(QColor, onError);
    SV_THEME_FIELD(QColor, gold);
    SV_THEME_FIELD(QColor, text);
    SV_THEME_FIELD(QColor, mutedText);
    SV_THEME_FIELD(QColor, disabledText);
    SV_THEME_FIELD(QColor, icon);
    SV_THEME_FIELD(QColor, outline);
    SV_THEME_FIELD(QColor, divider);
    SV_THEME_FIELD(QColor, appBarText);
    SV_THEME_FIELD(QColor, navigationSelected);
    SV_THEME_FIELD(QColor, navigationIdle);
    SV_THEME_FIELD(QColor, focusRing);

    SV_THEME_FIELD(QColor, card);
    SV_THEME_FIELD(QColor, cardBorder);
    SV_THEME_FIELD(QColor, dialog); ///< Also the date picker.
    SV_THEME_FIELD(QColor, dialogBorder);
    SV_THEME_FIELD(QColor, dialogTitle);
    SV_THEME_FIELD(QColor, dialogText);
    SV_THEME_FIELD(QColor, sheet);
    SV_THEME_FIELD(QColor, sheetBorder);
    SV_THEME_FIELD(QColor, notice);
    SV_THEME_FIELD(QColor, noticeText);
    SV_THEME_FIELD(QColor, accent); ///< A notice's action and a sheet's handle.

    SV_THEME_FIELD(QColor, field);
    SV_THEME_FIELD(QColor, fieldBorder);
    SV_THEME_FIELD(QColor, fieldFocusBorder);
    SV_THEME_FIELD(QColor, fieldLabel);
    SV_THEME_FIELD(QColor, fieldIcon);
    SV_THEME_FIELD(QColor, chip);
    SV_THEME_FIELD(QColor, chipSelected);
    SV_THEME_FIELD(QColor, chipBorder);
    SV_THEME_FIELD(QColor, checked); ///< A chosen check box, radio button or switch.
    SV_THEME_FIELD(QColor, onChecked);
    SV_THEME_FIELD(QColor, unchecked);
    SV_THEME_FIELD(QColor, slider);
    SV_THEME_FIELD(QColor, sliderTrack);
    SV_THEME_FIELD(QColor, progress);
    SV_THEME_FIELD(QColor, progressTrack);

    /// Washes laid over a row (list tile, menu item, check box) in these states.
    SV_THEME_FIELD(QColor, hovered);
    SV_THEME_FIELD(QColor, focused);
    SV_THEME_FIELD(QColor, pressed);
};

/// Corner radii and border widths.
struct ThemeShapes {
    Q_GADGET
    QML_ANONYMOUS

public:
    SV_THEME_FIELD(qreal, cardRadius);
    SV_THEME_FIELD(qreal, dialogRadius);
    SV_THEME_FIELD(qreal, sheetRadius);
    SV_THEME_FIELD(qreal, noticeRadius);
    SV_THEME_FIELD(qreal, chipRadius);
    SV_THEME_FIELD(qreal, fieldRadius);
    SV_THEME_FIELD(qreal, fieldFocusBorderWidth);
    SV_THEME_FIELD(qreal, checkBorderWidth);
};

/// The type scale in pixels, which all themes share.
struct TypeSizes {
    Q_GADGET
    QML_ANONYMOUS

public:
    SV_THEME_FIELD(int, headlineLarge);
    SV_THEME_FIELD(int, headlineMedium);
    SV_THEME_FIELD(int, headlineSmall);
    SV_THEME_FIELD(int, titleLarge);
    SV_THEME_FIELD(int, titleMedium);
    SV_THEME_FIELD(int, titleSmall);
    SV_THEME_FIELD(int, bodyLarge);
    SV_THEME_FIELD(int, bodyMedium);
    SV_THEME_FIELD(int, bodySmall);
    SV_THEME_FIELD(int, labelLarge);
    SV_THEME_FIELD(int, labelMedium);
    SV_THEME_FIELD(int, labelSmall);
    SV_THEME_FIELD(int, dialogTitle);
    SV_THEME_FIELD(int, dialogBody);

    /// The pixel size of a text designed at `size` where the layout is drawn at `zoom`. A shrunk text stays
    /// legible: a caption (designed below 14) at least `legibleCaption` pixels, other text at least
    /// `legible`; one designed smaller than that keeps its design size.
    Q_INVOKABLE int text(double size) const;
    /// `text(size)` grown by the system's text scale where the layout flows; inside a `ScaledCanvas` it is
    /// `text(size)`. For a control's own size, such as a button's caption.
    Q_INVOKABLE int flowing(double size) const { return qRound(text(size) * flowScale); }

    static constexpr double legible = 12;
    static constexpr double legibleCaption = 11;
    double zoom = 1;
    double flowScale = 1;
};

struct ThemeData {
    ThemeColors colors;
    ThemeShapes shapes;
    TypeSizes sizes;
    ButtonStyles buttons;
};

/// Gold on near-black with a lime accent: the application's theme.
ThemeData corvelTheme();
/// Deep purple: saved pictures, result galleries, the quick studio.
ThemeData beautyTheme();
/// Near-black with a cool violet: the beauty landing and the pages it opens.
ThemeData r62BeautyTheme();
/// Plum, gold and pink over `base`, whose dialogs, sheets and notices stay as they are.
ThemeData glamTheme(ThemeData base);

} // namespace sv
