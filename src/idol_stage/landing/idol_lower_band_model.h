#pragma once

#include "desktop/lookup/pc_model.h"
#include "routes/idol_routes.h"

namespace sv {

/// The four numbered steps and the four style cards under the idol hub. Each opens its feature; the saved
/// references are read again at each press.
class IdolLowerBandModel : public PcModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    IdolLowerBandModel(ScreenContext context, IdolLowerBandRoute route)
        : PcModel(std::move(context)), route_(std::move(route)) {}

    /// Without a coach callback, the shell's coaching view.
    Q_INVOKABLE void coach();
    Q_INVOKABLE void makeup() { open(IdolMakeupRoute{}); }
    Q_INVOKABLE void stage();
    Q_INVOKABLE void film() { open(IdolFilmRoute{}); }
    Q_INVOKABLE void openStudioView();
    Q_INVOKABLE void crossEdit();

private:
    IdolLowerBandRoute route_;
};

} // namespace sv
