#pragma once

#include "base/async/single_flight.h"
#include "base/async/task_owner.h"
#include "base/http/arrival.h"
#include "base/scratch_folder.h"

#include <map>
#include <stop_token>

namespace sv {

class HttpClient;

/// One video of the network, in a scratch folder of its own. Its download stops, and the folder goes, when
/// the last holder lets go.
class RemoteVideo {
public:
    RemoteVideo(ScratchFolder folder, QString path, std::shared_ptr<Arrival> arrival, std::stop_source stop)
        : folder_(std::move(folder)),
          path_(std::move(path)),
          arrival_(std::move(arrival)),
          stop_(std::move(stop)) {}
    ~RemoteVideo() { stop_.request_stop(); }
    RemoteVideo(const RemoteVideo&) = delete;
    RemoteVideo& operator=(const RemoteVideo&) = delete;

    /// Where the whole file lies once the arrival is complete.
    const QString& path() const { return path_; }
    const std::shared_ptr<Arrival>& arrival() const { return arrival_; }

private:
    const ScratchFolder folder_;
    const QString path_;
    const std::shared_ptr<Arrival> arrival_;
    std::stop_source stop_;
};

/// The videos of the network that players show: one download and one file for an address, however many
/// players open it at once. One for the process.
class RemoteVideos : public TaskOwner {
public:
    RemoteVideos(std::shared_ptr<HttpClient> http, QString temporaryFolder)
        : http_(std::move(http)), temporaryFolder_(std::move(temporaryFolder)) {}

    /// Starts the download of `address`, or joins the one that runs or has ended for another holder. The
    /// download checks that the whole file is a video. Throws `FileError` when there is no room for it.
    Task<std::shared_ptr<RemoteVideo>> open(QString address);

private:
    Task<std::shared_ptr<RemoteVideo>> start(QString address);
    static Task<> follow(Task<> download, std::shared_ptr<Arrival> arrival, ScratchFolder folder);

    std::shared_ptr<HttpClient> http_;
    QString temporaryFolder_;
    std::map<QString, std::weak_ptr<RemoteVideo>> videos_;
    SingleFlight<std::shared_ptr<RemoteVideo>> starting_;
};

} // namespace sv
