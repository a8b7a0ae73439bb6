// The diary's wipe viewer: the selected motion's preview beside the member's cut, and its two surfaces.
#include "makeup_film/diary/makeup_film_model.h"

#include "core/store/corvel_store.h"
#include "makeup_film/diary/diary_playback.h"
#include "makeup_film/diary/diary_preview_model.h"
#include "platform/platform.h"
#include "ui/video/download/clip_download_model.h"
#include "ui/video/video_sources.h"

namespace sv {

// Finds the selected motion's preview, makes sure the clip is on the device, adds the member's
// finished cut if it fits, and opens both as one pair. It can suspend at several points, and each
// time it asks `stillWanted` before it touches the viewer again.
Task<> MakeupFilmModel::loadMainPreview() {
    if (templates_.empty() || !sameAccount())
        co_return;
    // Each load takes the next number and thereby retires the earlier ones: if load 5 starts while
    // load 4 waits, load 4 finds 5 in `generation_` and ends without changing anything.
    const int generation = ++generation_;
    const auto stillWanted = [this, generation] { return sameAccount() && generation_ == generation; };
    // A copy, because `templates_` and the selection may change while this coroutine is suspended.
    const Json motion = *selectedTemplate();
    const QString id = textAt(motion, "id");
    media_.reset();
    // The players of this very motion keep running until its pair is known: an equal pair keeps them, as a
    // job that only moved on to a newer revision does.
    if (!playback_ || playback_->pair().templateId != id)
        openPlayback(std::nullopt);
    setMessage({});
    if (!isTrueAt(motion, "ready")) {
        openPlayback(std::nullopt);
        co_return;
    }
    try {
        // A local preview is used as named in the catalog. A remote one is cached under a name
        // with the revision text in it, so another revision does not pick up the old clip.
        QString clip = textAt(motion, "preview");
        if (isTrueAt(motion, "previewRemote"))
            clip =
                co_await cache("templates/" + id + "/preview", "diary-" + revisionText() + "-" + id + ".mp4");
        if (!stillWanted())
            co_return;
        if (clip.isEmpty()) {
            openPlayback(std::nullopt);
            co_return;
        }
        // Loads that overlap share one offer of the download. A clip that the member put off is not offered
        // again at each turn of the job, only when the member retries.
        if (declinedClips_.contains(clip) ||
            !co_await clipChecks_.run(clip, [this, clip] { return ensureClips(this, {clip}); })) {
            // A load that was overtaken neither records the refusal nor shows its message over the
            // newer motion.
            if (stillWanted()) {
                declinedClips_.insert(clip);
                openPlayback(std::nullopt);
                setMessage(translatable("영상을 받으면 볼 수 있어요. 다시 시도를 눌러 주세요."));
            }
            co_return;
        }
        if (!stillWanted())
            co_return;
        const int revision = int(numberAt(state_->catalog, "revision").value_or(0));
        QString result;
        if (state_->job) {
            for (const Json& cut : listAt(*state_->job, "cuts")) {
                if (cut.is_object() && textAt(cut, "id") == id && textAt(cut, "state") == "completed" &&
                    valueAt(cut, "assetId").is_string()) {
                    // The cut is compared only with the revision it was made from. With the
                    // catalog at 7 and the job at 6 the preview is shown alone, and a catalog
                    // without a revision reads as 0 and never matches.
                    const bool current =
                        revision > 0 && numberAt(*state_->job, "templateVersion") == revision;
                    if (current) {
                        result = store().pathFor("diary-result-" + textAt(cut, "assetId") + ".mp4");
                        co_await fetchAsset(textAt(cut, "assetId"), result);
                    }
                    // The search ends at the first finished cut of this motion, even when it is
                    // not current.
                    break;
                }
            }
        }
        if (!stillWanted())
            co_return;
        DiaryMediaPair pair{.templateId = id, .preview = clip, .revision = revision};
        if (!result.isEmpty()) {
            pair.result = result;
            pair.resultTemplateId = id;
            pair.resultRevision = revision;
            pair.hasResult = true;
        }
        media_ = pair;
        openPlayback(pair);
    } catch (const Failure&) {
        // A failure of an overtaken load is dropped, since its message would belong to another
        // motion.
        if (stillWanted()) {
            openPlayback(std::nullopt);
            setMessage(translatable("영상을 불러오지 못했어요. 다시 확인해 주세요."));
        }
    }
}

// Replaces the players, or closes them when given no pair. An equal pair returns early, which
// keeps the playback position and the divider.
void MakeupFilmModel::openPlayback(std::optional<DiaryMediaPair> pair) {
    if (playback_ && pair && playback_->pair() == *pair)
        return;
    syncTimer_.stop();
    // `playback_` is emptied and the signals are cut before `dispose`, so nothing that it sets off
    // comes back to this model as news of the current players.
    if (const auto old = std::exchange(playback_, nullptr)) {
        old->disconnect(this);
        old->dispose();
        // Views may point at it until their bindings have caught up.
        post([old] {});
    }
    if (!pair || isClosed()) {
        emit changed();
        return;
    }
    // A new pair starts with the wipe in the middle and counts as not yet dragged.
    divider_ = 0.5;
    dragged_ = false;
    emit dividerChanged();
    playback_ = std::make_shared<DiaryPlayback>(
        *pair, [this](const QString& source) { return corvelVideoController(*this, source); });
    connect(playback_.get(), &DiaryPlayback::changed, this, [this] { emit changed(); });
    connect(playback_.get(), &DiaryPlayback::endReached, this, [this] {
        // The timer runs only while the surface is visible, so an end reached out of sight starts
        // no synchronization.
        if (playback_ && syncTimer_.isActive())
            launch(playback_->synchronize());
    });
    // The players and the model are passed as arguments because a coroutine copies its parameters
    // into its frame, while lambda captures would be gone with the temporary lambda.
    launch([](std::shared_ptr<DiaryPlayback> shown, MakeupFilmModel* self) -> Task<> {
        co_await shown->initialize();
        // Another pair may have been opened during `initialize`; then that pair's own launch
        // applies the visibility.
        if (self->playback_ == shown)
            self->applyVisibility();
    }(playback_, this));
    emit changed();
}

void MakeupFilmModel::setPreviewShown(bool shown) {
    previewShown_ = shown;
    applyVisibility();
}

void MakeupFilmModel::setEnlargedShown(bool shown) {
    enlargedShown_ = shown;
    applyVisibility();
}

// The surface that counts is the dialog's while it is open, and the page's own only while the page is on top.
void MakeupFilmModel::applyVisibility() {
    const bool surface = enlarged_ ? enlargedShown_ : previewShown_ && !isCovered();
    const bool visible = surface && platform().foreground->isForeground() && isCurrent();
    if (!playback_)
        return;
    launch(playback_->setVisible(visible));
    // A running timer is left alone, because repeated visibility reports would otherwise restart
    // its 250 ms each time and delay the synchronization.
    if (visible && !syncTimer_.isActive()) {
        syncTimer_ = every(250ms, [this] {
            if (playback_)
                launch(playback_->synchronize());
        });
    } else if (!visible) {
        syncTimer_.stop();
    }
}

void MakeupFilmModel::setDivider(double divider) {
    // Positions outside the surface stop at its edges, so 1.2 becomes 1. An unchanged value emits
    // nothing.
    divider = std::clamp(divider, 0.0, 1.0);
    if (divider == divider_)
        return;
    divider_ = divider;
    emit dividerChanged();
}

void MakeupFilmModel::dragDivider(double fraction) {
    if (!playback_ || !playback_->isReady() || !playback_->hasResult())
        return;
    // The first drag is announced even when the divider does not move, as with a fraction of 0.5
    // at the start, because `dragged_` itself has changed.
    if (!std::exchange(dragged_, true))
        emit dividerChanged();
    setDivider(fraction);
}

void MakeupFilmModel::enlarge() {
    if (enlarged_ || !playback_ || !playback_->isReady())
        return;
    enlarged_ = true;
    emit enlargedChanged();
    // The coroutine holds the model by shared pointer, so it lives as long as the dialog that
    // shows it. Both ways out go through `closeEnlarged`, or `enlarged_` would stay set and block
    // the next opening.
    launch([](std::shared_ptr<MakeupFilmModel> self) -> Task<> {
        try {
            co_await self->open(DiaryPreviewRoute{.diary = self});
        } catch (...) {
            self->closeEnlarged();
            throw;
        }
        self->closeEnlarged();
    }(std::static_pointer_cast<MakeupFilmModel>(shared_from_this())));
}

void MakeupFilmModel::closeEnlarged() {
    // Both flags fall before visibility is applied, so that the page's own surface decides again.
    enlarged_ = false;
    enlargedShown_ = false;
    if (isClosed())
        return;
    emit enlargedChanged();
    applyVisibility();
}

void MakeupFilmModel::togglePlayback() {
    // Toggles what was last requested, not what the players are doing at this moment.
    if (playback_ && playback_->isReady())
        launch(playback_->setPlaying(!playback_->playRequested()));
}

void MakeupFilmModel::reportPlaybackFailure() {
    setMessage(translatable("영상을 불러오지 못했어요. 다시 확인해 주세요."));
}

} // namespace sv
