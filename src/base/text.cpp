/*
 * Small checks and formats for text that keep no state between calls.
 */
#include "base/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace sv {

bool isLowerHex(QStringView text, qsizetype digits) {
    const auto isDigit = [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); };
    return text.size() == digits && std::ranges::all_of(text, isDigit);
}

bool isFilePath(const QString& text) {
    // "C:\a", "c:/a" and "/a" match; "C:a" does not, as a slash or backslash must follow the
    // colon.
    static const QRegularExpression root(R"(^([A-Za-z]:)?[\\/])");
    return root.match(text).hasMatch();
}

QString zeroPadded(qint64 number, int digits) {
    return QString("%1").arg(number, digits, 10, QChar('0'));
}

// Minutes are not carried into hours: 3661 gives "61:01".
QString minutesAndSeconds(qint64 seconds, int minuteDigits) {
    return zeroPadded(seconds / 60, minuteDigits) + ':' + zeroPadded(seconds % 60, 2);
}

} // namespace sv
