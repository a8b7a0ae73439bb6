/*
 * Plays the muted sample film of one template. `start` embeds the player frame and launches
 * `load`, which looks up the film, offers a download where one is needed, opens the player and
 * hands it to the frame. `player_` is set only after a successful opening, and that is what makes
 * the model ready.
 */
#include "makeup_film/remake/remake_sample_model.h"

#include "base/errors.h"
#include "cloud/clips/glam_video_pack.h"
#include "cloud/content/published_content.h"
#include "film/templates/film_template.h"
#include "routes/lookbook_routes.h"
#include "ui/video/download/clip_download_model.h"
#include "ui/video/frame/video_frame_model.h"
#include "ui/video/video_sources.h"

namespace sv {

QString RemakeSampleModel::title() const {
    const auto film = filmTemplateById(route_.templateId);
    return film ? film->title(service<PublishedContent>()) : QString();
}

QString RemakeSampleModel::poster() const {
    const auto film = filmTemplateById(route_.templateId);
    return film ? film->poster(service<PublishedContent>()) : QString();
}

double RemakeSampleModel::aspectRatio() const {
    // Until a player reports a positive ratio the frame keeps a portrait 9:16, about 0.56.
    return player_ && player_->aspectRatio() > 0 ? player_->aspectRatio() : 9.0 / 16;
}

ScreenModel* RemakeSampleModel::frame() const {
    return frame_;
}

void RemakeSampleModel::start() {
    // The frame has to exist before `load` runs, since `load` hands the player to it.
    frame_ = VideoFrameModel::embedIn(*this, {.title = title(), .poster = poster(), .onGallery = [this] {
                                                  if (isCurrent())
                                                      open(MediaArchiveRoute{}, {.replace = true});
                                              }});
    launch(load());
}

void RemakeSampleModel::stop() {
    // The frame lets go of the player first, so it does not keep showing one that is being
    // released.
    if (frame_)
        frame_->setPlayer(nullptr);
    player_.reset();
    video_.release();
}

Task<> RemakeSampleModel::load() {
    const auto film = filmTemplateById(route_.templateId);
    if (!film)
        co_return;
    const QString source = film->preview(service<PublishedContent>());
    const QString asset = service<PublishedContent>().publicAsset(source);
    // Only an asset that is not streamed over https and that the clip pack lacks leads to the
    // download offer.
    if (!asset.startsWith("https://") && service<GlamVideoPack>().needsDownload(asset)) {
        // The dialog waits for the page's first frame, so that it opens over the page.
        if (!co_await delay(Duration::zero()))
            co_return;
        const bool fetched = co_await ensureClips(this, {asset});
        // The page may have closed while the dialog was open.
        if (isClosed())
            co_return;
        if (!fetched) {
            message_ = translatable("영상을 받으면 볼 수 있어요. 다시 들어와 받아 주세요.");
            emit changed();
            co_return;
        }
    }
    const auto player =
        source.startsWith("https://") ? corvelVideoController(*this, source) : contentVideo(*this, source);
    try {
        const bool opened = co_await video_.open(player);
        // An opening that did not take place, or that finished after the page closed, ends without
        // a message.
        if (!opened || isClosed())
            co_return;
        // Muted before the frame gets the player.
        player->setVolume(0);
        player_ = player;
        frame_->setPlayer(player);
        emit changed();
    } catch (const std::exception&) {
        if (!isClosed()) {
            message_ = translatable("샘플을 재생하지 못했습니다. 제작은 시작하지 않았습니다.");
            emit changed();
        }
    }
}

} // namespace sv
