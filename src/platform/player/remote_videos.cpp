/*
 * Shares one download among those who open the same address. A live video is found in the map, and
 * otherwise the single flight starts one or joins the start under way. Starting makes the folder,
 * the download and its arrival, while a launched task follows the download and records its failure
 * in the arrival. The map holds weak pointers, so it keeps no video alive.
 */
#include "platform/player/remote_videos.h"

#include "base/errors.h"
#include "base/http/http_client.h"
#include "platform/player/media_check.h"

namespace sv {
namespace {

constexpr qint64 largestRemoteVideo = qint64(512) << 20;

} // namespace

Task<std::shared_ptr<RemoteVideo>> RemoteVideos::open(QString address) {
    std::erase_if(videos_, [](const auto& video) { return video.second.expired(); });
    // The lookup adds an empty entry for a new address; if the start fails, the next open erases
    // it.
    if (auto known = videos_[address].lock())
        co_return known;
    co_return co_await starting_.run(address, [this, address] { return start(address); });
}

Task<std::shared_ptr<RemoteVideo>> RemoteVideos::start(QString address) {
    const auto alive = keepAlive();
    ScratchFolder folder = co_await makeScratchFolder(temporaryFolder_, "starvale-video-");
    const QString target = folder->filePath("video.mp4");
    std::stop_source stop;
    HttpRequest request{.url = QUrl(address),
                        .limits = {.silence = std::chrono::seconds(30), .bytes = largestRemoteVideo},
                        .stop = stop.get_token()};
    Task<> download = http_->download(std::move(request), target,
                                      [](const QString& file, qint64) { checkMediaFile(file); });
    // A download that could not even start has none.
    std::shared_ptr<Arrival> arrival = http_->arrival(target);
    // This stand-by arrival gives follow something to end with the failure.
    if (!arrival)
        arrival = std::make_shared<Arrival>(target + ".part", target);
    auto video = std::make_shared<RemoteVideo>(folder, target, arrival, stop);
    launch(follow(std::move(download), arrival, folder));
    videos_[address] = video;
    co_return video;
}

// Holds the folder, so that nothing is written in it after it has gone.
Task<> RemoteVideos::follow(Task<> download, std::shared_ptr<Arrival> arrival, ScratchFolder folder) {
    Q_UNUSED(folder);
    try {
        co_await std::move(download);
    } catch (const std::exception& failure) {
        arrival->end(messageOf(failure));
    }
}

} // namespace sv
