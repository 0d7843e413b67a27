#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVector>

// Birthdays as an iCalendar file (RFC 5545) that calendars and phones take
// in: one all-day event a person, every year on the birthday. A birthday on
// 29 February recurs on the last day of February, so that it shows on the
// 28th in the other years.
namespace ICalendar {

struct Birthday
{
    QString uid;  // the person's UID: the event's is made from it, so that a
                  // second export updates the same events instead of adding more
    QString name;
    QDate born;
};

// The whole file, lines ending in CRLF and folded at 75 bytes. `stamp` is the
// time the file is made (DTSTAMP).
QByteArray birthdays(const QVector<Birthday> &people, const QDateTime &stamp);

// A text value escaped as iCalendar writes one.
QString escaped(const QString &text);

} // namespace ICalendar
