/*
 * Downloads the two pictures of a comparison into a scratch folder and decides whether the view
 * shows them, a wait, a failure or an account notice. `load()` publishes both paths together at
 * its end, and `content()` derives the state from them.
 */
#include "beauty/views/comparison_model.h"

#include "base/async/background.h"
#include "base/files.h"
#include "cloud/api/beauty_api.h"
#include "cloud/content/portrait_frames.h"
#include "core/auth/sign_in_state.h"
#include "platform/platform.h"

namespace sv {

BeautyComparisonModel::Content BeautyComparisonModel::content() const {
    // The account comes first, so pictures already loaded, or a failure, stay hidden from another
    // member.
    if (!isMember() || !context()->isCurrent())
        return Content::OtherAccount;
    if (!after_.isEmpty())
        return Content::Slider;
    return failed_ ? Content::Failed : Content::Waiting;
}

void BeautyComparisonModel::start() {
    follow(service<SignInState>(), &SignInState::changed);
    launch(load());
}

Task<> BeautyComparisonModel::load() {
    if (!isMember())
        co_return;
    // Opened without its two pictures, it has nothing to compare.
    if (!route_.api || route_.before.isEmpty() || route_.after.isEmpty()) {
        failed_ = true;
        emit changed();
        co_return;
    }
    try {
        const ScratchFolder folder =
            co_await makeScratchFolder(platform().folders.temporary, "makeup-comparison-");
        if (!isCurrent())
            co_return;
        // Keeps the folder, and so both files, after this coroutine ends.
        folder_ = folder;
        const QString before = folder->filePath("before.jpg");
        const QString after = folder->filePath("after.jpg");
        co_await route_.api->download(route_.before, before);
        co_await route_.api->download(route_.after, after);
        // Without `framed` neither file is examined, and the second is examined only if the first
        // passes.
        framesReviewed_ =
            route_.framed && co_await hasReviewedFrame(before) && co_await hasReviewedFrame(after);
        if (!isCurrent())
            co_return;
        // Set only once both downloads have succeeded, so the slider never gets half a pair.
        before_ = before;
        after_ = after;
    } catch (const Failure&) {
        failed_ = true;
    }
    emit changed();
}

Task<bool> BeautyComparisonModel::hasReviewedFrame(QString file) {
    // The file is read off the calling thread, and the lambda copies the path to have its own
    // there.
    const QByteArray bytes = co_await inBackground([file] { return readFile(file); });
    co_return (co_await service<PortraitFrames>().reviewedPortraitFrame(bytes)).has_value();
}

} // namespace sv
