/*
 * Carries one image generation from the sign-in check to the finished asset. It waits for a
 * member, copies the saved style selection, prepares its photos and refreshes the ID token; the
 * controller then starts or resumes the job, which is polled until it completes. The page and the
 * selection are compared again after the awaits, so a run does not go on for an account or a
 * choice that has changed. Every failure leaves as an exception.
 */
#include "creation/generation/generate_selected_image.h"

#include "cloud/api/beauty_api.h"
#include "cloud/catalogs/style_preferences.h"
#include "cloud/jobs/poller.h"
#include "cloud/jobs/unknown_job.h"
#include "core/auth/member_auth.h"
#include "core/store/corvel_store.h"
#include "creation/generation/selection_generation_controller.h"
#include "ui/navigation/screen_model.h"

namespace sv {
namespace {

constexpr PollPolicy pollPolicy{.interval = 3s, .timeLimit = 300s};

Task<> requireMember(ScreenModel* page) {
    auto& auth = page->service<MemberAuth>();
    if (!auth.ready())
        co_await page->clock().withTimeout(10s, auth.initialize());
    // A sign-in may still be on its way. If it comes, it closes the guest's page and so ends the wait.
    if (!page->isMember())
        co_await page->delay(5s);
    // Tested before membership, so a page that closed during the wait reports a stopped run and
    // not a missing sign-in.
    if (!page->isCurrent())
        throw StateError(translatable("생성이 중단되었습니다."));
    if (!page->isMember())
        throw SignInRequired();
}

/// One run, for the selection that is saved when it begins.
class Generation {
public:
    explicit Generation(ScreenModel& page)
        : page_(page),
          selection_(page.store().value(stylePreferencesKey)),
          beauty_(std::make_shared<BeautyApi>(page.context()->services().find<CloudApi>())),
          controller_(page, *beauty_) {}
    // Runs after an exception too, so the client is closed however the run ends.
    ~Generation() { beauty_->close(); }

    Task<GeneratedImage> run() {
        const GenerationPhotos photos = co_await preparePhotos();
        check();
        co_await page_.clock().withTimeout(20s,
                                           page_.service<MemberAuth>().idToken(MemberAuth::Refresh::Forced));
        check();
        co_await controller_.start(photos);
        check();
        // A job that `start` took up again may already be completed, and then there is nothing to
        // poll.
        if (progress() != Poll::Finished) {
            Poller poller(page_);
            const PollEnd end = co_await poller.run(pollPolicy, [this] { return refresh(); });
            check();
            if (end != PollEnd::Finished)
                throw StateError(translatable("생성 응답이 지연되고 있습니다."));
        }
        co_return GeneratedImage{controller_.job().assetId, controller_.job().id};
    }

private:
    // Compares the whole saved value, so any change to these preferences stops the run, not just a
    // different photo.
    void check() const {
        if (!page_.isCurrent() || page_.store().value(stylePreferencesKey) != selection_)
            throw StateError(translatable("사진 선택 또는 계정이 바뀌어 생성을 중단했습니다."));
    }

    Task<GenerationPhotos> preparePhotos() {
        QList<IdolStageSource> references;
        for (const Json& image : listAt(selection_, "selected")) {
            if (!image.is_object())
                continue;
            references << *co_await page_.service<IdolStageSourceLoader>().load(textAt(image, "imageRef"));
            check();
        }
        co_return co_await prepareGenerationPhotos(
            page_.sharedStore(), textAt(objectAt(selection_, "portrait"), "file"), references);
    }

    Task<Poll> refresh() {
        check();
        try {
            co_await controller_.refresh();
        } catch (const Failure& failure) {
            // One "unknown" proves nothing of a job that the service took: it is read again at the same pace.
            if (unknown_.readPast(failure))
                co_return Poll::Failed;
            // The record keeps the paid request, so the next press asks for it again.
            if (unknown_.isGivenUp())
                throw StateError(translatable(
                    "앞서 만든 이미지를 아직 찾지 못했어요. 잠시 후 다시 만들면 같은 요청을 다시 찾아봐요."));
            throw;
        }
        // Reached only after a successful read; a failure has returned or thrown above.
        unknown_.clear();
        co_return progress();
    }

    // Attention leaves as an exception, so a caller sees only Finished or Pending.
    Poll progress() const {
        const MakeoverJob::State state = controller_.job().state;
        if (state == MakeoverJob::State::Attention)
            throw StateError(translatable("이미지를 생성하지 못했습니다."));
        return state == MakeoverJob::State::Completed ? Poll::Finished : Poll::Pending;
    }

    ScreenModel& page_;
    const Json selection_;
    const std::shared_ptr<BeautyApi> beauty_;
    // Declared after `beauty_`, whose object it refers to: members are built in this order and
    // destroyed in reverse.
    SelectionGenerationController controller_;
    UnknownJob unknown_{page_.clock(), pollPolicy.interval};
};

} // namespace

Task<GeneratedImage> generateSelectedImage(ScreenModel* page) {
    co_await requireMember(page);
    // The constructor reads the selection, so the run uses the one saved once the wait for sign-in
    // is over.
    Generation generation(*page);
    co_return co_await generation.run();
}

} // namespace sv
