/*
 * Backs two QML pages: one passes on the rows of sample looks, the other shows a finished image
 * with its follow-up actions. The result page asks whether it is still current each time an action
 * or the save button needs the image, so a page left open across an account change stops acting.
 */
#include "creation/first_image/first_image_models.h"

#include "core/auth/sign_in_state.h"
#include "creation/first_image/first_image.h"
#include "routes/saving_routes.h"
#include "ui/guides/guide_message.h"

namespace sv {

QVariantList FirstImagePreviewModel::samples() const {
    return firstImageSampleRows();
}

FirstImageResultModel::FirstImageResultModel(ScreenContext context, FirstImageResultRoute route)
    : ScreenModel(std::move(context)), route_(std::move(route)) {}

void FirstImageResultModel::start() {
    // Both `owned` and `title` notify through the page's own signal, so a sign-in change has to be
    // followed here to refresh them.
    follow(service<SignInState>(), &SignInState::changed);
    saveButton_ = embed(GlamSaveNowRoute{.file = [this] { return ownFile(); },
                                         .baseName = "Starvale-" + route_.assetId,
                                         .video = false,
                                         .buttonKey = "first-image-save"});
}

Task<std::optional<QString>> FirstImageResultModel::ownFile() {
    // Checked when the button asks for the file, not when it is embedded; an empty optional means
    // there is nothing to save.
    co_return owned() ? std::optional<QString>(route_.file) : std::optional<QString>();
}

QString FirstImageResultModel::title() const {
    return route_.firstFree ? trOrEnglish("첫 무료 이미지 완성", "Your first free image is ready")
                            : trOrEnglish("나의 이미지 결과", "Your image result");
}

void FirstImageResultModel::makeVideo() {
    if (owned() && route_.onVideo)
        route_.onVideo();
}

void FirstImageResultModel::chooseAgain() {
    if (owned() && route_.onChooseAgain)
        route_.onChooseAgain();
}

} // namespace sv
