/*
 * Checks when a guide opens by itself, which words it may show and how the guides on screen share
 * a board. The first tests call the history and the message directly; the others load small QML
 * scenes, change them through `eval` and press controls through the driver. The history leaves a
 * marker file for each guide it has opened, so several tests read the marker folder to learn what
 * was claimed. Where a guide must stay closed, a test first waits for some other sign or lets the
 * scene settle, as the answer comes later than the change.
 */
#include "ui/controls/qml_scene.h"

#include "base/files.h"
#include "core/language/app_language.h"
#include "ui/guides/guide_board.h"
#include "ui/guides/guide_history.h"
#include "ui/guides/guide_message.h"

namespace sv::test {
namespace {

using testing::ElementsAre;
using Guides = QmlScene;

TEST_F(Guides, AHistoryOpensEachIdOnceAndWheneverTheDiskCannotTell) {
    const auto start = [](const QString& folder) { return std::make_shared<BasicGuideHistory>(folder); };
    const auto history = start(machine.path("support"));
    // The first claim is not awaited until the second has been answered. The order of the calls
    // decides who wins, not the order in which the answers are read.
    auto first = history->claim("lookbook");
    EXPECT_FALSE(await(history->claim("lookbook")));
    EXPECT_TRUE(await(std::move(first)));
    EXPECT_FALSE(await(start(machine.path("support"))->claim("lookbook")));

    // A plain file stands where the folder should be, so no marker can be kept. Both runs must
    // answer true: showing a guide again is preferred to never showing it.
    writeFileAtomically(machine.path("file"), "no folder");
    for (int run = 0; run < 2; ++run)
        EXPECT_TRUE(await(start(machine.path("file"))->claim("lookbook")));

    // An id must not climb out of the marker folder or break its naming rule. The trailing newline
    // has its own case because a pattern that ends in `$` would let it pass.
    for (const QString& id : QStringList{"", "../escape", "Upper", "1st", "line\n", QString(47, 'a')})
        EXPECT_EQ(failureOf<ArgumentError>(history->claim(id)), "screen") << id.toStdString();
}

TEST_F(Guides, AMessageKeepsInternalTokensOutAndFallsBackToEnglish) {
    const QString apology = "지금은 확인을 마치지 못했어요. 다시 확인해 주세요.";
    for (const char* leak : {"bad REQUESTID", "POST /V1/jobs", "a pip here", "gpt-image-2", "12 USD_MICROS"})
        EXPECT_EQ(GuideMessage{{leak}}.text(), apology);
    // The parts are judged one by one and joined by line breaks, and the empty one is dropped.
    // "PIPELINE" stays although "a pip here" is replaced above, so a token must not be searched
    // for inside longer words.
    EXPECT_EQ((GuideMessage{{"PIPELINE", "", "quoteId"}}.text()), "PIPELINE\n" + apology);

    await(services->get<AppLanguage>().choose("es"));
    // The argument is translated before it is put in: "저장" becomes "Guardar" inside the brackets.
    EXPECT_EQ((GuideMessage{{"[{action}]"}, {{"action", "저장"}}}.text()), "[Guardar]");
    EXPECT_EQ(trOrEnglish("저장", "Keep"), "Guardar");
    EXPECT_EQ(trOrEnglish("표에 없는 글", "Not in a table"), "Not in a table");
}

TEST_F(Guides, ACharacterGuideIsMetOnceForAllAccountsAndOnlyWhenVisible) {
    const QString scene =
        R"(BasicCharacterGuide { id: guide; screenId: "help-topics"; message: "말"; visible: false }
                             CorvelPageGuide { id: page; y: 100; pageKey: "page"; koreanText: "글" })";
    const QString markers = machine.platform.folders.applicationSupport + "/basic-guides-v1";
    show(scene);
    // The open page guide shows that the scene has had time to ask its history. The empty folder
    // then means that the hidden guide has claimed nothing and that page guides keep their markers
    // elsewhere.
    ASSERT_TRUE(becomes("page.open"));
    EXPECT_THAT(filesIn(markers), testing::IsEmpty());
    eval("guide.visible = true");
    ASSERT_TRUE(becomes("guide.open"));
    EXPECT_THAT(filesIn(markers), ElementsAre("help-topics.seen"));

