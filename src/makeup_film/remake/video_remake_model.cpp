/*
 * Runs the page where a member picks a clip of their own and a main template. `choose()` asks for
 * a video, checks it, imports it and leaves the stored path in `source_` and the remake length in
 * `seconds_`; `create()` then passes both on to the studio. `busy_` covers the whole of `choose()`
 * and keeps a second pick, the editor, the original and a creation from starting meanwhile.
 */
#include "makeup_film/remake/video_remake_model.h"

#include "base/errors.h"
#include "cloud/content/published_content.h"
#include "core/store/corvel_store.h"
#include "film/templates/film_template.h"
#include "makeup_film/clips/own_clip.h"
#include "makeup_film/remake/video_remake_plan.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "routes/creation_routes.h"
#include "routes/film_routes.h"
#include "routes/video_routes.h"

#include <QFileInfo>

namespace sv {

// `source_` is read from `route_`, not from the parameter, which has been moved from. This depends
// on `route_` being declared before `source_`.
VideoRemakeModel::VideoRemakeModel(ScreenContext context, VideoRemakeRoute route)
    : ScreenModel(std::move(context)), route_(std::move(route)), source_(route_.source) {}

void VideoRemakeModel::start() {
    selectionButton_ = embed(ReferenceSelectionRoute{});
    // `templates()` takes its titles and posters from the published content, so the page has to
    // follow its changes.
    follow(service<PublishedContent>(), &PublishedContent::changed);
}

QVariantList VideoRemakeModel::templates() const {
    const auto& content = service<PublishedContent>();
    QVariantList cards;
    for (const FilmTemplate& film : mainFilmTemplates())
        cards.push_back(
            QVariantMap{{"id", film.id()}, {"title", film.title(content)}, {"poster", film.poster(content)}});
    return cards;
}

void VideoRemakeModel::openEditor() {
    // No clip is needed here: before one is chosen, the editor gets an empty `sourcePath`.
    if (!busy_)
        open(VideoEditRoute{.sourcePath = source_});
}

void VideoRemakeModel::openOriginal() {
    if (!busy_ && hasClip())
        open(VideoPageRoute{.file = source_, .title = "MY ORIGINAL", .exportable = true, .finished = false});
}

void VideoRemakeModel::openSample(const QString& templateId) {
    open(RemakeSampleRoute{templateId}, {.theme = theme()});
}

void VideoRemakeModel::create(const QString& templateId) {
    const auto film = filmTemplateById(templateId);
    // An unknown id ends quietly, but a template that is found must also have a remake style, or
    // `videoRemakePlan` throws.
    if (busy_ || !hasClip() || !film)
        return;
    const auto& content = service<PublishedContent>();
    open(CloudStudioRoute{.task = "video",
                          .source = source_,
                          .referenceVideoAsset = film->preview(content),
                          .plan = videoRemakePlan(*film, content, route_.field, seconds_),
                          .survey = Json::object()});
}

Task<> VideoRemakeModel::choose() {
    if (busy_)
        co_return;
    // Set before the first wait, so that a second call made while the dialog is open returns
    // above.
    busy_ = true;
    message_.clear();
    emit changed();
    try {
        const auto picked = co_await pickVideo(platform());
        if (picked && isCurrent()) {
            // The size is judged before the name here.
            if (QFileInfo(*picked).size() > ownClipLimit)
                // Fixed: the remake page shows its messages in Korean in every language.
                throw FormatError("12MB 이하의 MP4·MOV 영상을 선택해 주세요.");
            if (!isOwnClipName(*picked))
                // Fixed: the remake page shows its messages in Korean in every language.
                throw FormatError("MP4·MOV 영상을 선택해 주세요.");
            const double seconds = co_await probeClipSeconds(*this, *picked);
            // The unrounded length is judged and both ends are allowed: 65.0 passes, 65.2 does
            // not.
            if (seconds < 2 || seconds > 65)
                // Fixed: the remake page shows its messages in Korean in every language.
                throw FormatError("2~65초의 영상을 선택해 주세요.");
            const Json take = co_await store().importTake(
                *picked, {{"kind", "imported"}, {"engine", "original-video"}, {"remakeSource", true}});
            // The old clip is replaced only after the import has succeeded, so a refused or failed
            // pick leaves it in place.
            if (isCurrent()) {
                source_ = store().pathFor(textAt(take, "file"));
                seconds_ = remakeSecondsFor(seconds);
            }
        }
    } catch (const FormatError& failure) {
        if (isCurrent())
            message_ = failure.message();
    } catch (const std::exception&) {
        if (isCurrent())
            // Fixed: the remake page shows its messages in Korean in every language.
            message_ = "영상을 불러오지 못했습니다. 원본과 접근 권한을 확인해 주세요.";
    }
    // A page that is no longer current but not closed must still drop `busy_`, or each later pick
    // would return at once.
    if (!isClosed()) {
        busy_ = false;
        emit changed();
    }
}

} // namespace sv
