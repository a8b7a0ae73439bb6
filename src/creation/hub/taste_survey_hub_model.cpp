#include "creation/hub/taste_survey_hub_model.h"

#include "creation/hub/casting_reveal_model.h"
#include "creation/hub/casting_roster.h"
#include "routes/coach_routes.h"

namespace sv {

QVariantList TasteSurveyHubModel::roster() const {
    return castingRoster();
}

QVariantList TasteSurveyHubModel::leads() const {
    return castingLeads();
}

void TasteSurveyHubModel::revealPartner() {
    launch(reveal(partnerCoachAt(clock().millisecondsSinceEpoch())));
}

Task<> TasteSurveyHubModel::reveal(QString id) {
    const auto confirmed = co_await open(CastingRevealRoute{.coachId = id});
    // Escape or a click beside the dialog gives no result; the hub may have closed meanwhile.
    if (confirmed.value_or(false) && isCurrent())
        co_await openIntake(id);
}

Task<> TasteSurveyHubModel::openIntake(QString id) {
    co_await open(CoachEngineRoute{.coachId = id});
}

} // namespace sv
