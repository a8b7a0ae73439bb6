#pragma once

#include "base/errors.h"

namespace sv {

/// Firebase Authentication has refused, or could not be reached. Screens choose their text by the `code`.
struct AuthFailure : Failure {
    explicit AuthFailure(const QString& code) : Failure(code), code(code) {}

    /// As Firebase's client libraries spell it: "wrong-password", "network-request-failed" and so on.
    QString code;
};

/// The browser's part of a Google sign-in has failed. The message is a source text for the member.
struct GoogleSignInFailure : Failure {
    using Failure::Failure;
};

} // namespace sv
