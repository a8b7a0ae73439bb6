#pragma once

#include "base/json.h"

namespace sv {

class ScreenModel;

/// The practice flow of a saved session, whose record button opens the shoot page and whose change of scene
/// opens the survey page. `opener` keeps the ways open while it is shown.
void openPracticeFlow(ScreenModel& opener, const Json& session);
/// The survey page of a session: its scene picker, whose started scene goes on to the practice flow.
void openSurveyPage(ScreenModel& opener, const Json& session);

} // namespace sv
