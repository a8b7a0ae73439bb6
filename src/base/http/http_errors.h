#pragma once

#include "base/errors.h"

namespace sv {

/// No connection could be made, or it broke before the answer was complete.
struct NetworkError : Failure {
    using Failure::Failure;
};

/// The request could not be sent as given, the certificate is not trusted, or the answer is not HTTP.
struct TransportError : Failure {
    using Failure::Failure;
};

/// The server answered, but not as wanted. For callers to throw: `HttpClient::send` accepts every status.
struct HttpError : Failure {
    explicit HttpError(const QString& message, int status = 0) : Failure(message), status(status) {}

    /// The answer's status, so that a reader can tell a refusal from trouble; 0 where the thrower had none.
    int status;
};

/// An answer came, but its body is not what it must be: not UTF-8, not the JSON that was asked for.
struct UnreadableAnswer : FormatError {
    explicit UnreadableAnswer(const QString& message, int status = 0)
        : FormatError(message), status(status) {}

    int status;
};

struct TooLargeError : Failure {
    TooLargeError() : Failure("The answer is too large.") {}
};

} // namespace sv
