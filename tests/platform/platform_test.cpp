/*
 * Checks the desktop side of the platform: picking and scaling images, the folders in which
 * dialogs start, which addresses a browser may open, and when the program counts as sent to the
 * background.
 */
#include "base/files.h"
#include "platform/dialog_folders.h"
#include "platform/media_picker.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QImageWriter>

namespace sv::test {
namespace {

TEST(Picker, LeavesWhatFitsAndScalesTheRestUpright) {
    const TestMachine machine;
    const QString photo = machine.path("photo.png"); // A JPEG, whatever its name says.
    QImage sideways(400, 200, QImage::Format_RGB32);
    sideways.fill(Qt::red);
    {
        QImageWriter writer(photo, "jpeg");
        // Stored as 400 by 200 with a quarter turn noted, the photo stands upright at 200 by 400.
        // It therefore fits into 400 by 400, and a width of 100 gives 100 by 200.
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        ASSERT_TRUE(writer.write(sideways));
    }
    writeFileAtomically(machine.path("notes.jpg"), "no picture");
    machine.dialogs->filesToChoose = {{photo}, {machine.path("notes.jpg")}, {photo}};

    EXPECT_EQ(await(pickImage(machine.platform, {400, 400})), photo);
    // What cannot be read as a picture is handed on unchanged instead of being scaled.
    EXPECT_EQ(await(pickImage(machine.platform, {10, 10})), machine.path("notes.jpg"));
    // Under this umask a new file would normally be readable by everyone, so the modes checked
    // below must have been set on purpose.
    const Umask open(022);
    const QString scaled = await(pickImage(machine.platform, {.maxWidth = 100})).value();
    EXPECT_EQ(QImage(scaled).size(), QSize(100, 200));
    // The three prepared choices are used up, so this pick ends without a file.
    EXPECT_EQ(await(pickImage(machine.platform)), std::nullopt);
    // The copy lies in the program's own temporary folder, out of other local users' reach.
    EXPECT_EQ(QFileInfo(scaled).path(), machine.platform.folders.temporary);
    EXPECT_EQ(modeOf(scaled), 0600);
    EXPECT_EQ(modeOf(machine.platform.folders.temporary), 0700);
}

TEST(DialogFolders, StartWhereTheMemberKeepsFilesNeverInTheWorkingFolder) {
    const TestMachine machine;
    const QString saved = machine.path("saved");
    createFolder(saved);
    EXPECT_EQ(saveFolderAfter(saved), saved);
    const QString gone = machine.path("gone");
    EXPECT_EQ(firstExistingFolder({gone, saved}), saved);
    // With no candidate that exists, the home folder is the last resort.
    EXPECT_EQ(firstExistingFolder({gone, machine.path("notes.jpg")}), QDir::homePath());
    for (const QStringList& kind :
         {QStringList{"jpg", "png"}, QStringList{"mp4"}, QStringList{"wav"}, QStringList{}})
        EXPECT_TRUE(QFileInfo(openFolderFor(kind)).isDir()) << kind.join(",").toStdString();
    EXPECT_NE(saveFolderAfter(gone), gone);
}

TEST(Browser, OpensOnlyTheWeb) {
    RecordingBrowser browser;
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "https:", "calc.exe"})
        EXPECT_FALSE(browser.open(QUrl(address))) << address;
    EXPECT_TRUE(browser.open(QUrl("https://starvale.example/?a=b&c=$(d)")));
}

TEST(Foreground, AnOwnDialogIsNoStayInTheBackground) {
    Foreground foreground;
    int changes = 0;
    QObject::connect(&foreground, &Foreground::paused, [&] { ++changes; });
    foreground.dialogOpened();
    // Losing the focus to the program's own dialog is not counted; the same event after the dialog
    // has closed is.
    foreground.setWindowActive(false);
    foreground.dialogClosed();
    EXPECT_EQ(changes, 0);
    foreground.setWindowActive(false);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace sv::test
