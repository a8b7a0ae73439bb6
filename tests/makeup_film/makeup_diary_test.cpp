/*
 * Checks the makeup film diary from its plain helpers up to its stateful flow. Prices, notices and
 * playback steps are tested by direct calls, photo intake and the film state through a fixture
 * with a signed-in member. The state is given a request function that looks up answers and
 * failures by path and records what was sent, so a test fills those maps, awaits a call and
 * compares the state's fields with the draft in the store. A draft has to be stored before the
 * state is built, because the restored fields are read straight after construction.
 */
#include "base/digest.h"
#include "base/errors.h"
#include "base/files.h"
#include "cloud/api/cloud_failure.h"
#include "cloud/catalogs/camera_cut_selection.h"
#include "core/store/corvel_store.h"
#include "makeup_film/diary/diary_playback.h"
#include "makeup_film/diary/film_texts.h"
#include "makeup_film/diary/makeup_film_state.h"
#include "makeup_film/diary/photo_intake.h"
#include "sandbox/media/picture.h"
#include "support/basics/wait.h"
#include "support/screens/screen_test.h"
#include "ui/photos/photo_intake.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace sv::test {
namespace {

TEST(MakeupFilmCost, WritesEachCurrencyAndRefusesTheRest) {
    // An empty text marks a quote that must throw FormatError: a fraction, a negative charge, a
    // currency code in lower case. USD charges count cents, so 1999 becomes 19.99 and 5 is padded
    // to 0.05, while POINTS and KRW are written whole.
    const std::pair<Json, QString> cases[] = {
        {{{"userCharge", 180}, {"currency", "POINTS"}}, "180 P"},
        {{{"userCharge", 1999}, {"currency", "USD"}}, "USD 19.99"},
        {{{"userCharge", 5}, {"currency", "USD"}}, "USD 0.05"},
        {{{"userCharge", 0}, {"currency", "USD"}}, "USD 0.00"},
        {{{"userCharge", 2500}, {"currency", "KRW"}}, "KRW 2500"},
        {{{"userCharge", 1.5}, {"currency", "KRW"}}, ""},
        {{{"userCharge", -1}, {"currency", "POINTS"}}, ""},
        {{{"userCharge", 10}, {"currency", "usd"}}, ""},
    };
    for (const auto& [quote, text] : cases) {
        if (text.isEmpty())
            EXPECT_THROW(makeupFilmCost(quote), FormatError) << quote.dump();
        else
            EXPECT_EQ(makeupFilmCost(quote), text);
    }
    // The expiry is exclusive: a quote that expires at 1000 still holds at 999 and no longer at
    // 1000. A charge of zero does not make it invalid.
    const Json quote = {{"id", "q"}, {"userCharge", 0}, {"currency", "POINTS"}, {"expires", 1000}};
    EXPECT_TRUE(isValidMakeupQuote(quote, 999));
    EXPECT_FALSE(isValidMakeupQuote(quote, 1000));
}

TEST(MakeupFilmTexts, AFailedFilmSaysHowToGoOnAndCountsOnlyFinishedCuts) {
    EXPECT_EQ(makeupFilmNotice({{"state", "failed"}}, false),
              "필름을 만들지 못했어요. ‘다른 콘셉트로 만들기’로 다시 시작해 주세요.");
    EXPECT_EQ(makeupFilmNotice({{"state", "attention"}}, false), "진행 상황을 다시 확인하고 있어요.");
    // The flag outranks the job's own state: a queued job gets the same notice as one in
    // attention.
    EXPECT_EQ(makeupFilmNotice({{"state", "queued"}}, true), "진행 상황을 다시 확인하고 있어요.");
    EXPECT_EQ(makeupFilmNotice(Json(), false), "사진을 고르고 나만의 메이크업 필름을 만들어 보세요.");
    // The three entries differ in what counts. The first is completed and has an asset, so it is a
    // finished cut; the second lacks the asset and is only a cut; the string is skipped by both
    // counts. That gives 1 of 2.
    const Json job = {{"state", "generating"},
                      {"cuts", Json::array({{{"id", "blush"}, {"state", "completed"}, {"assetId", "a"}},
                                            {{"id", "brow"}, {"state", "completed"}},
                                            "not a cut"})}};
    EXPECT_EQ(finishedCuts(job), 1);
    EXPECT_EQ(cutCount(job), 2);
    // These states have no progress title, so the text must be empty and not some fallback.
    for (const char* state : {"completed", "failed", "attention", "submitting", "polling"})
        EXPECT_EQ(makeupProgressTitle({{"state", state}}, false), "") << state;
}

TEST(DiaryStep, RewindsTogetherAndAlignsBeyondEightyMilliseconds) {
    using enum DiaryStep;
    // A gap of exactly 80 ms is tolerated and 81 ms is not, whichever of the two positions is
    // ahead.
    EXPECT_EQ(diaryStep(1000ms, 1080ms, 5000ms, false), Keep);
    EXPECT_EQ(diaryStep(1000ms, 1081ms, 5000ms, false), AlignResult);
    EXPECT_EQ(diaryStep(1081ms, 1000ms, 5000ms, false), AlignResult);
    // Reaching the end comes before alignment: the positions are 1000 ms apart, yet the answer is
    // Rewind and not AlignResult.
    EXPECT_EQ(diaryStep(5000ms, 4000ms, 5000ms, false), Rewind);
    // Without a second position there is nothing to align, so playback short of the end goes on.
    EXPECT_EQ(diaryStep(3000ms, std::nullopt, 6000ms, false), Keep);
    // A player at its end has ended, whatever it says of playing.
    EXPECT_EQ(diaryStep(2000ms, 2000ms, 0ms, true), Rewind);
    const DiaryMediaPair pair{.templateId = "blush",
                              .preview = "a.mp4",
                              .revision = 2,
                              .result = "b.mp4",
                              .resultTemplateId = "blush",
                              .resultRevision = 2,
                              .hasResult = true};
    EXPECT_TRUE(pair.hasMatchingResult());
    DiaryMediaPair older = pair;
    // The result was made for revision 1 while the preview stands at 2, so the two must not be
    // shown as a pair. Equality sees the difference too.
    older.resultRevision = 1;
    EXPECT_FALSE(older.hasMatchingResult());
    EXPECT_FALSE(older == pair);
    DiaryMediaPair same = pair;
    // Ids and revisions still agree here, but a result that is the very same file as the preview
    // does not count as one.
    same.result = same.preview;
    EXPECT_FALSE(same.hasMatchingResult());
}

struct MakeupDiary : ScreenTest {
    MakeupDiary() { openAccount("member"); }

