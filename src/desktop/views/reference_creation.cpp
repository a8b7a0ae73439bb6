/*
 * Turns a film from the archive into a plan for a new one and opens the cloud studio with it.
 */
#include "desktop/views/reference_creation.h"

#include "cloud/catalogs/archive_media.h"
#include "routes/film_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

// `seconds` is always 8, while `referenceSeconds` carries the film's own length: a film of 20
// seconds gives 8 and 20.
Json selectedReferencePlan(const ArchiveMedia& film) {
    return {{"creationMode", "selected-reference-v1"},
            {"templateId", "selected-reference-v1"},
            {"seconds", 8},
            {"field", "acting"},
            {"keywords", ""},
            {"lookbookId", film.id},
            {"lookbookTitle", film.title},
            {"referenceVideoAsset", film.video},
            {"referencePosterAsset", film.poster},
            {"referenceSeconds", film.seconds},
            {"lookbookScene", film.kind},
            {"filmTemplate", film.templateStyle}};
}

void openReferenceCreation(ScreenModel& from, const ArchiveMedia& film) {
    // Tested before the plan is built, so no plan leaves here with an empty "referenceVideoAsset".
    if (film.video.isEmpty())
        from.message("선택한 영상을 불러올 수 없습니다. 갤러리에서 다시 확인해 주세요.");
    else
        from.open(CloudStudioRoute{.plan = selectedReferencePlan(film)});
}

} // namespace sv
