#include "beauty/beauty_module.h"

#include "beauty/views/asset_view_model.h"
#include "beauty/views/comparison_model.h"

namespace sv {

void registerBeautyRoutes(RouteTable& routes) {
    routes.embedded<BeautyAssetRoute, BeautyAssetModel>("Beauty.BeautyAssetView");
    routes.embedded<BeautyComparisonRoute, BeautyComparisonModel>("Beauty.BeautyComparisonView");
}

} // namespace sv
