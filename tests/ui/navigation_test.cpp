/*
 * Checks the page stack and the helpers that hang on a page's life. Most tests open small probe
 * pages through the navigator, then close, cover or replace them and read what the waiting caller
 * received. Time comes from the machine's test clock, so timers and notices move only when a test
 * advances it. The later tests cover the lane that runs a page's actions one at a time, with and
 * without a dialog, and the last one checks how a row model moves between lists.
 */
#include "base/files.h"
#include "routes/common_routes.h"
#include "support/screens/screen_test.h"
#include "ui/language/language_model.h"
#include "ui/navigation/busy_lane.h"
#include "ui/navigation/home_controller.h"
#include "ui/navigation/route_observer.h"

#include <QAbstractItemModelTester>

namespace sv::test {
namespace {

// `Result` makes an opening answer with an optional int, which is empty when the page goes without
// finishing. The route has no `fromJson`, so it can be opened by name but not with arguments.
struct ProbeRoute {
    static constexpr auto name = "probe";
    using Result = int;
};

// `fromJson` is what lets this route be opened from outside with arguments.
struct ReadRoute {
    static constexpr auto name = "read";

    QString word;

    static ReadRoute fromJson(const Json& arguments) { return {textAt(arguments, "word")}; }
};

struct ReadModel : ScreenModel {
    ReadModel(ScreenContext context, ReadRoute route) : ScreenModel(std::move(context)), word(route.word) {}

    QString word;
};

// The fixture registers no page for this route, so opening it must end in the notice about an
// unavailable function.
struct UnownedRoute {
    static constexpr auto name = "unowned";
};

// A page whose refusal to go back is set from the test, and whose timer shows whether it still
// runs.
struct ProbeModel : ScreenModel {
    using ScreenModel::ScreenModel;

    // Asked when the member goes back. Going home or dismissing the page does not depend on it.
    bool mayGoBack() override { return !busy; }
    void start() override {
        poll = every(1s, [this] { ++polls; });
    }

