/*
 * Follows a signed-in member from saved picks through the concept hub, the concept page and the
 * makeup diary to the beauty studio, the stage, the film editor and the camera console. The pages
 * share state through the account's store: the saved style preferences supply the concepts, and
 * the makeup film record carries camera and photo between pages. Tests press items by name, wait
 * for the store or the navigator to catch up, then read the open page's model or the newest
 * request for a route. One helper places a taste job in the sandbox together with its pending
 * entry, to test how its result joins the concept.
 */
#include "cloud/catalogs/camera_cut_selection.h"
#include "core/store/shared_keys.h"
#include "idol_stage/concept/concept_makeup_model.h"
#include "idol_stage/concept/idol_concept_model.h"
#include "routes/beauty_routes.h"
#include "routes/camera_routes.h"
#include "routes/idol_routes.h"
#include "routes/video_routes.h"
#include "support/journey/journey.h"
#include "support/journey/main_road.h"

#include "base/files.h"
#include "sandbox/world/world.h"

namespace sv::test {
namespace {

class IdolConcept : public Journey {
protected:
    // Signing in here means that no test calls start() itself, and that the store in use is the
    // member's.
    IdolConcept() { signIn(); }

    /// The newest request for `R`.
    template <Route R>
    R last() const {
        // Searches from the newest request backwards. The name is compared first, so the cast
        // meets a value of the matching route.
        for (auto it = requested.rbegin(); it != requested.rend(); ++it) {
            if (it->first == R::name)
                return std::any_cast<R>(it->second);
        }
        // A route that was never requested ends the test here instead of yielding an empty route
        // that could pass a check.
        throw std::logic_error("Never requested");
    }
    QString top() const { return navigator().names().last(); }
    QString text(const QString& key) const { return item(key)->property("text").toString(); }

    /// Picks the first three images of Photo Select and keeps them without creating anything.
    QStringList saveThreePicks() {
        road.openPhotoSelect();
        road.pick(3);
        press("selection-save-only");
        // The picks are read from the store below, so Photo Select must have closed first.
        if (!waitUntil([this] { return !navigator().canPop(); }))
            throw std::runtime_error("Photo Select stayed open.");
        QStringList ids;
        // The ids come back in saved order; callers rely on the first being the pick that the hub
        // puts in front.
        const Json saved = store().value(stylePreferencesKey);
        for (const Json& pick : listAt(saved, "selected"))
            ids << textAt(pick, "id");
        return ids;
    }
    // Counts from the beginning of the test, so callers wait for a running total of 1, then 2.
    qsizetype studioRequests() const {
        return std::ranges::count_if(
            requested, [](const auto& request) { return request.first == BeautyStudioRoute::name; });
    }
    // Reads the store afresh on each call, which lets a waiting check see a later change.
    Json filmRecord() const { return store().value(makeupFilmKey); }
    /// Closes what lies above `name`.
    void backTo(const QString& name) {
        // The named page must be on the stack, since the loop ends when it becomes the top.
        while (top() != name)
            navigator().top()->dismiss();
    }

