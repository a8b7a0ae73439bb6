/*
 * Checks API keys and ID tokens, manages refresh tokens, and sends links whose secrets lead back
 * to a member. Refresh tokens live in the section "refreshTokens" under their digests: issuing
 * writes an entry, redeeming reads it, and ending sign-ins marks it as revoked. Links live in the
 * section "outbox", grouped by kind, so the sender and the later lookup must use the same kind.
 */
#include "sandbox/areas/identity/identity.h"

#include <QString>

#include <iostream>

namespace sv::sandbox::identity {

// The code 400 stands in the body and is the HTTP status too.
Refusal refusal(const std::string& reason) {
    return Refusal(Response::json({{"error", {{"code", 400}, {"message", reason}}}}, 400));
}

void requireApiKey(World& world, const Request& request) {
    if (request.parameter("key") != world.settings()["firebase"]["apiKey"].get<std::string>())
        throw refusal("API key not valid. Please pass a valid API key.");
}

// A null from bearer becomes a refusal here, so callers can use the reference without a check.
Member& holderOf(World& world, const std::string& idToken) {
    Member* member = world.members.bearer(idToken, world.now());
    if (!member)
        throw refusal("INVALID_ID_TOKEN");
    return *member;
}

std::string issueRefreshToken(World& world, const Member& member) {
    const std::string token = "refresh-" + randomId();
    world.section("refreshTokens")[sha256Hex(token)] = {{"uid", member.uid}, {"revoked", false}};
    return token;
}

Member* redeemRefreshToken(World& world, const std::string& token) {
    const Json entry = world.section("refreshTokens").value(sha256Hex(token), Json());
    if (entry.is_null())
        return nullptr;
    if (entry["revoked"] == true)
        throw refusal("TOKEN_EXPIRED");
    return world.members.find(entry["uid"]);
}

void revokeSignIns(World& world, Member& member) {
    world.members.revokeTokens(member.uid);
    // Entries are marked and not erased, so redeemRefreshToken can answer TOKEN_EXPIRED for them
    // and null for unknown tokens.
    for (Json& entry : world.section("refreshTokens")) {
        if (entry["uid"] == member.uid)
            entry["revoked"] = true;
    }
}

void sendLink(World& world, const Member& member, const std::string& kind, const std::string& to,
              const std::string& path) {
    const std::string secret = randomId();
    const std::string link = world.settings()["baseUrl"].get<std::string>() + path + secret;
    // Links are appended, so an earlier link of the same kind still works after a newer one is
    // sent.
    world.section("outbox")[kind].push_back(
        {{"uid", member.uid}, {"to", to}, {"secret", secret}, {"link", link}});
    if (world.options.timeRuns)
        std::cout << "To " << to << " (" << kind << "): " << link << std::endl;
}

Member& addressee(World& world, const std::string& kind, const std::string& secret) {
    // A kind that was never sent yields an empty array and so ends in the same 404 as an unknown
    // secret.
    for (const Json& sent : world.section("outbox").value(kind, Json::array())) {
        if (sent["secret"] == secret)
            return world.members.get(sent["uid"]);
    }
    throw Refusal(404, "링크를 찾을 수 없습니다.");
}

// The title is escaped but the content goes in as it is, so callers must escape any text they put
// into it.
Response page(const std::string& title, const std::string& content) {
    return Response::bytes("<!doctype html><meta charset=utf-8><title>Starvale sandbox</title>"
                           "<body style='font-family:sans-serif;margin:4em auto;max-width:32em'>"
                           "<p>STARVALE SANDBOX</p><h2>" +
                               escaped(title) + "</h2>" + content,
                           "text/html; charset=utf-8");
}

std::string escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

} // namespace sv::sandbox::identity
