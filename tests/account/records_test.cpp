/*
 * Checks what the history, points and welcome models show when answers are odd, fail, hang or
 * arrive late. Each test queues its answers or faults in the sandbox before it triggers the
 * request that meets them, then waits until the model has settled. Held requests stand for a slow
 * server, and the manual clock replaces real waiting.
 */
#include "account/makeup/makeup_history_model.h"
#include "account/points/point_account_model.h"
#include "account/points/welcome_pass_model.h"
#include "account_fixture.h"
#include "routes/account_routes.h"
#include "support/basics/warnings.h"

namespace sv::test {
namespace {

using Records = AccountTest;
using testing::ElementsAre;

// Joins title and subtitle of each item with a bar, so that one comparison covers texts, order and
// count.
QStringList linesOf(const MakeupHistoryModel& page) {
    QStringList lines;
    for (const QVariant& item : page.items())
        lines << item.toMap()["title"].toString() + "|" + item.toMap()["subtitle"].toString();
    return lines;
}

TEST_F(Records, OnlyAFilmThatHasNotEndedIsInProgress) {
    // The second project has no look and a date that cannot be read, so it must show a general
    // title and an empty date instead of being dropped.
    const Json projects{
        {"projects", {{{"look", "rose"}, {"created", "2026-03-07T12:00:00"}}, {{"created", "soon"}}}}};
    Json films = Json::array();
    for (const char* state : {"running", "completed", "failed", "attention", "edit_attention"})
        films.push_back({{"state", state}, {"created", "2026-03-08"}});
    answer("/v1/beauty/projects", projects);
    answer("/v1/beauty/makeup-film/jobs", {{"jobs", films}});
    const auto page = open<MakeupHistoryModel>(MakeupHistoryRoute{});
    ASSERT_EVENTUALLY(!page->isLoading());
    // Of the five film states only "running" gets the suffix; both attention states count as
    // ended. Two projects and five films make the seven lines, projects first.
    const QString ended = "나의 메이크업 필름|2026.03.08";
    EXPECT_THAT(linesOf(*page), ElementsAre("로즈 모브|2026.03.07", "메이크업 영상|",
                                            ended + " · 제작 중인 필름", ended, ended, ended, ended));

    // A failure of the projects fails the whole load, and the seven items already shown stay.
    sandbox.inject("/v1/beauty/projects", Fault::status(500));
    page->load();
    ASSERT_EVENTUALLY(!page->isLoading());
    EXPECT_TRUE(page->property("failed").toBool());
    EXPECT_EQ(page->items().size(), 7);

    // A failure of the films alone is tolerated: the load counts as good and shows just the two
    // projects.
    answer("/v1/beauty/projects", projects);
    sandbox.inject("/v1/beauty/makeup-film/jobs", Fault::status(500));
    page->load();
    ASSERT_EVENTUALLY(!page->isLoading());
    EXPECT_FALSE(page->property("failed").toBool());
    EXPECT_EQ(page->items().size(), 2);
}

TEST_F(Records, PointsGiveUpAfterTwentySecondsAndCanBeReadAgain) {
    sandbox.inject("/v1/points/history", Fault::hold());
    const auto page = open<PointAccountModel>(PointHistoryRoute{});
    // The clock may move only once the request is held; moved earlier, it could pass before the
    // time limit has begun to count.
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    machine.clock->advance(20s);
    settle(*page);
    EXPECT_EQ(page->remark(), "포인트 정보를 확인하지 못했습니다.");
    EXPECT_THAT(loggedLines(), testing::Contains("POINT_BALANCE_QUERY_FAILED TimeoutError"));

    sandbox.release();
    page->reload();
    settle(*page);
    EXPECT_EQ(page->balance(), "10,000 P");
}

TEST_F(Records, AnOlderWelcomeAnswerNeverReplacesANewerOne) {
    // The first load hangs while a second one is answered, so the older answer is the last to
    // arrive.
    sandbox.inject("/v1/welcome", Fault::hold());
    auto& banner = dynamic_cast<WelcomePassModel&>(*navigator().top()->embed(WelcomePassRoute{}));
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    answer("/v1/welcome", {{"state", "consumed"}});
    banner.load();
    ASSERT_EVENTUALLY(banner.text().startsWith("가입 선물 사용 완료"));

    // Counts the shared owners of the banner. The hanging load holds one besides the banner's
    // usual owner, so a fall from two to one shows that the late answer has been handled and the
    // text below is final.
    const auto holders = [&] { return banner.weak_from_this().use_count(); };
    ASSERT_EVENTUALLY(holders() == 2);
    sandbox.release();
    ASSERT_EVENTUALLY(holders() == 1);
    EXPECT_TRUE(banner.text().startsWith("가입 선물 사용 완료"));
}

} // namespace
} // namespace sv::test
