#pragma once

#include <QColor>

namespace sv::artwork {

struct Palette {
    QColor deep;   ///< shadows
    QColor middle; ///< walls and sky
    QColor glow;   ///< the main lamp
    QColor accent; ///< the second lamp
    QColor cloth;  ///< what looks good in front of all that

    [[nodiscard]] bool isDark() const { return middle.lightnessF() < 0.5F; }
};

Palette paletteNamed(const QString& name);
/// A named dye for hair and cloth, or `#rrggbb`.
QColor dyeNamed(const QString& name);

} // namespace sv::artwork
