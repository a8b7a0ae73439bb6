/*
 * Checks how results leave the app: the save button, the shared picture at 720 and the page of
 * temporary results. The dialogs belong to the test machine, so a test decides whether the member
 * picks a folder, cancels or names a path that cannot be written. Without a folder set, a save
 * dialog counts as cancelled. The tests then compare the words shown with the files and suggested
 * names that are left.
 */
#include "base/files.h"
#include "cloud/vault/temporary_result_vault.h"
#include "sandbox/media/picture.h"
#include "support/screens/screen_test.h"
#include "ui/saving/glam_save_now_model.h"
#include "ui/saving/sharing.h"
#include "ui/saving/temporary_results_model.h"

namespace sv::test {
namespace {

QByteArray pictureOf(QSize size, const char* format = "jpeg") {
    return QByteArray::fromStdString(sandbox::samplePicture(size, format));
}

// Wraps a ready value in a task, as the button asks for its file asynchronously. An empty value
// means that there is no file.
Task<std::optional<QString>> provide(std::optional<QString> path) {
    co_return path;
}

struct Saving : ScreenTest {
    Saving() {
        openAccount("member");
        createFolder(saved);
    }

    const QString saved = machine.path("saved");
};

TEST_F(Saving, TheButtonSavesUnderASafeNameAndSaysHowItWent) {
    // The button's callback reads this variable by reference, so resetting it later changes what
    // the next press gets. The name has no ending: the ".webp" suggested below comes from the
    // bytes.
    std::optional<QString> file = machine.path("result");
    const QByteArray bytes = pictureOf({32, 32}, "webp");
    writeFileAtomically(*file, bytes);
    auto& button = dynamic_cast<GlamSaveNowModel&>(*navigator().top()->embed(
        GlamSaveNowRoute{.file = [&] { return provide(file); }, .baseName = "../내 look-1"}));
    // The second call comes while the first is still under way and must be ignored. The wait
    // covers both states, since the button is not busy while the dialog is open.
    const auto pressTwice = [&] {
        button.save();
        button.save();
        EXPECT_TRUE(waitUntil([&] { return !button.isBusy() && !button.isAskingMember(); }));
        return button.outcome();
    };

    // While the member chooses where to save, the button reads as itself: it prepares nothing then.
    QStringList labelsWhileOpen;
    machine.dialogs->whileSaving = [&] { labelsWhileOpen << (button.isBusy() ? "busy" : button.label()); };
    EXPECT_EQ(pressTwice(), "저장을 취소했어요. 버튼을 누르면 다시 저장할 수 있어요.");
    EXPECT_EQ(labelsWhileOpen, QStringList{"폰에 저장"});
    machine.dialogs->whileSaving = nullptr;
    // The five characters of "../내 " each become an underscore, so the name cannot lead out of the
    // chosen folder. The single entry also shows that the second press opened no dialog.
    EXPECT_EQ(machine.dialogs->suggestedNames, QStringList{"_____look-1.webp"});
    machine.dialogs->saveFolder = saved;
    EXPECT_EQ(pressTwice(), "저장했어요.");
    EXPECT_EQ(readFile(saved + "/_____look-1.webp"), bytes);

    const QString failure = "저장하지 못했어요. 다시 시도해 주세요.";
    // The path lies below a plain file, so writing there must fail.
    machine.dialogs->savePaths << machine.path("result/below-a-file");
    EXPECT_EQ(pressTwice(), failure);
    file.reset();
    EXPECT_EQ(pressTwice(), failure);
}

TEST_F(Saving, APictureIsSharedAt720OnItsShorterSideAndNeverEnlarged) {
    // The shorter side becomes 720 and the other follows: 1001 by 1000 gives 1001 * 0.72 = 720.72,
    // rounded to 721. A picture 300 wide stays as it is, however long the other side.
    const std::pair<QSize, QSize> cases[] = {{{1080, 1920}, {720, 1280}},
                                             {{1001, 1000}, {721, 720}},
                                             {{721, 721}, {720, 720}},
                                             {{300, 2000}, {300, 2000}}};
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(QImage::fromData(await(glamResizeShortSide(pictureOf(given))), "png").size(), expected);

    machine.dialogs->saveFolder = saved;
    await(glamSave720(navigator().top(), pictureOf({800, 800})));
    EXPECT_EQ(notice(), "720 크기로 준비했어요 · 저장할 곳을 골라 주세요.");
    // The file is found by a pattern because only the ends of its name are fixed. If none was
    // saved, the image is null and its size does not match.
    EXPECT_EQ(QImage(saved + "/" + filesIn(saved, "starvale-coaching-*.png").value(0)).size(),
              QSize(720, 720));

    // Clears the first notice, so that the next one can only come from the second call.
    navigator().notices()->clear();
    await(glamSave720(navigator().top(), "no picture"));
    EXPECT_EQ(notice(), "저장할 파일을 만들지 못했어요. 다시 시도해 주세요.");
}

// Adds a vault whose downloads wait for `arrival`, which lets a test hold, fail or pass them.
struct TemporaryResultsPage : Saving {
    std::shared_ptr<TemporaryResultsModel> openPage() {
        return open<TemporaryResultsModel>(TemporaryResultsRoute{});
    }

