/*
 * Filters a JSON list of recommendations down to those fit to show; a value that is no array gives
 * an empty array.
 */
#include "practice/recommendations/style_recommendations.h"

#include "cloud/catalogs/main_styles.h"

namespace sv {

Json verifiedStyleRecommendations(const Json& value) {
    Json accepted = Json::array();
    if (!value.is_array())
        return accepted;
    QStringList seen;
    for (const Json& entry : value) {
        const QString id = textAt(entry, "templateId");
        const Json& reason = valueAt(entry, "reason");
        if (!mainStyle(id) || !reason.is_string() || textForm(reason).trimmed().isEmpty() ||
            seen.contains(id))
            continue;
        // Marked only on acceptance, so an entry without a reason does not block a later one for
        // the same template.
        seen << id;
        accepted.push_back({{"templateId", id}, {"reason", reason}});
        if (accepted.size() == 3)
            break;
    }
    return accepted;
}

} // namespace sv
