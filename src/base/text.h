#pragma once

#include <QString>

namespace sv {

/// Whether `text` is exactly `digits` lower-case hexadecimal digits.
bool isLowerHex(QStringView text, qsizetype digits);

/// Begins with a slash or a backslash, or with a drive letter, a colon and one of those, on every system.
bool isFilePath(const QString& text);

/// 7 with three digits gives "007".
QString zeroPadded(qint64 number, int digits);
/// 65 gives "1:05", or "01:05" with two `minuteDigits`.
QString minutesAndSeconds(qint64 seconds, int minuteDigits = 1);

} // namespace sv
