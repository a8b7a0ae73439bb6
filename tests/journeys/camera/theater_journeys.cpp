/*
 * Takes a film from the member's photo to a saved video, and through the ways in which the service
 * can refuse, lose or withhold it. The photo comes in by upload, with the makeover approved on the
 * way, or as an already approved asset handed over in the route. A request id stored with the
 * draft ties the page to its job, so restarts, lost answers and repeated creates are judged by
 * that id, the number of posts and the number of charges. Most journeys call approvedAsset before
 * openTheater, which already costs one charge and leaves approved.png behind for the route.
 */
#include "base/files.h"
#include "routes/beauty_routes.h"
#include "routes/studio_routes.h"
#include "sandbox/media/film.h"
#include "sandbox/media/picture.h"
#include "support/journey/journey.h"
#include "support/journey/makeover_approval.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QScopeGuard>

namespace sv::test {
namespace {

using sandbox::Fault;
constexpr auto jobsPath = "/v1/template-films/jobs";

struct TheaterJourney : Journey {
    TheaterJourney() { signIn(); }

    QString writePhoto(const QString& name = "me.png") {
        writeFileAtomically(machine.path(name), photo);
        return machine.path(name);
    }
    /// Drives the makeover page that the theater opened until the member approves its result.
    void approveMakeover() { ASSERT_TRUE(approveTheaterMakeover(*this)); }
    /// An image that the service approved as the member's own, as the selected-result actions hand it on.
    QString approvedAsset() {
        // The pending result is kept here and awaited only after the approval, because that press
        // is what completes it; awaiting it at once would wait for a press that never comes.
        auto approved = navigator().open(IdentityMakeoverRoute{writePhoto("approved.png")});
        press("makeover-consent");
        press("makeover-start");
        EXPECT_TRUE(advanceUntil([this] { return shows("makeover-approve"); }));
        press("makeover-approve");
        // A page that closes without a result gives an empty string, which callers can test for.
        const QString asset = await(std::move(approved)).value_or(QString());
        // The makeover page must be gone before a caller opens the theater, or its leftover button
        // could be taken for part of the next page.
        EXPECT_TRUE(waitUntil([this] { return !shows("makeover-approve"); }));
        return asset;
    }
    void openTheater(TemplateH3Route route = {}) {
        navigator().open(std::move(route));
        // Either button means that the page is ready: generate for a fresh draft, check for one
        // whose film is still under way.
        ASSERT_TRUE(waitUntil([this] { return shows("template-generate") || shows("template-check"); }));
        settle();
    }
    bool finishes() {
        return advanceUntil([this] { return shows("template-watch"); }, 2s);
    }
    Json history() const { return store().value("templateH3HistoryV1"); }
    // Matches the exact jobs path, so reads of a single job do not count, while a repeated create
    // does.
    size_t posts() { return sandbox.requests("POST", jobsPath).size(); }