    // Creates missing parent folders first, so a name such as other/place.jpeg works.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(folder.path()).filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        writeFileAtomically(path, bytes);
        return path;
    }

    // Builds a state over the store of the open session. Tests pass only what a caller would
    // choose, and the rest is overwritten here. The request function captures the fixture, so a
    // state must not outlive it.
    std::unique_ptr<MakeupFilmState> state(MakeupFilmState::Setup setup = {}) {
        setup.request = [this](QString path, std::optional<Json> body) { return answer(path, body); };
        setup.sameAccount = [] { return true; };
        setup.store = session->services().find<CorvelStore>();
        // Time stands still at 1000 ms, which keeps the quotes that expire at 5000 valid however
        // long a test runs.
        setup.nowMs = [] { return qint64(1000); };
        return std::make_unique<MakeupFilmState>(std::move(setup));
    }

    /// Answers from `answers` by path, or throws `failures` by path; records every request.
    Task<Json> answer(QString path, std::optional<Json> body) {
        // Recorded before anything is thrown, so refused and lost requests count in `sent` as
        // well. A request without a body is kept as null, which differs from one with an empty
        // object.
        sent.push_back({path, body.value_or(Json())});
        if (failures.contains(path)) {
            // Status 0 stands for an answer that got lost on the way; other values are thrown as
            // the service's refusal with that status.
            const int status = failures[path];
            if (status == 0)
                throw CloudFailure("timeout", "timeout");
            throw BeautyApiException("refused", status);
        }
        // A path without an entry answers with null, because the map's index operator creates an
        // empty value.
        co_return Json(answers[path]);
    }

    // Waits until the store has taken the draft, so a state built on the next line reads it.
    void setDraft(const Json& draft) { await(store().set("makeupFilmV1", draft)); }
    Json draft() const { return store().value("makeupFilmV1"); }

    QTemporaryDir folder;
    std::map<QString, Json> answers;
    // An entry here takes precedence over an answer for the same path and stays in force until a
    // test replaces it.
    std::map<QString, int> failures;
    std::vector<std::pair<QString, Json>> sent;
};

