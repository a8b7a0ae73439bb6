// The view as a child of the Windows runner's window. Qt runs no loop of its own there: it posts its timers
// and events as messages, which the runner's loop dispatches.
#include "engine/engine_host.h"

#include <QScreen>

#include <cstdio>
#include <qt_windows.h>
#include <shellscalingapi.h>

namespace {

// A child is not told that its parent moved, and would keep the scale and the frame rate of its first
// monitor.
void followMonitor(QWindow& view, HWND topLevel) {
    MONITORINFO monitor{.cbSize = sizeof(MONITORINFO)};
    if (!GetMonitorInfoW(MonitorFromWindow(topLevel, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    // Qt scales the size of a screen, but keeps its corner in physical pixels.
    const QPoint corner(monitor.rcMonitor.left, monitor.rcMonitor.top);
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().topLeft() == corner)
            view.setScreen(screen);
    }
}

} // namespace

bool sv::prepareView(SvView& view, QSize size) {
    // A console that the runner took over from its parent has no streams yet.
    sv_resync_output_streams();
    // Qt does not know the runner's window, and would take a dialog for the last one.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // A child window needs a parent from its creation on.
    const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, size.width(), size.height(),
                                        nullptr, nullptr, nullptr, nullptr);
    if (!parent)
        return false;
    view.firstParent.reset(parent, DestroyWindow);

    QQuickWindow& window = view.window;
    window.setProperty("_q_embedded_native_parent_handle",
                       QVariant::fromValue(reinterpret_cast<WId>(parent)));
    window.setFlag(Qt::FramelessWindowHint);
    window.setGeometry({QPoint(), size / window.devicePixelRatio()});
    window.setVisible(true);
    return window.handle() != nullptr;
}

void* sv_view_native_window(SvView* view) {
    return reinterpret_cast<HWND>(view->window.winId());
}

bool sv_view_controller_handle_top_level_message(SvViewController* controller, void* window, unsigned message,
                                                 uintptr_t, intptr_t, intptr_t*) {
    if (message == WM_MOVE || message == WM_DPICHANGED)
        followMonitor(controller->view.window, static_cast<HWND>(window));
    return false;
}

unsigned sv_monitor_dpi(void* monitor) {
    UINT horizontal = 0;
    UINT vertical = 0;
    const HRESULT result =
        GetDpiForMonitor(static_cast<HMONITOR>(monitor), MDT_EFFECTIVE_DPI, &horizontal, &vertical);
    return SUCCEEDED(result) ? horizontal : USER_DEFAULT_SCREEN_DPI;
}

void sv_resync_output_streams() {
    if (!GetConsoleWindow())
        return;
    for (FILE* stream : {stdout, stderr}) {
        // One that has a descriptor is on the console already, or was redirected on purpose.
        if (_fileno(stream) < 0)
            freopen_s(&stream, "CONOUT$", "w", stream);
    }
}
