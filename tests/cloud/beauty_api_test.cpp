/*
 * Drives a BeautyApi client against the sandbox service and checks what is sent, what is kept on
 * disk and how failures reach the caller. The fixture builds the client on its CloudApi and writes
 * a small JPEG that most tests upload. A test then injects a fault, makes a call and compares the
 * file at `copy`, the refusal or the sandbox's log of requests. Faults are used up by the requests
 * that meet them, so the order of injections and calls is part of each test.
 */
#include "base/files.h"
#include "cloud/api/beauty_api.h"
#include "cloud/api/ids.h"
#include "sandbox/media/picture.h"
#include "support/basics/sandbox_fixture.h"

namespace sv::test {
namespace {

using sandbox::Response;

/// "status code message"
template <typename T>
QString refusalOf(Task<T> task) {
    // Only a BeautyApiException becomes text. A task that succeeds gives an empty string, which no
    // expectation here matches, and another exception passes on and fails the test.
    try {
        await(std::move(task));
    } catch (const BeautyApiException& refusal) {
        // The code and message go in with one call, so a "%3" inside the code would not be taken
        // for a place to fill. An empty code leaves two spaces in a row, as in "500  제작 요청 실패".
        return QString("%1 %2 %3").arg(refusal.status).arg(refusal.code, refusal.message());
    }
    return {};
}

struct BeautyApiTest : SandboxTest {
    QString fileOf(const QString& name, const QByteArray& bytes) {
        writeFileAtomically(machine.path(name), bytes);
        return machine.path(name);
    }

