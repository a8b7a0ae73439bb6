#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>

namespace sv {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

/// An absent limit does not apply.
struct HttpLimits {
    using Time = std::optional<std::chrono::milliseconds>;

    /// Until the connection stands. Ends in a `NetworkError`, all other times in a `TimeoutError`.
    Time connect = std::chrono::seconds(20);
    /// From then until status and headers have arrived.
    Time answer = {};
    /// From then until the end of the body.
    Time body = {};
    /// Between two chunks of the body, leaving out the time the writer has no room for one.
    Time silence = {};
    Time total = {};
    /// A body that is, or is declared to be, longer ends in a `TooLargeError`.
    std::optional<qint64> bytes = {};
};

struct HttpHead {
    int status = 0;
    /// Names are in lower case.
    HttpHeaders headers;

    /// Empty when absent.
    QByteArray header(const QByteArray& name) const;
    /// The content type in lower case, without its parameters.
    QByteArray mime() const;
};

struct HttpResponse : HttpHead {
    QByteArray body;
};

struct HttpRequest {
    QByteArray method = "GET";
    /// https, or http to a loopback host for a GET or HEAD without a body or credentials.
    QUrl url;
    HttpHeaders headers = {};
    QByteArray body = {};
    HttpLimits limits = {};
    /// Sees the head before any of the body is taken, and then the count of bytes after each chunk.
    /// Both run on the calling thread; what they throw ends the request and reaches the caller.
    std::function<void(const HttpHead&)> onHead = {};
    std::function<void(qint64 received)> onProgress = {};
    /// A stop, requested on the UI thread, drops the connection and ends the request with `Cancelled`.
    std::stop_token stop = {};
};

/// Encodes an id from outside as exactly one segment of a path, so that it cannot redirect a request.
/// The empty text, "." and ".." have no such form: they give a segment that `HttpClient` refuses to send.
QString pathSegment(const QString& id);

/// Whether `address` is an https origin: a host, no user info, query or fragment, and no path but "/".
bool isHttpsOrigin(const QString& address);

/// `origin` with its path replaced. Percent escapes in `path` are kept, and a "?" or "#" is part of the path.
QUrl withPath(QUrl origin, const QString& path);

} // namespace sv
