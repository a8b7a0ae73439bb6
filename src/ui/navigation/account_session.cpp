/*
 * Holds one account's services and navigator together and ends them in two steps. While closing,
 * the session no longer counts as current, yet its store still accepts writes; once closed, the
 * store is inactive too.
 */
#include "ui/navigation/account_session.h"

#include "core/auth/sign_in_state.h"
#include "core/store/corvel_store.h"
#include "platform/platform.h"
#include "ui/navigation/navigator.h"

namespace sv {

// The navigator reads the services in its own constructor, so `services_` must be initialised
// before it.
AccountSession::AccountSession(std::shared_ptr<Services> processServices, QString memberId)
    : services_(std::move(processServices)),
      memberId_(std::move(memberId)),
      navigator_(std::make_shared<Navigator>(*this)) {}

AccountSession::~AccountSession() = default;

std::shared_ptr<AccountSession> AccountSession::open(std::shared_ptr<Services> processServices,
                                                     QString memberId) {
    // The constructor is private, which `std::make_shared` could not call.
    return std::shared_ptr<AccountSession>(
        new AccountSession(std::move(processServices), std::move(memberId)));
}

bool AccountSession::isCurrent() const {
    return !closing_ && !closed_ && services_.get<SignInState>().memberId() == memberId_;
}

std::shared_ptr<CorvelStore> AccountSession::makeStore() {
    const QString folder = accountFolder(services_.get<Platform>().folders.documents, memberId_);
    // A weak pointer, since a store among the session's services would otherwise keep the session
    // alive in a cycle. The check leaves out `closing_`, which is what lets pages write while
    // `settle` runs.
    return std::make_shared<CorvelStore>(folder, services_.find<Clock>(), [weak = weak_from_this()] {
        const auto session = weak.lock();
        return session && !session->closed_ &&
               session->services_.get<SignInState>().memberId() == session->memberId_;
    });
}

// The order matters: pages close first, `settle` lets their last writes finish, and only then does
// `closed_` shut the store.
void AccountSession::close(const std::function<void()>& settle) {
    closing_ = true;
    navigator_->closeAll();
    if (settle)
        settle();
    closed_ = true;
}

} // namespace sv
