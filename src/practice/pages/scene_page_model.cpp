/*
 * Supplies the translated texts of one film and leads on from its page. Everything is read from
 * the film and index that the route brought, which stay fixed for as long as the model lives.
 */
#include "practice/pages/scene_page_model.h"

#include "routes/video_routes.h"

namespace sv {

QStringList ScenePageModel::translated(std::string_view key) const {
    QStringList texts = textsAt(film_, key);
    for (QString& text : texts)
        text = sv::tr(text);
    return texts;
}

void ScenePageModel::playStoryboard() {
    open(VideoPageRoute{.asset = "assets/clips/acting-short-" + QString::number(index_ + 1) + ".mp4",
                        .title = sv::tr("STORYBOARD · 움직임 시범 아님"),
                        .exportable = false,
                        .finished = false});
}

void ScenePageModel::shoot() {
    open(ShootRoute{.session = {{"scene", textAt(film_, "title")}}});
}

} // namespace sv
