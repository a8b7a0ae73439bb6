/*
 * Ties each video route type to the model that serves it and to the name of its QML page or
 * dialog; both player routes lead to one model and one page.
 */
#include "ui/video/video_screens.h"

#include "ui/video/download/clip_download_model.h"
#include "ui/video/local/pc_video_model.h"
#include "ui/video/playlist/video_playlist_model.h"

namespace sv {

void registerVideoRoutes(RouteTable& routes) {
    // The route type picks the constructor of the shared model: a list that makes its own players,
    // or one clip on a player it borrows.
    routes.page<VideoPlaylistRoute, VideoPlaylistModel>("Ui.CorvelVideoPlaylistPage");
    routes.page<BorrowedVideoRoute, VideoPlaylistModel>("Ui.CorvelVideoPlaylistPage");
    routes.dialog<ClipDownloadRoute, ClipDownloadModel>("Ui.VevuVideoDialog");
    routes.dialog<PcVideoRoute, PcVideoModel>("Ui.PcVideoDialog");
}

} // namespace sv
