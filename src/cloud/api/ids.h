#pragma once

#include "base/text.h"

namespace sv {

/// Whether `text` has the form of an asset id or a request id.
inline bool isServiceId(QStringView text) {
    return isLowerHex(text, 32);
}

} // namespace sv
