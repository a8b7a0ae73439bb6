/*
 * Holds the text scale and feeds it from the Windows setting; on other platforms the reader does
 * nothing.
 */
#include "ui/theme/text_scale.h"

#include "ui/theme/system_setting.h"

#include <QJSEngine>
#include <QSettings>

namespace sv {
namespace {

void readSetting() {
#ifdef Q_OS_WIN
    // Settings → Accessibility → Text size, in percent.
    const QSettings accessibility(R"(HKEY_CURRENT_USER\Software\Microsoft\Accessibility)",
                                  QSettings::NativeFormat);
    // A missing value counts as 100; 150 gives a factor of 1.5.
    TextScale::instance().setFactor(accessibility.value("TextScaleFactor", 100).toDouble() / 100);
#endif
}

} // namespace

TextScale& TextScale::instance() {
    static TextScale scale;
    return scale;
}

TextScale* TextScale::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void TextScale::setFactor(double factor) {
    // NaN has to go first: it never equals itself, so the test below would signal every time. 0.8
    // becomes 1, and 4 becomes 3.
    factor = std::clamp(std::isfinite(factor) ? factor : 1.0, 1.0, 3.0);
    if (factor == factor_)
        return;
    factor_ = factor;
    emit factorChanged();
}

void followSystemTextScale() {
    followSystemSetting(readSetting);
}

} // namespace sv
