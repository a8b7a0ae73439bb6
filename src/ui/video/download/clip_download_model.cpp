/*
 * Gets missing video clips onto the device before they are played. ensureClips() asks the pack
 * what is missing and opens the dialog for that; the dialog's model downloads the clips in turn in
 * run() and finishes its route with true or false, which becomes the answer of ensureClips().
 */
#include "ui/video/download/clip_download_model.h"

#include "cloud/clips/glam_video_pack.h"

namespace sv {

Task<bool> ensureClips(ScreenModel* screen, QStringList assets) {
    // Holds the screen across the waits below, since a raw pointer alone would not keep it alive.
    const auto alive = screen->shared_from_this();
    const QStringList clips = co_await screen->service<GlamVideoPack>().missing(std::move(assets));
    if (clips.isEmpty())
        co_return true;
    if (!screen->isCurrent())
        co_return false;
    // A dialog that closes without a result counts as a refusal.
    const auto fetched = co_await screen->open(ClipDownloadRoute{clips});
    co_return fetched.value_or(false);
}

QString megabytes(qint64 bytes) {
    // 9,500,000 bytes give "9.5" and 25,400,000 give "25".
    return QString::number(double(bytes) / 1e6, 'f', bytes < 10'000'000 ? 1 : 0);
}

ClipDownloadModel::ClipDownloadModel(ScreenContext context, ClipDownloadRoute route)
    : ScreenModel(std::move(context)), clips_(std::move(route.clips)) {
    for (const QString& clip : clips_)
        total_ += service<GlamVideoPack>().glamVideoWant(clip).bytes;
}

QString ClipDownloadModel::text() const {
    if (failed_) {
        return koEn("영상을 받지 못했어요. 인터넷 연결을 확인하고 다시 시도해 주세요.",
                    "Couldn't download the video. Check your connection and try again.");
    }
    if (busy_) {
        return koEn("영상을 받는 중이에요… %1 / %2 MB", "Downloading… %1 / %2 MB")
            .arg(megabytes(received_), megabytes(total_));
    }
    return koEn("이 영상은 처음 볼 때 한 번만 받아요. (약 %1 MB)\n"
                "받은 영상은 이 기기에만 저장돼요. 모바일 데이터라면 Wi-Fi에서 받는 걸 추천해요.",
                "This video downloads once, the first time you play it (about %1 MB).\n"
                "It is saved only on this device. Wi-Fi is recommended.")
        .arg(megabytes(total_));
}

QString ClipDownloadModel::getLabel() const {
    return failed_ ? koEn("다시 시도", "Try again") : koEn("받고 재생하기", "Download & play");
}

void ClipDownloadModel::get() {
    if (!busy_)
        launch(run());
}

void ClipDownloadModel::decline() {
    // While busy this only requests the stop; run() finishes the route once the download reports
    // Cancelled.
    if (busy_)
        cancel_.request_stop();
    else
        finish<ClipDownloadRoute>(false);
}

Task<> ClipDownloadModel::run() {
    busy_ = true;
    failed_ = false;
    received_ = 0;
    // A stop source that has been triggered cannot be reset, so each attempt needs a new one.
    cancel_ = {};
    emit changed();

    auto& pack = service<GlamVideoPack>();
    try {
        qint64 finished = 0;
        for (const QString& clip : clips_) {
            // Captures the bytes of the earlier clips by value. With clips of 4 and 6 MB, the
            // second starts at 4 of 10, so progress reads 0.4.
            const auto onProgress = [this, finished](qint64 bytes) {
                received_ = finished + bytes;
                emit changed();
            };
            onProgress(0);
            // A clip already on the device, perhaps from a failed earlier attempt, is skipped but
            // still counted below, so the bar can reach the total.
            if (pack.localPath(clip).isEmpty())
                co_await pack.download(clip, onProgress, cancel_.get_token());
            finished += pack.glamVideoWant(clip).bytes;
        }
        finish<ClipDownloadRoute>(true);
    } catch (const Cancelled&) {
        finish<ClipDownloadRoute>(false);
    } catch (const Failure&) {
        busy_ = false;
        failed_ = true;
        emit changed();
    }
}

} // namespace sv
