/*
 * Covers the style selection from saved JSON to the record written back, and the preferences
 * through which it reaches other features. Restoring checks saved ids against a catalogue, so the
 * tests build small catalogues and compare the resulting ids in order. The last test goes through
 * an account's store to show that a draft is merged into what is already there.
 */
#include "cloud/catalogs/style_preferences.h"
#include "creation/style/style_selection.h"
#include "support/screens/screen_test.h"

namespace sv::test {
namespace {

QList<IdolStageEntry> catalogue(const QStringList& ids) {
    QList<IdolStageEntry> entries;
    for (const QString& id : ids)
        entries.append({id, "title " + id, "assets/" + id, {}, {}});
    return entries;
}

QString idsOf(const QList<IdolStageEntry>& entries) {
    QStringList ids;
    for (const IdolStageEntry& entry : entries)
        ids << entry.id;
    return ids.join(' ');
}

Json selecting(const QStringList& ids) {
    Json selected = Json::array();
    for (const QString& id : ids)
        selected.push_back({{"id", id}});
    return {{"selected", selected}};
}

TEST(StyleSelection, RestoresTheFirstFiveThatAreStillOffered) {
    const StyleSelection selection(selecting({"g", "gone", "f", "f", "e", "d", "c", "b"}),
                                   catalogue({"a", "b", "c", "d", "e", "f", "g"}));
    // The saved order wins over the catalogue's. The unknown id and the second f are dropped
    // before counting, so c is still the fifth and b is cut off.
    EXPECT_EQ(idsOf(selection.entries()), "g f e d c");
    for (const Json& junk : {Json(), Json(7), Json{{"selected", "a"}, {"portrait", 1}, {"options", 2}}})
        EXPECT_TRUE(StyleSelection(junk, catalogue({"a"})).noInputs()) << junk;
}

TEST(StyleSelection, ComposesTheWishAnewFromWhatIsValid) {
    const Json saved = *parseJson(R"({"selected": [{"id": "a"}], "wish": "stale", "notes": " 밝게 ",
        "countryStyle": "한국", "options": {"의상·분위기": ["무대", "없음", "Y2K", "무대"], "얼굴 특징": 3}})");
    // The saved wish is ignored and built again from the options, country and trimmed notes. 없음
    // and the repeated 무대 disappear, and a group that holds a number or is absent becomes an empty
    // list.
    EXPECT_EQ(StyleSelection(saved, catalogue({"a"})).record(4),
              *parseJson(R"({"portrait": null, "revision": 4,
        "selected": [{"id": "a", "imageRef": "assets/a", "title": "title a"}],
        "options": {"얼굴 특징": [], "헤어·메이크업": [], "의상·분위기": ["무대", "Y2K"], "마음에 든 부분": []},
        "countryStyle": "한국", "notes": "밝게", "wish": "의상·분위기: 무대, Y2K / 국가·문화 스타일: 한국 / 밝게"})"));
    EXPECT_FALSE(StyleSelection({{"notes", QString(240, u'가')}}, {}).isWishTooLong());
}

TEST(StyleSelection, OffersTheFeaturedImagesFirstAndNoHeroes) {
    // The two featured images move to the front, 40 before 64 although the catalogue has them the
    // other way round; the others keep their order.
    EXPECT_EQ(idsOf(styleSelectionEntries(catalogue({"idol.archive-01", "idol.hero-1", "idol.archive-64",
                                                     "idol.fashion-20261031-a", "idol.archive-40"}))),
              "idol.archive-40 idol.archive-64 idol.archive-01 idol.fashion-20261031-a");
}

using StylePreferences = ScreenTest;

TEST_F(StylePreferences, ASaveMergesAndIsReadByOtherFeatures) {
    openAccount();
    await(store().set(stylePreferencesKey, {{"completed", true}, {"wish", 5}}));
    EXPECT_EQ(savedStyleWish(store()), "");
    // A completed flag and a wish that is not text do not amount to a selection.
    EXPECT_FALSE(hasSavedStyleSelection(store().value(stylePreferencesKey)));
    EXPECT_FALSE(hasSavedStyleSelection(selecting({""})));
    EXPECT_TRUE(hasSavedStyleSelection({{"portrait", Json::object()}}));

    await(saveStylePreferenceDraft(session->services().find<CorvelStore>(), selecting({"c", "gone"})));
    EXPECT_EQ(store().value(stylePreferencesKey)["completed"], true);
    EXPECT_TRUE(hasSavedStyleSelection(store().value(stylePreferencesKey)));
    // The saved c comes first, the rest follow in catalogue order, and the id that is not offered
    // adds nothing.
    EXPECT_EQ(idsOf(preferredStyleEntries(catalogue({"a", "b", "c"}), store())), "c a b");
}

} // namespace
} // namespace sv::test
