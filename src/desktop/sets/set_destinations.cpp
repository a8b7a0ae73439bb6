/*
 * Builds the routes from a set to its camera console and opens its page. Both consoles fill their
 * sources through one helper: the set gives picture and clip, the caller gives posters and lenses.
 * The way to a set's page, direct or through the sofa studio's map, passes one membership check.
 */
#include "desktop/sets/set_destinations.h"

#include "routes/desktop_routes.h"
#include "ui/navigation/screen_model.h"
#include "ui/navigation/while_shown.h"

namespace sv {
namespace {

using Lenses = std::array<double, cameraCount>;

QMap<int, PtzSource> sourcesOf(const Services& services, const DramaSet& set, const Lenses& lenses,
                               const std::function<QString(int)>& poster) {
    QMap<int, PtzSource> sources;
    // Cameras count from 1 and lenses from 0, so camera 4 takes the lens at index 3.
    for (int n = 1; n <= cameraCount; ++n)
        sources[n] = {set.cam(services, n), poster(n), set.camVideo(services, n), lenses.at(size_t(n - 1))};
    return sources;
}

} // namespace

double dramaFocal(int n) {
    return n == 4 ? 35 : n == 5 ? 14 : 24;
}

PtzConsoleRoute openDramaSetPtz(const Services& services, const DramaSet& set, int initialCam) {
    // Holds `set` by reference, which is sound because sourcesOf calls it only before this
    // function returns.
    const auto poster = [&set](int n) {
        return set.kind.isEmpty() ? QString("assets/images/glam-dramaset-%1-cam%2.jpg").arg(set.setId).arg(n)
                                  : pcStudioStill(set.kind, n);
    };
    return {.sources = sourcesOf(services, set,
                                 {dramaFocal(1), dramaFocal(2), dramaFocal(3), dramaFocal(4), dramaFocal(5)},
                                 poster),
            .initialCam = initialCam,
            .camLabels = set.camLabels,
            .title = set.title};
}

QMap<int, PtzSource> dramaSofaSources(const Services& services) {
    return sourcesOf(services, sofaStudioSet(), {50, 35, 50, 24, 16},
                     [](int n) { return QString("assets/images/drama-sofa-cam%1.jpg").arg(n); });
}

PtzConsoleRoute openDramaSofaPtz(const Services& services, int camera) {
    // Cameras 1 and 3 share these names; the other three have their own.
    const ShotNames single{{{"얼굴 CU", "Face CU"}, {"바스트", "Bust"}, {"어깨 너머", "Over shoulder"}}};
    const ShotNames front{{{"투샷", "Two-shot"}, {"A 쪽", "Side A"}, {"B 쪽", "Side B"}}};
    const ShotNames high{
        {{"세트 전경", "Whole set"}, {"소파 부감", "Sofa from above"}, {"객석까지", "With the audience"}}};
    const ShotNames low{{{"로우 와이드", "Low wide"}, {"두 사람", "Both"}, {"무대 배경", "Stage behind"}}};
    return {.sources = dramaSofaSources(services),
            .initialCam = camera,
            .camLabels = sofaStudioSet().camLabels,
            .shotNames = {{1, single}, {2, front}, {3, single}, {4, high}, {5, low}},
            .title = {"드라마 스튜디오", "DRAMA STUDIO"}};
}

// Membership is read on each call. From the sofa map that is when its button is pressed, so a
// guest who has signed in meanwhile gets the page.
void openSetPage(ScreenModel& screen, const DramaSet& set) {
    if (screen.isMember())
        screen.open(DramaSetRoute{set.setId});
    else
        screen.open(PcMembersOnlyRoute{});
}

void openSofaStudio(ScreenModel& screen) {
    // The callback holds `screen` by reference and runs after this function has returned, so keep
    // it wrapped in whileShown with that same screen.
    screen.open(
        DramaSofaStudioRoute{whileShown(screen, [&screen] { openSetPage(screen, sofaStudioSet()); })});
}

} // namespace sv
