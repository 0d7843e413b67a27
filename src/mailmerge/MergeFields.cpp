/*
 * Turns the field names a letter may use into a stored address field or one of the letter's own
 * fields, and prints each for one row of a data set. resolve feeds valueOf, which fillIn calls for
 * every «Name» in a text. Greeting::lineFor and fileNameFor both go through fillIn. Greeting reads
 * and writes the salutation in the settings file's MailMerge section. Person copies a row's stored
 * fields so that a merge can read them after the row has moved on, and its key tells people apart.
 */
#include "mailmerge/MergeFields.h"

#include "store/ColumnTitles.h"
#include "platform/IniFile.h"
#include "reports/PaperSettings.h"
#include "reports/ReportExpression.h"
#include "store/AddressFields.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Looks text up in the "MergeFields" translation context, the same context the names in
// kShownNames are marked with.
QString tr(const char *text)
{
    return QCoreApplication::translate("MergeFields", text);
}

// Gives an empty string for a null row or for a field the row lacks, so callers treat a missing
// field like a blank one.
QString fieldText(const ReportDataSet *row, const QString &name)
{
    return row && row->hasField(name) ? row->displayText(name) : QString();
}

// Trims each part and drops the empty ones before joining them with single blanks: {" Ann", "",
// "Able "} gives "Ann Able", not "Ann  Able".
QString joined(const QStringList &parts)
{
    QStringList filled;
    for (const QString &p : parts)
        if (!p.trimmed().isEmpty())
            filled << p.trimmed();
    return filled.join(QLatin1Char(' '));
}

// The section and keys that fromSettings reads and save writes.
const QString kSection = QStringLiteral("MailMerge");
const QString kFormKey = QStringLiteral("Salutation");
const QString kOwnKey = QStringLiteral("OwnSalutation");
const QString kNoNameKey = QStringLiteral("NoNameSalutation");

} // namespace

