#include "support/journey/journey.h"

namespace sv::test {
namespace {

struct Leaving : Journey {};

// The theater's banners measure the gate titles while Photo Select's labels are alive below them.
TEST_F(Leaving, HomeFromAPageAboveLivePhotoSelectLeavesItUsable) {
    resize({1366, 768});
    start();
    for (int round = 0; round < 3; ++round) {
        press("pc-photo-select");
        item("style-pc-page");
        navigator().openByName("template-h3");
        item("template-h3");
        settle();
        press("overlay-home");
        ASSERT_TRUE(waitUntil([this] { return !navigator().canPop(); }));
        settle();
    }
    press("pc-photo-select");
    EXPECT_TRUE(item("style-pc-page"));
}

} // namespace
} // namespace sv::test
