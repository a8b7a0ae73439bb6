/*
 * Checks how finished beauty results are saved on the device, listed and recovered, and how
 * pictures are found in a cloud answer. A save turns a source and a result file into two media
 * files and an entry file in the member's store, and adds the record to an index there. The tests
 * damage these files or the index and then save, list or recover again. The cloud test stands
 * apart: it works on a JSON answer alone, without the repository.
 */
#include "base/files.h"
#include "beauty/gallery/cloud_pictures.h"
#include "beauty/saved/saved_results_repository.h"
#include "sandbox/media/picture.h"
#include "support/screens/screen_test.h"

namespace sv::test {
namespace {

constexpr auto indexKey = BeautySavedResultsRepository::indexKey;

QByteArray picture(int side, const char* format = "png") {
    return QByteArray::fromStdString(sandbox::samplePicture({side, side}, format));
}

struct SavedResults : ScreenTest {
    SavedResults() {
        openAccount("member");
        repository = BeautySavedResultsRepository::of(*session);
        writeFileAtomically(machine.path("source"), picture(16, "jpeg"));
        writeFileAtomically(machine.path("result"), picture(24));
    }

    // Only the last of the four ids varies, so each digit gives a separate result of the same
    // project, operation and source.
    ResultToSave result(char digit = 'd') const {
        return {{QString(32, 'a'), QString(24, 'b'), QString(32, 'c'), QString(32, digit)},
                machine.path("source"),
                machine.path("result"),
                "image",
                *parseMoment("2025-03-07T18:05:00.120034+09:00"),
                "First"};
    }
    QString path(const QString& name) const { return store().pathFor(name); }
    QStringList files() const { return filesIn(store().folder(), "beauty-*"); }

    std::shared_ptr<BeautySavedResultsRepository> repository;
};

TEST_F(SavedResults, AResultIsThreeFilesAndSavingAgainKeepsTheFirstRecord) {
    ResultToSave again = result();
    again.headline = "Second";
    // Both saves are started before either is awaited, so the second has to cope with the first
    // still being under way.
    auto first = repository->save(result());
    auto second = repository->save(again);
    const BeautySavedResult record = await(std::move(first));
    EXPECT_EQ(await(std::move(second)).headline, "First");

    const QString a(32, 'a'), b(24, 'b'), c(32, 'c'), d(32, 'd');
    const QString base = "beauty-r44-" + a + "-" + b + "-" + d;
    EXPECT_EQ(files(), QStringList({base + "-result.png", base + "-source.jpg", base + ".entry.json"}));
    // The time is stored in UTC with its microseconds: 18:05 at +09:00 becomes 09:05Z. The
    // sourceId stands in the record but not in the file names.
    const QString entry =
        R"({"version":1,"id":"%1:%2:%4","owner":"member","projectId":"%1","operationId":"%2","sourceId":"%3",)"
        R"("resultId":"%4","sourceFile":"%5-source.jpg","resultFile":"%5-result.png","sourceMime":"image/jpeg",)"
        R"("resultMime":"image/png","resultKind":"image","created":"2025-03-07T09:05:00.120034Z","headline":"First"})";
    EXPECT_EQ(readFile(path(base + ".entry.json")), entry.arg(a, b, c, d, base).toUtf8());
    EXPECT_EQ(store().value(indexKey), Json::array({record.toJson()}));
    EXPECT_EQ(await(repository->resultBytes(record)), picture(24));
}

TEST_F(SavedResults, OnlyDamagedMediaIsEverReplaced) {
    const BeautySavedResult record = await(repository->save(result()));
    // The first 60 bytes are no longer a whole picture. Reading must fail, and saving the same
    // result again must repair the file.
    writeFileAtomically(path(record.resultFile), picture(24).first(60));
    EXPECT_THROW(await(repository->resultBytes(record)), FormatError);
    await(repository->save(result()));

    ResultToSave otherSource = result();
    // The file names leave out the sourceId, so this result meets the files of the first one and
    // must be refused instead of replacing them.
    otherSource.identity.sourceId = QString(32, 'e');
    EXPECT_EQ(failureOf(repository->save(otherSource)), "기존 저장 기록과 다른 결과는 덮어쓰지 않습니다.");
    EXPECT_EQ(failureOf(repository->save(result('/'))), "결과 번호를 확인하지 못했습니다.");
    writeFileAtomically(machine.path("result"), picture(32));
    EXPECT_EQ(failureOf(repository->save(result())),
              "기존에 저장한 결과는 보존했습니다. 결과 번호를 확인해 주세요.");

    // Read after the refusals, so this shows both the repair and that none of the refused saves
    // touched the file.
    EXPECT_EQ(readFile(path(record.resultFile)), picture(24));
    EXPECT_EQ(files().size(), 3);
}

TEST_F(SavedResults, TheIndexToleratesAnything) {
    const BeautySavedResult record = await(repository->save(result()));
    // Each altered copy gets the headline Other, so one that is wrongly accepted shows up in the
    // comparison.
    const auto changed = [&](const char* key, const Json& value) {
        Json json = record.toJson();
        json["headline"] = "Other";
        json[key] = value;
        return json;
    };
    // This copy keeps the headline First and stands ahead of the valid duplicate called Later. The
    // listing must still give one full record, with its resultKind.
    Json withoutKind = record.toJson();
    withoutKind.erase("resultKind");
    await(store().set(indexKey,
                      Json::array({7, changed("version", 2), changed("id", "x"), changed("owner", "else"),
                                   changed("resultFile", "../x.png"), changed("created", "soon"),
                                   changed("resultKind", "video"), changed("headline", 3), withoutKind,
                                   changed("headline", "Later")})));
    const auto entries = await(repository->entries());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].record.toJson(), record.toJson());

