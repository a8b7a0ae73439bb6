/*
 * Keeps the member and the refresh token as one JSON text in the keychain and reads them back.
 * read() and keep() each take a turn first, so a read cannot fall between a refused write and the
 * removal that follows it.
 */
#include "core/auth/kept_sign_in.h"

#include "base/json.h"

namespace sv {
namespace {

// decode() reads the same keys; after renaming one, entries already stored would lose that field.
QString encode(const KeptSignIn& signIn) {
    const Member& member = signIn.member;
    return QString::fromUtf8(encodeJson({{"refreshToken", signIn.refreshToken},
                                         {"id", member.id},
                                         {"email", member.email},
                                         {"displayName", member.displayName},
                                         {"emailVerified", member.emailVerified},
                                         {"providers", member.providers}}));
}

std::optional<KeptSignIn> decode(const QString& secret) {
    const Json entry = parseJson(secret.toUtf8()).value_or(Json());
    KeptSignIn signIn{{.id = textAt(entry, "id"),
                       .email = textAt(entry, "email"),
                       .displayName = textAt(entry, "displayName"),
                       .emailVerified = isTrueAt(entry, "emailVerified"),
                       .providers = textsAt(entry, "providers")},
                      textAt(entry, "refreshToken")};
    // Without an id or a refresh token the entry counts as absent, as does text that is not JSON.
    // The other fields may be empty.
    if (signIn.member.id.isEmpty() || signIn.refreshToken.isEmpty())
        return std::nullopt;
    return signIn;
}

} // namespace

Task<std::optional<KeptSignIn>> SignInKeeper::read() {
    const auto turn = co_await turns_.take();
    co_return decode((co_await keychain_->read(key_)).value_or(QString()));
}

Task<> SignInKeeper::keep(std::optional<KeptSignIn> signIn) {
    // Never read, but it has to live until the end of the coroutine to hold the turn.
    const auto turn = co_await turns_.take();
    // After a refused write the entry could still name the member before.
    if (!signIn || !co_await keychain_->write(key_, encode(*signIn)))
        co_await keychain_->remove(key_);
}

} // namespace sv
