/*
 * Checks how published content replaces what the program ships with, from the manifest down to the
 * bytes of one picture. Tests change the sandbox's world, reload PublishedContent, and then ask
 * what depends on it: entries and order, image plans, the stage loader and the asset bytes. Two
 * themes recur: a refused manifest leaves the earlier content in force, and a failed fetch of a
 * published picture is reported rather than covered up with the packaged one. Request counts show
 * which downloads are shared.
 */
#include "base/digest.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/image_plan.h"
#include "cloud/content/published_asset_bytes.h"
#include "cloud/content/published_assets.h"
#include "cloud/content/published_content.h"
#include "cloud/content/stage_source_loader.h"
#include "sandbox/media/picture.h"
#include "sandbox/world/content.h"
#include "support/basics/sandbox_fixture.h"

namespace sv::test {
namespace {

const QString archive = "assets/images/idol-archive-01.png";
const std::string uuid = "0123abcd-0000-4000-8000-0123456789ab";

class PublishedContentTest : public SandboxTest {
protected:
    // The reload must follow the change, because `content` goes on holding the earlier manifest
    // until it reads again.
    void publish(const Json& changes) {
        sandbox.with([&](sandbox::World& world) { sandbox::publishContent(world, changes); });
        await(content.reload());
    }
    Json addMedia(const std::string& mime, const std::string& bytes) {
        return sandbox.with(
            [&](sandbox::World& world) { return sandbox::addContentMedia(world, mime, bytes); });
    }
    // Records hold a path relative to the service; the loader wants the full address.
    QString addressOf(const Json& record) { return sandbox.url(textAt(record, "url")).toString(); }
    QString refusalOf(const QString& reference) { return failureOf(loader.load(reference)); }

