/*
 * Walks the shoot, lesson, scene picker and music pages through their buttons and compares what
 * they show with what the store then holds. Tests queue a file for the dialog, press a control by
 * its key and wait for the page to settle before reading the store. Failures are walked as well: a
 * cancelled dialog, an empty clip, a closed store, and music that is unreadable or too large. In
 * these the earlier record must stay as it was.
 */
#include "base/files.h"
#include "core/catalog.h"
#include "core/language/app_language.h"
#include "core/language/tr.h"
#include "core/store/corvel_store.h"
#include "desktop/shell/pc_shell_state.h"
#include "routes/beauty_routes.h"
#include "routes/practice_routes.h"
#include "routes/video_routes.h"
#include "support/basics/test_clips.h"
#include "support/journey/journey.h"

#include <QDir>
#include <QtEndian>

#include <cmath>

namespace sv::test {
namespace {

/// A mono 16-bit WAV file of a tone.
QString writeWav(const QString& path, double seconds, int hertz = 440) {
    constexpr int rate = 22050;
    // Two seconds give 44100 samples, so 88200 bytes of data at two bytes each.
    const int samples = int(seconds * rate);
    // The buffer can start uninitialised because the loop below writes both bytes of every sample.
    // The peak of 8000 lies well inside the range of 16 bits.
    QByteArray data(samples * 2, Qt::Uninitialized);
    for (int index = 0; index < samples; ++index)
        qToLittleEndian<qint16>(qint16(8000 * std::sin(2 * M_PI * hertz * index / rate)),
                                data.data() + 2 * index);
    // The header is 44 bytes: the format block's size stands at 16, its fields fill 20 to 35, the
    // data tag stands at 36 and the data's size at 40. The numbers are zero here and are written
    // at those offsets below, so a change to this layout moves them all.
    QByteArray file = "RIFF" + QByteArray(4, 0) + "WAVEfmt " + QByteArray(20, 0) + "data" + QByteArray(4, 0);
    // The RIFF size leaves out the first eight bytes of the file: for two seconds it is 36 + 88200
    // = 88236 in a file of 88244 bytes.
    qToLittleEndian<quint32>(quint32(36 + data.size()), file.data() + 4);
    // Format 1 is plain PCM, and the second 1 is the number of channels.
    const quint16 format[] = {1, 1};
    qToLittleEndian<quint32>(16, file.data() + 16);
    qToLittleEndian<quint16>(format[0], file.data() + 20);
    qToLittleEndian<quint16>(format[1], file.data() + 22);
    qToLittleEndian<quint32>(rate, file.data() + 24);
    // Bytes per second, 22050 * 2 = 44100, followed by two bytes per frame and 16 bits per sample.
    // The three must agree with the single channel above.
    qToLittleEndian<quint32>(rate * 2, file.data() + 28);
    qToLittleEndian<quint16>(2, file.data() + 32);
    qToLittleEndian<quint16>(16, file.data() + 34);
    qToLittleEndian<quint32>(quint32(data.size()), file.data() + 40);
    writeFileAtomically(path, file + data);
    return path;
}

struct PracticePages : Journey {
    // Gives null when the item's model property holds no object. The callers follow the pointer
    // unchecked, so the key must name an item that has a model.
    QObject* modelOf(const QString& key) { return item(key)->property("model").value<QObject*>(); }
    // Each test that calls this has made one take by then, so index 0 is that take.
    Json firstTake() { return listAt(*store().data(), "takes").at(0); }
    QStringList musicFiles() { return filesIn(store().folder(), "music-*"); }

