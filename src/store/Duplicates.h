#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Likely duplicates among people, as imports from phones leave them: the
// same first name and surname once accents, case and blanks are folded, together with one
// shared phone number, e-mail or post code; or names one letter apart at the
// same address.
namespace Duplicates {

struct Person
{
    qint64 key = -1;
    QString surname, firstname, midname;
    QStringList phones; // as typed: blanks and signs do not count
    QStringList emails;
    QString postcode;
    QString address; // the street lines and the town
};

struct Group
{
    QVector<int> members; // places in the list given, in that list's order
    int strength = 0;     // the more that is shared, the higher
};

// A person as compared, from a record's stored values (AddressFields::stored()).
Person personOf(qint64 key, const QVector<QString> &stored);

// The groups, strongest first; nobody is in two groups.
QVector<Group> find(const QVector<Person> &people);

// Merging a group into one record, field by field. `records` hold each
// member's stored values in the order of AddressFields::stored() (null or
// empty: no value). The default choice for a field is the fuller value: the
// longest, the first member's on a tie.
QVector<int> fullerChoices(const QVector<QVector<QString>> &records);
// The kept record's values: for each field the value of the member chosen.
// Nothing is lost: every other member's value that differs from the one kept
// becomes a line of Notes ("Town: Henley"), and every member's notes are
// kept, each once.
QVector<QString> merged(const QVector<QVector<QString>> &records, const QVector<int> &choice);

// A text as names are compared: letters and digits only, without accents, in
// lower case ("Müller-Lüdenscheidt " → "mullerludenscheidt").
QString folded(const QString &text);
// A phone number's digits.
QString digitsOf(const QString &phone);
// Whether two texts are one letter apart: one letter more, less or other.
bool oneApart(const QString &a, const QString &b);

} // namespace Duplicates
