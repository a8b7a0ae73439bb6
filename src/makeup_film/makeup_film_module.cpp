/*
 * Ties the routes of the makeup film screens to their models and QML components, as pages, dialogs
 * or embedded parts. Opening one of these routes depends on this registration, so it has to run
 * before the first navigation to them. A new screen needs its route, its model and its QML name
 * here.
 */
#include "makeup_film/makeup_film_module.h"

#include "makeup_film/camera_film/camera_video_panel_model.h"
#include "makeup_film/camera_film/result_actions_model.h"
#include "makeup_film/clip_editor/video_edit_model.h"
#include "makeup_film/diary/diary_camera_model.h"
#include "makeup_film/diary/diary_preview_model.h"
#include "makeup_film/diary/film_result_model.h"
#include "makeup_film/diary/makeup_film_model.h"
#include "makeup_film/remake/remake_sample_model.h"
#include "makeup_film/remake/video_remake_model.h"
#include "ui/navigation/route_table.h"

namespace sv {

void registerMakeupFilmRoutes(RouteTable& routes) {
    routes.page<MakeupFilmRoute, MakeupFilmModel>("MakeupFilm.MakeupFilmPage");
    routes.dialog<DiaryPreviewRoute, DiaryPreviewModel>("MakeupFilm.DiaryPreviewDialog");
    routes.dialog<DiaryCameraRoute, DiaryCameraModel>("MakeupFilm.DiaryCameraDialog");
    routes.page<MakeupFilmResultRoute, MakeupFilmResultModel>("MakeupFilm.MakeupFilmResultPage");
    routes.embedded<CameraVideoPanelRoute, CameraVideoPanelModel>("MakeupFilm.CameraVideoPanel");
    routes.embedded<CameraVideoResultActionsRoute, CameraVideoResultActionsModel>(
        "MakeupFilm.CameraVideoResultActions");
    routes.page<VideoEditRoute, VideoEditModel>("MakeupFilm.VideoEditPage");
    // Two routes share one model and one page, so `VideoEditModel` has to accept either of them.
    routes.page<IdolFilmRoute, VideoEditModel>("MakeupFilm.VideoEditPage");
    routes.page<VideoRemakeRoute, VideoRemakeModel>("MakeupFilm.VideoRemakePage");
    routes.page<RemakeSampleRoute, RemakeSampleModel>("MakeupFilm.RemakeSamplePage");
}

} // namespace sv
