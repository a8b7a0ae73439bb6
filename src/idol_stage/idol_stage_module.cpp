#include "idol_stage/idol_stage_module.h"

#include "idol_stage/looks/stage_look_models.h"
#include "idol_stage/showcase/showcase_deck_model.h"

namespace sv {

void registerIdolStageRoutes(RouteTable& routes) {
    routes.embedded<ShowcaseDeckRoute, ShowcaseDeckModel>("IdolStage.ShowcaseDeck");
    routes.embedded<IdolHeroCarouselRoute, IdolHeroCarouselModel>("IdolStage.IdolHeroCarousel");
    routes.embedded<IdolThumbnailRailRoute, IdolThumbnailRailModel>("IdolStage.IdolThumbnailRail");
    routes.sheet<IdolLookPreviewRoute, IdolLookPreviewModel>("IdolStage.IdolLookPreview");
    routes.embedded<StageHeadingRoute, StageHeadingModel>("IdolStage.StageHeading");
}

} // namespace sv
