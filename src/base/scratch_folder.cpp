#include "base/scratch_folder.h"

#include "base/async/background.h"
#include "base/file_failure.h"
#include "base/files.h"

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

} // namespace sv
