#pragma once

#include "base/async/turns.h"
#include "core/auth/sign_in_state.h"
#include "platform/keychain.h"

namespace sv {

/// What lets a member come back after a restart, also offline.
struct KeptSignIn {
    Member member;
    QString refreshToken;

    bool operator==(const KeptSignIn&) const = default;
};

/// The one entry that Starvale keeps in the system's keychain for a Firebase project. Operations run in
/// order.
class SignInKeeper {
public:
    SignInKeeper(std::shared_ptr<Keychain> keychain, const QString& projectId)
        : keychain_(std::move(keychain)), key_("sign-in:" + projectId) {}

    Task<std::optional<KeptSignIn>> read();
    /// Nothing removes the entry.
    Task<> keep(std::optional<KeptSignIn> signIn);

private:
    std::shared_ptr<Keychain> keychain_;
    QString key_;
    Turns turns_;
};

} // namespace sv
