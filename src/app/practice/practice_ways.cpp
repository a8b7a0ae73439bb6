/*
 * Registers the pages of the practice part and offers two ways into it. openPracticeFlow starts
 * the coaching flow for a session, and the flow's change-scene callback leads to openSurveyPage
 * with that same session.
 */
#include "app/practice/practice_ways.h"

#include "app/practice/coach_page_model.h"
#include "app/practice/coach_profile_model.h"
#include "app/practice/dance_lesson_model.h"
#include "app/practice/scene_page_model.h"
#include "app/practice/survey_page_model.h"
#include "app/shoot/shoot_model.h"
#include "ui/navigation/route_table.h"
#include "ui/navigation/while_shown.h"

namespace sv {

void registerPracticePages(RouteTable& routes) {
    routes.page<CoachRoute, CoachPageModel>("App.CoachPage");
    routes.page<CoachProfileRoute, CoachProfileModel>("App.CoachProfilePage");
    routes.page<SceneRoute, ScenePageModel>("App.ScenePage");
    routes.page<SurveyRoute, SurveyPageModel>("App.SurveyPage");
    routes.page<DanceLessonRoute, DanceLessonModel>("App.DanceLessonPage");
    routes.page<ShootRoute, ShootModel>("App.ShootPage");
}

// The callback may run long after this call has returned, so it holds its own copy of the session.
// The opener is held by reference, which is why the callback is wrapped in whileShown.
void openPracticeFlow(ScreenModel& opener, const Json& session) {
    // Without a record callback the flow opens the shoot page with the session itself.
    opener.open(CoachingFlowRoute{.session = session, .onChangeScene = whileShown(opener, [&opener, session] {
                                                          openSurveyPage(opener, session);
                                                      })});
}

void openSurveyPage(ScreenModel& opener, const Json& session) {
    opener.open(SurveyRoute{.session = session});
}

} // namespace sv
