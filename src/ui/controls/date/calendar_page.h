/*
 * Derives what a month grid shows from one chosen day and two limits given as text. The getters
 * written here work from date(), first() and last() on each read, so no computed value can fall
 * out of step with the day. The invokable moves work out a target relative to the current date()
 * and hand it to choose(). One changed signal serves all the properties, so a single change makes
 * QML read them all again.
 */
#pragma once

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace sv {

/// The state of a date picker: the chosen day, kept between two limits, and the month around it.
/// Dates cross into QML as "yyyy-MM-dd", since a JavaScript date would shift with the time zone.
class CalendarPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString firstDate MEMBER first_ NOTIFY changed)
    Q_PROPERTY(QString lastDate MEMBER last_ NOTIFY changed)
    Q_PROPERTY(QString initialDate MEMBER initial_ NOTIFY changed)
    Q_PROPERTY(QString language MEMBER language_ NOTIFY changed)
    Q_PROPERTY(QString date READ dateText NOTIFY changed)
    Q_PROPERTY(int year READ year NOTIFY changed)
    Q_PROPERTY(int day READ day NOTIFY changed)
    Q_PROPERTY(int firstYear READ firstYear NOTIFY changed)
    Q_PROPERTY(int lastYear READ lastYear NOTIFY changed)
    Q_PROPERTY(QString dateTitle READ dateTitle NOTIFY changed)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    Q_PROPERTY(QStringList weekdays READ weekdays NOTIFY changed)
    /// Six weeks of `{day, enabled}`; the day is 0 outside the month.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    Q_PROPERTY(bool hasPreviousMonth READ hasPreviousMonth NOTIFY changed)
    Q_PROPERTY(bool hasNextMonth READ hasNextMonth NOTIFY changed)

public:
    using QObject::QObject;

    QString dateText() const { return date().toString(Qt::ISODate); }
    int year() const { return date().year(); }
    int day() const { return date().day(); }
    int firstYear() const { return first().year(); }
    int lastYear() const { return last().year(); }
    QString dateTitle() const;
    QString monthTitle() const;
    QStringList weekdays() const;
    QVariantList cells() const;
    // Compares with the first of the month, so a limit inside the shown month gives false: with 15
    // March as the limit and 20 March chosen, 15 March is not before 1 March.
    bool hasPreviousMonth() const { return first() < monthStart(); }
    // One reachable day is enough: in March, a last day of 1 April already gives true.
    bool hasNextMonth() const { return last() >= monthStart().addMonths(1); }

    Q_INVOKABLE void moveDays(int days) { choose(date().addDays(days)); }
    // QDate keeps the result a real day, so 31 January plus one month is 28 or 29 February.
    Q_INVOKABLE void moveMonths(int months) { choose(date().addMonths(months)); }
    // Goes by the difference, so choosing 20 on the 5th moves 15 days ahead.
    Q_INVOKABLE void chooseDay(int day) { moveDays(day - date().day()); }
    Q_INVOKABLE void chooseYear(int year) { choose(date().addYears(year - date().year())); }

signals:
    void changed();

private:
    QDate first() const;
    QDate last() const;
    QDate date() const;
    // On the 17th this adds -16 days and lands on the 1st.
    QDate monthStart() const { return date().addDays(1 - date().day()); }
    QLocale locale() const { return QLocale(language_); }
    void choose(QDate date);

    QString first_;
    QString last_;
    QString initial_;
    QString language_ = QStringLiteral("ko");
    QDate chosen_;
};

} // namespace sv