    // All written photos share these bytes. Equal content therefore does not tell one upload from
    // another; the name of the kept file has to.
    const QByteArray photo = QByteArray::fromStdString(sandbox::samplePicture({240, 320}));
};

TEST_F(TheaterJourney, AnUploadedPhotoStarsInAFilmThatJoinsTheHistoryAndIsSaved) {
    openTheater();
    EXPECT_FALSE(item("template-generate")->isEnabled());
    press("template-camera");
    EXPECT_TRUE(waitUntil([this] { return !item("template-error")->property("text").toString().isEmpty(); }));
    // A camera that cannot deliver must leave the other way to a photo open.
    EXPECT_TRUE(item("template-upload")->isEnabled());

    machine.dialogs->filesToChoose << QStringList{writePhoto()};
    press("template-upload");
    approveMakeover();
    const QString kept = textAt(store().value("templateH3DraftV1"), "photo");
    // The chosen file is called me.png, so this prefix shows that the draft points to a copy of
    // the page's own, which does not depend on the member's file staying where it was.
    EXPECT_TRUE(QFileInfo(kept).fileName().startsWith("template-photo-")) << kept.toStdString();
    EXPECT_EQ(readFile(kept), photo);

    press("template-choice-my-arrival");
    type("template-caption", "  STAR ME  ");
    press("template-seconds-5");
    press("template-consent");
    sandbox.inject(jobsPath, Fault::hold());
    press("template-generate");
    // Generating brings up the makeover page again, and the film request is awaited after this
    // second approval. The charges at the end still count one makeover.
    approveMakeover();
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    // The request id is on disk before the request leaves.
    const Json draft = store().value("templateH3DraftV1");
    EXPECT_EQ(textAt(draft, "caption"), "  STAR ME  ");
    EXPECT_EQ(textAt(draft, "template"), "my-arrival");
    EXPECT_EQ(draft["seconds"], 5);
    EXPECT_FALSE(textAt(draft, "requestId").isEmpty());
    sandbox.release();

    ASSERT_TRUE(finishes());
    EXPECT_EQ(item("template-status")->property("text").toString(), "영상이 완성됐어요.");
    const auto sent = sandbox.requests("POST", jobsPath);
    ASSERT_EQ(sent.size(), 1u);
    const Json body = *parseJson(QByteArray::fromStdString(sent[0].body));
    // The draft keeps what was typed, spaces included, while the request carries it trimmed: "
    // STAR ME  " goes out as "STAR ME".
    EXPECT_EQ(body["caption"], "STAR ME");
    EXPECT_EQ(body["requestId"], draft["requestId"]);
    EXPECT_TRUE(shows("template-another"));
    EXPECT_FALSE(shows("template-generate"));

    // Read again and again, it is listed once.
    ASSERT_EVENTUALLY(history().size() == 1u);
    advance(20s);
    settle();
    ASSERT_EQ(history().size(), 1u);
    EXPECT_TRUE(shows("template-history-0"));

    const QString folder = machine.path("saved");
    QDir().mkpath(folder);
    machine.dialogs->saveFolder = folder;
    press("template-save");
    const QString asset = textAt(history()[0], "assetId");
    const QString saved = folder + "/Starvale-" + asset + ".mp4";
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(saved).size() > 0; }));
    const std::string member = sandbox.seededMember().uid;
    const QByteArray served = sandbox.with([&](sandbox::World& world) {
        return QByteArray::fromStdString(world.assets.bytes(member, asset.toStdString()));
    });
    EXPECT_EQ(readFile(saved), served);
    EXPECT_EQ(sandbox.charges().size(), 2u); // The makeover and the film.

    press("template-another");
    ASSERT_TRUE(waitUntil([this] { return shows("template-generate"); }));
    // Starting another film must clear the finished film's request id from the draft.
    ASSERT_EVENTUALLY(store().value("templateH3DraftV1")["requestId"] == nullptr);
}

// The draft names one photo: the uploaded one that another choice takes the place of goes.
TEST_F(TheaterJourney, ChoosingAgainLeavesOnlyTheChosenUploadInTheAccountsFolder) {
    openTheater();
    for (int time = 0; time < 3; ++time) {
        machine.dialogs->filesToChoose << QStringList{writePhoto()};
        press("template-upload");
        approveMakeover();
    }
    const QString kept = textAt(store().value("templateH3DraftV1"), "photo");
    EXPECT_EQ(readFile(kept), photo);
    // Comparing the lists checks number and name at once: after three uploads one file is left,
    // and it is the one the draft names.
    EXPECT_EQ(filesIn(store().folder(), "template-photo-*"), QStringList{QFileInfo(kept).fileName()});

    press("template-photo-1");
    // A packaged photo takes the place of the upload here, so the copy has to go even though no
    // new copy follows it.
    ASSERT_EVENTUALLY(filesIn(store().folder(), "template-photo-*").isEmpty());
    EXPECT_NE(textAt(store().value("templateH3DraftV1"), "photo"), kept);
}

