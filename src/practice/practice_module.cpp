#include "practice/practice_module.h"

#include "practice/scene_composition/scene_composition_model.h"
#include "practice/video_page/video_page_model.h"

namespace sv {

void registerPracticeRoutes(RouteTable& routes) {
    routes.page<VideoPageRoute, VideoPageModel>("Practice.VideoPage");
    routes.page<SceneCompositionRoute, SceneCompositionModel>("Practice.SceneCompositionPage");
}

} // namespace sv
