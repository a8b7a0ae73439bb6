#pragma once

#include "base/http/http_client.h"
#include "base/settings.h"
#include "platform/browser.h"

namespace sv {

struct GoogleCredential {
    QString idToken;
    /// May be empty.
    QString accessToken;
};

/// OAuth 2.0 for installed applications: the authorization-code flow with PKCE, in the member's own browser.
class GoogleSignIn {
public:
    GoogleSignIn(Settings::Google settings, std::shared_ptr<HttpClient> http,
                 std::shared_ptr<Browser> browser, std::shared_ptr<Clock> clock);

    /// Fails with `GoogleSignInFailure`, or as the browser or the network does. Nothing outlives the call: a
    /// stop ends it with `Cancelled` and closes its port at once.
    Task<GoogleCredential> credential(std::stop_token stop = {}) const;

private:
    struct Authorization {
        QString code;
        QString redirectAddress;
    };

    Task<Authorization> authorize(QString verifier, std::stop_token stop) const;
    Task<GoogleCredential> exchange(Authorization authorization, QString verifier,
                                    std::stop_token stop) const;

    Settings::Google settings_;
    std::shared_ptr<HttpClient> http_;
    std::shared_ptr<Browser> browser_;
    std::shared_ptr<Clock> clock_;
};

} // namespace sv
