#include "platform/foreground.h"

#include <QGuiApplication>

namespace sv {

void Foreground::setWindowActive(bool active) {
    windowActive_ = active;
    update();
}

void Foreground::dialogOpened() {
    ++openDialogs_;
}

void Foreground::dialogClosed() {
    --openDialogs_;
    // The window system hands the focus back a moment later; that gap is no stay in the background.
    setWindowActive(true);
}

void Foreground::update() {
    const bool foreground = windowActive_ || openDialogs_ > 0;
    if (std::exchange(foreground_, foreground) == foreground)
        return;
    if (foreground)
        emit resumed();
    else
        emit paused();
}

std::shared_ptr<Foreground> makeSystemForeground() {
    auto foreground = std::make_shared<Foreground>();
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, foreground.get(),
                     [target = foreground.get()](Qt::ApplicationState state) {
                         target->setWindowActive(state == Qt::ApplicationActive);
                     });
    return foreground;
}

} // namespace sv
