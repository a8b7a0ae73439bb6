#pragma once

#include "base/async/single_flight.h"
#include "base/async/task_owner.h"
#include "base/scratch_folder.h"

#include <functional>
#include <map>

namespace sv {

/// One download of each asset of an account for as long as the account is shown: whoever asks for an
/// asset, at the same time as another or later, gets that one file. Only a whole picture or film is kept
/// (`isWholeMedia`); a download that fails keeps nothing, so the next ask tries again. The files lie in a
/// scratch folder of the session's own in the account's folder, which goes with this object; what a killed
/// program left there goes when the account opens again (`CorvelStore::load`).
class AssetDownloads : public TaskOwner {
public:
    /// Gives `destination` only once it holds a whole picture or film.
    using Download = std::function<Task<>(QString assetId, QString destination)>;

    AssetDownloads(QString owner, std::function<QString()> currentUid, QString accountFolder,
                   Download download);

    /// The asset's file, downloaded if need be; nothing for another account than the owner, or once
    /// disposed. A file that is not of `kind` ("image" or "video"; either when empty) is an
    /// `UnreadableAnswer`, as a download of that kind would have been.
    Task<std::optional<QString>> file(QString account, QString assetId, QString kind);

    /// Forgets every file; a download under way then keeps nothing.
    void dispose();

private:
    struct Kept {
        QString file;
        QString kind;
    };

    bool current() const;
    Task<Kept> fetch(QString assetId);
    Task<ScratchFolder> folder();
    Task<ScratchFolder> makeFolder();

    QString owner_;
    std::function<QString()> currentUid_;
    QString accountFolder_;
    Download download_;
    ScratchFolder folder_;
    std::map<QString, Kept> kept_;
    SingleFlight<Kept> flights_;
    SingleFlight<ScratchFolder> making_;
    bool disposed_ = false;
};

} // namespace sv
