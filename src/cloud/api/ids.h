#pragma once

#include "base/errors.h"
#include "base/text.h"

namespace sv {

/// Whether `text` has the form of an asset id or a request id.
inline bool isServiceId(QStringView text) {
    return isLowerHex(text, 32);
}

/// A job's answer names its result under an id that is none (a path, a slash, a line break, thousands of
/// characters), so nothing is fetched by it. Asking again brings the same answer: the wait for that result
/// ends, and the page says so.
struct UnusableResult : FormatError {
    UnusableResult();
};

/// `id` when it has the form of an asset id; otherwise throws `UnusableResult`. Before a result's id names a
/// file or a download.
const QString& usableResultId(const QString& id);

} // namespace sv
