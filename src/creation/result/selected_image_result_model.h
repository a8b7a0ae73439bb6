#pragma once

#include "routes/creation_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class BeautyApi;

/// The finished style image, which the member saves or takes on to a film.
class SelectedImageResultModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(sv::ScreenModel* picture MEMBER picture_ CONSTANT)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)

public:
    SelectedImageResultModel(ScreenContext context, SelectedImageResultRoute route);

    bool isBusy() const { return showsBusy(busy_); }
    QString status() const;

    Q_INVOKABLE void save() { launch(run(&SelectedImageResultModel::saveImage)); }
    Q_INVOKABLE void video() { launch(run(&SelectedImageResultModel::continueToFilm)); }
    Q_INVOKABLE void openDebutPhoto();

private:
    void start() override;
    void check() const;

    Task<> run(Task<> (SelectedImageResultModel::*action)());
    /// Downloads the image into a new file, which stays: a film's draft may go on pointing at it.
    Task<QString> image();
    Task<> saveImage();
    Task<> continueToFilm();
    Task<> approveResultForVideo();

    SelectedImageResultRoute route_;
    std::shared_ptr<BeautyApi> beauty_;
    ScreenModel* picture_ = nullptr;
    bool busy_ = false;
    QString message_;
};

} // namespace sv
