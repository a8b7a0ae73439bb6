#pragma once

#include "routes/camera_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// One camera of a drama set: its finished still handed to the camera film panel of the scene "drama".
class DramaFilmModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString badge READ badge CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* panel READ panel CONSTANT)

public:
    DramaFilmModel(ScreenContext context, DramaFilmRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    QString badge() const { return "CAM " + QString::number(route_.camera); }
    QString subtitle() const { return route_.setTitle.text(); }
    ScreenModel* panel() const { return panel_; }

protected:
    void start() override;

private:
    const DramaFilmRoute route_;
    ScreenModel* panel_ = nullptr;
};

} // namespace sv
