/*
 * Ties each route type of the idol stage to the model that serves it and to the name of its view.
 * Code elsewhere in the module only builds a route and passes it to open() or embed(), so a screen
 * becomes reachable through its entry here.
 */
#include "idol_stage/idol_stage_module.h"

#include "idol_stage/archive/archive_field_choice_model.h"
#include "idol_stage/archive/media_archive_model.h"
#include "idol_stage/concept/concept_makeup_model.h"
#include "idol_stage/concept/idol_concept_model.h"
#include "idol_stage/landing/idol_concept_landing_model.h"
#include "idol_stage/landing/idol_lower_band_model.h"
#include "idol_stage/looks/stage_look_models.h"
#include "idol_stage/showcase/showcase_deck_model.h"

namespace sv {

void registerIdolStageRoutes(RouteTable& routes) {
    routes.embedded<ShowcaseDeckRoute, ShowcaseDeckModel>("IdolStage.ShowcaseDeck");
    routes.embedded<IdolHeroCarouselRoute, IdolHeroCarouselModel>("IdolStage.IdolHeroCarousel");
    routes.embedded<IdolThumbnailRailRoute, IdolThumbnailRailModel>("IdolStage.IdolThumbnailRail");
    routes.sheet<IdolLookPreviewRoute, IdolLookPreviewModel>("IdolStage.IdolLookPreview");
    routes.embedded<StageHeadingRoute, StageHeadingModel>("IdolStage.StageHeading");
    routes.page<IdolConceptLandingRoute, IdolConceptLandingModel>("IdolStage.IdolConceptLandingPage");
    // Registered as embedded because the landing model places it inside its own page with embed().
    routes.embedded<IdolLowerBandRoute, IdolLowerBandModel>("IdolStage.IdolLowerBand");
    routes.page<IdolConceptRoute, IdolConceptModel>("IdolStage.IdolConceptPage");
    // The makeup route is served by ConceptMakeupModel, whether it comes from the concept page
    // with an input and a plan or without them.
    routes.page<IdolMakeupRoute, ConceptMakeupModel>("IdolStage.ConceptMakeupPage");
    routes.page<MediaArchiveRoute, MediaArchiveModel>("IdolStage.MediaArchivePage");
    routes.sheet<ArchiveFieldChoiceRoute, ArchiveFieldChoiceModel>("IdolStage.ArchiveFieldChoiceSheet");
}

} // namespace sv
