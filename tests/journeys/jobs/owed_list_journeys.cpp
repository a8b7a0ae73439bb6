// The list of earlier jobs whose results are still owed, on every road that keeps one: creates that the
// service never answered and does not know stay listed for good, since each may have been paid for, and what
// they cost an opening is bounded instead.
#include "journeys/jobs/job_contract.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/screen_model.h"

#include <QScopeGuard>
#include <QSignalSpy>

namespace sv::test {
namespace {

struct OwedList {
    std::string name;
    std::function<std::unique_ptr<JobRoad>(Journey&)> road;
    /// The road's key of the list in the account's store.
    std::function<std::string(Journey&)> key;
    /// The service's path of a read of a listed job, for ids that begin with "lost-".
    std::string reads;

    friend void PrintTo(const OwedList& row, std::ostream* out) { *out << row.name; }
};

const std::vector<OwedList> lists = {
    {.name = "DramaSet",
     .road = dramaStillsRoad,
     .key = [](Journey& app) { return "dramaOwedV1:" + app.sandbox.seededMember().uid + ":kdrama-rain"; },
     .reads = "/v1/drama/lost-*"},
    {.name = "QuickStudio",
     .road = quickStudioRoad,
     .key = [](Journey&) { return std::string("quickStudioOwedV1"); },
     .reads = "/v1/beauty/projects/lost-*"},
};

struct OwedLists : Journey, testing::WithParamInterface<OwedList> {
    OwedLists() { signIn(); }
};

TEST_P(OwedLists, AJobThatTheServiceHasNotKnownForADayIsAskedForOnceADay) {
    const OwedList& row = GetParam();
    const std::unique_ptr<JobRoad> road = row.road(*this);
    Json listed = Json::object();
    for (int n = 0; n < 50; ++n)
        listed["lost-" + std::to_string(n)] = Json::object();
    await(store().set(row.key(*this), listed));
    const auto reads = [&] {
        std::size_t count = 0;
        for (const auto& read : sandbox.requests("GET", row.reads))
            count += read.path.find("/cam") == std::string::npos;
        return count;
    };
    // Each page tells when its pass over the list has ended: every read that it makes has gone out by then.
    std::unique_ptr<QSignalSpy> passEnds;
    const QMetaObject::Connection pages = QObject::connect(&navigator(), &Navigator::stackChanged, [&] {
        ScreenModel* page = navigator().top();
        if (page && page->metaObject()->indexOfSignal("owedListRead()") >= 0)
            passEnds = std::make_unique<QSignalSpy>(page, SIGNAL(owedListRead()));
    });
    const auto disconnect = qScopeGuard([&] { QObject::disconnect(pages); });
    const auto openingReads = [&] {
        const std::size_t before = reads();
        passEnds.reset();
        road->open();
        EXPECT_TRUE(waitUntil([&] { return passEnds && !passEnds->isEmpty(); }, 30s));
        const std::size_t sent = reads() - before;
        EXPECT_TRUE(showsText("Earlier results still being looked for: 50.")) << sent;
        road->leave();
        settle();
        return sent;
    };
    // Within the first day of "not found", each opening asks for each.
    EXPECT_EQ(openingReads(), 50u);
    advance(1h);
    EXPECT_EQ(openingReads(), 50u);
    // A day on, once a day.
    advance(23h);
    EXPECT_EQ(openingReads(), 50u);
    for (int opening = 0; opening < 3; ++opening) {
        advance(1h);
        EXPECT_EQ(openingReads(), 0u) << opening;
    }
    advance(21h);
    EXPECT_EQ(openingReads(), 50u);
    EXPECT_EQ(store().value(row.key(*this)).size(), 50u);
    EXPECT_EQ(sandbox.charges().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(, OwedLists, testing::ValuesIn(lists),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace sv::test
