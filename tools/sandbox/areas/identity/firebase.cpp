// Firebase Authentication's REST interface, with the protection against e-mail enumeration that new projects
// have.
#include "sandbox/areas/identity/identity.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace sv::sandbox::identity {
namespace {

// Tokens claim the usual hour but stay good, so that moving the sandbox's time locks no client out.
constexpr auto claimedLifetime = "3600";

// The key comes before the body: if requireApiKey() refuses, the body is not looked at.
Json bodyOf(World& world, const Request& request, const shape::Fields& fields) {
    requireApiKey(world, request);
    return request.json(fields);
}

// Shared by sign-up and password sign-in. It checks types alone, leaving bad values to addressIn()
// and the handlers, which refuse them with the service's own error codes.
Json passwordBody(World& world, const Request& request) {
    return bodyOf(
        world, request,
        {{"email", shape::text()}, {"password", shape::text()}, {"returnSecureToken", shape::is(true)}});
}

// Lowercases the address, so that sign-up, sign-in and password reset find the same member however
// it was typed. The pattern wants text, one @ and a domain with a dot inside it, no more; a
// missing address reads as empty and is refused too.
std::string addressIn(const Json& body) {
    static const QRegularExpression form(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)");
    const QString address = QString::fromStdString(body.value("email", "")).toLower();
    if (!form.match(address).hasMatch())
        throw refusal("INVALID_EMAIL");
    return address.toStdString();
}

// A profile without the entry counts as enabled. Lookup and token renewal ask this as well as
// sign-in, so disabling a member also stops a client that is signed in already, at its next such
// call.
void requireEnabled(const Member& member) {
    if (member.profile.value("disabled", false))
        throw refusal("USER_DISABLED");
}

// Sign-up, password and Google sign-in all end here, so the check at the top keeps a disabled
// member from getting tokens by any of the three.
Response signedIn(World& world, const Member& member) {
    requireEnabled(member);
    return Response::json({{"localId", member.uid},
                           {"email", member.email},
                           {"idToken", world.members.issueToken(member.uid)},
                           {"refreshToken", issueRefreshToken(world, member)},
                           {"expiresIn", claimedLifetime}});
}

Response signUp(World& world, const Request& request) {
    const Json body = passwordBody(world, request);
    const std::string email = addressIn(body);
    // The address is judged before the password: a taken address with a short password is reported
    // as EMAIL_EXISTS.
    if (world.members.findByEmail(email))
        throw refusal("EMAIL_EXISTS");
    if (body["password"].get<std::string>().size() < 6)
        throw refusal("WEAK_PASSWORD : Password should be at least 6 characters");
    return signedIn(world, world.members.add(email, body["password"], false));
}

Response signInWithPassword(World& world, const Request& request) {
    const Json body = passwordBody(world, request);
    const Member* member = world.members.findByEmail(addressIn(body));
    // An unknown address and a wrong password get the same refusal; two different ones would tell
    // which addresses have an account.
    if (!member || !member->hasPassword(body["password"]))
        throw refusal("INVALID_LOGIN_CREDENTIALS");
    return signedIn(world, *member);
}

Response signInWithIdp(World& world, const Request& request) {
    const Json body = bodyOf(world, request,
                             {{"requestUri", shape::text(1)},
                              {"postBody", shape::text(1)},
                              {"returnSecureToken", shape::is(true)},
                              {"autoCreate", shape::optional(shape::boolean())}});
    // postBody is a form-encoded string within the JSON, hence the second parse. Full decoding
    // undoes the percent signs, so that the digest below is taken of the token itself.
    const QUrlQuery proof(QString::fromStdString(body["postBody"]));
    const std::string token = proof.queryItemValue("id_token", QUrl::FullyDecoded).toStdString();
    // The section "googleTokens" maps the SHA-256 digest of a token to an address. A token whose
    // digest is not entered there leaves the address empty and is refused below.
    const std::string email = world.section("googleTokens").value(sha256Hex(token), "");
    if (proof.queryItemValue("providerId") != "google.com" || email.empty())
        throw refusal("INVALID_IDP_RESPONSE");

    // A member who signed up with a password under this address is taken over, not doubled, and
    // keeps that password.
    Member* member = world.members.findByEmail(email);
    if (!member) {
        // Left out, autoCreate counts as true.
        if (!body.value("autoCreate", true))
            throw refusal("USER_NOT_FOUND");
        member = &world.members.add(email, {});
        // lookUp() takes a digest that is not empty for a password account, so a member created
        // through Google must have none.
        member->passwordDigest.clear();
        member->profile["displayName"] = email.substr(0, email.find('@'));
    }
    // Done for existing members too: from here on the address counts as verified and lookUp()
    // lists google.com.
    member->verified = true;
    member->profile["google"] = true;
    return signedIn(world, *member);
}

Response lookUp(World& world, const Request& request) {
    const Member& member = holderOf(world, bodyOf(world, request, {{"idToken", shape::text(1)}})["idToken"]);
    requireEnabled(member);
    Json user{{"localId", member.uid}, {"email", member.email}, {"emailVerified", member.verified}};
    if (member.profile.contains("displayName"))
        user["displayName"] = member.profile["displayName"];
    // The first push_back creates the list, so a member with neither way to sign in gets no such
    // field; one with both has the password first.
    if (!member.passwordDigest.empty())
        user["providerUserInfo"].push_back({{"providerId", "password"}});
    if (member.profile.value("google", false))
        user["providerUserInfo"].push_back({{"providerId", "google.com"}});
    return Response::json({{"users", Json::array({user})}});
}

Response sendOobCode(World& world, const Request& request) {
    // Reads the type ahead of any shape, because the two kinds of mail need different fields: a
    // verification names its member by ID token, a reset by address. bodyOf() then checks the
    // whole body for the kind found.
    if (request.json().value("requestType", "") == "VERIFY_EMAIL") {
        const Json body =
            bodyOf(world, request, {{"requestType", shape::text()}, {"idToken", shape::text(1)}});
        const Member& member = holderOf(world, body["idToken"]);
        sendLink(world, member, "verification", member.email, "/sandbox/verify/");
        return Response::json({{"email", member.email}});
    }
    const std::string email = addressIn(
        bodyOf(world, request, {{"requestType", shape::is("PASSWORD_RESET")}, {"email", shape::text()}}));
    // An unknown address gets the same answer as a known one, only without a mail, so the reply
    // does not show whether there is an account.
    if (const Member* member = world.members.findByEmail(email))
        sendLink(world, *member, "password reset", email, "/sandbox/reset/");
    return Response::json({{"email", email}});
}

// Takes a form and not JSON, so it calls requireApiKey() itself instead of going through bodyOf().
// The refresh token is handed back unchanged; only the ID token is new. The field names are in
// snake case here, unlike those of signedIn().
Response renewToken(World& world, const Request& request) {
    requireApiKey(world, request);
    if (request.mime() != "application/x-www-form-urlencoded" ||
        request.parameter("grant_type") != "refresh_token")
        throw Malformed("a form with grant_type=refresh_token is required");
    const Member* member = redeemRefreshToken(world, request.parameter("refresh_token"));
    if (!member)
        throw refusal("INVALID_REFRESH_TOKEN");
    requireEnabled(*member);
    return Response::json({{"expires_in", claimedLifetime},
                           {"token_type", "Bearer"},
                           {"refresh_token", request.parameter("refresh_token")},
                           {"id_token", world.members.issueToken(member->uid)},
                           {"user_id", member->uid}});
}

Response verifyAddress(World& world, const Request& request) {
    // Names the same purpose that sendOobCode() gives to sendLink(); change the two together, as
    // with "password reset" below.
    Member& member = addressee(world, "verification", request.captures[0]);
    member.verified = true;
    return page(member.email + " is verified");
}

Response resetPassword(World& world, const Request& request) {
    Member& member = addressee(world, "password reset", request.captures[0]);
    // A GET shows the form. A POST with fewer than six characters shows it again instead of an
    // error, since minlength binds only the browser. The form names no action and so posts back to
    // the address it came from, which holds the secret.
    if (request.method == "GET" || request.parameter("password").size() < 6) {
        return page("New password for " + member.email,
                    "<form method=post><input type=password name=password minlength=6 required> "
                    "<button>Save</button></form>");
    }
    member.setPassword(request.parameter("password"));
    // Ends the sign-ins made before the change, which may rest on the old password.
    revokeSignIns(world, member);
    return page("The password has been changed");
}

// All of these are open, as the callers have no session yet or prove who they are by a token in
// the body or the secret in the path. The reset link needs both methods, one for the form and one
// for its answer.
const Area area([](Routes& routes) {
    routes.post("/v1/accounts:signUp", signUp, Access::open);
    routes.post("/v1/accounts:signInWithPassword", signInWithPassword, Access::open);
    routes.post("/v1/accounts:signInWithIdp", signInWithIdp, Access::open);
    routes.post("/v1/accounts:lookup", lookUp, Access::open);
    routes.post("/v1/accounts:sendOobCode", sendOobCode, Access::open);
    routes.post("/v1/token", renewToken, Access::open);
    routes.get("/sandbox/verify/{secret}", verifyAddress, Access::open);
    routes.get("/sandbox/reset/{secret}", resetPassword, Access::open);
    routes.post("/sandbox/reset/{secret}", resetPassword, Access::open);
});

} // namespace
} // namespace sv::sandbox::identity
