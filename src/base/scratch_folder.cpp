/*
 * Draws random names below a parent folder until one can be made, and hands the new folder out
 * through a shared holder whose destructor deletes it with its contents. The work on the disk runs
 * in the background.
 */
#include "base/scratch_folder.h"

#include "base/async/background.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/screen_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace sv {
namespace {

QString randomPart() {
    // `sizeof` counts the closing zero too, so the draw below is bounded by 62 and gives 0 to 61.
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (int i = 0; i < 6; ++i)
        part += QChar(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return part;
}

} // namespace

ScratchFolderHeld::~ScratchFolderHeld() {
    QDir(path_).removeRecursively();
}

Task<ScratchFolder> makeScratchFolder(QString parent, QString prefix) {
    return inBackground([=] {
        createPrivateFolder(parent);
        // A name that stands there already is someone else's: another is drawn.
        for (int draw = 0; draw < 100; ++draw) {
            const QString path = parent + "/" + prefix + randomPart();
            if (makeFolder(path))
                return std::make_shared<const ScratchFolderHeld>(path);
        }
        throw FileError("No scratch folder could be named in " + parent);
    });
}

Task<ScratchFolder> makeMarkedScratchFolder(QString parent) {
    // `newScreenFolder` makes no folder at the path it gives, so its last part can serve as a
    // prefix: "screen-M-P" becomes "screen-M-P-" and six drawn characters. The sweep reads the
    // mark up to the first dash after "screen-", so it still finds M.
    const QString name =
        co_await inBackground([parent] { return QFileInfo(newScreenFolder(parent)).fileName(); });
    co_return co_await makeScratchFolder(parent, name + "-");
}

} // namespace sv
