#include "beauty/beauty_module.h"

#include "beauty/gallery/gallery_model.h"
#include "beauty/gallery/saved_picture_model.h"
#include "beauty/makeover/makeover_model.h"
#include "beauty/views/asset_view_model.h"
#include "beauty/views/comparison_model.h"

namespace sv {

void registerBeautyRoutes(RouteTable& routes) {
    routes.page<IdentityMakeoverRoute, IdentityMakeoverModel>("Beauty.IdentityMakeoverPage");
    routes.page<BeautyResultGalleryRoute, BeautyResultGalleryModel>("Beauty.BeautyResultGalleryPage");
    routes.page<BeautySavedPictureRoute, BeautySavedPictureModel>("Beauty.BeautySavedPicturePage");
    routes.embedded<BeautyAssetRoute, BeautyAssetModel>("Beauty.BeautyAssetView");
    routes.embedded<BeautyComparisonRoute, BeautyComparisonModel>("Beauty.BeautyComparisonView");
}

} // namespace sv
