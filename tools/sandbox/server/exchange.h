#pragma once

#include "sandbox/server/shape.h"

#include <map>
#include <stdexcept>

namespace sv::sandbox {

struct Request {
    std::string method;
    /// As sent: still percent-encoded, without the query.
    std::string path;
    /// Names are in lower case.
    std::map<std::string, std::string> headers;
    /// The query's parameters and the fields of a form body, decoded.
    std::map<std::string, std::string> parameters;
    std::string body;
    /// What the route's "{…}" placeholders matched, decoded, in order.
    std::vector<std::string> captures;
    /// The uid that the bearer token stands for; empty on an open route.
    std::string member;

    /// Both give an empty text for what is absent.
    std::string header(const std::string& name) const;
    std::string parameter(const std::string& name) const;
    /// The content type without its parameters.
    std::string mime() const;

    /// The body as a JSON object with exactly these fields; throws `Malformed` otherwise.
    Json json(const shape::Fields& fields) const;
    /// The body as JSON of any shape, for bodies whose fields depend on each other.
    Json json() const;
    /// Throws `Malformed` when there is a body.
    void expectNoBody() const;
};

struct Response {
    int status = 200;
    std::string contentType;
    std::string body;
    std::map<std::string, std::string> headers = {};

    static Response json(const Json& value, int status = 200);
    /// `{"error": message}`, the service's form of a failure.
    static Response error(int status, const std::string& message);
    static Response bytes(std::string body, std::string contentType);
    static Response redirect(std::string location);
};

/// Thrown by a handler to end with an answer that a correct client may well get.
struct Refusal : std::runtime_error {
    explicit Refusal(Response answer) : std::runtime_error(answer.body), response(std::move(answer)) {}
    Refusal(int status, const std::string& message) : Refusal(Response::error(status, message)) {}

    Response response;
};

/// Thrown for a request that no correct client sends: answered with 400 and listed for the tests.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace sv::sandbox