TEST_F(MakeupDiary, KeepsAPhotoOnceUnderItsDigestAndRefusesWhatIsNoPhoto) {
    const std::shared_ptr<CorvelStore> kept = session->services().find<CorvelStore>();
    const QByteArray png = QByteArray::fromStdString(sandbox::samplePicture({60, 80}, "png"));
    // Each of these fails differently: no bytes at all, a PNG signature one byte short, a RIFF
    // header whose form type is not WEBP, a whole PNG signature followed by junk, and 20'971'521
    // bytes, one more than 20 * 1024 * 1024.
    const QByteArray refused[] = {
        QByteArray(),
        png.left(7),
        QByteArray("RIFF0000WEBQ"),
        png.left(8) + QByteArray(400, 'x'),
        QByteArray(20'971'521, '\xFF'),
    };
    for (const QByteArray& bytes : refused) {
        EXPECT_EQ(failureOf<PhotoRefused>(retainMakeupPhoto(write("x.jpg", bytes), kept)),
                  "20MB 이하 JPG, PNG 또는 WebP 사진을 선택해 주세요.");
    }
    // A refusal must leave no copy behind in the store's folder.
    EXPECT_TRUE(QDir(store().folder()).entryList({"makeup-input-*"}).isEmpty());

    const QString pngCopy = await(retainMakeupPhoto(write("p.png", png), kept));
    EXPECT_EQ(QFileInfo(pngCopy).fileName(), "makeup-input-" + sha256Hex(png) + ".png");
    const QByteArray jpeg = QByteArray::fromStdString(sandbox::samplePicture({60, 80}, "jpeg"));
    // The ending of the copy follows the bytes and not the given name: a JPEG called
    // looks-like.png is kept as .jpg.
    const QString jpegCopy = await(retainMakeupPhoto(write("looks-like.png", jpeg), kept));
    EXPECT_TRUE(jpegCopy.endsWith(".jpg"));
    EXPECT_EQ(readFile(jpegCopy), jpeg);
    // The same bytes under another name and folder lead to the same copy, since its name is made
    // from their digest.
    EXPECT_EQ(await(retainMakeupPhoto(write("other/place.jpeg", jpeg), kept)), jpegCopy);
    EXPECT_TRUE(QDir(store().folder()).entryList({"*.partial"}).isEmpty());
}

TEST_F(MakeupDiary, RestoresTheDraftAsTheCallerAndTheJobDecide) {
    setDraft({{"selected", "blush"},
              {"camera", {{"camera", 7}}},
              {"photo", "/old.jpg"},
              {"sourceId", "s"},
              {"jobId", nullptr},
              {"requestId", nullptr}});
    // With neither a job nor a request in the draft, the caller's photo wins. The source id
    // belonged to the old photo and is emptied with it, while the selected template stays. The
    // stored camera 7 is not taken over and comes back as 2.
    auto fresh = state({.photo = "/new.jpg"});
    EXPECT_EQ(fresh->photo, "/new.jpg");
    EXPECT_EQ(fresh->sourceId, "");
    EXPECT_EQ(fresh->selected, "blush");
    EXPECT_EQ(fresh->camera["camera"], 2);

    // A request id binds the draft to what was sent under it, so the caller's photo and camera are
    // both ignored.
    setDraft({{"photo", "/old.jpg"}, {"sourceId", "s"}, {"requestId", "r"}, {"camera", {{"camera", 3}}}});
    auto sending = state({.camera = Json{{"camera", 1}}, .photo = "/new.jpg"});
    EXPECT_EQ(sending->photo, "/old.jpg");
    EXPECT_EQ(sending->sourceId, "s");
    EXPECT_EQ(sending->camera["camera"], 3);
}