TEST_F(TheaterJourney, AFilmIsSavedFromAFolderOfItsOwnThatGoesWithThePage) {
    const QString asset = approvedAsset();
    openTheater({.photo = machine.path("approved.png"), .approvedSourceId = asset});
    press("template-consent");
    press("template-generate");
    ASSERT_TRUE(finishes());
    ASSERT_EVENTUALLY(history().size() == 1u);
    const QString film = textAt(history()[0], "assetId");
    // What another local user left under the name that the film would take in a shared folder.
    const QString temporary = machine.platform.folders.temporary;
    const QStringList planted{QDir::temp().filePath("template-film-" + film + ".mp4"),
                              temporary + "/template-film-" + film + ".mp4"};
    for (const QString& file : planted)
        writeFileAtomically(file, "planted");
    // One planted file lies in the system's temporary folder. The guard removes both even when a
    // failed ASSERT leaves the test early.
    const auto removePlanted = qScopeGuard([&] { std::ranges::for_each(planted, removeFile); });

    machine.dialogs->saveFolder = machine.path("saved");
    QDir().mkpath(machine.dialogs->saveFolder);
    press("template-save");
    const QString saved = machine.dialogs->saveFolder + "/Starvale-" + film + ".mp4";
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(saved).size() > 0; }));
    const std::string member = sandbox.seededMember().uid;
    EXPECT_EQ(readFile(saved).toStdString(), sandbox.with([&](sandbox::World& world) {
        return world.assets.bytes(member, film.toStdString());
    }));
    // The page's folder lies in the screen's own, below the program's.
    const auto scratch = [&] {
        QStringList found;
        // Only directories are listed. The planted file in this folder matches the same name
        // pattern and would otherwise be counted as a second find.
        QDirIterator folder(temporary, {"template-film-*"}, QDir::Dirs | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
        while (folder.hasNext())
            found << folder.next();
        return found;
    };
    const QStringList folders = scratch();
    ASSERT_EQ(folders.size(), 1);
    // In Qt's permission flags the two lowest hex digits belong to group and others. 0x7700 &
    // 0x0077 gives 0 and passes; 0x7755 & 0x0077 gives 0x0055 and fails.
    EXPECT_EQ(QFileInfo(folders[0]).permissions().toInt() & 0x0077, 0);
    EXPECT_EQ(QFileInfo(temporary).permissions().toInt() & 0x0077, 0);

    navigator().back();
    ASSERT_EVENTUALLY(scratch().isEmpty());
}

TEST_F(TheaterJourney, AnApprovedResultSkipsTheUploadKeepsItsOwnDraftAndResumesAfterARestart) {
    const QString asset = approvedAsset();
    ASSERT_FALSE(asset.isEmpty());
    // The makeover has already uploaded its picture, so the later check compares with this count
    // and not with zero.
    const size_t uploads = sandbox.requests("POST", "/v1/beauty/assets").size();
    const QString photoFile = machine.path("approved.png");
    openTheater({.photo = photoFile, .approvedSourceId = asset});
    press("template-consent");
    press("template-generate");
    ASSERT_TRUE(waitUntil([this] { return shows("template-check"); }));
    EXPECT_FALSE(shows("makeover-approve"));
    const std::string key = "templateH3Result:" + asset.toStdString();
    ASSERT_EVENTUALLY(!textAt(store().value(key), "requestId").isEmpty());
    // Work on an approved result is stored under a key with the asset's id. The common draft stays
    // empty, so neither can overwrite the other.
    EXPECT_EQ(store().value("templateH3DraftV1"), Json());

    restart();
    openTheater({.photo = photoFile, .approvedSourceId = asset});
    EXPECT_TRUE(shows("template-check"));
    EXPECT_FALSE(item("template-upload")->isEnabled());
    ASSERT_TRUE(finishes());
    // The restarted page follows the stored request instead of creating the film anew, so there is
    // still one post and one film charge.
    EXPECT_EQ(posts(), 1u);
    EXPECT_EQ(sandbox.requests("POST", "/v1/beauty/assets").size(), uploads);
    EXPECT_EQ(sandbox.charges().size(), 2u);
    ASSERT_EVENTUALLY(history().size() == 1u);
}

