/*
 * Turns a DramaSet into a part and adapts that part for the two studio pages. partOfSet() supplies
 * cameras, actions and texts; the pages overwrite what differs and keep the rest.
 */
#include "desktop/parts/pc_part_models.h"
#include "desktop/sets/set_destinations.h"

namespace sv {

QList<PcPartSource> PcIdolPartModel::camsOf(const DramaSet& set) const {
    QList<PcPartSource> cams;
    // Cameras count from 1, and the same n picks the key, label, still and video. `seconds` stays
    // 0, so a caller that knows the length must set it.
    for (int n = 1; n <= cameraCount; ++n) {
        cams.append({.editKey = set.editKey(n),
                     .title = camShort(set.camLabels, n),
                     .image = set.cam(services(), n),
                     .video = set.camVideo(services(), n),
                     .cam = n});
    }
    return cams;
}

PcPart PcIdolPartModel::partOfSet(const DramaSet& set) {
    // Copies the set, because the actions may run after the reference passed in has ended.
    const auto openConsole = [this, set](int cam) { open(openDramaSetPtz(services(), set, cam)); };
    // `initial` 1 means the second camera only while cameras are the sole list; a caller that adds
    // takes or cuts must set it anew.
    return {
        .kicker = pcTr("드라마 스튜디오", "Drama studio"),
        .title = pcTr(set.title),
        .description = pcTr(set.description),
        .cams = camsOf(set),
        .initial = 1,
        .primary = {pcTr("내 사진으로 이 세트 촬영", "Shoot me in this set"),
                    [this, set] { openSetPage(*this, set); }},
        .secondary = {pcTr("PTZ 콘솔 열기", "Open PTZ console"), [openConsole] { openConsole(mainCamera); }},
        .onPtz = openConsole,
    };
}

PcPart PcStudioOneModel::describe() {
    PcPart part = partOfSet(theaterStudioSet());
    part.kicker = pcTr("스튜디오 1 · 카메라 1–5", "Studio 1 · cameras 1–5");
    part.description = pcTr("녹색 벨벳 커튼의 극장 무대. 카메라 5대로 내 직캠을 찍습니다.",
                            "A theatre stage with green velvet curtains. Five cameras shoot my fancam.");
    part.factsTitle = pcTr("이 무대", "This stage");
    part.facts = {
        {pcTr("장소", "Place"), pcTr("극장 무대 · 녹색 벨벳 커튼", "Theatre stage · green velvet curtains")},
        {pcTr("인물", "Cast"), pcTr("다섯 사람", "Five performers")},
        {pcTr("카메라", "Cameras"), pcTr("5대 · 렌즈 14–35mm", "Five · 14–35mm lenses")}};
    // Replaces the set's own page with the public studio, opened with a sample picture; the PTZ
    // actions stay those of the set.
    part.primary = {pcTr("내 사진으로 직캠 만들기", "Make my fancam"),
                    [this] { open(PublicStudioRoute{"assets/images/public-studio-sample-1.png"}); }};
    return part;
}

PcPart PcStudioTwoModel::describe() {
    PcPart part = partOfSet(hallAStudioSet());
    part.kicker = pcTr("스튜디오 · 카메라", "Studio · cameras");
    part.factsTitle = pcTr("이 무대", "This stage");
    part.facts = {{pcTr("장소", "Place"),
                   pcTr("LED 프레임 3겹 무대 · 넓은 객석", "Three LED frames · a wide audience")},
                  {pcTr("카메라", "Cameras"), pcTr("5대", "Five")}};
    return part;
}

} // namespace sv
