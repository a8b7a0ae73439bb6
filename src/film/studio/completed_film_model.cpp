/*
 * Fetches a finished film through the studio and opens it muted in a slot, without starting
 * playback. The studio is held weakly, so once it is gone the preview does nothing.
 */
#include "film/studio/completed_film_model.h"

#include "film/studio/cloud_studio_model.h"
#include "ui/video/video_sources.h"

namespace sv {

CompletedFilmModel::CompletedFilmModel(ScreenContext context, CloudStudioModel* studio, QString jobId)
    : ScreenModel(std::move(context)),
      studio_(std::static_pointer_cast<CloudStudioModel>(studio->shared_from_this())),
      jobId_(std::move(jobId)) {}

bool CompletedFilmModel::openable() const {
    const auto studio = studio_.lock();
    // While the studio is busy, a tap would start nothing, so the film is not offered as openable.
    return studio && !studio->busy() && slot_.ready();
}

Task<> CompletedFilmModel::prepare() {
    try {
        const auto studio = studio_.lock();
        if (!studio)
            co_return;
        const QString file = co_await studio->resultFile(jobId_);
        if (!isCurrent())
            co_return;
        const auto player = fileVideo(*this, file);
        player->setVolume(0);
        if (!co_await slot_.open(player) || !isCurrent())
            co_return;
        loading_ = failed_ = false;
    } catch (const Failure&) {
        launch(slot_.release());
        // After closing, only the slot is released; the flags stay untouched and no change is
        // announced.
        if (!isCurrent())
            co_return;
        loading_ = false;
        failed_ = true;
    }
    emit changed();
}

void CompletedFilmModel::retry() {
    // Resets both flags first so that the card shows loading again during the new attempt.
    loading_ = true;
    failed_ = false;
    emit changed();
    launch(prepare());
}

void CompletedFilmModel::openFilm() {
    if (const auto studio = studio_.lock(); studio && openable())
        studio->save(jobId_);
}

} // namespace sv
