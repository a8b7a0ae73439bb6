#pragma once

#include "camera/pickers/orbit_preview_cache.h"
#include "camera/stills/angle_preview.h"
#include "cloud/content/stage_source_loader.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class BeautyApi;
class CameraVideoPanelModel;

/// What a camera picker shows of one account, photo and picture: the selected camera's still of the member,
/// made by an angle preview controller, and the camera film panel under it. The five-camera and the
/// public-studio pickers differ only in what `Setup` says and in how they load their picture.
class CameraPickerSession : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int camera READ camera NOTIFY changed)
    Q_PROPERTY(QStringList labels READ labels NOTIFY changed)
    Q_PROPERTY(QString scene READ scene CONSTANT)
    Q_PROPERTY(QString photo READ photo CONSTANT)
    Q_PROPERTY(QString imageRef READ imageRef CONSTANT)
    /// "login", "still", "loading", "source", "icon", "progress" or "text".
    Q_PROPERTY(QString cell READ cell NOTIFY changed)
    Q_PROPERTY(QString cellText READ cellText NOTIFY changed)
    Q_PROPERTY(QString stillFile READ stillFile NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* panel READ panelModel CONSTANT)

public:
    struct Setup {
        /// The names of cameras 1 to 5.
        QStringList labels;
        /// Whether the layout shows the names in the member's language, or as they are written.
        bool translated = true;
        /// The camera film panel's scene.
        QString scene;
        /// The copy of a loaded picture in the account folder: this, the digest, "." and the extension.
        QString inputPrefix;
    };

    CameraPickerSession(ScreenContext context, Setup setup, int camera, QString photo, QString imageRef);

    int camera() const { return camera_; }
    /// The cameras' names as the layout shows them; `Setup::labels` keeps the source texts.
    QStringList labels() const;
    const QString& scene() const { return setup_.scene; }
    const QString& photo() const { return photo_; }
    const QString& imageRef() const { return imageRef_; }
    QString cell() const;
    QString cellText() const;
    QString stillFile() const;
    ScreenModel* panelModel() const;
    AnglePreviewController& controller() const { return *controller_; }

    /// Still shown, and a member's, the one for whom it was opened.
    bool current() const { return isMember() && isCurrent(); }

    /// A camera button or marker.
    Q_INVOKABLE void select(int camera);
    /// The sign-in prompt of a guest's cell.
    Q_INVOKABLE void signIn();
    /// The enlarged view.
    Q_INVOKABLE void zoom();

protected:
    void start() override;
    void stop() override;

    /// Tells the owner of the picker.
    virtual void report(int camera) = 0;
    virtual std::shared_ptr<AnglePreviewController> makeController(AnglePreviewController::Hooks hooks) = 0;
    /// The picture's bytes, type and digest.
    virtual Task<IdolStageSource> loadImage() = 0;
    virtual bool restoresAtStart() const { return isMember(); }
    void setCamera(int camera);

private:
    void check() const;
    Task<QString> loadPhoto();
    Task<> loadStill(QString assetId);
    void warm();
    void configurePanel();

    Setup setup_;
    int camera_;
    QString photo_;
    QString imageRef_;
    std::shared_ptr<BeautyApi> beauty_;
    std::shared_ptr<AnglePreviewController> controller_;
    std::unique_ptr<OrbitPreviewCache> previews_;
    CameraVideoPanelModel* panel_ = nullptr;
};

} // namespace sv
