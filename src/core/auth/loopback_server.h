#pragma once

#include "base/time/clock.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <deque>

namespace sv {

/// Receives one OAuth redirect on 127.0.0.1, on a port that the system chooses. Destroying it, or `close`,
/// closes the port and every connection. It holds a few connections at once; a new one ends the oldest.
class LoopbackServer {
public:
    /// Listens at once. Only a redirect that carries `state` can give a code. Throws `NetworkError`.
    LoopbackServer(QString state, Clock& clock);

    QString redirectAddress() const;

    /// Ends once the browser has its page: with the authorization code, or with an empty text when the
    /// sign-in was refused. Fails with `TimeoutError` when no request has come for three minutes.
    Task<QString> code() const { return code_.task(); }

    /// Ends the wait with `Cancelled`, unless it has ended.
    void close();

    static constexpr int mostConnections = 8;

private:
    void read(QTcpSocket& socket);
    void answer(QTcpSocket& socket, const QUrl& target);
    void restartWait();

    QString state_;
    Clock& clock_;
    Timer wait_;
    Completer<QString> code_;
    QTcpServer server_;
    /// Oldest first.
    std::deque<QPointer<QTcpSocket>> connections_;
};

} // namespace sv
