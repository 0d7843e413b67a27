/*
 * Builds Selection values through static factories and turns them back into the statement lines
 * the windows show. Each factory sets a form (everyone, LIKE pattern, contains-word search, quick
 * search or key list) and, as it needs, the field, pattern, exclusion, letter and order. A field
 * given by name is checked through fieldNamed, which throws VarnelError for a name AddressFields
 * does not know. statement() rebuilds the text from that state, choosing how the ORDER clause is
 * spelled from m_spelling. narrows() tells when a quick search's rows can be cut from those of a
 * wider selection already shown, without asking the engine.
 */
#include "store/Selection.h"

#include "platform/VarnelError.h"
#include "store/AddressFields.h"
#include "store/QuickSearch.h"

#include <algorithm>

#include <QCoreApplication>

namespace {

// The field goes into the statement shown as it stands, so it must be one of
// the book's fields, spelled as the book spells it.
int fieldNamed(const QString &fieldName)
{
    // indexOf gives a negative index for a name that is not among the book's fields; the message
    // then lists every accepted name from searchableNames().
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

// The same as all(): surname order with the Mixed spelling. letter, quickSearch and people build
// on it, and allOnOpening and allOnRetry only respell it.
Selection everyoneOrdered()
{
    return Selection::all();
}

} // namespace

// A default Selection has order -1 and spelling None; setting both here makes the statement end
// with the line "Order by Surname".
Selection Selection::all()
{
    Selection s;
    s.m_order = AddressFields::Surname;
    s.m_spelling = OrderSpelling::Mixed;
    return s;
}

// Chooses the same rows as all(); only the ORDER BY spelling differs, and operator== compares the
// spelling, so the two are not equal.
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

// Upper-casing first makes 'b' and 'B' give the same selection. A character still outside A to Z
// after upper-casing is refused; 'é', for one, becomes 'É', which lies above 'Z'. For 'm' the
// result is pattern "M%" on Surname with m_letter 'M'.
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


// The word is wrapped as %word% with nothing escaped, so a '%' or '_' in it stays a wildcard. For
// field Town and word "ber" the pattern is "%ber%". m_order stays -1, so the statement has no
// ORDER line.
Selection Selection::search(const QString &fieldName, const QString &word, bool exclude)
{
    Selection s;
    s.m_form = Form::Search;
    s.m_field = fieldNamed(fieldName);
    s.m_exclude = exclude;
    s.m_pattern = QLatin1Char('%') + word + QLatin1Char('%');
    return s;
}

// Unlike search(), the pattern is kept exactly as given and not wrapped in '%'. statement() shows
// it in the single-quoted Pattern form.
Selection Selection::matching(const QString &fieldName, const QString &pattern, bool exclude)
{
    Selection s;
    s.m_form = Form::Pattern;
    s.m_field = fieldNamed(fieldName);
    s.m_exclude = exclude;
    s.m_pattern = pattern;
    return s;
}

// m_pattern keeps the raw typed text, which typed() returns, while m_words holds QuickSearch's
// folded words. An empty word list makes choosesEveryone() true.
Selection Selection::quickSearch(const QString &typed)
{
    Selection s = everyoneOrdered();
    s.m_form = Form::Quick;
    s.m_pattern = typed;
    s.m_words = QuickSearch::words(typed);
    return s;
}

// Only a surname-ordered quick search can narrow, and only a shown selection in that same order.
// That selection must be everyone, or a quick search each of whose words lies inside some new
// word. With "smi" shown and "smith lon" typed, "smi" is inside "smith", so the shown rows can be
// filtered here.
bool Selection::narrows(const Selection &shown) const
{
    if (!isQuickSearch() || m_order != AddressFields::Surname || shown.m_order != m_order)
        return false;
    if (shown.m_form == Form::Everyone)
        return true;
    if (!shown.isQuickSearch())
        return false;
    // A person who holds a word holds every part of it; a part a phone drops
    // whole (a dash) could have been found only by its own form, so it does
    // not count.
    for (const QString &old : shown.m_words) {
        if (QuickSearch::stripPhone(old).isEmpty())
            return false;
        // Each old word must lie inside at least one new word; otherwise the new search could
        // choose someone the shown one left out.
        if (std::none_of(m_words.begin(), m_words.end(), [&](const QString &w) { return w.contains(old); }))
            return false;
    }
    return true;
}

// Keys are sorted and duplicates dropped before they are stored, so keys() is sorted and the same
// keys given in any order compare equal. {7, 3, 7} becomes {3, 7}.
Selection Selection::people(QVector<qint64> keys)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    Selection s = everyoneOrdered();
    s.m_form = Form::Keys;
    s.m_keys = std::move(keys);
    return s;
}

Selection Selection::inSurnameOrder() const
{
    return inOrderOf(QStringLiteral("Surname"));
}

// Copies the selection and changes only its order field, which fieldNamed checks. A selection with
// no spelling yet (None) gets Mixed; one that already had a spelling keeps it.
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

// Each form makes its own lines. Search spreads its statement over five lines and puts the pattern
// between double quotes. The other forms keep any WHERE on the first line.
QStringList Selection::statement() const
{
    QStringList lines;
    switch (m_form) {
    case Form::Everyone:
        lines << QStringLiteral("SELECT * FROM HomeAd");
        break;
    case Form::Pattern:
        // Single quotes in the pattern are doubled so the shown literal stays closed: O'Brien% is
        // shown as 'O''Brien%'.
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
    case Form::Quick: {
        // Shown, not run: each engine matches the words its own way.
        QStringList words;
        // Each folded word is shown single-quoted, with its quotes doubled. With no words the line
        // is the bare SELECT.
        for (const QString &w : m_words)
            words << QStringLiteral("'%1'").arg(QString(w).replace('\'', QLatin1String("''")));
        lines << QStringLiteral("SELECT * FROM HomeAd") +
                     (words.isEmpty() ? QString()
                                      : QStringLiteral(" WHERE every word of (%1) is in a field")
                                            .arg(words.join(QStringLiteral(", "))));
        break;
    }
    case Form::Keys: {
        // The keys appear in the sorted order people() stored them.
        QStringList keys;
        for (const qint64 k : m_keys)
            keys << QString::number(k);
        lines << QStringLiteral("SELECT * FROM HomeAd WHERE ID IN (%1)").arg(keys.join(QStringLiteral(", ")));
        break;
    }
    }
    // There is no ORDER line while m_order is -1, as for search() and matching() until inOrderOf
    // is called. None shares the Mixed spelling, so an order set with spelling None still reads
    // "Order by".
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

// m_words is not compared. For a quick search it is derived from m_pattern, which is compared.
bool Selection::operator==(const Selection &o) const
{
    return m_form == o.m_form && m_spelling == o.m_spelling && m_field == o.m_field &&
           m_order == o.m_order && m_exclude == o.m_exclude && m_pattern == o.m_pattern &&
           m_keys == o.m_keys && m_letter == o.m_letter;
}
