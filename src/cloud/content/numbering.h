#pragma once

#include "base/text.h"

#include <QStringList>

namespace sv {

/// 7 gives "07".
inline QString twoDigits(int number) {
    return zeroPadded(number, 2);
}

/// `pattern` with "%1" replaced by each number from `first` to `last`, as two digits.
inline QStringList numbered(const QString& pattern, int first, int last) {
    QStringList names;
    for (int number = first; number <= last; ++number)
        names << pattern.arg(twoDigits(number));
    return names;
}

} // namespace sv
