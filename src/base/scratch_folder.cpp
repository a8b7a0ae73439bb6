#include "base/scratch_folder.h"

#include "base/async/background.h"
#include "base/file_failure.h"
#include "base/files.h"
#include "base/screen_folders.h"

#include <QFileInfo>

#include <cerrno>

namespace sv {

Task<ScratchFolder> makeScratchFolder(QString parent, QString prefix) {
    return inBackground([=] {
        createPrivateFolder(parent);
        auto folder = std::make_shared<QTemporaryDir>(parent + "/" + prefix + "XXXXXX");
        if (!folder->isValid())
            throw fileRefused(folder->errorString(), parent, errno);
        return folder;
    });
}

Task<ScratchFolder> makeMarkedScratchFolder(QString parent) {
    const QString name =
        co_await inBackground([parent] { return QFileInfo(newScreenFolder(parent)).fileName(); });
    co_return co_await makeScratchFolder(parent, name + "-");
}

} // namespace sv
