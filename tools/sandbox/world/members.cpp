/*
 * Holds the members and the bearer tokens that stand for them. Passwords and tokens are kept as
 * SHA-256 digests, so checking one means hashing what was given and comparing. Tokens refer to
 * members by uid, and `bearer` looks the member up anew on each call. Members sit in a linked
 * list, so pointers to them stay good while others are added.
 */
#include "sandbox/world/members.h"

#include "sandbox/world/stored.h"

namespace sv::sandbox {

SV_SANDBOX_STORED(Member, uid, email, passwordDigest, verified, profile)

void Member::setPassword(const std::string& password) {
    // Hashing the uid along with the password gives two members with the same password different
    // digests. The uid must therefore be set first and not change afterwards.
    passwordDigest = sha256Hex(uid + password);
}

bool Member::hasPassword(const std::string& password) const {
    return passwordDigest == sha256Hex(uid + password);
}

Member& Members::add(const std::string& email, const std::string& password, bool verified) {
    // The digest starts empty because `setPassword` needs the uid that is made here.
    Member& member = members_.emplace_back(Member{randomId().substr(0, 28), email, {}, verified});
    member.setPassword(password);
    return member;
}

Member* Members::find(const std::string& uid) {
    const auto found = std::ranges::find(members_, uid, &Member::uid);
    return found == members_.end() ? nullptr : &*found;
}

// Compares the address exactly, case included, and gives the oldest member that has it.
Member* Members::findByEmail(const std::string& email) {
    const auto found = std::ranges::find(members_, email, &Member::email);
    return found == members_.end() ? nullptr : &*found;
}

Member& Members::get(const std::string& uid) {
    Member* member = find(uid);
    if (!member)
        throw std::out_of_range("no member " + uid);
    return *member;
}

std::string Members::issueToken(const std::string& uid, Millis expires) {
    const std::string token = "sandbox-" + randomId();
    acceptToken(token, uid, expires);
    return token;
}

// Accepting a token again replaces its member and expiry.
void Members::acceptToken(const std::string& token, const std::string& uid, Millis expires) {
    tokens_[sha256Hex(token)] = {uid, expires.count()};
}

void Members::revokeTokens(const std::string& uid) {
    std::erase_if(tokens_, [&](const auto& token) { return token.second.first == uid; });
}

// Null for an unknown token, an expired one, or one whose uid has no member. The expiry is
// exclusive: a token good until 1000 is refused at 1000.
Member* Members::bearer(const std::string& token, Millis now) {
    const auto found = tokens_.find(sha256Hex(token));
    if (found == tokens_.end())
        return nullptr;
    const auto& [uid, expires] = found->second;
    return now.count() < expires ? find(uid) : nullptr;
}

Json Members::save() const {
    return {{"all", members_}, {"tokens", tokens_}};
}

// `at` throws when either key is absent.
void Members::load(const Json& saved) {
    saved.at("all").get_to(members_);
    saved.at("tokens").get_to(tokens_);
}

} // namespace sv::sandbox
