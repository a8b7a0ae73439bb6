/*
 * Walks a coach check-in from the form through its rounds of questions to the first practice,
 * against the sandbox service and a store on disk. The model saves its draft in the store under
 * the field and the coach, posts the form to create a record, then posts the rounds until the
 * record is completed. Several tests break that path between two steps, by a lost answer, an
 * unwritable folder or a held request, and check what is kept, repeated or shown. Opening the
 * model again on the same store stands for coming back later.
 */
#include "base/digest.h"
#include "base/files.h"
#include "cloud/coaching/learner_preferences.h"
#include "coach/checkin/checkin_model.h"
#include "coach/coach_module.h"
#include "core/store/corvel_store.h"
#include "sandbox/media/picture.h"
#include "support/basics/sandbox_fixture.h"
#include "support/screens/screen_test.h"
#include "ui/navigation/confirm_model.h"

#include <QDir>

namespace sv::test {
namespace {

// Creates the record. Rounds and deletion go to paths below it, which the patterns ending in a
// star count without the creation itself.
constexpr auto createPath = "/v1/coaching/intake";

// The sandbox is connected and the routes are registered before the account opens, so whatever the
// account starts already finds them.
struct CheckIn : ScreenTest {
    CheckIn() {
        connectToSandbox(*services, sandbox);
        registerCoachRoutes(routes());
        openAccount(sandbox.memberId());
    }

    std::shared_ptr<CoachCheckInModel> open() {
        return ScreenTest::open<CoachCheckInModel>(CoachCheckInRoute{
            .field = "dance",
            .coachId = "coach_d01",
            .coachName = "SORA",
            .onOpenPractice = [this](const Json& session) { practices.push_back(session); }});
    }
    // Leaves the model ready to start. The file is queued before choosePhoto() because the dialog
    // takes its answer from that queue. The goal has spaces at both ends, which must be gone in
    // what is posted.
    void fillForm(CoachCheckInModel& model) {
        writeFileAtomically(machine.path("me.jpg"), photo);
        machine.dialogs->filesToChoose << QStringList{machine.path("me.jpg")};
        model.choosePhoto();
        ASSERT_EVENTUALLY(!model.photoPath().isEmpty() && !model.isBusy());
        model.setGoal("  카메라 앞에서 자연스럽게  ");
        model.setConsent(true);
    }
    /// Answers every round with the first option, and skips the final note.
    void answerAll(CoachCheckInModel& model) {
        while (!model.isCompleted()) {
            // Stops at the first message. Otherwise a round that keeps failing would be sent again
            // without end, since the record would never be completed.
            ASSERT_TRUE(model.message().isEmpty()) << model.message().toStdString();
            if (model.isOptionalFinal()) {
                model.skip();
            } else {
                for (const QVariantMap& row : model.questions()->rows())
                    model.chooseOption(row["key"].toString(),
                                       row["options"].toList().first().toMap()["id"].toString());
                model.proceed();
            }
            // The next round, or the completion, is known only when the model is idle again, so
            // the loop must not look any earlier.
            ASSERT_EVENTUALLY(!model.isBusy());
        }
    }
    QStringList snapshots() const { return filesIn(store().folder(), "state-*.json"); }
    // Joins the text of all saved states, so a check for something that must be gone covers the
    // older ones as well as the newest.
    QString snapshotText() const {
        QString all;
        for (const QString& name : snapshots())
            all += QString::fromUtf8(readFile(store().folder() + "/" + name));
        return all;
    }

