#pragma once

#include "base/http/http_message.h"
#include "base/json.h"

/// What the two clients say alike.
namespace sv::wire {

inline constexpr auto jsonType = "application/json; charset=utf-8";

inline void authorize(HttpRequest& request, const QString& token) {
    request.headers.append({"authorization", "Bearer " + token.toUtf8()});
}

inline void setBody(HttpRequest& request, QByteArray contentType, QByteArray body) {
    request.headers.append({"content-type", std::move(contentType)});
    request.body = std::move(body);
}

/// The body as a JSON object, if it is one. Throws `UnreadableAnswer` for malformed UTF-8.
std::optional<Json> objectIn(const QByteArray& body);

/// The text form of the answer's "error", or `fallback` when that is absent or null.
QString errorText(const Json& answer, const QString& fallback);

} // namespace sv::wire