    // Built before the constructor's body runs, so it exists by the time the member signs in.
    MainRoad road{*this};
};

TEST_F(IdolConcept, AFramedConceptReachesTheBeautyStudioWithACameraAndFilmPlanThatAgree) {
    const QStringList picks = saveThreePicks();
    // Stops here on a short list, because picks[0] to picks[2] are used below.
    ASSERT_EQ(picks.size(), 3);
    navigator().open(IdolConceptLandingRoute{});
    EXPECT_EQ(text("pc-part-primary"), "✦ My concepts (3)");

    press("pc-part-primary");
    ASSERT_EVENTUALLY(shows("concept-" + picks[0]));
    EXPECT_EQ(text("concept-position"), "1 / 3");
    // The way to the makeup diary stays shut until a concept has been chosen.
    EXPECT_FALSE(item("concept-makeup")->isEnabled());
    press("concept-" + picks[1]);
    // Two cards are tapped in turn and the later one counts: the plan below must name picks[0],
    // not picks[1].
    press("concept-" + picks[0]);
    press("cam-4");
    // The choice reaches the store with a delay. Going on before it is written could open the
    // diary without camera 4.
    ASSERT_EVENTUALLY(valueAt(filmRecord(), "camera") == CameraCutSelection{4, "overhead"}.toJson());

    press("concept-makeup");
    ASSERT_EVENTUALLY(top() == IdolMakeupRoute::name);
    // The diary stays on the stack under the studio opened later, so this pointer is used again
    // after coming back.
    auto* makeup = static_cast<ConceptMakeupModel*>(navigator().top());
    EXPECT_EQ(makeup->plan()["selectedId"], picks[0].toStdString());
    EXPECT_EQ(makeup->plan()["camera"]["camera"], 4);
    // Camera and film plan are separate fields of the plan and must describe the same cut; a
    // change to one without the other fails here.
    EXPECT_EQ(makeup->plan()["filmPlan"], sixCutFilmPlan({4, "overhead"}));
    // The third pick was not selected, yet it travels along as a reference.
    EXPECT_TRUE(shows("diary-reference-" + picks[2]));
    EXPECT_FALSE(shows("diary-my-photo"));
    // The guide names the button as it reads, folded or open.
    const std::function<QQuickItem*(QQuickItem*)> guideIn = [&](QQuickItem* under) -> QQuickItem* {
        // Searches depth first through all child items, including hidden ones, so the guide is
        // found even while it is folded. The function type is spelled out because the lambda calls
        // itself.
        for (QQuickItem* child : under->childItems()) {
            if (child->objectName() == "guide-copy-idol-plan-photo")
                return child;
            if (QQuickItem* found = guideIn(child))
                return found;
        }
        return nullptr;
    };
    const QQuickItem* guide = guideIn(window().contentItem());
    ASSERT_TRUE(guide);
    // The expected words are built from the button's present label, so changing one text without
    // the other is noticed.
    EXPECT_TRUE(guide->property("text").toString().startsWith("Tap " + text("diary-choose-photo") + " and"))
        << guide->property("text").toString().toStdString();

    machine.dialogs->filesToChoose.append({road.portrait()});
    press("diary-choose-photo");
    ASSERT_EVENTUALLY(shows("diary-my-photo"));
    const QString kept = textAt(filmRecord(), "photo");
    // The record names a file with the diary's own prefix, not the portrait that was picked.
    EXPECT_TRUE(QFileInfo(kept).fileName().startsWith("makeup-input-"));

    press("concept-makeup-policy");
    ASSERT_EVENTUALLY(studioRequests() == 1);
    BeautyStudioRoute studio = last<BeautyStudioRoute>();
    EXPECT_EQ(studio.photo, kept);
    // The selection is optional and is dereferenced from here on.
    ASSERT_TRUE(studio.selection);
    EXPECT_EQ((*studio.selection)["camera"]["camera"], 4);
    EXPECT_EQ((*studio.selection)["filmPlan"], sixCutFilmPlan({4, "overhead"}));
    EXPECT_EQ((*studio.selection)["selectedId"], picks[0].toStdString());

    // The studio leaves camera 3 in the film's record; the next diary carries camera 3's film plan.
    await(store().change(
        [](Json& state) { state[makeupFilmKey]["camera"] = CameraCutSelection{3, "overhead"}.toJson(); }));
    backTo(IdolMakeupRoute::name);
    // The diary that is already open must take up the new camera; it is not opened afresh.
    ASSERT_EVENTUALLY(makeup->plan()["camera"]["camera"] == 3);
    EXPECT_EQ(makeup->plan()["filmPlan"], sixCutFilmPlan({3, "overhead"}));
    press("concept-makeup-policy");
    // Waiting for the second request matters, because last() would otherwise return the first one,
    // still with camera 4.
    ASSERT_EVENTUALLY(studioRequests() == 2);
    studio = last<BeautyStudioRoute>();
    EXPECT_EQ((*studio.selection)["camera"]["camera"], 3);
    EXPECT_EQ((*studio.selection)["filmPlan"], sixCutFilmPlan({3, "overhead"}));
    backTo(IdolConceptRoute::name);
    // The concept page further down the stack has to follow the change as well.
    EXPECT_EQ(static_cast<IdolConceptModel*>(navigator().top())->camera(), 3);
}

TEST_F(IdolConcept, EveryStepAndCardOfTheLowerBandOpensItsTarget) {
    const QStringList picks = saveThreePicks();
    const Json saved = store().value(stylePreferencesKey);
    // Read from the store so that the stage's picture can be compared with the first saved pick.
    const QString firstImage = textAt(listAt(saved, "selected")[0], "imageRef");
    navigator().open(IdolConceptLandingRoute{});
    item("idol-lower-band");

    const auto opens = [this](const QString& key, const QString& destination) {
        // The count before the press is also the index of the first request that follows it. With
        // 4 requests so far, requested[4] is the one checked, even if the opened page requests
        // more.
        const qsizetype before = requested.size();
        press(key);
        EXPECT_TRUE(waitUntil([&] { return requested.size() > before; })) << key.toStdString();
        EXPECT_EQ(requested[before].first, destination) << key.toStdString();
    };
    opens("idol-step-makeup", IdolMakeupRoute::name);
    // From the hub the diary opens without a plan; no concept was chosen on the way.
    EXPECT_FALSE(last<IdolMakeupRoute>().plan);
    backTo(IdolConceptLandingRoute::name);
    opens("idol-style-makeup", IdolMakeupRoute::name);
    backTo(IdolConceptLandingRoute::name);
    opens("idol-step-stage", PublicStudioRoute::name);
    EXPECT_EQ(last<PublicStudioRoute>().imageRef, firstImage);
    backTo(IdolConceptLandingRoute::name);
    // The clip editor, with the account's saved concept references.
    opens("idol-step-film", IdolFilmRoute::name);
    item("video-edit");
    backTo(IdolConceptLandingRoute::name);
    opens("idol-style-film", IdolFilmRoute::name);
    item("video-edit");
    backTo(IdolConceptLandingRoute::name);
    opens("idol-style-cross-edit", VideoPlaylistRoute::name);
    const VideoPlaylistRoute cross = last<VideoPlaylistRoute>();
    // Guards the access to the first item below.
    ASSERT_EQ(cross.items.size(), 4);
    EXPECT_EQ(cross.items[0].id, "crossedit-preview");
    EXPECT_EQ(cross.items[0].title, "Cross-edit preview");
    backTo(IdolConceptLandingRoute::name);

    press("pc-source-4");
    opens("pc-open-ptz", PtzConsoleRoute::name);
    // The source keys run one behind the camera numbers: source 4 opens the console on camera 5.
    EXPECT_EQ(last<PtzConsoleRoute>().initialCam, 5);
    backTo(IdolConceptLandingRoute::name);
    opens("pc-part-secondary", PtzConsoleRoute::name);
    // The secondary button leads to camera 2, although source 4 was chosen on this same page
    // before.
    EXPECT_EQ(last<PtzConsoleRoute>().initialCam, 2);
    backTo(IdolConceptLandingRoute::name);

    // Without a coach callback the coach step and the open studio card switch the shell's view.
    press("idol-step-coach");
    // The hub closes itself here, so it must be opened again for the next card.
    ASSERT_EVENTUALLY(!navigator().canPop() && shows("taste-survey-hub"));
    navigator().open(IdolConceptLandingRoute{});
    press("idol-style-public-studio");
    ASSERT_EVENTUALLY(!navigator().canPop() && shows("pc-open-studio"));

    bool coached = false;
    // With a callback the step reports to its owner. The flag is captured by reference and
    // outlives the page's use of it in this test.
    navigator().open(IdolConceptLandingRoute{.onCoach = [&] { coached = true; }});
    press("idol-step-coach");
    EXPECT_TRUE(coached);
}

TEST_F(IdolConcept, WithoutPicksTheHubInvitesAChoiceAndTheStageOpensOnItsSample) {
    navigator().open(IdolConceptLandingRoute{});
    EXPECT_EQ(text("pc-part-primary"), "✦ Pick my concept");
    press("idol-step-stage");
    ASSERT_EVENTUALLY(top() == PublicStudioRoute::name);
    // With nothing saved the stage falls back to a packaged sample instead of opening empty.
    EXPECT_EQ(last<PublicStudioRoute>().imageRef, "assets/images/public-studio-sample-1.png");
    backTo(IdolConceptLandingRoute::name);

    press("pc-part-primary");
    ASSERT_EVENTUALLY(shows("creation-reference-selection"));
    // The button must lead to choosing pictures, not to a concept page without cards.
    EXPECT_FALSE(shows("concept-slider"));
}

/// A taste job of the member's, kept as pending under the account's legacy key, whose image comes from the
/// portrait; `done` lets it finish.
void keepTasteJob(RunningApp& app, const QString& portrait, bool done) {
    const std::string member = app.session().memberId().toStdString();
    // The same id goes into the job and the pending entry; it is what ties the two together, and
    // the diary's plan repeats it later.
    const std::string requestId(32, 'e');
    app.sandbox.with([&](sandbox::World& world) {
        // The job's source must be an asset of the same member, so it is stored before the job
        // refers to it.
        const std::string source = world.assets.add(member, "image/png", readFile(portrait).toStdString()).id;
        sandbox::Job job{
            member, "taste", requestId, {{"model", "gpt-image-2.6-sunburst"}, {"source", source}}};
        // The start is the sandbox's present time, so the job stays unfinished until the clock is
        // moved on.
        job.started = world.now();
        world.jobs.add(std::move(job));
    });
    if (done)
        app.advance(10s);
    // Must be in the store before the concept page opens, as callers open that page right after
    // this returns.
    await(app.store().set(
        "tasteEntry:" + member + ":legacy",
        {{"requestId", requestId},
         {"wish", "From my taste image"},
         {"references", Json::array({{{"id", "t1"}, {"imageRef", "assets/images/idol-archive-03.png"}}})}}));
}

TEST_F(IdolConcept, ASucceededTasteImageJoinsTheConceptAndBecomesTheDiarysPhoto) {
    saveThreePicks();
    keepTasteJob(*this, road.portrait(), true);
    navigator().open(IdolConceptRoute{});
    // This card comes from the pending entry's reference, not from the three saved picks.
    ASSERT_EVENTUALLY(shows("concept-t1"));
    auto* page = static_cast<IdolConceptModel*>(navigator().top());
    ASSERT_TRUE(page->input());
    EXPECT_FALSE(page->input()->resultUnavailable);
    ASSERT_TRUE(page->input()->image);
    EXPECT_TRUE(QFileInfo(*page->input()->image).fileName().startsWith("taste-result-"));
    // The job's single reference takes the place of the three picks instead of being added to
    // them.
    EXPECT_EQ(page->input()->references.size(), 1u);
    EXPECT_EQ(page->wish(), "From my taste image");
    EXPECT_FALSE(shows("concept-result-unavailable"));

    press("concept-t1");
    press("concept-makeup");
    ASSERT_EVENTUALLY(top() == IdolMakeupRoute::name);
    auto* makeup = static_cast<ConceptMakeupModel*>(navigator().top());
    EXPECT_EQ(makeup->photo(), *page->input()->image);
    // The plan keeps the origin of the photo: the asset, the request that made it and the digest
    // of its content.
    EXPECT_EQ(makeup->plan()["resultAssetId"], page->input()->assetId->toStdString());
    EXPECT_EQ(makeup->plan()["sourceRequestId"], std::string(32, 'e'));
    EXPECT_EQ(makeup->plan()["resultDigest"], page->input()->resultDigest->toStdString());
    // The photo is present without any file having been chosen, unlike in the framed concept's
    // journey.
    EXPECT_TRUE(shows("diary-my-photo"));
}

TEST_F(IdolConcept, ATasteJobStillRunningAsksForItsResultToBeChecked) {
    keepTasteJob(*this, road.portrait(), false);
    navigator().open(IdolConceptRoute{});
    ASSERT_TRUE(item("concept-result-unavailable"));
    EXPECT_EQ(text("concept-result-unavailable"), "Results need checking");
    // The input exists while the job runs, but it must not offer an image yet.
    EXPECT_FALSE(static_cast<IdolConceptModel*>(navigator().top())->input()->image);
}

} // namespace
} // namespace sv::test
