/*
 * Walks Photo Select with real presses, from the button that opens it to an image file on disk.
 * `walk` chains the steps in the order they need: cards must show before any is picked, and
 * `create` returns without waiting, so `awaitOutcome` has to come between it and `save`. `isBusy`
 * on the top page tells when the upload, the creation and the save are over.
 */
#include "support/journey/main_road.h"

#include "base/files.h"
#include "routes/creation_routes.h"

#include <ranges>

namespace sv::test {

QString MainRoad::walk() {
    prepare();
    create();
    if (!awaitOutcome())
        throw std::runtime_error("No image was created: " + guideText().toStdString());
    return save();
}

void MainRoad::prepare() {
    openPhotoSelect();
    pick(3);
    addPhoto();
}

void MainRoad::openPhotoSelect() {
    app_.press("pc-photo-select");
    app_.item("style-pc-page");
    // The cards come right after the page's first frame.
    if (!waitUntil([this] { return !cards().isEmpty(); }))
        throw std::runtime_error("Photo Select shows no card.");
}

QStringList MainRoad::cards() const {
    const QString prefix = "style-card-";
    QStringList ids;
    for (const QQuickItem* item : app_.shownItems()) {
        if (item->objectName().startsWith(prefix))
            ids << item->objectName().mid(prefix.size());
    }
    return ids;
}

QStringList MainRoad::pick(int count) {
    // At least `count` cards must show, because `first` does not clamp. The ids are taken before
    // any press, so the presses keep to the order shown at the start.
    const QStringList ids = cards().first(count);
    for (const QString& id : ids)
        app_.press("style-card-" + id);
    return ids;
}

void MainRoad::addPhoto(const QString& file) {
    // The answer is queued before the press that leads to the file dialog.
    app_.machine.dialogs->filesToChoose.append({file.isEmpty() ? portrait() : file});
    app_.press("selection-upload-photo");
    awaitIdle();
}

void MainRoad::create() {
    app_.press("selection-create-image");
}

bool MainRoad::awaitOutcome() {
    const auto showsResult = [this] {
        return app_.navigator().names().last() == SelectedImageResultRoute::name;
    };
    // Either end stops the wait, so the route is asked for once more to tell a result from a page
    // that merely became idle.
    if (!app_.advanceUntil([&] { return showsResult() || !isBusy(); }))
        throw std::runtime_error("Photo Select stays busy.");
    return showsResult();
}

QString MainRoad::save() {
    ScriptedDialogs& dialogs = *app_.machine.dialogs;
    dialogs.saveFolder = app_.machine.path("saved");
    createFolder(dialogs.saveFolder);
    const qsizetype asked = dialogs.suggestedNames.size();
    app_.press("result-save-image");
    awaitIdle();
    // Without a new suggested name the save never reached its dialog: 1 name before and 1 after
    // means that nothing was saved.
    if (dialogs.suggestedNames.size() == asked)
        return {};
    const QString path = dialogs.saveFolder + "/" + dialogs.suggestedNames.last();
    return QFile::exists(path) ? path : QString();
}

QString MainRoad::portrait() const {
    return app_.machine.platform.folders.asset("assets/images/cast-01.webp");
}

QString MainRoad::guideText() const {
    return app_.item("selection-guide-text")->property("text").toString();
}

QString MainRoad::resultAssetId() const {
    // Searched from the newest, as `requested` keeps earlier results too: after results a and then
    // b, this gives b.
    for (const auto& [name, route] : app_.requested | std::views::reverse) {
        if (name == SelectedImageResultRoute::name)
            return std::any_cast<SelectedImageResultRoute>(route).assetId;
    }
    return {};
}

QByteArray MainRoad::served(const QString& assetId) const {
    return QByteArray::fromStdString(app_.sandbox.with([&](sandbox::World& world) {
        return world.assets.bytes(app_.session().memberId().toStdString(), assetId.toStdString());
    }));
}

bool MainRoad::isBusy() const {
    const ScreenModel* top = app_.navigator().top();
    // An open question to the member counts as busy, so no wait ends while a dialog still needs an
    // answer.
    return top->property("busy").toBool() || top->isAskingMember();
}

void MainRoad::awaitIdle() const {
    if (!waitUntil([this] { return !isBusy(); }))
        throw std::runtime_error("The page stays busy.");
}

} // namespace sv::test
