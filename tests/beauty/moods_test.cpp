/*
 * Checks which images the beauty moods pick, what texts and keys they carry, and how a mood's
 * picture is copied. A generated catalogue goes through beautyMoodSelections, and one resulting
 * selection is compared with exact keys, wishes and film data. The last test copies a picture into
 * the signed-in member's store twice, then alters the stored file and copies again. The fixture
 * connects the services to a sandbox before it opens the account.
 */
#include "base/digest.h"
#include "base/files.h"
#include "beauty/moods/mood_copy.h"
#include "beauty/moods/mood_selection.h"
#include "cloud/content/published_content.h"
#include "cloud/content/stage_source_loader.h"
#include "core/language/app_language.h"
#include "support/basics/sandbox_fixture.h"
#include "support/screens/screen_test.h"

#include <QDir>
#include <QFileInfo>

namespace sv::test {
namespace {

// The index is part of each filled string, so an expected name such as e12.png also tells which
// place in the list was picked.
QList<IdolStageEntry> catalogue(int count) {
    QList<IdolStageEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.append({QString("e%1").arg(i),
                        QString("E%1").arg(i),
                        QString("assets/images/e%1.png").arg(i),
                        QString("assets/images/e%1.png").arg(i),
                        {}});
    return entries;
}

QStringList imagesOf(const QList<BeautyMoodSelection>& moods) {
    QStringList images;
    for (const BeautyMoodSelection& mood : moods)
        images << mood.image.section('/', -1);
    return images;
}

struct Moods : ScreenTest {
    Moods() {
        connectToSandbox(*services, sandbox);
        openAccount(sandbox.memberId());
    }
    TestSandbox sandbox;
    const PublishedContent& content() const { return services->get<PublishedContent>(); }
};

TEST_F(Moods, EachMoodStepsFromTheLooksPlace) {
    struct Case {
        int count;
        QString look;
        QStringList images;
    };
    // The moods lie 5, 12 and 19 places after the look and wrap at the end of the list: from place
    // 75 of 81 they reach 80, 87 - 81 = 6 and 94 - 81 = 13. A look that is not in the list gives
    // the same picks as place 0.
    for (const Case& c : {Case{20, "assets/images/e0.png", {"e5.png", "e12.png", "e19.png"}},
                          Case{81, "assets/images/e75.png", {"e80.png", "e6.png", "e13.png"}},
                          Case{20, "assets/images/elsewhere.png", {"e5.png", "e12.png", "e19.png"}},
                          Case{3, "assets/images/e1.png", {"e0.png", "e1.png", "e2.png"}}}) {
        SCOPED_TRACE(c.look.toStdString());
        EXPECT_EQ(imagesOf(beautyMoodSelections(catalogue(c.count), content(), c.look)), c.images);
    }
    EXPECT_TRUE(beautyMoodSelections({}, content(), "assets/images/e0.png").isEmpty());

    EXPECT_EQ(beautyPreviewAssets("assets/images/idol-archive-01.png"),
              QStringList({"assets/images/idol-archive-06.png", "assets/images/idol-archive-13.png",
                           "assets/images/idol-archive-20.png"}));
    // The numbered files wrap after 79: 79 + 5 = 84, and 84 - 79 = 5.
    EXPECT_EQ(beautyPreviewAssets("assets/images/idol-archive-79.png").first(),
              "assets/images/idol-archive-05.png");
    EXPECT_EQ(beautyPreviewAssets("other.png").first(), "assets/images/idol-archive-06.png");
}

TEST_F(Moods, CarryTheirWishPlanAndKeys) {
    const QList<BeautyMoodSelection> moods =
        beautyMoodSelections(catalogue(20), content(), "assets/images/idol-archive-07.png");
    BeautyMoodSelection rose = moods[0];
    // The selection id ends in the image's file name, so a fixed image makes the keys below
    // predictable.
    rose.image = "assets/images/idol-archive-07.png";
    EXPECT_EQ(rose.selectionId(), "idol-mood-v1:rose:idol-archive-07.png");
    EXPECT_EQ(quickStudioSelectionKey(rose.selectionId()),
              "quickStudioR4:idol-mood-v1:rose:idol-archive-07.png");
    EXPECT_EQ(quickStudioSelectionKey("s", "v2"), "quickStudioR4:s:v2");
    EXPECT_EQ(moods[1].tone, "nude");

    EXPECT_TRUE(rose.imageWish().startsWith("ROSE GLOW. 은은한 로즈"));
    await(services->get<AppLanguage>().choose("es"));
    // The wish is worked out when it is asked for: the same object changes its text once the
    // language changes. Spanish gets the English text.
    EXPECT_EQ(rose.imageWish(),
              "ROSE GLOW. Soft rose colors and gentle editorial light. Preserve my face, apparent "
              "age and skin tone, with natural skin texture.");

    const Json plan = rose.filmPlan("dance");
    // Comparing the dumped text fixes the order of the keys as well as their values.
    EXPECT_EQ(
        plan.dump(),
        R"({"field":"dance","keywords":"ROSE GLOW","seconds":8,"filmTemplate":"magazine",)"
        R"("sourceSelectionId":"idol-mood-v1:rose:idol-archive-07.png","sourceSelectionTitle":"ROSE GLOW"})");
    const Json survey = rose.filmSurvey("dance", "d1");
    EXPECT_EQ(survey["creativeChoices"].dump(), R"({"look":"chic","framing":"half"})");
    EXPECT_EQ(survey["scene"]["id"], "idol-mood-rose");
    EXPECT_EQ(BeautyMoodSelection::from(rose.snapshot()), rose);
}

TEST_F(Moods, TheCopyIsNamedByItsBytesAndNeverReplaced) {
    auto& loader = services->get<IdolStageSourceLoader>();
    const BeautyMoodSelection mood{"rose", "ROSE GLOW", "assets/images/idol-archive-07.png", "rose", "", ""};
    const auto store = session->services().find<CorvelStore>();

    const QString path = await(copyBeautyMoodSource(store, &loader, mood));
    const QByteArray bytes = readFile(path);
    EXPECT_EQ(QFileInfo(path).fileName(), "idol-mood-" + sha256Hex(bytes) + ".png");
    EXPECT_EQ(await(copyBeautyMoodSource(store, &loader, mood)), path);
    EXPECT_TRUE(QDir(store->folder()).entryList({"*.partial"}, QDir::Files).isEmpty());

    // The name still holds the digest of the old bytes, so name and content now disagree. The copy
    // must fail and leave the altered file as it is.
    writeFileAtomically(path, "other bytes");
    EXPECT_EQ(failureOf(copyBeautyMoodSource(store, &loader, mood)),
              "보관된 원본을 확인하지 못했습니다. 다른 이미지로 바꾸지 않았습니다.");
    EXPECT_EQ(readFile(path), "other bytes");
}

} // namespace
} // namespace sv::test
