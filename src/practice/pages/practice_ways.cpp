#include "practice/pages/practice_ways.h"

#include "routes/practice_routes.h"
#include "ui/navigation/while_shown.h"

namespace sv {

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
