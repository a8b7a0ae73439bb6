/*
 * Fetches one picture or video for the member it belongs to and turns the outcome into what the
 * view shows. `start()` launches `load()`, which takes the file from the route's loader or from
 * `download()`, and `report()` publishes the path or the failure. The member is checked again
 * after the waits, since the account can change or the view can close meanwhile. A sign-in change
 * that breaks this match replaces the file with a failure.
 */
#include "beauty/views/asset_view_model.h"

#include "cloud/api/beauty_api.h"
#include "core/auth/sign_in_state.h"
#include "platform/platform.h"
#include "ui/guides/guide_character.h"

namespace sv {

// The failure is tested first, so it wins over a file. With `onResult` set, the owner hears the
// failure text itself and the view shows just an icon.
BeautyAssetModel::Content BeautyAssetModel::content() const {
    if (!failure_.isEmpty())
        return route_.onResult ? Content::FailureIcon : Content::FailureBubble;
    if (file_.isEmpty())
        return Content::Waiting;
    if (route_.video)
        return Content::Film;
    return route_.compact ? Content::FittedImage : Content::Portrait;
}

int BeautyAssetModel::guide() const {
    return route_.guide == BeautyAssetRoute::Guide::Vuv ? GuideCharacter::Vuv : GuideCharacter::Vevu;
}

void BeautyAssetModel::start() {
    // The frame must exist before `load()` is launched, because `download()` hands it the player.
    if (route_.video) {
        frame_ = VideoFrameModel::embedIn(
            *this, {.title = tr("내 영상"), .allowed = [this] { return failure_.isEmpty() && sameUser(); }});
    }
    follow(service<SignInState>(), &SignInState::changed, [this] { signInChanged(); });
    launch(load());
}

bool BeautyAssetModel::sameUser() const {
    if (isClosed())
        return false;
    // An answer from the route decides, even against the sign-in state; the usual member check
    // counts only when it gives none.
    const std::optional<bool> answer = route_.sameMember ? route_.sameMember() : std::nullopt;
    return answer.value_or(isMember() && isCurrent());
}

Task<> BeautyAssetModel::load() {
    if (!sameUser()) {
        // Nothing will load, so the view must not keep its progress indicator.
        if (!isClosed())
            report({}, accountFailure());
        co_return;
    }
    QString file;
    QString failure;
    try {
        auto arriving = route_.fileLoader ? route_.fileLoader() : download();
        file = co_await arriving;
    } catch (const Failure&) {
        failure = translatable("미리보기를 불러오지 못했습니다.");
    }
    if (sameUser())
        report(file, failure);
}

Task<QString> BeautyAssetModel::download() {
    if (!route_.api)
        throw ArgumentError("A client is required.");
    const ScratchFolder folder = co_await makeScratchFolder(platform().folders.temporary, "idol-beauty-");
    if (!sameUser())
        throw Cancelled();
    // Held in a member so that the folder outlives this coroutine, as the view goes on reading the
    // file.
    folder_ = folder;
    QString file = folder->filePath(route_.assetId + (route_.video ? ".mp4" : ".jpg"));
    co_await route_.api->download(route_.assetId, file);

    if (route_.video && sameUser()) {
        auto unused = qScopeGuard([this] { video_.release(); });
        if (co_await video_.open(fileVideo(*this, file)) && sameUser()) {
            unused.dismiss();
            frame_->setPlayer(video_.player());
        }
    }
    co_return file;
}

Task<> BeautyAssetModel::discard() {
    // The player goes first, since it may still have a file open in the folder that is dropped
    // next.
    co_await video_.release();
    folder_.reset();
}

void BeautyAssetModel::signInChanged() {
    if (sameUser())
        return;
    if (video_.player())
        video_.player()->pause();
    report({}, accountFailure());
}

// A source text, as every failure of this view: its guide translates it as it shows it.
QString BeautyAssetModel::accountFailure() const {
    return translatable("이미지를 보려면 같은 계정으로 다시 열어 주세요.");
}

void BeautyAssetModel::report(const QString& file, const QString& failure) {
    // Both fields are set before the signal, so `content()` never mixes an old file with a new
    // failure. An empty failure tells `onResult` of success.
    file_ = file;
    failure_ = failure;
    emit changed();
    if (route_.onResult)
        route_.onResult(failure);
}

} // namespace sv
