#pragma once

#include "base/async/task.h"
#include "base/errors.h"
#include "core/language/tr.h"

namespace sv {

class ScreenModel;

struct GeneratedImage {
    QString assetId;
    QString requestId;
};

struct SignInRequired : StateError {
    SignInRequired() : StateError(translatable("로그인이 필요합니다.")) {}
};

/// Turns the saved style selection into one image: prepares and uploads the photos, starts the job and
/// follows it. Closing `page`, which is kept alive by the caller's task, or saving another selection stops
/// the run, but not the job: the next run with the same photos takes it up again.
Task<GeneratedImage> generateSelectedImage(ScreenModel* page);

} // namespace sv
