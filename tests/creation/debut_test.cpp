/*
 * Tests the image consultation, the check of a sequence answer and the loading of a finished taste
 * image. The consultation turns stored answers into a line of text that shares a length limit with
 * the member's wish. A sequence answer is held against the local record and refused with a message
 * for the rule it breaks. The loader downloads an image through a callback, verifies it and keeps
 * it in the store under its asset id, so a later load needs no download.
 */
#include "base/digest.h"
#include "base/files.h"
#include "cloud/api/ids.h"
#include "core/store/corvel_store.h"
#include "creation/consultation/image_consultation.h"
#include "creation/taste/owned_taste_result.h"
#include "creation/taste/sequence_answer.h"
#include "support/screens/screen_test.h"

#include <QBuffer>
#include <QImage>

namespace sv::test {
namespace {

const QStringList plainAnswers{"맑고 자연스럽게", "편안한 미소", "정면 클로즈업"};

TEST(ImageConsultation, TheWishFitsBesideTheConsultationOrSaysHowLongItMayBe) {
    // With no answer given there is no consultation text, and the wish passes unchanged at a
    // length that would be refused beside one.
    EXPECT_EQ(consultationWish(QStringList{"", "", ""}, QString(300, u'가')), QString(300, u'가'));
    const QString alone = consultationWish(plainAnswers, "");
    EXPECT_EQ(alone.size(), 77);
    EXPECT_TRUE(alone.startsWith("화보 상담: 분위기 맑고 자연스럽게; 표정 편안한 미소; 구도 정면 클로즈업."));
    // The limit is 240 UTF-16 units together: 162 for the wish, 1 for the line break and 77 for
    // the consultation. With 163 the sum is 241, and the error names 162 as what still fits.
    EXPECT_EQ(consultationWish(plainAnswers, QString(162, u'a')), QString(162, u'a') + '\n' + alone);
    try {
        consultationWish(plainAnswers, QString(163, u'a'));
        ADD_FAILURE() << "A wish of 163 units fits.";
    } catch (const StateError& error) {
        EXPECT_EQ(error.message(), "상담 내용을 함께 보내려면 분위기 설명을 162자 이내로 줄여 주세요.");
    }
    // One answer is enough to add the text; unanswered questions keep their place with nothing
    // after the name.
    EXPECT_EQ(consultationWish(QStringList{"", "편안한 미소", ""}, "밝게"),
              "밝게\n화보 상담: 분위기 ; 표정 편안한 미소; 구도 . 자연스러운 피부 질감, 정교한 빛과 색, "
              "완성도 있는 화보.");
}

using ImageAnswers = ScreenTest;

TEST_F(ImageAnswers, OnlyAnOptionOfItsOwnQuestionCounts) {
    openAccount("member");
    // The result always has three places. A value that is no list counts as unanswered, a short
    // list is filled up and a fourth entry ignored. An option must match its own question exactly,
    // so one in the wrong place, a number or a doubled space each leave a blank.
    for (const auto& [stored, read] : std::vector<std::pair<Json, QStringList>>{
             {nullptr, {"", "", ""}},
             {"맑고 자연스럽게", {"", "", ""}},
             {Json::array({"맑고 자연스럽게", "편안한 미소"}), {"맑고 자연스럽게", "편안한 미소", ""}},
             {Json::array({"편안한 미소", 3, "정면 부감샷", "extra"}), {"", "", "정면 부감샷"}},
             {Json::array({"맑고  자연스럽게", "편안한 미소", "정면 클로즈업"}),
              {"", "편안한 미소", "정면 클로즈업"}}}) {
        await(store().set(imageConsultationKey, stored));
        EXPECT_EQ(imageAnswers(store()), read) << stored;
    }
}

// Without an asset the key is left out altogether instead of being set to null.
Json step(int index, const char* state, const Json& asset = nullptr) {
    Json step{{"index", index}, {"model", "gpt-image-2.6-flare"}, {"quantity", 1}, {"state", state}};
    if (!asset.is_null())
        step["resultAssetId"] = asset;
    return step;
}

TEST(SequenceAnswer, EveryRuleHasItsOwnMessage) {
    const QString id(32, u'a');
    const QString asset(32, u'b');
    // The record says step 1 was submitted. The matching answer therefore has index 1, next 2 and
    // two finished steps, 0 and 1, and repeats the asset of the last step at the top.
    const Json record{{"id", id}, {"submitted", 1}};
    const Json good{{"sequenceId", id},
                    {"index", 1},
                    {"model", "gpt-image-2.6-flare"},
                    {"quantity", 1},
                    {"total", 8},
                    {"state", "succeeded"},
                    {"next", 2},
                    {"steps", Json::array({step(0, "succeeded", asset), step(1, "succeeded", asset)})},
                    {"resultAssetId", asset}};
    EXPECT_NO_THROW(checkSequenceAnswer(record, good));

    // Changes one key of the good answer, so each case breaks it in one place.
    const auto with = [&](const char* key, Json value) {
        Json answer = good;
        answer[key] = std::move(value);
        return answer;
    };
    // Grouped by message: the answer belongs to another request, its counters or state do not fit,
    // a step is malformed or repeats an index, an asset id is unusable, or the last step and the
    // top-level result disagree.
    const std::vector<std::pair<Json, QString>> cases{
        {with("sequenceId", QString(32, u'c')), "생성 결과를 확인하지 못했습니다."},
        {with("index", 0), "생성 결과를 확인하지 못했습니다."},
        {with("model", "gpt-image-2"), "생성 결과를 확인하지 못했습니다."},
        {with("quantity", 2), "생성 결과를 확인하지 못했습니다."},
        {with("total", 7), "생성 순서 응답이 올바르지 않습니다."},
        {with("state", "running"), "생성 순서 응답이 올바르지 않습니다."},
        {with("next", 1), "생성 순서 응답이 올바르지 않습니다."},
        {with("steps", Json::array({step(0, "succeeded", asset)})), "생성 순서 응답이 올바르지 않습니다."},
        {with("steps", Json::array({step(0, "unknown"), step(1, "succeeded", asset)})),
         "이미지 결과 기록이 올바르지 않습니다."},
        {with("steps", Json::array({step(0, "succeeded", 7), step(1, "succeeded", asset)})),
         "이미지 결과 기록이 올바르지 않습니다."},
        // An image that the service made under an id that is none cannot be fetched, however often it asks.
        {with("steps",
              Json::array({step(0, "succeeded", "B" + QString(31, u'b')), step(1, "succeeded", asset)})),
         UnusableResult().message()},
        {with("steps", Json::array({step(0, "succeeded", asset), step(1, "succeeded", "../../escape")})),
         UnusableResult().message()},
        {with("steps", Json::array({step(1, "succeeded", asset), step(1, "succeeded", asset)})),
         "이미지 결과 기록이 올바르지 않습니다."},
        {with("steps", Json::array({step(0, "succeeded", asset), step(1, "succeeded", QString(32, u'c'))})),
         "이미지 결과가 일치하지 않습니다."},
        {with("resultAssetId", nullptr), "이미지 결과가 일치하지 않습니다."},
    };
    // Two exception types can arrive. The message is compared, so a case that is refused by a
    // different rule than intended fails too.
    for (const auto& [answer, message] : cases) {
        try {
            checkSequenceAnswer(record, answer);
            ADD_FAILURE() << "Accepted " << answer;
        } catch (const StateError& error) {
            EXPECT_EQ(error.message(), message) << answer;
        } catch (const UnusableResult& error) {
            EXPECT_EQ(error.message(), message) << answer;
        }
    }
}

QByteArray jpeg(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels. The fill makes two calls with the same size give
    // the same bytes, which the digests below depend on.
    image.fill(Qt::magenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// The parameters are taken by value so that they live in the coroutine's frame, even if the
// caller's own strings are gone when it runs.
Task<> writeServed(QString file, QByteArray bytes) {
    writeFileAtomically(file, bytes);
    co_return;
}

struct OwnedTasteResultTest : ScreenTest {
    OwnedTasteResultTest() { openAccount("member"); }

    /// Loads the result of `job`, whose download writes `served`; counts the downloads.
    QString load(const Json& job, const QByteArray& served) {
        // Counts the call before the file is written, so attempts that fail verification are
        // counted as well.
        const auto download = [this, served](QString, QString file) {
            ++downloads;
            return writeServed(file, served);
        };
        // The current member is read through a callback, so a test can switch accounts by setting
        // the field while the expected owner stays "member". The returned text is empty on
        // success.
        return failureOf(loadOwnedTasteResult([this] { return member; }, download, "member",
                                              session->services().find<CorvelStore>(), job));
    }

    // The digest is taken from the argument, which a test may choose to differ from the bytes it
    // serves.
    Json job(const QByteArray& bytes) const {
        return {{"state", "succeeded"},
                {"model", "gpt-image-2.6-flare"},
                {"quantity", 1},
                {"resultAssetId", QString(32, u'a')},
                {"resultDigest", sha256Hex(bytes)}};
    }

    QString member = "member";
    int downloads = 0;
};

TEST_F(OwnedTasteResultTest, KeepsOnlyAVerifiedJpegAndDownloadsItOnce) {
    const QByteArray good = jpeg({256, 256});
    EXPECT_EQ(load(job(good), good), "");
    // The second load is answered from the kept file, so the count stays at one.
    EXPECT_EQ(load(job(good), good), "");
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(readFile(store().pathFor("taste-result-" + QString(32, u'a') + ".jpg")), good);
}

TEST_F(OwnedTasteResultTest, ADownloadThatIsNoImageNeverTakesItsNameAndIsFetchedAgain) {
    const QByteArray good = jpeg({256, 256});
    const QString file = store().pathFor("taste-result-" + QString(32, u'a') + ".jpg");
    // The digest does not match these bytes either, yet the format is what gets reported, so it is
    // checked first.
    EXPECT_EQ(load(job(good), "<html>Bad gateway</html>"), "Invalid result format");
    EXPECT_FALSE(QFile::exists(file));
    // Neither the final name nor the partial file may remain, or the next load could take the bad
    // bytes for a result.
    EXPECT_FALSE(QFile::exists(file + ".partial"));
    EXPECT_EQ(load(job(good), good), "");
    EXPECT_EQ(downloads, 2);
    EXPECT_EQ(readFile(file), good);
}

TEST_F(OwnedTasteResultTest, RefusesWhatIsNotTheImageTheServiceNamed) {
    const QByteArray good = jpeg({256, 256});
    Json upper = job(good);
    upper["resultDigest"] = sha256Hex(good).toUpper();
    Json unknownModel = job(good);
    unknownModel["model"] = "gpt-image-1";
    // Apart from the upper-case digest, the digests fit the served bytes, so another rule must
    // refuse each. Hex digits are compared by case. A side of 255 is too short although 256
    // passes. The four JPEG bytes get past the format check and fail in decoding, the four PNG
    // bytes fail on format, and three bytes are already too few.
    const std::vector<std::tuple<Json, QByteArray, QString>> cases{
        {unknownModel, good, "A verified existing result is required"},
        {upper, good, "Result digest mismatch"},
        {job(jpeg({255, 4000})), jpeg({255, 4000}), "Invalid result dimensions"},
        {job("\xFF\xD8\xFF\xE0"), "\xFF\xD8\xFF\xE0", "The result could not be decoded"},
        {job("\x89PNG"), "\x89PNG", "Invalid result format"},
        {job("abc"), "abc", "Invalid result size"},
    };
    for (const auto& [answer, served, failure] : cases) {
        // A file kept from an earlier case would be used in place of the bytes served now.
        removeFile(store().pathFor("taste-result-" + QString(32, u'a') + ".jpg"));
        EXPECT_EQ(load(answer, served), failure) << answer;
    }
    // The signed-in member no longer matches the owner the load was started for, so even a good
    // image is refused.
    member = "another";
    EXPECT_EQ(load(job(good), good), "Account changed");
}

} // namespace
} // namespace sv::test
