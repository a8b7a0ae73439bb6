#include "base/errors.h"
#include "base/file_failure.h"
#include "cloud/api/cloud_failure.h"
#include "cloud/api/ids.h"
#include "cloud/jobs/owed_results.h"
#include "support/basics/sandbox_fixture.h"
#include "support/basics/warnings.h"

#include <gmock/gmock.h>

#include <cerrno>

namespace sv::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OwedResults, AJobIsSettledOnlyOnceEachResultIsKeptOrHasFailed) {
    ManualClock clock;
    OwedResults job(clock, 10s);
    EXPECT_TRUE(job.isSettled());
    for (const QString cam : {"1", "2", "3"})
        job.owe(cam);
    job.keep("2");
    EXPECT_FALSE(job.isSettled());
    EXPECT_EQ(job.owed(), QStringList({"1", "3"}));

    // Naming a result again, as each read of the job does, keeps what became of it.
    job.owe("2");
    job.fail("1", "CAM 1 failed");
    job.fail("2", "too late");
    EXPECT_TRUE(job.isKept("2"));
    EXPECT_FALSE(job.isSettled());
    job.keep("3");
    EXPECT_TRUE(job.isSettled());
    EXPECT_THAT(job.failures(), ElementsAre(Pair(QString("1"), QString("CAM 1 failed"))));

    job.clear();
    job.owe("1");
    EXPECT_TRUE(job.isOwed("1"));
}

TEST(OwedResults, AFetchFailsOnlyWhenAskingAgainBringsTheSame) {
    const CloudFailure unknown("gone", "service_unavailable", 404);
    const CloudFailure lost("no answer", "network");
    const CloudFailure trouble("busy", {}, 503);
    struct Case {
        const char* name;
        std::function<bool(OwedResults&, ManualClock&)> failsBy;
        bool fails;
    };
    const std::vector<Case> cases = {
        {"an id that is none",
         [](OwedResults& job, ManualClock&) { return job.fetchFailed("r", UnusableResult()); }, true},
        {"a refusal",
         [](OwedResults& job, ManualClock&) { return job.fetchFailed("r", CloudFailure("no", {}, 403)); },
         true},
        // The disk, not the service, refused: the result is fetched again once it can be written.
        {"a file that this computer could not write",
         [](OwedResults& job, ManualClock&) {
             return job.fetchFailed("r", FileError("No space left on device"));
         },
         false},
        {"no answer, a service in trouble, for an hour",
         [&](OwedResults& job, ManualClock& clock) {
             for (int read = 0; read < 360; ++read) {
                 if (job.fetchFailed("r", read % 2 ? lost : trouble))
                     return true;
                 clock.advance(10s);
             }
             return false;
         },
         false},
        // Seven reads over a minute at a pace of ten seconds, the lost answers between them counting for
        // nothing.
        {"a minute of not found",
         [&](OwedResults& job, ManualClock& clock) {
             for (int read = 1; read < 7; ++read) {
                 if (job.fetchFailed("r", unknown) || job.fetchFailed("r", lost))
                     return true;
                 clock.advance(10s);
             }
             return job.fetchFailed("r", unknown);
         },
         true},
        {"not found thirty times in a few seconds",
         [&](OwedResults& job, ManualClock& clock) {
             for (int read = 0; read < 30; ++read) {
                 if (job.fetchFailed("r", unknown))
                     return true;
                 clock.advance(1s);
             }
             return false;
         },
         false},
    };
    for (const Case& row : cases) {
        ManualClock clock;
        OwedResults job(clock, 10s);
        job.owe("r");
        job.owe("other");
        EXPECT_EQ(row.failsBy(job, clock), row.fails) << row.name;
        EXPECT_EQ(job.hasFailed("r"), row.fails) << row.name;
        EXPECT_TRUE(job.isOwed("other")) << row.name;
        if (row.fails)
            EXPECT_THAT(job.failures(), ElementsAre(Pair(QString("r"), UnusableResult().message())))
                << row.name;
    }

    // A kept result stays kept, whatever a late fetch of it answers.
    ManualClock clock;
    OwedResults job(clock, 10s);
    job.keep("r");
    EXPECT_FALSE(job.fetchFailed("r", UnusableResult()));
    EXPECT_TRUE(job.isSettled());
}