    PublishedContent& content = services->get<PublishedContent>();
    IdolStageSourceLoader& loader = services->get<IdolStageSourceLoader>();
    const std::string png = sandbox::samplePicture({60, 80});
};

TEST_F(PublishedContentTest, OnlyAValidNewerManifestChangesAnything) {
    int changes = 0;
    QObject::connect(&content, &PublishedContent::changed, [&] { ++changes; });
    publish({{"items", {{"film.hero", {{"title", "Kept"}}}}}});

    // Trailing spaces keep the JSON well formed, so only the size can decide. `size` must be no
    // smaller than the body itself, or the unsigned subtraction wraps around.
    const auto padded = [](std::size_t size) {
        std::string body = R"({"revision":9,"items":{}})";
        return body.append(size - body.size(), ' ');
    };
    const auto serve = [&](int status, const std::string& body) {
        sandbox.route(
            "GET", "/v1/content",
            [=](auto&, auto&) { return sandbox::Response{status, "application/json", body}; },
            sandbox::Access::open);
        await(content.reload());
    };
    // The body is acceptable in itself, so the status alone must keep it out.
    serve(500, padded(100));
    // One ground for refusal each: a byte over 512,000, nesting 200,000 deep, a revision that is
    // not newer, a revision that is a float or a string, items that are an array, and a key that
    // is not UTF-8.
    for (const std::string& body :
         {padded(512'001), std::string(200'000, '['), std::string(R"({"revision":1,"items":{}})"),
          std::string(R"({"revision":9.0,"items":{}})"), std::string(R"({"revision":"9","items":{}})"),
          std::string(R"({"revision":9,"items":[]})"),
          std::string("{\"revision\":9,\"items\":{\"\xff\":{}}}")})
        serve(200, body);
    // The one change is the publish above; none of the refused manifests signalled or replaced the
    // title.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(content.text("film.hero", "title", {}), "Kept");

    // Exactly 512,000 bytes is still accepted. That revision 9 counts as newer also shows that the
    // refused bodies with the same number left no trace.
    serve(200, padded(512'000));
    EXPECT_EQ(content.revision(), 9);
}

TEST_F(PublishedContentTest, UploadsCountOnlyWhenListedAndValid) {
    const std::string clip = "lookbook.upload-" + uuid;
    // Publishes the clip anew with the given kind, duration and gallery order, and tells whether
    // the entry survived.
    const auto admits = [&](const char* kind, Json duration, Json order) {
        const Json video{{"kind", kind}, {"url", "/v1/content/media/" + uuid}, {"duration", duration}};
        publish({{"items", {{clip, {{"video", video}}}}}, {"galleryOrder", order}});
        return !content.entry(QString::fromStdString(clip)).empty();
    };
    // The 7 is not an id; it has to be skipped without spoiling the entry beside it.
    const Json listed = Json::array({7, clip});
    // The duration must be above 0 and at most 120: 120 passes, 120.5 and 0 do not.
    EXPECT_TRUE(admits("video", 120, listed));
    EXPECT_FALSE(admits("video", 120.5, listed));
    EXPECT_FALSE(admits("video", 0, listed));
    EXPECT_FALSE(admits("image", 10, listed));
    EXPECT_FALSE(admits("video", 10, Json::array()));

    const std::string look = "idol.upload-" + uuid;
    publish({{"items", {{look, {{"image", addMedia("image/png", png)}}}}},
             {"idolOrder", {"idol.archive-05", "idol.archive-05", "unknown", 7}}});
    // The look is published with a proper image but missing from "idolOrder", so the caller's
    // fallback comes back.
    EXPECT_EQ(content.media(QString::fromStdString(look), "image", "none"), "none");
    // The repeated id, the unknown one and the number add nothing, so the total stays at 120. The
    // listed archive-05 moves to index 41, ahead of archive-01.
    EXPECT_EQ(content.idolOrder().size(), 120);
    EXPECT_EQ(content.idolOrder().mid(40, 3),
              QStringList({"idol.fashion-20261025-20", "idol.archive-05", "idol.archive-01"}));
}

TEST_F(PublishedContentTest, PlansAPictureFromItsFaceAndWhatIsPublished) {
    // Only the archive picture has a known face, so another asset falls back to the top, -1.
    const AssetIndex faces(Json{{archive.toStdString(), {{"face", {{"y", 0.35}}}}}});
    const auto plan = [&](ImageRequest request) { return contentImage(content, faces, request); };
    EXPECT_NEAR(plan({archive}).alignment.y, -0.5, 1e-9);
    // The requested alignment wins only where it lies higher than the face's: 0.2 gives way to
    // -0.5, while -0.62 is taken as it is.
    EXPECT_NEAR(plan({archive, true, {0, 0.2}}).alignment.y, -0.5, 1e-9);
    EXPECT_EQ(plan({archive, true, {0, -0.62}}).alignment.y, -0.62);
    EXPECT_EQ(plan({"assets/other.png"}).alignment.y, -1);
    for (const char* refused : {"", "http://127.0.0.1/a.png", "assets/../settings.json"})
        EXPECT_TRUE(plan({refused}).candidates.isEmpty()) << refused;

    const Json record = addMedia("image/png", png);
    publish({{"items", {{"idol.archive-01", {{"image", record}}}}}});
    // The face was measured on the packaged picture, so neither it nor the requested alignment
    // carries over to the published replacement.
    EXPECT_EQ(plan({archive, true, {0, -0.62}}).alignment.y, -1);
    // Asking by the published address still finds the packaged original as second candidate; the
    // next check drops it by turning the fallback off.
    EXPECT_EQ(plan({addressOf(record)}).candidates, QStringList({addressOf(record), archive}));
    EXPECT_EQ(plan({.reference = archive, .allowOriginalFallback = false}).candidates,
              QStringList{addressOf(record)});

    // Both values lie outside the range and must be clamped to its ends: 150 becomes 1 and -20
    // becomes -1.
    publish({{"items", {{"idol.archive-01", {{"crop", {{"x", 150}, {"y", -20}}}}}}}});
    EXPECT_TRUE(plan({archive, false}).cover);
    EXPECT_EQ(plan({archive, false}).alignment, (Alignment{1, -1}));
}

TEST_F(PublishedContentTest, EveryReplaceableAssetIsBuilt) {
    // The count is pinned, so adding or removing a replaceable asset means changing it here too.
    EXPECT_EQ(publishedAssetTable().size(), 529);
    EXPECT_EQ(content.mediaId("assets/clips/acting-reference-v1.jpg"), "public.a26c97d88548425a");
    for (const QString& path : publishedAssetTable().keys())
        EXPECT_TRUE(services->get<AssetIndex>().find(path)) << path.toStdString();
}

TEST_F(PublishedContentTest, AStageImageIsFetchedOnceAndNeverSwappedForAnother) {
    // Stored under a generic type on purpose: the loader has to recognise the PNG from its bytes,
    // as the check of `mime` below shows.
    const Json record = addMedia("application/octet-stream", png);
    publish({{"items", {{"idol.archive-01", {{"image", record}}}}}});
    sandbox.inject("/v1/content/media/*", Fault::status(404));
    EXPECT_EQ(refusalOf(archive), "선택한 이미지를 불러오지 못했습니다. 다른 이미지로 바꾸지 않았습니다.");

    // The path and the published address lead to the same picture, so two loads at once share one
    // fetch, and the third reuses its result.
    auto together = loader.load(archive);
    const auto source = await(loader.load(addressOf(record)));
    EXPECT_EQ(await(std::move(together)), source);
    EXPECT_EQ(await(loader.load(archive)), source);
    EXPECT_EQ(source->mime, "image/png");
    EXPECT_EQ(source->sha256, sha256Hex(QByteArray::fromStdString(png)));
    // One request for the failed load and one for all the later ones: a failure is not remembered,
    // a success is.
    EXPECT_EQ(sandbox.requests("GET", "/v1/content/media/*").size(), 2);
}

TEST_F(PublishedContentTest, TheStageLoaderRefusesForeignAddressesAndWrongBytes) {
    const QString good = addressOf(addMedia("image/png", png));
    // Each variant alters one part of an address that would load: query, fragment, trailing
    // newline, letter case, scheme or host name. The last is an asset path that the loader does
    // not accept.
    for (const QString& reference :
         {good + "?a", good + "#a", good + "\n", good.toUpper(), QString(good).replace("https", "http"),
          QString(good).replace("127.0.0.1", "localhost"), QString("assets/images/idol-archive-80.png")})
        EXPECT_EQ(refusalOf(reference), "선택한 갤러리 이미지 주소를 확인해 주세요.")
            << reference.toStdString();

    // A declared image type must agree with the bytes, a type that is no image is refused even
    // over a real PNG, and bytes that are no picture are refused under any label.
    for (const auto& [mime, bytes] :
         {std::pair{"image/jpeg", png}, {"text/html", png}, {"image/png", "no picture"}})
        EXPECT_EQ(refusalOf(addressOf(addMedia(mime, bytes))), "선택한 이미지 형식을 확인해 주세요.") << mime;
    // The real PNG stays in front and zeros fill it to one byte past the limit, so the size is the
    // ground for refusal and not the format.
    const std::string oversized =
        png + std::string(IdolStageSourceLoader::largestImage + 1 - png.size(), '\0');
    EXPECT_EQ(refusalOf(addressOf(addMedia("image/png", oversized))),
              "선택한 이미지는 12MB 이하여야 합니다.");
}

TEST_F(PublishedContentTest, AssetBytesComeFromThePublishedCopyThePackOrThePackage) {
    const auto& assets = services->get<AssetIndex>();
    const QString packClip = "assets/clips/Starvale-Guide-to-Set-V3.mp4";
    // The limit of 1 does not hold back the packaged file, which arrives whole; below, the same
    // argument does bind the published copy.
    EXPECT_EQ(sha256Hex(await(publishedAssetBytes(*services, archive, 1))), assets.find(archive)->sha256);
    EXPECT_EQ(sha256Hex(await(publishedAssetBytes(*services, packClip))), assets.find(packClip)->sha256);

    publish({{"items", {{"idol.archive-01", {{"image", addMedia("image/png", png)}}}}}});
    const auto size = qint64(png.size());
    EXPECT_EQ(await(publishedAssetBytes(*services, archive, size)).toStdString(), png);
    // The limit is inclusive: the exact size passed above, and one byte less is refused.
    EXPECT_EQ(failureOf(publishedAssetBytes(*services, archive, size - 1)), "자료가 너무 큽니다.");
    sandbox.inject("/v1/content/media/*", Fault::status(503));
    // The packaged picture exists, yet the failed download is reported with its status instead of
    // being replaced by it.
    EXPECT_EQ(failureOf(publishedAssetBytes(*services, archive)), "자료를 불러오지 못했습니다 (503).");

    // Two who ask at once share one download; a later one downloads again.
    const auto before = sandbox.requests("GET", "/v1/content/media/*").size();
    // Holding the answer keeps the first download open while the second caller asks; without it
    // the first might finish before they overlap.
    sandbox.inject("/v1/content/media/*", Fault::hold());
    auto first = publishedAssetBytes(*services, archive);
    auto second = publishedAssetBytes(*services, archive);
    // A single waiting request shows that the second caller joined the first.
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    sandbox.release();
    EXPECT_EQ(await(std::move(first)).toStdString(), png);
    EXPECT_EQ(await(std::move(second)).toStdString(), png);
    EXPECT_EQ(sandbox.requests("GET", "/v1/content/media/*").size(), before + 1);
    EXPECT_EQ(await(publishedAssetBytes(*services, archive)).toStdString(), png);
    // Unlike the stage loader, nothing is kept once the shared download ends, so this call adds a
    // second request.
    EXPECT_EQ(sandbox.requests("GET", "/v1/content/media/*").size(), before + 2);
}

} // namespace
} // namespace sv::test
