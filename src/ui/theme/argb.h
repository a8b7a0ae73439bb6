#pragma once

#include <QColor>

namespace sv {

/// A colour written as 0xAARRGGBB. (`QColor(QRgb)` would drop the alpha.)
inline QColor argb(QRgb value) {
    return QColor::fromRgba(value);
}

} // namespace sv
