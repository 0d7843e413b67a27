#pragma once

#include <QDate>
#include <QString>
#include <QVector>

// Who has a birthday when: the upcoming ones, a month's. A birthday on
// 29 February falls on 28 February in the years that have no 29th, as
// calendars keep it.
namespace Birthdays {

struct Person
{
    qint64 key = -1;
    QString name;
    QDate born;
};

struct Date
{
    qint64 key = -1;
    QString name;
    QDate born;
    QDate day;      // the birthday this time
    int age = 0;    // the age reached on it
    int inDays = 0; // from the day asked about; 0 is that day itself
};

// The day a birthday falls on in a year.
QDate inYear(const QDate &born, int year);
// The people whose next birthday comes within `days` days of `today`
// (today's own included), soonest first, then by name.
QVector<Date> upcoming(const QVector<Person> &people, const QDate &today, int days);
// The birthdays of one month of a year, by day and then by name.
QVector<Date> ofMonth(const QVector<Person> &people, int month, int year);

} // namespace Birthdays
