/*
 * Puts the member's choices straight into the account's store, then works the debut page through
 * its main button. `select` and `answer` only write and wait for the store, so they need an open
 * session but no page. `open` must come before `shoot`, which presses the button that `open`
 * waited for, and `resultAssetId` reads the outcome off the names of the shown items.
 */
#include "support/journey/debut_road.h"

#include "base/digest.h"
#include "base/files.h"
#include "cloud/catalogs/style_preferences.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "core/store/shared_keys.h"
#include "routes/creation_routes.h"

namespace sv::test {

void DebutRoad::select(bool portrait) {
    const auto offered =
        styleSelectionEntries(idolStageEntries(app_.service<PublishedContent>(), app_.service<AssetIndex>()));
    Json selected = Json::array();
    // `mid` stops at the end of a shorter list instead of failing, so two offered entries give two
    // objects and the size check below throws.
    for (const IdolStageEntry& entry : offered.mid(0, 3))
        selected.push_back({{"id", entry.id}, {"imageRef", entry.image}, {"title", entry.title}});
    if (selected.size() != 3)
        throw std::runtime_error("Photo Select offers fewer than three images.");
    Json preferences{{"selected", selected}, {"wish", ""}};
    if (portrait) {
        const QByteArray bytes = readFile(this->portrait());
        const QString digest = sha256Hex(bytes);
        const QString name = "style-portrait-" + digest + ".webp";
        // Written before the preferences that name it, so a stored portrait entry has its file.
        // The digest in the name gives equal bytes the same path.
        writeFileAtomically(app_.store().pathFor(name), bytes);
        preferences["portrait"] = {{"source", "user_portrait"},
                                   {"file", name},
                                   {"mime", "image/webp"},
                                   {"byteLength", bytes.size()},
                                   {"sha256", digest}};
    }
    await(app_.store().set(stylePreferencesKey, preferences));
}

void DebutRoad::answer() {
    await(app_.store().set("imageConsultationV1",
                           Json::array({"맑고 자연스럽게", "편안한 미소", "정면 클로즈업"})));
}

void DebutRoad::open() {
    app_.navigator().open(TasteEntryRoute{});
    app_.item("taste-generate");
    if (!waitUntil([this] { return app_.item("taste-generate")->isEnabled(); }))
        throw std::runtime_error("MY DEBUT stays busy.");
}

void DebutRoad::shoot() {
    const auto idle = [this] {
        const QQuickItem* button = app_.find("taste-generate");
        // A button that is gone counts as idle, like one that is enabled again.
        return !button || button->isEnabled();
    };
    app_.press("taste-generate");
    // A shoot that fails at once may be over before it is seen.
    std::ignore = waitUntil([&] { return !idle(); }, 2s);
    if (!app_.advanceUntil(idle))
        throw std::runtime_error("MY DEBUT does not end its shoot.");
}

QString DebutRoad::resultAssetId() const {
    // The id is what follows the prefix: `taste-save-abc` gives `abc`. The first match wins, and
    // without one the result is empty.
    const QString prefix = "taste-save-";
    for (const QQuickItem* item : app_.shownItems()) {
        if (item->objectName().startsWith(prefix))
            return item->objectName().mid(prefix.size());
    }
    return {};
}

QString DebutRoad::portrait() const {
    return app_.machine.platform.folders.asset("assets/images/cast-01.webp");
}

} // namespace sv::test
