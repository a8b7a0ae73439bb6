/*
 * Drives the coach's embedded models, namely the preferences panel, the profile card and the
 * report, through the navigator and store of a running screen. A test builds a route, has the top
 * page embed it, and compares the model it gets back with the stored state or with the words a
 * user would read. The fixture registers the coach's routes and opens a member's account before
 * any test body runs. The panel writes to that account's store, so its tests look there as well as
 * at the panel.
 */
#include "coach/coach_module.h"
#include "coach/preferences/preferences_model.h"
#include "coach/profile/profile_card_model.h"
#include "coach/report/coaching_report_model.h"
#include "core/language/app_language.h"
#include "core/store/corvel_store.h"
#include "support/screens/screen_test.h"

namespace sv::test {
namespace {

struct CoachPieces : ScreenTest {
    CoachPieces() {
        registerCoachRoutes(routes());
        openAccount("member");
    }

    // The cast is to a reference, so a route that yields another kind of model throws
    // std::bad_cast and ends the test there, instead of passing on a null pointer.
    template <typename Model, Route R>
    Model& embedded(R route) {
        return dynamic_cast<Model&>(*navigator().top()->embed(std::move(route)));
    }
};

TEST_F(CoachPieces, PreferencesSaveOnceForTwoPressesAndResetToTheDefaults) {
    // The account is filled before the panel is embedded, so the panel starts from stored values:
    // "detailed" shows as tone 2. The acting entry belongs to another field and must come through
    // both the save and the reset.
    await(store().set("coachPreferences",
                      {{"tone", "detailed"}, {"experienceByField", {{"acting", "beginner"}}}}));
    auto& panel = embedded<CoachPreferencesModel>(CoachPreferencesRoute{.field = "dance"});
    EXPECT_EQ(panel.tone(), 2);
    // Choices are positions in the offered lists. Position 3 of the age bands follows "no choice",
    // under 18 and 18 to 29, so it is stored as "30_44"; position 1 of the experiences is stored
    // as "beginner" under the route's field, dance.
    panel.choose("ageBand", 3);
    panel.choose("experience", 1);
    int writes = 0;
    QObject::connect(&store(), &CorvelStore::changed, [&writes] { ++writes; });
    // Both writes start before either is awaited, like a double press. The second has to finish as
    // well, but the store may report just one change.
    auto first = panel.write(false);
    auto second = panel.write(false);
    await(std::move(first));
    await(std::move(second));
    EXPECT_EQ(writes, 1);
    // The dumped text is compared, so the order of the keys counts as well as their values.
    EXPECT_EQ(
        store().value("coachPreferences").dump(),
        R"({"ageBand":"30_44","tone":"detailed","experienceByField":{"acting":"beginner","dance":"beginner"}})");
    EXPECT_EQ(panel.message(), "저장했습니다.");

    // With true the panel resets instead of saving. It drops its own choices, back to position 0
    // for all three, but leaves the experience stored for acting.
    await(panel.write(true));
    EXPECT_EQ(panel.resetCount(), 1);
    EXPECT_EQ(panel.ageBand() + panel.tone() + panel.experience(), 0);
    EXPECT_EQ(store().value("coachPreferences")["experienceByField"]["acting"], "beginner");
    EXPECT_EQ(panel.message(), "초기화했습니다.");
}

TEST_F(CoachPieces, InEnglishThePanelOffersItsChoicesAsWritten) {
    // The language is switched before the panel exists, so the Korean labels below cannot be left
    // over from an earlier language: the model hands out its source texts even in English.
    await(services->get<AppLanguage>().choose("en"));
    auto& panel = embedded<CoachPreferencesModel>(CoachPreferencesRoute{.field = "dance"});
    const auto labels = [](const QVariantList& entries) {
        QStringList shown;
        for (const QVariant& entry : entries)
            shown << entry.toMap()["label"].toString();
        return shown;
    };
    EXPECT_EQ(labels(panel.ageBands()),
              QStringList({"선택 안 함", "18세 미만", "18~29세", "30~44세", "45~59세", "60세 이상"}));
    EXPECT_EQ(labels(panel.tones()), QStringList({"편안하게", "간단히", "자세히"}));
    EXPECT_EQ(labels(panel.experiences()),
              QStringList({"선택 안 함", "처음이에요", "다시 시작해요", "경험이 있어요"}));
}

TEST_F(CoachPieces, ACardFallsBackToTheOlderTableAndOtherwiseShowsNothing) {
    // Each case names an id, the table expected to answer and a key that only needs to be present
    // in the profile. "coach_d01" is found in the roster, "d1" only in the older table, and
    // "nobody" in neither, which leaves the kind empty.
    const std::tuple<QString, QString, QString> cases[] = {
        {"coach_d01", "roster", "name"}, {"d1", "older", "title"}, {"nobody", "", ""}};
    for (const auto& [id, kind, field] : cases) {
        auto& card = embedded<CoachProfileCardModel>(CoachProfileCardRoute{.coachId = id});
        EXPECT_EQ(card.kind(), kind) << id.toStdString();
        EXPECT_EQ(card.profile().contains(field), !field.isEmpty()) << id.toStdString();
        EXPECT_FALSE(card.isStartable());
    }
    // A start callback on the route is what makes a card startable; the cards above were given
    // none.
    auto& older = embedded<CoachProfileCardModel>(CoachProfileCardRoute{.coachId = "d3", .onStart = [] {}});
    EXPECT_TRUE(older.isStartable());
    EXPECT_EQ(older.profile()["foundation"], "기본 스탠스 · 발의 경로와 무게 이동 · 두 가지 스텝 연결");
}

TEST_F(CoachPieces, AReportWithoutListsStillHasItsHeadingsAndNumbersTheSteps) {
    const auto texts = [this](const Json& coaching) {
        QStringList lines;
        for (const QVariant& line : embedded<CoachingReportModel>(CoachingReportRoute{coaching}).lines()) {
            // Gap lines only space the report out, so they are left out and the lists below hold
            // nothing but text.
            if (line.toMap()["style"] != "gap")
                lines << line.toMap()["text"].toString();
        }
        return lines;
    };
    // Neither a basis nor any list is given. The title falls back to the one for material, and the
    // practice heading stands with nothing under it.
    EXPECT_EQ(texts({{"focus", "초점"}, {"nextCapture", "다음"}}),
              QStringList({"자료 기반 · 나의 코칭 노트", "초점", "오늘의 연습", "다음 촬영 과제", "다음"}));
    // The bare 3 among the criteria is not an object and must not upset the report. The status "x"
    // is unknown, so that criterion reads as needing more material.
    const QStringList full =
        texts(Json::parse(R"({"basis":"survey","criteria":[3,{"name":"시선","status":"x"}],
        "exercises":[{"title":"연습","minutes":5,"steps":["a","b","c"],"successCheck":"끝"}]})"));
    EXPECT_EQ(full.mid(0, 1), QStringList("설문 기반 · 나의 시작 계획"));
    EXPECT_TRUE(full.contains("시선 · 추가 자료 필요"));
    // If the exercise's title were missing, indexOf would give -1 and the slice would start at the
    // report's title, so the comparison would still fail.
    EXPECT_EQ(full.mid(full.indexOf("연습 · 5분") + 1, 4),
              QStringList({"1. a", "2. b", "3. c", "확인 포인트 · 끝"}));
    // A key that is null and a key that is absent have to read alike, so the evidence and the
    // success check are each tried both ways.
    const QStringList missing =
        texts(Json::parse(R"({"criteria":[{"name":"시선","evidence":null},{"name":"표정"}],
        "exercises":[{"title":"호흡","steps":["a"]},{"title":"발성","successCheck":null}]})"));
    EXPECT_FALSE(missing.join("|").contains("null")) << missing.join("|").toStdString();
    EXPECT_EQ(missing.mid(missing.indexOf("시선 · 추가 자료 필요"), 2),
              QStringList({"시선 · 추가 자료 필요", "표정 · 추가 자료 필요"}))
        << "a criterion without evidence has no line under it";
    EXPECT_TRUE(missing.contains("호흡")) << "an exercise without minutes shows its title alone";
    EXPECT_FALSE(missing.join("|").contains("확인 포인트"))
        << "an exercise without a check has no check line";
}

} // namespace
} // namespace sv::test
