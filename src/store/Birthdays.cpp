/*
 * Finds people's birthdays, either those coming within a span of days or those in one month of a
 * year. inYear places a birthday in a given year, dateOf fills a Date with the age reached and the
 * days from a reference day, and both lists end sorted by day, then by name, ignoring case.
 */
#include "store/Birthdays.h"

#include <QCollator>
#include <algorithm>

namespace Birthdays {

QDate inYear(const QDate &born, int year)
{
    // Born 2000-02-29, in 2023 this gives 2023-02-28.
    if (born.month() == 2 && born.day() == 29 && !QDate::isLeapYear(year))
        return QDate(year, 2, 28);
    return QDate(year, born.month(), born.day());
}

namespace {

Date dateOf(const Person &p, const QDate &day, const QDate &from)
{
    Date d;
    d.key = p.key;
    d.name = p.name;
    d.born = p.born;
    d.day = day;
    d.age = day.year() - p.born.year();
    d.inDays = int(from.daysTo(day));
    return d;
}

void sortByDayThenName(QVector<Date> &dates)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(dates.begin(), dates.end(), [&](const Date &a, const Date &b) {
        if (a.day != b.day)
            return a.day < b.day;
        return collator.compare(a.name, b.name) < 0;
    });
}

} // namespace

QVector<Date> upcoming(const QVector<Person> &people, const QDate &today, int days)
{
    QVector<Date> out;
    for (const Person &p : people) {
        if (!p.born.isValid() || p.born > today)
            continue;
        QDate next = inYear(p.born, today.year());
        // A birthday already past this year moves to next year; today's stays, with inDays 0.
        if (next < today)
            next = inYear(p.born, today.year() + 1);
        // Strictly less: with days 7, today and the six days after it count.
        if (today.daysTo(next) < days)
            out.append(dateOf(p, next, today));
    }
    sortByDayThenName(out);
    return out;
}

QVector<Date> ofMonth(const QVector<Person> &people, int month, int year)
{
    QVector<Date> out;
    const QDate first(year, month, 1);
    for (const Person &p : people) {
        if (!p.born.isValid() || p.born.year() > year)
            continue;
        const QDate day = inYear(p.born, year);
        if (day.month() == month)
            out.append(dateOf(p, day, first));
    }
    sortByDayThenName(out);
    return out;
}

} // namespace Birthdays
