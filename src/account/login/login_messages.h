#pragma once

#include <QString>

#include <exception>

namespace sv {

enum class LoginMethod { email, google };

/// The source text for the code of an `AuthFailure`; for any other code, the general one.
QString accountErrorMessage(const QString& code);
QString googleLoginMessage(const std::exception& failure, bool korean);

/// Whether a new password would help with this failure.
bool offerPasswordReset(LoginMethod method, const QString& code);

} // namespace sv
