/*
 * Checks what is carried over when a guest signs in: the chosen photo with its style wishes, and a
 * creation draft. SetUp captures a selection from a guest's store and parks it; the tests take it
 * out for a member and restore it into that member's own store. Guest and member use separate
 * folders, so a restore has to copy the file as well as the state that names it.
 */
#include "base/digest.h"
#include "base/files.h"
#include "core/continuations/login_continuations.h"
#include "core/store/corvel_store.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

namespace sv::test {
namespace {

class Continuations : public testing::Test {
protected:
    std::shared_ptr<CorvelStore> open(const QString& name) {
        auto store = std::make_shared<CorvelStore>(machine.path(name), machine.clock, always);
        await(store->load());
        return store;
    }

    void SetUp() override {
        const auto guest = open("guest");
        // A guest without a chosen photo has nothing to capture, which is a failure and not an
        // empty selection.
        EXPECT_EQ(failureOf(SelectionLoginContinuation::capture(guest)), "선택한 사진을 확인해 주세요.");
        // The file is written before the state that refers to it, as capture needs both.
        writeFileAtomically(guest->pathFor("me.png"), "portrait");
        await(guest->set("stylePreferencesV1",
                         {{"wish", "pink"}, {"portrait", {{"file", "me.png"}, {"mime", "image/png"}}}}));
        parked.selection = await(SelectionLoginContinuation::capture(guest));
    }

    std::function<bool()> always = [] { return true; };
    TestMachine machine;
    LoginContinuations parked;
};

TEST_F(Continuations, ASelectionMovesOnceEvenOverAnInterruptedCopy) {
    const auto member = open("member");
    // The member's copy is named after the hash of its content. The file written here has that
    // name but only the first half of the bytes, so restore must not take an existing file for a
    // finished copy.
    const QString name = "selection-login-" + sha256Hex("portrait") + ".png";
    writeFileAtomically(member->pathFor(name), "port");

    // An empty member id gets nothing and leaves the selection parked. Taking it for "mina"
    // empties the place and ties the selection to her.
    EXPECT_FALSE(parked.takeFor(""));
    const auto selection = parked.takeFor("mina");
    EXPECT_FALSE(parked.selection);
    // A refusal for the wrong member does not use the selection up: the restore for "mina" just
    // below still works. Only a completed one makes the next attempt fail.
    EXPECT_EQ(failureOf(selection->restore(member, "yuna", always)), "계정이 변경되었습니다.");
    await(selection->restore(member, "mina", always));

    EXPECT_EQ(readFile(member->pathFor(name)), "portrait");
    EXPECT_EQ(member->value("stylePreferencesV1"),
              (Json{{"wish", "pink"}, {"portrait", {{"file", name}, {"mime", "image/png"}}}}));
    EXPECT_EQ(failureOf(selection->restore(member, "mina", always)), "이미 이어받은 사진입니다.");
}

TEST_F(Continuations, ADraftMovesIntoTheMembersDraftsAndLeavesTheGuests) {
    const auto member = open("member");
    // A stored value of the wrong type is replaced by a fresh object, so it cannot block the move.
    await(member->set("creationFlowDrafts", "not an object"));
    const Json draft = {
        {"draftId", "d1"}, {"ownerUid", "guest"}, {"entryCoach", "coach_d01"}, {"stage", "advice"}};
    await(resumeCreationDraft(member, "mina", draft));
    Json moved = draft;
    moved["ownerUid"] = "mina";
    // The key joins the entry coach and the new owner, here "coach_d01:mina", and the owner inside
    // the draft changes with it.
    EXPECT_EQ(member->value("creationFlowDrafts"), (Json{{"coach_d01:mina", moved}}));

    const auto guest = open("guest");
    // Neither may be removed: one has another draft id, the other has the right id but belongs to
    // somebody else.
    const Json others = {{"home:guest", {{"draftId", "d2"}, {"ownerUid", "guest"}}},
                         {"cover-star:guest", {{"draftId", "d1"}, {"ownerUid", "somebody"}}}};
    Json drafts = others;
    drafts["coach_d01:guest"] = draft;
    await(guest->set("creationFlowDrafts", drafts));
    await(forgetGuestCreationDraft(guest, "d1"));
    EXPECT_EQ(guest->value("creationFlowDrafts"), others);

    // Each write makes a snapshot with a new name, so an unchanged list proves that nothing was
    // written.
    const auto snapshots = filesIn(guest->folder(), "state-*");
    await(forgetGuestCreationDraft(guest, "d1"));
    EXPECT_EQ(filesIn(guest->folder(), "state-*"), snapshots) << "nothing left to forget writes nothing";
}

TEST(SelectionResume, SavesOnceAndOnlyAfterAVerification) {
    SelectionLoginResume resume;
    int saves = 0;
    // One resume object serves all three runs. The unverified run saves nothing, the first
    // verified one saves once, and the second must not save again, so the count goes 0, 1, 1.
    for (const bool verified : {false, true, true}) {
        const Completer<bool> answer;
        answer.complete(verified);
        await(resume.run([] { return true; }, [&] { return ++saves, nextTurn(); },
                         [&] { return answer.task(); }));
        EXPECT_EQ(saves, verified ? 1 : 0);
    }
}

} // namespace
} // namespace sv::test
