/*
 * Decides whether a free, shared creation is really confirmed, and answers false for missing or
 * mistyped values. The project check builds on the grant check and adds the project's own policy.
 */
#include "beauty/studio/sharing_grant.h"

namespace sv {
namespace {

// Accepts 0 and 0.0, but not a missing value or the text "0".
bool isZero(const Json& value) {
    return value.is_number() && value.get<double>() == 0;
}

} // namespace

bool sharingGrantConfirmed(const Json& grant, qint64 nowMs) {
    if (!grant.is_object() || !isTrueAt(grant, "eligible") || !isZero(valueAt(grant, "userCharge")))
        return false;
    const Json& expires = valueAt(grant, "expires");
    // A grant that expires at exactly nowMs no longer counts.
    return textAt(grant, "currency") == "KRW" && !textAt(grant, "version").isEmpty() &&
           expires.is_number_integer() && expires.get<qint64>() > nowMs;
}

bool sharingProjectConfirmed(const Json& policy, const Json& grant, qint64 nowMs) {
    if (!policy.is_object())
        return false;
    const Json& sharing = valueAt(policy, "publicSharing");
    const Json& dataConsent = valueAt(policy, "dataConsent");
    // The data consent must be present and false; a missing one does not pass.
    return textAt(policy, "mode") == "free" && isZero(valueAt(policy, "priceKrw")) &&
           dataConsent.is_boolean() && !dataConsent.get<bool>() && sharing.is_object() &&
           isTrueAt(sharing, "accepted") && sharingGrantConfirmed(grant, nowMs) &&
           valueAt(sharing, "version") == valueAt(grant, "version");
}

} // namespace sv
