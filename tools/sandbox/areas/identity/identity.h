#pragma once

#include "sandbox/area.h"

/// What the sign-in and membership areas share.
namespace sv::sandbox::identity {

/// A failure in the form of Firebase's services, such as "EMAIL_EXISTS".
Refusal refusal(const std::string& reason);
void requireApiKey(World& world, const Request& request);

/// The member whose ID token this is.
Member& holderOf(World& world, const std::string& idToken);
/// A new refresh token. Only its digest is kept.
std::string issueRefreshToken(World& world, const Member& member);
/// Null for a token that was never issued; refuses one that has been revoked.
Member* redeemRefreshToken(World& world, const std::string& token);
/// Ends every sign-in of the member, as a changed password does.
void revokeSignIns(World& world, Member& member);

/// Stands for a mail or a text message: keeps the link under `kind` in the section "outbox", and prints it.
/// The link is `path` followed by a secret that `addressee` turns back into the member.
void sendLink(World& world, const Member& member, const std::string& kind, const std::string& to,
              const std::string& path);
Member& addressee(World& world, const std::string& kind, const std::string& secret);

/// A plain web page. `content` is markup.
Response page(const std::string& title, const std::string& content = {});
std::string escaped(const std::string& text);

} // namespace sv::sandbox::identity
