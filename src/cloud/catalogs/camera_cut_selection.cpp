/*
 * Keeps the choice of a film's opening shot and expands it into a plan of six cuts. The camera
 * number and the jib variant are the only state; the cut name and the label are derived from them.
 * The stored form carries the derived name as well, and reading falls back on it for older jib
 * records.
 */
#include "cloud/catalogs/camera_cut_selection.h"

#include "core/language/tr.h"

namespace sv {

CameraCutSelection CameraCutSelection::fromJson(const Json& json) {
    CameraCutSelection selection;
    // A missing or out-of-range number keeps the default camera, 2.
    if (const auto camera = integerAt(json, "camera"); camera >= 1 && camera <= 4)
        selection.camera = int(*camera);
    // Older records named the jib variant in "cut". That is read for camera 4 alone, because
    // camera 3 also writes "detail" there and would otherwise change the jib variant.
    const bool olderJibRecord = valueAt(json, "jibCut").is_null() && selection.camera == 4;
    if (textAt(json, olderJibRecord ? "cut" : "jibCut") == u"detail")
        selection.jibCut = "detail";
    return selection;
}

Json CameraCutSelection::toJson() const {
    return {{"version", "camera-cuts-v1"}, {"camera", camera}, {"jibCut", jibCut}, {"cut", cut()}};
}

QString CameraCutSelection::cut() const {
    return camera == 1 ? "face" : camera == 2 ? "front" : camera == 4 ? jibCut : "detail";
}

QString CameraCutSelection::label() const {
    switch (camera) {
    case 1:
        return translatable("얼굴 클로즈업");
    case 2:
        return translatable("정면 메이크업");
    case 4:
        return translatable("지미집");
    default:
        return translatable("도구·눈·입술 빅 클로즈업");
    }
}

Json sixCutFilmPlan(const CameraCutSelection& selection) {
    constexpr int secondsPerCut = 5;
    const CameraCutSelection shots[] = {selection, {1}, {3}, {3}, {4, "detail"}, {4, "overhead"}};
    Json cuts = Json::array();
    for (const CameraCutSelection& shot : shots) {
        const int before = int(cuts.size());
        // The third cut has `before` = 2, so it becomes "cut-3" and starts at second 10. Skipping
        // 0.5 and using 5 of the 6 requested seconds leaves 0.5 at the end.
        cuts.push_back({{"id", "cut-" + std::to_string(before + 1)},
                        {"camera", shot.camera},
                        {"cameraCut", shot.cut()},
                        {"requestedSeconds", 6},
                        {"useSeconds", secondsPerCut},
                        {"timelineStart", before * secondsPerCut},
                        {"trimStart", 0.5}});
    }
    // The totals are written out, not computed: six cuts of 5 seconds make 30, and the comparison
    // fills 26 to 30. Change them together with the shots or their length.
    return {{"version", "makeup-six-v1"},
            {"selection", selection.toJson()},
            {"continuity",
             {{"sameIdentity", true},
              {"sameWardrobe", true},
              {"sameSet", true},
              {"sameLighting", true},
              {"preserveTexture", true}}},
            {"cuts", cuts},
            {"totalSeconds", 30},
            {"comparison", {{"start", 26}, {"seconds", 4}, {"requiresActualBeforeAfter", true}}},
            {"transition", "cut"},
            {"automaticRetry", false}};
}

} // namespace sv
