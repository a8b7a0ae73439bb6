#include "idol_stage/idol_stage_module.h"

#include "idol_stage/showcase/showcase_deck_model.h"

namespace sv {

void registerIdolStageRoutes(RouteTable& routes) {
    routes.embedded<ShowcaseDeckRoute, ShowcaseDeckModel>("IdolStage.ShowcaseDeck");
}

} // namespace sv
