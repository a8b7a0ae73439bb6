/*
 * Runs a Google sign-in through the browser and returns its tokens. credential() checks the
 * settings, authorize() opens the browser and waits at a local server for a code, and exchange()
 * trades that code for tokens. The verifier ties the two halves together: the browser is given
 * only its hash, and the token request carries the verifier itself. Both requests also have to
 * name the same redirect address, so it travels along with the code.
 */
#include "core/auth/google_sign_in.h"

#include "base/digest.h"
#include "base/json.h"
#include "core/auth/auth_failure.h"
#include "core/auth/form.h"
#include "core/auth/loopback_server.h"
#include "core/language/tr.h"

#include <QCryptographicHash>

namespace sv {
namespace {

bool isPlaceholder(const QString& setting) {
    // Fixed: the placeholder that the example settings carry
    return setting.isEmpty() || setting.startsWith(QStringLiteral("여기에_"));
}

QString randomBase64Url(int count) {
    return base64Url(secureRandomBytes(count));
}

} // namespace

GoogleSignIn::GoogleSignIn(Settings::Google settings, std::shared_ptr<HttpClient> http,
                           std::shared_ptr<Browser> browser, std::shared_ptr<Clock> clock)
    : settings_(std::move(settings)),
      http_(std::move(http)),
      browser_(std::move(browser)),
      clock_(std::move(clock)) {}

Task<GoogleCredential> GoogleSignIn::credential(std::stop_token stop) const {
    if (isPlaceholder(settings_.clientId) || isPlaceholder(settings_.clientSecret))
        throw GoogleSignInFailure(
            translatable("설정에 Google 데스크톱 클라이언트 ID와 보안 비밀번호를 먼저 입력해 주세요."));
    // 32 bytes make 43 Base64 characters without padding, the shortest verifier that PKCE allows.
    const QString verifier = randomBase64Url(32);
    const Authorization authorization = co_await authorize(verifier, stop);
    // The local server reports a declined sign-in as an empty code; a stop or a timeout arrives as
    // an exception instead.
    if (authorization.code.isEmpty())
        throw GoogleSignInFailure(translatable("Google 로그인이 취소되었거나 완료되지 않았습니다."));
    co_return co_await exchange(authorization, verifier, stop);
}

Task<GoogleSignIn::Authorization> GoogleSignIn::authorize(QString verifier, std::stop_token stop) const {
    // New for each attempt; the server grants a code only to a callback that brings this value
    // back.
    const QString state = randomBase64Url(16);
    // Has to listen before the query is built, because its port is part of the redirect address.
    LoopbackServer server(state, *clock_);
    // Declared after the server and therefore destroyed before it, so a late stop cannot reach a
    // server that is gone.
    const std::stop_callback ending(stop, [&server] { server.close(); });
    // With a stop already requested, the callback above has closed the server at once; this keeps
    // the browser from opening for nothing.
    if (stop.stop_requested())
        throw Cancelled();
    const FormFields query{{"client_id", settings_.clientId},
                           {"redirect_uri", server.redirectAddress()},
                           {"response_type", "code"},
                           {"scope", "openid email profile"},
                           {"code_challenge", base64Url(QCryptographicHash::hash(
                                                  verifier.toUtf8(), QCryptographicHash::Sha256))},
                           {"code_challenge_method", "S256"},
                           {"state", state},
                           {"prompt", "select_account"}};
    if (!browser_->open(endpoint(settings_.authUrl, "/o/oauth2/v2/auth", query)))
        throw StateError("The browser could not be opened.");
    try {
        const QString code = co_await server.code();
        // Read while the server still listens, since a closed one reports port 0.
        co_return Authorization{code, server.redirectAddress()};
    } catch (const TimeoutError&) {
        throw GoogleSignInFailure(
            translatable("브라우저 로그인 대기 시간이 초과되었습니다. 다시 시도해 주세요."));
    }
}

Task<GoogleCredential> GoogleSignIn::exchange(Authorization authorization, QString verifier,
                                              std::stop_token stop) const {
    const FormFields fields{
        {"client_id", settings_.clientId},    {"client_secret", settings_.clientSecret},
        {"code", authorization.code},         {"code_verifier", verifier},
        {"grant_type", "authorization_code"}, {"redirect_uri", authorization.redirectAddress}};
    HttpRequest request = formPost(endpoint(settings_.tokenUrl, "/token"), fields);
    // Lets a stop end the token request as well, not only the wait for the browser.
    request.stop = std::move(stop);
    const HttpResponse response = co_await http_->send(std::move(request));
    if (response.status != 200)
        throw GoogleSignInFailure(
            QString("%1 (%2).").arg(tr("Google 인증 토큰 확인 실패")).arg(response.status));

    const auto answer = parseJson(response.body);
    if (!answer || !answer->is_object())
        throw FormatError("Google's answer is not a JSON object.");
    GoogleCredential credential{textAt(*answer, "id_token"), textAt(*answer, "access_token")};
    // Only the ID token is required; IdentityClient leaves an empty access token out of its
    // request.
    if (credential.idToken.isEmpty())
        throw GoogleSignInFailure(translatable("Google 인증 토큰을 받지 못했습니다."));
    co_return credential;
}

} // namespace sv
