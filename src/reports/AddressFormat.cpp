/*
 * Turns a person's address into printable lines. PostalAddress holds the fields of a report row,
 * and AddressFormats is a table of country templates, parsed once from a built-in resource and
 * found by folded country name or two-letter code. lines() fills the chosen country's templates,
 * tidies the separators that empty fields leave, and adds the country's name for a foreign
 * address. AddressStyle picks between that form and the stored lines.
 */
#include "reports/AddressFormat.h"

#include "reports/ReportDataSet.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Letter case, accents, dots and blanks do not tell two names apart.
QString folded(const QString &name)
{
    // NFKD splits an accented letter into its base letter and a combining mark. Keeping only
    // letters and digits without those marks, then case folding, gives "Côte d'Ivoire" and "COTE
    // DIVOIRE" the same key "cotedivoire".
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.isLetterOrNumber() && c.category() != QChar::Mark_NonSpacing)
            out += c.toCaseFolded();
    }
    return out;
}

bool writtenInHanOrHangul(const PostalAddress &a)
{
    // Only the street, town, region and surname are looked at; a single Han, Hiragana, Katakana or
    // Hangul character in any of them is enough.
    for (const QString *field : {&a.address1, &a.town, &a.county, &a.surname}) {
        for (const QChar c : *field) {
            const QChar::Script s = c.script();
            if (s == QChar::Script_Han || s == QChar::Script_Hiragana ||
                s == QChar::Script_Katakana || s == QChar::Script_Hangul)
                return true;
        }
    }
    return false;
}

// What is left of a line when some of its fields were empty: no blanks at
// either end or doubled, no comma or dash beside nothing.
QString tidy(QString line)
{
    static const QRegularExpression doubledBlanks(QStringLiteral(" {2,}"));
    static const QRegularExpression emptyBetween(QStringLiteral("\\s*([,\\-])\\s*(?=[,\\-]|$)"));
    static const QRegularExpression leading(QStringLiteral("^[\\s,\\-]+"));
    static const QRegularExpression blankBeforeComma(QStringLiteral("\\s+,"));
    // Order matters: blanks are collapsed first, so the later patterns see single spaces. With the
    // region and post code empty, "Springfield,  " becomes "Springfield, " and then "Springfield".
    // With only the town empty, ", IL 62704" loses its leading comma and gives "IL 62704".
    line.replace(doubledBlanks, QStringLiteral(" "));
    line.replace(blankBeforeComma, QStringLiteral(","));
    line.replace(emptyBetween, QString());
    line.remove(leading);
    return line.trimmed();
}

} // namespace

PostalAddress PostalAddress::fromRow(const ReportDataSet *row)
{
    PostalAddress a;
    if (!row)
        return a;
    a.firstName = row->displayText(QStringLiteral("Firstname"));
    a.surname = row->displayText(QStringLiteral("Surname"));
    a.address1 = row->displayText(QStringLiteral("Address1"));
    a.address2 = row->displayText(QStringLiteral("Address2"));
    a.village = row->displayText(QStringLiteral("A3_Village"));
    a.town = row->displayText(QStringLiteral("Town"));
    a.county = row->displayText(QStringLiteral("County"));
    a.postCode = row->displayText(QStringLiteral("PostCode"));
    a.country = row->displayText(QStringLiteral("Country"));
    return a;
}

QStringList PostalAddress::storedLines() const
{
    // The name line always comes first, even when both names are empty and it holds a single
    // blank.
    QStringList out{firstName + QLatin1Char(' ') + surname};
    for (const QString *f : {&address1, &address2, &village, &town, &county, &postCode, &country})
        if (!f->isEmpty())
            out << *f;
    return out;
}

// The data file is built into the program's library; a static library's
// resources are registered by hand, outside every namespace.
static void registerAddressData()
{
    Q_INIT_RESOURCE(addresses);
}

const AddressFormats &AddressFormats::standard()
{
    // Built once, on first use, and shared by every caller; the resource is registered before it
    // is read.
    static const AddressFormats table = [] {
        registerAddressData();
        QFile file(QStringLiteral(":/addresses/address-formats.txt"));
        file.open(QIODevice::ReadOnly);
        return parse(QString::fromUtf8(file.readAll()));
    }();
    return table;
}

