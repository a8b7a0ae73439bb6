/*
 * Prepares an account in steps and then puts the main shell on its page. The store and the catalog
 * are loaded first, a selection parked before the sign-in is restored into the store, and after
 * that both are registered and the shell is embedded. For a member, a parked creation draft or
 * account entry is then reopened on top of the shell. The steps check after their waits whether
 * this page is still current, and stop quietly if it is not.
 */
#include "app/boot/boot_model.h"

#include "app/shell/corvel_shell_model.h"
#include "cloud/training.h"
#include "core/catalog.h"
#include "core/continuations/login_continuations.h"
#include "core/language/app_language.h"
#include "core/store/corvel_store.h"
#include "platform/platform.h"
#include "routes/account_routes.h"
#include "routes/beauty_routes.h"
#include "routes/creation_routes.h"

namespace sv {

QString BootModel::errorText() const {
    return failure_
               ? tr("앱을 준비하지 못했습니다. 기존 기록은 삭제하지 않았습니다.") + "\n" + sv::tr(*failure_)
               : "";
}

Task<> BootModel::boot() {
    // The shell is tested first, so a finished boot leaves the flag alone. The exchange sets the
    // flag and turns away a second call, such as an impatient retry, while the first is waiting.
    if (shell_ || std::exchange(booting_, true))
        co_return;
    failure_.reset();
    emit changed();
    try {
        co_await openAccount();
        if (isCurrent() && isMember())
            co_await reopenInterrupted();
    } catch (const std::exception& error) {
        failure_ = messageOf(error);
    }
    booting_ = false;
    emit changed();
}

Task<> BootModel::openAccount() {
    // Held locally until everything has loaded: a failure on the way registers nothing, and a
    // retry starts with a new store.
    const auto store = context()->makeStore();
    co_await store->load();
    if (!isCurrent())
        co_return;
    service<AppLanguage>().restore(store);

    Catalog catalog = co_await Catalog::load(platform().folders);
    if (!isCurrent())
        co_return;
    if (const auto selection = service<LoginContinuations>().takeFor(memberId())) {
        co_await selection->restore(store, memberId(), [this] { return isCurrent(); });
        if (!isCurrent())
            co_return;
    }

    // The shell and its pages look the store up among the session's services, so it has to be
    // registered before the shell is embedded.
    context()->services().add(store);
    context()->services().make<Catalog>(std::move(catalog));
    shell_ = embedModel<CorvelShellModel>("App.CorvelShell");
    emit changed();
}

Task<> BootModel::reopenInterrupted() {
    auto& parked = service<LoginContinuations>();
    // Taken out of the parked state before the first wait, so the same draft is not resumed twice.
    if (const auto draft = std::exchange(parked.creationDraft, nullptr)) {
        co_await resumeCreationDraft(sharedStore(), memberId(), *draft);
        if (!isCurrent())
            co_return;
        open(CreationFlowRoute{.entryCoach = optionalText(valueAt(*draft, "entryCoach"))});
        // Comes after the draft was resumed in the member's store, so that a failure before this
        // point leaves the guests' copy in place.
        co_await forgetGuestDraft(textAt(*draft, "draftId"));
        if (!isCurrent())
            co_return;
    }
    if (const auto entry = std::exchange(parked.accountEntry, nullptr))
        reopen(*entry);
}

// The member's copy is safe already, so a guests' store that cannot be opened or written keeps its copy.
Task<> BootModel::forgetGuestDraft(QString draftId) {
    try {
        const auto guests = std::make_shared<CorvelStore>(accountFolder(platform().folders.documents, {}),
                                                          context()->services().find<Clock>(),
                                                          [this] { return isCurrent(); });
        co_await guests->load();
        co_await forgetGuestCreationDraft(guests, draftId);
        guests->dispose();
    } catch (const std::exception& error) {
        qWarning().noquote() << "The guests' copy of a creation draft stays:" << error.what();
    }
}

// Without a selected asset the member gets the sign-in page, with one whose field has no training
// the survey hub, and otherwise the welcome page, which receives the whole entry.
void BootModel::reopen(const AccountEntryContinuation& entry) {
    if (!entry.selectedAsset)
        open(LoginRoute{});
    else if (!trainingAvailable(entry.field))
        open(TasteSurveyHubRoute{});
    else
        open(BeautyWelcomeRoute{.entry = entry, .afterSignIn = true}, {.theme = "r62Beauty"});
}

} // namespace sv
