/*
 * Plays the drama set page against the sandbox service. A shoot posts one create, then one start
 * for each of five cameras; the page reads the job until the cameras have ended and downloads the
 * stills into files named after job and camera. The store remembers the set on show and, apart
 * from it, the sets whose stills are still owed, which lets the page carry on after a restart or
 * after a newer set. The tests lose, delay or spoil single steps of this, then count starts,
 * downloads and charges to show that nothing is paid or fetched twice.
 */
#include "base/files.h"
#include "base/media/whole_media.h"
#include "camera/drama/drama_set_model.h"
#include "routes/camera_routes.h"
#include "sandbox/media/picture.h"
#include "support/journey/journey.h"
#include "support/journey/main_road.h"
#include "ui/navigation/navigator.h"

#include <QFile>

namespace sv::test {
namespace {

using sandbox::Fault;
constexpr auto createPath = "/v1/drama/jobs";
// While this shows, the member may shoot again, yet the set's id stays stored and the search goes
// on.
const QString lostSet = "The earlier set could not be found yet. This page keeps looking for it.";

struct DramaJourney : Journey {
    DramaJourney() { signIn(); }

    // The set id is also part of the store keys that jobId() and owedSets() read, so those helpers
    // follow this set only.
    void openSet() {
        navigator().open(DramaSetRoute{"kdrama-rain"});
        item("drama-shoot");
    }
    // The order matters: the button is enabled only after the picture is ready and consent is
    // given. The create is counted against the number before the press, so a second shoot in one
    // test waits for the second request, not the first. Requests that a fault loses are counted as
    // well.
    void shoot() {
        machine.dialogs->filesToChoose = {{MainRoad(*this).portrait()}};
        press("drama-pick");
        ASSERT_EVENTUALLY(item("drama-pick")->property("ready").toBool());
        press("drama-consent");
        ASSERT_EVENTUALLY(item("drama-shoot")->isEnabled());
        const std::size_t before = sandbox.requests("POST", createPath).size();
        press("drama-shoot");
        ASSERT_EVENTUALLY(sandbox.requests("POST", createPath).size() == before + 1);
    }
    // Read from the store at each call, so after a newer shoot it gives the newer id, and
    // stillFile() follows it. A test that needs the earlier id must copy it first.
    QString jobId() {
        return textAt(store().value("dramaStillsV1:" + sandbox.seededMember().uid + ":kdrama-rain"), "id");
    }
    /// The sets whose stills are owed.
    Json owedSets() { return store().value("dramaOwedV1:" + sandbox.seededMember().uid + ":kdrama-rain"); }
    QString stillFile(int n) { return store().pathFor(QString("drama-%1-cam%2.img").arg(jobId()).arg(n)); }
    // Asks for all five files but for the save button of camera 2 alone, the camera that a freshly
    // opened page shows as its main one.
    bool allStillsShow() {
        return advanceUntil([this] {
            for (int n = 1; n <= 5; ++n) {
                if (!QFile::exists(stillFile(n)) || !shows("drama-save-" + stillFile(2)))
                    return false;
            }
            return true;
        });
    }
    /// Camera starts that the service carried out.
    std::size_t camStarts() {
        std::size_t count = 0;
        // The pattern matches the create as well, whose path has no "/cam" in it. Starts that were
        // lost are listed too, and the status sorts them out.
        for (const auto& post : sandbox.requests("POST", "/v1/drama/*"))
            count += post.path.find("/cam") != std::string::npos && post.status == 200;
        return count;
    }
    int stillsOnDisk() {
        int count = 0;
        for (int n = 1; n <= 5; ++n)
            count += QFile::exists(stillFile(n));
        return count;
    }
    // The bytes as the service holds them, to compare with what the page wrote to disk.
    std::string served(const QString& assetId) {
        const std::string member = sandbox.seededMember().uid;
        return sandbox.with(
            [&](sandbox::World& world) { return world.assets.bytes(member, assetId.toStdString()); });
    }
};

TEST_F(DramaJourney, APlainSetShootsFiveCamerasKeepsEachStillAndSavesOne) {
    openSet();
    ASSERT_EVENTUALLY(showsText("1 free set today"));
    EXPECT_TRUE(showsText("● SAMPLE · CAM 2 (MAIN)"));
    EXPECT_FALSE(shows("drama-my-ptz") || shows("drama-film"));
    shoot();
    const std::string create = sandbox.requests("POST", createPath).at(0).body;
    // The id sent with the create is the one in the store. A create whose answer is lost can
    // therefore still be looked up.
    EXPECT_THAT(create, testing::HasSubstr("\"requestId\":\"" + jobId().toStdString() + "\""));
    EXPECT_THAT(create, testing::HasSubstr("\"setId\":\"kdrama-rain\""));
    ASSERT_EVENTUALLY(camStarts() == 5);
    ASSERT_EVENTUALLY(showsText("Rendering CAM 2…"));
    ASSERT_TRUE(allStillsShow());
    EXPECT_TRUE(showsText("● MY STILL · CAM 2 (MAIN)"));
    // The status follows the stills that have come.
    ASSERT_EVENTUALLY(!showsText("Making CAM 1–5 stills (1–2 min)"));
    ASSERT_EVENTUALLY(showsText("100P per set · balance 10000 P"));
    // Read at least twice, since the free set has been used up and the page now has to show the
    // price and the balance.
    EXPECT_GE(sandbox.requests("GET", "/v1/drama/status").size(), 2u);
    EXPECT_EQ(sandbox.charges().size(), 1u);

    // No further read once every camera has ended.
    const std::size_t reads = sandbox.requests("GET", "/v1/drama/" + jobId().toStdString()).size();
    // Time in which a page that went on reading would be noticed.
    advance(1min);
    EXPECT_EQ(sandbox.requests("GET", "/v1/drama/" + jobId().toStdString()).size(), reads);

    press("drama-tile-4");
    EXPECT_TRUE(showsText("Film Selected CAM 4"));
    machine.dialogs->saveFolder = machine.root.path();
    press("drama-save-" + stillFile(4));
    ASSERT_EVENTUALLY(showsText("Saved."));
    const std::string member = sandbox.seededMember().uid;
    const std::string id = jobId().toStdString();
    // The job's notes name the asset that each camera made, which gives the expected bytes
    // independently of the page.
    const Json job =
        sandbox.with([&](sandbox::World& world) { return world.jobs.get(member, "drama", id).notes; });
    const QString cam4 = QString::fromStdString(job["cam4"]["assetId"].get<std::string>());
    EXPECT_EQ(readFile(stillFile(4)).toStdString(), served(cam4));
    EXPECT_EQ(readFile(machine.root.path() + "/Starvale-drama-cam4.png").toStdString(), served(cam4));
}

TEST_F(DramaJourney, ACameraWhoseStartWasLostIsStartedAgainAlsoAfterARestartAndNothingIsFetchedTwice) {
    openSet();
    // The create and two starts pass; every later start is lost until the program quits.
    sandbox.inject("/v1/drama/*", Fault::reset().only("POST").after(3).always());
    shoot();
    ASSERT_TRUE(advanceUntil([this] { return stillsOnDisk() == 2; }));
    // Starts sent during this minute are lost too, so the count must stay at two and the shoot
    // stays held.
    advance(1min);
    EXPECT_EQ(camStarts(), 2u);
    EXPECT_EQ(stillsOnDisk(), 2);
    EXPECT_FALSE(item("drama-shoot")->isEnabled());

    restart();
    // Cleared only after the restart, so the page that was running cannot get its starts through.
    // The three that were missing come from the reopened page: 2 + 3 = 5.
    sandbox.clearFaults();
    openSet();
    ASSERT_EVENTUALLY(camStarts() == 5);
    ASSERT_TRUE(allStillsShow());
    EXPECT_EQ(sandbox.requests("POST", createPath).size(), 1u);
    EXPECT_EQ(sandbox.charges().size(), 1u);
    // Each still came down once: the two that were on disk were taken from there.
    EXPECT_EQ(sandbox.requests("GET", "/v1/beauty/assets/*").size(), 5u);
}

TEST_F(DramaJourney, ALostCameraStartIsSentAgainWithTheNextRead) {
    openSet();
    // Without always() the fault strikes once: the create and two camera starts pass, the third
    // camera start is lost, and its repeat gets through.
    sandbox.inject("/v1/drama/*", Fault::reset().only("POST").after(3));
    shoot();
    ASSERT_TRUE(allStillsShow());
    EXPECT_EQ(camStarts(), 5u);
}

TEST_F(DramaJourney, ALostCreateIsReadByItsIdAndOneTheServiceNeverHeardOfIsForgotten) {
    openSet();
    // The service carries out this create and only the answer is lost, so the page must find the
    // job by its id and not post again.
    sandbox.inject(createPath, Fault::dropAnswer());
    shoot();
    ASSERT_TRUE(allStillsShow());
    EXPECT_EQ(sandbox.requests("POST", createPath).size(), 1u);
    EXPECT_EQ(sandbox.charges().size(), 1u);

    navigator().back();
    openSet();
    // This create never reaches the service, so there is no job to find and no second charge.
    sandbox.inject(createPath, Fault::reset());
    shoot();
    // The service is given a while to come to know the job before it is forgotten.
    ASSERT_TRUE(advanceUntil([this] {
        return store().value("dramaStillsV1:" + sandbox.seededMember().uid + ":kdrama-rain").is_null();
    }));
    ASSERT_EVENTUALLY(item("drama-shoot")->isEnabled() && shows("drama-status"));
    EXPECT_FALSE(shows("drama-my-ptz"));
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

TEST_F(DramaJourney, ASetThatTheServiceLosesSightOfIsKeptAndLookedForUntilItIsFoundAgain) {
    openSet();
    shoot();
    ASSERT_EVENTUALLY(showsText("Rendering CAM 2…"));
    const QString id = jobId();
    sandbox.inject("/v1/drama/" + id.toStdString(), Fault::status(404).only("GET").always());
    // After 50 seconds of "not found" the set still counts as under way. Only later does the page
    // give the shoot free and show its message.
    advance(50s);
    settle();
    EXPECT_FALSE(item("drama-shoot")->isEnabled());
    ASSERT_TRUE(advanceUntil([this] { return showsText(lostSet); }));
    // The id must outlive the message, as it is all by which the set can be found again.
    EXPECT_EQ(jobId(), id);
    EXPECT_TRUE(item("drama-shoot")->isEnabled());
    EXPECT_EQ(sandbox.charges().size(), 1u);

    // The service knows it again: the set shows with its stills, and the message goes.
    advance(5min);
    sandbox.clearFaults();
    ASSERT_TRUE(allStillsShow());
    EXPECT_FALSE(showsText(lostSet));
    EXPECT_EQ(jobId(), id);
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

TEST_F(DramaJourney, ASetIsUnderWayUntilEachOfItsStillsHasComeDown) {
    openSet();
    shoot();
    ASSERT_EVENTUALLY(camStarts() == 5);
    // Holds the downloads open without an answer, which keeps the page in the state between
    // finished cameras and saved stills.
    sandbox.inject("/v1/beauty/assets/*", Fault::stall().only("GET").always());
    ASSERT_TRUE(advanceUntil([this] { return sandbox.waiting() > 0; }));
    settle();
    EXPECT_TRUE(showsText("Saving the CAM 1–5 stills…"));
    EXPECT_EQ(item("drama-shoot")->property("label"), "Shooting…");
    EXPECT_FALSE(item("drama-shoot")->isEnabled());
    // Both calls are needed: clearing lets new downloads pass, and release() lets go of those
    // already waiting.
    sandbox.clearFaults();
    sandbox.release();
    ASSERT_TRUE(allStillsShow());
    ASSERT_EVENTUALLY(item("drama-shoot")->isEnabled());
    EXPECT_FALSE(showsText("Saving the CAM 1–5 stills…"));
    // The owed entry may go a little after the stills show, hence the further wait.
    EXPECT_TRUE(advanceUntil([this] { return owedSets().is_null(); }));
}

// A set whose stills are all on disk is whole at the next opening: the page checks its files, and says
// nothing of saving them nor holds its shoot meanwhile, at any moment.
TEST_F(DramaJourney, ASetThatIsWholeOpensWithoutSavingItsStillsAgain) {
    openSet();
    shoot();
    ASSERT_TRUE(allStillsShow());
    navigator().back();
    // Taken after the first showing, so any download by the second opening would raise it.
    const std::size_t downloads = sandbox.requests("GET", "/v1/beauty/assets/*").size();

    QStringList lines;
    bool held = false;
    // Connected before the page opens, to hear its changes from the start. A message that shows
    // for a moment would slip past a check made now and then, so the status is noted at each
    // change. With the page as context, the inner connection ends when the page does.
    const QMetaObject::Connection pages = QObject::connect(&navigator(), &Navigator::stackChanged, [&] {
        if (auto* page = qobject_cast<DramaSetModel*>(navigator().top()))
            QObject::connect(page, &ScreenModel::changed, page, [&, page] {
                lines << page->status();
                held = held || page->inProgress();
            });
    });
    openSet();
    ASSERT_TRUE(allStillsShow());
    QObject::disconnect(pages);
    EXPECT_FALSE(lines.contains("Saving the CAM 1–5 stills…")) << lines.join(" | ").toStdString();
    EXPECT_FALSE(held);
    EXPECT_EQ(sandbox.requests("GET", "/v1/beauty/assets/*").size(), downloads);
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

// A set that the page lost while it showed it is looked for on, as the page says, also once a newer set
// shows in its place: while the page stays open, at the pace of its reads, and at the next opening.
struct ReplacedLostSet : DramaJourney, testing::WithParamInterface<bool> {};

TEST_P(ReplacedLostSet, IsFetchedOnceTheServiceKnowsItAgain) {
    // True leaves the page and opens it again; false leaves it open throughout.
    const bool reopen = GetParam();
    openSet();
    // Must come before the shoot, since it applies to the next job that is created.
    sandbox.with([](sandbox::World& world) { world.jobs.hideNext("drama", 3min); });
    shoot();
    const QString earlier = jobId();
    ASSERT_TRUE(advanceUntil([this] { return showsText(lostSet); }));
    // The picture and the consent of the first shoot still stand, so the button alone is enough
    // and shoot() would pick them again.
    press("drama-shoot");
    ASSERT_TRUE(allStillsShow());
    ASSERT_NE(jobId(), earlier);
    // The newer set drops out once its stills are down, which leaves the earlier one as the single
    // entry.
    EXPECT_TRUE(advanceUntil([this] { return owedSets().size() == 1; }));

    if (reopen) {
        // Lets the time for which the job is hidden run out before the page opens again.
        advance(3min);
        navigator().back();
        openSet();
    }
    ASSERT_TRUE(advanceUntil([&] { return owedSets().is_null(); }, 5s));
    // The paths are built from the copied id, because stillFile() now names the files of the newer
    // set. Each must hold whole media, not merely exist.
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(isWholeMedia(store().pathFor(QString("drama-%1-cam%2.img").arg(earlier).arg(n)))) << n;
    // One charge for each of the two shoots; finding the earlier set again adds none.
    EXPECT_EQ(sandbox.charges().size(), 2u);
    // The page shows the newer set.
    EXPECT_TRUE(shows("drama-save-" + stillFile(2)));
}

INSTANTIATE_TEST_SUITE_P(Drama, ReplacedLostSet, testing::Bool(), [](const auto& info) {
    return info.param ? "AtTheNextOpening" : "WhileThePageStaysOpen";
});

TEST_F(DramaJourney, StillsUnderIdsThatNothingIsFetchedBySayOnceSoAndCostNothingMore) {
    openSet();
    const std::string member = sandbox.seededMember().uid;
    int shoots = 0;
    // Ids that must not end up in a path or a request: ones with slashes or dots, one of 5000
    // characters, and one of 31 letters and a newline, where only the last of 32 characters is
    // wrong.
    for (const std::string& id : std::vector<std::string>{"../../escape", "a/b", "..", std::string(5000, 'a'),
                                                          std::string(31, 'a') + "\n"}) {
        sandbox.with([&](sandbox::World& world) { world.jobs.answerNextWith("drama", id); });
        // Only the first round picks a picture and consents; later rounds just press the button.
        // The increment happens here, so below this line the count includes the current round.
        if (shoots++ == 0) {
            shoot();
        } else {
            ASSERT_EVENTUALLY(item("drama-shoot")->isEnabled());
            press("drama-shoot");
        }
        ASSERT_TRUE(advanceUntil([this] {
            return showsText("The stills of CAM 1, 2, 3, 4, 5 came in a form that cannot be fetched.");
        })) << id.size();
        EXPECT_FALSE(showsText("Making CAM 1–5 stills (1–2 min)"));
        EXPECT_FALSE(shows("drama-monitor-rendering"));
        EXPECT_EQ(stillsOnDisk(), 0);
        // Nothing more is paid until the member presses the priced button again.
        advance(2min);
        settle();
        // One charge per round, so the third id must find exactly three. The length is printed in
        // place of the id, which may be very long.
        EXPECT_EQ(sandbox.charges().size(), std::size_t(shoots)) << id.size();
        EXPECT_TRUE(item("drama-shoot")->isEnabled());
    }
    // Over all the rounds no download was even tried.
    EXPECT_EQ(sandbox.requests("GET", "/v1/beauty/assets/*").size(), 0u);
}

TEST_F(DramaJourney, AStillThatFailsToComeDownIsFetchedAtTheNextRead) {
    openSet();
    shoot();
    ASSERT_EVENTUALLY(camStarts() == 5);
    // Fails a single download. The still has to arrive without a new camera start or any action by
    // the member.
    sandbox.inject("/v1/beauty/assets/*", Fault::status(500).only("GET"));
    ASSERT_TRUE(allStillsShow());
}

// Another account's still: its download is answered "not found" however often it is asked for.
TEST_F(DramaJourney, StillsThatTheServiceDoesNotHandOverEndTheirCamerasWithAMessageAfterAMinute) {
    openSet();
    // The id has the usual form, so unlike the malformed ones it is asked for, and the page first
    // says that it is saving the stills.
    const std::string foreign = sandbox.with([](sandbox::World& world) {
        return world.assets.add("someone-else", "image/png", sandbox::samplePicture({64, 64})).id;
    });
    sandbox.with([&](sandbox::World& world) { world.jobs.answerNextWith("drama", foreign); });
    shoot();
    ASSERT_TRUE(advanceUntil([this] { return showsText("Saving the CAM 1–5 stills…"); }));
    EXPECT_FALSE(item("drama-shoot")->isEnabled());
    ASSERT_TRUE(advanceUntil([this] {
        return showsText("The stills of CAM 1, 2, 3, 4, 5 came in a form that cannot be fetched.");
    }));
    EXPECT_TRUE(item("drama-shoot")->isEnabled());
    EXPECT_EQ(stillsOnDisk(), 0);
    EXPECT_EQ(sandbox.charges().size(), 1u);
    // Nothing may stay owed, or the page would go on looking for stills that it cannot get.
    EXPECT_TRUE(advanceUntil([this] { return owedSets().is_null(); }));
}

TEST_F(DramaJourney, AFilmOfCamera3ComesBackToThePageAndPlaysInTheOwnStillsConsole) {
    openSet();
    shoot();
    ASSERT_TRUE(allStillsShow());
    press("drama-tile-3");
    press("drama-film");
    ASSERT_EVENTUALLY(shows("drama-film-page") && item("camera-video-shoot")->isEnabled());
    EXPECT_TRUE(showsText("CAM 3"));
    press("camera-video-shoot");
    ASSERT_TRUE(advanceUntil([this] { return shows("camera-video-save"); }));
    const std::string created = sandbox.requests("POST", "/v1/camera-films/jobs").at(0).body;
    EXPECT_THAT(created, testing::HasSubstr("\"scene\":\"drama\""));
    EXPECT_THAT(created, testing::HasSubstr("\"stillJobId\":\"" + jobId().toStdString() + "\""));

    navigator().back();
    // The film lies beside the stills, under the same job id and camera number.
    const QString film = store().pathFor(QString("drama-%1-cam3-film.mp4").arg(jobId()));
    const auto* page = qobject_cast<const DramaSetModel*>(navigator().top());
    ASSERT_TRUE(page);
    // The page returned to is the one opened before the film was made, so it has to take the film
    // up by itself.
    ASSERT_EVENTUALLY(page->films().value(3) == film);
    // Films are listed per member and scene; this test makes one, so it is the first entry.
    const Json entry = store().value("cameraFilmsV1:" + sandbox.seededMember().uid + ":drama")[0];
    EXPECT_EQ(readFile(film).toStdString(), served(textAt(entry, "assetId")));

    press("drama-my-ptz");
    ASSERT_EVENTUALLY(shows("ptz-console"));
    const auto console = std::any_cast<PtzConsoleRoute>(requested.last().second);
    // Sources are looked up by camera number. Camera 3 brings both its film and its still, so the
    // film does not replace the still.
    EXPECT_EQ(console.sources.value(3).video, film);
    EXPECT_EQ(console.sources.value(3).still, stillFile(3));
    EXPECT_EQ(console.sources.value(2).still, stillFile(2));
    EXPECT_EQ(console.sources.value(5).focal, 14);
}

TEST_F(DramaJourney, AStudioSetShowsTheControlsBesideItsPartPage) {
    navigator().open(DramaSetRoute{"studio-sofa"});
    ASSERT_EVENTUALLY(showsText("Over-shoulder CU") && shows("drama-pc-sample-ptz"));
    // The source items count from 0, so item 3 stands for camera 4, the one that the labels and
    // the opened console name.
    press("pc-source-3");
    ASSERT_EVENTUALLY(showsText("Sample PTZ console · camera 4"));
    press("drama-pc-sample-ptz");
    ASSERT_EVENTUALLY(showsText("PGM · CAM 4 · 35mm"));
}

} // namespace
} // namespace sv::test
