/*
 * Checks an id before use; the reference returned is the argument itself, so it lives no longer
 * than that.
 */
#include "cloud/api/ids.h"

#include "core/language/tr.h"

namespace sv {

UnusableResult::UnusableResult()
    : FormatError(koEn("받을 수 없는 결과가 왔어요.", "The service sent a result that cannot be fetched.")) {}

const QString& usableResultId(const QString& id) {
    if (!isServiceId(id))
        throw UnusableResult();
    return id;
}

} // namespace sv
