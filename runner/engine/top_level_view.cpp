// The view as a window of its own, for the Linux runner.
#include "engine/engine_host.h"

#include <QScreen>

bool sv::prepareView(SvView& view, QSize size) {
    view.window.resize(size);
    return true;
}

int sv_view_controller_run(SvViewController* controller, const char* title) {
    QQuickWindow& window = controller->view.window;
    window.setTitle(title);
    window.setMinimumSize({1024, 640});
    window.resize(window.size().boundedTo(window.screen()->availableSize()));
    window.showMaximized();
    return QApplication::exec();
}
