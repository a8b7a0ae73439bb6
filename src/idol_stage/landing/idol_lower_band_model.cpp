/*
 * Sends presses on the hub's band to their features: coach prefers the route's callback, stage and
 * crossEdit go through the shared entry functions, and the studio view opens in the desktop shell.
 */
#include "idol_stage/landing/idol_lower_band_model.h"

#include "desktop/shell/pc_desktop_shell.h"
#include "idol_stage/landing/idol_entries.h"

namespace sv {
namespace {

constexpr int coachingView = 5;
constexpr int openStudioView = 13;

} // namespace

void IdolLowerBandModel::coach() {
    if (route_.onCoach)
        route_.onCoach();
    else
        service<PcDesktopShell>().openView(coachingView);
}

void IdolLowerBandModel::stage() {
    openIdolStudio(*this);
}

void IdolLowerBandModel::openStudioView() {
    // Qualified because the method's own name hides the constant here.
    service<PcDesktopShell>().openView(sv::openStudioView);
}

void IdolLowerBandModel::crossEdit() {
    openIdolCrossEdit(*this, pcTr("교차편집 미리보기", "Cross-edit preview"));
}

} // namespace sv