TEST_F(TheaterJourney, ARefusedCreateLeavesTheWayOutOnceTheServiceDoesNotKnowTheJob) {
    const QString asset = approvedAsset();
    openTheater({.photo = machine.path("approved.png"), .approvedSourceId = asset});
    press("template-consent");
    sandbox.inject(jobsPath, Fault::status(403));
    // The create is refused and the first read meets a failing service. This fault is not marked
    // always(), so later reads get through to a service that has no such job.
    sandbox.inject(std::string(jobsPath) + "/*", Fault::status(503));
    press("template-generate");
    ASSERT_TRUE(waitUntil([this] { return !item("template-error")->property("text").toString().isEmpty(); }));
    // A service in trouble keeps the request: it may yet answer with the job.
    advance(8s);
    settle();
    EXPECT_TRUE(shows("template-check"));
    EXPECT_FALSE(shows("template-another"));
    // Unknown to the service, it stops counting as running.
    ASSERT_TRUE(advanceUntil([this] { return shows("template-another"); }, 4s));
    EXPECT_TRUE(item("template-consent")->isEnabled());
    press("template-another");
    ASSERT_TRUE(waitUntil([this] { return shows("template-generate"); }));
    // The way out also clears the stored request id, so the page does not go back to waiting for
    // the refused job.
    ASSERT_EVENTUALLY(store().value("templateH3Result:" + asset.toStdString())["requestId"] == nullptr);
    EXPECT_EQ(sandbox.charges().size(), 1u); // The makeover alone.
}

TEST_F(TheaterJourney, AFilmThatTheServiceLosesSightOfIsFollowedAndTheSameFilmGoesAgainUnderItsId) {
    const QString asset = approvedAsset();
    openTheater({.photo = machine.path("approved.png"), .approvedSourceId = asset});
    press("template-consent");
    press("template-generate");
    ASSERT_TRUE(waitUntil([this] { return posts() == 1 && shows("template-check"); }));
    const std::string first =
        textAt(Json::parse(sandbox.requests("POST", jobsPath).at(0).body), "requestId").toStdString();
    // The refusal covers reads alone and stays until clearFaults, so the page hears "unknown" each
    // time it asks.
    sandbox.inject(std::string(jobsPath) + "/*", Fault::status(404).only("GET").always());
    // Some fifty seconds of "unknown" are not the end of a paid film.
    for (int read = 0; read < 6; ++read) {
        advance(8s);
        settle();
    }
    EXPECT_TRUE(shows("template-check"));
    EXPECT_FALSE(shows("template-another"));
    EXPECT_FALSE(showsText("The earlier film could not be found."));

    const QString status = item("template-status")->property("text").toString();
    // The text is looked for again below once it should be gone; an empty one would make that
    // check meaningless.
    EXPECT_NE(status, "");

    ASSERT_TRUE(advanceUntil([this] { return shows("template-another"); }, 8s));
    EXPECT_TRUE(showsText("The earlier film could not be found."));
    // What the last answer said of the film's state is no longer true.
    EXPECT_FALSE(shows("template-status"));
    EXPECT_FALSE(showsText(status));
    press("template-another");
    ASSERT_TRUE(waitUntil([this] { return shows("template-generate"); }));
    press("template-consent");
    // The faults go before the new create; left in place, they would answer the reads of the
    // repeated film with 404 as well.
    sandbox.clearFaults();
    press("template-generate");
    // The same film goes under the kept id, and the service that still had it charges nothing more.
    ASSERT_TRUE(waitUntil([this] { return posts() == 2; }));
    EXPECT_EQ(textAt(Json::parse(sandbox.requests("POST", jobsPath).at(1).body), "requestId").toStdString(),
              first);
    ASSERT_TRUE(finishes());
    EXPECT_EQ(sandbox.charges().size(), 2u); // The makeover and one film.
}

