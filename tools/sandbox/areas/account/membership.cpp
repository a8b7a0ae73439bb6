// A member's profile holds "registration" once registered, and "guardian": "asked" or "approved".
#include "sandbox/areas/identity/identity.h"

#include <QDateTime>

namespace sv::sandbox {
namespace {

// Full years between two dates written as the numbers yyyymmdd. For a birth on 2012-03-15, the day
// 2025-03-14 gives 20250314 - 20120315 = 129999, so 12; a day later it is 130000, so 13.
int ageInKorea(World& world, const Json& registration) {
    const QDate birth = QDate::fromString(QString::fromStdString(registration["birthDate"]), Qt::ISODate);
    // The pattern in enroll() checks only the digits and dashes, so a day such as 2012-02-30 gets
    // as far as this.
    if (!birth.isValid())
        throw Malformed("body.birthDate is no date");
    // Korea is nine hours ahead of UTC all year, so its date changes at 15:00 UTC. The time is the
    // sandbox's, not the computer's.
    const QDate today =
        QDateTime::fromMSecsSinceEpoch(world.now().count(), Qt::OffsetFromUTC, 9 * 3600).date();
    const auto digits = [](QDate date) { return date.toString("yyyyMMdd").toInt(); };
    return (digits(today) - digits(birth)) / 10'000;
}

// Worked out anew at each call, never stored, so a member's state changes with the sandbox's clock
// as well as with the profile. The order matters: verification comes before registration, and the
// age can be read only once there is a registration.
Json accessOf(World& world, const Member& member) {
    const std::string guardian = member.profile.value("guardian", "");
    if (!member.verified)
        return {{"state", "email_verification_required"}};
    if (!member.profile.contains("registration")) {
        if (guardian == "asked")
            return {{"state", "guardian_required"}, {"preRegistration", true}};
        // Tells whether a guardian's approval came before the registration, which spares a member
        // of 13 from waiting for it afterwards.
        return {{"state", "registration_required"}, {"guardianPreapproved", guardian == "approved"}};
    }
    const int age = ageInKorea(world, member.profile["registration"]);
    // Only the age of 13 depends on the guardian: with "asked" it gives guardian_required, with
    // "approved" active. From 14 on the guardian's answer is not looked at.
    return {{"state", age < 13                              ? "not_eligible"
                      : age == 13 && guardian != "approved" ? "guardian_required"
                                                            : "active"}};
}

Response access(World& world, const Request& request) {
    return Response::json(accessOf(world, world.members.get(request.member)));
}

Response enroll(World& world, const Request& request) {
    Json registration = request.json({{"birthDate", shape::matching(R"(\d{4}-\d{2}-\d{2})")},
                                      {"termsAccepted", shape::is(true)},
                                      {"consentVersion", shape::is("member-media-v1")}});
    Member& member = world.members.get(request.member);
    if (!member.verified)
        throw Refusal(403, "이메일 인증이 필요합니다.");
    // Answers before anything is stored, so a member who is too young leaves the profile as it
    // was.
    if (ageInKorea(world, registration) < 13)
        return Response::json({{"state", "not_eligible"}});
    registration["acceptedAt"] = isoTime(world.now());
    // Replaces an earlier registration whole, with its time of acceptance.
    member.profile["registration"] = registration;
    return Response::json(accessOf(world, member));
}

Response askGuardian(World& world, const Request& request) {
    const Json body =
        request.json({{"phone", shape::text(1)}, {"preRegistration", shape::optional(shape::is(true))}});
    Member& member = world.members.get(request.member);
    // The shape admits no value but true for "preRegistration", so its presence is enough to let a
    // member ask before registering.
    if (!member.profile.contains("registration") && !body.contains("preRegistration"))
        throw Refusal(409, "가입 정보를 먼저 저장해 주세요.");
    member.profile["guardian"] = "asked";
    identity::sendLink(world, member, "guardian consent", body["phone"], "/sandbox/guardian/");
    return Response::json({{"accepted", true}}, 202);
}

Response approve(World& world, const Request& request) {
    // The purpose has to match the one that askGuardian() gives to sendLink().
    Member& member = identity::addressee(world, "guardian consent", request.captures[0]);
    member.profile["guardian"] = "approved";
    return identity::page("Consent given for " + member.email);
}

const Area area([](Routes& routes) {
    routes.get("/v1/member/access", access);
    routes.post("/v1/member/register", enroll);
    routes.post("/v1/member/guardian-sms", askGuardian);
    // Open because the guardian who follows the link need not be a member; the secret in the path
    // leads to the member concerned.
    routes.get("/sandbox/guardian/{secret}", approve, Access::open);
});

} // namespace
} // namespace sv::sandbox
