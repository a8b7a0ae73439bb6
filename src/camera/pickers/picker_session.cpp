#include "camera/pickers/picker_session.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/media/image_type.h"
#include "camera/pickers/camera_zoom_model.h"
#include "cloud/api/beauty_api.h"
#include "cloud/api/cloud_api.h"
#include "cloud/api/ids.h"
#include "core/store/corvel_store.h"
#include "makeup_film/camera_film/camera_video_panel_model.h"
#include "routes/account_routes.h"
#include "ui/clients/beauty_client.h"

namespace sv {

CameraPickerSession::CameraPickerSession(ScreenContext context, Setup setup, int camera, QString photo,
                                         QString imageRef)
    : ScreenModel(std::move(context)),
      setup_(std::move(setup)),
      camera_(camera),
      photo_(std::move(photo)),
      imageRef_(std::move(imageRef)) {}

void CameraPickerSession::check() const {
    if (!current())
        throw StateError("owner_changed");
}

void CameraPickerSession::start() {
    beauty_ = beautyClientFor(*this);
    AnglePreviewController::Hooks hooks{
        .store = sharedStore(),
        .call = [this](QString method, QString path,
                       std::optional<Json> body) { return service<CloudApi>().call(method, path, body); },
        .isCurrent = [this] { return current(); },
        .loadPhoto = [this] { return loadPhoto(); },
        .upload = [beauty = beauty_](QString file, QString mime) { return beauty->upload(file, mime); },
        .clock = &clock()};
    controller_ = makeController(std::move(hooks));
    previews_ = std::make_unique<OrbitPreviewCache>(
        sharedStore(), [this] { return current(); },
        [beauty = beauty_](QString assetId, QString file) { return beauty->download(assetId, file); },
        [](QString file) { return inBackground([file] { validateStill(file); }); }, clock(), 5s);
    connect(controller_.get(), &AnglePreviewController::changed, this, [this] {
        warm();
        configurePanel();
        emit changed();
    });
    if (isMember())
        panel_ = static_cast<CameraVideoPanelModel*>(
            embed(CameraVideoPanelRoute{.scene = setup_.scene, .camera = camera_}));
    configurePanel();
    if (restoresAtStart())
        launch(controller_->restore());
}

void CameraPickerSession::stop() {
    if (controller_)
        controller_->dispose();
}

ScreenModel* CameraPickerSession::panelModel() const {
    return panel_;
}

void CameraPickerSession::setCamera(int camera) {
    if (camera == camera_)
        return;
    camera_ = camera;
    configurePanel();
    emit changed();
}

void CameraPickerSession::select(int camera) {
    if (!current() || camera < 1 || camera > 5)
        return;
    if (!controller_->isActive())
        return;
    previews_->retryFailed();
    camera_ = camera;
    configurePanel();
    emit changed();
    report(camera);
    launch(controller_->select(camera));
}

void CameraPickerSession::signIn() {
    if (!isMember())
        open(LoginRoute{});
}

void CameraPickerSession::zoom() {
    open(CameraZoomRoute{std::static_pointer_cast<CameraPickerSession>(shared_from_this())});
}

void CameraPickerSession::configurePanel() {
    if (!panel_)
        return;
    const Json angle = controller_->angle(camera_);
    QString sourceId = textAt(angle, "state") == "completed" ? textAt(angle, "assetId") : QString();
    // A still that the service will not send is not the member's to make a film of.
    if (previews_ && previews_->isRefused(sourceId))
        sourceId.clear();
    panel_->configure(camera_, sourceId, controller_->servingJob(camera_).id());
}

void CameraPickerSession::warm() {
    if (!current())
        return;
    for (int camera = 1; camera <= 5; ++camera) {
        const Json angle = controller_->angle(camera);
        if (textAt(angle, "state") == "completed")
            launch(loadStill(textAt(angle, "assetId")));
    }
}

Task<> CameraPickerSession::loadStill(QString assetId) {
    if (previews_->file(assetId) || previews_->hasFailed(assetId))
        co_return;
    for (bool again = true; again;) {
        again = false;
        try {
            co_await previews_->get(assetId);
        } catch (const std::exception&) {
            // The cell says that the still did not load; the next selection tries again, unless the service
            // refused to send it. One that this computer could not save is kept as soon as it can be.
            again = previews_->cannotSave(assetId);
        }
        if (!current())
            co_return;
        configurePanel();
        emit changed();
        if (again && !co_await delay(5s))
            co_return;
        if (again && previews_->file(assetId))
            co_return;
        if (again)
            previews_->retryFailed();
    }
}

QString CameraPickerSession::cell() const {
    if (!current())
        return "login";
    const Json angle = controller_->angle(camera_);
    const QString state = textAt(angle, "state");
    if (state == "completed") {
        const QString assetId = textAt(angle, "assetId");
        if (previews_->file(assetId))
            return "still";
        // While this computer cannot save a still, the cell says so between its fetches too.
        return previews_->hasFailed(assetId) || previews_->cannotSave(assetId) ? "text" : "loading";
    }
    if (controller_->error().isEmpty() && state != "attention") {
        if (!controller_->isBusy() && angle.is_null())
            return photo_.isEmpty() && imageRef_.isEmpty() ? "icon" : "source";
        return "progress";
    }
    return "text";
}

QStringList CameraPickerSession::labels() const {
    if (!setup_.translated)
        return setup_.labels;
    QStringList shown;
    for (const QString& label : setup_.labels)
        shown << sv::tr(label);
    return shown;
}

// Fixed: the cell's texts are shown as written, in Korean, in every language
QString CameraPickerSession::cellText() const {
    const QString kind = cell();
    if (kind == "login")
        return "로그인 후 카메라를 선택해 주세요.";
    if (kind == "progress")
        return "루미 · " + setup_.labels.value(camera_ - 1) + " 이미지를 만들고 있어요 · " +
               QString::number(controller_->elapsedSeconds()) + "초";
    // The still is made and paid for, and is still on its way.
    if (kind == "loading")
        return "루미 · " + setup_.labels.value(camera_ - 1) + " 이미지를 받고 있어요";
    if (kind != "text")
        return {};
    if (const Json angle = controller_->angle(camera_); textAt(angle, "state") == "completed") {
        if (previews_->isRefused(textAt(angle, "assetId")))
            return UnusableResult().message();
        return previews_->savingLineOf(textAt(angle, "assetId"), "카메라 이미지를 불러오지 못했습니다.");
    }
    if (controller_->isUnfound())
        return "앞서 만든 카메라 이미지를 아직 찾지 못했어요. 카메라를 눌러 다시 확인해 주세요.";
    return controller_->error().isEmpty() ? "카메라 생성 결과를 확인해 주세요." : controller_->error();
}

QString CameraPickerSession::stillFile() const {
    const Json angle = controller_->angle(camera_);
    return previews_->file(textAt(angle, "assetId")).value_or(QString());
}

Task<QString> CameraPickerSession::loadPhoto() {
    check();
    if (!photo_.isEmpty())
        co_return QString(photo_);
    if (imageRef_.isEmpty())
        throw StateError("no_image");
    const IdolStageSource source = co_await loadImage();
    check();
    const QString copy =
        store().pathFor(setup_.inputPrefix + source.sha256 + "." + imageExtensionFor(source.mime));
    check();
    // Written under a temporary name and renamed: a crash never leaves a part of the picture here.
    if (!co_await inBackground([&] { return keepUnderDigestName(copy, source.bytes, source.sha256); }))
        throw StateError("source_changed");
    check();
    co_return QString(copy);
}

} // namespace sv
