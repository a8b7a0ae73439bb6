/*
 * Turns raw request text into checked values and builds the common kinds of answer. The JSON
 * readers work in layers: the content type is checked first, then syntax and depth, then the
 * fields. Each failed check throws `Malformed`, so a handler that gets a value back need not
 * repeat them.
 */
#include "sandbox/server/exchange.h"

namespace sv::sandbox {
namespace {

constexpr int deepestJson = 64;

std::string valueOf(const std::map<std::string, std::string>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

} // namespace

std::string Request::header(const std::string& name) const {
    return valueOf(headers, name);
}

std::string Request::parameter(const std::string& name) const {
    return valueOf(parameters, name);
}

std::string Request::mime() const {
    const std::string type = header("content-type");
    // Without a ";" `find` gives npos and the whole text stays; "application/json; charset=utf-8"
    // becomes "application/json".
    return type.substr(0, type.find(';'));
}

Json Request::json() const {
    if (mime() != "application/json")
        throw Malformed("the content type must be application/json");
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > deepestJson)
            throw Malformed("the body is nested too deeply");
        return true;
    };
    // With exceptions off, a syntax error or an empty body gives a discarded value, while the
    // exception from `limitDepth` still passes through.
    Json value = Json::parse(body, limitDepth, false);
    if (value.is_discarded())
        throw Malformed("the body is not JSON");
    return value;
}

Json Request::json(const shape::Fields& fields) const {
    Json value = json();
    shape::object(fields).check(value, "body");
    return value;
}

void Request::expectNoBody() const {
    if (!body.empty())
        throw Malformed("the request takes no body");
}

Response Response::json(const Json& value, int status) {
    // Invalid UTF-8 in a text is replaced; the default error handler would throw here instead.
    return {status, "application/json; charset=utf-8",
            value.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Response Response::error(int status, const std::string& message) {
    return json({{"error", message}}, status);
}

Response Response::bytes(std::string body, std::string contentType) {
    return {200, std::move(contentType), std::move(body)};
}

Response Response::redirect(std::string location) {
    return {302, "text/plain", "", {{"Location", std::move(location)}}};
}

} // namespace sv::sandbox
