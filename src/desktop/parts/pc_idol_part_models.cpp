/*
 * Describes the film and makeup pages. The film page shows the stage cameras at once, then waits
 * for the clip pack and emits `changed`, so that describe() runs again and finds the downloaded
 * clips. The makeup page has no such wait; its six looks take the places of cameras.
 */
#include "cloud/clips/glam_video_pack.h"
#include "desktop/parts/idol_stage_cams.h"
#include "desktop/parts/pc_part_models.h"
#include "routes/camera_routes.h"
#include "routes/idol_routes.h"

namespace sv {

void PcIdolFilmModel::start() {
    // The base comes first, so the page already has a part while findClips() waits.
    PcIdolPartModel::start();
    launch(findClips());
    // The console may have downloaded them.
    follow(*this, &ScreenModel::placeChanged);
}

Task<> PcIdolFilmModel::findClips() {
    co_await service<GlamVideoPack>().init();
    // Time has passed since the page started, so it is told to refresh only if it is still
    // current.
    if (isCurrent())
        emit changed();
}

PcPart PcIdolFilmModel::describe() {
    // There are no takes or cuts, so index 1 in `initial` is camera 2, "Front".
    return {
        .kicker = pcTr("필름 · 카메라 1–5", "Film · cameras 1–5"),
        .title = pcTr("내 영상, 원하는 장면으로", "My film, the scene I want"),
        .description = pcTr("카메라 번호를 눌러 각도를 보고, 내 영상을 골라 원하는 장면으로 바꿉니다.",
                            "Check each camera angle, then pick your film and restyle the scene."),
        .cams = idolStageCams(*this),
        .initial = 1,
        .factsTitle = pcTr("필름", "Film"),
        .facts = {{pcTr("순서", "Flow"), pcTr("이미지 선택 → 카메라 1–5 → 내 영상 선택",
                                              "Pick images → cameras 1–5 → pick my film")},
                  {pcTr("카메라", "Cameras"),
                   pcTr("5대 · PTZ 팬 · 틸트 · 줌", "Five · PTZ pan · tilt · zoom")}},
        .primary = {pcTr("필름 만들기", "Make my film"), [this] { open(IdolFilmRoute{}); }},
        .secondary = {pcTr("PTZ 컨트롤 유닛", "PTZ control unit"), [this] { open(openStagePtzConsole()); }},
        .onPtz = [this](int cam) { open(openStagePtzConsole(cam)); },
    };
}

PcPart PcIdolMakeupModel::describe() {
    QList<PcPartSource> looks;
    // The same number goes into key, label, picture and film: look 3 has pc.makeup.step3, "GRWM
    // 03" and makeup_03.mp4. The leading zero is fixed text, so a tenth look would read "010".
    for (int i = 1; i <= 6; ++i) {
        const QString number = QString::number(i);
        const QString key = "pc.makeup.step" + number;
        looks.append({.editKey = key,
                      .label = "GRWM 0" + number,
                      .number = number,
                      .title = pcTr("메이크업 룩 #0" + number, "Makeup look #0" + number),
                      .image = thumbnail(key, "assets/pc_16x9/08_makeup/makeup_0" + number + ".jpg"),
                      .video = film(key, "02_makeup_grwm/makeup_0" + number + ".mp4"),
                      .cam = i});
    }
    // Has neither onPtz nor a secondary action; `initial` stays 0, the first look.
    return {
        .kicker = pcTr("풀메 · 메이크업 비포 · 애프터", "Makeup · before & after"),
        .title = pcTr("쌩얼부터 풀메까지", "Bare face to full glam"),
        .description = pcTr("메이크업 룩을 눌러 보고, 내 사진으로 단계별 메이크업 필름을 만듭니다.",
                            "Watch the makeup looks, then make a step-by-step makeup film with your photo."),
        .cams = looks,
        .factsTitle = pcTr("풀메", "Makeup"),
        .facts = {{pcTr("순서", "Flow"), pcTr("사진 1장 → 단계별 메이크업 → 비포 · 애프터 필름",
                                              "One photo → step-by-step makeup → before & after film")},
                  {pcTr("룩", "Looks"), pcTr("6편", "Six")}},
        .primary = {pcTr("내 사진으로 풀메 시작", "Start makeup with my photo"),
                    [this] { open(IdolMakeupRoute{}); }},
    };
}

} // namespace sv
