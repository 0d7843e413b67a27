#include "store/Selection.h"

#include "platform/VarnelError.h"
#include "store/AddressFields.h"

#include <QCoreApplication>

namespace {

// The field goes into the statement shown as it stands, so it must be one of
// the book's fields, spelled as the book spells it.
int fieldNamed(const QString &fieldName)
{
    const int field = AddressFields::indexOf(fieldName);
    if (field < 0)
        throw VarnelError(QCoreApplication::translate("Selection",
                                                      "'%1' is not a field of the address book; "
                                                      "the fields are %2")
                              .arg(fieldName, Selection::searchableNames().join(QStringLiteral(", "))));
    return field;
}

} // namespace

namespace {

Selection everyoneOrdered()
{
    return Selection::all();
}

} // namespace

Selection Selection::all()
{
    Selection s;
    s.m_order = AddressFields::Surname;
    s.m_spelling = OrderSpelling::Mixed;
    return s;
}

Selection Selection::allOnOpening()
{
    Selection s = everyoneOrdered();
    s.m_spelling = OrderSpelling::Capitals;
    return s;
}

Selection Selection::allOnRetry()
{
    Selection s = everyoneOrdered();
    s.m_spelling = OrderSpelling::Retry;
    return s;
}

Selection Selection::letter(QChar letter)
{
    const QChar capital = letter.toUpper();
    if (capital < QLatin1Char('A') || capital > QLatin1Char('Z'))
        throw VarnelError(
            QCoreApplication::translate("Selection", "'%1' is not a letter from A to Z").arg(letter));
    Selection s = everyoneOrdered();
    s.m_form = Form::Pattern;
    s.m_field = AddressFields::Surname;
    s.m_pattern = QString(capital) + QLatin1Char('%');
    s.m_letter = capital;
    return s;
}


Selection Selection::search(const QString &fieldName, const QString &word, bool exclude)
{
    Selection s;
    s.m_form = Form::Search;
    s.m_field = fieldNamed(fieldName);
    s.m_exclude = exclude;
    s.m_pattern = QLatin1Char('%') + word + QLatin1Char('%');
    return s;
}

Selection Selection::matching(const QString &fieldName, const QString &pattern, bool exclude)
{
    Selection s;
    s.m_form = Form::Pattern;
    s.m_field = fieldNamed(fieldName);
    s.m_exclude = exclude;
    s.m_pattern = pattern;
    return s;
}

Selection Selection::inSurnameOrder() const
{
    return inOrderOf(QStringLiteral("Surname"));
}

Selection Selection::inOrderOf(const QString &fieldName) const
{
    Selection s = *this;
    s.m_order = fieldNamed(fieldName);
    if (s.m_spelling == OrderSpelling::None)
        s.m_spelling = OrderSpelling::Mixed;
    return s;
}

QStringList Selection::searchableNames()
{
    QStringList names;
    for (const FieldDef &f : AddressFields::all())
        names << f.name;
    return names;
}

QStringList Selection::statement() const
{
    QStringList lines;
    switch (m_form) {
    case Form::Everyone:
        lines << QStringLiteral("SELECT * FROM HomeAd");
        break;
    case Form::Pattern:
        lines << QStringLiteral("SELECT * FROM HomeAd WHERE %1 %2 '%3'")
                     .arg(AddressFields::all().at(m_field).name,
                          m_exclude ? QStringLiteral("NOT LIKE") : QStringLiteral("LIKE"),
                          QString(m_pattern).replace('\'', QLatin1String("''")));
        break;
    case Form::Search:
        // The field as the book spells it, the word between double quotes as
        // typed (a double quote in it stays as it is).
        lines << QStringLiteral("SELECT * from HomeAd") << QStringLiteral("WHERE")
              << AddressFields::all().at(m_field).name
              << (m_exclude ? QStringLiteral("NOT LIKE") : QStringLiteral("LIKE"))
              << QLatin1Char('"') + m_pattern + QLatin1Char('"');
        break;
    }
    if (m_order >= 0) {
        const QString order = AddressFields::all().at(m_order).name;
        switch (m_spelling) {
        case OrderSpelling::None:
        case OrderSpelling::Mixed:
            lines << QStringLiteral("Order by ") + order;
            break;
        case OrderSpelling::Capitals:
            lines << QStringLiteral("ORDER BY ") + order;
            break;
        case OrderSpelling::Retry:
            lines << QStringLiteral("ORDER by ") + order;
            break;
        }
    }
    return lines;
}

bool Selection::operator==(const Selection &o) const
{
    return m_form == o.m_form && m_spelling == o.m_spelling && m_field == o.m_field &&
           m_order == o.m_order && m_exclude == o.m_exclude && m_pattern == o.m_pattern &&
           m_letter == o.m_letter;
}
