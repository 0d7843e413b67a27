/*
 * Builds, as lists of lines, the statement text for the fixed selections. These are everyone in
 * surname order in three spellings, the surnames under a letter, and a contains-word search on a
 * named field. Input is checked as in Selection: a letter is upper-cased and must fall in A to Z,
 * and a field name must be known to AddressFields; otherwise VarnelError is thrown.
 */
#include "store/SelectionStatements.h"

#include "platform/VarnelError.h"
#include "store/AddressFields.h"

#include <QCoreApplication>

QStringList SelectionStatements::all()
{
    return {QStringLiteral("SELECT * FROM HomeAd"), QStringLiteral("Order by Surname")};
}

QStringList SelectionStatements::allOnOpening()
{
    return {QStringLiteral("SELECT * FROM HomeAd"), QStringLiteral("ORDER BY Surname")};
}

QStringList SelectionStatements::allOnRetry()
{
    return {QStringLiteral("SELECT * FROM HomeAd"), QStringLiteral("ORDER by Surname")};
}

// For 'k' the lines are: SELECT * FROM HomeAd WHERE Surname LIKE 'K%', then Order by Surname.
QStringList SelectionStatements::letter(QChar letter)
{
    const QChar capital = letter.toUpper();
    if (capital < QLatin1Char('A') || capital > QLatin1Char('Z'))
        throw VarnelError(
            QCoreApplication::translate("SelectionStatements", "'%1' is not a letter from A to Z")
                .arg(letter));
    return {QStringLiteral("SELECT * FROM HomeAd WHERE Surname LIKE '%1%'").arg(capital),
            QStringLiteral("Order by Surname")};
}

QStringList SelectionStatements::search(const QString &fieldName, const QString &word, bool exclude)
{
    // The field goes into the statement as it stands, so it must be one of
    // the book's fields, spelled as the book spells it.
    if (AddressFields::indexOf(fieldName) < 0)
        throw VarnelError(QCoreApplication::translate("SelectionStatements",
                                                      "'%1' is not a field of the address book; "
                                                      "the fields are %2")
                              .arg(fieldName, searchableNames().join(QStringLiteral(", "))));
    // The word is wrapped in '%' with nothing escaped; for "ann" the last line is "%ann%". No
    // ORDER line follows, so rows come in the engine's order.
    const QString pattern = QLatin1Char('%') + word + QLatin1Char('%');
    return {QStringLiteral("SELECT * from HomeAd"), QStringLiteral("WHERE"), fieldName,
            exclude ? QStringLiteral("NOT LIKE") : QStringLiteral("LIKE"),
            QLatin1Char('"') + pattern + QLatin1Char('"')};
}

// Names come in AddressFields::all() order; search() lists them in its error message.
QStringList SelectionStatements::searchableNames()
{
    QStringList names;
    for (const FieldDef &f : AddressFields::all())
        names << f.name;
    return names;
}
