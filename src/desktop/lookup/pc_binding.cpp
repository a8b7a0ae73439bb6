/*
 * Connects QML views to the desktop lookups and opens dialogs on their behalf. `classBegin`
 * fetches the lookup service and turns its changes, and those of the language, into a higher
 * `revision`. A binding that passes `revision` to a lookup is thereby evaluated again, although
 * the lookup ignores the number.
 */
#include "desktop/lookup/pc_binding.h"

#include "core/language/app_language.h"
#include "desktop/lookup/pc_lookup.h"
#include "routes/desktop_routes.h"
#include "routes/video_routes.h"
#include "ui/navigation/screen_host.h"
#include "ui/qml_engine.h"

namespace sv {

// QML calls this before it sets properties or evaluates bindings, so `lookup_` is ready for the
// first lookup. The object must be created by a QML engine, from which the services come.
void PcBinding::classBegin() {
    Services& services = servicesOf(*qmlEngine(this));
    lookup_ = &services.get<PcLookup>();
    const auto revise = [this] {
        ++revision_;
        emit changed();
    };
    connect(lookup_, &PcLookup::changed, this, revise);
    // `PcLookup::changed` does not cover a change of language, which also alters the answer of
    // `pcTr`.
    connect(&services.get<AppLanguage>(), &AppLanguage::changed, this, revise);
    connect(lookup_, &PcLookup::editModeChanged, this, &PcBinding::editModeChanged);
}

bool PcBinding::editMode() const {
    return lookup_->pcEditMode();
}

void PcBinding::setEditMode(bool on) {
    lookup_->setEditMode(on);
}

QString PcBinding::lookUpText(const QString& korean, const QString& english, int) const {
    return lookup_->pcTr(korean, english);
}

QString PcBinding::lookUpMedia(const QString& key, const QString& slot, const QString& fallback, int) const {
    return lookup_->pcMedia(key, slot, fallback);
}

bool PcBinding::lookUpHidden(const QString& key, int) const {
    return lookup_->pcHidden(key);
}

bool PcBinding::isFilePath(const QString& reference) const {
    return pcIsFilePath(reference);
}

bool PcBinding::isEmbedded(QQuickItem* item) const {
    // The search begins with `item` itself and climbs the visual parents; a null item gives false.
    while (item && !qobject_cast<PcEmbedded*>(item))
        item = item->parentItem();
    return item != nullptr;
}

void PcBinding::editPicture(QQuickItem* item, const QString& key) const {
    // An item that stands in no screen's view opens nothing.
    if (ScreenModel* screen = ScreenHost::screenOf(*item))
        screen->open(PcMediaEditorRoute{.key = key.trimmed()});
}

void PcBinding::openVideo(QQuickItem* item, const QString& name, const QString& title) const {
    if (ScreenModel* screen = ScreenHost::screenOf(*item))
        screen->open(openPcVideo(name, title));
}

} // namespace sv
