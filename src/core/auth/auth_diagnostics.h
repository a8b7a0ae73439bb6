#pragma once

#include <QString>

#include <exception>

namespace sv {

/// In the order in which a sign-in passes them.
enum class AuthStage {
    googleInitialize,
    accountSelection,
    firebaseCredential,
    reloadUser,
    tokenRefresh,
    memberEnrollment,
    returnToScreen,
};

/// One console line as a stage of a sign-in starts, succeeds or fails: never a message, an address or a
/// token.
class AuthDiagnostics {
public:
    static void begin(AuthStage next);
    static void complete();
    /// Reported under the stage last begun.
    static void failure(const std::exception& error);

    static QString describe(const std::exception& error);
    /// The code of an `AuthFailure` if it is a well-known one, else "unknown".
    static QString errorCode(const std::exception& error);

    static inline AuthStage stage = AuthStage::googleInitialize;
};

} // namespace sv
