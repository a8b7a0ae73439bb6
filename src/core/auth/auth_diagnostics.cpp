/*
 * Writes a debug line when a sign-in stage starts, succeeds or fails. begin() sets the one static
 * stage that the other calls read, so it has to come before them, and sign-ins that overlap would
 * share it.
 */
#include "core/auth/auth_diagnostics.h"

#include "core/auth/auth_failure.h"

#include <QDebug>
#include <QStringList>

#include <array>

namespace sv {
namespace {

// The names are picked by the enum's number, so they must stay in the order of AuthStage; at()
// throws if a stage has no name here.
QString stageField() {
    static constexpr std::array names{"googleInitialize", "accountSelection", "firebaseCredential",
                                      "reloadUser",       "tokenRefresh",     "memberEnrollment",
                                      "returnToScreen"};
    return QString("stage=") + names.at(static_cast<std::size_t>(AuthDiagnostics::stage));
}

void write(const QString& fields, const char* event) {
    qDebug("AUTH_STEP %s event=%s", qPrintable(fields), event);
}

} // namespace

void AuthDiagnostics::begin(AuthStage next) {
    stage = next;
    write(stageField(), "start");
}

void AuthDiagnostics::complete() {
    write(stageField(), "success");
}

void AuthDiagnostics::failure(const std::exception& error) {
    write(describe(error), "failure");
}

// A wrong password in the third stage gives "stage=firebaseCredential type=FirebaseAuthException
// code=wrong-password".
QString AuthDiagnostics::describe(const std::exception& error) {
    const char* kind = dynamic_cast<const AuthFailure*>(&error) ? "FirebaseAuthException" : "OtherException";
    return stageField() + " type=" + kind + " code=" + errorCode(error);
}

QString AuthDiagnostics::errorCode(const std::exception& error) {
    static const QStringList known{
        "invalid-credential",   "operation-not-allowed", "network-request-failed",
        "too-many-requests",    "user-disabled",         "account-exists-with-different-credential",
        "user-token-expired",   "invalid-user-token",    "requires-recent-login",
        "email-already-in-use", "invalid-email",         "wrong-password",
        "user-not-found",       "weak-password"};
    // A code outside the list, such as the "internal-error" of IdentityClient, is logged as
    // "unknown".
    const auto* refusal = dynamic_cast<const AuthFailure*>(&error);
    return refusal && known.contains(refusal->code) ? refusal->code : "unknown";
}

} // namespace sv
