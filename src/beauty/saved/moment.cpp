/*
 * Converts between text and microsecond moments, although `QDateTime` carries only milliseconds.
 * The finer digits therefore travel beside it: cut out before parsing, and appended after
 * formatting.
 */
#include "beauty/saved/moment.h"

#include "base/text.h"

#include <QDateTime>
#include <QRegularExpression>

namespace sv {
namespace {

using namespace std::chrono;

QDateTime toMillisecond(Moment moment) {
    return QDateTime::fromMSecsSinceEpoch(floor<milliseconds>(moment).time_since_epoch().count());
}

} // namespace

std::optional<Moment> parseMoment(QString text) {
    // The lookbehind accepts a fraction only straight after minutes and seconds.
    static const QRegularExpression fractionOfSecond(R"((?<=:\d\d:\d\d)[.,](\d+))");
    microseconds fraction{};
    if (const auto match = fractionOfSecond.match(text); match.hasMatch()) {
        // Padded or cut to six digits, the fraction reads as microseconds: ".5" becomes 500000 and
        // ".1234567" becomes 123456.
        fraction = microseconds(match.captured(1).leftJustified(6, '0', true).toInt());
        text.remove(match.capturedStart(), match.capturedLength());
    }
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid())
        return std::nullopt;
    return Moment(milliseconds(time.toMSecsSinceEpoch()) + fraction);
}

QString isoText(Moment moment) {
    QString text = toMillisecond(moment).toUTC().toString("yyyy-MM-ddTHH:mm:ss.zzz");
    // For .234567 the formatted text ends in ".234" and the rest, 567, follows. Rounding down
    // keeps the rest between 0 and 999 even before 1970; a rest of 7 is written "007".
    if (const microseconds rest = moment - floor<milliseconds>(moment); rest.count() != 0)
        text += zeroPadded(rest.count(), 3);
    return text + "Z";
}

QString dateText(Moment moment) {
    const QDateTime local = toMillisecond(moment);
    return QString::number(local.date().year()) + local.toString(".MM.dd HH:mm");
}

} // namespace sv