    // A record whose result file is empty is no longer listed, even though the index still holds
    // it.
    writeFileAtomically(path(record.resultFile), {});
    EXPECT_TRUE(await(repository->entries()).empty());
}

TEST_F(SavedResults, RecoveryTakesBackOnlyWhatItCanProve) {
    std::vector<BeautySavedResult> saved;
    for (const char digit : {'0', '1', '2', '3', '4'})
        saved.push_back(await(repository->save(result(digit))));
    // Result 0 stays whole. A missing source is tolerated and only marked, but a source swapped
    // for another picture, a damaged result or an entry under a foreign name rules a result out.
    removeFile(path(saved[1].sourceFile));
    writeFileAtomically(path(saved[2].sourceFile), picture(16));
    writeFileAtomically(path(saved[3].resultFile), "damaged");
    moveIntoPlace(path(saved[4].entryName()), path("beauty-r44-renamed.entry.json"));
    // With text in place of the index array, the records can only come back from the entry files.
    await(store().set(indexKey, "lost"));

    EXPECT_EQ(await(repository->recover()), 2);
    // Results that are already back in the index are not counted again.
    EXPECT_EQ(await(repository->recover()), 0);
    std::map<QString, bool> sourceMissing;
    for (const SavedEntry& entry : await(repository->entries()))
        sourceMissing[entry.record.id()] = entry.sourceMissing;
    EXPECT_EQ(sourceMissing, (std::map<QString, bool>{{saved[0].id(), false}, {saved[1].id(), true}}));
}

TEST_F(SavedResults, NothingIsWrittenForAnotherAccount) {
    EXPECT_THROW(BeautySavedResultsRepository(session->services().find<CorvelStore>(), "else", machine.clock),
                 StateError);
    // Noted while the member is still signed in, so the check below looks into the folder the save
    // was meant for.
    const QString folder = store().folder();
    auto saving = repository->save(result());
    // The account changes while the save is pending. The save must notice this before it leaves a
    // file behind.
    services->get<SignInState>().publish(Member{.id = "else"});
    EXPECT_THROW(await(std::move(saving)), StateError);
    EXPECT_THAT(filesIn(folder, "beauty-*"), testing::IsEmpty());
}

TEST(CloudPictures, ListsFinishedResultsOfQuickProjectsNewestFirst) {
    const auto project = [](char digit, const char* mode, const Json& created, Json operation) {
        operation["id"] = QString(24, digit);
        // The asset id defaults to the digit repeated 32 times, unless the operation brings its
        // own, as the one with ../x does.
        operation["assetId"] = operation.value("assetId", std::string(32, digit));
        Json json{{"id", QString(32, digit)}, {"sourceId", QString(32, 'f')}, {"created", created}};
        json["policy"]["brief"]["mode"] = mode;
        json["operations"][std::string(24, digit)] = operation;
        return json;
    };
    const Json candidate{{"kind", "candidate"}, {"state", "review"}};
    const Json voice =
        project('1', "quick", "2025-01-01T00:00:00Z", {{"kind", "voice"}, {"state", "rejected"}});
    // The operation's own date wins over the project's: by the project's 2024 this picture would
    // come after the voice film of January 2025, by its own February 2025 it comes first.
    Json titled = candidate;
    titled["created"] = "2025-02-01T00:00:00Z";
    titled["direction"]["headline"] = "Rose";
    Json answer;
    // Listed twice, the voice project must appear once, although its state is rejected. The makeup
    // project, the running film, the malformed asset id and the plain text are left out.
    answer["projects"] = {
        project('0', "quick", nullptr, candidate),
        voice,
        voice,
        project('2', "quick", "2024-01-01T00:00:00Z", titled),
        project('3', "makeup", "", candidate),
        project('4', "quick", "", {{"kind", "film"}, {"state", "running"}}),
        project('5', "quick", "", {{"kind", "film"}, {"state", "review"}, {"assetId", "../x"}}),
        "text"};

    const auto pictures = cloudPicturesIn(answer);
    QStringList headlines;
    for (const CloudPicture& found : pictures)
        headlines << found.headline;
    ASSERT_EQ(headlines, QStringList({"Rose", "내 목소리를 더한 영상", "완성된 이미지"}));
    // A missing date becomes an empty Moment, which sorts last.
    EXPECT_EQ(pictures[2].created, Moment());

    EXPECT_TRUE(provesPicture(voice, pictures[1]));
    // A later answer proves the picture only while the operation still has the same asset and
    // kind.
    for (const auto& [key, value] : {std::pair{"assetId", std::string(32, '9')}, {"kind", "candidate"}}) {
        Json since = voice;
        since["operations"][std::string(24, '1')][key] = value;
        EXPECT_FALSE(provesPicture(since, pictures[1])) << key;
    }
}

} // namespace
} // namespace sv::test
