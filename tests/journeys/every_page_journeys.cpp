#include "base/files.h"
#include "base/json.h"
#include "desktop/shell/pc_desktop_shell.h"
#include "probe/shown_items.h"
#include "routes/creation_routes.h"
#include "support/journey/journey.h"
#include "support/journey/main_road.h"

#include <QWheelEvent>

namespace sv::test {
namespace {

/// A page of the benchmark's table: opened by its destination's name, or from the home view, and then by the
/// controls of its way; `key` is what it shows, or "view:" and the name of its view.
struct TablePage {
    QString name;
    QString destination;
    QString arguments;
    QStringList way;
    QString key;
};

std::vector<TablePage> pageTable() {
    const std::optional<Json> table = parseJson(readFile(PAGE_TABLE));
    if (!table)
        throw std::runtime_error("The page table cannot be read.");
    std::vector<TablePage> pages;
    for (const Json& row : *table) {
        TablePage page{.name = textAt(row, "name"),
                       .destination = textAt(row, "destination"),
                       .key = textAt(row, "key")};
        if (row.contains("arguments") && row["arguments"].is_object())
            page.arguments = QString::fromStdString(row["arguments"].dump());
        for (const Json& step : row["way"])
            page.way << QString::fromStdString(step.get<std::string>());
        pages.push_back(std::move(page));
    }
    return pages;
}

constexpr int shards = 12;

// Every page, shown together with a Photo Select that awaits its result page, scrolled, and left by Back and
// by Home: what the page made and what it lets go of must leave the labels of the others sound. A page that
// opens by name opens above the result page; one that the home view leads to lies in the shell below Photo
// Select. Each shard takes every twelfth page, so that one process keeps within a test's time under the
// sanitizers.
struct EveryPage : Journey, testing::WithParamInterface<int> {
    EveryPage() {
        resize({1366, 768});
        signIn();
    }

    /// Photo Select above whatever shows, three looks and a portrait, and the result page that it awaits.
    void showResult() {
        if (!shows("style-pc-page")) {
            navigator().open(StyleEntryRoute{.onStyleMode = [](const QString&) {},
                                             .closesOnHome = true,
                                             .pcLayout = true,
                                             .splitActions = true});
            item("style-pc-page");
            if (!waitUntil([this] { return !road.cards().isEmpty(); }))
                throw std::runtime_error("Photo Select shows no card.");
        }
        // Photo Select keeps the looks of the last visit.
        if (item("selection-count")->property("text").toString().startsWith("0"))
            road.pick(3);
        road.addPhoto();
        road.create();
        if (!road.awaitOutcome())
            throw std::runtime_error("No result page: " + road.guideText().toStdString());
    }

    void open(const TablePage& page) {
        if (!page.destination.isEmpty() && !navigator().openNamed(page.destination, page.arguments))
            throw std::runtime_error("The destination reads no such arguments.");
        for (const QString& step : page.way)
            press(step);
        awaitShown(page);
        settle();
    }

    void awaitShown(const TablePage& page) {
        if (!waitUntil([&] {
                return probe::topmost(window(), [&](QQuickItem* i) { return probe::hasKey(i, page.key); });
            }))
            throw std::runtime_error("Not shown: " + page.key.toStdString());
    }

    void scroll() {
        const QPointF middle(window().width() / 2.0, window().height() / 2.0);
        for (int notch = 0; notch < 6; ++notch) {
            QWheelEvent event(middle, window().mapToGlobal(middle), {}, {0, -120}, {}, {}, Qt::NoScrollPhase,
                              false);
            QCoreApplication::sendEvent(&window(), &event);
        }
        settle();
    }

    /// "뒤로가기" until `depth` pages are open.
    void backTo(qsizetype depth) {
        while (navigator().names().size() > depth) {
            const qsizetype before = navigator().names().size();
            if (!answerDialogs())
                press("overlay-back");
            if (!waitUntil([&] { return navigator().names().size() < before; }))
                throw std::runtime_error("Back left " + navigator().names().last().toStdString() + " open.");
        }
        settle();
    }

    bool dialogOnTop() const {
        const Navigator& pages = navigator();
        const QString kind =
            pages.data(pages.index(pages.rowCount() - 1), pages.roleNames().key("presentation")).toString();
        return kind == "dialog" || kind == "sheet";
    }

    /// Answers a dialog that the page opened as a member would before leaving: Escape, or "Later" for the tip
    /// before a download, which keeps the page's clip in view. True when there was one.
    bool answerDialogs() {
        if (!dialogOnTop())
            return false;
        for (int tries = 0; tries < 3 && dialogOnTop(); ++tries) {
            if (shows("glam-video-later"))
                press("glam-video-later");
            else
                pressKey(Qt::Key_Escape);
            std::ignore = waitUntil([&] { return !dialogOnTop(); }, 2s);
        }
        return true;
    }

    /// "홈", which closes the result page, and Photo Select goes on below it.
    void home() {
        answerDialogs();
        press("overlay-home");
        if (!waitUntil([&] { return !navigator().canPop(); }))
            throw std::runtime_error("Home left pages open.");
        item("pc-home-view");
        settle();
    }

    void visit(const TablePage& page) {
        if (page.destination.isEmpty()) {
            open(page);
            scroll();
            const qsizetype depth = navigator().names().size();
            showResult();
            backTo(depth);
            awaitShown(page);
            showResult();
            home();
            return;
        }
        showResult();
        const qsizetype depth = navigator().names().size();
        open(page);
        scroll();
        backTo(depth);
        open(page);
        scroll();
        home();
    }

    MainRoad road{*this};
};

TEST_P(EveryPage, ShowsBesidePhotoSelectAndLeavesByBackAndByHome) {
    const std::vector<TablePage> pages = pageTable();
    ASSERT_GT(pages.size(), 80u);
    for (size_t index = GetParam(); index < pages.size(); index += shards) {
        const TablePage& page = pages[index];
        // A member, who can create an image, never sees the sign-in page; the short road is a guest's.
        if (page.key == "login-email")
            continue;
        SCOPED_TRACE(page.name.toStdString());
        try {
            visit(page);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            saveScreenshot("every-page-" + page.name);
            navigator().popToRoot();
            service<PcDesktopShell>().goHome();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryPage, testing::Range(0, shards));

} // namespace
} // namespace sv::test
