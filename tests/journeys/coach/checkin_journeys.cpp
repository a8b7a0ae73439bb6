/*
 * Plays a signed-in learner through the coach check-in, from photo, goal and consent over three
 * rounds of questions to a result, against the sandbox service. The helpers have an order:
 * openCheckIn, fillForm, a press on continue, then answerRounds, since each works on the screen
 * the step before leaves. The tests then compare what the sandbox received and keeps with the
 * state files and the photo in the store's folder.
 */
#include "base/digest.h"
#include "base/files.h"
#include "cloud/coaching/learner_preferences.h"
#include "routes/coach_routes.h"
#include "sandbox/media/picture.h"
#include "support/journey/journey.h"

#include <QFile>

namespace sv::test {
namespace {

using sandbox::Fault;

constexpr auto createPath = "/v1/coaching/intake";

struct CheckInJourney : Journey {
    CheckInJourney() { signIn(); }

    void openCheckIn() {
        navigator().open(CoachCheckInRoute{.field = "dance", .coachId = "coach_d01", .coachName = "SORA"});
        item("coach-check-in");
    }
    void fillForm() {
        writeFileAtomically(machine.path("me.png"), photo);
        machine.dialogs->filesToChoose << QStringList{machine.path("me.png")};
        press("intake-photo");
        item("intake-photo-view");
        type("intake-goal", "카메라 앞에서 자연스럽게 자기소개하기");
        press("intake-consent");
    }
    void answerRounds() {
        for (int round = 1; round <= 3; ++round) {
            // The round's first answer marks the round: once it has left the screen, the round is
            // over. This also serves for the third round, which no further round follows.
            const QString first = QString("intake-r%1q1-calm").arg(round);
            press(first);
            press(QString("intake-r%1q2-mirror").arg(round));
            press("intake-continue");
            ASSERT_EVENTUALLY(!shows(first));
        }
    }
    // Joins the raw text of each state file in the folder, so that a search finds an answer left
    // behind in an older snapshot as well as in the newest.
    QString snapshotsText() const {
        QString all;
        for (const QString& name : filesIn(store().folder(), "state-*.json"))
            all += QString::fromUtf8(readFile(store().folder() + "/" + name));
        return all;
    }

    const QByteArray photo = QByteArray::fromStdString(sandbox::samplePicture({300, 400}));
};

TEST_F(CheckInJourney, PreferencesPhotoGoalAndConsentLeadThroughTheRoundsToTheResult) {
    // Stored before the form opens, because the create request is expected to carry "returning"
    // from here.
    await(store().change([](Json& state) {
        storeCoachPreferences(state, "dance",
                              {{"ageBand", "30_44"}, {"tone", "warm"}, {"experience", "returning"}}, false);
    }));
    openCheckIn();
    EXPECT_FALSE(item("intake-continue")->isEnabled());
    fillForm();
    press("intake-continue");
    item("intake-r1q1-calm");
    answerRounds();
    item("intake-skip");
    press("intake-skip");
    item("intake-result");
    EXPECT_TRUE(showsText("8카운트 나눠 연결하기"));

    const auto creates = sandbox.requests("POST", createPath);
    ASSERT_EQ(creates.size(), 1u);
    const Json body = Json::parse(creates[0].body);
    EXPECT_EQ(body["learnerContext"]["experience"], "returning");
    EXPECT_EQ(body["photo"]["sha256"], sha256Hex(photo).toStdString());
    EXPECT_LT(creates[0].body.size(), 2000u);
    const Json note = Json::parse(sandbox.requests("POST", "/v1/coaching/intake/*").back().body);
    // Skipping the note still posts an answer to it; back() picks that post, the last one after
    // those of the rounds.
    EXPECT_EQ(note["answers"], Json::parse(R"([{"questionId":"note","text":""}])"));
}

TEST_F(CheckInJourney, ALostCreateIsCheckedWithTheSameBytesAfterARestart) {
    openCheckIn();
    fillForm();
    sandbox.inject(createPath, Fault::dropAnswer().only("POST"));
    press("intake-continue");
    item("intake-message");
    item("intake-restart");
    // The unanswered create must be on disk before the restart, or there would be nothing to
    // repeat it from.
    ASSERT_EVENTUALLY(snapshotsText().contains("\"kind\":\"create\""));

    restart();
    openCheckIn();
    // The goal stays locked while the fate of the create is open: an edit would change a body that
    // has to be repeated byte for byte.
    EXPECT_FALSE(item("intake-goal")->isEnabled());
    press("intake-continue");
    item("intake-r1q1-calm");
    const auto creates = sandbox.requests("POST", createPath);
    ASSERT_EQ(creates.size(), 2u);
    EXPECT_EQ(creates[0].body, creates[1].body);
    // Two creates arrived but one record exists, so the repeat was matched to the first.
    EXPECT_EQ(sandbox.with([](sandbox::World& world) { return world.section("coachingIntake").size(); }), 1u);
}

TEST_F(CheckInJourney, DeletingRemovesTheRecordThePhotoAndEverySnapshotOfItsAnswers) {
    openCheckIn();
    fillForm();
    press("intake-continue");
    item("intake-r1q1-calm");
    answerRounds();
    press("intake-skip");
    item("intake-result");
    const std::string id = sandbox.with([](sandbox::World& world) {
        return world.section("coachingIntake").begin().value()["record"]["id"].get<std::string>();
    });
    const QString photoFile = filesIn(store().folder(), "coaching-photo-*").value(0);
    ASSERT_FALSE(photoFile.isEmpty());
    // A take that points at the check-in through coachingIntakeId; deleting the check-in must drop
    // that link and keep the take with its file.
    await(store().importTake(machine.path("me.png"),
                             {{"session", {{"id", "coaching-" + id}, {"coachingIntakeId", id}}}}));

    press("intake-delete");
    pressText("Delete");
    item("intake-photo");
    EXPECT_EQ(sandbox.requests("DELETE", "/v1/coaching/intake/" + id).size(), 1u);
    EXPECT_FALSE(QFile::exists(store().folder() + "/" + photoFile));
    // The take keeps its session id, "coaching-" and the record id; nothing names the record itself.
    EXPECT_FALSE(snapshotsText().contains("\"" + QString::fromStdString(id)));
    EXPECT_FALSE(snapshotsText().contains("r1q1"));
    ASSERT_EQ(store().takes().size(), 1u);
    EXPECT_TRUE(QFile::exists(store().pathFor(textAt(store().takes()[0], "file"))));
}

} // namespace
} // namespace sv::test
