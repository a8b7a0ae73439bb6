/*
 * Registers pictures of the coach pages: the check-in with its rounds of questions, the talk, the
 * profile cards, the preferences and the report. The check-in and talk samples share helpers that
 * walk through the real pages up to a given point. Outages are injected as faults before the step
 * that should meet them. The cards and the report need no sign-in, as their routes carry what they
 * show.
 */
#include "base/files.h"
#include "routes/coach_routes.h"
#include "routes/practice_routes.h"
#include "sandbox/media/picture.h"
#include "sandbox/server/faults.h"
#include "shot/sample.h"

namespace sv::shot {
namespace {

using test::RunningApp;

void openCheckIn(RunningApp& app) {
    app.signIn();
    app.navigator().open(CoachCheckInRoute{.field = "dance", .coachId = "coach_d01", .coachName = "SORA"});
    app.item("coach-check-in");
}

// Fills in photo, goal and consent, but does not continue, so callers decide what happens next.
void fillCheckIn(RunningApp& app) {
    openCheckIn(app);
    writeFileAtomically(app.machine.path("me.png"),
                        QByteArray::fromStdString(sandbox::samplePicture({480, 640})));
    // The answer to the file dialog is queued before the press that asks for a photo.
    app.machine.dialogs->filesToChoose << QStringList{app.machine.path("me.png")};
    app.press("intake-photo");
    app.item("intake-photo-view");
    app.type("intake-goal",
             koEn("카메라 앞에서 자연스럽게 자기소개하기", "Introduce myself naturally on camera"));
    app.press("intake-consent");
}

// Answers both questions of a round and then asks for the first question of the next. For round 1
// it presses "intake-r1q1-calm" and "intake-r1q2-mirror" and ends on "intake-r2q1-calm". It
// therefore suits only rounds that another one follows.
void answerRound(RunningApp& app, int round) {
    app.press(QString("intake-r%1q1-calm").arg(round));
    app.press(QString("intake-r%1q2-mirror").arg(round));
    app.press("intake-continue");
    app.item(QString("intake-r%1q1-calm").arg(round + 1));
}

const Sample checkInForm("coach-check-in", fillCheckIn);

// Stops in the second round with its first question answered and the other still open.
const Sample checkInQuestions("coach-check-in-questions", [](RunningApp& app) {
    fillCheckIn(app);
    app.press("intake-continue");
    answerRound(app, 1);
    app.press("intake-r2q1-bold");
});

const Sample checkInResult("coach-check-in-result", [](RunningApp& app) {
    fillCheckIn(app);
    app.press("intake-continue");
    app.item("intake-r1q1-calm");
    // Rounds 1 and 2 go through the helper. The third is answered by hand below, since a skip and
    // the result follow it instead of a fourth round.
    for (int round = 1; round <= 2; ++round)
        answerRound(app, round);
    app.press("intake-r3q1-calm");
    app.press("intake-r3q2-mirror");
    app.press("intake-continue");
    app.press("intake-skip");
    app.item("intake-result");
});

/// The service is down when the member starts the questions.
const Sample checkInDown("coach-check-in-down", [](RunningApp& app) {
    app.sandbox.inject("/v1/coaching/intake*", sandbox::Fault::status(503).always());
    fillCheckIn(app);
    app.press("intake-continue");
    // Lets twenty seconds pass in four steps of five rather than in one jump, while the service
    // answers each request with 503.
    for (int step = 0; step < 4; ++step)
        app.advance(std::chrono::seconds(5));
    app.settle(1500);
});

// Begins a talk and gives the first answers from a list of five, so answers must lie between 0 and
// 5; a larger number would read past the array. The chips are in the order of the questions.
void talk(RunningApp& app, int answers) {
    app.signIn();
    app.navigator().open(CoachEngineRoute{.coachId = "coach_d01"});
    app.press("coach-consent");
    app.press("coach-begin");
    const char* chips[] = {"설렜어요", "발라드", "반짝임", "골드", "함께해요"};
    for (int n = 0; n < answers; ++n)
        app.press(QString("coach-chip-") + chips[n]);
}

const Sample chat("coach-engine", [](RunningApp& app) {
    talk(app, 4);
    app.item("coach-gif");
    app.settle(800);
});

// Gives all five answers, one more than the sample above, because the free image is pressed after
// the last of them.
const Sample chatImages("coach-engine-images", [](RunningApp& app) {
    talk(app, 5);
    app.press("coach-free-image");
    app.settle(800);
});

/// The service is down when the member begins the talk.
const Sample chatDown("coach-engine-down", [](RunningApp& app) {
    app.signIn();
    // Only the sessions path fails, so the page opens as usual and the outage shows when the talk
    // begins.
    app.sandbox.inject("/v1/coach-engine/sessions", sandbox::Fault::status(503).always());
    app.navigator().open(CoachEngineRoute{.coachId = "coach_d01"});
    app.press("coach-consent");
    app.press("coach-begin");
    app.settle(1500);
});

const Sample rosterCard("coach-profile-card", [](RunningApp& app) {
    // The route takes a callback for the start button; an empty one is enough, as nothing presses
    // it.
    app.navigator().open(CoachProfileCardRoute{.coachId = "coach_d03", .onStart = [] {}});
});

const Sample olderCard("coach-profile-older", [](RunningApp& app) {
    app.navigator().open(CoachProfileCardRoute{.coachId = "d1", .onStart = [] {}});
});

const Sample preferences("coach-preferences", [](RunningApp& app) {
    app.navigator().open(CoachPreferencesRoute{.field = "dance"});
    // Sets the property directly instead of pressing a control, so the settings are unfolded
    // before the save.
    app.item("coach-preferences-settings")->setProperty("expanded", true);
    app.press("coach-preferences-save");
});

const Sample report("coaching-report", [](RunningApp& app) {
    // The entries are uneven: the second criterion has no status, the third has only a name, and
    // the second exercise has no minutes. The picture thus shows how the report copes with partial
    // data.
    app.navigator().open(CoachingReportRoute{.coaching = Json::parse(R"({"basis":"survey",
        "focus":"카메라 앞에서 시선을 먼저 정리해요.",
        "criteria":[{"name":"시선","status":"observed","evidence":"답변에서 정면 응시를 어려워한다고 했어요."},
                    {"name":"자세","evidence":"영상이 필요해요."},{"name":"표정"}],
        "exercises":[{"title":"시선 고정","minutes":5,"steps":["렌즈를 봅니다.","3초 멈춥니다.","웃으며 인사합니다."],
                      "successCheck":"시선이 흔들리지 않나요?"},
                     {"title":"호흡","steps":["천천히 숨을 쉽니다."],"successCheck":"어깨가 편안한가요?"}],
        "nextCapture":"정면에서 10초 자기소개를 찍어 보세요."})")});
});

} // namespace
} // namespace sv::shot
