#pragma once

namespace sv {

/// The factor by which the system asks to enlarge text, 1 for none: on Windows the accessibility setting
/// "Make text bigger", elsewhere the desktop's GDK_DPI_SCALE. Kept within 1 to 4.
double systemTextScale();

} // namespace sv
