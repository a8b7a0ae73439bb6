/*
 * Picks one source list and filters it into a new array, keeping the order of the source.
 */
#include "core/store/concept_references.h"

#include "core/store/shared_keys.h"

#include <QSet>

namespace sv {

Json conceptReferences(const Json& state, const Json& pendingEntry) {
    // A "references" that is not null wins even when it is empty or no list; the saved selection
    // is not consulted then.
    const Json& list = !valueAt(pendingEntry, "references").is_null()
                           ? pendingEntry["references"]
                           : valueAt(objectAt(state, stylePreferencesKey), "selected");
    Json references = Json::array();
    if (!list.is_array())
        return references;
    QSet<QString> seen;
    for (const Json& entry : list) {
        const std::optional<QString> id = optionalText(valueAt(entry, "id"));
        if (!entry.is_object() || !id || !valueAt(entry, "imageRef").is_string() || seen.contains(*id))
            continue;
        seen.insert(*id);
        references.push_back(entry);
    }
    return references;
}

} // namespace sv
