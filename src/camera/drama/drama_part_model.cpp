/*
 * Describes a drama set's cameras for the desktop part page, reading the selection, stills and
 * films from the set's page each time. A change of that page is passed on as the part's own, and
 * clicks go back to the page, which holds the state.
 */
#include "camera/drama/drama_part_model.h"

#include "camera/drama/drama_set_model.h"

namespace sv {

DramaSetPartModel::DramaSetPartModel(ScreenContext context, DramaSetModel& page)
    : PcPartModel(std::move(context)), page_(page) {}

void DramaSetPartModel::start() {
    follow(page_, &ScreenModel::changed, [this] { emit changed(); });
    PcPartModel::start();
}

PcPart DramaSetPartModel::describe() {
    const DramaSet& set = page_.set();
    PcPart part{.kicker = pcTr("스튜디오 · 카메라 1–5", "Studio · cameras 1–5"),
                .title = pcTr(set.title),
                .description = pcTr(set.description),
                .initial = page_.selectedCam() - 1};
    // Cameras count from 1 and the part's entries from 0, so camera 3 is entry 2; `initial` and
    // onSelect convert between the two.
    for (int n = 1; n <= cameraCount; ++n) {
        const QString own = page_.stillOf(n);
        const QString film = page_.films().value(n);
        part.cams.append({.editKey = set.editKey(n),
                          .title = page_.camTitle(n),
                          .image = own.isEmpty() ? set.cam(services(), n) : own,
                          .video = !film.isEmpty() ? film
                                   : own.isEmpty() ? set.camVideo(services(), n)
                                                   : QString(),
                          .cam = n});
    }
    // The page embeds the part, so it outlives it; a click may still come while it closes.
    part.onSelect = [this](int index) {
        if (!page_.isClosed())
            page_.select(index + 1);
    };
    part.onPtz = [this](int cam) {
        if (!page_.isClosed())
            page_.pcPtz(cam);
    };
    return part;
}

} // namespace sv
