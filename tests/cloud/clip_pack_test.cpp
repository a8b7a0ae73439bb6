/*
 * Checks which video clips count as present on disk and that a download is kept only when its size
 * and hash match. The fixture gives the pack small manifests, plants files as if downloaded
 * earlier and answers downloads through the sandbox. A last test pins the manifests built from the
 * packaged asset index.
 */
#include "base/digest.h"
#include "base/files.h"
#include "base/http/http_errors.h"
#include "cloud/clips/glam_video_pack.h"
#include "cloud/content/asset_index.h"
#include "support/basics/sandbox_fixture.h"

namespace sv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClipPack : public SandboxTest {
protected:
    QString folder() const { return machine.platform.folders.applicationSupport + "/video_pack/v1/clips"; }
    void put(const QString& name, const QByteArray& bytes) {
        createFolder(folder());
        writeFileAtomically(folder() + "/" + name, bytes);
    }
    // Has to be called before each download that should get these bytes.
    void serve(const std::string& bytes) {
        sandbox.inject("/v0/*", Fault::answer(sandbox::Response::bytes(bytes, "video/mp4")));
    }

    // Seven is the length of "current", so the entry matches exactly that text. The older encoding
    // of old.mp4 is three bytes long and has no hash.
    const ClipEntry entry{7, sha256Hex("current")};
    const std::shared_ptr<GlamVideoPack> pack = std::make_shared<GlamVideoPack>(
        *services, ClipManifests{.older = {{"assets/clips/old.mp4", {3, {}}}},
                                 .current = {{"assets/clips/old.mp4", entry},
                                             {"assets/clips/cut.mp4", entry},
                                             {"assets/clips/new.mp4", entry}}});
};

TEST_F(ClipPack, TheScanKeepsEitherEncodingAndNothingElse) {
    // "old" has the older size and is kept. "cur" is as long, but cut.mp4 has no older entry and
    // needs 7 bytes. The repeated clip is reported once, and the one in neither manifest not at
    // all.
    put("old.mp4", "old");
    put("cut.mp4", "cur");
    EXPECT_THAT(await(pack->missing({"assets/clips/new.mp4", "assets/clips/old.mp4", "assets/clips/cut.mp4",
                                     "assets/clips/new.mp4", "assets/clips/packaged.mp4"})),
                ElementsAre("assets/clips/new.mp4", "assets/clips/cut.mp4"));
    EXPECT_EQ(pack->localPath("assets/clips/old.mp4"), folder() + "/old.mp4");
}

TEST_F(ClipPack, OnlyAVerifiedDownloadIsKept) {
    const QString clip = "assets/clips/new.mp4";
    EXPECT_TRUE(pack->remoteUri(clip).toEncoded().endsWith("/o/videos%2Fv2%2Fclips%2Fnew.mp4?alt=media"));
    // Nothing is served yet, so the sandbox answers 404.
    EXPECT_EQ(failureOf<HttpError>(pack->download(clip, {}, {})), "HTTP 404");
    // Six and eight bytes fail on size; "CURRENT" has the right seven and fails only on the hash.
    for (const auto& [body, reason] :
         {std::pair{"curren", "size"}, {"current!", "size"}, {"CURRENT", "sha256"}}) {
        serve(body);
        EXPECT_EQ(failureOf<FormatError>(pack->download(clip, {}, {})), reason);
        EXPECT_THAT(filesIn(folder()), IsEmpty());
        EXPECT_TRUE(pack->needsDownload(clip));
    }
    serve("current");
    await(pack->download(clip, {}, {}));
    EXPECT_EQ(readFile(pack->localPath(clip)), "current");
}

TEST_F(ClipPack, TheBuildMeasuresEveryClip) {
    const ClipManifests built = ClipManifests::of(services->get<AssetIndex>());
    EXPECT_EQ(built.current.size(), 57);
    EXPECT_EQ(built.older.size(), 11);
    // A clip in both manifests has a size for each encoding, so the two must not be mixed up.
    EXPECT_EQ(built.current["assets/lookbook_20261025/street_icon.mp4"].bytes, 6'296'092);
    EXPECT_EQ(built.older["assets/lookbook_20261025/street_icon.mp4"].bytes, 15'552'594);
}

} // namespace
} // namespace sv::test
