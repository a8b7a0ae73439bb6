#include "practice/practice_module.h"

#include "practice/video_page/video_page_model.h"

namespace sv {

void registerPracticeRoutes(RouteTable& routes) {
    routes.page<VideoPageRoute, VideoPageModel>("Practice.VideoPage");
}

} // namespace sv
