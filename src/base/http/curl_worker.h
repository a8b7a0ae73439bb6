#pragma once

#include "base/http/curl_transfer.h"

#include <atomic>
#include <thread>
#include <vector>

namespace sv {

/// The one thread on which all transfers run, so that no handshake or decryption holds up a window.
class CurlWorker {
public:
    CurlWorker();
    ~CurlWorker();

    void start(std::shared_ptr<CurlTransfer> transfer);
    /// Drops the transfer's connection, if it still has one.
    void cancel(CurlTransfer& transfer);
    /// Lets the transfers go on that have been given a writer, or whose writer has room again. Any thread.
    void resume();

private:
    void run(std::stop_token stop);

    void* multi_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<CurlTransfer>> arrived_;
    /// A paused transfer is offered its bytes again only then, not at each turn of the others.
    std::atomic<bool> resuming_ = false;
    std::jthread thread_;
};

} // namespace sv
