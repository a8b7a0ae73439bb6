#include "desktop/lookup/pc_lookup.h"
#include "desktop/shell/pc_shell_state.h"
#include "shot/sample.h"

namespace sv::shot {
namespace {

Sample view(const QString& name, int number) {
    return {name, [number](test::RunningApp& app) { app.service<PcShellState>().go(number); }};
}

const Sample views[] = {
    view("shell-studio", PcView::Studio),
    view("shell-my-works", PcView::MyWorks),
    view("shell-makeup", PcView::Makeup),
    view("shell-lookbook", PcView::Lookbook),
    view("shell-photo-to-film", PcView::PhotoToFilm),
    view("shell-library", PcView::ImageLibrary),
    view("shell-guidebook", PcView::Guidebook),
};

const Sample lookPreview("shell-look-preview", [](test::RunningApp& app) {
    app.press("pc-tab-7");
    app.press("pc.lookbook.look.2");
});

const Sample editMode("shell-edit-mode",
                      [](test::RunningApp& app) { app.service<PcLookup>().setEditMode(true); });

} // namespace
} // namespace sv::shot
