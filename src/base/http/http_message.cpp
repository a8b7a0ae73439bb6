#include "base/http/http_message.h"

namespace sv {

QByteArray HttpHead::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key == name)
            return value;
    }
    return {};
}

QByteArray HttpHead::mime() const {
    return header("content-type").split(';').first().trimmed().toLower();
}

QString pathSegment(const QString& id) {
    return id.isEmpty() ? QStringLiteral(".") : QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QUrl withPath(QUrl origin, const QString& path) {
    origin.setPath(path, QUrl::TolerantMode);
    return origin;
}

} // namespace sv
