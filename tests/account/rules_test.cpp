/*
 * Checks the account rules that are plain functions of their arguments, with no sandbox and no
 * screen: age, sign-in messages, point texts, support messages and the console ticket. The inputs
 * sit on both sides of each limit, so a rule that is loosened or tightened by one step fails here.
 */
#include "account/enrollment/age_rule.h"
#include "account/login/login_messages.h"
#include "account/makeup/makeup_history_model.h"
#include "account/operator/operator_entry_model.h"
#include "account/points/point_account_model.h"
#include "account/support/support_records_model.h"
#include "core/auth/auth_failure.h"
#include "support/basics/wait.h"

namespace sv::test {
namespace {

TEST(AccountRules, CountsFullYears) {
    // The age goes up on the birthday itself: born on 7 March 2012, a member is 13 on 6 March 2026
    // and 14 a day later.
    EXPECT_EQ(memberAge({2012, 3, 7}, {2026, 3, 6}), 13);
    EXPECT_EQ(memberAge({2012, 3, 7}, {2026, 3, 7}), 14);
    // A birthday on 29 February counts from 1 March in a year without that day, so 28 February
    // still gives 13.
    EXPECT_EQ(memberAge({2012, 2, 29}, {2026, 2, 28}), 13);
    EXPECT_EQ(memberAge({2012, 2, 29}, {2026, 3, 1}), 14);
}

TEST(AccountRules, GoogleFailuresNeverSuggestANewPassword) {
    const AuthFailure offline("network-request-failed");
    EXPECT_EQ(googleLoginMessage(offline, false), "Check your connection and try Google sign-in again.");
    // A reset is offered only when both hold: the sign-in was by email and the failure concerns
    // the password. A lost connection offers none.
    EXPECT_TRUE(offerPasswordReset(LoginMethod::email, "wrong-password"));
    EXPECT_FALSE(offerPasswordReset(LoginMethod::google, "wrong-password"));
    EXPECT_FALSE(offerPasswordReset(LoginMethod::email, offline.code));
}

// A fraction, a number sent as text and null all show a dash; zero is a real balance and shows as
// "0 P".
TEST(AccountRules, ShowsOnlyAKnownWholeBalance) {
    const std::pair<Json, QString> cases[]{{0, "0 P"},    {999, "999 P"}, {1234567, "1,234,567 P"},
                                           {12.5, "— P"}, {"12", "— P"},  {nullptr, "— P"}};
    for (const auto& [balance, text] : cases)
        EXPECT_EQ(balanceText({{"balance", {{"available", true}, {"balance", balance}}}}), text);
    // An unavailable balance hides its number, even a valid one such as 5.
    EXPECT_EQ(balanceText({{"balance", {{"available", false}, {"balance", 5}}}}), "— P");

    // A refund shows what was returned, 5, and not what was removed, 9. Without an amount the dash
    // stands in its place.
    EXPECT_EQ(pointEventTitle({{"type", "refund"}, {"removed", 9}, {"returned", 5}}), "refund · 5 P");
    EXPECT_EQ(pointEventTitle({{"type", "gift"}}), "gift · — P");
}

TEST(AccountRules, AReportNamesOnlyAPlainResultId) {
    using enum SupportRecordsRoute::Kind;
    EXPECT_EQ(supportRequestMessage(General, "why?", {}), "why?");
    EXPECT_EQ(supportRequestMessage(AccountDeletion, "bye", {}), "[ACCOUNT_DELETION_REQUEST]\nbye");
    EXPECT_EQ(supportRequestMessage(AiReport, "odd", "film:a_1"),
              "[AI_RESULT_REPORT]\nResult: film:a_1\nodd");
    // A slash, a line break or a length of 201 drops the result line, but the report itself still
    // goes out. A line break let through would add a line of its own to the message.
    for (const QString& id : {QString("a/b"), QString("a\n"), QString(201, 'a')})
        EXPECT_EQ(supportRequestMessage(AiReport, "odd", id), "[AI_RESULT_REPORT]\nodd");
}

TEST(AccountRules, ATicketGoesOnlyToTheServicesOwnConsole) {
    const Json sound{
        {"url", "https://api.test/operator"}, {"ticket", std::string(64, 'a')}, {"transport", "post"}};
    EXPECT_TRUE(ConsoleTicket::verified(sound, "api.test"));
    // Each entry alters one field of the sound answer, so a wrong pass points to one rule. In the
    // second address "api.test" stands before the @ and is user information; the host is what
    // follows. A trailing slash, a query and a fragment each make the address differ from the
    // accepted one.
    const std::pair<const char*, std::string> changes[]{{"url", "https://evil.test/operator"},
                                                        {"url", "https://api.test@evil.test/operator"},
                                                        {"url", "http://api.test/operator"},
                                                        {"url", "https://api.test/operator/"},
                                                        {"url", "https://api.test/operator?next=x"},
                                                        {"url", "https://api.test/operator#x"},
                                                        {"ticket", std::string(63, 'a')},
                                                        {"ticket", std::string(64, 'A')},
                                                        {"ticket", std::string(64, 'a') + "\n"},
                                                        {"transport", "get"}};
    for (const auto& [key, value] : changes) {
        // A fresh copy each time, so that changes do not pile up and hide one another.
        Json answer = sound;
        answer[key] = value;
        EXPECT_FALSE(ConsoleTicket::verified(answer, "api.test")) << value;
    }
}

} // namespace
} // namespace sv::test
