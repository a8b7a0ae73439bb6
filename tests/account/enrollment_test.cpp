/*
 * Drives the enrollment gate and its page against the sandbox. The gate is a task that stays open
 * while its page is on top of the navigator, so the tests hold the task, act on the page and then
 * read the gate's answer. Refused access, an unusable account state and a member under age are
 * covered.
 */
#include "account/enrollment/age_rule.h"
#include "account/enrollment/enrollment_model.h"
#include "account/enrollment/member_enrollment.h"
#include "account_fixture.h"

namespace sv::test {
namespace {

using Enrollment = AccountTest;
using Step = EnrollmentModel::Step;

TEST_F(Enrollment, TheGateOpensAPageOnlyWhenAStepIsMissing) {
    ScreenModel& caller = *navigator().top();
    // The seeded member lacks no step, so the gate answers without waiting for a page.
    EXPECT_TRUE(await(MemberEnrollment::ensure(&caller)));

    const std::pair<int, QString> failures[]{{401, "계정부터 연결해 주세요"},
                                             {503, "가입 서비스 연결을 준비 중이에요"},
                                             {500, "가입 상태를 다시 확인할게요"}};
    for (const auto& [status, title] : failures) {
        // The fault is spent on the gate's own request, so the reload below gets the sandbox's
        // real answer and finds the member active.
        sandbox.inject("/v1/member/access", Fault::status(status));
        auto gate = MemberEnrollment::ensure(&caller);
        ASSERT_EVENTUALLY(navigator().canPop());
        auto& page = dynamic_cast<EnrollmentModel&>(*navigator().top());
        EXPECT_EQ(page.recoveryTitle(), title);

        page.reload();
        settle(page);
        EXPECT_EQ(page.recoveryTitle(), "");
        ASSERT_EQ(page.step(), Step::Active);
        // Leaving with true is what completes the gate; until then its task stays pending.
        page.leave(true);
        EXPECT_TRUE(await(std::move(gate)));
    }

    answer("/v1/member/access", {{"state", "suspended"}});
    auto gate = MemberEnrollment::ensure(&caller);
    ASSERT_EVENTUALLY(navigator().canPop());
    EXPECT_EQ(dynamic_cast<EnrollmentModel&>(*navigator().top()).step(), Step::Unlisted);
    // A change of account ends the waiting gate with a refusal, though nobody left the page.
    openAccount("somebody-else");
    EXPECT_FALSE(await(std::move(gate)));
}

TEST_F(Enrollment, AChildIsRefusedWithoutARequest) {
    // The birth date is two days short of thirteen years: on 2026-03-08 it would be 2013-03-10,
    // which makes the member twelve.
    const auto page = open<EnrollmentModel>(
        MemberEnrollmentRoute{.access = Json{{"state", "registration_required"}},
                              .initialBirth = todayInKorea(*machine.clock).addYears(-13).addDays(2)});
    EXPECT_FALSE(page->canRegister());
    // Consent alone enables the button; the age is checked only on saving, and the refusal comes
    // before a POST is sent.
    page->setProperty("accepted", true);
    page->saveRegistration();

    EXPECT_EQ(page->recoveryBody(), "서비스 가입은 만 13세부터 가능합니다.");
    EXPECT_TRUE(page->canRegister()) << "What was entered stays.";
    EXPECT_THAT(sandbox.requests("POST"), testing::IsEmpty());
}

} // namespace
} // namespace sv::test
