/*
 * Finds a local film and plays it in a loop through the model's VideoSlot, or reports why it
 * cannot.
 */
#include "ui/video/local/pc_video_model.h"

#include "platform/platform.h"
#include "ui/video/video_sources.h"

namespace sv {

QString PcVideoModel::messageText() const {
    // A missing file is checked first, as no player exists in that case; with neither problem the
    // text is empty.
    if (notFound_)
        return koEn("영상 파일을 찾지 못했어요: ", "Video file not found: ") + route_.film;
    if (video_.player() && video_.player()->hasError())
        return koEn("영상을 열 수 없어요: ", "Could not open the video: ") +
               video_.player()->errorDescription();
    return {};
}

Task<> PcVideoModel::play() {
    co_await nextTurn();
    // The dialog may have closed during that turn.
    if (!isCurrent())
        co_return;
    // A path given by the route wins over looking the film up in the platform's folders.
    const QString path =
        route_.path.isEmpty() ? pcLocalVideoPath(platform().folders, route_.film) : route_.path;
    if (path.isEmpty()) {
        notFound_ = true;
        emit changed();
        co_return;
    }

    const auto player = fileVideo(*this, path);
    // Connected before opening, so that changes during it, a failure included, reach
    // messageText().
    connect(player.get(), &VideoPlayer::changed, this, &ScreenModel::changed);
    player->setLooping(true);
    player->play();
    try {
        co_await video_.open(player);
    } catch (const Failure&) {
        // `messageText` tells of it, and a failed player holds no decoder.
    }
}

} // namespace sv
