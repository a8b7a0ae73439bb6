/*
 * Checks that a request for a member is journaled in the store until its outcome is known, so that
 * it can be sent again under the same request id. Tests submit a body through a scripted send,
 * then look at the stored entry and at the bodies that went out. An answer with an id clears the
 * entry, while lost answers and most refusals leave it for a later submit or retry. The entry is
 * tied to the member who made the request.
 */
#include "beauty/journal/request_journal.h"
#include "cloud/api/cloud_failure.h"
#include "core/auth/sign_in_state.h"
#include "support/screens/screen_test.h"

namespace sv::test {
namespace {

struct Journal : ScreenTest {
    Journal() { openAccount("member-a"); }

    // A new journal is built for each call, so whatever one call remembers from an earlier one
    // must have come from the store. The member is looked up when the journal asks, which lets a
    // test change it during a send.
    BeautyRequestJournal journal(const QString& uid = "member-a") {
        return {session->services().find<CorvelStore>(), uid,
                [state = &services->get<SignInState>()] { return state->memberId(); }};
    }
    /// A send that records each body and answers with `answers`, one after the other.
    BeautyRequestJournal::Send sender() {
        return [this](QString path, Json body) -> Task<Json> {
            // Recorded before a failure can be thrown, so failed sends count in sent too.
            sent.push_back({path, body});
            if (failures.empty())
                co_return Json{{"id", "project-1"}};
            // Copied out first, because erasing the front element would leave a reference to it
            // dangling.
            const std::exception_ptr next = failures.front();
            failures.erase(failures.begin());
            std::rethrow_exception(next);
        };
    }
    Json pending() const { return store().value("makeupPending:member-a"); }

    const Json body = {{"sourceId", QString(32, 'a')}, {"look", "rose"}};
    std::vector<std::pair<QString, Json>> sent;
    std::vector<std::exception_ptr> failures;
};

TEST_F(Journal, ALostAnswerIsSentAgainUnderItsFirstRequestId) {
    failures.push_back(std::make_exception_ptr(CloudFailure("timeout", "timeout")));
    EXPECT_EQ(failureOf(journal().submit("projects", body, sender())), "timeout");
    ASSERT_TRUE(pending().is_object());

    const Json answer = await(journal().submit("projects", body, sender()));
    EXPECT_EQ(textAt(answer, "id"), "project-1");
    ASSERT_EQ(sent.size(), 2u);
    // The whole bodies are compared, and that includes the requestId the journal added.
    EXPECT_EQ(sent[0].second, sent[1].second);
    EXPECT_EQ(textAt(sent[0].second, "requestId").size(), 32);
    EXPECT_TRUE(pending().is_null());
}

TEST_F(Journal, AnotherRequestWhileOneIsPendingIsRefusedUnsent) {
    failures.push_back(std::make_exception_ptr(CloudFailure("network", "network")));
    (void)failureOf(journal().submit("projects", body, sender()));
    // The same fields in another order count as a different request.
    const Json reordered = {{"look", "rose"}, {"sourceId", QString(32, 'a')}};
    for (const Json& other : {reordered, Json{{"sourceId", QString(32, 'b')}, {"look", "rose"}}})
        EXPECT_EQ(failureOf(journal().submit("projects", other, sender())),
                  "이전 요청 상태를 먼저 확인해 주세요. 내용을 바꿔 재요청하지 않습니다.");
    EXPECT_EQ(sent.size(), 1u);
}

// One refused request must not lock the member out; a refusal of a later send, or trouble, keeps the entry.
TEST_F(Journal, OnlyARefusalOfTheFirstSendFreesTheJournal) {
    struct Case {
        int status;
        bool freed;
    };
    // The statuses that free the journal are 400, 402, 403, 404 and 422. A conflict, a rate limit
    // or a server error leaves the outcome open, so the entry stays.
    for (const Case c : {Case{400, true},
                         {402, true},
                         {403, true},
                         {404, true},
                         {422, true},
                         {409, false},
                         {429, false},
                         {500, false},
                         {503, false}}) {
        SCOPED_TRACE(c.status);
        failures = {std::make_exception_ptr(BeautyApiException("refused", c.status))};
        EXPECT_EQ(failureOf(journal().submit("projects", body, sender())), "refused");
        EXPECT_EQ(pending().is_null(), c.freed);
        // Clears the kept entry, as failures is empty by now and the retry is answered with an id.
        // Otherwise the next case would start as a second send of this one.
        if (!c.freed)
            (void)await(journal().retry(sender()));
    }
    // The same 402 that frees a first send must keep the entry here, because the timed-out send
    // came before it.
    failures = {std::make_exception_ptr(CloudFailure("timeout", "timeout")),
                std::make_exception_ptr(BeautyApiException("refused", 402))};
    (void)failureOf(journal().submit("projects", body, sender()));
    EXPECT_EQ(failureOf(journal().submit("projects", body, sender())), "refused");
    EXPECT_TRUE(pending().is_object()) << "a second send of the same id may have been charged already";
}

TEST_F(Journal, AnAnswerWithoutAnIdKeepsTheEntry) {
    const auto noId = [this](QString path, Json sentBody) -> Task<Json> {
        sent.push_back({path, sentBody});
        co_return Json{{"id", ""}};
    };
    EXPECT_EQ(failureOf(journal().submit("projects", body, noId)),
              "접수 결과를 확인하지 못했습니다. 같은 요청으로 복구해 주세요.");
    EXPECT_TRUE(pending().is_object());
    // The retry takes no body: it sends what the journal stored. An empty string from failureOf
    // means that nothing failed.
    EXPECT_EQ(failureOf(journal().retry(sender())), "");
    EXPECT_TRUE(pending().is_null());
}

TEST_F(Journal, BelongsToOneMember) {
    EXPECT_EQ(failureOf(journal("member-b").submit("projects", body, sender())),
              "같은 계정으로 요청 상태를 확인해 주세요.");
    EXPECT_EQ(failureOf(journal().retry(sender())), "복구할 요청이 없습니다.");

    // The member changes while the request is on its way: the entry stays for its owner.
    const auto switching = [this](QString, Json) -> Task<Json> {
        // The member changes before the answer is returned, so the journal can only notice it by
        // checking again after the send.
        services->get<SignInState>().publish(Member{.id = "member-b"});
        co_return Json{{"id", "project-1"}};
    };
    EXPECT_EQ(failureOf(journal().submit("projects", body, switching)),
              "같은 계정으로 요청 상태를 확인해 주세요.");
    services->get<SignInState>().publish(Member{.id = "member-a"});
    EXPECT_TRUE(pending().is_object());
    // The switching send records nothing, so an empty list shows that the two refusals at the top
    // came before their sender was called.
    EXPECT_TRUE(sent.empty());
}

} // namespace
} // namespace sv::test
