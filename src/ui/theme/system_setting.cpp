/*
 * Runs a reader directly, then from a connection that belongs to the application object, which
 * must exist before the call.
 */
#include "ui/theme/system_setting.h"

#include <QGuiApplication>

namespace sv {

void followSystemSetting(void (*read)()) {
    read();
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, qGuiApp,
                     [read](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive)
                             read();
                     });
}

} // namespace sv
