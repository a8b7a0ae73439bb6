/*
 * Drives the date picker, a sheet over a page and a dialog over a page with presses, pointer moves
 * and the Escape key. Each test starts the app, opens its routes and then checks the answer or
 * what still reacts.
 */
#include "routes/common_routes.h"
#include "support/journey/journey.h"
#include "ui/guides/call/guide_call.h"

#include <QTest>

namespace sv::test {
namespace {

using ControlsJourney = Journey;

TEST_F(ControlsJourney, TheDatePickerAnswersWithADayOrWithNothing) {
    start();
    const DatePickerRoute birth{.helpText = "Date of birth",
                                .first = {1906, 1, 1},
                                .last = {2026, 12, 26},
                                .initial = {2008, 12, 26}};

    auto picked = navigator().open(birth);
    press("date-years");
    press("date-year-2001");
    // A chosen year keeps the month: from December 2008 the picker goes to December 2001, and one
    // step back gives November.
    press("date-previous-month");
    press("date-day-7");
    ASSERT_EVENTUALLY(showsText("November 7, 2001"));
    press("date-confirm");
    EXPECT_EQ(await(std::move(picked)), QDate(2001, 11, 7));

    auto cancelled = navigator().open(birth);
    press("date-day-7");
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(await(std::move(cancelled)), std::nullopt);
}

TEST_F(ControlsJourney, ASheetsHandleClosesTheSheetAndNotThePageUnderIt) {
    start();
    navigator().open(LanguagePacksRoute{});
    navigator().open(GuideCallRoute{});
    press("sheet-handle");
    ASSERT_EVENTUALLY(!shows("sheet-handle"));
    EXPECT_TRUE(shows("language-pack-es"));
}

TEST_F(ControlsJourney, ThePageUnderADialogDoesNotAnswerThePointer) {
    start();
    navigator().open(LanguagePacksRoute{});
    hover("language-pack-es");
    // The tile must be seen hovered first; otherwise the false at the end would also hold for a
    // tile that never reacts.
    const QQuickItem* tile = item("language-pack-es");
    ASSERT_EVENTUALLY(tile->property("hovered").toBool());

    navigator().open(ConfirmRoute{.title = "Sure?", .confirmLabel = "Yes"});
    hover("confirm-yes");
    QTest::mouseMove(&window(), tile->mapToScene({40, 20}).toPoint());
    EXPECT_FALSE(tile->property("hovered").toBool());
}

} // namespace
} // namespace sv::test
