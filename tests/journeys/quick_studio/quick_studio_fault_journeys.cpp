/*
 * Runs one whole creation for each row of a table of connection faults and expects it to arrive
 * with a single charge for the project and a single one for the operation. The fault is injected
 * before the studio opens, and a loop then plays the member, pressing whatever the bar offers
 * until the result can be saved. The charges are counted last, so a retry that was paid for again
 * shows up there.
 */
#include "base/files.h"
#include "quick_studio/studio/quick_studio_model.h"
#include "routes/studio_routes.h"
#include "sandbox/media/picture.h"
#include "support/journey/journey.h"

namespace sv::test {
namespace {

using sandbox::Fault;

struct Strike {
    const char* path;
    const char* name;
    Fault fault;
};

// Each request of a creation is struck once, in each way a connection fails; the member only goes on pressing
// the one next step that the bar offers.
const Strike strikes[] = {
    {"/v1/beauty/briefs", "reset", Fault::reset()},
    {"/v1/beauty/assets", "reset", Fault::reset()},
    {"/v1/beauty/projects", "dropped", Fault::dropAnswer()},
    {"/v1/beauty/projects", "refused", Fault::status(503)},
    {"/v1/beauty/projects/*", "dropped", Fault::dropAnswer().only("POST")},
    {"/v1/beauty/projects/*", "cut", Fault::cutBody().only("POST")},
    {"/v1/beauty/projects/*", "refused", Fault::status(503).only("POST")},
};

class QuickStudioFaults : public Journey, public testing::WithParamInterface<Strike> {
protected:
    QuickStudioModel& studio() const { return dynamic_cast<QuickStudioModel&>(*navigator().top()); }
    // Each comparison adds 1 or 0, so the sum is the number of charges of that kind.
    int charges(const char* kind) {
        int count = 0;
        for (const auto& charge : sandbox.charges())
            count += charge.kind == kind;
        return count;
    }
};

TEST_P(QuickStudioFaults, ACreationArrivesOncePaidOnceWhateverRequestFails) {
    signIn();
    sandbox.inject(GetParam().path, GetParam().fault);
    writeFileAtomically(machine.path("me.png"),
                        QByteArray::fromStdString(sandbox::samplePicture({180, 320})));
    navigator().open(
        QuickStudioRoute{.field = "dance", .photo = machine.path("me.png"), .entryId = "faults"});
    item("beauty-primary-action");

    QStringList complaints;
    // The condition also does the pressing. It returns false after each press, so the next pass
    // reads the bar afresh; nothing is pressed while the studio is busy.
    const bool arrived = advanceUntil([&] {
        if (shows("quick-save"))
            return true;
        if (studio().isBusy())
            return false;
        const QVariantMap bar = studio().barView();
        // Each different status text is kept once, to explain a journey that never arrives.
        if (const QString said = studio().statusLines().join(' ');
            !said.isEmpty() && !complaints.contains(said))
            complaints << said;
        // The three confirmations are pressed in one pass, and the main action is left to a later
        // pass, once the bar shows another label. The progress label is passed over without a
        // press.
        if (bar["label"] == "안내 · 제작 방식 확인하기") {
            press("quick-guidance");
            press("quick-rights");
            press("quick-data");
        } else if (bar["hasAction"].toBool() && bar["label"] != "진행 상태 확인") {
            press("beauty-primary-action");
        }
        return false;
    });
    ASSERT_TRUE(arrived) << complaints.join(" | ").toStdString();
    EXPECT_EQ(charges("beauty-project"), 1);
    EXPECT_EQ(charges("quick-operation"), 1);
    ASSERT_EVENTUALLY(!filesIn(store().folder(), "beauty-r44-*-result.png").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Requests, QuickStudioFaults, testing::ValuesIn(strikes),
                         [](const testing::TestParamInfo<Strike>& info) {
                             QString name = QString(info.param.path).section('/', -1) + "_" + info.param.name;
                             name.replace('*', "operation");
                             return name.toStdString();
                         });

} // namespace
} // namespace sv::test
