/*
 * Turns an answer's bytes into a JSON object, and an object's "error" into text.
 */
#include "cloud/api/wire.h"

#include "base/http/http_errors.h"

namespace sv::wire {

std::optional<Json> objectIn(const QByteArray& body) {
    if (!body.isValidUtf8())
        throw UnreadableAnswer("The answer is not UTF-8.");
    std::optional<Json> value = parseJson(body);
    // Valid JSON such as `[1]` gives nullopt too, so callers may look up keys.
    if (value && !value->is_object())
        value.reset();
    return value;
}

QString errorText(const Json& answer, const QString& fallback) {
    const Json& error = valueAt(answer, "error");
    return error.is_null() ? fallback : textForm(error);
}

} // namespace sv::wire