    // The space in the name makes the imports run on a path that contains one.
    const QString clip = writeColorClip(machine.path("my clip.mp4"));
};

TEST_F(PracticePages, AStoryboardPlaysAndTheSceneIsShotFromAnImportedClip) {
    start();
    service<PcShellState>().go(PcView::Studio);
    press("debut-tool-scene_0");
    // The tool pressed above is scene_0, so the catalog's first short film is the one on the page.
    // Its title is expected again in the take's session.
    const Json film = listAt(service<Catalog>().data(), "shortFilms").at(0);
    EXPECT_TRUE(showsText(tr(textAt(film, "brief"))));
    press("scene-storyboard");
    item("video-page");
    EXPECT_EQ(std::any_cast<VideoPageRoute>(requested.last().second).asset,
              "assets/clips/acting-short-1.mp4");
    ASSERT_EVENTUALLY(modelOf("video-page")->property("ready").toBool());
    navigator().back();

    press("scene-shoot");
    item("shoot-page");
    EXPECT_TRUE(showsText("READY FOR YOUR CLOSE-UP?"));
    // This desktop has no camera: recording says so and leaves the page as it was.
    press("shoot-record");
    ASSERT_EVENTUALLY(notice() ==
                      tr("촬영 또는 저장을 완료하지 못했습니다. 권한과 저장 공간을 확인해 주세요."));
    // The notice can come before the page is usable again; the import further down needs its
    // button enabled.
    ASSERT_EVENTUALLY(item("shoot-import")->isEnabled());
    EXPECT_TRUE(store().takes().empty());

    // Only the light is changed. The space, collaboration, camera and lens expected in the take
    // below are what the page holds when nobody touches them.
    press("shoot-camera-look-header");
    press("shoot-light-low-key");
    Json pendingWhileOpen;
    // Runs while the dialog is open, which shows that the session and settings are already in the
    // store before any file is chosen. Once the import is done, the pending record must be gone.
    machine.dialogs->whileChoosing = [&] { pendingWhileOpen = store().value("pendingCapture"); };
    machine.dialogs->filesToChoose << QStringList{clip};
    press("shoot-import");
    item("video-page");
    EXPECT_EQ(pendingWhileOpen["session"], Json({{"scene", film["title"]}}));
    EXPECT_EQ(pendingWhileOpen["light"], "LOW KEY");
    EXPECT_TRUE(store().value("pendingCapture").is_null());
    const Json take = firstTake();
    EXPECT_TRUE(textAt(take, "file").startsWith("take-") && textAt(take, "file").endsWith(".mp4"));
    EXPECT_EQ(readFile(store().pathFor(textAt(take, "file"))), readFile(clip));
    Json settings = Json::parse(R"({"space": "STUDIO", "collaboration": "AI", "camera": "SMARTPHONE",
        "lens": "35mm", "light": "LOW KEY"})");
    // The session is added to the expected settings so that the comparison covers the whole
    // object: an extra or missing setting fails it too.
    settings["session"] = {{"scene", film["title"]}};
    EXPECT_EQ(take["settings"], settings);
    EXPECT_TRUE(showsText(tr("TAKE REVIEW")));
    ASSERT_EVENTUALLY(modelOf("video-page")->property("ready").toBool());
}

TEST_F(PracticePages, APickerThatIsCancelledOrASaveThatFailsLosesNothing) {
    signIn();
    const Json session = {
        {"id", "interest-7"},
        {"field", "dance"},
        {"scene", {{"title", "나만의 등장"}, {"cue", "네 박 걸어오기 → 두 박 멈춤 → 두 박 포즈."}}}};
    navigator().open(ShootRoute{.session = session});
    EXPECT_TRUE(showsText(tr("나만의 등장")));
    // No file is queued, so this dialog closes without a choice. Neither a pending record nor a
    // take may remain.
    press("shoot-import");
    ASSERT_EVENTUALLY(machine.dialogs->closed == 1 && item("shoot-import")->isEnabled());
    EXPECT_TRUE(store().value("pendingCapture").is_null());
    EXPECT_TRUE(store().takes().empty());

    // An empty clip cannot be a take: it stays pending, and only RETRY SAVE is offered.
    const QString empty = machine.path("empty.MOV");
    writeFileAtomically(empty, {});
    machine.dialogs->filesToChoose << QStringList{empty};
    press("shoot-import");
    item("shoot-retry");
    // The busy sign has to go first, so that the disabled import button below speaks of the
    // pending clip and not of work under way.
    ASSERT_EVENTUALLY(!shows("shoot-busy"));
    EXPECT_FALSE(item("shoot-import")->isEnabled());
    EXPECT_FALSE(store().value("pendingCapture").is_null());
    // The same path now holds a real clip. Retry reads it again from there, with no new file
    // queued for a dialog.
    writeFileAtomically(empty, readFile(clip));
    press("shoot-retry");
    // This session has an id and its take leads to the scene review; the sessions without one in
    // the neighbouring tests lead to the video page.
    item("scene-review");
    const Json take = firstTake();
    // The source ended in .MOV, and the stored name has its ending in lower case.
    EXPECT_TRUE(textAt(take, "file").endsWith(".mov"));
    EXPECT_EQ(take["settings"]["session"], session);
    EXPECT_TRUE(store().value("pendingCapture").is_null());
}

TEST_F(PracticePages, ADanceCoachsLessonLeadsToATakeOfTheLesson) {
    signIn();
    // Vocal opens the survey hub, while acting and dance below open on rows of coaches.
    navigator().open(CoachRoute{.field = "vocal"});
    item("taste-survey-hub");
    navigator().back();
    navigator().open(CoachRoute{.field = "acting"});
    press("coach-row-coach_v01");
    item("coach-profile");
    EXPECT_FALSE(shows("coach-moves"));
    press("coach-first-look");
    item("idol-beauty-landing");
    // The route is copied out of the record. Its onField opens a further route, which adds to
    // `requested`, and a reference into that list might not survive it.
    const auto landing = std::any_cast<IdolBeautyLandingRoute>(requested.last().second);
    EXPECT_EQ(landing.coachId, "coach_v01");
    landing.onField("dance");
    EXPECT_EQ(std::any_cast<CoachRoute>(requested.last().second).field, "dance");
    navigator().popToRoot();

    navigator().open(CoachRoute{.field = "dance"});
    item("coach-preferences");
    press("coach-row-coach_d01");
    press("coach-moves");
    item("dance-lesson");
    // A lesson is an array: entry 0 identifies it in the take's session and entry 3 holds its
    // steps. The steps are wrapped in an object because textsAt looks a list up by its key.
    const Json lesson = listAt(service<Catalog>().data(), "danceClasses").at(0);
    const QStringList steps = textsAt(Json{{"steps", lesson[3]}}, "steps");
    for (int index = 0; index < steps.size(); ++index)
        EXPECT_TRUE(showsText(QString::number(index + 1) + ". " + tr(steps[index])));
    press("dance-music");
    item("music-page");
    navigator().back();

    press("dance-shoot");
    machine.dialogs->filesToChoose << QStringList{clip};
    press("shoot-import");
    item("video-page");
    EXPECT_EQ(firstTake()["settings"]["session"], Json({{"lesson", lesson[0]}, {"coach", "coach_d01"}}));
}

TEST_F(PracticePages, ChangingTheSceneKeepsEverySessionThatWasStarted) {
    signIn();
    // A finished check-in that is already in the store. The first scene chosen below must name it
    // as its previous session and leave it in the list.
    const Json checkIn = {{"id", "coaching-c1"},
                          {"field", "dance"},
                          {"coachId", "coach_d01"},
                          {"coachName", "DOA JIN"},
                          {"intakeVersion", "v0"},
                          {"complete", true},
                          {"scene", {{"id", "coaching-practice-c1"}, {"title", "MY PRACTICE"}}}};
    await(store().saveSession(checkIn));
    navigator().open(SurveyRoute{.session = checkIn});
    EXPECT_TRUE(showsText("아이돌 · 1 / 3"));
    EXPECT_FALSE(item("interest-back")->isEnabled());
    // Next is disabled until the question has an answer, so the loop below waits for each answer's
    // selected mark before pressing it.
    EXPECT_FALSE(item("interest-next")->isEnabled());
    for (const QString& answer : {"interest-idol-0", "interest-variety-1", "interest-appearance-0"}) {
        press(answer);
        item(answer + "-selected");
        press("interest-next");
    }
    press("example-dance-variety-switch");
    press("scene-picker-settings-header");
    press("scene-framing-half");
    press("interest-next");
    item("coaching-flow");

    // Reads the store anew at each call, while `first` and `second` are copies. That lets the end
    // of the test compare the stored first session with how it looked before the second was made.
    const auto sessions = [&] { return store().sessions(); };
    const Json first = sessions().at(0);
    EXPECT_TRUE(textAt(first, "id").startsWith("interest-"));
    EXPECT_EQ(first["previousSessionId"], "coaching-c1");
    EXPECT_EQ(first["scene"]["id"], "dance-variety-switch");
    // Only the framing was pressed; the look is the one the page already had.
    EXPECT_EQ(first["creativeChoices"], Json({{"look", "soft"}, {"framing", "half"}}));
    EXPECT_EQ(first["complete"], true);

    navigator().back();
    press("example-dance-idol-entrance");
    press("interest-next");
    item("coaching-flow");
    const Json second = sessions().at(0);
    EXPECT_NE(second["id"], first["id"]);
    // The sessions form a chain: the second names the first, and the first names coaching-c1. The
    // store lists them newest first, which is why at(0) is the second here and at(1) the first.
    EXPECT_EQ(second["previousSessionId"], first["id"]);
    EXPECT_EQ(second["scene"]["id"], "dance-idol-entrance");
    QStringList ids;
    for (const Json& session : sessions())
        ids << textAt(session, "id");
    EXPECT_EQ(ids, (QStringList{textAt(second, "id"), textAt(first, "id"), "coaching-c1"}));
    EXPECT_EQ(sessions().at(1), first) << "the first scene's session is left as it was";

    press("coaching-flow-change-scene");
    ASSERT_EVENTUALLY(shows("survey-page") && showsText("연습 예문 · 2개 중 하나"));
}

TEST_F(PracticePages, InEnglishThePickerAsksAndOffersItsScenesAsWritten) {
    signIn();
    await(service<AppLanguage>().choose("en"));
    // With English chosen, the questions and scene titles are still expected in Korean, as they
    // are written.
    navigator().open(ScenePickerRoute{.session = {{"id", "s1"}, {"field", "dance"}}});
    for (const char* text : {"아이돌 · 1 / 3", "아이돌의 어떤 순간에 더 끌리세요?", "무대에 서는 순간"})
        EXPECT_TRUE(showsText(text)) << text;
    for (const QString& answer : {"interest-idol-0", "interest-variety-1", "interest-appearance-0"}) {
        press(answer);
        item(answer + "-selected");
        press("interest-next");
    }
    for (const char* text : {"어느 장면부터 해볼까요?", "나만의 등장"})
        EXPECT_TRUE(showsText(text)) << text;
}

TEST_F(PracticePages, AnAnswerThatCannotBeSavedIsKeptOffTheRecord) {
    signIn();
    const Json session = {{"id", "s1"}, {"field", "acting"}};
    navigator().open(ScenePickerRoute{.session = session});
    press("interest-idol-1");
    item("interest-idol-1-selected");
    // The first answer has been saved by now. With the store closed the next save fails, and the
    // selection must stay on the saved answer instead of moving to the one just pressed.
    store().dispose();
    press("interest-idol-0");
    ASSERT_EVENTUALLY(showsText("답변을 저장하지 못했습니다. 다시 선택해 주세요."));
    EXPECT_TRUE(shows("interest-idol-1-selected"));
    EXPECT_FALSE(shows("interest-idol-0-selected"));
}

TEST_F(PracticePages, MusicIsCopiedRememberedAndReplaced) {
    signIn();
    navigator().open(MusicRoute{});
    item("music-pick");
    EXPECT_FALSE(shows("music-play"));
    const QString song = writeWav(machine.path("My Song.WAV"), 2);
    machine.dialogs->filesToChoose << QStringList{song};
    press("music-pick");
    ASSERT_EVENTUALLY(shows("music-play") && item("music-play")->isEnabled());
    EXPECT_TRUE(showsText("My Song.WAV"));
    const Json stored = store().value("music");
    EXPECT_EQ(stored["name"], "My Song.WAV");
    // The name shown keeps the member's own spelling, My Song.WAV, while the copy gets a name of
    // its own with a lower-case ending.
    EXPECT_TRUE(textAt(stored, "file").startsWith("music-") && textAt(stored, "file").endsWith(".wav"));
    EXPECT_EQ(readFile(store().pathFor(textAt(stored, "file"))), readFile(song));
    press("music-speed-0.75x");
    ASSERT_EVENTUALLY(item("music-speed-0.75x")->property("selected").toBool());
    press("music-loop");
    ASSERT_EVENTUALLY(item("music-loop")->property("checked").toBool());
    press("music-play");
    ASSERT_EVENTUALLY(showsText(tr("일시정지")));

    // After the restart the page can know the song only from what was stored.
    restart();
    navigator().open(MusicRoute{});
    ASSERT_EVENTUALLY(shows("music-play") && showsText("My Song.WAV"));

    machine.dialogs->filesToChoose << QStringList{writeWav(machine.path("second.ogg.wav"), 1, 660)};
    press("music-pick");
    ASSERT_EVENTUALLY(showsText("second.ogg.wav"));
    // Replacing the music removes the earlier copy: the one file left is the one the record names.
    EXPECT_EQ(musicFiles().size(), 1);
    EXPECT_EQ(musicFiles().value(0), textAt(store().value("music"), "file"));

    // Words in a file named as music; then one that is too large to copy.
    const QString words = machine.path("notes.mp3");
    writeFileAtomically(words, "these are my lyrics, not a recording");
    machine.dialogs->filesToChoose << QStringList{words};
    press("music-pick");
    // This file is copied before it turns out not to open, so its copy is counted at the end of
    // the test, but the record still names the earlier song.
    ASSERT_EVENTUALLY(notice() == tr("음원을 열지 못했습니다. 파일 형식과 저장 공간을 확인해 주세요."));
    ASSERT_EVENTUALLY(item("music-pick")->isEnabled());
    EXPECT_EQ(store().value("music")["name"], "second.ogg.wav");

    // The old notice has to pass first, so that the next one is seen to come from the large file.
    advance(10s);
    ASSERT_EVENTUALLY(notice().isEmpty());
    QFile large(machine.path("large.wav"));
    // One byte over the limit: 100 * 1024 * 1024 = 104857600. Resizing gives the file its length
    // without writing any sound.
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(104'857'601));
    large.close();
    machine.dialogs->filesToChoose << QStringList{large.fileName()};
    press("music-pick");
    ASSERT_EVENTUALLY(notice() == tr("연습 음원은 100MB 이하 파일을 선택해 주세요."));
    EXPECT_EQ(store().value("music")["name"], "second.ogg.wav");
    EXPECT_EQ(filesIn(store().folder(), "music-*").size(), 2)
        << "the words' copy stays; the large file is not copied";
}

} // namespace
} // namespace sv::test
