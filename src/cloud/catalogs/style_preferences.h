#pragma once

#include "base/async/task.h"
#include "base/json.h"
#include "cloud/catalogs/stage_catalog.h"
#include "core/store/shared_keys.h"

#include <memory>

namespace sv {

class CorvelStore;

// `catalogue` is what `idolStageEntries` gives.

/// The images that Photo Select offers, the featured ones first.
QList<IdolStageEntry> styleSelectionEntries(const QList<IdolStageEntry>& catalogue);

/// The whole catalogue, the saved selection first.
QList<IdolStageEntry> preferredStyleEntries(const QList<IdolStageEntry>& catalogue, const CorvelStore& store);

/// The entries that `record` has selected, in its order. Those that the catalogue lacks are left out.
QList<IdolStageEntry> selectedStyleEntries(const QList<IdolStageEntry>& catalogue, const Json& record);

bool hasSavedStyleSelection(const Json& record);
QString savedStyleWish(const CorvelStore& store);

/// Merges `fields` into the record, whose other keys stay.
Task<> saveStylePreferenceDraft(std::shared_ptr<CorvelStore> store, Json fields);

} // namespace sv
