/*
 * Recognises clips by their name's ending and measures a clip by opening it in a temporary player,
 * which is disposed before the length or the failure goes back.
 */
#include "makeup_film/clips/own_clip.h"

#include "ui/navigation/screen_model.h"
#include "ui/video/video_sources.h"

namespace sv {

bool isOwnClipName(const QString& path) {
    const QString lower = path.toLower();
    return lower.endsWith(".mp4") || lower.endsWith(".mov");
}

Task<double> probeClipSeconds(const ScreenModel& screen, QString path) {
    const auto player = fileVideo(screen, path);
    std::exception_ptr failure;
    double seconds = 0;
    try {
        co_await player->initialize();
        seconds = player->durationMs() / 1000.0;
    } catch (...) {
        // `co_await` is not allowed inside a handler, so the exception waits here until the player
        // is disposed.
        failure = std::current_exception();
    }
    co_await player->dispose();
    if (failure)
        std::rethrow_exception(failure);
    co_return seconds;
}

} // namespace sv
