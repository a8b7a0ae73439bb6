/*
 * Sends the account operations to Firebase and turns the answers into a Grant or a Member. Each
 * request ends in send(), the JSON ones by way of call() and the token refresh directly as a form.
 * send() applies the limits and turns transport errors and refusals into AuthFailure, so the
 * operations above it see only JSON objects that came with status 200. grantIn() then checks that
 * such an answer holds what a sign-in needs.
 */
#include "core/auth/identity_client.h"

#include "core/auth/auth_failure.h"
#include "core/auth/form.h"

#include <QHash>

namespace sv {
namespace {

// In bytes, 1 MiB; send() sets it on each request.
constexpr qint64 largestAnswer = 1024 * 1024;

/// `said` is a reason, possibly followed by " : " and an explanation.
AuthFailure refusal(const QString& said) {
    // USER_NOT_FOUND is kept apart from EMAIL_NOT_FOUND: it is reported as a sign-in that has
    // expired, not as an unknown address.
    static const QHash<QString, QString> codes{
        {"EMAIL_EXISTS", "email-already-in-use"},
        {"INVALID_LOGIN_CREDENTIALS", "invalid-credential"},
        {"INVALID_IDP_RESPONSE", "invalid-credential"},
        {"INVALID_PASSWORD", "wrong-password"},
        {"EMAIL_NOT_FOUND", "user-not-found"},
        {"INVALID_EMAIL", "invalid-email"},
        {"MISSING_EMAIL", "invalid-email"},
        {"WEAK_PASSWORD", "weak-password"},
        {"PASSWORD_DOES_NOT_MEET_REQUIREMENTS", "weak-password"},
        {"TOO_MANY_ATTEMPTS_TRY_LATER", "too-many-requests"},
        {"RESET_PASSWORD_EXCEED_LIMIT", "too-many-requests"},
        {"OPERATION_NOT_ALLOWED", "operation-not-allowed"},
        {"PASSWORD_LOGIN_DISABLED", "operation-not-allowed"},
        {"USER_DISABLED", "user-disabled"},
        {"TOKEN_EXPIRED", "user-token-expired"},
        {"USER_NOT_FOUND", "user-token-expired"},
        {"INVALID_ID_TOKEN", "invalid-user-token"},
        {"INVALID_REFRESH_TOKEN", "invalid-user-token"},
        {"CREDENTIAL_TOO_OLD_LOGIN_AGAIN", "requires-recent-login"},
    };
    // "WEAK_PASSWORD : Too short" is cut at its first space to "WEAK_PASSWORD" and gives
    // "weak-password". An empty or unlisted reason gives "internal-error".
    return AuthFailure(codes.value(said.section(' ', 0, 0), "internal-error"));
}

/// The two services spell the same four keys differently.
struct GrantKeys {
    const char* memberId;
    const char* idToken;
    const char* refreshToken;
    // Counted in seconds: "3600" becomes a lifetime of one hour.
    const char* lifetime;
};
constexpr GrantKeys identityKeys{"localId", "idToken", "refreshToken", "expiresIn"};
constexpr GrantKeys tokenKeys{"user_id", "id_token", "refresh_token", "expires_in"};

Grant grantIn(const Json& answer, const GrantKeys& keys) {
    // toInt() gives 0 for text that is not a number, so such a lifetime becomes zero and does not
    // fail the sign-in.
    const Grant grant{textAt(answer, keys.memberId), textAt(answer, keys.idToken),
                      textAt(answer, keys.refreshToken),
                      std::chrono::seconds(textForm(valueAt(answer, keys.lifetime)).toInt())};
    // Whoever receives a Grant may rely on these three being filled; the lifetime is not checked.
    if (grant.memberId.isEmpty() || grant.idToken.isEmpty() || grant.refreshToken.isEmpty())
        throw AuthFailure("internal-error");
    return grant;
}

} // namespace

Task<Grant> IdentityClient::signUp(QString email, QString password) const {
    return withPassword("signUp", std::move(email), std::move(password));
}

Task<Grant> IdentityClient::signInWithPassword(QString email, QString password) const {
    return withPassword("signInWithPassword", std::move(email), std::move(password));
}

Task<Grant> IdentityClient::withPassword(QString operation, QString email, QString password) const {
    // returnSecureToken asks for the ID and refresh tokens, without which grantIn() would throw.
    const Json body{{"email", email}, {"password", password}, {"returnSecureToken", true}};
    co_return grantIn(co_await call(operation, body), identityKeys);
}

Task<Grant> IdentityClient::signInWithGoogle(GoogleCredential credential, UnknownAccount unknown) const {
    FormFields proof{{"providerId", "google.com"}, {"id_token", credential.idToken}};
    if (!credential.accessToken.isEmpty())
        proof.append({"access_token", credential.accessToken});
    // The proof is an encoded form carried as a string inside the JSON body, so it is escaped
    // twice, once for each layer.
    Json body{{"requestUri", "http://localhost"},
              {"postBody", encodeForm(proof).toStdString()},
              {"returnSecureToken", true}};
    // For Create the key is left out and the service's default applies.
    if (unknown == UnknownAccount::Refuse)
        body["autoCreate"] = false;

    const Json answer = co_await call("signInWithIdp", body);
    // This operation can answer with status 200 and still refuse, which send() lets pass. Both
    // checks have to come before grantIn(), which would report missing tokens only as
    // "internal-error".
    if (isTrueAt(answer, "needConfirmation"))
        throw AuthFailure("account-exists-with-different-credential");
    if (const QString said = textAt(answer, "errorMessage"); !said.isEmpty())
        throw refusal(said);
    co_return grantIn(answer, identityKeys);
}

Task<Grant> IdentityClient::refresh(QString refreshToken) const {
    const QUrl address = endpoint(settings_.tokenUrl, "/v1/token", {{"key", settings_.apiKey}});
    const FormFields fields{{"grant_type", "refresh_token"}, {"refresh_token", refreshToken}};
    // The token service takes a form instead of JSON and answers with underscored keys, hence
    // tokenKeys.
    co_return grantIn(co_await send(formPost(address, fields)), tokenKeys);
}

Task<Member> IdentityClient::lookUp(QString idToken) const {
    const Json answer = co_await call("lookup", {{"idToken", idToken}});
    const Json& users = listAt(answer, "users");
    // The token stands for one account, so only the first entry is read; an empty list or an entry
    // without an id is a failure.
    if (users.empty() || textAt(users[0], "localId").isEmpty())
        throw AuthFailure("internal-error");
    const Json& user = users[0];
    if (isTrueAt(user, "disabled"))
        throw AuthFailure("user-disabled");

    Member member{.id = textAt(user, "localId"),
                  .email = textAt(user, "email"),
                  .displayName = textAt(user, "displayName"),
                  .emailVerified = isTrueAt(user, "emailVerified"),
                  .providers = {}};
    // One id for each linked way to sign in, such as "password" or "google.com".
    for (const Json& provider : listAt(user, "providerUserInfo"))
        member.providers << textAt(provider, "providerId");
    co_return member;
}

Task<> IdentityClient::sendVerificationMail(QString idToken) const {
    // The answer is not used: returning without an exception means that the service accepted the
    // request. The reset mail below differs in its type and in naming an address instead of a
    // token.
    co_await call("sendOobCode", {{"requestType", "VERIFY_EMAIL"}, {"idToken", idToken}});
}

Task<> IdentityClient::sendPasswordResetMail(QString email) const {
    co_await call("sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", email}});
}

Task<Json> IdentityClient::call(QString operation, Json body) const {
    return send(
        {.method = "POST",
         .url = endpoint(settings_.identityUrl, "/v1/accounts:" + operation, {{"key", settings_.apiKey}}),
         .headers = {{"content-type", "application/json"}},
         .body = encodeJson(body)});
}

Task<Json> IdentityClient::send(HttpRequest request) const {
    request.limits = {.total = 30s, .bytes = largestAnswer};
    HttpResponse response;
    try {
        // Only the sending stands inside the try block. AuthFailure is itself a Failure, so a
        // refusal thrown in here would lose its own code to "network-request-failed".
        response = co_await http_->send(std::move(request));
    } catch (const Failure&) {
        throw AuthFailure("network-request-failed");
    }
    // A body that is not JSON, such as a gateway's HTML page, becomes a null value. It then fails
    // the object test below, even with status 200.
    Json answer = parseJson(response.body).value_or(Json());
    // Decided by the status alone, before the body is consulted, so it holds whatever reason the
    // body gives.
    if (response.status == 429)
        throw AuthFailure("too-many-requests");
    if (response.status != 200 || !answer.is_object())
        throw refusal(textAt(objectAt(answer, "error"), "message"));
    co_return answer;
}

} // namespace sv
