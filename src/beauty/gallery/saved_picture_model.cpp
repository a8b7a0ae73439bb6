/*
 * Shows one saved result as a film, as a photo or as a comparison with its original, and lets the
 * member export it or go on producing. `load` looks for both files and leaves an empty path for
 * one that is missing. Content, notice and guide are derived from these paths. A film then gets
 * its player in a second step. When another user signs in, the paths are cleared and nothing is
 * left to show.
 */
#include "beauty/gallery/saved_picture_model.h"

#include "base/async/background.h"
#include "core/auth/sign_in_state.h"
#include "core/store/corvel_store.h"
#include "platform/file_export.h"
#include "routes/account_routes.h"
#include "routes/studio_routes.h"
#include "ui/saving/sharing.h"

namespace sv {
namespace {

QString reopenText() {
    return translatable("현재 계정에서 보관함을 다시 열어 주세요.");
}

Task<QString> pathIfPresent(QString path, bool video) {
    // Looks at the file away from the calling thread. The values are captured by copy, so the work
    // doesn't depend on the caller's variables.
    return inBackground([=] { return isMediaPresent(path, video) ? path : QString(); });
}

} // namespace

QString BeautySavedPictureModel::headline() const {
    if (const QString headline = record_.headline.value_or(QString()); !headline.isEmpty())
        return sv::tr(headline);
    return isVideo() ? tr("내 영상") : tr("내 이미지");
}

QString BeautySavedPictureModel::dateLine() const {
    return dateText(record_.created) + " · " + tr("이 기기에 저장됨");
}

QStringList BeautySavedPictureModel::guide() const {
    // Explains the controls only when there is a result and nothing to report.
    if (resultFile_.isEmpty() || !notice().isEmpty())
        return {};
    if (isVideo()) {
        return {"플레이어에서 영상을 확인하세요. 파일을 꺼내려면 아래 ‘영상 내보내기’를 누르세요.",
                "Play the film to review it. Use Export video below for a copy of the file."};
    }
    if (sourceFile_.isEmpty()) {
        return {"저장한 사진을 확인하세요. 아래 ‘사진 내보내기’로 완성본을 꺼낼 수 있어요.",
                "Review your saved photo, then use Export photo below for a copy."};
    }
    return {"사진 가운데 경계선을 좌우로 밀어 원본과 결과를 비교하세요. 아래 ‘사진 내보내기’로 완성본을 꺼낼 "
            "수 있어요.",
            "Drag the divider left or right to compare the original with the result. Use Export photo below "
            "for a copy."};
}

QStringList BeautySavedPictureModel::notice() const {
    QStringList lines;
    if (!message_.isEmpty())
        lines << message_;
    if (hasVideoError())
        lines << translatable("영상을 재생하지 못했습니다. 저장된 원본 파일은 내보낼 수 있습니다.");
    return lines;
}

BeautySavedPictureModel::Content BeautySavedPictureModel::content() const {
    // Must be tested first, since `resultFile_` is empty during loading too and the page would
    // otherwise show nothing instead of waiting.
    if (loading_)
        return Content::Waiting;
    if (resultFile_.isEmpty() || hasVideoError())
        return Content::Nothing;
    if (isVideo())
        return video_.ready() ? Content::Film : Content::Waiting;
    // A comparison needs both files, so without the original the photo stands alone.
    return sourceFile_.isEmpty() ? Content::Photo : Content::Comparison;
}

void BeautySavedPictureModel::start() {
    if (isVideo()) {
        // The frame must exist before `load` runs, because `prepareVideo` gives it the player.
        // `allowed` answers no during an export.
        frame_ = VideoFrameModel::embedIn(*this, {.title = headline(),
                                                  .onGallery = [this] { back(); },
                                                  .allowed = [this] { return isCurrent() && !exporting_; },
                                                  .fullScreenMode = SystemInterfaceMode::EdgeToEdge});
    }
    follow(*platform().foreground, &Foreground::paused, [this] { pause(); });
    follow(service<SignInState>(), &SignInState::changed, [this] { signInChanged(); });
    launch(load());
}

bool BeautySavedPictureModel::hasAccess() const {
    return sameUser() && isCurrent() && store().isActive();
}

void BeautySavedPictureModel::checkAccount() const {
    if (!hasAccess())
        throw StateError(reopenText());
}

void BeautySavedPictureModel::pause() {
    // There is no player for a photo, nor for a film that isn't prepared yet.
    if (video_.player())
        video_.player()->pause();
}

void BeautySavedPictureModel::signInChanged() {
    if (sameUser())
        return;
    pause();
    // With both paths empty, `content` yields `Nothing` once loading is over, so the former user's
    // result disappears.
    sourceFile_.clear();
    resultFile_.clear();
    emit changed();
}

void BeautySavedPictureModel::say(const QString& source) {
    message_ = source;
    emit changed();
}

Task<> BeautySavedPictureModel::load() {
    try {
        checkAccount();
        const QString source = co_await pathIfPresent(repository_->entryFile(record_.sourceFile), false);
        const QString result = co_await pathIfPresent(repository_->entryFile(record_.resultFile), isVideo());
        // Both paths wait in local variables until the account is confirmed after the background
        // work.
        checkAccount();
        sourceFile_ = source;
        resultFile_ = result;
        // A missing result outweighs a missing original. A film needs no original to play, so only
        // a photo gets the second message.
        if (result.isEmpty())
            message_ =
                translatable("결과 파일을 찾지 못했습니다. 보관함에서 서버 결과를 다시 가져와 주세요.");
        else if (source.isEmpty() && !isVideo())
            message_ =
                translatable("원본 파일이 없어 비교할 수 없습니다. 저장된 결과는 열고 내보낼 수 있습니다.");
    } catch (const Failure&) {
        message_ = translatable("저장한 결과를 열지 못했습니다. 기존 파일은 유지됩니다.");
    }
    // Cleared before the player is prepared. A film still shows as waiting, now because `video_`
    // isn't ready.
    loading_ = false;
    emit changed();
    if (isVideo() && !resultFile_.isEmpty())
        co_await prepareVideo();
}

Task<> BeautySavedPictureModel::prepareVideo() {
    const auto player = fileVideo(*this, resultFile_);
    // Passes the player's changes on as the page's own, so readiness or an error is read anew from
    // `content` and `notice`.
    connect(player.get(), &VideoPlayer::changed, this, &ScreenModel::changed);
    try {
        // The page may have gone while the film was opening, and then the frame gets no player.
        if (co_await video_.open(player) && isCurrent())
            frame_->setPlayer(player);
    } catch (const Failure&) {
        // The player keeps its error, and `notice` tells of it.
    }
    emit changed();
}

Task<> BeautySavedPictureModel::exportResult(bool toFile) {
    if (!canAct())
        co_return;
    // Set before `say`, whose signal then shows the page as exporting and without the old message.
    exporting_ = true;
    say({});
    pause();
    QString outcome;
    try {
        outcome = co_await handOver(toFile);
    } catch (const Failure&) {
        outcome = translatable("내보내기를 완료하지 못했습니다. 앱에 저장한 결과는 유지됩니다.");
    }
    // Reset before `say` for the same reason: one signal reports both the end and the outcome.
    exporting_ = false;
    say(outcome);
}

Task<QString> BeautySavedPictureModel::handOver(bool toFile) {
    // Read for sharing as well, although only the dialog uses the bytes. A record that can't be
    // read thus stops both ways before anything is handed over.
    const QByteArray bytes = co_await repository_->resultBytes(record_);
    checkAccount();
    if (toFile) {
        if (!co_await saveWithDialog(platform(), bytes, record_.exportName()))
            co_return translatable("내보내기를 취소했습니다.");
    } else {
        // Copied before the share opens, so that the member can paste it there. A dismissed share
        // leaves it copied.
        copyCorvelShareCaption(platform());
        if (co_await shareFile(platform(), resultFile_, record_.exportName()) == ShareOutcome::Dismissed)
            co_return translatable("공유를 취소했습니다.");
    }
    co_return translatable("선택한 위치에 결과를 내보냈습니다.");
}

void BeautySavedPictureModel::report() {
    // Asks only for the same user, not for an active store, so a report doesn't depend on the
    // files.
    if (sameUser())
        open(SupportRecordsRoute{.kind = SupportRecordsRoute::Kind::AiReport, .resultId = record_.id()});
}

void BeautySavedPictureModel::prepareNewProduction() {
    // Lost access is explained to the member, while a page that is merely unable to act stays
    // silent.
    if (!hasAccess()) {
        say(translatable("현재 계정에서 보관 이미지를 다시 열어 주세요."));
    } else if (canAct()) {
        // The saved result becomes the photo of the new production. The time in microseconds gives
        // each entry an id of its own, such as "saved-1000000".
        open(QuickStudioRoute{.previewImage = "assets/images/faculty-v1-pro-v1.webp",
                              .photo = resultFile_,
                              .entryId = QString("saved-%1").arg(clock().microsecondsSinceEpoch())});
    }
}

void BeautySavedPictureModel::continueProduction() {
    if (!hasAccess())
        say(reopenText());
    else if (canAct())
        finish<BeautySavedPictureRoute>(record_.projectId);
}

} // namespace sv
