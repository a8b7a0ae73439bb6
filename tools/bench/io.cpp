// Times the release build of the store and of the downloader, which no single click isolates, and prints
// JSON.
//   starvale-bench-io store FOLDER
//   starvale-bench-io review FOLDER
//   starvale-bench-io download URL CERTIFICATE TARGET
//   starvale-bench-io film URL CERTIFICATE FILE FOLDER
#include "base/files.h"
#include "base/http/http_client.h"
#include "base/services.h"
#include "core/store/corvel_store.h"
#include "platform/platform.h"
#include "platform/player/remote_videos.h"
#include "platform/player/video_player.h"
#include "practice/review/scene_review_protocol.h"

#include <QEventLoop>
#include <QGuiApplication>

#include <iostream>

namespace sv {
namespace {

double now(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

struct Cost {
    double seconds;
    double onThisThread;
};

Cost costOf(const std::function<void()>& work) {
    const Cost before{now(CLOCK_MONOTONIC), now(CLOCK_THREAD_CPUTIME_ID)};
    work();
    return {now(CLOCK_MONOTONIC) - before.seconds, now(CLOCK_THREAD_CPUTIME_ID) - before.onThisThread};
}

void finish(Task<> task) {
    while (!task.isReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    task.operator co_await().await_resume();
}

std::shared_ptr<CorvelStore> storeOfSize(const QString& folder, size_t bytes) {
    const auto store = std::make_shared<CorvelStore>(folder, makeSystemClock(), [] { return true; });
    finish(store->load());
    finish(store->set("pendingVideo", std::string(bytes, 'A')));
    // Fills the series of snapshots, so that the timed change has one to prune.
    for (int change = 0; change < 3; ++change)
        finish(store->set("nickname", "Vevu"));
    return store;
}

double secondsToRead(const CorvelStore& store) {
    constexpr int reads = 100'000;
    const auto read = [&] {
        for (int i = 0; i < reads; ++i)
            store.value("nickname");
    };
    return costOf(read).onThisThread / reads;
}

Json timeStore(const QString& folder) {
    const auto large = storeOfSize(folder + "/large", 16 << 20);
    const auto little = storeOfSize(folder + "/little", 1 << 10);
    const Cost floor = costOf([&] { writeAndFlush(folder + "/floor.json", large->data()->dump()); });
    const Cost change = costOf([&] { finish(large->set("nickname", "Lumi")); });
    return {{"floor", floor.seconds},
            {"change", change.seconds},
            {"onUiThread", change.onThisThread},
            {"readLarge", secondsToRead(*large)},
            {"readLittle", secondsToRead(*little)}};
}

// A scene review's take waits in the store while its job runs: the largest take, sent and then followed.
Json timeReview(const QString& folder) {
    const auto store = storeOfSize(folder + "/review", 1 << 10);
    const Json session = {{"id", "session"}, {"field", "dance"}, {"coachId", "coach_d01"}};
    const Json take = {{"id", "take"}, {"file", "take-1.mp4"}};
    const Json body =
        sceneReviewBody("request", session, take, "ko", Json::object(),
                        {{"mime", "video/mp4"}, {"data", std::string((largestTake + 2) / 3 * 4, 'A')}});
    // The review hands the change a copy of its record, as here: first the body it sends, then each answer,
    // which keeps the body filed.
    const Json unconfirmed = {{"status", "unconfirmed"}, {"body", body}};
    const Json running = {{"id", "job"}, {"status", "processing"}};
    const Cost floor = costOf([&] { writeAndFlush(folder + "/floor.json", encodeJson(unconfirmed)); });
    const Cost kept =
        costOf([&] { finish(store->change(fileSceneReview("session:take", unconfirmed, nullptr))); });
    const Cost polled =
        costOf([&] { finish(store->change(fileSceneReview("session:take", running, nullptr))); });
    const Cost other = costOf([&] { finish(store->set("nickname", "Lumi")); });
    return {{"floor", floor.seconds},
            {"kept", kept.seconds},
            {"keptOnUiThread", kept.onThisThread},
            {"polled", polled.seconds},
            {"polledOnUiThread", polled.onThisThread},
            {"other", other.seconds},
            {"otherOnUiThread", other.onThisThread}};
}

qint64 peakKibibytes() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toLongLong();
}

Json timeDownload(const QString& address, const QString& certificate, const QString& target) {
    HttpClient client(makeSystemClock(), certificate);
    const qint64 before = peakKibibytes();
    const Cost cost = costOf([&] { finish(client.download({.url = QUrl(address)}, target)); });
    return {{"seconds", cost.seconds}, {"growth", double(peakKibibytes() - before) / 1024}};
}

// The first picture of the film in `file`, opened from there and from `address`, which serves the same bytes.
Json timeFilm(const QString& address, const QString& certificate, const QString& file,
              const QString& folder) {
    Services services;
    services.add<Clock>(makeSystemClock());
    services.make<Platform>(Platform{.folders = {.temporary = folder}});
    services.make<RemoteVideos>(std::make_shared<HttpClient>(services.find<Clock>(), certificate), folder);
    const auto firstPicture = [&](const VideoSource& source) {
        const auto player = std::make_shared<VideoPlayer>(services, source);
        const Cost cost = costOf([&] { finish(player->initialize()); });
        finish(player->dispose());
        return cost.seconds;
    };
    // The first opening starts the media back end.
    firstPicture(VideoSource::file(file));
    return {{"local", firstPicture(VideoSource::file(file))},
            {"streamed", firstPicture(VideoSource::network(address))}};
}

} // namespace
} // namespace sv

int main(int argc, char** argv) {
    // Only a film needs pictures.
    const bool film = argc > 1 && std::string_view(argv[1]) == "film";
    if (film && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto application =
        film ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    const QStringList given = QCoreApplication::arguments();
    const QString group = given.value(1);
    std::cout << (group == "store"    ? sv::timeStore(given.value(2))
                  : group == "review" ? sv::timeReview(given.value(2))
                  : film ? sv::timeFilm(given.value(2), given.value(3), given.value(4), given.value(5))
                         : sv::timeDownload(given.value(2), given.value(3), given.value(4)))
              << '\n';
}
