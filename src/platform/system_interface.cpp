/*
 * Puts the focused window into full screen and later gives it back the states it had, undoing only
 * a full screen set here.
 */
#include "platform/system_interface.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace sv {
namespace {

class WindowSystemInterface final : public SystemInterface {
public:
    void switchTo(SystemInterfaceMode mode) override {
        if (mode == SystemInterfaceMode::ImmersiveSticky) {
            QWindow* window = QGuiApplication::focusWindow();
            if (!window || (window->windowStates() & Qt::WindowFullScreen))
                return;
            // The member's own full screen stays theirs: only the one asked for here is undone.
            window_ = window;
            // Kept before the change, so a maximised window comes back maximised.
            before_ = window->windowStates();
            window->setWindowStates(before_ | Qt::WindowFullScreen);
        } else if (window_) {
            // If the window has left full screen meanwhile, its present states stay.
            if (window_->windowStates() & Qt::WindowFullScreen)
                window_->setWindowStates(before_);
            window_.clear();
        }
    }

private:
    // Turns null when the window is destroyed, so the switch back then touches nothing.
    QPointer<QWindow> window_;
    Qt::WindowStates before_;
};

} // namespace

std::shared_ptr<SystemInterface> makeSystemInterface() {
    return std::make_shared<WindowSystemInterface>();
}

} // namespace sv
