/*
 * Plays the parts of a member's day that happen in a browser or a mailbox: plain requests go
 * through `visit`, while mail and sign-ins are read or changed directly in the sandbox's world,
 * inside `with`.
 */
#include "support/basics/outside_world.h"

#include "sandbox/areas/identity/identity.h"
#include "support/basics/wait.h"

#include <QRegularExpression>

namespace sv::test {

HttpResponse visit(HttpClient& http, const QUrl& address) {
    return await(http.send({.url = address}));
}

QList<QUrl> linksSent(sandbox::Sandbox& sandbox, const std::string& kind) {
    return sandbox.with([&](sandbox::World& world) {
        QList<QUrl> links;
        for (const auto& sent : world.section("outbox").value(kind, sandbox::Json::array()))
            links << QUrl(QString::fromStdString(sent["link"]));
        return links;
    });
}

QUrl chooseGoogleAccount(HttpClient& http, const QUrl& address, const QString& email) {
    const QString form = QRegularExpression("action='([^']*)'").match(visit(http, address).body).captured(1);
    // The form's action may be relative, so it is resolved against the page's address. The
    // redirect is taken from the "location" header and not visited here; that is left to the
    // caller.
    return QUrl::fromEncoded(
        visit(http, address.resolved(QUrl(form + "?email=" + email))).header("location"));
}

void revokeSignIns(sandbox::Sandbox& sandbox, const QString& memberId) {
    sandbox.with([&](sandbox::World& world) {
        sandbox::identity::revokeSignIns(world, world.members.get(memberId.toStdString()));
    });
}

} // namespace sv::test
