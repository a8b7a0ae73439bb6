/*
 * Brings the theater view and the PTZ consoles to the states to be shown. The three console
 * samples share one walk, which records a take with three key presses and then opens a panel; the
 * others stop earlier or open another set.
 */
#include "desktop/sets/set_destinations.h"
#include "desktop/shell/pc_shell_state.h"
#include "shot/sample.h"

namespace sv::shot {
namespace {

const Sample theater("part-theater", [](test::RunningApp& app) {
    app.service<PcShellState>().go(PcView::Theater);
    app.press("pc-step-2");
    app.item("pc-transport-seek");
});

// The panel is captured by value because the function inside the sample runs after this call has
// returned.
Sample console(const QString& name, int panel) {
    return {name, [panel](test::RunningApp& app) {
                app.navigator().open(openStagePtzConsole());
                app.press("glam-video-get");
                app.press("ptz-play");
                app.press("ptz-record");
                for (const auto key : {Qt::Key_1, Qt::Key_4, Qt::Key_3}) {
                    app.advance(1500ms);
                    app.pressKey(key);
                }
                // The keys fall 1.5, 3 and 4.5 seconds into the recording, so panel 0 opens at 5.4
                // seconds and the other panels at 8.5.
                app.advance(panel == 0 ? 900ms : 4s);
                app.press("ptz-panel-" + QString::number(panel));
            }};
}

const Sample consoles[] = {console("ptz-console", 0), console("ptz-zoom", 1), console("ptz-conti", 2)};

// Before the first take: the strip holds its hint.
const Sample readyConsole("ptz-console-ready", [](test::RunningApp& app) {
    app.navigator().open(openStagePtzConsole());
    app.press("glam-video-get");
    app.item("ptz-conti-bar");
});

const Sample sofaConsole("ptz-sofa", [](test::RunningApp& app) {
    app.navigator().open(openDramaSofaPtz(app.session().services(), 4));
    app.press("ptz-play");
    app.settle(1500);
});

} // namespace
} // namespace sv::shot
