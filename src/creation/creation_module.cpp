/*
 * Fills the given route table with the creation screens, tying each route type to its model type
 * and to the name of its view. The method called on the table sets how the route is registered: as
 * a page, a sheet, a dialog or embedded.
 */
#include "creation/creation_module.h"

#include "creation/first_image/first_image_models.h"
#include "creation/flow/coach_choice_model.h"
#include "creation/flow/creation_flow_model.h"
#include "creation/hub/casting_reveal_model.h"
#include "creation/hub/taste_survey_hub_model.h"
#include "creation/result/film_choice_model.h"
#include "creation/result/selected_image_result_model.h"
#include "creation/style/reference_selection_model.h"
#include "creation/style/style_entry_model.h"
#include "creation/taste/taste_entry_model.h"

namespace sv {

void registerCreationRoutes(RouteTable& routes) {
    // The compiler checks the route and model types but not the view's name, which is a plain
    // string and must be changed by hand when the view is renamed.
    routes.page<StyleEntryRoute, StyleEntryModel>("Creation.StyleEntryPage");
    routes.embedded<ReferenceSelectionRoute, ReferenceSelectionModel>("Creation.ReferenceSelectionButton");
    routes.page<SelectedImageResultRoute, SelectedImageResultModel>("Creation.SelectedImageResult");
    routes.sheet<FilmChoiceRoute, FilmChoiceModel>("Creation.FilmChoiceSheet");
    routes.page<CreationFlowRoute, CreationFlowModel>("Creation.CreationFlowPage");
    routes.page<CoachChoiceRoute, CoachChoiceModel>("Creation.CoachChoicePage");
    routes.page<FirstImagePreviewRoute, FirstImagePreviewModel>("Creation.FirstImagePreviewPage");
    routes.page<FirstImageResultRoute, FirstImageResultModel>("Creation.FirstImageResultPage");
    routes.page<TasteEntryRoute, TasteEntryModel>("Creation.TasteEntryPage");
    routes.page<TasteSurveyHubRoute, TasteSurveyHubModel>("Creation.TasteSurveyHub");
    routes.dialog<CastingRevealRoute, CastingRevealModel>("Creation.CastingRevealDialog");
}

} // namespace sv
