/*
 * Plays the route's video in an embedded frame and hands its file out through a save dialog or the
 * share sheet. The first opening, a retry and a reopen all take the same path through load. One
 * flag covers both kinds of export, and the frame asks for it through its allowed callback. A
 * Failure does not leave these tasks: it ends as a message or as the player's error text.
 */
#include "practice/video_page/video_page_model.h"

#include "base/async/background.h"
#include "base/files.h"
#include "platform/file_export.h"
#include "routes/lookbook_routes.h"
#include "ui/saving/sharing.h"

#include <QFileInfo>

namespace sv {
namespace {

// 100 × 1024 × 1024 bytes; a file of exactly this size is still accepted.
constexpr qint64 largestExport = 104'857'600;

} // namespace

void VideoPageModel::start() {
    // The frame must exist before load runs, because load gives it the player.
    frame_ = VideoFrameModel::embedIn(*this, {.title = title(),
                                              .onGallery = [this] { showGallery(); },
                                              .onRetry = [this] { return load(); },
                                              .allowed = [this] { return !exporting_; },
                                              .fullScreenMode = SystemInterfaceMode::EdgeToEdge});
    launch(load());
}

QString VideoPageModel::errorText() const {
    const auto& player = video_.player();
    if (!player || !player->hasError())
        return {};
    // A player that was initialized had opened the video, so its error arose during playback.
    return player->isInitialized()
               ? tr("재생 중 문제가 발생했습니다. 다시 열어주세요.")
               : tr("영상을 열지 못했습니다. 파일이 존재하는지 확인하고 다시 시도해 주세요.");
}

QString VideoPageModel::note() const {
    return route_.finished
               ? tr("기기에 저장된 완성 영상입니다. 편집 기록은 MY에 보관됩니다.")
               : tr("기기에 저장된 원본 영상입니다. 자동 편집·AI 합성·음악 삽입은 적용되지 않았습니다.");
}

Task<> VideoPageModel::load() {
    if (!isCurrent())
        co_return;
    const auto player =
        route_.file.isEmpty() ? contentVideo(*this, route_.asset) : fileVideo(*this, route_.file);
    connect(player.get(), &VideoPlayer::changed, this, &ScreenModel::changed);
    frame_->setPlayer(player);
    auto opening = video_.open(player);
    // Emitted before the wait, so the page can refresh while the video is still opening.
    emit changed();
    try {
        co_await opening;
    } catch (const Failure&) {
        // `errorText` tells of it.
    }
}

void VideoPageModel::showGallery() {
    // A page without a file is replaced by the archive; one with a file returns to where it was
    // opened from.
    if (route_.file.isEmpty())
        open(MediaArchiveRoute{}, {.replace = true});
    else
        back();
}

Task<> VideoPageModel::exportVideo(bool toFile) {
    if (std::exchange(exporting_, true))
        co_return;
    emit changed();
    if (video_.player())
        video_.player()->pause();
    try {
        // A cancelled dialog or an oversized file returns false and gets no success message.
        if (co_await handOver(toFile))
            message("선택한 위치에 내보냈습니다.");
    } catch (const Failure&) {
        message("내보내기를 완료하지 못했습니다. 원본은 앱 보관함에 유지됩니다.");
    }
    exporting_ = false;
    emit changed();
}

Task<bool> VideoPageModel::handOver(bool toFile) {
    const QFileInfo source(route_.file);
    // This also catches a route that has only an asset: its file path is empty, so the export ends
    // with the failure message.
    if (!source.isFile())
        throw FileError("File missing");

    if (!toFile) {
        copyCorvelShareCaption(platform());
        co_return co_await shareFile(platform(), route_.file, source.fileName()) == ShareOutcome::Saved;
    }
    // The limit applies only here, where the whole file is read into memory; sharing passes the
    // path instead.
    if (source.size() > largestExport) {
        message("100MB보다 큰 영상은 공유 메뉴에서 파일 앱이나 드라이브로 내보내 주세요.");
        co_return false;
    }
    // The path is copied into the lambda, so the background read does not touch the page.
    const QByteArray bytes = co_await inBackground([path = route_.file] { return readFile(path); });
    // If the page is no longer current after the read, no dialog opens and the result is false.
    co_return isCurrent() && (co_await saveWithDialog(platform(), bytes, source.fileName())).has_value();
}

} // namespace sv
