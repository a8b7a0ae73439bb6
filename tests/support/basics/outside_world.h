#pragma once

#include "base/http/http_client.h"
#include "sandbox/sandbox.h"

/// What a member does outside the application: in the browser and in the mailbox.
namespace sv::test {

HttpResponse visit(HttpClient& http, const QUrl& address);

/// The links that the sandbox has sent as "verification", "password reset" or "guardian consent", oldest
/// first.
QList<QUrl> linksSent(sandbox::Sandbox& sandbox, const std::string& kind);

/// Chooses an account on the sandbox's Google page at `address`, and gives the redirect to the application.
QUrl chooseGoogleAccount(HttpClient& http, const QUrl& address, const QString& email);

/// Voids every refresh token of the member, as a password changed elsewhere does.
void revokeSignIns(sandbox::Sandbox& sandbox, const QString& memberId);

} // namespace sv::test
