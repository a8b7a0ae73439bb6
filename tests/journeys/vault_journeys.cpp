/*
 * Drives a finished camera film job through the running app and checks what the vault does with
 * its result. The fixture answers the job path with the id of a film seeded for one member, so
 * asking for the job is what sets off the download. The tests then follow the kept file through
 * saving, expiry, a kill, a failed download and a change of account, by looking at the vault's
 * folder, the results page and the sandbox's count of asset requests.
 */
#include "base/files.h"
#include "cloud/api/cloud_api.h"
#include "cloud/vault/temporary_result_vault.h"
#include "routes/saving_routes.h"
#include "sandbox/area.h"
#include "support/journey/journey.h"

namespace sv::test {
namespace {

constexpr auto jobPath = "/v1/camera-films/vault-journey";
constexpr auto assetPaths = "/v1/beauty/assets/*";

struct VaultJourney : Journey {
    VaultJourney() {
        sandbox.route("GET", jobPath, [this](sandbox::World&, const sandbox::Request&) {
            return sandbox::Response::json({{"state", "completed"}, {"assetId", id}});
        });
        signIn();
    }

    Task<Json> askForTheFinishedJob() { return service<CloudApi>().call("GET", jobPath); }
    QStringList vaultFiles() const { return filesIn(store().folder(), "temporary-result-*"); }

    // These initialise in declaration order and each builds on earlier ones: id needs member and
    // film, and button needs id. Moving one up would read a member that does not exist yet.
    const sandbox::Credentials member = sandbox.seededMember();
    const QByteArray film = QByteArray::fromStdString(sandbox::makeFilm(sandbox::samplePicture({64, 64}), 1));
    const QString id = QString::fromStdString(sandbox.with([this](sandbox::World& world) {
        return world.assets.add(member.uid, "video/mp4", film.toStdString()).id;
    }));
    const QString button = "temporary-download-" + id;
};

TEST_F(VaultJourney, AResultIsKeptSavedAndGoneADayLater) {
    await(askForTheFinishedJob());
    EXPECT_TRUE(store().value("temporaryGeneratedResultsV1").contains(id.toStdString()));
    const QString expiry = machine.clock->now().addSecs(24 * 3600).toString("yyyy-MM-dd HH:mm");

    navigator().open(TemporaryResultsRoute{});
    machine.dialogs->saveFolder = machine.root.path();
    press(button);
    ASSERT_EVENTUALLY(showsText("File saved."));
    EXPECT_TRUE(showsText("Generated video") && showsText("Expires " + expiry));
    EXPECT_EQ(readFile(machine.path("Starvale-" + id + ".mp4")), film);
    EXPECT_EQ(vaultFiles().filter(id + ".media").size(), 1);
    // A single asset request for the whole journey shows that the save was served from the kept
    // file.
    EXPECT_EQ(sandbox.requests("GET", assetPaths).size(), 1u);

    // The limit itself counts as expired: at 24 h less 1 ms the button still shows, and the last
    // millisecond takes away both row and files.
    advance(24h - 1ms);
    EXPECT_TRUE(shows(button));
    advance(1ms);
    ASSERT_EVENTUALLY(!shows(button) && vaultFiles().isEmpty());
    EXPECT_TRUE(showsText("No results are being kept."));
}

TEST_F(VaultJourney, ADownloadCutOffByAKillIsFetchedAtTheNextStart) {
    sandbox.inject(assetPaths, sandbox::Fault::stall());
    await(askForTheFinishedJob());
    // Waits for a stalled request and a file on disk, so that the copy below really holds a
    // half-done download.
    ASSERT_EVENTUALLY(sandbox.waiting() > 0 && !vaultFiles().isEmpty());

    // An orderly end tidies up, so the folder is put back as a kill at this moment would have left it.
    const std::filesystem::path folder = store().folder().toStdString(),
                                atTheKill = machine.path("kill").toStdString();
    copy(folder, atTheKill);
    quit();
    remove_all(folder);
    rename(atTheKill, folder);

    start();
    const QString kept = service<TemporaryResultVault>().file(id);
    ASSERT_EVENTUALLY(QFile::exists(kept));
    EXPECT_EQ(readFile(kept), film);
    // What the killed download left behind is owned by no download now, and goes at once.
    ASSERT_EVENTUALLY(vaultFiles().filter(".pending").isEmpty());
    advance(24h);
    ASSERT_EVENTUALLY(vaultFiles().isEmpty());
}

TEST_F(VaultJourney, AFailedDownloadIsFetchedOnReturnToTheForeground) {
    sandbox.inject(assetPaths, sandbox::Fault::status(503).always());
    await(askForTheFinishedJob());
    // Awaiting the failure proves that the download has ended before the fault is lifted, so the
    // file seen later must come from the return to the foreground.
    EXPECT_THROW(await(service<TemporaryResultVault>().ensure(id)), HttpError);

    sandbox.clearFaults();
    machine.platform.foreground->setWindowActive(false);
    machine.platform.foreground->setWindowActive(true);
    ASSERT_EVENTUALLY(QFile::exists(service<TemporaryResultVault>().file(id)));
}

TEST_F(VaultJourney, AnAnswerAfterAnAccountChangeIsFiledForNobody) {
    sandbox.inject(jobPath, sandbox::Fault::hold());
    auto answer = askForTheFinishedJob();
    ASSERT_EVENTUALLY(sandbox.waiting() > 0);
    const auto other = sandbox.addMember("other@starvale.test");
    signIn(other);
    sandbox.release();
    await(std::move(answer));

    // Neither the account that asked nor the one signed in when the answer came may own the
    // result.
    for (const auto& who : {other, member}) {
        signIn(who);
        navigator().open(TemporaryResultsRoute{});
        ASSERT_EVENTUALLY(showsText("No results are being kept."));
    }
    EXPECT_TRUE(sandbox.requests("GET", assetPaths).empty());
}

} // namespace
} // namespace sv::test
