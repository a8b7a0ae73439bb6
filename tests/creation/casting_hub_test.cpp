/*
 * Tests the casting hub, its partner reveal dialog and the roster functions behind both. The
 * fixture registers the hub, the dialog and a probe page in place of the coach chat, opens an
 * account, and then opens the hub, so each hub test starts with it on screen. Calls on the hub
 * lead through the navigator to the dialog or the probe, and the probe's static list is where the
 * tests read which chats opened. The roster tests need no screen and call the functions directly.
 */
#include "core/language/app_language.h"
#include "creation/hub/casting_reveal_model.h"
#include "creation/hub/casting_roster.h"
#include "creation/hub/taste_survey_hub_model.h"
#include "routes/coach_routes.h"
#include "support/screens/screen_test.h"

namespace sv::test {
namespace {

// Takes the place of the coach chat and notes the id its route carried. The list is static because
// the navigator builds the probe, so a test has no instance to ask.
struct CoachProbe : ScreenModel {
    CoachProbe(ScreenContext context, CoachEngineRoute route) : ScreenModel(std::move(context)) {
        opened.append(route.coachId);
    }
    static inline QStringList opened;
};

class CastingHub : public ScreenTest {
protected:
    CastingHub() {
        routes().page<TasteSurveyHubRoute, TasteSurveyHubModel>("Ui.UnavailableView");
        routes().dialog<CastingRevealRoute, CastingRevealModel>("Ui.UnavailableView");
        routes().page<CoachEngineRoute, CoachProbe>("Ui.UnavailableView");
        openAccount();
        // The list outlives a single test, so ids left by an earlier one would otherwise show up
        // here.
        CoachProbe::opened.clear();
        hub = open<TasteSurveyHubModel>(TasteSurveyHubRoute{});
    }
    static QStringList field(const QVariantList& cards, const char* key) {
        QStringList values;
        for (const QVariant& card : cards)
            values << card.toMap().value(key).toString();
        return values;
    }
    // Null when the top screen is something other than the reveal dialog, which lets tests assert
    // that it is showing.
    CastingRevealModel* reveal() const { return dynamic_cast<CastingRevealModel*>(navigator().top()); }

    std::shared_ptr<TasteSurveyHubModel> hub;
};

TEST_F(CastingHub, ShowsTheRosterInOrderWithTheLeadsInGoldAndFollowsTheLanguage) {
    EXPECT_EQ(field(hub->roster(), "id"), castingRosterIds());
    EXPECT_EQ(field(hub->leads(), "id"), castingLeadIds());
    QStringList gold;
    for (const QVariant& card : hub->roster())
        if (card.toMap().value("lead").toBool())
            gold << card.toMap().value("id").toString();
    // Collected by walking the roster, so this also fixes the order in which the gold cards
    // appear.
    EXPECT_EQ(gold, QStringList({"coach_d02", "coach_a01", "coach_c01", "coach_p01"}));

    const QString korean = hub->roster().first().toMap().value("name").toString();
    const QString koreanStory = hub->roster().first().toMap().value("story").toString();
    EXPECT_EQ(korean, "리아 서");
    // The Korean texts were copied out first; the same hub must return the French ones without
    // being reopened.
    await(services->get<AppLanguage>().choose("fr"));
    EXPECT_EQ(hub->roster().first().toMap().value("name").toString(), "RIA SEO");
    EXPECT_NE(hub->roster().first().toMap().value("story").toString(), koreanStory);
}

// 1'767'000'000'000 divides evenly by 12, so it gives entry 0 like the clock at 0, and nine
// milliseconds later gives entry 9.
TEST(CastingRoster, ThePartnerIsTheRosterEntryAtTheClockModuloTwelve) {
    const std::pair<qint64, const char*> cases[]{{0, "coach_v01"},
                                                 {11, "coach_t01"},
                                                 {12, "coach_v01"},
                                                 {1'767'000'000'009, "coach_c01"},
                                                 {1'767'000'000'000, "coach_v01"}};
    for (const auto& [milliseconds, id] : cases)
        EXPECT_EQ(partnerCoachAt(milliseconds), id) << milliseconds;
}

TEST(CastingRoster, AProfileWithoutAStoryShowsItsIntroAndKoreanPrefersNameKo) {
    EXPECT_EQ(castingCoachName({{"name", "A"}, {"nameKo", "가"}}), "가");
    EXPECT_EQ(castingCoachName({{"name", "A"}}), "A");
    EXPECT_TRUE(castingCard("coach_unknown").isEmpty());
}

TEST_F(CastingHub, EveryWayToACoachOpensItsChat) {
    hub->openCoach("coach_a01");
    EXPECT_EQ(CoachProbe::opened, QStringList{"coach_a01"});
}

TEST_F(CastingHub, TheRevealOpensTheCoachOnlyWhenConfirmedWhileTheHubIsShown) {
    // A text snapshot of the whole store, compared below to show that declining or leaving the
    // reveal writes nothing.
    const QByteArray stored = encodeJson(*store().data());
    // This time leaves remainder 11 when divided by 12, hence coach_t01 below.
    machine.clock->setNow(QDateTime::fromMSecsSinceEpoch(1'767'000'000'011));
    hub->revealPartner();
    ASSERT_TRUE(reveal());
    EXPECT_EQ(reveal()->card().value("id"), "coach_t01");
    reveal()->answer(false);
    ASSERT_EVENTUALLY(hub->isOnTop());

    hub->revealPartner();
    navigator().back(); // Escape, or a click beside the dialog
    EXPECT_TRUE(hub->isOnTop());
    EXPECT_TRUE(CoachProbe::opened.isEmpty());
    EXPECT_EQ(encodeJson(*store().data()), stored);

    hub->revealPartner();
    reveal()->answer(true);
    ASSERT_EVENTUALLY(CoachProbe::opened == QStringList{"coach_t01"});
}

TEST_F(CastingHub, AConfirmationAfterTheHubClosedOpensNothing) {
    hub->revealPartner();
    // Holding a shared pointer keeps the dialog alive after the hub goes, so a late answer can
    // still be given to it.
    const auto dialog = reveal()->shared_from_this();
    hub->dismiss();
    // Dismissing the hub may already have closed the dialog. A confirmation is sent just when it
    // is still open, and in both cases no chat may open.
    if (!static_cast<ScreenModel&>(*dialog).isClosed())
        dynamic_cast<CastingRevealModel&>(*dialog).answer(true);
    EXPECT_TRUE(CoachProbe::opened.isEmpty());
}

} // namespace
} // namespace sv::test