TEST(OwedResults, SaysWhileThisComputerCannotSaveAResultUntilOneIsKept) {
    ManualClock clock;
    OwedResults job(clock, 10s);
    job.owe("cam1");
    job.owe("cam2");
    EXPECT_EQ(job.cannotSaveText(), "");

    // A file that the program refused of itself says nothing of the disk.
    EXPECT_FALSE(job.fetchFailed("cam1", fileRefused("The file is too large", "/a/cam1.png", 0)));
    EXPECT_EQ(job.cannotSave(), RefusedFile::Cause::Other);

    struct Case {
        int code;
        RefusedFile::Cause cause;
    };
    for (const Case row :
         {Case{ENOSPC, RefusedFile::Cause::NoSpace}, Case{EDQUOT, RefusedFile::Cause::NoSpace},
          Case{EACCES, RefusedFile::Cause::NotWritable}, Case{EROFS, RefusedFile::Cause::NotWritable},
          Case{EPERM, RefusedFile::Cause::NotWritable}}) {
        SCOPED_TRACE(qt_error_string(row.code).toStdString());
        const QString reason = qt_error_string(row.code);
        const auto logged = [before = loggedLines().size()] {
            return loggedLines().mid(before).filter("could not be saved");
        };
        // The result stays owed at each retry; the system's reason is logged once for the stretch.
        for (int fetch = 0; fetch < 3; ++fetch) {
            EXPECT_FALSE(job.fetchFailed(
                "cam1", std::make_exception_ptr(fileRefused(reason, "/account/cam1.png", row.code))));
            clock.advance(10s);
        }
        EXPECT_TRUE(job.isOwed("cam1"));
        EXPECT_EQ(job.cannotSave(), row.cause);
        EXPECT_NE(job.cannotSaveText(), "");
        ASSERT_EQ(logged().size(), 1);
        EXPECT_THAT(logged()[0].toStdString(), testing::HasSubstr(reason.toStdString()));
        EXPECT_THAT(logged()[0].toStdString(), testing::HasSubstr("cam1.png"));

        // A fetch that fails otherwise meanwhile says nothing new; the first result kept ends the message.
        EXPECT_FALSE(job.fetchFailed("cam2", CloudFailure("no answer", "network")));
        EXPECT_EQ(job.cannotSave(), row.cause);
        job.keep("cam2");
        EXPECT_EQ(job.cannotSave(), RefusedFile::Cause::Other);
        EXPECT_EQ(job.cannotSaveText(), "");
        job.clear();
        job.owe("cam1");
        job.owe("cam2");
    }
}

// Every page takes its line from here: while a result is owed and cannot be saved, the words that this
// computer cannot save replace the page's own, and the first result kept brings the page's own back.
TEST(OwedResults, GivesThePageItsSavingLineOrThatThisComputerCannotSave) {
    ManualClock clock;
    OwedResults job(clock, 10s);
    const auto full = [] { return fileRefused("No space left on device", "/account/cam.png", ENOSPC); };
    const QString unsaved = OwedResults::cannotSaveText(RefusedFile::Cause::NoSpace);
    job.owe("cam1");
    job.owe("cam2");
    job.owe("cam3");
    EXPECT_EQ(job.savingLine("Saving"), "Saving");

    job.fetchFailed("cam1", full());
    job.fetchFailed("cam2", full());
    EXPECT_EQ(job.savingLine("Saving"), unsaved);
    EXPECT_EQ(job.savingLine("Saving", "Not saved yet"), "Not saved yet");
    EXPECT_EQ(job.savingLineOf("cam2", "Saving"), unsaved);
    EXPECT_EQ(job.savingLineOf("other", "Saving"), "Saving");

    job.keep("cam1");
    EXPECT_EQ(job.savingLine("Saving"), "Saving");
    EXPECT_EQ(job.savingLineOf("cam2", "Saving"), "Saving");
    EXPECT_EQ(job.savingLineOf("cam1", "Saving"), "Saving");

    // A result that fails otherwise while the disk is full leaves nothing owed to complain of.
    job.fetchFailed("cam2", full());
    job.fail("cam2", "gone");
    job.fail("cam3", "gone");
    EXPECT_EQ(job.savingLine(""), "");
}

