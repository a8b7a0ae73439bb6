/*
 * Checks the picture limits of a camera state and the desk that drives, stores, records and
 * replays such states. The desk reads a manual clock, so time passes in a test only through
 * pass(). Calling record() starts a take and calling it again ends it; the resulting cues and
 * length are then what playConti() runs.
 */
#include "camera/ptz/ptz_desk.h"
#include "support/basics/manual_clock.h"
#include "support/basics/wait.h"

namespace sv::test {
namespace {

using testing::ElementsAre;
using Mode = PtzDesk::Mode;

TEST(PtzState, StaysInsideThePicture) {
    // At zoom z the view is 1/z wide, so its centre stays between 0.5/z and 1 - 0.5/z: 0.125 to
    // 0.875 at zoom 4. A move is divided by the zoom before the change: 0.04 at zoom 2 shifts by
    // 0.02, even as the zoom goes to 3.
    const std::pair<PtzState, PtzState> cases[] = {
        {PtzState{0.3, 0.9, 1}.clamped(), {0.5, 0.5, 1}},
        {PtzState{0, 1, 4}.clamped(), {0.125, 0.875, 4}},
        {PtzState{0.5, 0.5, 0.5}.clamped(), {0.5, 0.5, 1}},
        {PtzState{0.5, 0.5, 4}.move(0.04, 0, 1), {0.51, 0.5, 4}},
        {PtzState{0.5, 0.5, 2}.move(0.04, -0.04, 1.5), {0.52, 0.48, 3}},
        {PtzState{0.2, 0.5, 3}.move(-1, 0, 2), {0.125, 0.5, 4}},
        {PtzState{0.125, 0.875, 4}.move(0, 0, 0.5), {0.25, 0.75, 2}},
    };
    for (const auto& [got, wanted] : cases)
        EXPECT_EQ(got, wanted) << got.toString().toStdString();
    EXPECT_NE((PtzState{0.5, 0.5, 2}), (PtzState{0.5, 0.5002, 2}));
}

TEST(PtzState, RoundsItsTexts) {
    EXPECT_EQ(ptzHome(1).toString() + " " + ptzHome(1).lens(24), "P 39 · T 27 · Z 3.2x 77mm");
    // The lens comes from the unrounded zoom: 1.1 times 24 would give 26mm, not 28mm.
    EXPECT_EQ(ptzHome(2).toString() + " " + ptzHome(2).lens(24), "P 50 · T 50 · Z 1.1x 28mm");
    EXPECT_EQ((PtzState{0.125, 0.875, 1.25}.toString()), "P 13 · T 88 · Z 1.3x");
}

class Desk : public testing::Test {
protected:
    // The tick must follow the advance, so that the desk acts on the new time.
    void pass(Duration time) {
        clock.advance(time);
        desk.tick();
    }

    ManualClock clock;
    PtzDesk desk{clock, 8s, 2};
};

TEST_F(Desk, PresetsBelongToTheirCameraAndLeaveHomeAlone) {
    desk.setZoom(3);
    // Preset 1 is still empty, so recalling it changes nothing and store(0) keeps zoom 3.
    desk.recall(1);
    desk.store(0);
    desk.home();
    EXPECT_EQ(desk.state(2), ptzHome(2));
    desk.recall(0);
    EXPECT_EQ(desk.state(2).zoom, 3);

    desk.store(1);
    desk.cut(4);
    EXPECT_FALSE(desk.hasPreset(1));
    desk.recall(0);
    EXPECT_EQ(desk.state(4), ptzHome(4));
}

TEST_F(Desk, ATakeMergesQuickMovesButNeverCuts) {
    desk.record();
    pass(1s);
    desk.setZoom(2);
    pass(50ms);
    // This move comes 50 ms after the cue at 1000 ms and replaces its state. The next comes 80 ms
    // after that cue, though 30 ms after this move, and gets a cue of its own.
    desk.setZoom(3);
    pass(30ms);
    desk.setZoom(4);
    pass(10ms);
    // There is no camera 6 or 0, so neither leaves a cue.
    desk.cut(6);
    desk.cut(0);
    desk.cut(5);
    desk.cut(4);
    pass(1s);
    desk.setZoom(2);
    desk.playConti();
    pass(910ms);
    desk.record();

    const Conti& conti = desk.conti();
    EXPECT_THAT(conti.cues, ElementsAre(PtzCue{0ms, 2, ptzHome(2)}, PtzCue{1000ms, 2, {0.5, 0.5, 3}},
                                        PtzCue{1080ms, 2, {0.5, 0.5, 4}}, PtzCue{1090ms, 5, ptzHome(5)},
                                        PtzCue{1090ms, 4, ptzHome(4)}, PtzCue{2090ms, 4, {0.5, 0.5, 2}}));
    EXPECT_THAT(conti.cuts(), ElementsAre(conti.cues[0], conti.cues[3], conti.cues[4], conti.cues[5]));
    // Camera 5 was on for no time at all and gets no segment; camera 4 runs from 1090 ms to the
    // end at 3000 ms.
    EXPECT_THAT(conti.segments(), ElementsAre(ContiSegment{2, 0ms, 1090ms}, ContiSegment{4, 1090ms, 1910ms}));
}

TEST_F(Desk, APlaybackRunsItsFullLengthAndGivesWayOnlyToANewTake) {
    desk.playConti();
    EXPECT_EQ(desk.mode(), Mode::Idle);
    desk.record();
    pass(1s);
    desk.cut(3);
    pass(1s);
    desk.record();

    desk.setZoom(4);
    desk.playConti();
    pass(33ms);
    EXPECT_EQ(desk.program(), 2);
    pass(7s);
    desk.cut(1);
    desk.drive(1, 1, 2);
    desk.store(2);
    EXPECT_EQ(desk.mode(), Mode::Playing);
    EXPECT_EQ(desk.program(), 3);
    EXPECT_EQ(desk.state(3), ptzHome(3));
    EXPECT_TRUE(desk.hasPreset(2));

    desk.record();
    EXPECT_EQ(desk.conti().length, 2s);
    // The tick comes 20 ms late, yet the take ends at exactly the desk's 8 s.
    pass(8020ms);
    EXPECT_EQ(desk.mode(), Mode::Idle);
    EXPECT_THAT(desk.conti().segments(), ElementsAre(ContiSegment{3, 0s, 8s}));
}

} // namespace
} // namespace sv::test
