#include "base/files.h"
#include "routes/studio_routes.h"
#include "sandbox/media/picture.h"
#include "support/journey/journey.h"
#include "support/journey/main_road.h"
#include "support/journey/makeover_approval.h"

#include <QDirIterator>
#include <QFileInfo>

namespace sv::test {
namespace {

/// Set before the application and its folders are made.
struct OpenUmask {
    Umask umask{022};
};

/// On a computer that other local users share, under the umask that most systems give.
struct AccountFilesJourney : OpenUmask, Journey {
    AccountFilesJourney() { signIn(); }

    /// Every file and folder below the program's own folders, with a mode that lets anyone else in.
    QStringList readableByOthers() const {
        const Folders& folders = machine.platform.folders;
        QStringList found;
        for (const QString& root :
             {folders.documents, folders.applicationSupport, folders.configuration, folders.temporary}) {
            if (!QFileInfo::exists(root))
                continue;
            if (modeOf(root) != 0700)
                found << root;
            for (QDirIterator entries(root,
                                      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                      QDirIterator::Subdirectories);
                 entries.hasNext();) {
                const QString path = entries.next();
                if (modeOf(path) != (QFileInfo(path).isDir() ? 0700 : 0600))
                    found << path + QString(" %1").arg(modeOf(path), 0, 8);
            }
        }
        return found;
    }
    QStringList filesBelow(const QString& folder) const {
        QStringList found;
        for (QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             entries.hasNext();)
            found << entries.next();
        return found;
    }

    /// Uploads a photo larger than the theater takes, approves its makeover, makes a film and saves it.
    /// Gives the film's asset.
    QString makeTheaterFilm() {
        const QString photo = machine.path("large.png");
        writeFileAtomically(photo, QByteArray::fromStdString(sandbox::samplePicture({2400, 1800})));
        navigator().open(TemplateH3Route{});
        EXPECT_TRUE(waitUntil([this] { return shows("template-generate"); }));
        settle();
        machine.dialogs->filesToChoose << QStringList{photo};
        press("template-upload");
        approveMakeover();
        // The picker scaled it into the theater's own temporary folder.
        const QStringList picked = filesBelow(machine.platform.folders.temporary).filter("/picked-");
        EXPECT_EQ(picked.size(), 1) << picked.join(", ").toStdString();
        press("template-consent");
        press("template-generate");
        approveMakeover();
        EXPECT_TRUE(advanceUntil([this] { return shows("template-watch"); }, 2s));
        EXPECT_TRUE(advanceUntil([this] { return !store().value("templateH3HistoryV1").empty(); }));
        const QString asset = textAt(store().value("templateH3HistoryV1")[0], "assetId");
        press("template-save");
        EXPECT_TRUE(
            waitUntil([&] { return QFileInfo::exists(savedFolder() + "/Starvale-" + asset + ".mp4"); }));
        return asset;
    }
    void approveMakeover() { ASSERT_TRUE(approveTheaterMakeover(*this)); }
    QString savedFolder() const { return machine.path("saved"); }
};

// What the program keeps is the member's alone; what the member saves where they chose is as their other
// files there; and nothing of theirs stays in the temporary folders once its page has closed.
TEST_F(AccountFilesJourney, AnImageAFilmAndAScaledPhotoLeaveNothingThatOthersCanRead) {
    const QString image = MainRoad(*this).walk();
    ASSERT_FALSE(image.isEmpty());
    createFolder(savedFolder());
    machine.dialogs->saveFolder = savedFolder();
    const QString asset = makeTheaterFilm();
    ASSERT_FALSE(asset.isEmpty());
    EXPECT_EQ(modeOf(image), 0644);
    EXPECT_EQ(modeOf(savedFolder() + "/Starvale-" + asset + ".mp4"), 0644);

    navigator().popToRoot();
    // Only the program's own lock on the folder lasts while it runs.
    ASSERT_EVENTUALLY(filesBelow(machine.platform.folders.temporary).filter(QRegularExpression("\\.lock$")) ==
                      filesBelow(machine.platform.folders.temporary));
    EXPECT_THAT(readableByOthers(), testing::IsEmpty());
    const QStringList shared = QDir::temp().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_THAT(shared.filter(asset), testing::IsEmpty());
}

} // namespace
} // namespace sv::test