namespace MergeFields {

// The letter's own fields win. The name is first matched, after ColumnTitles::squeezed, against
// the table of specials. If that fails, it is tried as the program's own field name (trimmed), and
// then as an import column title through ColumnTitles::targetOf. If neither gives an index, record
// stays -1 and the field is unknown.
Field resolve(const QString &name)
{
    static const QHash<QString, Special> specials{
        {QStringLiteral("fullname"), Special::FullName},
        {QStringLiteral("name"), Special::FullName},
        {QStringLiteral("displayname"), Special::FullName},
        {QStringLiteral("addressblock"), Special::AddressBlock},
        {QStringLiteral("salutation"), Special::Salutation},
        {QStringLiteral("greetingline"), Special::Salutation},
        {QStringLiteral("greeting"), Special::Salutation},
        {QStringLiteral("date"), Special::Date},
        {QStringLiteral("today"), Special::Date}};
    Field f;
    const QString squeezed = ColumnTitles::squeezed(name);
    f.special = specials.value(squeezed, Special::None);
    if (f.special != Special::None)
        return f;
    int index = AddressFields::indexOf(name.trimmed());
    // An index at or past StoredCount is not a stored field, so it falls through to the column
    // titles as if it were unknown.
    if (index < 0 || index >= AddressFields::StoredCount)
        index = ColumnTitles::targetOf(name);
    if (index >= 0 && index < AddressFields::StoredCount)
        f.record = index;
    return f;
}

// The names as Insert > Field shows them, for translators; the letter keeps
// the names themselves.
[[maybe_unused]] const char *const kShownNames[] = {
    QT_TRANSLATE_NOOP("MergeFields", "Surname"),       QT_TRANSLATE_NOOP("MergeFields", "Midname"),
    QT_TRANSLATE_NOOP("MergeFields", "Firstname"),     QT_TRANSLATE_NOOP("MergeFields", "Address1"),
    QT_TRANSLATE_NOOP("MergeFields", "Address2"),      QT_TRANSLATE_NOOP("MergeFields", "A3_Village"),
    QT_TRANSLATE_NOOP("MergeFields", "Town"),          QT_TRANSLATE_NOOP("MergeFields", "County"),
    QT_TRANSLATE_NOOP("MergeFields", "PostCode"),      QT_TRANSLATE_NOOP("MergeFields", "Country"),
    QT_TRANSLATE_NOOP("MergeFields", "Tel"),           QT_TRANSLATE_NOOP("MergeFields", "Cell"),
    QT_TRANSLATE_NOOP("MergeFields", "Email"),         QT_TRANSLATE_NOOP("MergeFields", "Birthday"),
    QT_TRANSLATE_NOOP("MergeFields", "Notes"),         QT_TRANSLATE_NOOP("MergeFields", "Workplace"),
    QT_TRANSLATE_NOOP("MergeFields", "Work Tel"),      QT_TRANSLATE_NOOP("MergeFields", "Flag"),
    QT_TRANSLATE_NOOP("MergeFields", "Flag2"),         QT_TRANSLATE_NOOP("MergeFields", "Full Name"),
    QT_TRANSLATE_NOOP("MergeFields", "Address Block"), QT_TRANSLATE_NOOP("MergeFields", "Salutation"),
    QT_TRANSLATE_NOOP("MergeFields", "Date")};

// Built once, on first call: the stored fields in AddressFields order, then the four letter
// fields. Only Date is written with the DATE keyword.
const QList<Offer> &offered()
{
    static const QList<Offer> list = [] {
        QList<Offer> l;
        const QString merge = QStringLiteral("MERGEFIELD");
        for (const FieldDef &d : AddressFields::stored())
            l << Offer{d.name, merge};
        l << Offer{QStringLiteral("Full Name"), merge}
          << Offer{QStringLiteral("Address Block"), merge}
          << Offer{QStringLiteral("Salutation"), merge}
          << Offer{QStringLiteral("Date"), QStringLiteral("DATE")};
        return l;
    }();
    return list;
}

// Takes one display text per field of AddressFields::stored(), in that order. A null row or a
// missing field gives an empty string, so positions always match the stored fields.
Person::Person(const ReportDataSet *row)
{
    for (const FieldDef &d : AddressFields::stored())
        m_values << fieldText(row, d.name);
}

// True for every stored field name, even one whose value is empty, so the report's expressions can
// read any stored field.
bool Person::hasField(const QString &fieldName) const
{
    const int i = AddressFields::indexOf(fieldName);
    return i >= 0 && i < AddressFields::StoredCount;
}

QString Person::displayText(const QString &fieldName) const
{
    // An unknown name gives index -1, for which QStringList::value returns an empty string.
    return m_values.value(AddressFields::indexOf(fieldName));
}

QString Person::key() const
{
    // Two people whose values agree in every stored field get the same key.
    return m_values.join(QChar(0x1F));
}

const QStringList &addressBlockExpressions()
{
    static const QStringList lines{
        QStringLiteral("{Firstname +' '+Surname}"), QStringLiteral("{Address1 +' '+ Address2}"),
        QStringLiteral("{A3_Village}"),             QStringLiteral("{Town}"),
        QStringLiteral("{County}"),                 QStringLiteral("{PostCode}"),
        QStringLiteral("{Country}")};
    return lines;
}

// With a country-form style, the address comes from the style's lines for the row's PostalAddress.
// Otherwise the fixed expressions are parsed once and evaluated by mergeMemoLines. In both cases
// each line is trimmed and blank lines are dropped.
QStringList addressLines(const ReportDataSet *row, const AddressStyle *style)
{
    if (style && style->countryForm) {
        QStringList lines;
        for (const QString &l : style->lines(PostalAddress::fromRow(row)))
            if (!l.trimmed().isEmpty())
                lines << l.trimmed();
        return lines;
    }
    static const QVector<ReportMemoLine> parsed = [] {
        QVector<ReportMemoLine> v;
        for (const QString &l : addressBlockExpressions())
            v << ReportMemoLine::parse(l);
        return v;
    }();
    // Used in place of a null row, so the expressions read empty fields rather than no data set.
    const Person empty;
    QStringList lines;
    // In the body a line of blanks is no line: the block's first two lines
    // keep their place only at the letter's top.
    for (const QString &l : mergeMemoLines(parsed, true, row ? row : &empty))
        if (!l.trimmed().isEmpty())
            lines << l.trimmed();
    return lines;
}

// The defaults: the FullName form, no own line, and the translated "Dear Friend," for a person
// without a name.
Greeting Greeting::standard()
{
    Greeting g;
    g.noNameLine = tr("Dear Friend,");
    return g;
}

// Starts from standard(), so a missing key keeps its default. A stored form number outside
// FullName..OwnLine is clamped, e.g. 7 becomes OwnLine. The address style comes from the paper
// settings, and the home country is read only when the country form is on.
Greeting Greeting::fromSettings()
{
    const IniFile ini(IniFile::settingsPath());
    Greeting g = standard();
    g.form = Form(std::clamp(ini.readInteger(kSection, kFormKey, FullName), int(FullName),
                             int(OwnLine)));
    g.ownLine = ini.readString(kSection, kOwnKey, QString());
    g.noNameLine = ini.readString(kSection, kNoNameKey, g.noNameLine);
    g.address.countryForm = PaperSettings::countryFormInLetters();
    if (g.address.countryForm)
        g.address.homeCode = PaperSettings::homeCountry();
    return g;
}

// Writes only the three salutation keys, the same three members operator== compares; the address
// style stays with the paper settings.
void Greeting::save() const
{
    IniFile ini(IniFile::settingsPath());
    ini.writeInteger(kSection, kFormKey, form);
    ini.writeString(kSection, kOwnKey, ownLine);
    ini.writeString(kSection, kNoNameKey, noNameLine);
}

QString Greeting::lineFor(const ReportDataSet *row) const
{
    const QString first = fieldText(row, QStringLiteral("Firstname")).trimmed();
    const QString surname = fieldText(row, QStringLiteral("Surname")).trimmed();
    QString line;
    bool allEmpty = false;
    switch (form) {
    case FullName:
        allEmpty = first.isEmpty() && surname.isEmpty();
        line = tr("Dear %1,").arg(joined({first, surname}));
        break;
    case FirstName:
        allEmpty = first.isEmpty();
        line = tr("Dear %1,").arg(first);
        break;
    // Without this inner greeting, a «Salutation» in the own line would call lineFor on this same
    // greeting again, with no end.
    case OwnLine: {
        // A «Salutation» inside the line itself is the standard one.
        Greeting inner = standard();
        inner.noNameLine = noNameLine;
        line = fillIn(ownLine, row, inner, &allEmpty);
        break;
    }
    }
    // The no-name line replaces the whole result only when every field the form uses is empty and
    // such a line is set.
    if (allEmpty && !noNameLine.isEmpty())
        return noNameLine;
    // With no no-name line, an empty name closes up: FirstName with no first name gives "Dear ,"
    // and then "Dear,".
    return line.replace(QLatin1String(" ,"), QLatin1String(","));
}

// Follows lineFor's choice: only the FullName form counts, and not for a nameless person whose
// greeting the no-name line replaces.
bool Greeting::standardLayout(const ReportDataSet *row) const
{
    if (form != FullName)
        return false;
    const bool nameless = fieldText(row, QStringLiteral("Firstname")).trimmed().isEmpty() &&
                          fieldText(row, QStringLiteral("Surname")).trimmed().isEmpty();
    return !(nameless && !noNameLine.isEmpty());
}

// A stored field prints the row's text. The address block's lines are joined by line separators so
// they stay in one paragraph. Date is read again on every call, in the default locale's long
// format. An unknown name comes back wrapped in « » so that it shows in the letter.
QString valueOf(const QString &name, const ReportDataSet *row, const Greeting &greeting)
{
    const Field f = resolve(name);
    if (f.record >= 0)
        return fieldText(row, AddressFields::stored().at(f.record).name);
    switch (f.special) {
    case Special::FullName:
        return joined({fieldText(row, QStringLiteral("Firstname")),
                       fieldText(row, QStringLiteral("Midname")),
                       fieldText(row, QStringLiteral("Surname"))});
    case Special::AddressBlock:
        return addressLines(row, &greeting.address).join(QChar(QChar::LineSeparator));
    case Special::Salutation:
        return greeting.lineFor(row);
    case Special::Date:
        return QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    case Special::None:
        break;
    }
    return QChar(0x00AB) + name + QChar(0x00BB);
}

// Copies the text between matches and puts each field's value in its place. A name may not hold «
// or ». allEmpty becomes true only if at least one field stood there and every value trimmed to
// nothing; text without fields gives false.
QString fillIn(const QString &text, const ReportDataSet *row, const Greeting &greeting,
               bool *allEmpty)
{
    static const QRegularExpression field(QStringLiteral("\u00AB([^\u00AB\u00BB]+)\u00BB"));
    QString out;
    qsizetype at = 0;
    bool anyField = false, anyValue = false;
    for (auto it = field.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        const QString value = valueOf(m.captured(1), row, greeting);
        anyField = true;
        anyValue = anyValue || !value.trimmed().isEmpty();
        out += value;
        at = m.capturedEnd();
    }
    out += text.mid(at);
    if (allEmpty)
        *allEmpty = anyField && !anyValue;
    // An empty field leaves no double blank, nor a blank before a comma.
    static const QRegularExpression doubled(QStringLiteral("  +"));
    static const QRegularExpression beforeMark(QStringLiteral(" +([,.;:!?])"));
    // Only when a field stood in the text, so text without fields comes back unchanged. For
    // example, "Dear «Firstname» «Surname»," with no first name gives "Dear  Able," and then "Dear
    // Able,".
    if (anyField)
        out = out.replace(doubled, QStringLiteral(" ")).replace(beforeMark, QStringLiteral("\\1"));
    return out;
}

QString fileNameFor(const QString &pattern, const ReportDataSet *row, const Greeting &greeting)
{
    QString name = fillIn(pattern, row, greeting);
    // Control characters and line or paragraph separators (the address block brings these) become
    // blanks; characters Windows forbids become underscores. simplified() then collapses runs of
    // white space.
    for (QChar &c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x2028 || u == 0x2029)
            c = u' ';
        else if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    }
    name = name.simplified();
    // A trailing ".pdf" from the pattern is taken off here and added back at the end, so the
    // trimming and the length limit act on the stem alone.
    const QString suffix = QStringLiteral(".pdf");
    if (name.endsWith(suffix, Qt::CaseInsensitive))
        name.chop(suffix.size());
    // Names the systems keep for themselves or hide.
    while (name.startsWith(u'.') || name.startsWith(u' '))
        name.remove(0, 1);
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    // A stem longer than 200 characters is cut to 200, so the name with ".pdf" is at most 204.
    if (name.size() > 200)
        name.truncate(200);
    static const QRegularExpression reserved(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
        QRegularExpression::CaseInsensitiveOption);
    // Matched against the whole stem in any case: "con" becomes "_con.pdf", while "Con Able" stays
    // as it is.
    if (reserved.match(name).hasMatch())
        name.prepend(u'_');
    // For example, "«Surname»" for a person without a surname gives the translated "letter" plus
    // ".pdf".
    if (name.isEmpty())
        name = tr("letter");
    return name + suffix;
}

} // namespace MergeFields
