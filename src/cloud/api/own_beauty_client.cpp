/*
 * Runs single transfers, each on a `BeautyApi` of its own that a scope object closes.
 */
#include "cloud/api/own_beauty_client.h"

#include "cloud/api/beauty_api.h"

namespace sv {
namespace {

struct OwnClient {
    explicit OwnClient(std::shared_ptr<CloudApi> cloud)
        : client(std::make_shared<BeautyApi>(std::move(cloud))) {}
    ~OwnClient() { client->close(); }
    // A copy would share the client, and the first one destroyed would close it for the other.
    OwnClient(const OwnClient&) = delete;
    OwnClient& operator=(const OwnClient&) = delete;

    std::shared_ptr<BeautyApi> client;
};

} // namespace

Task<QString> uploadWithOwnClient(std::shared_ptr<CloudApi> cloud, QString file, QString mime) {
    // Lives in the coroutine's frame, so the client is closed after the awaited transfer has
    // ended, not before.
    const OwnClient own(std::move(cloud));
    co_return co_await own.client->upload(file, mime);
}

Task<> downloadWithOwnClient(std::shared_ptr<CloudApi> cloud, QString assetId, QString file) {
    const OwnClient own(std::move(cloud));
    co_await own.client->download(assetId, file);
}

Task<> ensureWithOwnClient(std::shared_ptr<CloudApi> cloud, QString assetId, QString file, QString kind) {
    const OwnClient own(std::move(cloud));
    co_await own.client->ensure(assetId, file, kind);
}

} // namespace sv
