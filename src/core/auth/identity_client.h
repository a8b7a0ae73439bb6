#pragma once

#include "base/http/http_client.h"
#include "base/json.h"
#include "base/settings.h"
#include "core/auth/google_sign_in.h"
#include "core/auth/sign_in_state.h"

namespace sv {

/// What Firebase hands to somebody who has proved who they are.
struct Grant {
    QString memberId;
    QString idToken;
    QString refreshToken;
    Duration lifetime = {};
};

/// Firebase Authentication's REST interface: Identity Toolkit v1 and the secure token service. It keeps no
/// state. Every operation fails with `AuthFailure` only.
class IdentityClient {
public:
    enum class UnknownAccount { Create, Refuse };

    IdentityClient(Settings::Firebase settings, std::shared_ptr<HttpClient> http)
        : settings_(std::move(settings)), http_(std::move(http)) {}

    Task<Grant> signUp(QString email, QString password) const;
    Task<Grant> signInWithPassword(QString email, QString password) const;
    Task<Grant> signInWithGoogle(GoogleCredential credential, UnknownAccount unknown) const;
    Task<Grant> refresh(QString refreshToken) const;

    Task<Member> lookUp(QString idToken) const;
    Task<> sendVerificationMail(QString idToken) const;
    Task<> sendPasswordResetMail(QString email) const;

private:
    Task<Grant> withPassword(QString operation, QString email, QString password) const;
    Task<Json> call(QString operation, Json body) const;
    Task<Json> send(HttpRequest request) const;

    Settings::Firebase settings_;
    std::shared_ptr<HttpClient> http_;
};

} // namespace sv