TEST_F(MakeupDiary, AnOlderFilmFromTheHistoryLeavesTheRunningDraftAlone) {
    const Json running = {{"selected", "liner"}, {"camera", CameraCutSelection{}.toJson()},
                          {"photo", "/p.jpg"},   {"sourceId", "s"},
                          {"jobId", "running"},  {"requestId", "r"}};
    setDraft(running);
    answers["makeup-film/jobs/old"] = {
        {"id", "old"}, {"state", "completed"}, {"master", "m"}, {"sourceId", "o"}};
    auto shown = state({.jobId = "old"});
    // Loading the older film fills the job on show but must not write it into the draft, which
    // still belongs to the running one.
    await(shown->refresh());
    EXPECT_EQ(textAt(*shown->job, "id"), "old");
    EXPECT_EQ(draft(), running);
    // Leaving the older film files it in the history; the running draft is neither cleared nor
    // changed.
    EXPECT_TRUE(await(shown->startNewConcept()));
    EXPECT_EQ(draft(), running);
    EXPECT_EQ(store().value("makeupFilmHistoryV1").size(), 1u);
    // Back on the member's own draft.
    EXPECT_EQ(shown->jobId, "running");
    EXPECT_EQ(shown->selected, "liner");
}

// The service's answer is filed as it came, also one that lacks its id.
TEST_F(MakeupDiary, AFinishedFilmWithoutAnIdIsFiledOnceInTheHistory) {
    const Json film = {{"state", "completed"}, {"master", "m"}, {"sourceId", "s"}};
    // The second round files an equal film again, and the history must still hold a single entry.
    // The draft is set anew each time because starting a new concept clears the request.
    for (int round = 0; round < 2; ++round) {
        setDraft({{"photo", "/p.jpg"}, {"jobId", "j"}, {"requestId", "r"}});
        answers["makeup-film/jobs/j"] = film;
        auto diary = state();
        await(diary->refresh());
        ASSERT_TRUE(diary->mayStartNewConcept());
        EXPECT_TRUE(await(diary->startNewConcept()));
        EXPECT_EQ(diary->requestId, "");
    }
    EXPECT_EQ(store().value("makeupFilmHistoryV1"), Json::array({film}));
}

TEST_F(MakeupDiary, AFailedFilmMakesRoomForANewConceptWithoutAHistoryEntry) {
    setDraft({{"photo", "/p.jpg"}, {"jobId", "j"}, {"requestId", "r"}});
    answers["makeup-film/jobs/j"] = {{"id", "j"}, {"state", "failed"}, {"sourceId", "s"}};
    auto film = state();
    await(film->refresh());
    EXPECT_FALSE(film->active());
    EXPECT_TRUE(film->mayStartNewConcept());
    EXPECT_TRUE(await(film->startNewConcept()));
    EXPECT_EQ(film->requestId, "");
    EXPECT_EQ(film->jobId, "");
    EXPECT_EQ(draft()["jobId"], nullptr);
    EXPECT_EQ(draft()["requestId"], nullptr);
    // Null means that the history was not written at all, not even as an empty list.
    EXPECT_EQ(store().value("makeupFilmHistoryV1"), Json());
    // The photo and camera may be changed again.
    await(film->changePhoto("/other.jpg"));
    EXPECT_EQ(film->photo, "/other.jpg");
}

TEST_F(MakeupDiary, ALostCreationIsAskedForByItsRequestAndRecovered) {
    setDraft({{"photo", "/p.jpg"}, {"requestId", "r"}});
    // The lookup by request id finds nothing, which leads to the recover call. Its answer wraps
    // the job in a "job" field.
    failures["makeup-film/jobs/request/r"] = 404;
    answers["makeup-film/jobs/request/r/recover"] = {
        {"job", {{"id", "j"}, {"state", "queued"}, {"sourceId", "s"}}}};
    auto film = state();
    await(film->refresh());
    EXPECT_EQ(film->jobId, "j");
    EXPECT_EQ(draft()["jobId"], "j");
    EXPECT_EQ(draft()["requestId"], "r");
    EXPECT_FALSE(film->delayed);
    // The lookup comes first and the recovery second. The latter carries an empty object as its
    // body.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].second, Json::object());

    // A request that never arrived may be made again, from a new quote.
    setDraft({{"photo", "/p.jpg"}, {"requestId", "lost"}});
    failures["makeup-film/jobs/request/lost"] = 404;
    // This answer holds no job, so there is nothing to follow, and the request id is dropped from
    // both the state and the draft.
    answers["makeup-film/jobs/request/lost/recover"] = {{"recoverable", true}};
    auto again = state();
    await(again->refresh());
    EXPECT_EQ(again->requestId, "");
    EXPECT_EQ(draft()["requestId"], nullptr);
}

