/*
 * Checks the rules of tasks, waits, time limits, shared flights and timers. Completers let a test
 * decide when an answer arrives, and the manual clock decides when time passes, so only the last
 * test depends on real time.
 */
#include "base/async/background.h"
#include "base/async/single_flight.h"
#include "base/async/task_owner.h"
#include "base/async/turns.h"
#include "support/basics/manual_clock.h"
#include "support/basics/wait.h"
#include "support/basics/warnings.h"

namespace sv::test {
namespace {

struct Worker : TaskOwner {
    Task<> failAfter(Task<> gate) {
        co_await gate;
        // Touches the owner after the wait, which is only valid if the running task has kept it
        // alive.
        setObjectName("still here");
        throw StateError("escaped");
    }
};

TEST(Async, ALaunchedTaskKeepsItsOwnerAliveAndReportsWhatEscapes) {
    const Completer<> gate;
    auto worker = std::make_shared<Worker>();
    const std::weak_ptr watched = worker;
    worker->launch(worker->failAfter(gate.task()));
    // Drops the last outside reference while the task still waits at its gate.
    worker.reset();
    EXPECT_FALSE(watched.expired());

    gate.complete();
    ASSERT_EVENTUALLY(watched.expired());
    EXPECT_THAT(takeWarnings().join("").toStdString(), testing::HasSubstr("escaped"));
}

TEST(Async, AWaitEndsWhenNobodyIsLeftToAnswerIt) {
    // The completer is a temporary that dies at the end of this statement, so no one can answer
    // the task any more.
    auto abandoned = Completer<int>().task();
    EXPECT_THROW(await(std::move(abandoned)), Cancelled);
}

TEST(Async, AWorkersExceptionReachesTheCaller) {
    EXPECT_EQ(failureOf<FileError>(inBackground([]() -> int { throw FileError("full"); })), "full");
}

TEST(Async, ATimeLimitFiresOnlyWhenTheTaskIsLate) {
    ManualClock clock;
    const Completer<int> prompt, late;
    // Both limits start at zero. At 19 seconds the first task is answered in time; one second more
    // reaches the limit of the second.
    auto first = clock.withTimeout(20s, prompt.task());
    auto second = clock.withTimeout(20s, late.task());
    clock.advance(19s);
    prompt.complete(7);
    EXPECT_EQ(await(std::move(first)), 7);
    clock.advance(1s);
    EXPECT_THROW(await(std::move(second)), TimeoutError);
    // The task that was in time must have given up its timer as well.
    EXPECT_EQ(clock.activeTimers(), 0);
}

TEST(Async, CallersOfOneKeyShareOneFlight) {
    SingleFlight<QString> flights;
    const Completer<QString> answer;
    int starts = 0;
    const auto start = [&] { return ++starts, answer.task(); };
    auto first = flights.run("a", start);
    auto second = flights.run("a", start);
    answer.complete("done");
    EXPECT_EQ(await(std::move(first)), "done");
    EXPECT_EQ(await(std::move(second)), "done");
    EXPECT_EQ(starts, 1);
    // The key is free again once its flight has landed, so this call starts a new one instead of
    // reusing the old answer.
    await(flights.run("a", start));
    EXPECT_EQ(starts, 2);
}

TEST(Async, ASystemTimerCanStopItself) {
    const auto clock = makeSystemClock();
    int ticks = 0;
    Timer timer;
    // The timer is stopped from inside its own callback. The delay below leaves room for several
    // more ticks, which must not come.
    timer = clock->every(1ms, [&] {
        if (++ticks == 3)
            timer.stop();
    });
    ASSERT_EVENTUALLY(ticks == 3);
    await(clock->delay(10ms));
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace sv::test
