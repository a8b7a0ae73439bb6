// The wizard's ways out: the photo upload, the coach list, a style's template page, the studios and the
// guest's sign-in.
#include "base/async/background.h"
#include "base/files.h"
#include "cloud/api/beauty_api.h"
#include "cloud/api/cloud_failure.h"
#include "cloud/catalogs/coach_roster.h"
#include "cloud/catalogs/main_styles.h"
#include "cloud/content/published_content.h"
#include "core/auth/sign_in_state.h"
#include "core/continuations/login_continuations.h"
#include "core/store/corvel_store.h"
#include "creation/flow/creation_flow_model.h"
#include "creation/flow/creation_handoff.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "routes/account_routes.h"
#include "routes/beauty_routes.h"
#include "routes/coach_routes.h"
#include "routes/film_routes.h"
#include "routes/studio_routes.h"
#include "ui/clients/beauty_client.h"
#include "ui/photos/photo_intake.h"

#include <QScopeGuard>

namespace sv {

void CreationFlowModel::upload() {
    launch(run([this] { return uploadNow(); }));
}

// Runs under `run`, which turns the failures thrown here into the page's error line. The draft is
// touched only after the upload has answered, so a refusal, a cancelled picker or a failed
// transfer leaves the earlier photo in place.
Task<> CreationFlowModel::uploadNow() {
    if (!isMember())
        throw CloudFailure(translatable("사진 업로드 전에 로그인해 주세요."));
    if (!consent_)
        throw CloudFailure(translatable("사진 전송 동의를 확인해 주세요."));
    const auto picked = co_await pickImage(platform());
    // A cancelled picker is no error, so it ends without a message. The page may also have stopped
    // being current while the picker was open.
    if (!picked || !isCurrent())
        co_return;
    std::optional<TakenPhoto> photo;
    try {
        photo = co_await takeMemberPhoto(*picked, {.largest = BeautyApi::largestPhoto});
    } catch (const PhotoRefused&) {
        // Rethrown as a `CloudFailure` because `run` shows that type's own message and replaces
        // others with the general one.
        throw CloudFailure(translatable("12MB 이하 JPG·PNG·WEBP 사진을 선택해 주세요."));
    }

    // The extension is the part of the MIME type after the slash: "image/png" gives "png" and
    // "image/jpeg" gives "jpeg".
    const QString name =
        "flow-" + draft_.id() + "-identity-" + CloudApi::requestId() + "." + photo->mime.section('/', 1);
    const QString path = store().pathFor(name);
    // Capturing by reference works because this coroutine waits here, which keeps `path` and
    // `photo` alive until the write is done.
    co_await inBackground([&] { writeFileAtomically(path, photo->bytes); });

    const auto client = beautyClientFor(*this);
    // Closes the client on each way out, including a throw from the upload or from the account
    // check below.
    const auto closeClient = qScopeGuard([&] { client->close(); });
    const QString assetId = co_await client->upload(path, photo->mime);
    // The account can change during the waits above; without this check the new asset would be put
    // into a draft of the earlier owner.
    if (!sameOwner())
        throw CloudFailure(translatable("계정이 변경되었습니다."));
    // The asset id is an input and raises the revision; the local path only accompanies it. Both
    // are set before the one save, so they are stored together.
    draft_.change("sourceImageId", assetId);
    draft_.set("sourceFile", path);
    co_await save();
}

Task<> CreationFlowModel::pickCoach() {
    // The list is opened outside `run`, so the wizard does not count as busy while the member is
    // reading it. Only the answer is applied under `run`.
    const auto chosen = co_await open(CoachChoiceRoute{}, {.theme = theme()});
    if (!chosen || chosen->isEmpty() || !isCurrent())
        co_return;
    co_await run([this, id = *chosen]() -> Task<> {
        draft_.change("coachId", id);
        // Tells `chooseNow` to leave this coach alone when the outcome changes later.
        draft_.set("coachExplicit", true);
        return save();
    });
}

Task<> CreationFlowModel::confirmStyle(QString id) {
    if (!mainStyle(id) || !sameOwner())
        co_return;
    // Remembered to notice edits made while the template page is open: if the revision was 4 and
    // is 5 on return, the choice no longer fits the answers and is dropped.
    const qint64 revision = draft_.revision();
    // Choosing closes the template page with the answer, in place of going on to the film studio.
    const auto chosen = std::make_shared<bool>(false);
    co_await open(FilmTemplateRoute{.templateId = id,
                                    .recommendationTemplateId = id,
                                    .onChoose =
                                        [this, chosen] {
                                            *chosen = true;
                                            // `this` is spared, so a callback that arrives when
                                            // the wizard is already on top cannot close the wizard
                                            // itself.
                                            if (ScreenModel* page = navigator().top(); page && page != this)
                                                navigator().close(*page);
                                        }},
                  {.theme = theme()});
    if (!*chosen || !isCurrent() || !sameOwner() || draft_.revision() != revision)
        co_return;
    co_await run([this, id]() -> Task<> {
        // The template is an input and counts as a new revision; the stage is only a position and
        // does not.
        draft_.change("templateId", id);
        draft_.set("stage", "photo");
        return save();
    });
    showStage();
}

void CreationFlowModel::openDestination() {
    launch(run([this] { return openDestinationNow(); }));
}

// Saves first and then opens the studio for the outcome, so the stored draft matches what the
// studio is given. Waiting on `open` inside `run` keeps the wizard busy until the studio's page is
// done.
Task<> CreationFlowModel::openDestinationNow() {
    if (!sameOwner())
        co_return;
    const auto profile = r64CoachProfile(draft_.effectiveCoach());
    if (!profile)
        throw StateError("The coach is not in the roster.");
    // Photo, style and destination are read before the save suspends; the creation context is
    // built afterwards, from the draft as it then stands.
    const QString photo = draft_.text("sourceFile");
    const QString sourceImageId = draft_.text("sourceImageId");
    const auto style = mainStyle(draft_.text("templateId"));
    const CreationDestination destination = destinationOf(outcome());
    co_await save();
    if (!isCurrent() || !sameOwner())
        co_return;

    const auto& content = service<PublishedContent>();
    const QString field = textAt(*profile, "field");
    const QString coachId = textAt(*profile, "id");
    switch (destination) {
    case CreationDestination::Makeup:
        co_await open(BeautyDetailStudioRoute{.photo = photo,
                                              .sourceImageId = sourceImageId,
                                              .context = draft_.context(),
                                              .field = field,
                                              .coachId = coachId});
        break;
    case CreationDestination::Image: {
        // An image needs both a style and a photo, because the style's poster serves as preview
        // and scene source for the member's own picture.
        if (!style || photo.isEmpty())
            throw CloudFailure(translatable("스타일과 내 사진을 먼저 선택해 주세요."));
        const QString poster = style->poster(content);
        co_await open(QuickStudioRoute{.previewImage = poster,
                                       .field = field,
                                       .coachId = coachId,
                                       .photo = photo,
                                       .sceneSource = poster,
                                       .projectId = {},
                                       .entryId = quickStudioDraftId(draft_),
                                       .imageId = sourceImageId,
                                       .creationContext = draft_.context(),
                                       .wish = quickStudioWish(draft_, style->title(content)),
                                       .mood = quickStudioMood(draft_)});
        break;
    }
    case CreationDestination::Video:
        // A film needs only a style; the photo may be empty here.
        if (!style)
            throw CloudFailure(translatable("실제 등록된 영상 스타일을 먼저 선택해 주세요."));
        co_await open(CloudStudioRoute{
            .task = "video",
            .source = photo,
            .referenceVideoAsset = {},
            .plan = filmStudioPlan(style->plan(content, style->title(content)), *profile, style->id, draft_),
            .survey = creationSurvey(draft_, *profile)});
        break;
    // Training asks for neither photo nor style, only for the coach.
    case CreationDestination::Training:
        co_await open(CoachCheckInRoute{.field = field,
                                        .coachId = coachId,
                                        .coachName = textAt(*profile, "name"),
                                        .onOpenPractice = route_.onOpenPractice});
        break;
    case CreationDestination::Unselected:
        throw CloudFailure(translatable("만들고 싶은 결과를 선택해 주세요."));
    }
}

// Parks a copy of the draft for the time of the sign-in, so that a completed sign-in can carry it
// on.
Task<> CreationFlowModel::handOverToSignIn() {
    if (busy_ || isMember())
        co_return;
    try {
        co_await save();
    } catch (const std::exception&) {
        // Without a stored draft the hand-over stops here and sign-in is not opened.
        co_return;
    }
    auto& parked = service<LoginContinuations>().creationDraft;
    // A copy of its own, so later edits on this page do not reach the parked draft.
    const auto copy = std::make_shared<const Json>(draft_.record());
    parked = copy;
    // A completed sign-in closes this page before the member's start takes the draft: leave it to that.
    const auto unpark = qScopeGuard([&] {
        // Compares pointers, not content: a draft that something else has parked meanwhile is
        // kept. It is cleared only while nobody is signed in.
        if (parked == copy && service<SignInState>().memberId().isEmpty())
            parked.reset();
    });
    if (isCurrent())
        co_await open(LoginRoute{.entry = {.action = BeautyEntryAction::Image},
                                 .requireEnrollment = true,
                                 .skipContinuation = false});
}

Task<> CreationFlowModel::previewSixScenes() {
    const auto chosen = co_await open(FirstImagePreviewRoute{});
    // Closing the preview without choosing leaves the wizard at its stage.
    if (chosen && *chosen && isCurrent())
        move("taste");
}

} // namespace sv
