/*
 * Works out what a calendar shows: its titles, the weekday names and a grid of day cells, in the
 * page's locale. The titles rest on `date`, which falls back from the chosen day to the initial
 * one and then to the last, and is kept within the limits.
 */
#include "ui/controls/date/calendar_page.h"

#include <algorithm>

namespace sv {
namespace {

constexpr int daysInWeek = 7;
constexpr int weeksShown = 6;

// Empty text and impossible days such as "2024-02-30" give the fallback.
QDate parsed(const QString& text, QDate fallback) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? date : fallback;
}

} // namespace

QDate CalendarPage::first() const {
    return parsed(first_, QDate(1900, 1, 1));
}

QDate CalendarPage::last() const {
    // Limits given in reverse shrink to the first day alone, which keeps the range valid for
    // `std::clamp` in `date`.
    return std::max(first(), parsed(last_, QDate(2100, 12, 31)));
}

QDate CalendarPage::date() const {
    return std::clamp(chosen_.isValid() ? chosen_ : parsed(initial_, last()), first(), last());
}

void CalendarPage::choose(QDate date) {
    // Stored as given; `date` applies the limits at each read.
    chosen_ = date;
    emit changed();
}

QString CalendarPage::dateTitle() const {
    return locale().toString(date(), QLocale::LongFormat);
}

QString CalendarPage::monthTitle() const {
    const bool korean = locale().language() == QLocale::Korean;
    // Fixed: the Korean date pattern, paired with the English one
    return locale().toString(date(), korean ? u"yyyy년 M월" : u"MMMM yyyy");
}

QStringList CalendarPage::weekdays() const {
    QStringList names;
    for (int column = 0; column < daysInWeek; ++column) {
        // Qt counts weekdays from Monday as 1 to Sunday as 7. With Sunday first, column 0 gives 6
        // % 7 + 1 = 7 and column 1 gives 7 % 7 + 1 = 1.
        const int weekday = (locale().firstDayOfWeek() - 1 + column) % daysInWeek + 1;
        names << locale().standaloneDayName(weekday, QLocale::NarrowFormat);
    }
    return names;
}

QVariantList CalendarPage::cells() const {
    const QDate start = monthStart();
    const QDate earliest = first();
    const QDate latest = last();
    // Adding a week keeps the remainder from going negative: a month that starts on Wednesday (3)
    // in a week from Sunday (7) gets (3 - 7 + 7) % 7 = 3 blanks.
    const int blanks = (start.dayOfWeek() - locale().firstDayOfWeek() + daysInWeek) % daysInWeek;
    QVariantList cells;
    // Six rows hold the longest case, 6 blanks and 31 days, and keep the grid the same size for
    // every month.
    for (int index = 0; index < weeksShown * daysInWeek; ++index) {
        const QDate cell = start.addDays(index - blanks);
        // Cells of the neighbouring months stay in the grid as day 0, disabled.
        const bool inMonth = cell.month() == start.month();
        cells << QVariantMap{{"day", inMonth ? cell.day() : 0},
                             {"enabled", inMonth && cell >= earliest && cell <= latest}};
    }
    return cells;
}

} // namespace sv
