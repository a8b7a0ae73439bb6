/*
 * Checks which process step is lit at a playback position, and how times are written.
 */
#include "desktop/monitor/pc_part.h"
#include "support/basics/wait.h"

namespace sv::test {
namespace {

TEST(PcPart, AStepLightsJustBeforeItsScene) {
    const QList<PcProcessFrame> frames{{"a", 1.0}, {"b", 3.6}, {"c", 5.4}};
    // A step lights 400 ms early: 3.6 s becomes 3200 ms.
    for (const auto& [position, step] : {std::pair{599, -1}, {600, 0}, {3199, 0}, {3200, 1}, {5000, 2}})
        EXPECT_EQ(activeStepAt(frames, position), step) << position;
    // Both have begun by 6000; the later list position wins, not the later time.
    EXPECT_EQ(activeStepAt({{"late", 5}, {"early", 1}}, 6000), 1);
}

TEST(PcPart, TimecodesAreCutOffAndLengthsRounded) {
    EXPECT_EQ(timecodeText(75'999), "01:15");
    EXPECT_EQ(timecodeText(3'600'000), "60:00");
    // Rounding to 60 comes before splitting into minutes, so 0:60 cannot appear.
    EXPECT_EQ(lengthText(59.5), "1:00");
}

} // namespace
} // namespace sv::test
