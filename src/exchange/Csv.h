#pragma once

#include "exchange/BookRecord.h"
#include "store/ColumnTitles.h"
#include "exchange/TextInput.h"

#include <QVector>

// Which field each column of a table of people goes to.
struct ColumnMapping
{
    enum {
        NotesLine = ColumnTitles::NotesLine,
        LeftOut = ColumnTitles::LeftOut,
        ByType = ColumnTitles::ByType,
        TypeOfValue = ColumnTitles::TypeOfValue
    };
    QStringList titles;
    // Per column: a stored field's index, NotesLine ("Title: value" in
    // Notes), LeftOut, ByType (a value of a numbered group, placed by the
    // group's type), TypeOfValue (the group's type) or one of the other
    // targets of ColumnTitles (a whole name, a house number, a part of a
    // birthday or of a work address).
    QVector<int> target;
    // How dates of three numbers are read (CsvReader decides it per file).
    BookDates::Order dateOrder = BookDates::Order::Unknown;

    // The numbered groups some exports write ("Phone 1 - Type", "Phone 1 -
    // Value", "Address 2 - City"): what each column holds, by its title.
    struct Group
    {
        enum Kind { None, Phone, Email, Address } kind = None;
        int number = 0;
        QString part; // "type", "value", "street", "city", ...
    };
    QVector<Group> groups;
    static Group groupOf(const QString &title);

    // Guesses from the titles (ColumnTitles): the program's own field names
    // and the titles that common exports and spreadsheets use; anything else
    // becomes a Notes line.
    static ColumnMapping guess(const QStringList &titles);
    static int guessField(const QString &title);
    // "FIELD=COLUMN,..." as varnel-book takes it; throws VarnelError.
    void apply(const QString &overrides);
    // One row of values to a record. Text for Address1 that holds line
    // breaks spills into Address2 and A3_Village where the row leaves them
    // empty; a whole name is split when the name fields are empty.
    void toRecord(const QStringList &values, BookRecord &r) const;

private:
    void placeGroups(const QStringList &values, BookRecord &r) const;
};

// A table of people in a CSV file with a first row of column titles. The
// separator (comma, semicolon or tab) is taken from the title row; quoting
// is RFC 4180's; the text is UTF-8 (with or without a byte order mark),
// UTF-16 with one, or else Windows-1252.
class CsvReader : public RecordSource
{
public:
    explicit CsvReader(const QString &path);
    const QStringList &titles() const { return m_titles; }
    char separator() const { return m_sep; }
    ColumnMapping mapping;

    bool next(BookRecord &record) override;
    void rewind() override;
    QString where() const override;
    // The next row's values, for showing samples. False at the end.
    bool nextRow(QStringList &values);

    // How dates such as 03/04/1970 are read: decided for the whole file from
    // its own birthdays (a first number above 12 means day first), else from
    // the user's locale, unless set.
    BookDates::Order dateOrder();
    // Whether the file's own dates decided it (else the locale or the user).
    bool dateOrderFromFile() { dateOrder(); return m_orderFromFile; }
    void setDateOrder(BookDates::Order order);
    bool dateOrderChosen() const { return m_orderChosen; }

private:
    bool row(QList<QByteArray> &fields);
    void decideDateOrder();
    QString m_path;
    bool m_orderDecided = false, m_orderChosen = false, m_orderFromFile = false;
    TextInput m_in;
    QStringList m_titles;
    char m_sep = ',';
    int m_rowLine = 0;
};

namespace CsvWriter {
QByteArray line(const QStringList &values);
// The title row: the program's field names.
QByteArray header();
QByteArray record(const BookRecord &r);
// A row of UTF-8 values appended to `out`, each quoted (RFC 4180) only when
// it must be, in one pass.
void append(QByteArray &out, const QByteArrayView *values, int count);
} // namespace CsvWriter