    bool busy = false;
    int polls = 0;
    Timer poll;
};

class Navigation : public ScreenTest {
protected:
    Navigation() {
        // The routes share one view name because these tests look at the models and not at what is
        // drawn.
        routes().page<ProbeRoute, ProbeModel>("Ui.UnavailableView");
        routes().page<ReadRoute, ReadModel>("Ui.UnavailableView");
        openAccount();
    }
};

TEST_F(Navigation, ACallerGetsTheResultOrNothing) {
    const auto caller = open<ProbeModel>(ProbeRoute{});
    auto answered = caller->open(ProbeRoute{});
    // The caller is covered as soon as `open` returns, before its task is awaited.
    EXPECT_TRUE(caller->isCovered());
    navigator().top()->finish<ProbeRoute>(7);
    EXPECT_EQ(await(std::move(answered)), 7);

    auto replaced = caller->open(ProbeRoute{});
    // The replacement clears the caller as well as the page above it. The earlier wait therefore
    // ends with nothing, and the caller is neither covered nor on top.
    auto orphaned = caller->open(ConfirmRoute{}, {.replace = true});
    EXPECT_EQ(await(std::move(replaced)), std::nullopt);
    EXPECT_FALSE(caller->isCovered() || caller->isOnTop());
    // Changing the account ends a wait whose caller has already left the stack; otherwise it would
    // hang for good.
    openAccount("mina");
    EXPECT_EQ(await(std::move(orphaned)), std::nullopt);
}

TEST_F(Navigation, BackMayBeRefusedButHomeMayNot) {
    const auto page = open<ProbeModel>(ProbeRoute{});
    page->busy = true;
    navigator().back();
    EXPECT_TRUE(page->isOnTop());

    int homes = 0;
    auto& home = services->get<CorvelHomeController>();
    home.attach(*page, {.home = [&] { ++homes; }});
    // Detaching with a page that is not the attached one must leave the handler in place, or
    // `homes` would stay 0. The page opened for this also lies on the stack and has to go on the
    // way home, together with the busy one.
    home.detach(*open<ProbeModel>(ProbeRoute{}));
    returnToCorvelHome(*page);
    EXPECT_EQ(homes, 1);
    EXPECT_FALSE(navigator().canPop());
}

TEST_F(Navigation, ClosingStopsTimersEndsWaitsAndClosesWhatIsEmbedded) {
    const auto page = open<ProbeModel>(ProbeRoute{});
    const auto* inner = static_cast<ProbeModel*>(page->embed(ProbeRoute{}));
    auto wait = page->delay(1h);
    machine.clock->advance(2s);
    page->dismiss();
    machine.clock->advance(2s);

    // Both models poll once a second. Two seconds before the dismissal give 2 + 2 = 4, and the two
    // seconds after it must add nothing, also for the embedded page.
    EXPECT_EQ(page->polls + inner->polls, 4);
    // The wait of one hour ends at once with false, which tells the waiting code that the time did
    // not pass.
    EXPECT_FALSE(await(std::move(wait)));
    EXPECT_FALSE(inner->isCurrent());
    EXPECT_EQ(machine.clock->activeTimers(), 0);
}

// What a screen puts in its temporary folder, such as a picked photo's scaled copy, goes with it.
TEST_F(Navigation, AScreensTemporaryFilesGoWithIt) {
    // A weak pointer sees the page's end without delaying it. The inner block matters: its shared
    // pointer must be gone before the page can expire.
    std::weak_ptr<ProbeModel> closed;
    QString folder;
    {
        const auto page = open<ProbeModel>(ProbeRoute{});
        folder = page->platform().folders.temporary;
        EXPECT_EQ(QFileInfo(folder).path(), machine.platform.folders.temporary);
        EXPECT_NE(open<ProbeModel>(ProbeRoute{})->platform().folders.temporary, folder);
        createFolder(folder + "/inner");
        writeFileAtomically(folder + "/inner/picked.jpg", "x");
        closed = page;
        page->dismiss();
        EXPECT_TRUE(QFileInfo::exists(folder + "/inner/picked.jpg")) << "while its tasks may still read it";
    }
    // The folder is removed with the model itself and not at the dismissal, so the check waits
    // until the last owner has let go.
    ASSERT_EVENTUALLY(closed.expired());
    EXPECT_FALSE(QFileInfo::exists(folder));
    // Each page has a folder of its own below the machine's, and removing it must leave the parent
    // standing.
    EXPECT_TRUE(QFileInfo(machine.platform.folders.temporary).isDir());
}

TEST_F(Navigation, AnObserverTellsItsSubscribersWhatCameOverThemUntilTheyClose) {
    RouteObserver observer;
    observer.observe(navigator());
    const auto page = open<ProbeModel>(ProbeRoute{});
    QList<bool> heard;
    observer.subscribe(*page, [&](bool onTop) { heard << onTop; });

    auto confirmed = page->open(ConfirmRoute{});
    navigator().back();
    const auto above = open<ProbeModel>(ProbeRoute{});
    above->dismiss();
    // The confirmation covers the page (false) and goes back (true); the second page covers it
    // (false) and is dismissed (true).
    EXPECT_EQ(heard, QList<bool>({false, true, false, true}));

    // Closing the page ends its subscription without a call to the observer, so the next opening
    // adds no fifth entry.
    page->dismiss();
    EXPECT_EQ(observer.subscribers(), 0);
    open<ProbeModel>(ProbeRoute{});
    EXPECT_EQ(heard.size(), 4);
}

TEST_F(Navigation, ADestinationWithoutAnOwnerGivesOneNotice) {
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(await(navigator().open(UnownedRoute{})), std::nullopt);
    EXPECT_EQ(notice(), "이 버전에서는 사용할 수 없는 기능입니다.");
    // One wait of four seconds leaves no notice at all, so the second opening has not queued
    // another behind the first.
    machine.clock->advance(4s);
    EXPECT_EQ(notice(), "");
}

// As the benchmark's probe opens a page that no control leads to: by name, through the meta-object system.
TEST_F(Navigation, ADestinationOpensByNameFromOutside) {
    // The method is looked up by its name and parameter types at run time. Renaming `openNamed` or
    // changing its parameters breaks such callers without a compile error.
    ASSERT_TRUE(QMetaObject::invokeMethod(&navigator(), "openNamed", Q_ARG(QString, "probe")));
    EXPECT_EQ(navigator().names().last(), "probe");
    // `invokeMethod` reports that the method was found and called, not that a page opened. The
    // names of the stack show that none did.
    ASSERT_TRUE(QMetaObject::invokeMethod(&navigator(), "openNamed", Q_ARG(QString, "unowned")));
    EXPECT_EQ(navigator().names().last(), "probe");
    EXPECT_EQ(notice(), "이 버전에서는 사용할 수 없는 기능입니다.");
}

TEST_F(Navigation, ADestinationOpensFromOutsideWithTheArgumentsThatItsRouteReads) {
    const auto openNamed = [&](const char* name, const char* arguments) {
        bool opened = false;
        EXPECT_TRUE(QMetaObject::invokeMethod(&navigator(), "openNamed", Q_RETURN_ARG(bool, opened),
                                              Q_ARG(QString, name), Q_ARG(QString, arguments)));
        return opened;
    };
    ASSERT_TRUE(openNamed("read", R"({"word": "hello"})"));
    EXPECT_EQ(static_cast<ReadModel*>(navigator().top())->word, "hello");
    // The arguments are refused when they are no object, when they do not parse, when the route
    // reads none and when the route has no page. None of these attempts may leave a page behind.
    for (const auto& [name, arguments] :
         {std::pair{"read", "[1]"}, {"read", "{"}, {"probe", "{}"}, {"unowned", "{}"}})
        EXPECT_FALSE(openNamed(name, arguments)) << name << ' ' << arguments;
    EXPECT_EQ(navigator().names().last(), "read");
    EXPECT_EQ(navigator().names().count("read"), 1);
}

TEST_F(Navigation, ALanguageThatCannotBeSavedIsReportedAndNotApplied) {
    const auto page = open<LanguageModel>(LanguagePacksRoute{});
    // With the store's folder gone the choice cannot be written, so the save must fail.
    ASSERT_TRUE(QDir(store().folder()).removeRecursively());
    page->applyPack("es");
    ASSERT_EVENTUALLY(!page->isSaving());
    // The notice still comes in Korean although Spanish was asked for, which fits a language that
    // was not switched.
    EXPECT_EQ(notice(), "언어 설정을 저장하지 못했습니다. 다시 시도해 주세요.");
}

TEST_F(Navigation, ABusyLaneRunsOneActionAtATimeAndEndsItAfterAnyFailure) {
    const auto page = open<ProbeModel>(ProbeRoute{});
    QStringList heard;
    // The three callbacks write into one list, so the test sees their order as well as their
    // number.
    BusyLane lane(*page, {.begin = [&] { heard << "begin"; },
                          .failed = [&](const std::exception& failure) { heard << failure.what(); },
                          .end = [&] { heard << "end"; }});
    int runs = 0;
    Completer<> answer;
    auto first = lane.run([&] {
        ++runs;
        return answer.task();
    });
    EXPECT_TRUE(lane.isBusy());
    // The refused run ends at once without calling its action. Otherwise this await would hang,
    // because `answer` is still open.
    await(lane.run([&] {
        ++runs;
        return answer.task();
    }));
    EXPECT_EQ(runs, 1);
    // Not a `Failure`: it must still end the action, or the page would stay busy for good.
    answer.fail(std::make_exception_ptr(std::runtime_error("broken")));
    await(std::move(first));
    EXPECT_FALSE(lane.isBusy());
    EXPECT_EQ(heard, (QStringList{"begin", "broken", "end"}));

    Completer<> late;
    auto second = lane.run([&] { return late.task(); });
    // After the dismissal the failure is no longer reported, but `end` still runs and the lane
    // becomes free. The list therefore gains "begin" and "end" with nothing between them.
    page->dismiss();
    late.fail(std::make_exception_ptr(std::runtime_error("after closing")));
    await(std::move(second));
    EXPECT_FALSE(lane.isBusy());
    EXPECT_EQ(heard, (QStringList{"begin", "broken", "end", "begin", "end"}));
}

// The platform is taken by value because a coroutine keeps its parameters in its own frame. A
// reference could dangle while the dialog is open.
Task<> chooseOne(Platform platform) {
    co_await platform.dialogs->chooseFiles({"png"}, false);
}

// A dialog that waits for the member is no work: the screen shows no busy state while it is open, also when
// the dialog fails, and still runs no second action meanwhile.
TEST_F(Navigation, AScreenShowsNoBusyStateWhileItsDialogWaitsForTheMember) {
    const auto page = open<ProbeModel>(ProbeRoute{});
    BusyLane lane(*page, {});
    std::vector<std::pair<bool, bool>> whileOpen;
    machine.dialogs->whileChoosing = [&] { whileOpen.emplace_back(page->isAskingMember(), lane.isBusy()); };
    int runs = 0;
    const auto pick = [&] {
        ++runs;
        return chooseOne(page->platform());
    };
    auto first = lane.run(pick);
    EXPECT_TRUE(page->isAskingMember());
    EXPECT_FALSE(lane.isBusy());
    // The lane does not read as busy here, yet it refuses the second action, so `isBusy` alone
    // does not tell whether a run would start.
    await(lane.run(pick));
    EXPECT_EQ(runs, 1);
    await(std::move(first));
    EXPECT_EQ(whileOpen, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_FALSE(page->isAskingMember());
    EXPECT_FALSE(lane.isBusy());

    // A dialog that throws must also clear the asking mark, or the page would hide its busy state
    // from then on.
    machine.dialogs->broken = true;
    await(lane.run(pick));
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(page->isAskingMember());
    EXPECT_TRUE(page->showsBusy(true));
}

TEST(Rows, AnyChangeEndsInTheWantedRowsAndKeepsTheSurvivors) {
    RowModel model;
    // The tester follows the model's signals and reports when an insertion, removal or move does
    // not match the rows.
    const QAbstractItemModelTester tester(&model);
    // Each list starts from the one before: rows put in between, a reversal with removals, a
    // repeated key, no rows at all, and a start from nothing.
    for (const QString keys : {"abc", "xaybzc", "cba", "bb", "", "qb"}) {
        QList<QVariantMap> rows;
        for (const QChar key : keys)
            rows.append({{"key", QString(key)}, {"of", keys}});
        // A persistent index follows its row through the changes. From "abc" to "xaybzc" the row
        // "a" moves and the index stays valid; from "xaybzc" to "cba" the row "x" goes and the
        // index with it.
        const QPersistentModelIndex first = model.index(0);
        const QString firstKey = model.rows().value(0)["key"].toString();
        model.setRows(rows);
        EXPECT_EQ(model.rows(), rows);
        // The empty key needs its own test, because every string contains the empty string.
        EXPECT_EQ(first.isValid(), !firstKey.isEmpty() && keys.contains(firstKey));
    }
}

} // namespace
} // namespace sv::test
