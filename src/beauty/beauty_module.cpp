/*
 * Fills the caller's route table with the beauty screens, tying each route type to its model type
 * and to the name of its view. Each is entered as a page, an embedded view or a sheet. The
 * compiler checks the route and model types, but the view names are plain strings, so a view that
 * is renamed must be changed here by hand.
 */
#include "beauty/beauty_module.h"

#include "beauty/detail/detail_model.h"
#include "beauty/gallery/gallery_model.h"
#include "beauty/gallery/saved_picture_model.h"
#include "beauty/landing/landing_model.h"
#include "beauty/makeover/makeover_model.h"
#include "beauty/sheets/sheet_models.h"
#include "beauty/studio/studio_model.h"
#include "beauty/views/asset_view_model.h"
#include "beauty/views/comparison_model.h"
#include "beauty/welcome/welcome_model.h"

namespace sv {

void registerBeautyRoutes(RouteTable& routes) {
    routes.page<IdentityMakeoverRoute, IdentityMakeoverModel>("Beauty.IdentityMakeoverPage");
    routes.page<BeautyResultGalleryRoute, BeautyResultGalleryModel>("Beauty.BeautyResultGalleryPage");
    routes.page<BeautySavedPictureRoute, BeautySavedPictureModel>("Beauty.BeautySavedPicturePage");
    routes.embedded<BeautyAssetRoute, BeautyAssetModel>("Beauty.BeautyAssetView");
    routes.embedded<BeautyComparisonRoute, BeautyComparisonModel>("Beauty.BeautyComparisonView");
    routes.page<BeautyStudioRoute, BeautyStudioModel>("Beauty.BeautyStudioPage");
    routes.page<BeautyWelcomeRoute, BeautyWelcomeModel>("Beauty.BeautyWelcomePage");
    routes.page<BeautyDetailStudioRoute, BeautyDetailStudioModel>("Beauty.BeautyDetailStudioPage");
    // The view's name cannot be derived from the route's: here it lacks the "Beauty" that the
    // route and model begin with.
    routes.page<BeautyMakeupFilmGuideRoute, BeautyMakeupFilmGuideModel>("Beauty.MakeupFilmGuidePage");
    routes.page<IdolBeautyLandingRoute, IdolBeautyLandingModel>("Beauty.IdolBeautyLandingPage");
    // This sheet keeps "Beauty" in its view's name, while the three below drop it.
    routes.sheet<BeautyMoodSheetRoute, BeautyMoodSheetModel>("Beauty.BeautyMoodSheet");
    routes.sheet<BeautyMoodReferenceRoute, BeautyMoodReferenceModel>("Beauty.MoodReferenceSheet");
    routes.sheet<BeautyAgeSheetRoute, BeautyAgeSheetModel>("Beauty.AgeSheet");
    routes.sheet<BeautyCoachChoiceRoute, BeautyCoachChoiceModel>("Beauty.CoachChoiceSheet");
}

} // namespace sv
