/*
 * Reads the system's text enlargement from one source per platform and reduces it to a finite
 * factor.
 */
#include "creation/gate_title/text_scale.h"

#include <QSettings>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace sv {

double systemTextScale() {
#ifdef Q_OS_WIN
    const QSettings accessibility(R"(HKEY_CURRENT_USER\Software\Microsoft\Accessibility)",
                                  QSettings::NativeFormat);
    bool valid = false;
    // The registry value is a percentage: 150 becomes 1.5.
    const double factor = accessibility.value("TextScaleFactor").toDouble(&valid) / 100;
#else
    bool valid = false;
    const double factor = qEnvironmentVariable("GDK_DPI_SCALE").toDouble(&valid);
#endif
    // "inf" parses as a valid double, so it gives 1 here, not the clamp's 4.
    return valid && std::isfinite(factor) ? std::clamp(factor, 1.0, 4.0) : 1.0;
}

} // namespace sv
