/*
 * Splits one text holding a whole name into the record's Surname, Firstname and Midname. Titles
 * are taken from the front and suffixes from the back, each only while more than one word is left,
 * and go into extra as lines; the rest is read as "family, given" when it has a comma, else by
 * word order.
 */
#include "exchange/PersonName.h"

#include <QRegularExpression>
#include <QSet>

using namespace AddressFields;

namespace {
// Compared without case and without their dots ("Ph.D." is "phd").
QString key(const QString &word)
{
    // "Ph.D.," gives "phd"; commas go too, so "Jr.," after a comma still matches.
    QString k;
    for (const QChar c : word)
        if (c != '.' && c != ',')
            k += c.toLower();
    return k;
}

bool isTitle(const QString &word)
{
    static const QSet<QString> titles = {
        "mr", "mrs", "ms", "miss", "mx", "dr", "prof", "sir", "dame", "rev", "fr", "herr", "frau",
        "mme", "mlle", "sr", "sra", "srta", "don", "dona", "doña"};
    // "Sr." before a name is the Spanish "señor"; after it, "senior".
    return titles.contains(key(word));
}

bool isSuffix(const QString &word)
{
    // "sr" is in both sets: first as a title, last as a suffix.
    static const QSet<QString> suffixes = {"jr", "sr", "ii", "iii", "iv", "phd", "md", "esq",
                                           "dds", "mba", "msc", "bsc", "ba", "ma", "jun", "sen"};
    return suffixes.contains(key(word));
}
} // namespace

void PersonName::split(const QString &whole, BookRecord &r)
{
    QStringList words = whole.simplified().split(' ', Qt::SkipEmptyParts);
    QStringList titles, suffixes;
    // More than one word keeps a lone "Dr" or "Jr" as the name.
    while (words.size() > 1 && isTitle(words.first()))
        titles << words.takeFirst();
    // "Doe, John, Jr." and "John Doe Jr." alike.
    while (words.size() > 1 && isSuffix(words.last())) {
        suffixes.prepend(words.takeLast());
        // "Doe, John, Jr." leaves "John," here, chopped to "John", so the rest is "Doe, John".
        if (words.last().endsWith(','))
            words.last().chop(1);
    }
    if (!titles.isEmpty())
        r.extra << QStringLiteral("Title: ") + titles.join(' ');
    if (!suffixes.isEmpty())
        r.extra << QStringLiteral("Suffix: ") + suffixes.join(' ');
    const QString rest = words.join(' ');
    const qsizetype comma = rest.indexOf(',');
    // A comma at position 0 is not a split: the word order below is used.
    if (comma > 0) {
        r[Surname] = rest.left(comma).trimmed();
        QStringList given = rest.mid(comma + 1).split(QRegularExpression(QStringLiteral("[\\s,]+")),
                                                      Qt::SkipEmptyParts);
        if (!given.isEmpty())
            r[Firstname] = given.takeFirst();
        // Midname is always set, empty when nothing is left.
        r[Midname] = given.join(' ');
        return;
    }
    QStringList w = rest.split(' ', Qt::SkipEmptyParts);
    if (w.isEmpty())
        return;
    // "Heiko Mustermann" gives Surname Mustermann, Firstname Heiko, an empty Midname; one word is
    // only a surname.
    r[Surname] = w.takeLast();
    if (!w.isEmpty())
        r[Firstname] = w.takeFirst();
    r[Midname] = w.join(' ');
}
