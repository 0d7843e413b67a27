#pragma once

#include "store/AddressFields.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// One person as a file brings it in or takes it out: the nineteen stored
// fields as text, in AddressFields order. Birthday is "yyyy-MM-dd" or
// "yyyy-MM-dd HH:mm:ss"; an empty text is an empty field.
struct BookRecord
{
    std::array<QString, AddressFields::StoredCount> f;
    // Lines for Notes that the reader found no field for ("URL: ...").
    QStringList extra;
    // The person's UID as the file gave it (vCard UID) or the book keeps it,
    // and REV, the time of the last change ("20240501T123456Z"); empty when
    // not known.
    QString uid, rev;
    QString &operator[](int i) { return f[size_t(i)]; }
    const QString &operator[](int i) const { return f[size_t(i)]; }
};

// Where an input was found wanting, or a value that did not fit.
struct ImportNote
{
    QString where;   // "people.csv, line 12" or "people.vcf, card 3 (line 40)"
    QString message;
};

// A reader of people from a file. Records come one at a time, so that a file
// of any size is read in one pass with little memory; rewind() starts again.
class RecordSource
{
public:
    virtual ~RecordSource() = default;
    // False at the end. Problems the input has (a line that cannot be read)
    // go to problems(); a file that cannot be read at all raises VarnelError.
    virtual bool next(BookRecord &record) = 0;
    virtual void rewind() = 0;
    // Where the record last returned came from.
    virtual QString where() const = 0;
    QVector<ImportNote> problems;
    // Lines the reader passed over and went on (a vCard line without a
    // colon): listed before anything is written, but no bar to importing.
    QVector<ImportNote> skipped;
};

namespace BookDates {
// Which comes first in a date of three numbers such as 03/04/1970.
enum class Order { Unknown, DayFirst, MonthFirst };
// A date as people and other programs write it (ISO forms with or without
// dashes, with a time, vCard's basic form; d/m/y, m/d/y, y-m-d and d.m.y
// with one or two digits and two- or four-digit years) to the stored form;
// an empty result when it cannot be read, and *noYear when it lacked only a
// year. A date with dots is day first; one with slashes or dashes follows
// `order` (Unknown: the user's locale) unless a number above 12 says which
// is the day.
QString toStored(const QString &text, bool *noYear = nullptr, Order order = Order::Unknown);
// What one text says about the order: DayFirst when its first number is
// above 12, MonthFirst when its second is; else Unknown.
Order evidence(const QString &text);
// The order of the user's own short dates.
Order localeOrder();
} // namespace BookDates
