/*
 * Sends the input as raw bytes to the sign-in's loopback server and checks the page and the code
 * that come of it. The wait for the code begins before the caller connects and is collected only
 * after the connection has closed and the clock has moved.
 */
#include "base/http/http_errors.h"
#include "core/auth/loopback_server.h"
#include "fuzz/fuzz.h"
#include "support/basics/manual_clock.h"
#include "support/basics/wait.h"

#include <QTcpSocket>
#include <QUrl>

#include <sys/socket.h>

namespace sv::fuzz {

/// The input is what some program on this computer sends to the sign-in's port.
void feed(QByteArrayView input) {
    const QByteArray state = "Zq7_state-x";
    test::ManualClock clock;
    const LoopbackServer server(state, clock);
    Task<QString> code = server.code();

    QTcpSocket caller;
    caller.connectToHost(QHostAddress::LocalHost, QUrl(server.redirectAddress()).port());
    require(caller.waitForConnected(), "the server listens");
    caller.write(input.data(), input.size());
    // The shutdown below acts on the bare socket, past Qt's buffer, so the bytes have to leave
    // that buffer first.
    caller.flush();
    ::shutdown(int(caller.socketDescriptor()), SHUT_WR);
    require(test::waitUntil([&] { return caller.state() == QTcpSocket::UnconnectedState; }),
            "every connection ends");

    const QByteArray page = caller.readAll();
    require(!page.contains(state), "the page repeats nothing of the request");
    // Without a callback, this lets the wait end in a TimeoutError instead of hanging.
    clock.advance(180s);
    try {
        const bool signedIn = !test::await(std::move(code)).isEmpty();
        // Decoded first, as the state may come escaped, such as "Zq7%5Fstate-x".
        require(!signedIn || QByteArray::fromPercentEncoding(input.toByteArray()).contains(state),
                "only a caller who knows the state gives a code");
    } catch (const TimeoutError&) {
        require(!page.startsWith("HTTP/1.1 200"), "a callback ends the wait");
    }
}

} // namespace sv::fuzz
