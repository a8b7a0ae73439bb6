#pragma once

#include "camera/pickers/camera_stages.h"
#include "routes/camera_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class PublicStudioPickerModel;

/// The open stage: a packaged sample or one of the member's picked concept images, filmed by five cameras.
/// The page keeps only the picture and the camera; the picker's session, made anew for each picture, keeps
/// the stills and the films.
class PublicStudioModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString imageRef READ imageRef NOTIFY changed)
    Q_PROPERTY(int camera READ camera NOTIFY changed)
    Q_PROPERTY(QVariantList samples READ samples NOTIFY changed)
    Q_PROPERTY(QVariantList references READ references NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* picker READ picker NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* selectionButton READ selectionButton CONSTANT)
    /// The part of the stage picture behind the page, and the picture's proportion.
    Q_PROPERTY(QRectF backgroundPart READ backgroundPart CONSTANT)
    Q_PROPERTY(double backgroundAspect READ backgroundAspect CONSTANT)

public:
    PublicStudioModel(ScreenContext context, PublicStudioRoute route);

    const QString& imageRef() const { return imageRef_; }
    int camera() const { return camera_; }
    QVariantList samples() const;
    QVariantList references() const;
    ScreenModel* picker() const;
    ScreenModel* selectionButton() const { return selectionButton_; }
    static QRectF backgroundPart() { return publicStudioStage::stageAlone; }
    static double backgroundAspect() { return publicStudioStage::aspect; }

    /// A sample or a reference always brings the camera back to 1, also for the picture already shown.
    Q_INVOKABLE void chooseSample(int index);
    Q_INVOKABLE void chooseReference(const QString& id);
    /// After the member changed the picked references: the first of them comes on stage.
    void refresh();

protected:
    void start() override;

private:
    void showPicture(const QString& imageRef);
    void readReferences();

    QString imageRef_;
    int camera_ = 1;
    Json refs_ = Json::array();
    PublicStudioPickerModel* picker_ = nullptr;
    ScreenModel* selectionButton_ = nullptr;
};

} // namespace sv
