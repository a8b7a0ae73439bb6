/*
 * Runs one loop on one thread that drives the transfers through a libcurl multi handle. start,
 * cancel and resume leave their wish under a lock or in a flag and wake the loop, which in each
 * turn takes in arrivals, drops abandoned transfers, resumes paused ones, lets libcurl work,
 * reports ended transfers and sleeps until something stirs or a wake is due.
 */
#include "base/http/curl_worker.h"

#include <curl/curl.h>

#include <map>

namespace sv {
namespace {

CURLM* newMulti() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

} // namespace

CurlWorker::CurlWorker() : multi_(newMulti()), thread_(std::bind_front(&CurlWorker::run, this)) {}

CurlWorker::~CurlWorker() {
    thread_.request_stop();
    curl_multi_wakeup(multi_);
    // Joined here because the loop uses multi_, which the next line destroys; the member's own
    // destructor would join too late.
    thread_.join();
    curl_multi_cleanup(multi_);
}

void CurlWorker::start(std::shared_ptr<CurlTransfer> transfer) {
    const std::lock_guard lock(mutex_);
    arrived_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_);
}

void CurlWorker::cancel(CurlTransfer& transfer) {
    transfer.abandon();
    curl_multi_wakeup(multi_);
}

void CurlWorker::resume() {
    resuming_ = true;
    curl_multi_wakeup(multi_);
}

void CurlWorker::run(std::stop_token stop) {
    constexpr int longestSleepMs = 60'000;
    std::map<CURL*, std::shared_ptr<CurlTransfer>> running;
    const auto drop = [&](const auto& entry) {
        if (!stop.stop_requested() && !entry.second->abandoned())
            return false;
        curl_multi_remove_handle(multi_, entry.first);
        return true;
    };

    while (!stop.stop_requested()) {
        {
            const std::lock_guard lock(mutex_);
            for (auto& transfer : std::exchange(arrived_, {})) {
                curl_multi_add_handle(multi_, transfer->handle());
                running.emplace(transfer->handle(), transfer);
            }
        }
        std::erase_if(running, drop);
        // libcurl lets only the thread that drives the transfers resume one.
        if (resuming_.exchange(false)) {
            for (const auto& [handle, transfer] : running)
                transfer->resumeIfWritable();
        }

        int remaining = 0;
        curl_multi_perform(multi_, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
            // The extracted entry keeps the transfer, and with it the handle, alive until the
            // handle has left multi_.
            const auto ended = running.extract(message->easy_handle);
            ended.mapped()->end(message->data.result);
            curl_multi_remove_handle(multi_, ended.key());
        }
        int sleepMs = longestSleepMs;
        for (const auto& [handle, transfer] : running) {
            if (const auto due = transfer->wakeIfDue())
                sleepMs = std::min(sleepMs, int(due->count()));
        }
        // A wakeup sent while the loop was busy makes this return at once, so a transfer that
        // arrived since the top of the turn is not left waiting.
        curl_multi_poll(multi_, nullptr, 0, sleepMs, nullptr);
    }
    std::erase_if(running, drop);
}

} // namespace sv
