/*
 * Opens the practice pages: coach, scene, lesson, shoot, scene picker and music. Content comes
 * from the coach roster, the loaded catalog or sessions written out here. Two openers are each
 * registered under two names, so a page appears both under its own name and under a more specific
 * one. Samples that need a file prepare it before the page asks for it.
 */
#include "cloud/catalogs/coach_roster.h"
#include "core/catalog.h"
#include "core/store/corvel_store.h"
#include "routes/practice_routes.h"
#include "shot/sample.h"
#include "support/basics/test_clips.h"

namespace sv::shot {
namespace {

using test::RunningApp;

// A completed dance survey shared by both scene picker samples; one uses it unanswered, the other
// adds answers to a copy.
const Json survey = {{"id", "coaching-sample"},
                     {"field", "dance"},
                     {"coachId", "coach_d01"},
                     {"coachName", "DOA JIN"},
                     {"complete", true}};

const Sample coach("coach-dance", [](RunningApp& app) {
    app.signIn();
    app.navigator().open(CoachRoute{.field = "dance"});
    app.item("coach-row-coach_d01");
});

void openDanceProfile(RunningApp& app) {
    app.signIn();
    // The profile is dereferenced at once, so the id has to be one that the roster knows.
    app.navigator().open(CoachProfileRoute{.profile = *r64CoachProfile("coach_d01")});
    app.item("coach-moves");
}

void openFirstScene(RunningApp& app) {
    const Json& films = listAt(app.service<Catalog>().data(), "shortFilms");
    // `index` is the film's position in the catalog list, so it has to change together with
    // `films.at(0)`. The catalog needs at least one short film.
    app.navigator().open(SceneRoute{.film = films.at(0), .index = 0});
    app.item("scene-shoot");
}

// The pages' own names too: each shows what the roster or the catalog gives it.
const Sample profile("coach-profile-dance", openDanceProfile);
const Sample profilePage("coach-profile", openDanceProfile);
const Sample scene("scene-first", openFirstScene);
const Sample scenePage("scene", openFirstScene);

const Sample lesson("dance-lesson-first", [](RunningApp& app) {
    const Json& lessons = listAt(app.service<Catalog>().data(), "danceClasses");
    app.navigator().open(DanceLessonRoute{.lesson = lessons.at(0)});
    app.item("dance-step-1");
});

// The session is written inline with only an id, a field and a scene, and has no coach.
const Sample sceneShoot("shoot-scene", [](RunningApp& app) {
    app.signIn();
    app.navigator().open(ShootRoute{
        .session = {
            {"id", "interest-1"},
            {"field", "dance"},
            {"scene", {{"title", "나만의 등장"}, {"cue", "네 박 걸어오기 → 두 박 멈춤 → 두 박 포즈."}}}}});
    app.press("shoot-camera-look-header");
});

// Opens the shoot page with a default route, so the references are shown without any session.
const Sample references("shoot-references", [](RunningApp& app) {
    app.navigator().open(ShootRoute{});
    app.press("shoot-reference");
    app.settle(1500);
});

const Sample question("scene-picker-question", [](RunningApp& app) {
    app.signIn();
    app.navigator().open(ScenePickerRoute{.session = survey});
    app.press("interest-idol-1");
    app.item("interest-idol-1-selected");
});

const Sample scenes("scene-picker-scenes", [](RunningApp& app) {
    app.signIn();
    // Works on a copy because the survey is a shared constant. The version string stands both in
    // `intakeVersion` and inside the profile, so the two should be changed together.
    Json answered = survey;
    answered["intakeVersion"] = "interest-checkin-20261014-v1";
    answered["interestProfile"] = {
        {"version", "interest-checkin-20261014-v1"},
        {"source", "self_report"},
        {"choices", {{"idol", "stage"}, {"variety", "sketch"}, {"appearance", "styling"}}},
        {"tags", Json::array()}};
    app.navigator().open(ScenePickerRoute{.session = answered});
    app.press("example-dance-idol-entrance");
    app.press("scene-picker-chosen-header");
    app.press("scene-picker-settings-header");
});

const Sample music("music-loaded", [](RunningApp& app) {
    app.signIn();
    // The clip is written to disk before its path is handed to the dialog, and both happen before
    // `music-pick` is pressed.
    const QString track = test::writeSoundClip(app.machine.path("my-song.m4a"), 3);
    app.machine.dialogs->filesToChoose << QStringList{track};
    app.navigator().open(MusicRoute{});
    app.press("music-pick");
    app.item("music-play");
});

} // namespace
} // namespace sv::shot