AddressFormats AddressFormats::parse(const QString &text, QStringList *errors)
{
    AddressFormats table;
    // Only two capital letters make a section header, so "[de]" is reported as not understood.
    static const QRegularExpression header(QStringLiteral("^\\[([A-Z]{2})\\]$"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    CountryFormat current;
    // Ends the section being read. A section without lines= is reported and dropped. Otherwise its
    // code and each of its names are keyed to its index, and a name an earlier country already
    // claimed stays with that country.
    const auto flush = [&] {
        if (current.code.isEmpty())
            return;
        if (current.lines.isEmpty()) {
            if (errors)
                *errors << QStringLiteral("[%1] has no lines").arg(current.code);
        } else {
            const int index = int(table.m_countries.size());
            table.m_countries.append(current);
            table.m_byKey.insert(current.code.toCaseFolded(), index);
            for (const QString &n : std::as_const(current.names))
                if (!table.m_byKey.contains(folded(n)))
                    table.m_byKey.insert(folded(n), index);
        }
        current = CountryFormat();
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch m = header.match(line);
        if (m.hasMatch()) {
            flush();
            current.code = m.captured(1);
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // Text before any header, or a line without '=', is reported with its 1-based number. A
        // repeated names= adds to the list, while a repeated lines= or native= replaces the
        // earlier one.
        const QString key = line.left(eq).trimmed(), value = line.mid(eq + 1).trimmed();
        if (eq < 0 || current.code.isEmpty()) {
            if (errors)
                *errors << QStringLiteral("line %1: not understood").arg(i + 1);
            continue;
        }
        if (key == QLatin1String("names")) {
            for (const QString &n : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                current.names << n.trimmed();
        } else if (key == QLatin1String("lines")) {
            current.lines = value.split(QStringLiteral(" / "));
        } else if (key == QLatin1String("native")) {
            current.native = value.split(QStringLiteral(" / "));
        } else if (errors) {
            *errors << QStringLiteral("line %1: unknown key %2").arg(i + 1).arg(key);
        }
    }
    flush();
    return table;
}

const CountryFormat *AddressFormats::forCountry(const QString &field) const
{
    // The field is folded like the names, and a code's key is its case-folded form, so "DE", "de"
    // and "d.e." all find the same country; a field that folds to nothing finds none.
    const QString key = folded(field);
    if (key.isEmpty())
        return nullptr;
    const int i = m_byKey.value(key, -1);
    return i < 0 ? nullptr : &m_countries[i];
}

const CountryFormat *AddressFormats::forCode(const QString &code) const
{
    for (const CountryFormat &c : m_countries)
        if (c.code.compare(code, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QString AddressFormats::localeCountry()
{
    // A locale with no territory, or with a code that is not two letters, falls back to "GB".
    const QLocale::Territory t = QLocale::system().territory();
    const QString code = t == QLocale::AnyTerritory ? QString() : QLocale::territoryToCode(t);
    return code.size() == 2 ? code : QStringLiteral("GB");
}

QStringList AddressFormats::lines(const PostalAddress &a, const QString &homeCode) const
{
    // An empty Country field means the home country. A field the table does not know gives the
    // stored lines unchanged.
    const CountryFormat *country = a.country.trimmed().isEmpty() ? forCode(homeCode)
                                                                 : forCountry(a.country);
    if (!country)
        return a.storedLines();
    // The native templates are used only when the country has some and the address is written in
    // one of those scripts.
    const bool native = !country->native.isEmpty() && writtenInHanOrHangul(a);
    const QStringList &form = native ? country->native : country->lines;
    // Written in its own script, the family name comes first.
    const QString name = (native ? a.surname + QLatin1Char(' ') + a.firstName
                                 : a.firstName + QLatin1Char(' ') + a.surname)
                             .trimmed();

    static const QRegularExpression field(QStringLiteral("\\{(\\w+)\\}"));
    QStringList out;
    for (const QString &templ : form) {
        // A template that is only {street} becomes the two street fields, each trimmed and on its
        // own line, with empty ones skipped.
        if (templ.trimmed() == QLatin1String("{street}")) {
            for (const QString *s : {&a.address1, &a.address2})
                if (!s->trimmed().isEmpty())
                    out << s->trimmed();
            continue;
        }
        // Each {token} is replaced by its field, and an unknown token gives nothing. A token
        // written in capitals capitalizes its value, so {TOWN} prints "Paris" as "PARIS". A line
        // whose fields are all empty, or that has no field at all, is left out.
        bool anyFilled = false;
        QString line;
        int at = 0;
        for (auto it = field.globalMatch(templ); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            line += templ.mid(at, m.capturedStart() - at);
            at = m.capturedEnd();
            const QString token = m.captured(1);
            const QString lower = token.toLower();
            QString value;
            if (lower == QLatin1String("name"))
                value = name;
            else if (lower == QLatin1String("village"))
                value = a.village;
            else if (lower == QLatin1String("town"))
                value = a.town;
            else if (lower == QLatin1String("region"))
                value = a.county;
            else if (lower == QLatin1String("postcode"))
                value = a.postCode;
            value = value.trimmed();
            if (token == token.toUpper())
                value = value.toUpper();
            anyFilled = anyFilled || !value.isEmpty();
            line += value;
        }
        line += templ.mid(at);
        if (anyFilled) {
            line = tidy(line);
            if (!line.isEmpty())
                out << line;
        }
    }
    // The country line is added only for a foreign address. A field that is just the code, such as
    // "fr", prints the table's first name for that country; any other wording is kept as written.
    // Either way it is printed in capitals.
    if (country->code.compare(homeCode, Qt::CaseInsensitive) != 0) {
        // The name as the user wrote it, or the English one for a bare code.
        const QString written = a.country.trimmed();
        const bool bareCode = written.compare(country->code, Qt::CaseInsensitive) == 0;
        out << (bareCode || written.isEmpty() ? country->names.value(0) : written).toUpper();
    }
    return out;
}

QStringList AddressStyle::lines(const PostalAddress &address) const
{
    // With the country form off, the book's own lines are used unchanged.
    return countryForm ? AddressFormats::standard().lines(address, homeCode)
                       : address.storedLines();
}
