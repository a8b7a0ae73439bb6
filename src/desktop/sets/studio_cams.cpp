/*
 * Holds the fixed description of each stage camera and chooses the short label shown for a camera.
 * The table is built once and shared by const reference, so a caller that wants other labels
 * passes its own map to camShort instead of changing the table.
 */
#include "desktop/sets/studio_cams.h"

namespace sv {

// The place of a row decides which camera it describes, since camShort goes by index and does not
// read `number`. When rows are moved or added, keep both in step.
const std::array<StudioCam, cameraCount>& studioCams() {
    using enum StudioShot;
    // Rows are filled by position, so they must follow the field order of StudioCam. The last
    // text, `framing`, is a single English string, while the labels before it are Korean and
    // English pairs.
    static const std::array<StudioCam, cameraCount> cams{{
        {1,
         {"상수", "Audience left"},
         {"무대 중심 클로즈업", "Close-ups at centre stage"},
         {"클로즈업", "Close-up"},
         {CloseUp, Tight},
         {"pedestal", "ptz"},
         {{{"얼굴 CU", "face CU"}, {"바스트 CU", "bust CU"}, {"디테일", "detail (hands·outfit)"}}},
         "CAM 1 from the right wing as seen from the audience: close-up on the performer at the centre of "
         "the stage, face and expression fill the frame, follows her with gentle pan and tilt."},
        {2,
         {"중앙 아이레벨", "Centre, eye level"},
         {"메인 · 무대 전체 기본 동선", "Main · the base line of the whole stage"},
         {"MAIN", "MAIN"},
         {Full, Wide},
         {"pedestal", "ptz"},
         {{{"무대 전체", "full stage"}, {"그룹 풀", "group full"}, {"솔로 풀", "solo full"}}},
         "CAM 2 main camera, centre front at eye level: steady full shot that keeps every performer and "
         "their positions on stage readable, smooth pan to follow the formation."},
        {3,
         {"하수", "Audience right"},
         {"타이트한 분위기", "Tight, intense mood"},
         {"타이트", "Tight"},
         {Tight, CloseUp},
         {"pedestal", "ptz"},
         {{{"허리 타이트", "waist tight"}, {"투샷", "two-shot tight"}, {"프로필", "profile tight"}}},
         "CAM 3 from the left wing as seen from the audience: tight waist-up shot with strong perspective, "
         "intense mood, the performer close and powerful in frame."},
        {4,
         {"CAM 2 뒤 높은 곳", "High, behind CAM 2"},
         {"정경 · 지미집/레일은 역동샷·뷰티샷", "Establishing · jib/rail for dynamic and beauty shots"},
         {"정경", "Scene"},
         {Establishing, Wide},
         {"fixed", "jimmy jib", "rail"},
         {{{"무대 전경", "stage overview"}, {"지미집 스윕", "jib sweep"}, {"뷰티 샷", "beauty glide"}}},
         "CAM 4 high behind the main camera: establishing view of the whole stage, lights and crowd; on a "
         "jimmy jib it sweeps down in a dynamic move ending on a beauty shot."},
        {5,
         {"CAM 2 아래", "Low, under CAM 2"},
         {"와이드 로우 · 핸드헬드로 무대 위까지", "Wide low angle · handheld, even onto the stage"},
         {"로우", "Low"},
         {Wide, Full},
         {"handheld", "low mount"},
         {{{"로우 와이드", "low wide"}, {"핸드헬드", "handheld follow"}, {"무대 위 오빗", "on-stage orbit"}}},
         "CAM 5 handheld wide-angle low shot from near floor level, bold energetic movement that can step "
         "onto the stage and circle the performer; stage costumes include safety shorts."},
    }};
    return cams;
}

QString camShort(const QMap<int, KoEnText>& labels, int n) {
    // `n` must lie between 1 and cameraCount even when `labels` has an entry for it, because the
    // fallback is worked out before the lookup and `at` throws outside the table. With no labels,
    // camera 3 reads index 2 and gets "타이트" or "Tight".
    return labels.value(n, studioCams().at(size_t(n - 1)).shortLabel).text();
}

} // namespace sv