    // Writes a JPEG whatever was asked for. That suits the image and makes the film's file fail
    // its check.
    Task<> download(QString, QString destination) {
        co_await arrival.task();
        writeFileAtomically(destination, pictureOf({32, 32}));
    }

    // The vault belongs to "member" but gets the signed-in member through a function, so that it
    // can notice a later sign-out.
    TemporaryResultVault& addVault() {
        return session->services().make<TemporaryResultVault>(
            session->services().find<CorvelStore>(), "member",
            [this] { return services->get<SignInState>().memberId(); },
            std::bind_front(&TemporaryResultsPage::download, this), machine.clock);
    }

    Completer<> arrival;
    const QString image = QString(32, 'a');
    const QString film = QString(32, 'b');
};

TEST_F(TemporaryResultsPage, SavesOneResultAtATimeAndTellsEachOutcome) {
    TemporaryResultVault& vault = addVault();
    await(vault.registerResult(image, "image"));
    await(vault.registerResult(film, "video"));
    const auto page = openPage();
    const auto outcomeOf = [&](const QString& id) {
        page->download(id);
        EXPECT_TRUE(waitUntil([&] { return !page->isSaving(); }));
        return page->koreanGuide() + " / " + page->englishGuide();
    };

    // This download waits on `arrival`, which then fails with a timeout. The guides tell of a
    // failed download, not of a bad file.
    page->download(image);
    arrival.fail(std::make_exception_ptr(TimeoutError()));
    EXPECT_EQ(outcomeOf(film), "다운로드하지 못했습니다. / Could not save the file. Try Download again.");
    // A completer answers once, so a new one takes its place. It is completed at once and later
    // downloads pass straight through.
    arrival = {};
    arrival.complete();
    EXPECT_EQ(outcomeOf(film),
              "영상 파일을 확인하지 못했습니다. / Could not save the file. Try Download again.");
    // The image passes its check and reaches the dialog, where no folder is set, so this counts as
    // cancelled and not as failed.
    EXPECT_EQ(outcomeOf(image), "저장을 취소했어요. ‘다운로드’로 다시 저장할 수 있어요. / Saving cancelled. "
                                "Tap Download to try again.");
    // Neither attempt at the film got as far as the dialog, so the image's name is the only one.
    EXPECT_EQ(machine.dialogs->suggestedNames, QStringList{"Starvale-" + image + ".jpg"});
}

TEST_F(TemporaryResultsPage, ShowsNothingWithoutTheSignedInMembersVault) {
    EXPECT_EQ(openPage()->emptyText(), "현재 계정에서 보관함을 열어 주세요.");

    TemporaryResultVault& vault = addVault();
    const auto page = openPage();
    EXPECT_EQ(page->emptyText(), "보관 중인 결과가 없습니다.");
    await(vault.registerResult(image, "image"));
    // The row appears on the page that is already open, without opening it again.
    EXPECT_EQ(page->results()->rowCount(), 1);

    // Signing out empties the page at once although the vault still exists, so one member's
    // results do not stay visible after the sign-out.
    services->get<SignInState>().publish(std::nullopt);
    EXPECT_EQ(page->results()->rowCount(), 0);
    EXPECT_EQ(page->emptyText(), "현재 계정에서 보관함을 열어 주세요.");
}

} // namespace
} // namespace sv::test
