/*
 * Opens the coaching hub, once as a view of the desktop shell and once as a page of its own, and
 * checks the casting it shows. The fixture reads the order of the tiles from their places in the
 * scene, and the stored data as one block of bytes. The requested routes then tell whether a press
 * led to a coach's chat and to which coach.
 */
#include "creation/hub/casting_roster.h"
#include "desktop/shell/pc_desktop_shell.h"
#include "routes/coach_routes.h"
#include "routes/creation_routes.h"
#include "support/journey/journey.h"

namespace sv::test {
namespace {

class Casting : public Journey {
protected:
    void openCoaching() {
        service<PcDesktopShell>().openView(5);
        item("taste-survey-hub");
        settle();
    }
    /// The keys that `prefix` begins, from left to right and top to bottom as they are shown.
    QStringList shownInOrder(const QString& prefix, const QStringList& ids) const {
        QList<std::pair<QPointF, QString>> places;
        for (const QString& id : ids)
            places.append({item(prefix + id)->mapToScene({0, 0}), id});
        // The vertical place is rounded so that tiles of one row compare equal there and the
        // horizontal place decides. Tiles at (200, 10.2) and (0, 10.4) both get 10, so the second
        // comes first.
        std::ranges::sort(places, [](const auto& a, const auto& b) {
            return std::pair(qRound(a.first.y()), a.first.x()) < std::pair(qRound(b.first.y()), b.first.x());
        });
        QStringList order;
        for (const auto& place : places)
            order << place.second;
        return order;
    }
    // Encodes everything the store holds, so comparing two results shows a change under any key.
    QByteArray storeFiles() const { return encodeJson(*store().data()); }
};

TEST_F(Casting, TheCoachingViewCastsTheRosterAndTheRevealOpensOnlyWhatIsConfirmed) {
    machine.platform.deviceLanguage = "ko_KR";
    signIn();
    openCoaching();
    EXPECT_EQ(shownInOrder("casting-featured-", castingLeadIds()), castingLeadIds());
    EXPECT_EQ(shownInOrder("casting-roster-", castingRosterIds()), castingRosterIds());
    EXPECT_TRUE(
        showsText("리아 서") &&
        showsText("대표 코치 4명부터 만나 보세요. 코치를 고르면 코치의 질문에 답하고 조언을 받아요."));

    // The reveal is closed in two ways, by Escape and by its button; neither may open the chat or
    // change the store.
    const QByteArray before = storeFiles();
    press("casting-coach-secret");
    item("casting-reveal");
    pressKey(Qt::Key_Escape);
    ASSERT_EVENTUALLY(!shows("casting-reveal"));
    press("casting-coach-secret");
    press("casting-reveal-close");
    ASSERT_EVENTUALLY(!shows("casting-reveal"));
    EXPECT_NE(requested.last().first, CoachEngineRoute::name);
    EXPECT_EQ(storeFiles(), before);

    // The time picks the revealed coach, so it is set before the press.
    machine.clock->setNow(QDateTime::fromMSecsSinceEpoch(1'767'000'000'003)); // index 3
    press("casting-coach-secret");
    item("casting-reveal");
    EXPECT_TRUE(showsText("테오 류"));
    press("casting-reveal-start");
    ASSERT_EVENTUALLY(requested.last().first == CoachEngineRoute::name);
    EXPECT_EQ(std::any_cast<CoachEngineRoute>(requested.last().second).coachId, "coach_d02");
    EXPECT_EQ(storeFiles(), before);

    for (const char* key : {"casting-featured-portrait-coach_p01", "casting-featured-start-coach_p01",
                            "casting-roster-coach_p01"}) {
        // The chat opens over the hub; Back leads to it again.
        if (navigator().names().last() == CoachEngineRoute::name)
            navigator().back();
        ASSERT_EVENTUALLY(shows(key));
        // An old request for the same coach would otherwise pass both checks below.
        requested.clear();
        press(key);
        ASSERT_EVENTUALLY(!requested.isEmpty() && requested.last().first == CoachEngineRoute::name);
        EXPECT_EQ(std::any_cast<CoachEngineRoute>(requested.last().second).coachId, "coach_p01") << key;
    }
}

TEST_F(Casting, TheHubSpeaksTheLanguageOfTheAppAndHasItsOwnBarAsAPage) {
    machine.platform.deviceLanguage = "en-US";
    start();
    navigator().open(TasteSurveyHubRoute{});
    item("taste-survey-hub");
    EXPECT_TRUE(showsText("COACHING"));
    ASSERT_EVENTUALLY(showsText("RIA SEO") && showsText("Who will be my partner coach?"));
}

} // namespace
} // namespace sv::test
