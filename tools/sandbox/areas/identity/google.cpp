// Google's two OAuth endpoints for installed applications. Any address counts as a Google account.
#include "sandbox/areas/identity/identity.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QUrl>

namespace sv::sandbox::identity {
namespace {

// Throwing ends the handler at once, so a check that fails leaves the handler before it stores or
// erases anything.
void expect(bool holds, const char* what) {
    if (!holds)
        throw Malformed(what);
}

// The anchored pattern has to cover the whole text, so a valid address with extra characters
// before or after it does not match.
bool matches(const std::string& text, const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text.c_str()).hasMatch();
}

// The challenge is made from the raw digest and not from its hex text, hence the detour through
// fromHex. The 32 bytes of a SHA-256 digest give 43 Base64 characters once the padding is left
// off, which is the length askForAccount demands.
std::string challengeFor(const std::string& verifier) {
    return QByteArray::fromHex(sha256Hex(verifier).c_str())
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

Response askForAccount(World& world, const Request& request) {
    expect(world.settings()["google"]["clientId"] == request.parameter("client_id"), "unknown client_id");
    expect(matches(request.parameter("redirect_uri"), R"(http://127\.0\.0\.1:\d+/\w*)"),
           "redirect_uri is no loopback");
    expect(request.parameter("response_type") == "code", "response_type must be code");
    expect(request.parameter("scope") == "openid email profile", "unexpected scope");
    expect(request.parameter("code_challenge_method") == "S256", "code_challenge_method must be S256");
    expect(matches(request.parameter("code_challenge"), "[A-Za-z0-9_-]{43}"), "code_challenge is malformed");
    expect(!request.parameter("state").empty(), "state is required");

    const std::string id = randomId();
    // The parameters stay on the server and the form carries just the id, so chooseAccount reads
    // the redirect address, state and challenge as they were checked here.
    world.section("googleRequests")[id] = request.parameters;
    // A form without a method is sent as GET, so the address and the deny button arrive as query
    // parameters.
    return page("Choose a Google account",
                "<form action='/sandbox/google/" + id +
                    "'>"
                    "<input type=email name=email value='idol@starvale.test' size=30> "
                    "<button>Continue</button> <button name=deny value=1>Cancel</button></form>");
}

Response chooseAccount(World& world, const Request& request) {
    Json& requests = world.section("googleRequests");
    Json asked = requests.value(request.captures[0], Json());
    if (asked.is_null())
        throw Refusal(404, "링크를 찾을 수 없습니다.");
    // Erased before the choice is read, so one page gives one answer, a cancelled one included.
    // The copy in asked stays usable.
    requests.erase(request.captures[0]);

    // The state belongs to the client and may hold reserved characters: "a&b" goes back as "a%26b"
    // and cannot split the query.
    const std::string back = asked["redirect_uri"].get<std::string>() + "?state=" +
                             QUrl::toPercentEncoding(QString::fromStdString(asked["state"])).toStdString();
    if (request.parameters.contains("deny") || request.parameter("email").empty())
        return Response::redirect(back + "&error=access_denied");
    // Google's codes hold a slash, which a client must decode and encode again.
    const std::string code = randomId();
    // From here the entry holds the address as well as the challenge and redirect address that
    // exchangeCode compares.
    asked["email"] = request.parameter("email");
    world.section("googleCodes")["4/" + code] = asked;
    return Response::redirect(back + "&code=4%2F" + code);
}

Response exchangeCode(World& world, const Request& request) {
    expect(request.mime() == "application/x-www-form-urlencoded", "a form is required");
    expect(request.parameter("grant_type") == "authorization_code", "grant_type must be authorization_code");
    const Json& client = world.settings()["google"];
    if (client["clientId"] != request.parameter("client_id") ||
        client["clientSecret"] != request.parameter("client_secret"))
        return Response::error(401, "invalid_client");

    Json& codes = world.section("googleCodes");
    const Json asked = codes.value(request.parameter("code"), Json());
    // A code is used up by its first exchange, even when the checks below fail. The null test then
    // has to come first, since a null entry has no fields to compare.
    codes.erase(request.parameter("code"));
    if (asked.is_null() || asked["redirect_uri"] != request.parameter("redirect_uri") ||
        asked["code_challenge"] != challengeFor(request.parameter("code_verifier")))
        return Response::error(400, "invalid_grant");

    const std::string idToken = "google-" + randomId();
    // The digest of the ID token leads to the chosen address. The access token below is random and
    // is not recorded here.
    world.section("googleTokens")[sha256Hex(idToken)] = asked["email"];
    return Response::json({{"access_token", "google-" + randomId()},
                           {"expires_in", 3599},
                           {"token_type", "Bearer"},
                           {"id_token", idToken}});
}

const Area area([](Routes& routes) {
    routes.get("/o/oauth2/v2/auth", askForAccount, Access::open);
    routes.get("/sandbox/google/{request}", chooseAccount, Access::open);
    routes.post("/token", exchangeCode, Access::open);
});

} // namespace
} // namespace sv::sandbox::identity
