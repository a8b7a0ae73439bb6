/*
 * Runs the main shell of an open account: it embeds the desktop, connects its choices and the home
 * controller's hooks to ShellActions, and keeps the temporary results and published content fresh.
 * Returning to the foreground repeats the refresh. The store must already be among the session's
 * services when this starts, and stop() takes back the hooks and the result session.
 */
#include "app/shell/corvel_shell_model.h"

#include "app/shell/shell_actions.h"
#include "cloud/content/published_content.h"
#include "cloud/vault/temporary_result_session.h"
#include "core/auth/sign_in_state.h"
#include "core/store/corvel_store.h"
#include "desktop/shell/pc_desktop_shell.h"
#include "platform/platform.h"
#include "routes/beauty_routes.h"
#include "routes/desktop_routes.h"
#include "ui/navigation/home_controller.h"
#include "ui/navigation/while_shown.h"

namespace sv {

void CorvelShellModel::start() {
    follow(*platform().foreground, &Foreground::resumed, [this] { resume(); });
    // There is no result session yet, so this first call just starts the content reload.
    resume();
    openResultSession();
    // Made before the hooks and the desktop, whose callbacks use this pointer unchecked.
    actions_ = embedModel<ShellActions>({});
    attachHomeHooks();
    desktop_ = embed(DesktopShellRoute{
        .onRoute = whileShown(*this, [this](const QString& name) { actions_->pcRoute(name); }),
        .onChoose = whileShown(*this, [this](const QString& field) { actions_->choose(field); })});
    if (!store().recoveryNotice().isEmpty())
        message(store().recoveryNotice());
}

void CorvelShellModel::stop() {
    service<CorvelHomeController>().detach(*this);
    results_.reset();
}

void CorvelShellModel::openResultSession() {
    Services& services = context()->services();
    results_ = std::make_shared<TemporaryResultSession>(sharedStore(), services.find<CloudApi>(),
                                                        services.find<SignInState>(), services.find<Clock>());
    // The vault can be null, and is shared with the account's other screens when it exists.
    if (results_->vault())
        services.add(results_->vault());
}

void CorvelShellModel::resume() {
    if (results_)
        results_->resume();
    service<PublishedContent>().startReload();
}

// The hooks capture this model, so stop() has to detach them from the controller.
void CorvelShellModel::attachHomeHooks() {
    service<CorvelHomeController>().attach(
        *this, {.home = [this] { service<PcDesktopShell>().goHome(); },
                .my = [this] { service<PcDesktopShell>().openView(PcDesktopShell::myWorksView); },
                .surveyLounge = [this] { actions_->openSurveyLounge(); },
                .photoEntry = [this] { actions_->openPhotoEntry(); },
                .makeup = [this] { open(BeautyStudioRoute{}); }});
}

} // namespace sv
