#pragma once

#include "camera/pickers/picker_session.h"

namespace sv {

/// The enlarged view of a camera picker's layout. Its copy shows the session's selection, so a pick there
/// shows at once both in the dialog and behind it.
struct CameraZoomRoute {
    static constexpr auto name = "camera-zoom";

    std::shared_ptr<CameraPickerSession> session;
};

class CameraZoomModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(sv::CameraPickerSession* session READ session CONSTANT)

public:
    CameraZoomModel(ScreenContext context, CameraZoomRoute route)
        : ScreenModel(std::move(context)), session_(std::move(route.session)) {}

    CameraPickerSession* session() const { return session_.get(); }

private:
    std::shared_ptr<CameraPickerSession> session_;
};

} // namespace sv
