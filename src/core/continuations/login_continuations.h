#pragma once

#include "base/async/task.h"
#include "base/json.h"

#include <memory>
#include <optional>

namespace sv {

class CorvelStore;

/// A guest's style selection and portrait on their way into the account that signs in.
class SelectionLoginContinuation {
public:
    /// Reads the selection, and its portrait's bytes, from the guest's store.
    static Task<std::shared_ptr<SelectionLoginContinuation>> capture(std::shared_ptr<CorvelStore> store);

    /// Copies both into the member's store. Works once, and only for the member that it was taken for.
    Task<> restore(std::shared_ptr<CorvelStore> store, QString memberId, std::function<bool()> isActive);

private:
    friend struct LoginContinuations;

    Json selection_;
    std::optional<QByteArray> portrait_;
    QString memberId_;
    bool used_ = false;
};

/// Runs a page's own saving after a sign-in, at most once.
class SelectionLoginResume {
public:
    Task<> run(std::function<bool()> isCurrent, std::function<Task<>()> save,
               std::function<Task<bool>()> verify);

private:
    bool running_ = false;
    bool done_ = false;
};

enum class BeautyEntryAction { Image, Film, Preview };

/// The six texts of a chosen beauty mood.
struct BeautyMoodSnapshot {
    std::array<QString, 6> texts;
};

/// The beauty entry that a guest was on, to be reopened after the sign-in.
struct AccountEntryContinuation {
    std::optional<QString> selectedAsset;
    BeautyEntryAction action = BeautyEntryAction::Image;
    QString field;
    QString coachId;
    std::optional<BeautyMoodSnapshot> snapshot;
};

/// Signing in rebuilds the application. A screen parks here what its guest had chosen, and the boot page of
/// the member takes it, once. Whoever parked an item empties its slot again if the slot still holds that
/// item.
struct LoginContinuations {
    std::shared_ptr<SelectionLoginContinuation> selection;
    std::shared_ptr<const AccountEntryContinuation> accountEntry;
    /// A draft of the creation wizard.
    std::shared_ptr<const Json> creationDraft;

    /// Empties the selection's slot. A guest takes nothing.
    std::shared_ptr<SelectionLoginContinuation> takeFor(const QString& memberId);

    /// Parks an account entry in place of any earlier one, and returns it.
    std::shared_ptr<const AccountEntryContinuation> arm(AccountEntryContinuation entry);
};

/// Keeps a parked draft of the creation wizard among the drafts of `memberId`.
Task<> resumeCreationDraft(std::shared_ptr<CorvelStore> store, QString memberId, Json draft);
/// Removes the guests' copy of a draft that a member has taken over, so that no later guest reopens it and
/// no two accounts hold one draft id. `guestStore` is loaded.
Task<> forgetGuestCreationDraft(std::shared_ptr<CorvelStore> guestStore, QString draftId);

} // namespace sv
