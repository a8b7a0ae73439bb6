#pragma once

#include "desktop/lookup/pc_model.h"
#include "routes/camera_routes.h"

namespace sv {

/// The sofa set as a floor map, on which each camera opens the console at its angle.
class SofaStudioModel : public PcModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// As `PcStudioMapFrame16x9` takes them.
    Q_PROPERTY(QVariantList cams READ cams NOTIFY changed)

public:
    SofaStudioModel(ScreenContext context, DramaSofaStudioRoute route)
        : PcModel(std::move(context)), route_(std::move(route)) {}

    QVariantList cams() const;

    Q_INVOKABLE void openConsole(int camera);
    Q_INVOKABLE void shoot() { route_.onShoot(); }

private:
    const DramaSofaStudioRoute route_;
};

} // namespace sv
