/*
 * Plays a generated colour clip in real views and judges the result by colours sampled from the
 * scene. Two views share one VideoPlayer opened through a VideoSlot, and the decoder count shows
 * that the second view adds none. The other test reads the colours of two scaffolds, one of them
 * inside a backdrop.
 */
#include "platform/player/video_slot.h"
#include "support/screens/video_probe.h"

#include "../controls/qml_scene.h"

namespace sv::test {
namespace {

using VideoViews = QmlScene;

TEST_F(VideoViews, ShareOneDecoder) {
    VideoSlot slot;
    const auto player =
        std::make_shared<VideoPlayer>(*services, VideoSource::file(writeColorClip(machine.path("clip.mp4"))));
    ASSERT_TRUE(await(slot.open(player)));
    show(R"(Rectangle { anchors.fill: parent; color: "white" }
            VideoView { id: whole; objectName: "whole"; width: 200; height: 400 }
            VideoView { id: cover; objectName: "cover"; x: 300; width: 200; height: 400; cover: true; visible: false })");
    for (const char* view : {"whole", "cover"})
        item(view)->setProperty("player", QVariant::fromValue(player.get()));
    ASSERT_EVENTUALLY(videoColor(driver, "whole", {0.5, 0.5}) == "red");
    // 0.1 of the height is 40 pixels down of 400, above the fitted picture, so the white page
    // shows. The cover view must have the clip's colour at the same spot.
    EXPECT_EQ(videoColor(driver, "whole", {0.5, 0.1}), "white");

    player->seek(1500ms);
    ASSERT_EVENTUALLY(videoColor(driver, "whole", {0.5, 0.5}) == "green");
    eval("cover.visible = true");
    ASSERT_EVENTUALLY(videoColor(driver, "cover", {0.5, 0.1}) == "green");
    // 1.2 of the width is 240, 40 pixels past the right edge: what cover crops must not spill out.
    EXPECT_EQ(videoColor(driver, "cover", {1.2, 0.5}), "white");
    EXPECT_EQ(VideoPlayer::openDecoders(), 1);

    slot.release();
    ASSERT_EVENTUALLY(videoColor(driver, "cover") == "white" && VideoPlayer::openDecoders() == 0);
}

TEST_F(VideoViews, APageLetsTheInfographicBehindItShow) {
    show(R"(GlamInfographicBackdrop { anchors.fill: parent; image: "assets/images/concept-exploded.jpg"
                CorvelScaffold { id: inside; anchors.fill: parent } }
            CorvelScaffold { id: outside; visible: false })");
    EXPECT_TRUE(becomes("inside.color.a === 0 && outside.color.a === 1"));
}

} // namespace
} // namespace sv::test
