/*
 * Covers the vault that keeps finished results for a day: reading media from answers, recording
 * them, fetching their files once, and dropping them when they expire or the account changes. An
 * answer to a cloud call passes an observer that the session installs; it writes a record into the
 * store under the asset's id, and the vault then downloads the file into the store's folder. The
 * fixture's askFor() sets that path in motion, and open() stands for a restart on the same store.
 * Time comes from the test clock, so expiry is reached by moving it.
 */
#include "base/files.h"
#include "base/partial_files.h"
#include "cloud/vault/temporary_result_session.h"
#include "cloud/vault/vault_files.h"
#include "core/auth/sign_in_state.h"
#include "sandbox/media/picture.h"
#include "support/basics/processor_time.h"
#include "support/basics/sandbox_fixture.h"

#include <QDir>

namespace sv::test {
namespace {

// Holds one object that maps each asset id to its record of owner, kind, creation and expiry.
constexpr auto storeKey = "temporaryGeneratedResultsV1";
constexpr auto assetPaths = "/v1/beauty/assets/*";

TEST(CompletedMedia, ReadsEachKindOfAnswer) {
    const QString a(32, 'a'), b(32, 'b');
    // Which field names the asset, which state counts as finished and which kind results all
    // depend on the path. "$A" and "$B" stand for two well-formed ids and are filled in before
    // parsing.
    const struct {
        const char* path;
        const char* answer;
        // What must come out, in order. Unfinished or failed entries, ids of the wrong form, paths
        // that are not read and steps that are no objects give nothing, yet a finished step counts
        // even while its sequence runs. In the last case one asset is both the film and an
        // accepted image: it is reported once, as a video.
        std::vector<CompletedMedia> media;
    } cases[] = {
        {"/v1/identity-makeovers/x", R"({"state":"completed","assetId":"$A"})", {{a, "image"}}},
        {"/v1/identity-makeovers/x", R"({"state":"running","assetId":"$A"})", {}},
        {"/v1/identity-makeovers/x", R"({"state":"completed","assetId":"../x"})", {}},
        {"/v1/jobs", R"({"state":"completed","assetId":"$A"})", {}},
        {"/v1/taste/jobs/request/x", R"({"state":"succeeded","resultAssetId":"$A"})", {{a, "image"}}},
        {"/v1/taste/sequences",
         R"({"state":"running","steps":[7,{"state":"succeeded","resultAssetId":"$B"}]})",
         {{b, "image"}}},
        {"/v1/camera-films/x", R"({"state":"completed","assetId":"$A"})", {{a, "video"}}},
        {"/v1/template-films/jobs", R"({"status":"completed","assetId":"$A"})", {{a, "video"}}},
        {"/v1/beauty/makeup-film/jobs", R"({"state":"completed","master":"$A"})", {{a, "video"}}},
        {"/v1/beauty/projects/x",
         R"({"master":"$B","operations":{"1":{"state":"review","kind":"candidate","assetId":"$A"}}})",
         {{a, "image"}, {b, "video"}}},
        {"/v1/beauty/projects",
         R"({"filmAsset":"$A","operations":{"1":{"state":"accepted","kind":"image","assetId":"$A"},)"
         R"("2":{"state":"failed","kind":"film","assetId":"$B"}}})",
         {{a, "video"}}},
    };
    for (const auto& test : cases) {
        const Json answer = *parseJson(QString(test.answer).replace("$A", a).replace("$B", b).toUtf8());
        EXPECT_TRUE(completedMedia(test.path, answer) == test.media) << test.path << " " << test.answer;
    }
}

// Every successful answer passes through this reader, so a project of many operations must not make it
// search what it has found for each one.
TEST(CompletedMedia, ReadsAProjectOfManyOperationsInLinearTime) {
    QByteArray text = R"({"operations":{)";
    for (int i = 0; i < 99'999; ++i) {
        // Each operation gets a different asset id, its number in hex padded to 32 digits, so no
        // entry can be dropped as a duplicate.
        text += (i ? ",\"" : "\"") + QByteArray::number(i) +
                R"(":{"state":"review","kind":"image","assetId":")" +
                QString::number(i, 16).rightJustified(32, '0').toLatin1() + "\"}";
    }
    const Json answer = *parseJson(text + "}}");
    std::vector<CompletedMedia> media;
    // Processor time is measured, so time spent waiting while other processes run does not count
    // against the limit.
    EXPECT_LT(processorTimeOf([&] { media = completedMedia("/v1/beauty/projects/x", answer); }), 5s);
    ASSERT_EQ(media.size(), 99'999u);
    // The key "99998" comes last both in the order written and when keys are sorted as text, so
    // the last entry is known either way.
    EXPECT_EQ(media.back().assetId, QString::number(99'998, 16).rightJustified(32, '0'));
}

// The members are set up before the constructor's body runs open(). Their order matters: the
// asset's id is made from the owner and the picture declared above it.
struct Vault : SandboxTest {
    Vault() { open(); }

    void open() {
        // The old session must end before its successor starts, so that the two never observe the
        // same answers.
        session.reset();
        session.emplace(store, services->find<CloudApi>(), services->find<SignInState>(), machine.clock);
        // Null when the session has no vault, as for a guest.
        vault = session->vault();
    }

    QString addAsset(const std::string& bytes) {
        return QString::fromStdString(sandbox.with([&](sandbox::World& world) {
            return world.assets.add(owner.toStdString(), "image/png", bytes).id;
        }));
    }

    /// Asks for the state of a job that has made the asset.
    Task<Json> askFor(const QString& asset) {
        // The route is registered anew on each call, so the answer names the asset asked for last.
        // The asset is captured by value because the handler stays with the sandbox after this
        // function has returned.
        sandbox.route("GET", "/v1/identity-makeovers/finished",
                      [=](sandbox::World&, const sandbox::Request&) {
                          return sandbox::Response::json({{"state", "completed"}, {"assetId", asset}});
                      });
        return cloud().call("GET", "/v1/identity-makeovers/finished");
    }

    QStringList files() const { return filesIn(folder, "temporary-result-*"); }

    const QString owner = sandbox.memberId();
    const QString folder = store->folder();
    const std::string picture = sandbox::samplePicture({64, 64});
    const QString id = addAsset(picture);
    std::optional<TemporaryResultSession> session;
    std::shared_ptr<TemporaryResultVault> vault;
};

TEST_F(Vault, AnAnswerIsRecordedBeforeItReturnsAndItsFileIsFetchedOnce) {
    // Holds the file back, so the record is seen in the store while the download is still
    // unfinished.
    sandbox.inject(assetPaths, Fault::stall());
    await(askFor(id));
    const qint64 now = clock().millisecondsSinceEpoch();
    // A record lasts 86'400'000 ms, which is 24 hours from its creation.
    const Json record{{"owner", owner}, {"kind", "image"}, {"created", now}, {"expires", now + 86'400'000}};
    EXPECT_EQ(store->value(storeKey).at(id.toStdString()), record);

    ASSERT_EVENTUALLY(sandbox.waiting() > 0);
    // With the clock a second further on, a record written again would differ in its creation
    // time. Registering the asset as a video must not change the stored kind either.
    clock().advance(1s);
    await(askFor(id));
    await(vault->registerResult(id, "video"));
    // Joins the download already under way, which the single GET at the end confirms.
    auto exported = vault->exportResult(id);
    sandbox.release();
    const ExportedResult result = await(std::move(exported));
    EXPECT_EQ(result.bytes.toStdString(), picture);
    EXPECT_EQ(result.extension, "png");

    await(askFor(id));
    await(vault->ensure(id));
    EXPECT_EQ(store->value(storeKey).at(id.toStdString()), record);
    // The file name holds a digest of the owner instead of the id itself, followed by the asset's
    // id.
    EXPECT_EQ(files(), QStringList{"temporary-result-v1-" +
                                   QString::fromStdString(sandbox::sha256Hex(owner.toStdString())) + "-" +
                                   id + ".media"});
    EXPECT_EQ(sandbox.requests("GET", assetPaths).size(), 1u);
}

TEST_F(Vault, EachResultGoesAtItsOwnTime) {
    const QString later = addAsset(picture);
    for (const QString& asset : {id, later}) {
        await(askFor(asset));
        await(vault->ensure(asset));
        // The first result is recorded at 0 h and the second at 2 h, and the clock stands at 4 h
        // after the loop.
        clock().advance(2h);
    }
    // The newest result is listed first.
    EXPECT_EQ(vault->visible().front().id, later);

    // 4 h + 20 h - 1 ms is one millisecond short of the first result's day, so it is still there.
    // The next millisecond reaches 24 h exactly, which already counts as expired. The second
    // follows at 26 h.
    clock().advance(20h - 1ms);
    EXPECT_TRUE(vault->available(id));
    clock().advance(1ms);
    ASSERT_EVENTUALLY(!QFile::exists(vault->file(id)));
    EXPECT_TRUE(QFile::exists(vault->file(later)));
    EXPECT_EQ(failureOf<StateError>(vault->exportResult(id)), "보관 기간이 끝났습니다.");
    clock().advance(2h);
    ASSERT_EVENTUALLY(files().isEmpty());

    // Asking again about an expired result does not give it a second day.
    await(askFor(id));
    EXPECT_TRUE(vault->visible().empty());
}

TEST_F(Vault, AResultThatExpiresWhileItDownloadsIsNotKept) {
    sandbox.inject(assetPaths, Fault::stall());
    await(askFor(id));
    auto fetched = vault->ensure(id);
    ASSERT_EVENTUALLY(sandbox.waiting() > 0);
    // The record expires between the request and the last byte, so the expiry has to be looked at
    // again when the file has arrived.
    clock().setNow(clock().now().addDays(2));
    sandbox.release();
    EXPECT_EQ(failureOf<StateError>(std::move(fetched)), "보관 기간이 끝났습니다.");
    EXPECT_EQ(files(), QStringList());
}

TEST_F(Vault, AnAnswerAfterAnAccountChangeIsFiledForNobody) {
    sandbox.inject("/v1/identity-makeovers/*", Fault::hold());
    auto answer = askFor(id);
    ASSERT_EVENTUALLY(sandbox.waiting() > 0);

    signIn(QString::fromStdString(sandbox.addMember("other@starvale.test").uid));
    // The new account's session opens while the old one still exists and the answer is still held.
    // Only this overlap shows whether the old session's end leaves the new observer in place.
    const auto otherStore = openStore("other");
    const TemporaryResultSession other(otherStore, services->find<CloudApi>(), services->find<SignInState>(),
                                       machine.clock);
    // The old vault belongs to the first owner and refuses to work once somebody else is signed
    // in.
    EXPECT_EQ(failureOf<StateError>(vault->ensure(id)), "현재 계정에서 보관함을 열어 주세요.");
    session.reset();

    sandbox.release();
    // The caller still gets the late answer; it is merely recorded in neither store.
    EXPECT_EQ(textAt(await(std::move(answer)), "assetId"), id);
    EXPECT_TRUE(store->value(storeKey).is_null());
    EXPECT_TRUE(otherStore->value(storeKey).is_null());

    await(askFor(id));
    EXPECT_TRUE(other.vault()->available(id)) << "The old session's end has removed the new one's observer.";
}

TEST_F(Vault, AStoreThatRefusesTheRecordDoesNotCostTheAnswer) {
    // The record can no longer be written, but the caller must get the answer all the same.
    store->dispose();
    EXPECT_EQ(textAt(await(askFor(id)), "assetId"), id);
}

TEST_F(Vault, TheSweepTakesDayOldOrphansAndWhatNoDownloadOwns) {
    // The attempt suffix marks the planted leftovers, which tells them apart from the partial file
    // of the real download below.
    const QString prefix = vaultFilePrefix(owner), orphan(32, 'a'), forged(32, 'b'),
                  attempt = "-" + QString(32, 'c');
    // Gives the file an age by the test clock, which is the one the sweep compares with. The time
    // is set while the file is open, as QFile requires. The name is returned so that the files
    // expected to stay can be listed as they are made.
    const auto plant = [&](const QString& name, int hoursOld) {
        QFile file(folder + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.setFileTime(clock().now().addSecs(-3600 * hoursOld), QFile::FileModificationTime);
        return name;
    };
    const qint64 now = clock().millisecondsSinceEpoch();
    // This record runs one millisecond longer than the 24 hours a result gets. It must therefore
    // not count: the asset is not available, and its day-old file is swept like an orphan.
    await(store->set(
        storeKey,
        {{forged.toStdString(),
          {{"owner", owner}, {"kind", "image"}, {"created", now}, {"expires", now + 86'400'001}}}}));
    await(vault->registerResult(id, "image"));
    plant(prefix + orphan + attempt + ".pending.part", 25);
    plant(prefix + forged + ".media", 25);
    // What an interrupted download left behind goes at once, whatever its record.
    plant(prefix + id + attempt + ".pending.part", 0);
    plant(prefix + id + attempt + ".pending", 0);
    // These stay: an orphan younger than a day, a file without one of the vault's endings, and a
    // file under another owner's prefix, however old.
    const QStringList kept{plant(prefix + orphan + ".media", 23), plant(prefix + orphan + ".txt", 25),
                           plant(vaultFilePrefix("other") + orphan + ".media", 25)};

    sandbox.inject(assetPaths, Fault::stall());
    auto download = vault->ensure(id);
    const auto underWay = [&] {
        QStringList found;
        for (const QString& name : files()) {
            if (name.endsWith(".part") && !name.contains(attempt))
                found << name;
        }
        return found;
    };
    // Waits for the held request and for its partial file. Without the second condition the list
    // of running files could be empty, and the check after the sweep would prove nothing.
    ASSERT_EVENTUALLY(sandbox.waiting() > 0 && underWay().size() == 1);
    const QStringList running = underWay();
    await(vault->sweep());
    // What is still arriving is the partial files' sweep's: the one that a session's opening makes.
    sweepPartialFiles(folder);
    // Other files may be present too; what matters is that none of these has gone.
    EXPECT_THAT(files(), testing::IsSupersetOf(kept + running));
    EXPECT_EQ(files().filter(forged) + files().filter(attempt), QStringList());
    EXPECT_FALSE(vault->available(forged));
    sandbox.release();
    // The download still ends with the whole picture, so neither sweep took its partial file away.
    EXPECT_EQ(readFile(await(std::move(download))).toStdString(), picture);
}

TEST_F(Vault, OnlyBytesOfTheResultsKindTakeItsNameAndADamagedFileIsFetchedAgain) {
    await(askFor(id));
    // One such answer is fetched again at once; two in a row are refused.
    Fault busy = Fault::answer(sandbox::Response::bytes("<html>busy</html>", "image/png"));
    // Uses up the first fetch and its immediate repeat, so ensure() fails; the next call meets no
    // fault and gets the picture.
    busy.times = 2;
    sandbox.inject(assetPaths, busy);
    EXPECT_EQ(failureOf<StateError>(vault->ensure(id)), "이미지 파일을 확인하지 못했습니다.");
    EXPECT_EQ(files(), QStringList());
    EXPECT_EQ(readFile(await(vault->ensure(id))).toStdString(), picture);

    const auto fetches = [&] { return sandbox.requests("GET", assetPaths).size(); };
    // Reads the file directly, because asking the vault could itself fetch it again. A file that
    // cannot be opened gives an empty string, which equals no picture.
    const auto kept = [&] {
        QFile file(vault->file(id));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    };
    // Begins like the real picture but stops halfway, so a look at the first bytes alone would not
    // find the damage.
    const std::string cut = picture.substr(0, picture.size() / 2);
    // Both kinds of damage are met in both ways: by the new session's sweep on its own, and by an
    // export asked for right after opening.
    for (const auto& [byTheSweep, damaged] :
         {std::pair(false, std::string("<html>busy</html>")),
          std::pair(true, std::string("<html>busy</html>")), std::pair(false, cut), std::pair(true, cut)}) {
        writeFileAtomically(vault->file(id), damaged);
        // Counted before the session opens, since its sweep may start fetching at once.
        const size_t before = fetches();
        open();
        if (byTheSweep) {
            // A new session sweeps; the sweep finds the file damaged.
            ASSERT_EVENTUALLY(fetches() == before + 1 && kept() == picture);
        } else {
            EXPECT_EQ(await(vault->exportResult(id)).bytes.toStdString(), picture);
        }
        await(vault->ensure(id));
        // Sweep, export and ensure() together may cost one fetch, so whichever finds the damage
        // first has to share its download with the others.
        EXPECT_EQ(fetches(), before + 1);
    }
}

TEST_F(Vault, APictureCutShortIsFetchedAgainAndTheWholeOneKept) {
    const QString large = addAsset(sandbox::samplePicture({900, 900}));
    sandbox.inject(assetPaths, Fault::truncated());
    await(askFor(large));
    const std::string whole = sandbox.with(
        [&](sandbox::World& world) { return world.assets.bytes(owner.toStdString(), large.toStdString()); });
    EXPECT_EQ(readFile(await(vault->ensure(large))).toStdString(), whole);
    // One request for the cut answer and one for the repeat.
    EXPECT_EQ(sandbox.requests("GET", assetPaths).size(), 2u);
}

TEST_F(Vault, BytesOfTheWrongTypeAreNotExported) {
    // The sandbox hands this out as "image/png", so the refusal has to come from the bytes and not
    // from the declared type. The reverse case below is a real picture registered as a video.
    const QString gif = addAsset("GIF89a and so on");
    await(vault->registerResult(gif, "image"));
    await(vault->registerResult(id, "video"));
    EXPECT_EQ(failureOf<StateError>(vault->exportResult(gif)), "이미지 파일을 확인하지 못했습니다.");
    EXPECT_EQ(failureOf<StateError>(vault->exportResult(id)), "영상 파일을 확인하지 못했습니다.");
}

// Source photos and stills, which the vault does not keep, are shared too: by the views that ask at the same
// time, by those that ask later, and by clients of their own.
TEST_F(Vault, EveryViewOfAnAssetSharesOneDownloadWithinTheAccount) {
    const auto fetches = [&] { return sandbox.requests("GET", assetPaths).size(); };
    const auto beauty = std::make_shared<BeautyApi>(services->find<CloudApi>());
    const auto other = std::make_shared<BeautyApi>(services->find<CloudApi>());
    sandbox.inject(assetPaths, Fault::status(503));
    // The failed fetch is the first of the four counted below; it leaves nothing behind that a
    // later call would reuse.
    EXPECT_THROW(await(beauty->download(id, machine.path("failed"))), HttpError);

    sandbox.inject(assetPaths, Fault::hold());
    auto first = beauty->download(id, machine.path("first"));
    auto second = other->download(id, machine.path("second"), "image");
    // Both views have asked by now, and one request is waiting for them.
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    sandbox.release();
    await(std::move(first));
    await(std::move(second));
    await(beauty->ensure(id, machine.path("later"), "image"));
    for (const char* name : {"first", "second", "later"})
        EXPECT_EQ(readFile(machine.path(name)).toStdString(), picture) << name;
    // The kind is checked for each caller, even when the bytes come from the shared copy. This
    // refusal costs no request: the count is still two, the failed fetch and the shared one.
    EXPECT_THROW(await(beauty->download(id, machine.path("film"), "video")), UnreadableAnswer);
    EXPECT_EQ(fetches(), 2u);

    // Another account gets nothing of it, and a new session of this one fetches it afresh: the files go with
    // the session.
    signIn(QString::fromStdString(sandbox.addMember("other@starvale.test").uid));
    // The shared copy is not handed to the other account. The request goes to the service, which
    // refuses it, and that makes three.
    EXPECT_THROW(await(beauty->download(id, machine.path("theirs"))), HttpError);
    EXPECT_EQ(fetches(), 3u);
    signIn(owner);
    // The folders of shared downloads must be gone with the session, so the next session's
    // download is the fourth fetch.
    session.reset();
    EXPECT_THAT(QDir(folder).entryList({"screen-*"}, QDir::Dirs), testing::IsEmpty());
    open();
    await(beauty->download(id, machine.path("again")));
    EXPECT_EQ(fetches(), 4u);
}

TEST_F(Vault, AGuestOrAnUnusableAddressGetsNoVault) {
    const auto unconfigured = std::make_shared<CloudApi>("", cloud().http(), machine.clock);
    TemporaryResultSession member(store, unconfigured, services->find<SignInState>(), machine.clock);
    // Resuming does not make up for the vault that the session could not open, and no observer is
    // installed on its api either.
    member.resume();
    EXPECT_FALSE(member.vault());
    EXPECT_FALSE(unconfigured->resultEvents().observer);

    signIn({});
    // The session is opened again because the one from the constructor belonged to the signed-in
    // member. Its observer must have gone with it.
    open();
    EXPECT_FALSE(vault);
    EXPECT_FALSE(cloud().resultEvents().observer);
}

} // namespace
} // namespace sv::test
