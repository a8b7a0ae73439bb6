/*
 * Serves the makeup view, whose single action opens the beauty studio with the route's defaults.
 */
#pragma once

#include "desktop/shell/pc_view_model.h"
#include "routes/beauty_routes.h"

namespace sv {

class PcMakeupModel : public PcViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using PcViewModel::PcViewModel;

    Q_INVOKABLE void startMakeup() { open(BeautyStudioRoute{}); }
};

} // namespace sv
