#pragma once

#include "routes/camera_routes.h"
#include "routes/film_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// Chooses which of the member's reference images the clip editor films, and hosts the five-camera picker
/// for it. Every change of image brings the camera back to 1, "overhead".
class FilmCameraSectionModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList references READ references NOTIFY changed)
    Q_PROPERTY(QString source READ source NOTIFY changed)
    Q_PROPERTY(int camera READ camera NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* picker READ picker NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* selectionButton READ selectionButton CONSTANT)

public:
    FilmCameraSectionModel(ScreenContext context, FilmCameraSectionRoute route);

    QVariantList references() const;
    const QString& source() const { return source_; }
    int camera() const { return selection_.camera; }
    const FiveCameraSelection& selection() const { return selection_; }
    ScreenModel* picker() const { return picker_; }
    ScreenModel* selectionButton() const { return selectionButton_; }

    Q_INVOKABLE void chooseReference(const QString& id);
    /// After the member changed the saved selection.
    void refresh();

protected:
    void start() override;

private:
    void showSource(QString source);

    Json refs_;
    QString source_;
    FiveCameraSelection selection_;
    ScreenModel* picker_ = nullptr;
    ScreenModel* selectionButton_ = nullptr;
};

} // namespace sv
