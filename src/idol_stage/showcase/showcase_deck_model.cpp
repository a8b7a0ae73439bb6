/*
 * Keeps the deck's cards in step with the published content and opens the playlist for the one
 * that is pressed. Both start and the changed signal lead to refresh, which fills the clips and
 * then the rows.
 */
#include "idol_stage/showcase/showcase_deck_model.h"

#include "cloud/content/published_content.h"
#include "routes/lookbook_routes.h"
#include "ui/navigation/while_shown.h"

namespace sv {

void ShowcaseDeckModel::start() {
    follow(service<PublishedContent>(), &PublishedContent::changed);
    // Since refresh runs on changed, it must not emit that signal itself, or it would call itself
    // without end.
    connect(this, &ScreenModel::changed, this, &ShowcaseDeckModel::refresh);
    refresh();
}

void ShowcaseDeckModel::refresh() {
    clips_ = showcaseClips(service<PublishedContent>(), section_);
    QList<QVariantMap> rows;
    for (const auto& [video, seconds] : clips_) {
        rows.append(
            {{"key", video.id},
             {"poster", video.poster},
             {"caption", video.title + "\n" + tr("AI 스타일 참고 · %1초 · 미리보기 무음").arg(seconds)},
             {"label", video.title + ", " + tr("%1초 영상 재생").arg(seconds)}});
    }
    cards_.setRows(rows);
}

void ShowcaseDeckModel::play(int index) {
    // The row index finds the clip because refresh fills both lists in the same order.
    open(VideoPlaylistRoute{.items = {clips_.value(index).video},
                            .onGallery = whileShown(*this, [this] { open(MediaArchiveRoute{}); })});
}

} // namespace sv
