/*
 * Brings a running app to one stage of the creation wizard per sample, each `Sample` pairing a
 * name with the function that sets the stage up. Stages in the middle of the wizard are reached
 * through `openAt`, which stores a draft and then opens the route, so no earlier step has to be
 * played. The advice sample presses its way through the steps instead, and the result sample opens
 * its own route with a bundled image.
 */
#include "core/store/corvel_store.h"
#include "routes/creation_routes.h"
#include "shot/sample.h"
#include "support/journey/main_road.h"

namespace sv::shot {
namespace {

using test::RunningApp;

/// A member's wizard with a draft already stored at `stage`.
void openAt(RunningApp& app, const char* stage, const char* outcome = "profile") {
    // Sign-in comes first because the member id is needed twice below, as the draft's owner and as
    // part of its key.
    app.signIn();
    const QString member = app.session().memberId();
    Json draft{{"draftId", "0123456789abcdef0123456789abcdef"},
               {"ownerUid", member},
               {"entryPoint", "coach"},
               {"stage", stage},
               {"quantity", 1},
               {"coachId", "coach_d01"},
               {"entryCoach", "coach_d01"},
               {"coachExplicit", true},
               {"mood", "chic"},
               {"outcome", outcome},
               {"templateId", "cover-star"},
               {"personalRequest", "무대 위 자연스러운 미소"},
               {"tasteImages", Json::array({Json{{"id", "taste-neon"},
                                                 {"category", "분위기"},
                                                 {"label", "네온 · 도시의 빛"},
                                                 {"asset", "assets/images/landing-lookbook-neon.png"},
                                                 {"role", "taste"}}})}};
    // The key joins coach and member as `coach_d01:<member id>`, with the same coach id that the
    // route below carries. Awaiting the write puts the draft in the store before the wizard opens.
    test::await(app.store().set("creationFlowDrafts", Json{{("coach_d01:" + member).toStdString(), draft}}));
    app.navigator().open(CreationFlowRoute{.entryCoach = "coach_d01"});
    app.item("flow-six-scenes");
}

const Sample home("creation-flow-home", [](RunningApp& app) { app.navigator().open(CreationFlowRoute{}); });

const Sample taste("creation-flow-taste", [](RunningApp& app) { openAt(app, "taste"); });

const Sample gate("creation-flow-gate", [](RunningApp& app) {
    openAt(app, "taste");
    app.settle();
    // The button is reached but not pressed, so the sample ends on the taste stage.
    std::ignore = app.reach(app.item("flow-see-coach"));
});

const Sample coach("creation-flow-coach", [](RunningApp& app) { openAt(app, "coach"); });

const Sample advice("creation-flow-advice", [](RunningApp& app) {
    app.navigator().open(CreationFlowRoute{.entryCoach = "coach_d01"});
    app.press("flow-mood-fresh");
    app.press("flow-outcome-teaser");
    app.press("flow-see-coach");
    app.press("flow-to-advice");
});

const Sample styles("creation-flow-styles", [](RunningApp& app) { openAt(app, "styles"); });

const Sample photo("creation-flow-photo", [](RunningApp& app) { openAt(app, "photo"); });

// Shares the `photo` stage with the sample above; only the outcome differs, `training` in place of
// the default `profile`.
const Sample training("creation-flow-training", [](RunningApp& app) { openAt(app, "photo", "training"); });

const Sample result(FirstImageResultRoute::name, [](RunningApp& app) {
    app.signIn();
    app.navigator().open(
        FirstImageResultRoute{.assetId = "0123456789abcdef0123456789abcdef",
                              .file = app.machine.platform.folders.asset("assets/images/cast-01.webp"),
                              .firstFree = true});
});

} // namespace
} // namespace sv::shot