    std::shared_ptr<BeautyApi> beauty = std::make_shared<BeautyApi>(services->find<CloudApi>());
    // `jpeg` has to stay declared before `photo`, because members are initialised in order and
    // `fileOf` writes these bytes.
    const QByteArray jpeg = QByteArray::fromStdString(sandbox::samplePicture({64, 64}, "jpeg"));
    const QString photo = fileOf("photo", jpeg);
    // Only a path: no file exists here until a download succeeds.
    const QString copy = machine.path("copy");
};

TEST_F(BeautyApiTest, AnUploadComesBackForItsOwnerOnly) {
    const QString id = await(beauty->upload(photo, "image/jpeg"));
    await(beauty->download(id, copy));
    EXPECT_EQ(readFile(copy), jpeg);

    // Another member now asks for the first member's asset. The target is a second name, so the
    // listing below would show a file left by the failed download beside the good one.
    signIn(QString::fromStdString(sandbox.addMember("other@starvale.test").uid));
    EXPECT_EQ(failureOf<HttpError>(beauty->download(id, copy + "2")), "결과를 불러오지 못했습니다.");
    EXPECT_EQ(filesIn(machine.root.path(), "copy*"), QStringList{"copy"});
}

TEST_F(BeautyApiTest, ABusyPageInPlaceOfAPictureIsNotKept) {
    const QString id = await(beauty->upload(photo, "image/jpeg"));
    // Status and type both look like a picture's, so only the body can give the page away.
    Fault busy = Fault::answer({200, "image/png", "<!doctype html><title>Busy</title>"});
    // Once, the asset is fetched again at once; twice in a row, it is refused.
    busy.times = 2;
    sandbox.inject("*", busy);
    EXPECT_THROW(await(beauty->download(id, copy)), UnreadableAnswer);
    // The first refused download used up both answers, so the fault is injected again for the film
    // media.
    sandbox.inject("*", busy);
    EXPECT_THROW(await(beauty->downloadFilmMedia("templates/lipstick/preview", copy)), UnreadableAnswer);
    EXPECT_THAT(filesIn(machine.root.path(), "copy*"), testing::IsEmpty());
    sandbox.clearFaults();
    // With one bad answer the first fetch gets the page and the repeat gets the JPEG, within a
    // single call to download.
    busy.times = 1;
    sandbox.inject("*", busy);
    await(beauty->download(id, copy));
    EXPECT_EQ(readFile(copy), jpeg);
}

TEST_F(BeautyApiTest, AnAssetCutShortIsFetchedAgainAndAKeptOneUsedOnlyWhole) {
    const QString id = await(beauty->upload(photo, "image/jpeg"));
    // Counts GETs alone, so the upload is not among them.
    const auto fetches = [&] { return sandbox.requests("GET", "/v1/beauty/assets/*").size(); };
    sandbox.inject("/v1/beauty/assets/*", Fault::truncated());
    await(beauty->download(id, copy));
    EXPECT_EQ(readFile(copy), jpeg);
    // The truncated answer and its repeat make two.
    EXPECT_EQ(fetches(), 2u);

    // A whole file is used as it stands, without a request. Cut to half its bytes, the file is
    // replaced by one more fetch, which takes the count from 2 to 3.
    await(beauty->ensure(id, copy));
    EXPECT_EQ(fetches(), 2u);
    writeFileAtomically(copy, jpeg.first(jpeg.size() / 2));
    await(beauty->ensure(id, copy));
    EXPECT_EQ(readFile(copy), jpeg);
    EXPECT_EQ(fetches(), 3u);
}

TEST_F(BeautyApiTest, RefusalsCarryTheirCodes) {
    // The file holds a JPEG but is declared a PNG, and the sandbox itself refuses it.
    EXPECT_EQ(refusalOf(beauty->upload(photo, "image/png")),
              "400 MEDIA_CODEC_MISMATCH Photo upload rejected");
    // An answer without a code still yields one for an upload, built from UPLOAD_REJECTED_ and a
    // suffix. The other calls below leave the code empty.
    sandbox.inject("*", Fault::answer(Response::json(Json::object(), 422)));
    EXPECT_EQ(refusalOf(beauty->upload(photo, "image/jpeg")),
              "422 UPLOAD_REJECTED_e3b0c44298fc1c14 Photo upload rejected");
    sandbox.inject("*", Fault::answer(Response::json({{"error", nullptr}}, 500)));
    EXPECT_EQ(refusalOf(beauty->request("briefs")), "500  제작 요청 실패");
    sandbox.inject("*", Fault::status(503));
    EXPECT_EQ(refusalOf(beauty->downloadFilmMedia("images/background", copy)), "503  Preview unavailable");

    const QString request = CloudApi::requestId();
    EXPECT_EQ(refusalOf(beauty->tasteResultManifest(request)),
              "404 TASTE_RESULT_NOT_FOUND Existing result recovery unavailable");
    // A code with lower-case letters is not passed on, though the status is.
    sandbox.inject("*", Fault::answer(Response::json({{"code", "TASTE_lower"}}, 404)));
    EXPECT_EQ(refusalOf(beauty->tasteResultManifest(request)), "404  Existing result recovery unavailable");

    // A 302 that carries JSON is returned as an answer rather than thrown. Passing a body is what
    // makes the request a POST.
    sandbox.inject("*", Fault::answer(Response::json({{"moved", true}}, 302)));
    EXPECT_TRUE(isTrueAt(await(beauty->request("briefs", Json{{"field", "dance"}})), "moved"));
    EXPECT_EQ(sandbox.requests().back().method, "POST");
}

TEST_F(BeautyApiTest, BadInputIsRefusedBeforeAnythingIsSent) {
    // One byte above the limit. The same file serves for the photo and the voice, since both are
    // held to largestPhoto.
    const QString large = fileOf("large.wav", QByteArray(BeautyApi::largestPhoto + 1, 'x'));
    // What the member chose is refused in words for the member.
    EXPECT_THROW(await(beauty->upload(photo, "image/gif")), InputError);
    EXPECT_THROW(await(beauty->upload(large, "image/jpeg")), InputError);
    EXPECT_THROW(await(beauty->uploadVoice(large, false)), InputError);
    EXPECT_THROW(await(beauty->uploadReference({})), InputError);
    // An id that a job's answer names is fetched only when it is one; else the result is unusable.
    for (const QString& id : {QString(32, 'A'), QString("../../escape"), QString("a/b"), QString(".."),
                              QString(5000, 'a'), QString(31, 'a') + "\n"})
        EXPECT_THROW(await(beauty->download(id, copy)), UnusableResult) << id.size();
    // A path that leaves its folder and a valid one with a line break after it are both an
    // ArgumentError; "images/background" without the break is accepted elsewhere in these tests.
    EXPECT_THROW(await(beauty->downloadFilmMedia("../templates/brow/preview", copy)), ArgumentError);
    EXPECT_THROW(await(beauty->downloadFilmMedia("images/background\n", copy)), ArgumentError);
    EXPECT_TRUE(
        refusalOf(beauty->request("briefs", Json{{"preferences", {{"field", "rap"}}}})).startsWith("403 "));
    // Closing has to come last, because a request made afterwards ends in Cancelled.
    beauty->close();
    EXPECT_THROW(await(beauty->request("capabilities")), Cancelled);
    // Covers the whole test, so even the 403 above was raised without a request.
    EXPECT_TRUE(sandbox.requests().empty());
}

TEST_F(BeautyApiTest, EachKindOfMediaGoesToItsPathWithItsType) {
    // Exactly the limit is still accepted, and the upper-case extension still gives audio/wav.
    await(beauty->uploadVoice(fileOf("a.WAV", QByteArray(BeautyApi::largestPhoto, 'x')), false));
    await(beauty->uploadVoice(fileOf("a.m4a", "x"), false));
    // The flag decides here, not the extension: a .wav goes to voice-assets as video/mp4.
    await(beauty->uploadVoice(fileOf("a.wav", "x"), true));
    await(beauty->uploadReference("x"));
    std::vector<std::string> sent;
    for (const auto& request : sandbox.requests())
        sent.push_back(request.path + " " + request.mime());
    EXPECT_THAT(sent, testing::ElementsAre("/v1/beauty/assets audio/wav", "/v1/beauty/assets audio/mp4",
                                           "/v1/beauty/voice-assets video/mp4",
                                           "/v1/beauty/reference-assets video/mp4"));

    await(beauty->downloadFilmMedia("templates/lipstick/preview", copy));
    // Bytes 4 to 7 of an MP4 name its first box, after a four-byte length.
    EXPECT_EQ(readFile(copy).mid(4, 4), "ftyp");
}

TEST_F(BeautyApiTest, ATasteResultIsRestoredFromTheLocalCopy) {
    const QString request = CloudApi::requestId();
    const std::string owner = sandbox.seededMember().uid;
    // Puts a taste job with its result straight into the sandbox, under the request id that is
    // restored below.
    sandbox.with([&](sandbox::World& world) {
        world.startJob({owner, "taste", request.toStdString()}).result =
            world.assets.add(owner, "image/jpeg", jpeg.toStdString()).id;
    });
    // An empty local file is a StateError, while one with other content ends in a 409 without a
    // code.
    EXPECT_THROW(await(beauty->restoreTasteResult(request, fileOf("empty", {}))), StateError);
    EXPECT_EQ(refusalOf(beauty->restoreTasteResult(request, fileOf("other", "x"))),
              "409  Existing result input recovery unavailable");

    const Json manifest = await(beauty->restoreTasteResult(request, photo));
    await(beauty->download(textAt(manifest, "recoveredSourceAssetId"), copy));
    EXPECT_EQ(readFile(copy), jpeg);
}

} // namespace
} // namespace sv::test