using OwedJobs = SandboxTest;

TEST_F(OwedJobs, ANewerJobIsListedBesideAnOwedOneAndEachLeavesOnlyOnceSettled) {
    const std::string key = "owed:set";
    await(listOwedJob(store, key, "first", {{"sourceId", "a"}}));
    await(store->change([&](Json& state) {
        state["request"] = "second";
        listOwedJob(state, key, "second");
        // Listing it again, as a create that is sent again does, keeps its record.
        listOwedJob(state, key, "first", {{"sourceId", "b"}});
    }));

    // What a start after a kill finds.
    const auto reopened = openStore("account");
    const auto listed = owedJobs(*reopened, key);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].first, "first");
    EXPECT_EQ(listed[0].second, Json({{"sourceId", "a"}}));
    EXPECT_EQ(listed[1].first, "second");

    await(settleOwedJob(store, key, "first"));
    EXPECT_FALSE(isOwedJob(*store, key, "first"));
    EXPECT_TRUE(isOwedJob(*store, key, "second"));
    await(settleOwedJob(store, key, "second"));
    EXPECT_EQ(store->value(key), Json());
    EXPECT_EQ(store->value("request"), "second");
    EXPECT_TRUE(owedJobs(*openStore("account"), key).empty());

    // A key that holds something else lists nothing and is left alone until a job is listed.
    await(store->set(key, "broken"));
    EXPECT_TRUE(owedJobs(*store, key).empty());
    await(settleOwedJob(store, key, "first"));
    EXPECT_EQ(store->value(key), "broken");
}

TEST_F(OwedJobs, AJobThatTheServiceHasNotKnownForADayIsAskedForOnceADay) {
    const std::string key = "owed:set";
    const auto due = [&] {
        QStringList ids;
        for (const auto& [id, record] : owedJobsDue(*store, key, clock()))
            ids << id;
        return ids;
    };
    const auto read = [&](const QString& id, bool unknown) {
        await(noteOwedJobRead(store, key, id, unknown, clock()));
    };
    // As a list stored before the pace was kept: its records lack "lookedFor".
    await(store->set(key, Json{{"gone", {{"sourceId", "a"}}}, {"found", {{"sourceId", "b"}}}}));
    EXPECT_EQ(due(), QStringList({"gone", "found"}));

    // Within the first day of "not found", every opening asks.
    read("gone", true);
    read("found", false);
    EXPECT_EQ(valueAt(store->value(key), "found"), Json({{"sourceId", "b"}}));
    clock().advance(23h);
    read("gone", true);
    EXPECT_EQ(due(), QStringList({"gone", "found"}));

    // A day on it is asked once, and then only a day later.
    clock().advance(1h);
    EXPECT_EQ(due(), QStringList({"gone", "found"}));
    read("gone", true);
    for (const auto later : {0h, 1h, 22h}) {
        clock().advance(later);
        EXPECT_EQ(due(), QStringList({"found"}));
    }
    clock().advance(1h);
    EXPECT_EQ(due(), QStringList({"gone", "found"}));

    // What a start after a kill finds, and the service knowing it again ends the pace.
    read("gone", true);
    const auto reopened = openStore("account");
    EXPECT_EQ(owedJobsDue(*reopened, key, clock()).size(), 1u);
    read("gone", false);
    EXPECT_EQ(due(), QStringList({"gone", "found"}));
    EXPECT_EQ(valueAt(store->value(key), "gone"), Json({{"sourceId", "a"}}));

    // A job that is no longer listed is not listed again by a late answer.
    await(settleOwedJob(store, key, "gone"));
    read("gone", true);
    EXPECT_FALSE(isOwedJob(*store, key, "gone"));
}

TEST(OwedJobsLine, SaysHowManyEarlierResultsAreStillLookedFor) {
    EXPECT_EQ(earlierResultsText(0), "");
    EXPECT_THAT(earlierResultsText(50).toStdString(), testing::HasSubstr("50"));
}

} // namespace
} // namespace sv::test
