/*
 * Plays the coach chat from consent through five answers to the offer of a free picture, then
 * loses replies or takes the service down. The longer journeys start from talkThrough, which
 * leaves a finished chat on screen. Requests are counted under sessionPath, which reads the
 * session's key from the sandbox and so needs a chat that has begun. The counts tell a reply that
 * was read back from a request that was sent twice.
 */
#include "base/files.h"
#include "routes/coach_routes.h"
#include "sandbox/media/picture.h"
#include "support/journey/journey.h"

#include <QImage>

namespace sv::test {
namespace {

using sandbox::Fault;

constexpr auto sessionsPath = "/v1/coach-engine/sessions";

struct EngineJourney : Journey {
    EngineJourney() { signIn(); }

    void openChat() {
        navigator().open(CoachEngineRoute{.coachId = "coach_d01"});
        item("coach-engine");
    }
    // Takes the first session in the sandbox, which is the right one as long as the test has begun
    // a single chat. With none begun, begin() has no key to give.
    std::string sessionPath() {
        return sandbox.with([](sandbox::World& world) {
            return std::string(sessionsPath) + "/" + world.section("coachEngine").begin().key();
        });
    }
    void talkThrough() {
        openChat();
        // This first press comes before consent and must not start the chat; the same button is
        // pressed again once consent is given.
        press("coach-begin");
        EXPECT_FALSE(shows("coach-answer"));
        press("coach-consent");
        press("coach-begin");
        press("coach-chip-설렜어요");
        type("coach-answer", "발라드를 자주 들어요");
        press("coach-send");
        ASSERT_EVENTUALLY(showsText("발라드를 자주 들어요") && shows("coach-chip-반짝임"));
        press("coach-chip-반짝임");
        // The picture is due here, after the third answer. The fourth is a chip again, and the
        // fifth is sent with Return in place of the button.
        item("coach-gif");
        press("coach-chip-골드");
        type("coach-answer", "함께해요");
        pressKey(Qt::Key_Return);
        item("coach-free-image");
    }
};

TEST_F(EngineJourney, FiveAnswersByChipAndTextWithOnePictureRequestAfterTheThird) {
    talkThrough();
    const auto gifs = sandbox.requests("POST", sessionPath() + "/gif");
    ASSERT_EQ(gifs.size(), 1u);
    EXPECT_TRUE(gifs[0].body.empty());
    EXPECT_EQ(sandbox.requests("POST", sessionPath() + "/answers").size(), 5u);
    auto* picture = item("coach-gif");
    ASSERT_EVENTUALLY(picture->findChild<QQuickItem*>() && !showsText("아직 만드는 중이에요"));
}

// The service took the answer but its reply was lost: the chat reads the session and goes on, where sending
// it again would be refused as answered twice.
TEST_F(EngineJourney, AnAnswerWhoseReplyIsLostIsReadBackNotSentAgain) {
    openChat();
    press("coach-consent");
    press("coach-begin");
    item("coach-chip-설렜어요");
    // The fault can be set only now, as its path holds the key of a session that begins with the
    // press above.
    sandbox.inject(sessionPath() + "/answers", Fault::dropAnswer());
    press("coach-chip-설렜어요");
    ASSERT_EVENTUALLY(shows("coach-chip-발라드"));
    EXPECT_FALSE(shows("coach-error"));
    EXPECT_EQ(sandbox.requests("POST", sessionPath() + "/answers").size(), 1u);
}

TEST_F(EngineJourney, AFreeDebutPhotoWhoseAnswerIsLostIsFollowedNotOrderedAgain) {
    talkThrough();
    writeFileAtomically(machine.path("face.png"),
                        QByteArray::fromStdString(sandbox::samplePicture({900, 1200})));
    machine.dialogs->filesToChoose << QStringList{machine.path("face.png")};
    press("coach-photo");
    ASSERT_EVENTUALLY(showsText("사진 바꾸기") || showsText("Change photo"));
    EXPECT_TRUE(showsText("(2 left today)") || showsText("(오늘 2회)"));

    const std::string images = sessionPath() + "/images";
    sandbox.inject(images, Fault::dropAnswer());
    press("coach-free-image");
    // The count falls from 2 to 1 although the reply to the order was lost. One order and one
    // charge show that the chat found the running order and did not place another.
    ASSERT_TRUE(advanceUntil([&] { return showsText("(1 left today)") || showsText("(오늘 1회)"); }, 5s));
    EXPECT_EQ(sandbox.requests("POST", images).size(), 1u);
    EXPECT_EQ(sandbox.requests("POST", "/v1/beauty/assets").size(), 1u);
    EXPECT_EQ(sandbox.charges().size(), 1u);

    // The save button's key ends in the media id, which is read from the sandbox's record of the
    // session.
    const std::string mediaId = sandbox.with([&](sandbox::World& world) {
        return world.section("coachEngine")
            .begin()
            .value()["session"]["images"][0]["mediaId"]
            .get<std::string>();
    });
    machine.dialogs->saveFolder = machine.path("");
    press("coach-save-" + QString::fromStdString(mediaId));
    ASSERT_EVENTUALLY(!filesIn(machine.path(""), "starvale-coaching-*.png").isEmpty());
    const QImage saved(machine.path(filesIn(machine.path(""), "starvale-coaching-*.png").first()));
    EXPECT_EQ(std::min(saved.width(), saved.height()), 720);
}

TEST_F(EngineJourney, AChatReopenedWhileTheServiceIsDownReturnsOnceItIsUp) {
    talkThrough();
    navigator().back();
    ASSERT_EVENTUALLY(!shows("coach-engine"));
    // The id as the store keeps it, by member and coach, so that the fault hits the reading of
    // this very session.
    const std::string storedId =
        textAt(store().value("coachEngineV1:" + sandbox.seededMember().uid + ":coach_d01"), "id")
            .toStdString();
    sandbox.inject(std::string(sessionsPath) + "/" + storedId, Fault::status(503).always());
    openChat();
    item("coach-error");
    // A session that cannot be read must not pass for one that does not exist, or a new chat could
    // be begun over the old one.
    EXPECT_FALSE(shows("coach-begin"));
    navigator().back();
    ASSERT_EVENTUALLY(!shows("coach-engine"));

    sandbox.clearFaults();
    openChat();
    item("coach-free-image");
    EXPECT_TRUE(showsText("발라드를 자주 들어요"));
}

} // namespace
} // namespace sv::test
