/*
 * Carries a guest's choices into the account that signs in. For a style selection the order is
 * fixed: `capture` copies it out of the guest's store, `takeFor` names its member, and `restore`
 * writes it to that member's store. Drafts of the creation wizard go another way: one function
 * files the draft under the member, the other drops the guests' copy.
 */
#include "core/continuations/login_continuations.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "core/language/tr.h"
#include "core/store/corvel_store.h"
#include "core/store/shared_keys.h"

#include <QScopeGuard>

namespace sv {

Task<std::shared_ptr<SelectionLoginContinuation>>
SelectionLoginContinuation::capture(std::shared_ptr<CorvelStore> store) {
    auto continuation = std::make_shared<SelectionLoginContinuation>();
    continuation->selection_ = store->value(stylePreferencesKey);
    if (!continuation->selection_.is_object())
        throw StateError(translatable("선택한 사진을 확인해 주세요."));
    // The bytes stay in memory, so `restore` needs nothing from the guest's store. A selection
    // without a portrait file is valid.
    if (const auto file = optionalText(valueAt(objectAt(continuation->selection_, "portrait"), "file")))
        continuation->portrait_ =
            co_await inBackground([path = store->pathFor(*file)] { return readFile(path); });
    co_return continuation;
}

Task<> SelectionLoginContinuation::restore(std::shared_ptr<CorvelStore> store, QString memberId,
                                           std::function<bool()> isActive) {
    // An empty `memberId_` means that `takeFor` has not assigned this yet. The check is repeated
    // after each wait, since the account can change during one.
    const auto checkAccount = [&] {
        if (memberId_.isEmpty() || memberId_ != memberId || !isActive())
            throw StateError(translatable("계정이 변경되었습니다."));
    };
    checkAccount();
    // Marked before the first wait, so an overlapping second call is refused; so is a retry after
    // a failure further down.
    if (std::exchange(used_, true))
        throw StateError(translatable("이미 이어받은 사진입니다."));

    Json selection = selection_;
    if (portrait_) {
        const QByteArray bytes = *portrait_;
        const QString digest = co_await inBackground([&] { return sha256Hex(bytes); });
        // Named after its content, so the same portrait gets the same name again.
        const QString name =
            "selection-login-" + digest + "." + imageExtensionFor(textAt(selection["portrait"], "mime"));
        checkAccount();
        // The file comes before the state that names it; a failure here leaves the member's stored
        // selection untouched.
        const bool kept = co_await inBackground(
            [&, path = store->pathFor(name)] { return keepUnderDigestName(path, bytes, digest); });
        checkAccount();
        if (!kept)
            throw StateError(translatable("사진을 확인하지 못했습니다."));
        selection["portrait"]["file"] = name;
    }
    co_await store->change([&](Json& state) {
        checkAccount();
        state[stylePreferencesKey] = selection;
    });
}

Task<> SelectionLoginResume::run(std::function<bool()> isCurrent, std::function<Task<>()> save,
                                 std::function<Task<bool>()> verify) {
    if (running_ || done_ || !isCurrent())
        co_return;
    running_ = true;
    const auto end = qScopeGuard([this] { running_ = false; });
    if (co_await verify() && isCurrent()) {
        // Set before `save`, so a save that fails is not run again. A `verify` that says no leaves
        // it unset, and a later call may try once more.
        done_ = true;
        co_await save();
    }
}

std::shared_ptr<SelectionLoginContinuation> LoginContinuations::takeFor(const QString& memberId) {
    if (memberId.isEmpty() || !selection)
        return nullptr;
    selection->memberId_ = memberId;
    return std::exchange(selection, nullptr);
}

std::shared_ptr<const AccountEntryContinuation> LoginContinuations::arm(AccountEntryContinuation entry) {
    accountEntry = std::make_shared<const AccountEntryContinuation>(std::move(entry));
    return accountEntry;
}

Task<> resumeCreationDraft(std::shared_ptr<CorvelStore> store, QString memberId, Json draft) {
    // One draft per coach and member: without an "entryCoach", member "u1" gets the key "home:u1",
    // and an earlier draft there is replaced.
    const QString key = textAt(draft, "entryCoach", "home") + ":" + memberId;
    draft["ownerUid"] = memberId;
    co_await store->change([&](Json& state) {
        Json drafts = objectAt(state, "creationFlowDrafts");
        drafts[key.toStdString()] = draft;
        state["creationFlowDrafts"] = std::move(drafts);
    });
}

Task<> forgetGuestCreationDraft(std::shared_ptr<CorvelStore> guestStore, QString draftId) {
    const auto isGuestDraft = [&](const Json& draft) {
        // Both must match, so a draft with the same id that belongs to a member stays.
        return textAt(draft, "draftId") == draftId && textAt(draft, "ownerUid") == u"guest";
    };
    const Json& drafts = objectAt(*guestStore->data(), "creationFlowDrafts");
    // Looks first, to spare the store a change that would remove nothing.
    if (draftId.isEmpty() || std::ranges::none_of(drafts, isGuestDraft))
        co_return;
    co_await guestStore->change([&](Json& state) {
        state["creationFlowDrafts"] =
            entriesWhere(objectAt(state, "creationFlowDrafts"),
                         [&](const std::string&, const Json& draft) { return !isGuestDraft(draft); });
    });
}

} // namespace sv
