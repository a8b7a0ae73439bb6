#pragma once

#include <QString>

#include <algorithm>

namespace sv {

/// Whether `text` has the form of an asset id or a request id: 32 lower-case hexadecimal digits.
inline bool isServiceId(QStringView text) {
    return text.size() == 32 && std::ranges::all_of(text, [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

} // namespace sv
