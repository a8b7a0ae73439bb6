/*
 * Registers pictures of the home page, of a failed start and of two small dialogs. Some samples
 * change what the application finds at its start, so they end it and start it again themselves.
 */
#include "base/files.h"
#include "routes/common_routes.h"
#include "sandbox/world/content.h"
#include "shot/sample.h"
#include "ui/links/corvel_link.h"

namespace sv::shot {
namespace {

// Does nothing, so the picture shows the application just as it started.
const Sample home("home", [](test::RunningApp&) {});

const Sample published("home-published", [](test::RunningApp& app) {
    const std::string assets = app.machine.platform.folders.asset("assets").toStdString();
    app.sandbox.with([&](sandbox::World& world) { publishFirstContent(world, assets); });
    // Content published after the start is picked up by starting again.
    app.restart();
    app.settle(1000);
});

const Sample unreadable("startup-error", [](test::RunningApp& app) {
    const QString folder = app.store().folder();
    // The application quits before its snapshots are overwritten, so it cannot save over them. A
    // lone brace is not valid JSON, so none of them can be read at the next launch.
    app.quit();
    for (const QString& snapshot : test::filesIn(folder, "state-*"))
        writeFileAtomically(folder + "/" + snapshot, "{");
    app.launch();
    app.item("corvel-startup-retry");
});

// Bears the route's own name, so shoot finds this sample first and the dialog opens with a link
// instead of default arguments.
const Sample copyLink(CopyLinkRoute::name, [](test::RunningApp& app) {
    app.navigator().open(CopyLinkRoute{"https://starvale.test/policies/account-deletion?language=en"});
});

const Sample confirm("confirm", [](test::RunningApp& app) {
    app.navigator().open(ConfirmRoute{.title = koEn("이 영상을 삭제할까요?", "Delete this video?"),
                                      .text = koEn("내보낸 파일은 유지됩니다.", "Exported files are kept."),
                                      .cancelLabel = tr("취소"),
                                      .confirmLabel = tr("삭제")});
});

} // namespace
} // namespace sv::shot
