#pragma once

#include "base/services.h"

#include <QString>

#include <functional>

#include <memory>

namespace sv {

class CorvelStore;
class Navigator;

/// Everything that belongs to one shown account: its services (store, vault, ...), its navigator and its
/// pages. Changing account closes it. Running tasks may keep it in memory a little longer, but it no longer
/// acts.
class AccountSession : public std::enable_shared_from_this<AccountSession> {
public:
    /// An empty `memberId` is the guest.
    static std::shared_ptr<AccountSession> open(std::shared_ptr<Services> processServices, QString memberId);
    ~AccountSession();

    const QString& memberId() const { return memberId_; }
    /// Not closed, and its member is the one who is signed in.
    bool isCurrent() const;

    /// The account's own services and, through them, the process-wide ones. None of them may own the session.
    Services& services() { return services_; }
    Navigator& navigator() const { return *navigator_; }

    /// A store, not yet loaded, on the account's folder. It is active for as long as this session is current.
    std::shared_ptr<CorvelStore> makeStore();

    /// Closes every page, which answers whoever awaits it. The pages see the session as closed at once, but
    /// its store takes writes until `settle` returns: what a page still owes the store when it closes, such
    /// as a draft typed a moment before, is written if `settle` lets it finish.
    void close(const std::function<void()>& settle = {});

private:
    AccountSession(std::shared_ptr<Services> processServices, QString memberId);

    Services services_;
    QString memberId_;
    std::shared_ptr<Navigator> navigator_;
    bool closing_ = false;
    bool closed_ = false;
};

/// What every screen model is constructed with.
using ScreenContext = std::shared_ptr<AccountSession>;

} // namespace sv
