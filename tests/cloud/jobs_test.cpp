/*
 * Tests how jobs are followed and given up on, and that a job is stored before it is sent. The
 * Poller tests run against Follower, which stands in for the poller's owner: it supplies the
 * clock, the pauses and the scripted checks, so minutes pass at once. The UnknownJob tests move a
 * ManualClock by hand to separate the number of reads from the time they span. The last test uses
 * a real store on disk and the sandbox's cloud.
 */
#include "cloud/api/cloud_failure.h"
#include "cloud/jobs/poller.h"
#include "cloud/jobs/store_then_send.h"
#include "cloud/jobs/unknown_job.h"
#include "support/basics/sandbox_fixture.h"

#include <gmock/gmock.h>

namespace sv::test {
namespace {

using testing::ElementsAre;

/// Pauses take no real time, and checks answer from a script.
struct Follower {
    Clock& clock() { return time; }

    // Moving the clock by the pause is what lets a time limit be reached without waiting. The
    // returned flag tells the poller whether its owner is still there; false ends the run as
    // Stopped.
    Task<bool> delay(Duration duration) {
        pauses.push_back(duration);
        time.advance(duration);
        co_return bool(shown);
    }

    Task<Poll> check() {
        ++checks;
        // An exhausted script keeps answering Pending, so such a run ends only at a limit or when
        // `shown` is false.
        co_return script.isEmpty() ? Poll::Pending : script.takeFirst();
    }

    PollEnd run(PollPolicy policy) {
        return await(poller.run(policy, [this] { return check(); }));
    }

    ManualClock time;
    Poller poller{*this};
    QList<Poll> script;
    std::vector<Duration> pauses;
    int checks = 0;
    bool shown = true;
};

TEST(Poller, BacksOffWhileChecksFailAndRecovers) {
    Follower job;
    job.script = {Poll::Failed, Poll::Failed, Poll::Failed, Poll::Pending, Poll::Finished};
    EXPECT_EQ(job.run({.interval = 3s, .backOff = 5s, .longestPause = 15s}), PollEnd::Finished);
    // Each pause precedes its check. Every failure adds 5s to the last pause: 3, 8, 13, then 18
    // cut to the longest, 15. The Pending answer brings it back to 3.
    EXPECT_THAT(job.pauses, ElementsAre(3s, 8s, 13s, 15s, 3s));
    EXPECT_FALSE(job.poller.isRunning());
}

TEST(Poller, EndsAtItsLimitsAndWithItsOwner) {
    Follower job;
    // 300s at 3s a pause makes 100 checks. The exchange resets the count for the next run.
    EXPECT_EQ(job.run({.interval = 3s, .timeLimit = 300s}), PollEnd::LimitReached);
    EXPECT_EQ(std::exchange(job.checks, 0), 100);
    EXPECT_EQ(job.run({.interval = 3s, .checkLimit = 4}), PollEnd::LimitReached);
    EXPECT_EQ(std::exchange(job.checks, 0), 4);
    job.shown = false;
    EXPECT_EQ(job.run({.interval = 3s}), PollEnd::Stopped);
    // The owner is asked after the pause and before the check, so no check is made.
    EXPECT_EQ(job.checks, 0);
}

TEST(Poller, ANewRunTakesThePlaceOfTheOld) {
    Follower job;
    const Completer<Poll> slow;
    auto old = job.poller.run({.interval = 3s}, [&] { return slow.task(); });
    job.script = {Poll::Finished};
    EXPECT_EQ(job.run({.interval = 1s}), PollEnd::Finished);
    // The old run's check answers only after the new run has finished; it must end as Stopped
    // rather than carry on polling.
    slow.complete(Poll::Pending);
    EXPECT_EQ(await(std::move(old)), PollEnd::Stopped);
}

using StoreThenSend = SandboxTest;

TEST(UnknownJob, GivesAJobUpOnlyAfterAMinuteOfUnknownReadsInARow) {
    const CloudFailure unknown("gone", "service_unavailable", 404);
    const CloudFailure lost("no answer", "network");
    // Reads needed are the intervals that fill 60s, rounded up, plus the first read: 60/8 gives 8
    // and so 9, 60/10 gives 7, 60/5 gives 13.
    for (const auto& [interval, reads] : {std::pair(8s, 9), std::pair(10s, 7), std::pair(5s, 13)}) {
        ManualClock clock;
        UnknownJob job(clock, interval);
        EXPECT_EQ(job.readsNeeded(), reads);
        for (int read = 1; read < reads; ++read) {
            EXPECT_FALSE(job.failed(unknown)) << read;
            // A read without an answer neither counts nor breaks the run.
            EXPECT_FALSE(job.failed(lost));
            clock.advance(interval);
        }
        EXPECT_TRUE(job.isDoubted());
        // A job in doubt still tells its state.
        EXPECT_EQ(job.stateLine("Rendering"), "Rendering");
        // A page reads past an "unknown" in doubt, never past another failure.
        EXPECT_FALSE(job.readPast(lost));
        EXPECT_FALSE(job.readPast(unknown));
        EXPECT_TRUE(job.isGivenUp());
        EXPECT_FALSE(job.isDoubted());
        // A job given up tells no state: what it told is no longer known.
        EXPECT_FALSE(job.tellsState());
        EXPECT_EQ(job.stateLine("Rendering"), "");

        // An answer with the job starts the run again.
        job.clear();
        EXPECT_TRUE(job.readPast(unknown));
        EXPECT_FALSE(job.isGivenUp());
        EXPECT_EQ(job.stateLine("Rendering"), "Rendering");
    }
}

TEST(UnknownJob, ReadsInQuickSuccessionDoNotShortenTheMinute) {
    ManualClock clock;
    UnknownJob job(clock, 8s);
    // Thirty reads exceed the nine needed, but they span no time. Both the count and the full
    // minute since the first unknown read are required, so 59s is still too early and 60s is
    // enough.
    for (int read = 0; read < 30; ++read)
        EXPECT_FALSE(job.failed(CloudFailure("gone", {}, 410)));
    clock.advance(59s);
    EXPECT_FALSE(job.failed(CloudFailure("gone", {}, 404)));
    clock.advance(1s);
    EXPECT_TRUE(job.failed(CloudFailure("gone", {}, 404)));
}

TEST_F(StoreThenSend, SendsOnlyWhatIsOnDisk) {
    int sent = 0;
    const auto send = [&] {
        ++sent;
        // Looks at the disk from inside the send, which proves that the write came first.
        EXPECT_FALSE(filesIn(store->folder(), "*.json").isEmpty());
        return cloud().call("GET", "/v1/identity-makeovers/" + CloudApi::requestId());
    };
    EXPECT_NE(failureOf(storeThenSend(store, "job", "first", send)), "");
    EXPECT_EQ(openStore("account")->value("job"), "first");

    // With the store disposed the write fails, so `send` must not run and the count stays at 1.
    store->dispose();
    EXPECT_NE(failureOf<StateError>(storeThenSend(store, "job", "second", send)), "");
    EXPECT_EQ(sent, 1);
}

} // namespace
} // namespace sv::test
