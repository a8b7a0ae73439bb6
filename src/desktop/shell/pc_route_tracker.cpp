/*
 * Reports whether a page lies above the root of a navigator, and sends Home to both the shell and
 * that navigator. The services come from the object's QML engine, so it must be created in QML.
 */
#include "desktop/shell/pc_route_tracker.h"

#include "desktop/shell/pc_desktop_shell.h"
#include "ui/qml_engine.h"

namespace sv {

void PcRouteTracker::setNavigator(Navigator* navigator) {
    if (navigator_)
        disconnect(navigator_, nullptr, this, nullptr);
    navigator_ = navigator;
    if (navigator)
        connect(navigator, &Navigator::stackChanged, this, &PcRouteTracker::changed);
    emit changed();
}

bool PcRouteTracker::canPop() const {
    if (!navigator_)
        return false;
    const RouteTable& routes = servicesOf(*qmlEngine(this)).get<RouteTable>();
    // The root is skipped: a root with a dialog gives false, a root with a page and a dialog gives
    // true.
    return std::ranges::any_of(navigator_->names().mid(1), [&](const QString& name) {
        const Presentation presentation = routes.find(name)->presentation;
        return presentation != Presentation::Dialog && presentation != Presentation::Sheet;
    });
}

void PcRouteTracker::goHome() {
    servicesOf(*qmlEngine(this)).get<PcDesktopShell>().goHome();
    if (navigator_)
        navigator_->popToRoot();
}

} // namespace sv
