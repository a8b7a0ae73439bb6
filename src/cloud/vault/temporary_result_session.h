#pragma once

#include "cloud/api/beauty_api.h"
#include "cloud/vault/asset_downloads.h"
#include "cloud/vault/temporary_result_vault.h"

namespace sv {

class SignInState;

/// Ties the signed-in member's vault and shared downloads to the result hooks for as long as the account is
/// shown. For a guest, and without a usable service address, it holds and installs nothing.
class TemporaryResultSession {
public:
    TemporaryResultSession(std::shared_ptr<CorvelStore> store, std::shared_ptr<CloudApi> cloud,
                           std::shared_ptr<const SignInState> signIn, std::shared_ptr<Clock> clock);
    TemporaryResultSession(const TemporaryResultSession&) = delete;
    TemporaryResultSession& operator=(const TemporaryResultSession&) = delete;
    ~TemporaryResultSession() { dispose(); }

    /// May be null.
    const std::shared_ptr<TemporaryResultVault>& vault() const { return vault_; }

    /// For the application's return to the foreground.
    void resume();
    void dispose();

private:
    std::shared_ptr<CloudApi> cloud_;
    std::shared_ptr<BeautyApi> beauty_;
    std::shared_ptr<TemporaryResultVault> vault_;
    std::shared_ptr<const GeneratedResultEvents::Observer> observer_;
    std::shared_ptr<const GeneratedResultEvents::KeptFile> keptFile_;
    std::shared_ptr<AssetDownloads> downloads_;
    std::shared_ptr<const GeneratedResultEvents::KeptFile> assetFile_;
};

} // namespace sv
