#include "practice/pages/survey_page_model.h"

#include "practice/pages/practice_ways.h"
#include "ui/navigation/while_shown.h"

namespace sv {

void SurveyPageModel::start() {
    // The picker shows the archived record itself for a field that is no longer offered.
    picker_ =
        embed(ScenePickerRoute{.session = session_, .onStart = whileShown(*this, [this](const Json& started) {
                                                        openPracticeFlow(*this, started);
                                                    })});
}

} // namespace sv
