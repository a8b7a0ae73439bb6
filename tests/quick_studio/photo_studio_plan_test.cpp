/*
 * Checks the montage plan: which photos, texts and styles it accepts, what makes two plans the
 * same clip, and how a long summary is cut to a caption. Validation throws a FormatError with the
 * message for the member, while the fingerprint and the payload are read from the plan without
 * validating it first.
 */
#include "base/errors.h"
#include "film/request/director_plan.h"
#include "quick_studio/montage/photo_studio_plan.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

PhotoStudioPlan planOf(QStringList images, QString title = "MY FIRST TAKE", QString caption = {},
                       QString style = "clean") {
    return {std::move(images), std::move(title), std::move(caption), std::move(style), std::nullopt};
}

TEST(PhotoStudioPlan, ChecksPhotosTextsAndStyle) {
    struct Case {
        PhotoStudioPlan plan;
        const char* failure;
    };
    // A null failure marks a plan that must pass. The accepted rows sit on the limits of 5 photos,
    // 80 title characters and 180 caption characters, and the refused rows go one beyond. An empty
    // photo name and a title of spaces are refused too.
    const Case cases[] = {
        {planOf({"a"}), nullptr},
        {planOf({"a", "b", "c", "d", "e"}, QString(80, u't'), QString(180, u'c'), "neon"), nullptr},
        {planOf({}), "사진 1~5장을 선택해 주세요."},
        {planOf({"a", "b", "c", "d", "e", "f"}), "사진 1~5장을 선택해 주세요."},
        {planOf({"a", ""}), "사진 1~5장을 선택해 주세요."},
        {planOf({"a"}, "   "), "제목과 소개 문구를 확인해 주세요."},
        {planOf({"a"}, QString(81, u't')), "제목과 소개 문구를 확인해 주세요."},
        {planOf({"a"}, "t", QString(181, u'c')), "제목과 소개 문구를 확인해 주세요."},
        {planOf({"a"}, "t", "", "retro"), "제목과 소개 문구를 확인해 주세요."},
    };
    for (const Case& c : cases) {
        try {
            c.plan.validate();
            EXPECT_EQ(c.failure, nullptr) << c.plan.fingerprint().toStdString();
        } catch (const FormatError& failure) {
            EXPECT_EQ(failure.message(), c.failure);
        }
    }
}

TEST(PhotoStudioPlan, IsTheSameClipExactlyWhenItsTrimmedPayloadIs) {
    EXPECT_EQ(planOf({"a"}, " Title ").fingerprint(), planOf({"a"}, "Title").fingerprint());
    // The order of the photos is part of the clip, so swapping two of them gives another
    // fingerprint.
    EXPECT_NE(planOf({"a", "b"}).fingerprint(), planOf({"b", "a"}).fingerprint());
    const Json payload = planOf({"a"}).payload();
    // Collects the keys in iteration order, so the check covers their order as well as their
    // names.
    std::vector<std::string> keys;
    for (const auto& [key, value] : payload.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"images", "title", "caption", "style", "audio", "direction",
                                              "video"}));
    EXPECT_EQ(payload["direction"], film::defaultDirectorPlan().toJson());
    EXPECT_EQ(valueAt(payload["direction"], "version"), 1);
    EXPECT_TRUE(payload["direction"].contains("editorial"));
    EXPECT_EQ(payload["direction"]["shots"][1]["camera"], "left");
}

TEST(PhotoStudioPlan, CutsACoachingSummaryBetweenWholeCharacters) {
    const QString exact(180, u'a');
    EXPECT_EQ(captionFrom(exact), exact);
    // The emoji is three surrogate pairs and two joiners, 8 UTF-16 units, so this string has 186.
    // The ellipsis leaves room for 179: the 178 letters fit, but the emoji would have to be split,
    // so the caption ends at 179 units in all.
    const QString long181 = QString(178, u'a') + "👩‍👩‍👧";
    const QString caption = captionFrom(long181);
    EXPECT_LE(caption.size(), 180);
    EXPECT_EQ(caption, QString(178, u'a') + "…") << "the family emoji is one character and goes whole";
    // With plain letters the cut uses the full room: 179 letters and the ellipsis make 180.
    EXPECT_EQ(captionFrom(QString(181, u'a')), QString(179, u'a') + "…");
}

} // namespace
} // namespace sv
