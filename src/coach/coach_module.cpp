/*
 * Binds each coach route type to its model and to a name under `Coach.` in the given table:
 * check-in and engine through `page`, the preferences, profile card and report through `embedded`.
 */
#include "coach/coach_module.h"

#include "coach/checkin/checkin_model.h"
#include "coach/engine/engine_model.h"
#include "coach/preferences/preferences_model.h"
#include "coach/profile/profile_card_model.h"
#include "coach/report/coaching_report_model.h"
#include "ui/navigation/route_table.h"

namespace sv {

void registerCoachRoutes(RouteTable& routes) {
    routes.page<CoachCheckInRoute, CoachCheckInModel>("Coach.CoachCheckInPage");
    routes.page<CoachEngineRoute, CoachEngineModel>("Coach.CoachEnginePage");
    routes.embedded<CoachPreferencesRoute, CoachPreferencesModel>("Coach.CoachPreferencesPanel");
    routes.embedded<CoachProfileCardRoute, CoachProfileCardModel>("Coach.CoachProfileCard");
    routes.embedded<CoachingReportRoute, CoachingReportModel>("Coach.CoachingReport");
}

} // namespace sv
