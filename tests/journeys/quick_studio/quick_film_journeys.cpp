/*
 * Takes one photo through the quick studio to an accepted look, a film, its playback and a second
 * film with the member's recorded voice, as one long journey. Each stage waits until the bar
 * offers a given label and then presses its action, so the steps depend on their order. What was
 * sent is checked against the requests that the sandbox recorded, and what was kept against the
 * account's folder.
 */
#include "base/files.h"
#include "quick_studio/studio/quick_studio_model.h"
#include "routes/studio_routes.h"
#include "routes/video_routes.h"
#include "sandbox/media/picture.h"
#include "support/journey/journey.h"

#include <QDirIterator>

namespace sv::test {
namespace {

struct QuickFilmJourney : Journey {
    QuickFilmJourney() { signIn(); }

    // The cast is to a reference, so it throws std::bad_cast when another page is on top. After
    // the film has opened the video page, the journey has to go back before it uses the studio
    // again.
    QuickStudioModel& studio() const { return dynamic_cast<QuickStudioModel&>(*navigator().top()); }
    QString bar() const { return studio().barView()["label"].toString(); }
    // The label alone is not enough: it has to be seen while the studio is idle, or the press that
    // follows could fall into a request still running.
    bool offers(const QString& label) {
        return advanceUntil([&] { return !studio().isBusy() && bar() == label; });
    }
    /// Chooses the production menu's entry, as the member does from its popup.
    void choose(const QString& label) {
        press("quick-menu");
        // Entries are pressed by position, and the menu differs between stages, so the index is
        // looked up at each call: a label found third is pressed as "quick-menu-2".
        const QVariantList entries = studio().menuView();
        for (int index = 0; index < entries.size(); ++index) {
            if (entries[index].toMap()["label"] == label) {
                press("quick-menu-" + QString::number(index));
                return;
            }
        }
        // FAIL returns from this helper alone; the test goes on and stops at its next failed
        // ASSERT.
        FAIL() << "no menu entry " << label.toStdString();
    }
    QString snapshotText(const char* key) const { return textAt(studio().snapshot(), key); }
};

TEST_F(QuickFilmJourney, AnAcceptedLookBecomesAFilmThatPlaysAndTakesAVoice) {
    writeFileAtomically(machine.path("me.png"),
                        QByteArray::fromStdString(sandbox::samplePicture({180, 320})));
    navigator().open(QuickStudioRoute{.field = "dance", .photo = machine.path("me.png"), .entryId = "film"});
    ASSERT_TRUE(offers("이 분위기로 시작하기"));
    press("beauty-primary-action");
    press("quick-guidance");
    press("quick-rights");
    press("quick-data");
    press("beauty-primary-action");
    ASSERT_TRUE(offers("마음에 들어요 · 영상으로"));
    press("beauty-primary-action");

    ASSERT_TRUE(offers("이 모습으로 AI 쇼츠 만들기"));
    press("quick-film-pop");
    press("beauty-primary-action");
    ASSERT_TRUE(offers("이 영상으로 확정"));
    // Choosing "pop" sends the bundled clip as the film's reference, so the one upload must equal
    // that asset byte for byte.
    const auto uploads = sandbox.requests("POST", "/v1/beauty/reference-assets");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].body,
              readFile(machine.platform.folders.asset("assets/clips/template-my-arrival.mp4")).toStdString());
    const Json film =
        *parseJson(QByteArray::fromStdString(sandbox.requests("POST", "/v1/beauty/projects/*").back().body));
    EXPECT_EQ(film["film"], "pop");
    EXPECT_EQ(film["lookbookId"], "template-my-arrival");
    press("beauty-primary-action");

    ASSERT_TRUE(offers("내 필름 재생"));
    const QString filmAsset = snapshotText("filmAsset");
    press("beauty-primary-action");
    ASSERT_EVENTUALLY(navigator().names().last() == VideoPageRoute::name);
    VideoPageRoute played;
    // The loop runs to the end without a break, so the last request for the video page is the one
    // compared.
    for (const auto& [name, route] : requested) {
        if (name == VideoPageRoute::name)
            played = std::any_cast<VideoPageRoute>(route);
    }
    EXPECT_EQ(played.file, store().pathFor("quick-" + QString::fromStdString(sandbox.seededMember().uid) +
                                           "-" + filmAsset + ".mp4"));
    navigator().back();
    ASSERT_EVENTUALLY(navigator().names().last() == QuickStudioRoute::name);

    press("quick-voice-consent");
    // The length is passed because the header holds zero bytes: without the 12, the string would
    // end after "RIFF$", at five bytes.
    writeFileAtomically(machine.path("voice.wav"),
                        QByteArray::fromStdString(std::string("RIFF\x24\0\0\0WAVE", 12)));
    machine.dialogs->filesToChoose.append({machine.path("voice.wav")});
    // While it is sent, the copy lies in a folder of the program's mark in the account's folder, which the
    // account's opening sweeps once no running program holds it.
    sandbox.inject("/v1/beauty/assets", sandbox::Fault::hold().only("POST"));
    // The file to choose and the held upload are both set up before this press, since the press
    // starts the sending.
    choose("녹음 파일 선택");
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    QStringList sending;
    for (QDirIterator found(store().folder(), {"voice-*"}, QDir::Files, QDirIterator::Subdirectories);
         found.hasNext();)
        sending << QFileInfo(found.next()).dir().dirName();
    ASSERT_EQ(sending.size(), 1) << "the copy lies in the account's folder";
    EXPECT_TRUE(sending[0].startsWith("screen-")) << sending[0].toStdString();
    sandbox.release();
    ASSERT_TRUE(advanceUntil([this] { return showsText("내 음성이 준비됐어요."); }));
    EXPECT_EQ(sandbox.requests("POST", "/v1/beauty/assets").size(), 2u) << "the photo, then the voice";
    EXPECT_EQ(sandbox.requests("POST", "/v1/beauty/assets")[1].body,
              readFile(machine.path("voice.wav")).toStdString());
    // The copy sent lasts only for its upload.
    EXPECT_THAT(filesIn(store().folder(), "voice-*"), testing::IsEmpty());
    // This search is wider than the one before: it also takes in the temporary folder, subfolders
    // and directories named "voice-*".
    QStringList copies;
    for (const QString& folder : {machine.platform.folders.temporary, store().folder()})
        for (QDirIterator found(folder, {"voice-*"}, QDir::AllEntries | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
             found.hasNext();)
            copies << found.next();
    EXPECT_THAT(copies, testing::IsEmpty());
    choose("영상에 내 목소리 넣기");
    ASSERT_TRUE(offers("이 영상으로 확정"));
    press("beauty-primary-action");
    // The voiced film has an asset of its own beside "filmAsset", which is why two result files
    // are expected below.
    ASSERT_TRUE(advanceUntil([this] { return !snapshotText("voicedAsset").isEmpty(); }));
    EXPECT_EQ(filesIn(store().folder(), "beauty-r44-*-result.mp4").size(), 2)
        << "the film and the voiced film";
}

} // namespace
} // namespace sv::test
