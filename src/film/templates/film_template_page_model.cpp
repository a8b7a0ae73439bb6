/*
 * Runs a template's page in one of two forms, settled in start: the embedded theater page, or a
 * muted preview of its own. For the latter the film is frozen first, and the title, the frame, the
 * preview and the studio plan all draw on that frozen film. Choosing stays closed until the
 * preview is ready, then goes to the route's callback or to the studio.
 */
#include "film/templates/film_template_page_model.h"

#include "cloud/content/published_content.h"
#include "desktop/views/reference_creation.h"
#include "routes/lookbook_routes.h"
#include "routes/studio_routes.h"
#include "ui/navigation/while_shown.h"

namespace sv {
namespace {

FilmTemplate templateOf(const FilmTemplateRoute& route) {
    if (route.look)
        return FilmTemplate::fromLook(route.templateId, *route.look);
    // An unknown id still gives a page, with the id as its title and no description.
    return filmTemplateById(route.templateId).value_or(FilmTemplate(route.templateId, route.templateId, {}));
}

} // namespace

FilmTemplatePageModel::FilmTemplatePageModel(ScreenContext context, FilmTemplateRoute route)
    : ScreenModel(std::move(context)), route_(std::move(route)), template_(templateOf(route_)) {}

void FilmTemplatePageModel::start() {
    if (isMainFilmTemplate(template_.id()) && !route_.recommendationTemplateId) {
        // This form leaves selected_ empty and frame_ null, so the view has to look at theater
        // first.
        theater_ = embed(TemplateH3Route{.photo = route_.source, .templateId = template_.id()});
        return;
    }
    // Must come before the frame and the preview, which both read selected_.
    selected_ = freeze();
    frame_ = VideoFrameModel::embedIn(
        *this,
        {.title = selected_.title, .poster = selected_.poster, .onGallery = [this] { showGallery(); }});
    launch(loadPreview());
}

ArchiveMedia FilmTemplatePageModel::freeze() const {
    const auto& content = service<PublishedContent>();
    const QString clip = template_.preview(content);
    const QList<ArchiveMedia> archive = archiveMedia(content);
    // Matched by clip, not by id: the archive film that plays the same video lends its id, length
    // and style. Without one, the id is worked out from the clip and the length stays 0.
    const auto item =
        std::ranges::find_if(archive, [&](const ArchiveMedia& film) { return film.video == clip; });
    const bool fromItem = item != archive.end();
    // A recommendation names the template, so its own title and poster win over the archive film's.
    const bool itemLook = fromItem && !route_.recommendationTemplateId;
    return {.id = fromItem ? item->id : lookbookIdFor(clip, template_.id()),
            .title = itemLook ? item->title : template_.title(content),
            .poster = itemLook ? item->poster : template_.poster(content),
            .video = clip,
            .seconds = fromItem ? item->seconds : 0,
            .templateStyle = fromItem ? item->templateStyle : filmTemplateStyle(template_.id()),
            .kind = "cover"};
}

Task<> FilmTemplatePageModel::loadPreview() {
    const auto player = contentVideo(*this, selected_.video);
    player->setVolume(0);
    connect(player.get(), &VideoPlayer::changed, this, &ScreenModel::changed);
    // The frame gets the player before it has opened, so a failure below has to take it away
    // again.
    frame_->setPlayer(player);
    bool opened = false;
    try {
        opened = co_await video_.open(player);
        player->setVolume(0);
    } catch (const Failure&) {
        opened = false;
    }
    // The page may have gone while the video opened. The check stands after the catch so that it
    // covers a failed opening too.
    if (!isCurrent())
        co_return;
    if (!opened || !video_.ready()) {
        frame_->setPlayer(nullptr);
        // Nothing clears this text later, so canChoose stays false for as long as the page lives.
        previewError_ =
            translatable("선택한 영상을 재생하지 못했습니다. 원본을 확인할 때까지 제작을 시작하지 않습니다.");
    }
    emit changed();
}

Json FilmTemplatePageModel::studioPlan() const {
    Json plan = selectedReferencePlan(selected_);
    // Only ids that the route carries become keys; an absent one is left out, not written as
    // empty.
    if (route_.selectedResultId)
        plan["selectedResultId"] = *route_.selectedResultId;
    if (route_.sourceProjectId)
        plan["sourceProjectId"] = *route_.sourceProjectId;
    if (route_.recommendationTemplateId)
        plan["recommendationTemplateId"] = *route_.recommendationTemplateId;
    return plan;
}

Task<> FilmTemplatePageModel::chooseTemplate() {
    // Checked here as well, since choose can be invoked whatever the button shows.
    if (!canChoose())
        co_return;
    choosing_ = true;
    emit changed();
    if (VideoPlayer* player = video_.ready())
        player->pause();
    choosing_ = false;
    emit changed();
    if (!isCurrent())
        co_return;
    // The callback replaces the studio altogether and receives no plan.
    if (route_.onChoose)
        route_.onChoose();
    else
        co_await open(CloudStudioRoute{.task = {}, .source = route_.source, .plan = studioPlan()});
}

void FilmTemplatePageModel::showGallery() {
    open(MediaArchiveRoute{.onCreate = whileShown(*this, [this](const ArchiveMedia& film) {
                               openReferenceCreation(*this, film);
                           })});
}

} // namespace sv
