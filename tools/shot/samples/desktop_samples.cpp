/*
 * Registers samples of the desktop shell: its views, the look preview, the image library, the
 * editors and the saved records. The views come from a table built by the `view` factory, which
 * sends `PcShellState` to a numbered page. Samples that need pictures call `fillLibrary` first; it
 * restarts the app, so navigation and service lookups have to follow it.
 */
#include "base/files.h"
#include "desktop/lookup/pc_lookup.h"
#include "desktop/shell/pc_shell_state.h"
#include "shot/sample.h"

namespace sv::shot {
namespace {

// `number` is captured by value because the sample's function outlives this call, and a reference
// to the parameter would dangle.
Sample view(const QString& name, int number) {
    return {name, [number](test::RunningApp& app) { app.service<PcShellState>().go(number); }};
}

const Sample views[] = {
    view("shell-studio", PcView::Studio),
    view("shell-my-works", PcView::MyWorks),
    view("shell-makeup", PcView::Makeup),
    view("shell-lookbook", PcView::Lookbook),
    view("shell-photo-to-film", PcView::PhotoToFilm),
    view("shell-film-library", PcView::VideoLibrary),
    view("shell-guidebook", PcView::Guidebook),
    view("part-drama", PcView::Drama),
    view("part-open-studio", PcView::OpenStudio),
    view("part-film", PcView::IdolFilm),
    view("part-makeup", PcView::IdolMakeup),
    view("part-studio-1", PcView::StudioOne),
    view("part-studio-2", PcView::StudioTwo),
    view("shell-casting", PcView::Casting),
};

void previewLook(test::RunningApp& app) {
    app.press("pc-tab-7");
    app.press("pc.lookbook.look.2");
}

const Sample lookPreview("shell-look-preview", previewLook);
// By its own name too: opened bare, the dialog has no look to show.
const Sample lookPreviewDialog("pc-look-preview", previewLook);

// Fills the library folder with nine pictures. `n % 3` is zero for 3, 6 and 9, giving names such
// as `3_stage.png`, while the other six end in `look`, such as `1_look.png`. The folder is created
// first because `QImage::save` does not make missing directories.
void fillLibrary(test::RunningApp& app) {
    const Folders& folders = app.machine.platform.folders;
    createFolder(folders.program + "/media/image");
    for (int n = 1; n <= 9; ++n) {
        QImage(folders.asset(QString("assets/pc_16x9/09_lookbook_images/0%1.jpg").arg(n)))
            .scaled(640, 360)
            .save(folders.program + QString("/media/image/%1_%2.png").arg(n).arg(n % 3 ? "look" : "stage"));
    }
    // The restart comes after the last picture is written, so the app starts with all nine on
    // disk.
    app.restart();
}

const Sample library("shell-library", [](test::RunningApp& app) {
    fillLibrary(app);
    app.service<PcShellState>().go(PcView::ImageLibrary);
});

const Sample viewer("pc-image-viewer", [](test::RunningApp& app) {
    fillLibrary(app);
    app.service<PcShellState>().go(PcView::ImageLibrary);
    app.press("library-item-1");
});

const Sample mediaEditor("pc-media-editor", [](test::RunningApp& app) {
    fillLibrary(app);
    app.navigator().open(PcMediaEditorRoute{"pc.home.week.0"});
    app.press("pc-edit-image-1");
});

const Sample textEditor("pc-text-editor", [](test::RunningApp& app) {
    app.navigator().open(PcTextEditorRoute{"txt:LOOKBOOK"});
});

const Sample memberWorks("shell-my-works-member", [](test::RunningApp& app) {
    app.signIn();
    app.press("pc-tab-4");
});

const Sample saved("my-saved-section", [](test::RunningApp& app) {
    // The parsed value is dereferenced at once, so the literal has to stay valid JSON. The two
    // takes differ on purpose of display: one has milliseconds and a `processed` kind, the other
    // has neither.
    test::await(app.store().set("takes", *parseJson(R"([
        {"id": "2", "file": "b.mp4", "created": "2026-12-24T18:30:12.345", "settings": {"kind": "processed"}},
        {"id": "1", "file": "a.mp4", "created": "2026-12-20T09:05:40", "settings": {}}])")));
    test::await(app.store().set("aiReviews", *parseJson(R"({"r": {"field": "dance", "created": "2026-12-24",
        "analysis": {"summary": "Clean lines, a little early on the turn.", "limitations": "Seen from one angle.",
                     "nextSteps": ["Count the turn aloud", "Film it from the side"]}}})")));
    app.navigator().openByName("my-saved-section");
});

const Sample editMode("shell-edit-mode",
                      [](test::RunningApp& app) { app.service<PcLookup>().setEditMode(true); });

} // namespace
} // namespace sv::shot
