/*
 * Waits on a local port for the browser to come back from a Google sign-in. The constructor starts
 * listening and starts the timer; read() collects a request until its head is complete, and
 * answer() takes the code from it and shows a closing page. All outcomes meet in code_: a code, an
 * empty text for a refused sign-in, a timeout, or Cancelled from close().
 */
#include "core/auth/loopback_server.h"

#include "base/http/http_errors.h"
#include "core/language/tr.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QUrlQuery>

namespace sv {
namespace {

// Not a limit for the whole sign-in, since a request for another path starts the wait anew.
constexpr Duration longestSilence = 180s;
constexpr qint64 largestHead = 64 * 1024;

QByteArray closingPage(bool signedIn) {
    return QByteArray("<!doctype html><html lang=\"ko\"><meta charset=\"utf-8\"><title>Starvale</title>"
                      "<body style=\"background:#101010;color:#fff;font-family:sans-serif;text-align:center;"
                      "padding-top:30vh\"><h2>") +
           (signedIn ? tr("Google 로그인 완료") : tr("로그인이 취소되었습니다")).toHtmlEscaped().toUtf8() +
           "</h2><p>" + tr("이 창을 닫고 Starvale 앱으로 돌아가 주세요.").toHtmlEscaped().toUtf8() +
           "</p></body></html>";
}

void respond(QTcpSocket& socket, const QByteArray& status, const QByteArray& page) {
    socket.write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                 QByteArray::number(page.size()) +
                 "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + page);
    // disconnectFromHost() still lets pending bytes go out, whereas abort() would discard them.
    socket.flush();
    socket.disconnectFromHost();
}

} // namespace

LoopbackServer::LoopbackServer(QString state, Clock& clock) : state_(std::move(state)), clock_(clock) {
    // The browser connects on this machine directly, so a proxy set for the application must not
    // apply.
    server_.setProxy(QNetworkProxy::NoProxy);
    // No port is given, so the system picks a free one, which redirectAddress() then reads.
    if (!server_.listen(QHostAddress::LocalHost))
        throw NetworkError(server_.errorString());
    // Browsers open spare connections that stay silent, so none may hold up another.
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // Sockets that have deleted themselves leave null pointers behind; they go first, so
            // that only live ones count towards the limit.
            std::erase_if(connections_, [](const QPointer<QTcpSocket>& held) { return held.isNull(); });
            // The browser sends its request at once, so the connection that has waited longest is the one
            // that is least likely to matter.
            if (connections_.size() >= mostConnections) {
                if (QTcpSocket* oldest = connections_.front())
                    oldest->abort();
                connections_.pop_front();
            }
            connections_.emplace_back(socket);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(*socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    restartWait();
}

QString LoopbackServer::redirectAddress() const {
    // Written as a number because the server listens on IPv4 only, while the name localhost may
    // lead to IPv6.
    return QString("http://127.0.0.1:%1/callback").arg(server_.serverPort());
}

void LoopbackServer::read(QTcpSocket& socket) {
    // Peeking leaves the bytes in place, so a head that arrives in pieces is seen whole at a later
    // readyRead.
    const QByteArray head = socket.peek(largestHead);
    const bool complete = head.contains("\r\n\r\n");
    // Drops requests that come after the outcome is settled, and heads that fill 64 KiB without
    // reaching their blank line.
    if (code_.isCompleted() || (!complete && head.size() == largestHead)) {
        socket.abort();
    } else if (complete) {
        socket.readAll();
        // From "GET /callback?code=x HTTP/1.1" the second word is taken. A line without one gives
        // an empty address, which is answered with 404.
        answer(socket, QUrl::fromEncoded(head.left(head.indexOf('\r')).split(' ').value(1)));
    }
}

void LoopbackServer::answer(QTcpSocket& socket, const QUrl& target) {
    // Browsers also ask for things like an icon; that must not end the wait.
    if (target.path() != "/callback") {
        restartWait();
        respond(socket, "404 Not Found", {});
        return;
    }
    // QUrlQuery does not read a plus as a space, so it is rewritten first; a real plus arrives as
    // %2B and is untouched.
    const QUrlQuery query(target.query(QUrl::FullyEncoded).replace('+', "%20"));
    // An error and a wrong state both lead to an empty code, which credential() reports as a
    // cancelled sign-in.
    const bool granted =
        !query.hasQueryItem("error") && query.queryItemValue("state", QUrl::FullyDecoded) == state_;
    const QString code = granted ? query.queryItemValue("code", QUrl::FullyDecoded) : QString();
    // The page goes out before the code is completed, because the waiting sign-in may then finish
    // and close this server.
    respond(socket, "200 OK", closingPage(!code.isEmpty()));
    code_.complete(code);
}

void LoopbackServer::close() {
    server_.close();
    wait_.stop();
    for (const QPointer<QTcpSocket>& socket : std::exchange(connections_, {})) {
        if (socket)
            socket->abort();
    }
    // A result already delivered stands; otherwise whoever awaits the code is released with
    // Cancelled.
    if (!code_.isCompleted())
        code_.fail(std::make_exception_ptr(Cancelled()));
}

void LoopbackServer::restartWait() {
    wait_ = clock_.after(longestSilence, [this] { code_.fail(std::make_exception_ptr(TimeoutError())); });
}

} // namespace sv
