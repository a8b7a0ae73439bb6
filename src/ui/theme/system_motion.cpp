/*
 * Reads the desktop's animation setting into `Motion`, at once and on each activation through
 * `followSystemSetting`. Windows answers directly; elsewhere the configuration files are read
 * first, and `gsettings` is asked only on GNOME.
 */
#include "ui/theme/system_motion.h"

#include "ui/theme/system_setting.h"

#include "ui/theme/motion.h"

#include <QGuiApplication>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#endif

namespace sv {
namespace {

#ifdef Q_OS_WIN

void readSetting() {
    BOOL animated = TRUE;
    // If the call fails, `Motion` keeps its value.
    if (SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animated, 0))
        Motion::instance().setReduced(!animated);
}

#else

QString configured(const QString& file, const QString& key) {
    const QString path = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, file);
    return path.isEmpty() ? QString() : QSettings(path, QSettings::IniFormat).value(key).toString();
}

void readSetting() {
    const QString gtk = configured("gtk-3.0/settings.ini", "Settings/gtk-enable-animations");
    const bool off =
        gtk == u"0" || gtk == u"false" || configured("kdeglobals", "KDE/AnimationDurationFactor") == u"0";
    const QString gsettings = QStandardPaths::findExecutable("gsettings");
    if (off || gsettings.isEmpty() || !qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(u"GNOME")) {
        Motion::instance().setReduced(off);
        return;
    }
    // Runs without blocking, so `Motion` keeps its earlier value until the answer comes. A process
    // that cannot start never emits `finished`, hence the separate clean-up on error. Any output
    // other than "false", even none, counts as animations on.
    auto* query = new QProcess(qApp);
    QObject::connect(query, &QProcess::errorOccurred, query, &QObject::deleteLater);
    QObject::connect(query, &QProcess::finished, query, [query] {
        Motion::instance().setReduced(query->readAllStandardOutput().trimmed() == "false");
        query->deleteLater();
    });
    query->start(gsettings, {"get", "org.gnome.desktop.interface", "enable-animations"});
}

#endif

} // namespace

void followSystemMotion() {
    followSystemSetting(readSetting);
}

} // namespace sv
