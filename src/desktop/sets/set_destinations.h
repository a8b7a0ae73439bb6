#pragma once

#include "desktop/sets/drama_sets.h"
#include "desktop/sets/studio_cams.h"

namespace sv {

class ScreenModel;

/// The lens of a set's camera, in millimetres: camera 4 is the long one and camera 5 the wide one.
double dramaFocal(int n);

/// The console on the sample media of any set.
PtzConsoleRoute openDramaSetPtz(const Services& services, const DramaSet& set, int initialCam = mainCamera);
/// The console of the sofa studio, which has lenses and shot names of its own.
PtzConsoleRoute openDramaSofaPtz(const Services& services, int camera);
QMap<int, PtzSource> dramaSofaSources(const Services& services);

/// Opens the page that shoots a member into `set`. A guest is invited to sign in instead.
void openSetPage(ScreenModel& screen, const DramaSet& set);
/// Opens the sofa studio's map, whose button leads on to the set's page.
void openSofaStudio(ScreenModel& screen);

} // namespace sv
