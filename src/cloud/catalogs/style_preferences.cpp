/*
 * Arranges the stage catalogue around a member's saved style choice and writes that choice back.
 * The record stores selected images, of which only the ids are used here; titles and pictures come
 * from the catalogue passed in. Selected entries are moved to the front or returned alone.
 */
#include "cloud/catalogs/style_preferences.h"

#include "core/store/corvel_store.h"

#include <algorithm>

namespace sv {
namespace {

using Entries = QList<IdolStageEntry>;

// Walks `ids` rather than the catalogue, so the result has their order. An id given twice yields
// its entry twice.
Entries entriesWithIds(const Entries& catalogue, const QStringList& ids) {
    Entries found;
    for (const QString& id : ids) {
        const auto entry = std::ranges::find(catalogue, id, &IdolStageEntry::id);
        if (entry != catalogue.end())
            found << *entry;
    }
    return found;
}

Entries broughtToFront(Entries catalogue, const QStringList& ids) {
    // Must be taken before the removal below, or the entries would no longer be found.
    const Entries front = entriesWithIds(catalogue, ids);
    catalogue.removeIf([&](const IdolStageEntry& entry) { return ids.contains(entry.id); });
    return front + catalogue;
}

QStringList selectedIds(const Json& record) {
    QStringList ids;
    for (const Json& image : listAt(record, "selected")) {
        if (const QString id = textAt(image, "id"); !id.isEmpty())
            ids << id;
    }
    return ids;
}

} // namespace

Entries styleSelectionEntries(const Entries& catalogue) {
    Entries offered = catalogue;
    offered.removeIf([](const IdolStageEntry& entry) {
        // Keeps archive images, one group of templates and uploads. The featured ids below are all
        // archive ids, so this filter never removes them.
        return !entry.id.startsWith("idol.archive-") && !entry.id.startsWith("idol.fashion-20261031-") &&
               !entry.isUpload();
    });
    return broughtToFront(offered, {"idol.archive-40", "idol.archive-44", "idol.archive-45",
                                    "idol.archive-60", "idol.archive-62", "idol.archive-64"});
}

Entries preferredStyleEntries(const Entries& catalogue, const CorvelStore& store) {
    return broughtToFront(catalogue, selectedIds(store.value(stylePreferencesKey)));
}

Entries selectedStyleEntries(const Entries& catalogue, const Json& record) {
    return entriesWithIds(catalogue, selectedIds(record));
}

// A portrait alone is enough, even when no image is selected.
bool hasSavedStyleSelection(const Json& record) {
    return valueAt(record, "portrait").is_object() || !selectedIds(record).isEmpty();
}

QString savedStyleWish(const CorvelStore& store) {
    return textAt(store.value(stylePreferencesKey), "wish");
}

Task<> saveStylePreferenceDraft(std::shared_ptr<CorvelStore> store, Json fields) {
    co_await store->change([&](Json& state) {
        // The record is read inside the change, so the merge builds on the state being changed.
        // Keys are replaced whole: a new "selected" list takes the place of the old one and is not
        // joined to it.
        Json record = objectAt(state, stylePreferencesKey);
        record.update(fields);
        state[stylePreferencesKey] = std::move(record);
    });
}

} // namespace sv
