/*
 * Describes the landing hub afresh from the current language, store and library instead of storing
 * any of it. start() embeds the lower band and follows the sources whose changes call for a new
 * description; describe() then counts the saved references and wires the buttons to the concept
 * page and the PTZ console.
 */
#include "idol_stage/landing/idol_concept_landing_model.h"

#include "core/store/corvel_store.h"
#include "desktop/library/pc_media_library.h"
#include "desktop/parts/idol_stage_cams.h"
#include "idol_stage/landing/idol_entries.h"
#include "routes/camera_routes.h"

namespace sv {

IdolConceptLandingModel::IdolConceptLandingModel(ScreenContext context, IdolConceptLandingRoute route)
    : PcPartModel(std::move(context)), route_(std::move(route)) {}

void IdolConceptLandingModel::start() {
    // The base class starts first, before this class adds its band and the sources it follows.
    PcPartModel::start();
    band_ = embed(IdolLowerBandRoute{.onCoach = route_.onCoach});
    follow(service<PcMediaLibrary>(), &PcMediaLibrary::changed);
    // The button text carries the number of saved references, so it has to follow the store.
    follow(store(), &CorvelStore::changed);
    // The console may have downloaded the stage clips.
    follow(*this, &ScreenModel::placeChanged);
}

QStringList IdolConceptLandingModel::camLabels() const {
    return {pcTr("클로즈업", "Close-up"), pcTr("MAIN", "MAIN"), pcTr("타이트", "Tight"),
            pcTr("정경", "Scene"), pcTr("로우", "Low")};
}

PcPart IdolConceptLandingModel::describe() {
    // Also picks the wording: 3 references give "✦ My concepts (3)" in English, none gives "✦ Pick
    // my concept".
    const auto count = savedReferences(*this).size();
    const QString n = QString::number(count);
    return {
        .kicker = "✦ STAGE FILM · 4 STYLES",
        .title = pcTr("카메라 5대가 나만 찍는다", "Five cameras. All on me."),
        .description = pcTr("코치가 조언하고, 풀메로 꾸미고, 무대에 세워 영상까지.",
                            "Coached, styled, on stage — and filmed."),
        .cams = idolStageCams(*this),
        .initial = 1,
        .primary = {count > 0 ? pcTr("✦ 내 콘셉트 " + n + "개 · 고르기", "✦ My concepts (" + n + ")")
                              : pcTr("✦ 내 콘셉트 고르기", "✦ Pick my concept"),
                    [this] { open(IdolConceptRoute{}); }},
        .secondary = {pcTr("PTZ 컨트롤 유닛", "PTZ control unit"), [this] { open(openStagePtzConsole()); }},
        .onPtz = [this](int cam) { open(openStagePtzConsole(cam)); },
    };
}

} // namespace sv
