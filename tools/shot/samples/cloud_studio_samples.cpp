/*
 * Registers pictures of the film screen and of the studio's task page. The jobs are placed in the
 * sandbox world before the page opens, so that it finds them when it loads. Their duration and
 * status note decide what the page has to show, from running work to a finished result. Refusals
 * of the service are injected as faults instead.
 */
#include "base/files.h"
#include "routes/film_routes.h"
#include "sandbox/media/picture.h"
#include "shot/sample.h"

namespace sv::shot {
namespace {

// Starts a film job for the seeded member and returns its id. The random request id makes each
// call a new job, even when the input is the same, as in the film screen's sample.
std::string addJob(test::RunningApp& app, const Json& input, sandbox::Millis duration,
                   const char* status = nullptr) {
    const std::string member = app.sandbox.seededMember().uid;
    return app.sandbox.with([&](sandbox::World& world) {
        sandbox::Job& job = world.startJob({member, "film", sandbox::randomId(), input});
        // startJob returns a reference into the world, so these changes reach the stored job. They
        // are made inside the same call of with, which then hands out only a copy of the id.
        job.duration = duration;
        if (status)
            job.notes["status"] = status;
        return job.id;
    });
}

// Waits until neither the activity nor the connect item shows. The outcome of the wait is dropped,
// so a page that stays busy does not stop the picture.
void openStudio(test::RunningApp& app, CloudStudioRoute route) {
    app.signIn();
    app.navigator().open(std::move(route));
    (void)test::waitUntil([&] { return !app.shows("film-activity") && !app.shows("film-connect"); });
}

const Sample filmScreen("film-screen", [](test::RunningApp& app) {
    // One input serves two jobs: the first runs for five minutes, the second has no running time
    // and the status "unknown".
    const Json film = {{"task", "video"}, {"field", "dance"}, {"seconds", 8}};
    addJob(app, film, std::chrono::minutes(5));
    addJob(app, film, {}, "unknown");
    const QString photo = app.machine.path("portrait.png");
    writeFileAtomically(photo, QByteArray::fromStdString(sandbox::samplePicture()));
    openStudio(app, {.source = photo, .plan = {{"field", "dance"}, {"keywords", "MY DEBUT"}}});
});

const Sample finishedFilm("film-finished", [](test::RunningApp& app) {
    addJob(app, {{"task", "video"}, {"field", "acting"}, {"seconds", 8}}, {});
    openStudio(app, {.plan = {{"field", "acting"}}});
    (void)test::waitUntil([&] { return app.shows("film-preview-open"); });
    // The finished film's card lies below the inputs.
    QMetaObject::invokeMethod(app.find("film-scroll"), "reveal",
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(app.find("film-save"))),
                              Q_ARG(QVariant, QVariant()));
    app.settle(800);
});

const Sample taskPage("studio-tasks", [](test::RunningApp& app) {
    addJob(app, {{"task", "analyze"}, {"field", "dance"}, {"seconds", 8}}, {});
    addJob(app, {{"task", "music"}, {"field", "dance"}, {"seconds", 30}}, std::chrono::minutes(5));
    openStudio(app, {.task = "analyze", .plan = {{"field", "dance"}}});
    (void)test::waitUntil([&] { return app.shows("studio-send"); });
});

const Sample dailyLimit("studio-tasks-limit", [](test::RunningApp& app) {
    addJob(app, {{"task", "analyze"}, {"field", "dance"}, {"seconds", 8}}, {});
    openStudio(app, {.task = "analyze", .plan = {{"field", "dance"}}});
    (void)test::waitUntil(
        [&] { return app.shows("studio-task-music") && app.item("studio-task-music")->isEnabled(); });
    app.press("studio-task-music");
    app.type("studio-prompt", "A bright synth pop chorus");
    app.press("studio-consent");
    // Injected only now, when the page has loaded and the form is filled in. It refuses just the
    // POST that sends the task, so reading from the same path still works.
    app.sandbox.inject("/v1/jobs",
                       sandbox::Fault::status(429, "오늘의 영상 제작 한도에 도달했습니다.").only("POST"));
    app.press("studio-send");
    app.settle(1500);
});

/// A finished analysis with a coaching part, unfolded inside its card.
const Sample taskCoaching("studio-tasks-coaching", [](test::RunningApp& app) {
    const std::string job = addJob(app, {{"task", "analyze"}, {"field", "dance"}, {"seconds", 8}}, {});
    const std::string member = app.sandbox.seededMember().uid;
    app.sandbox.with([&](sandbox::World& world) {
        // The coaching is written into the job's notes before the page opens, so the page loads it
        // along with the job. The job is looked up under "film", the kind that addJob gives to all
        // its jobs, whatever their task.
        world.jobs.get(member, "film", job).notes["coaching"] = Json::parse(R"({"basis":"media",
            "focus":"카메라 앞에서 시선을 먼저 정리해요.",
            "criteria":[{"name":"시선","status":"observed","evidence":"후렴에서 정면을 오래 봅니다."}],
            "exercises":[{"title":"시선 고정","minutes":5,"steps":["렌즈를 봅니다.","3초 멈춥니다."]}],
            "nextCapture":"정면에서 10초 자기소개를 찍어 보세요."})");
    });
    openStudio(app, {.task = "analyze", .plan = {{"field", "dance"}}});
    (void)test::waitUntil([&] { return app.shows("studio-send"); });
    // The key contains the job's id: a job "j1" has the header "studio-coaching-j1-header". This
    // is why addJob returns the id.
    app.press("studio-coaching-" + QString::fromStdString(job) + "-header");
    app.reach(app.item("studio-keep-review"));
    app.settle(800);
});

} // namespace
} // namespace sv::shot