TEST_F(MakeupDiary, BacksOffAfterFailuresAndKeepsTheNewestAnswer) {
    auto film = state();
    std::vector<int> delays;
    // The delay is 3 s plus 5 s for each error, capped at 30 s: five errors give 28, six would
    // give 33 and are cut to 30.
    for (int errors = 0; errors < 8; ++errors) {
        film->errors = errors;
        delays.push_back(int(std::chrono::duration_cast<std::chrono::seconds>(film->pollDelay()).count()));
    }
    EXPECT_EQ(delays, (std::vector<int>{3, 8, 13, 18, 23, 28, 30, 30}));
    film->merge({{"id", "j"}, {"revision", 5}, {"state", "generating"}});
    // Revision 4 arrives after 5 and is ignored as out of date.
    film->merge({{"id", "j"}, {"revision", 4}, {"state", "editing"}});
    EXPECT_EQ(textAt(*film->job, "state"), "generating");
    film->merge({{"id", "j"}, {"revision", 6}, {"state", "completed"}, {"master", "m"}});
    // A completed film is final: even the higher revision 7 cannot take it back to generating.
    film->merge({{"id", "j"}, {"revision", 7}, {"state", "generating"}});
    EXPECT_EQ(textAt(*film->job, "state"), "completed");
    // The loop above left the count at 7; merging answers has brought it back to 0.
    EXPECT_EQ(film->errors, 0);
}

// A poll that comes while the request id is being stored must not ask for it, or recover it, before it
// leaves.
TEST_F(MakeupDiary, NoRefreshRunsWhileACreateIsStoredAndSent) {
    auto film = state();
    film->enabled = true;
    film->sourceId = "s";
    film->consent = true;
    film->quote = Json{{"id", "q"}, {"userCharge", 180}, {"currency", "POINTS"}, {"expires", 5000}};
    film->orbit = Json{{"jobId", "o"}, {"sourceDigest", std::string(64, 'a')}, {"startCamera", 2}};
    answers["makeup-film/jobs"] = {{"id", "j"}, {"state", "queued"}, {"sourceId", "s"}};
    // The task runs as soon as it is called, so `busy` is set before anything is awaited. The
    // refresh below falls into that gap.
    Task<> creating = film->submit();
    EXPECT_TRUE(film->busy);
    await(film->refresh());
    await(std::move(creating));
    // One request in all proves that the refresh sent nothing of its own.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "makeup-film/jobs");
    EXPECT_EQ(film->jobId, "j");
    EXPECT_EQ(textAt(draft(), "requestId"), film->requestId);
    EXPECT_FALSE(film->busy);
}

TEST_F(MakeupDiary, APaymentRefusalDropsTheRequestAndBlocksTheQuote) {
    auto film = state();
    film->enabled = true;
    film->sourceId = "s";
    film->consent = true;
    film->quote = Json{{"id", "q"}, {"userCharge", 180}, {"currency", "POINTS"}, {"expires", 5000}};
    film->orbit = Json{{"jobId", "o"}, {"sourceDigest", std::string(64, 'a')}, {"startCamera", 2}};
    ASSERT_TRUE(film->canSubmit());
    failures["makeup-film/jobs"] = 402;
    await(film->submit());
    EXPECT_EQ(film->requestId, "");
    // The refusal is noted in the quote itself, which is why the same quote cannot be submitted
    // again.
    EXPECT_EQ((*film->quote)["canAfford"], false);
    EXPECT_FALSE(film->canSubmit());
    EXPECT_FALSE(film->delayed);
    EXPECT_EQ(draft()["requestId"], nullptr);

    // A lost answer keeps the request id, which the next refresh asks for.
    film->quote = Json{{"id", "q"}, {"userCharge", 180}, {"currency", "POINTS"}, {"expires", 5000}};
    // The fresh quote has no `canAfford` mark, so submitting is open again; status 0 now loses the
    // answer instead of refusing.
    failures["makeup-film/jobs"] = 0;
    await(film->submit());
    EXPECT_EQ(film->requestId.size(), 32);
    EXPECT_EQ(textAt(draft(), "requestId"), film->requestId);
    EXPECT_TRUE(film->delayed);
    // The id that was sent, the one in the state and the one in the draft have to be equal, or a
    // later lookup would ask for a job nobody created.
    EXPECT_EQ(sent.back().second["requestId"], film->requestId.toStdString());
}

} // namespace
} // namespace sv::test
