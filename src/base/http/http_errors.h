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
    using Failure::Failure;
};

struct TooLargeError : Failure {
    TooLargeError() : Failure("The answer is too large.") {}
};

} // namespace sv
