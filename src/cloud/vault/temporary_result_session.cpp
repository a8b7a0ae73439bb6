/*
 * Creates the vault and the shared downloads for the member signed in at construction and hangs
 * their callbacks on the cloud client's result events. The hooks bind shared pointers, so vault
 * and downloads live at least as long as a hook does. Disposal withdraws the hooks before it stops
 * the objects behind them.
 */
#include "cloud/vault/temporary_result_session.h"

#include "core/auth/sign_in_state.h"

namespace sv {

TemporaryResultSession::TemporaryResultSession(std::shared_ptr<CorvelStore> store,
                                               std::shared_ptr<CloudApi> cloud,
                                               std::shared_ptr<const SignInState> signIn,
                                               std::shared_ptr<Clock> clock)
    : cloud_(std::move(cloud)) {
    const auto currentUid = [signIn] { return signIn->memberId(); };
    // A guest or an unconfigured client ends construction here and leaves `vault_` null, which
    // `resume` and `dispose` test first.
    if (currentUid().isEmpty() || !cloud_->configured())
        return;
    beauty_ = std::make_shared<BeautyApi>(cloud_);
    // Read before `store` is moved into the vault; the pointer is empty afterwards.
    const QString folder = store->folder();
    vault_ = std::make_shared<TemporaryResultVault>(
        std::move(store), currentUid(), currentUid,
        [beauty = beauty_](QString id, QString file) { return beauty->downloadAlone(id, file); },
        std::move(clock));
    observer_ = std::make_shared<GeneratedResultEvents::Observer>(
        std::bind_front(&TemporaryResultVault::observe, vault_));
    keptFile_ = std::make_shared<GeneratedResultEvents::KeptFile>(
        std::bind_front(&TemporaryResultVault::keptFile, vault_));
    downloads_ = std::make_shared<AssetDownloads>(
        currentUid(), currentUid, folder,
        [beauty = beauty_](QString id, QString file) { return beauty->downloadAlone(id, file); });
    assetFile_ =
        std::make_shared<GeneratedResultEvents::KeptFile>(std::bind_front(&AssetDownloads::file, downloads_));
    cloud_->resultEvents().currentUid = currentUid;
    cloud_->resultEvents().observer = observer_;
    cloud_->resultEvents().keptFile = keptFile_;
    cloud_->resultEvents().assetFile = assetFile_;
    resume();
}

void TemporaryResultSession::resume() {
    if (vault_ && vault_->current())
        vault_->startResume();
}

void TemporaryResultSession::dispose() {
    if (!vault_)
        return;
    // Clears a hook only while it still holds this session's object, so a session that has
    // installed its own since keeps them. A second call, as from the destructor, finds no match.
    if (cloud_->resultEvents().observer == observer_)
        cloud_->resultEvents().observer.reset();
    if (cloud_->resultEvents().keptFile == keptFile_)
        cloud_->resultEvents().keptFile.reset();
    if (cloud_->resultEvents().assetFile == assetFile_)
        cloud_->resultEvents().assetFile.reset();
    vault_->dispose();
    downloads_->dispose();
    beauty_->close();
}

} // namespace sv
