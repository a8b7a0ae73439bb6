#include "creation/result/selected_image_result_model.h"

#include "base/async/background.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "cloud/api/beauty_api.h"
#include "cloud/jobs/identity_makeover.h"
#include "cloud/vault/temporary_result_vault.h"
#include "core/store/corvel_store.h"
#include "desktop/shell/pc_desktop_shell.h"
#include "desktop/shell/pc_shell_state.h"
#include "platform/file_export.h"
#include "routes/beauty_routes.h"
#include "routes/studio_routes.h"
#include "ui/clients/beauty_client.h"

namespace sv {

SelectedImageResultModel::SelectedImageResultModel(ScreenContext context, SelectedImageResultRoute route)
    : ScreenModel(std::move(context)), route_(std::move(route)) {}

void SelectedImageResultModel::start() {
    beauty_ = beautyClientFor(*this);
    BeautyAssetRoute picture{.api = beauty_, .assetId = route_.assetId, .compact = true};
    // The vault fetches each finished result for the member as soon as the service names it; the picture
    // shows that one file rather than fetching the result a second time.
    if (const auto vault = context()->services().find<TemporaryResultVault>();
        vault && vault->available(route_.assetId))
        picture.fileLoader = [vault, id = route_.assetId] { return vault->ensure(id); };
    picture_ = embed(std::move(picture));
}

QString SelectedImageResultModel::status() const {
    if (isBusy())
        return koEn("결과를 준비하고 있어요. 잠시 기다려 주세요.", "Preparing your result. Please wait.");
    if (!message_.isEmpty())
        return message_;
    return koEn("사진이 완성됐어요. 저장하거나 영상으로 이어가세요.",
                "Your photo is ready. Save it or go on to a film.");
}

void SelectedImageResultModel::openDebutPhoto() {
    service<PcDesktopShell>().openView(PcView::Studio);
}

void SelectedImageResultModel::check() const {
    // Fixed: the result's message is shown as written
    if (!isCurrent())
        throw StateError("현재 계정을 확인해 주세요.");
}

Task<> SelectedImageResultModel::run(Task<> (SelectedImageResultModel::*action)()) {
    if (busy_ || !isCurrent())
        co_return;
    busy_ = true;
    message_.clear();
    emit changed();
    try {
        co_await (this->*action)();
    } catch (const std::exception&) {
        // Fixed: the result's message is shown as written
        message_ = "결과를 준비하지 못했어요. 아래 버튼으로 다시 시도해 주세요.";
    }
    busy_ = false;
    emit changed();
}

Task<QString> SelectedImageResultModel::image() {
    check();
    // Each action fetches the image anew, into one file for the asset that the next fetch replaces: a film
    // page opened from here, and the draft it keeps, go on reading it after this page has closed.
    QString file = store().pathFor("result-export-" + route_.assetId + ".image");
    co_await beauty_->download(route_.assetId, file);
    check();
    co_return file;
}

Task<> SelectedImageResultModel::saveImage() {
    const QString file = co_await image();
    const QByteArray bytes = co_await inBackground([&] { return readFile(file); });
    check();
    const QString name = "Starvale-" + route_.assetId + "." + imageExtensionFor(scenePhotoMime(bytes));
    const auto saved = co_await saveWithDialog(platform(), bytes, name);
    // Fixed: the result's message is shown as written.
    message_ = saved ? "이미지를 저장했어요. 원하면 ‘영상’으로 이어가세요."
                     : "저장을 취소했어요. ‘저장’으로 다시 저장할 수 있어요.";
}

Task<> SelectedImageResultModel::continueToFilm() {
    const auto choice = co_await open(FilmChoiceRoute{});
    if (!choice)
        co_return;
    const QString file = co_await image();
    co_await approveResultForVideo();
    if (choice == FilmChoiceRoute::Result::Templates)
        co_await open(TemplateH3Route{.photo = file, .approvedSourceId = route_.assetId});
    else
        co_await open(MakeupFilmRoute{.photo = file, .sourceId = route_.assetId});
}

Task<> SelectedImageResultModel::approveResultForVideo() {
    const Json answer = co_await approveMakeover(service<CloudApi>(), route_.requestId);
    if (!isCurrent())
        throw StateError("owner_changed");
    if (!isTrueAt(answer, "approved") || textAt(answer, "assetId") != route_.assetId)
        throw StateError("result_mismatch");
}

} // namespace sv
