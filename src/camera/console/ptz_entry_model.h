/*
 * Lets an embedded button open the console on the route that `openStagePtzConsole` builds.
 */
#pragma once

#include "routes/camera_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class PtzEntryModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using ScreenModel::ScreenModel;

    Q_INVOKABLE void openConsole() { open(openStagePtzConsole()); }
};

} // namespace sv
