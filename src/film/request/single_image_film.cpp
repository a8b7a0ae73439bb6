/*
 * Checks the choices for a film made from one still and shapes them into request options, and
 * words the cost estimate for a length.
 */
#include "film/request/single_image_film.h"

#include "base/errors.h"
#include "core/language/tr.h"

namespace sv::film {

Json singleImageFilmRequest(const QString& filmMode, const QString& prompt, int seconds) {
    if (seconds != 5 && seconds != 8 && seconds != 10 && seconds != 12)
        throw InputError(translatable("영상 길이는 5, 8, 10, 12초로 선택해 주세요."));
    if (filmMode != "director" && filmMode != "prompt")
        throw InputError(translatable("영상 연출 방식을 확인해 주세요."));
    const QString description = prompt.trimmed();
    // The limit applies in both modes, even though director mode then sends an empty prompt
    // instead of the description. Blanks at either end are not counted.
    if (description.size() > 500 || (filmMode == "prompt" && description.isEmpty()))
        throw InputError(translatable("영상 설명을 1~500자로 입력해 주세요."));
    return {{"filmInputMode", "single-image"},
            {"filmMode", filmMode},
            {"seconds", seconds},
            {"prompt", filmMode == "prompt" ? description : QString()}};
}

// The estimate is the length times 0.08 with two decimals: 8 seconds gives 0.64 and 12 gives 0.96.
QString singleImageFilmCostLine(int seconds) {
    return sv::tr("MiniMax H3 · 768P · %1초. 초당 $0.08 가정 시 예상 API 비용 $%2. 실제 요금은 공급자 확인이 "
                  "필요합니다. 제작 가능 여부는 기존 서버 비용 확인을 따릅니다.")
        .arg(seconds)
        .arg(seconds * 0.08, 0, 'f', 2);
}

} // namespace sv::film
