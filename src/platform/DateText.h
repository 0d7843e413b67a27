#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// Dates as people type them into a field.
namespace DateText {

// A date of three numbers: day, month and year in the order of the locale's
// short dates, or year first when the year has four digits (ISO 8601), with
// one or two digits for the day and the month and two or four for the year,
// separated by "/", ".", "-" or blanks: 5/3/70, 05/03/1970, 5.3.1970,
// 1970-03-05. A two-digit year is taken as the latest such year not after
// this one, as a birthday lies in the past. Invalid when the text is no date.
QDate readNumeric(const QString &text, const QLocale &locale = QLocale::system());

} // namespace DateText