TEST_F(TheaterJourney, ACreateThatNeverArrivedGoesAgainUnderItsIdWhenTheMemberChecks) {
    const QString asset = approvedAsset();
    openTheater({.photo = machine.path("approved.png"), .approvedSourceId = asset});
    press("template-consent");
    sandbox.inject(jobsPath, Fault::reset());
    press("template-generate");
    // The check button alone could show while the create is still in flight. Its being enabled
    // together with an error text marks the failed create as over.
    ASSERT_TRUE(waitUntil([this] {
        return shows("template-check") && item("template-check")->isEnabled() &&
               !item("template-error")->property("text").toString().isEmpty();
    }));
    // Fetches the list anew on each call; a copy taken once would never grow to the second post.
    const auto sent = [this] { return sandbox.requests("POST", jobsPath); };
    press("template-check");
    // Not a minute of "not found" first: the press itself sends the kept request.
    ASSERT_TRUE(waitUntil([&] { return sent().size() == 2; }));
    EXPECT_EQ(textAt(Json::parse(sent().at(1).body), "requestId"),
              textAt(Json::parse(sent().at(0).body), "requestId"));
    ASSERT_TRUE(finishes());
    EXPECT_EQ(sandbox.charges().size(), 2u); // The makeover and one film.
}

TEST_F(TheaterJourney, WhatTheFilmAnswersGoesWhenTheFilmShows) {
    const QString asset = approvedAsset();
    openTheater({.photo = machine.path("approved.png"), .approvedSourceId = asset});
    press("template-consent");
    // The create reaches the service but its answer is lost, and reads then deny the job. The page
    // is left with nothing but its own request id to find the film by.
    sandbox.inject(jobsPath, Fault::dropAnswer());
    sandbox.inject(std::string(jobsPath) + "/*", Fault::status(404).only("GET").always());
    press("template-generate");
    ASSERT_TRUE(waitUntil([this] { return shows("template-error"); }));
    ASSERT_TRUE(advanceUntil([this] { return showsText("The earlier film could not be found."); }, 8s));

    // The service knows the film again: the page's next read finds it, and the old lines go.
    sandbox.clearFaults();
    ASSERT_TRUE(finishes());
    EXPECT_TRUE(showsText("영상이 완성됐어요."));
    EXPECT_FALSE(shows("template-error"));
    // The film came back through a read: no second create was sent for it.
    EXPECT_EQ(posts(), 1u);
}

// A film that the member may not download says so, in place of a finished film with its buttons.
struct UnfetchableFilm : TheaterJourney, testing::WithParamInterface<const char*> {};

TEST_P(UnfetchableFilm, IsNotOfferedAsFinished) {
    const QString asset = approvedAsset();
    const std::string film = sandbox.with([](sandbox::World& world) {
        const std::string id =
            world.assets.add("someone-else", "video/mp4", sandbox::makeFilm(sandbox::samplePicture())).id;
        // The job finishes normally but names a film of another account, so what is tested is the
        // fetching of the result.
        world.jobs.answerNextWith("template-film", id);
        return id;
    });
    // Both cases use another account's film. "anotherAccounts" leaves the answer to the sandbox's
    // own rules, and "refused" forces a 403 on every read. The string_view compares the text,
    // where == on the raw parameter would compare pointers.
    if (std::string_view(GetParam()) == "refused")
        sandbox.inject("/v1/beauty/assets/" + film, Fault::status(403).only("GET").always());
    openTheater({.photo = machine.path("approved.png"), .approvedSourceId = asset});
    press("template-consent");
    press("template-generate");
    ASSERT_TRUE(advanceUntil([this] { return shows("template-another"); }, 2s));
    ASSERT_TRUE(waitUntil([this] { return showsText("The service sent a result that cannot be fetched."); }));
    // A watch or save button that came late would slip past the checks for absence, so pending
    // work is finished first.
    settle();
    EXPECT_FALSE(shows("template-watch"));
    EXPECT_FALSE(shows("template-save"));
    EXPECT_FALSE(showsText("영상이 완성됐어요."));
}

INSTANTIATE_TEST_SUITE_P(Theater, UnfetchableFilm, testing::Values("anotherAccounts", "refused"));

} // namespace
} // namespace sv::test
