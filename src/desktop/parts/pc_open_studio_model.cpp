/*
 * Fetches the three studio pictures and opens the five studios. The pictures are the main
 * camera's, asked of the set at each read and not kept here, so a view that reads them again after
 * `changed` gets the current answer.
 */
#include "desktop/parts/pc_open_studio_model.h"

#include "desktop/sets/set_destinations.h"
#include "routes/idol_routes.h"

namespace sv {

QString PcOpenStudioModel::theaterImage() const {
    return theaterStudioSet().cam(context()->services(), mainCamera);
}

QString PcOpenStudioModel::hallImage() const {
    return hallAStudioSet().cam(context()->services(), mainCamera);
}

QString PcOpenStudioModel::sofaImage() const {
    return sofaStudioSet().cam(context()->services(), mainCamera);
}

void PcOpenStudioModel::openTheater() {
    open(PcTheaterStudioRoute{});
}

void PcOpenStudioModel::openGoldStage() {
    open(openStagePtzConsole());
}

void PcOpenStudioModel::openHall() {
    openSetPage(*this, hallAStudioSet());
}

void PcOpenStudioModel::openSofa() {
    openSofaStudio(*this);
}

void PcOpenStudioModel::openMakeup() {
    open(IdolMakeupRoute{});
}

} // namespace sv
