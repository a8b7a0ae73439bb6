/*
 * Passes requests to show the home or My view on to the attached shell, through hooks that are
 * empty while no shell is attached.
 */
#include "ui/navigation/home_controller.h"

namespace sv {

void CorvelHomeController::attach(const ScreenModel& shell, Hooks hooks) {
    shell_ = &shell;
    hooks_ = std::move(hooks);
}

void CorvelHomeController::detach(const ScreenModel& shell) {
    // If a new shell attaches before the old one detaches, the old one's call must leave the new
    // hooks in place.
    if (shell_ != &shell)
        return;
    shell_ = nullptr;
    hooks_ = {};
}

void CorvelHomeController::selectHome() const {
    if (hooks_.home)
        hooks_.home();
}

void CorvelHomeController::selectMy() const {
    if (hooks_.my)
        hooks_.my();
}

void returnToCorvelHome(const ScreenModel& from) {
    // The view is chosen first because `from` may be among the pages that `popToRoot` closes;
    // nothing uses it afterwards.
    from.service<CorvelHomeController>().selectHome();
    from.navigator().popToRoot();
}

void returnToCorvelMy(const ScreenModel& from) {
    from.service<CorvelHomeController>().selectMy();
    from.navigator().popToRoot();
}

} // namespace sv
