/*
 * Looks up response headers, and checks or assembles the addresses that requests go to.
 */
#include "base/http/http_message.h"

namespace sv {

QByteArray HttpHead::header(const QByteArray& name) const {
    // The comparison is exact, so callers pass the name in lower case; of repeated headers the
    // first counts.
    for (const auto& [key, value] : headers) {
        if (key == name)
            return value;
    }
    return {};
}

QByteArray HttpHead::mime() const {
    // An absent header splits into one empty part, so `first()` has something to take.
    return header("content-type").split(';').first().trimmed().toLower();
}

QString pathSegment(const QString& id) {
    return id.isEmpty() ? QStringLiteral(".") : QString::fromLatin1(QUrl::toPercentEncoding(id));
}

bool isHttpsOrigin(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == "https" && !url.host().isEmpty() && url.userInfo().isEmpty() &&
           !url.hasQuery() && !url.hasFragment() && (url.path().isEmpty() || url.path() == "/");
}

QUrl withPath(QUrl origin, const QString& path) {
    origin.setPath(path, QUrl::TolerantMode);
    return origin;
}

} // namespace sv