    openAccount("mina");
    show(scene);
    eval("guide.visible = true");
    // With another account the page guide opens again, while the character guide finds its marker
    // in the folder that all accounts share. Waiting for the page first keeps the check for a
    // closed guide from passing too early.
    ASSERT_TRUE(becomes("page.open"));
    EXPECT_EQ(eval("guide.open"), false);
    driver.press("guide-reopen-help-topics");
    EXPECT_TRUE(driver.shows("guide-message-help-topics"));
}

TEST_F(Guides, OnlyANewMessageReopensAnAnnouncingGuide) {
    show(
        R"(BasicCharacterGuide { id: guide; width: 400; screenId: "status"; message: "하나"; announceNew: true })");
    driver.press("guide-close-status");
    eval("guide.message = ['둘', '셋']");
    ASSERT_TRUE(becomes("guide.open && guide.text === '둘\\n셋'"));
    driver.press("guide-close-status");
    // This text was already shown before the list replaced it, so going back to it is no news and
    // the guide stays closed.
    eval("guide.message = '하나'");
    driver.settle(50);
    EXPECT_EQ(eval("guide.open"), false);

    // A failure that went away and came back is news again.
    eval("guide.message = ['', ' ']");
    driver.settle(50);
    EXPECT_EQ(eval("guide.visible"), false);
    eval("guide.message = '하나'");
    EXPECT_TRUE(becomes("guide.open"));
}

TEST_F(Guides, TheMembersChoiceBeatsALateHistory) {
    show(R"(CorvelPageGuide { id: late; width: 400; pageKey: "late"; koreanText: "글"; visible: false })");
    eval("late.visible = true");
    // Delivers what is posted to this item and nothing else, so that both toggles come before the
    // history's answer is handled.
    QCoreApplication::sendPostedEvents(item("late"));
    // Two toggles open and close the guide. It ends as it began, but the member has now chosen,
    // and the answer must not open it.
    eval("late.toggle(), late.toggle()");
    ASSERT_EVENTUALLY(filesIn(store().folder() + "/basic-guides-v1").contains("late.seen"));
    driver.settle(50);
    EXPECT_EQ(eval("late.open"), false);
}

TEST_F(Guides, TheBoardListsShownTextsOnceUnderTheirFixedSpeaker) {
    // The first two texts differ only in outer spaces and count as one line. The partner page
    // guide and the step guides speak as the same character, and the hidden guide adds nothing.
    show(
        R"(CorvelPageGuide { pageKey: "lookbook"; speaker: CorvelGuideSpeaker.Partner; koreanText: "같은 글" }
            VevuStepGuide { koreanText: " 같은 글 " }
            VevuStepGuide { koreanText: "다음 글" }
            VevuStepGuide { koreanText: "숨은 글"; visible: false }
            BasicCharacterGuide { id: file; screenId: "photo-source"; message: "파일" })");
    const auto& board = services->get<GuideBoard>();
    ASSERT_EVENTUALLY(board.lines(GuideCharacter::Vuv) == QStringList{"파일"});
    EXPECT_THAT(board.lines(GuideCharacter::Vevu), ElementsAre("같은 글", "다음 글"));
    // The line must be gone as soon as the item is destroyed, as the board is read without a wait.
    delete item("file");
    EXPECT_THAT(board.lines(GuideCharacter::Vuv), testing::IsEmpty());
}

TEST_F(Guides, TipsChangeAtEachPressAndTheDebutLinesTakeTurns) {
    show(R"(GlamCharacterTip { id: tip; width: 500; tipKey: "theater-myfilm" }
            GlamCharacterTip { id: unknown; tipKey: "other" }
            GlamDebutProgress { id: debut; y: 200; width: 500; step: 9; total: 8; withPhoto: true })");
    EXPECT_EQ(eval("unknown.visible"), false);
    // Only neighbouring texts are compared: the tips may come round again, but no press may leave
    // the same one standing.
    for (int press = 0; press < 8; ++press) {
        const QVariant before = eval("tip.text");
        driver.press("tip-theater-myfilm");
        EXPECT_NE(eval("tip.text"), before);
    }

    // Step 9 of 8 is shown as 8/8, so a count that runs past the total stays within it.
    EXPECT_TRUE(driver.showsText("글로우업 8/8 · 보통 1분 안팎"));
    machine.clock->advance(3200ms);
    EXPECT_TRUE(driver.showsText("루미 · 글로우업 진행 중…"));
    // A line lasts 3200 ms on the test clock. Eight more turns pass here in one step, without real
    // waiting.
    machine.clock->advance(8 * 3200ms);
    EXPECT_EQ(eval("debut.speakerLine"), "리오 · 촬영장 세팅 중이에요. 조명 켜는 중!");
}

} // namespace
} // namespace sv::test