    TestSandbox sandbox;
    const QByteArray photo = QByteArray::fromStdString(sandbox::samplePicture({120, 160}, "jpeg"));
    std::vector<Json> practices;
};

TEST_F(CheckIn, AnsweredRoundsLeadToTheFirstPracticeAndOnlyThePhotosDigestLeaves) {
    // Stored before the model opens; these preferences must come back as the learner context of
    // the posted body.
    await(store().change([](Json& state) {
        storeCoachPreferences(state, "dance",
                              {{"ageBand", "18_29"}, {"tone", "concise"}, {"experience", "beginner"}}, false);
    }));
    const auto model = open();
    EXPECT_FALSE(model->isMainEnabled());
    fillForm(*model);
    ASSERT_TRUE(model->isMainEnabled());
    model->proceed();
    ASSERT_EVENTUALLY(model->hasRecord() && !model->isBusy());
    EXPECT_EQ(model->questions()->rowCount(), 2);
    // Nothing is answered yet: the first of four rounds, and none of seven questions.
    EXPECT_EQ(model->progressText(), "1 / 4 · 0 / 7");
    answerAll(*model);

    EXPECT_EQ(model->result().value("practiceTitle"), "8카운트 나눠 연결하기");
    const auto creates = sandbox.requests("POST", createPath);
    ASSERT_EQ(creates.size(), 1u);
    const Json body = Json::parse(creates[0].body);
    EXPECT_EQ(body["learnerContext"],
              Json::parse(R"({"ageBand":"18_29","tone":"concise","experience":"beginner"})"));
    EXPECT_EQ(body["photo"]["sha256"], sha256Hex(photo).toStdString());
    EXPECT_EQ(body["goal"], "카메라 앞에서 자연스럽게");
    // Three fields describe the photo, the digest among them. A field added for the picture itself
    // would change this count.
    EXPECT_EQ(body["photo"].size(), 3u);
    // No upload goes to the beauty paths either, which would be another way for the photo to
    // leave.
    EXPECT_EQ(sandbox.requests("POST", "/v1/beauty/*").size(), 0u);
    EXPECT_EQ(sandbox.requests("POST", "/v1/coaching/intake/*").size(), 4u);

    // Once completed, the main button opens the practice. Pressed twice, it opens twice, but the
    // session's id comes from the record's, so the store holds one session.
    model->proceed();
    ASSERT_EVENTUALLY(practices.size() == 1u);
    model->proceed();
    ASSERT_EVENTUALLY(practices.size() == 2u);
    EXPECT_EQ(practices[0]["id"], "coaching-" + model->record()["id"].get<std::string>());
    EXPECT_EQ(store().sessions().size(), 1u);
}

TEST_F(CheckIn, ALostAnswerIsAskedAboutWithTheSameBytesAfterARestart) {
    auto model = open();
    fillForm(*model);
    // Limited to POST, so that the later question about the request's status still gets its
    // answer.
    sandbox.inject(createPath, Fault::dropAnswer().only("POST"));
    model->proceed();
    ASSERT_EVENTUALLY(!model->isBusy());
    // The model cannot tell whether the service created the record, so it stays pending and offers
    // to ask about the same request.
    EXPECT_TRUE(model->isPending() && !model->hasRecord());
    EXPECT_EQ(model->mainLabel(), "같은 요청 확인");
    EXPECT_TRUE(model->offersRestart());
    model->dismiss();

    // The new model knows of the pending request only through the store.
    model = open();
    ASSERT_TRUE(model->isPending());
    model->proceed();
    ASSERT_EVENTUALLY(model->hasRecord() && !model->isBusy());
    const auto creates = sandbox.requests("POST", createPath);
    ASSERT_EQ(creates.size(), 2u);
    // The repeated body is identical, request id included, which is how the service recognises it.
    // Two posts therefore leave one record.
    EXPECT_EQ(creates[0].body, creates[1].body);
    EXPECT_EQ(sandbox.requests("GET", "/v1/coaching/intake/status").size(), 1u);
    EXPECT_EQ(sandbox.with([](sandbox::World& world) { return world.section("coachingIntake").size(); }), 1u);
}

// A journal that could not be saved is never posted: the post waits until it is on disk.
TEST_F(CheckIn, NothingIsPostedThatIsNotJournalledOnDisk) {
    const auto model = open();
    fillForm(*model);
    // Wait for a first snapshot, so that there is a folder with saved state to move aside.
    ASSERT_EVENTUALLY(snapshots().size() > 0);
    const QString folder = store().folder();
    // A plain file now stands where the folder was, so nothing can be written below that path. The
    // real folder is kept aside with its content for the second half.
    QDir().rename(folder, folder + "-aside");
    writeFileAtomically(folder, "no folder");

    model->proceed();
    ASSERT_EVENTUALLY(!model->isBusy());
    EXPECT_EQ(model->message(), "완료 여부를 확인하지 못했습니다. 같은 요청 확인을 눌러 주세요.");
    EXPECT_TRUE(sandbox.requests("POST", createPath).empty());

    // The plain file has to go first, because a rename does not replace something that already has
    // the name.
    removeFile(folder);
    QDir().rename(folder + "-aside", folder);
    model->proceed();
    ASSERT_EVENTUALLY(model->hasRecord() && !model->isBusy());
    const auto creates = sandbox.requests("POST", createPath);
    ASSERT_EQ(creates.size(), 1u);
    // The id that was posted is found on disk, so the saved journal and the request belong
    // together.
    EXPECT_THAT(snapshotText().toStdString(), testing::HasSubstr(Json::parse(creates[0].body)["requestId"]));
}

// A round that the service accepted but the disk could not keep still shows its questions, to go on with.
TEST_F(CheckIn, AnAcceptedRoundThatCouldNotBeSavedCanStillBeAnswered) {
    const auto model = open();
    fillForm(*model);
    model->proceed();
    ASSERT_EVENTUALLY(model->hasRecord() && !model->isBusy());
    for (const QVariantMap& row : model->questions()->rows())
        model->chooseOption(row["key"].toString(), row["options"].toList().first().toMap()["id"].toString());
    ASSERT_EVENTUALLY(!model->isBusy());
    // Remembered so that the next round can be told from this one by its first question.
    const QVariant firstRound = model->questions()->rows().first()["key"];

    // The held answer gives the test time to take the folder away after the round has been sent
    // and before its answer is saved.
    sandbox.inject("/v1/coaching/intake/*", Fault::hold().only("POST"));
    model->proceed();
    // The round must be on its way before the disk fails; otherwise the failure would hit an
    // earlier step.
    ASSERT_EVENTUALLY(sandbox.requests("POST", "/v1/coaching/intake/*").size() == 1u);
    const QString folder = store().folder();
    QDir().rename(folder, folder + "-aside");
    writeFileAtomically(folder, "no folder");
    sandbox.release();
    ASSERT_EVENTUALLY(!model->isBusy());
    EXPECT_FALSE(model->message().isEmpty());
    // The message reports the failed save, while the questions are already those of the next
    // round.
    EXPECT_NE(model->questions()->rows().first()["key"], firstRound);

    removeFile(folder);
    QDir().rename(folder + "-aside", folder);
    for (const QVariantMap& row : model->questions()->rows())
        model->chooseOption(row["key"].toString(), row["options"].toList().first().toMap()["id"].toString());
    ASSERT_TRUE(model->isMainEnabled());
    model->proceed();
    ASSERT_EVENTUALLY(!model->isBusy());
    // Its loop asserts that no message is shown, so the earlier one must have been cleared by the
    // round that went through.
    answerAll(*model);
    EXPECT_TRUE(model->isCompleted());
}

TEST_F(CheckIn, ADeletedCheckInLeavesNoTraceButTheTakes) {
    const auto model = open();
    fillForm(*model);
    model->proceed();
    ASSERT_EVENTUALLY(model->hasRecord() && !model->isBusy());
    answerAll(*model);
    const std::string id = model->record()["id"];
    // Taken down now, because the model forgets the path when the record is deleted.
    const QString photoFile = model->photoPath();
    // Plants two more places that name the record: a coaching request whose survey refers to it,
    // and the session of a take. Deletion has to reach both.
    await(store().change([id](Json& state) {
        state["surveyCoaching"] = {{"key", {{"body", {{"survey", {{"coachingIntakeId", id}}}}}}}};
        state["takes"] = Json::array(
            {{{"id", "1"}, {"file", "take-1.mp4"}, {"settings", {{"session", {{"coachingIntakeId", id}}}}}}});
    }));

    model->deleteRecord();
    // Deleting first asks on top of the screen; nothing is removed until this is answered.
    auto* confirm = dynamic_cast<ConfirmModel*>(navigator().top());
    ASSERT_TRUE(confirm);
    confirm->answer(true);
    ASSERT_EVENTUALLY(!model->hasRecord() && !model->isBusy());

    EXPECT_EQ(sandbox.requests("DELETE", "/v1/coaching/intake/" + id).size(), 1u);
    EXPECT_FALSE(QFile::exists(photoFile));
    // Three saved states exist, and the checks below cover each of them: the id must not survive
    // in an older one.
    EXPECT_EQ(snapshots().size(), 3u);
    EXPECT_THAT(snapshotText().toStdString(), testing::Not(testing::HasSubstr(id)));
    // This text would begin a list with at least one answer; an empty list does not match it.
    EXPECT_THAT(snapshotText().toStdString(), testing::Not(testing::HasSubstr("\"answers\":[{")));
    // The take itself stays, and its session is replaced by a mark that the check-in was deleted,
    // without the id.
    EXPECT_EQ(store().takes()[0]["settings"]["session"], Json({{"coachingIntakeDeleted", true}}));
    EXPECT_TRUE(model->goal().isEmpty() && model->photoPath().isEmpty() && !model->consent());
}

TEST_F(CheckIn, AnExpiredCheckInIsNeitherRestoredNorKept) {
    const QString owner = sandbox.memberId();
    // The draft's photo is a real file, so its removal can be seen as well as the entry's.
    writeFileAtomically(store().pathFor("coaching-photo-old.png"), "old");
    await(store().change([owner](Json& state) {
        state["coachingIntakeDrafts"] = {{"dance:coach_d01",
                                          {{"owner", owner},
                                           {"goal", "예전 목표"},
                                           {"photo", {{"file", "coaching-photo-old.png"}}},
                                           {"record",
                                            {{"id", "expired-record"},
                                             {"status", "questionnaire"},
                                             {"expires", "2020-01-01T00:00:00Z"}}}}}};
    }));
    const auto model = open();
    // The goal is gone as soon as the model opens, whereas the file and the saved states are
    // cleared a little later and have to be waited for.
    EXPECT_TRUE(model->goal().isEmpty());
    ASSERT_EVENTUALLY(!QFile::exists(store().pathFor("coaching-photo-old.png")));
    ASSERT_EVENTUALLY(!snapshotText().contains("expired-record"));
}

TEST_F(CheckIn, BackSavesTheDraftFirstAndAFieldNoLongerOfferedShowsTheHubInstead) {
    auto model = open();
    model->setGoal("뒤로 가기 전에 저장");
    // The answer is no at first because the draft still has to be saved; the model then closes by
    // itself.
    EXPECT_FALSE(model->mayGoBack());
    ASSERT_EVENTUALLY(model->isClosed());
    EXPECT_EQ(textAt(objectAt(store().value("coachingIntakeDrafts"), "dance:coach_d01"), "goal"),
              "뒤로 가기 전에 저장");
    EXPECT_EQ(open()->goal(), "뒤로 가기 전에 저장");

    const auto vocal = ScreenTest::open<CoachCheckInModel>(
        CoachCheckInRoute{.field = "vocal", .coachId = "coach_v01", .coachName = "RIA"});
    EXPECT_NE(vocal->replacement(), nullptr);
    vocal->setConsent(true);
    // Started directly, without the button, so this shows that the model itself refuses to send
    // anything for such a field.
    await(vocal->runStart());
    EXPECT_TRUE(sandbox.requests({}, "/v1/coaching/*").empty());
}

TEST_F(CheckIn, SwitchingTheFieldKeepsEachDraftUnderItsOwnCoachAndNeverLeavesAStartedOne) {
    const auto model = open();
    model->setGoal("춤 목표");
    model->selectField("acting");
    ASSERT_EVENTUALLY(model->field() == "acting" && !model->isBusy());
    EXPECT_TRUE(model->goal().isEmpty());
    // The goal was saved under the dance coach before the switch, and the acting draft starts
    // empty instead of taking it over.
    EXPECT_EQ(textAt(objectAt(store().value("coachingIntakeDrafts"), "dance:coach_d01"), "goal"), "춤 목표");
    model->selectField("dance");
    ASSERT_EVENTUALLY(model->field() == "dance" && !model->isBusy());
    EXPECT_EQ(model->coachName().isEmpty(), false);

    fillForm(*model);
    model->proceed();
    ASSERT_EVENTUALLY(model->hasRecord() && !model->isBusy());
    // With a record under way the request to switch is turned down and the field stays.
    model->selectField("acting");
    ASSERT_EVENTUALLY(!model->isBusy());
    EXPECT_EQ(model->field(), "dance");
}

TEST_F(CheckIn, ProgressNeverDividesByAMissingOrEmptyTotal) {
    const auto model = open();
    await(store().change([](Json& state) { state.erase("coachingIntakeDrafts"); }));
    // With no total, three answers give 0.5, as if there were six questions. A total of zero gives
    // 0 instead of a division, and 9 of 6, which would be 1.5, is held at 1.
    const std::pair<Json, double> cases[] = {
        {Json::object(), 0},
        {{{"answeredCount", 3}}, 0.5},
        {{{"answeredCount", 3}, {"totalQuestionCount", 0}}, 0},
        {{{"answeredCount", 9}, {"totalQuestionCount", 6}}, 1},
    };
    for (const auto& [counts, progress] : cases) {
        Json record = {
            {"id", "r"}, {"status", "questionnaire"}, {"field", "dance"}, {"coachId", "coach_d01"}};
        // Adds the counts to a record that is otherwise the same, so each case differs only in
        // them.
        record.update(counts);
        const QString owner = sandbox.memberId();
        await(store().change([&](Json& state) {
            state["coachingIntakeDrafts"]["dance:coach_d01"] = {{"owner", owner}, {"record", record}};
        }));
        // Opens a new model for each case, so that the record just stored is the one it reads. The
        // expected values 0, 0.5 and 1 are exact as doubles and can be compared directly.
        EXPECT_EQ(open()->progress(), progress) << counts.dump();
    }
}

} // namespace
} // namespace sv::test
