/*
 * Reads tables of people from CSV files into BookRecords and writes records back as CSV. CsvReader
 * takes the separator from the title row, splits each row into fields (a quoted value may run over
 * several lines) and hands the decoded values to its ColumnMapping. The mapping is guessed from
 * the titles and may be changed by apply(); toRecord() then fills the stored fields, joins house
 * numbers, split birthdays, work addresses and numbered Phone/E-mail/Address groups, and turns
 * whatever has no field into lines for Notes. The order of three-number dates is decided once per
 * file, in a second pass over its birthday columns, before the first record is made. CsvWriter
 * writes comma-separated rows and quotes a value only when it must.
 */
#include "exchange/Csv.h"

#include "exchange/PersonName.h"
#include "platform/VarnelError.h"

#include <QCoreApplication>
#include <QDate>
#include <algorithm>
#include <QHash>
#include <QRegularExpression>

using namespace AddressFields;

using ColumnTitles::squeezed;

int ColumnMapping::guessField(const QString &title) { return ColumnTitles::targetOf(title); }

ColumnMapping::Group ColumnMapping::groupOf(const QString &title)
{
    // Matches titles such as "Phone 1 - Type", "E-mail 2 - Value" or "Address 1 - Postal Code", in
    // any case: capture 1 is the kind, 2 the group's number, 3 the part. A title that does not
    // match gives a Group of kind None.
    static const QRegularExpression re(QStringLiteral("^(phone|e-?mail|address)\\s*(\\d+)\\s*-\\s*(\\S.*)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(title.trimmed());
    Group g;
    if (!m.hasMatch())
        return g;
    const QString kind = m.captured(1).toLower();
    // The pattern admits only three kinds, so whatever is neither phone nor address is one of the
    // e-mail spellings.
    g.kind = kind == QLatin1String("phone") ? Group::Phone : kind == QLatin1String("address") ? Group::Address : Group::Email;
    g.number = m.captured(2).toInt();
    g.part = m.captured(3).trimmed().toLower();
    // A "label" column is read exactly as a "type" column.
    if (g.part == QLatin1String("label"))
        g.part = QStringLiteral("type"); // Google's current layout
    return g;
}

// Group columns take TypeOfValue or ByType and claim no field. For other columns, the first one
// guessed for a stored field keeps it; a later column for the same field becomes a Notes line, so
// its value is kept and not lost.
ColumnMapping ColumnMapping::guess(const QStringList &titles)
{
    ColumnMapping m;
    m.titles = titles;
    QVector<bool> taken(StoredCount, false);
    for (const QString &t : titles) {
        m.groups << groupOf(t);
        if (m.groups.last().kind != Group::None) {
            m.target << (m.groups.last().part == QLatin1String("type") ? int(TypeOfValue) : int(ByType));
            continue;
        }
        int f = guessField(t);
        if (f >= 0 && taken[f])
            f = NotesLine; // a second column for the same field
        if (f >= 0)
            taken[f] = true;
        m.target << f;
    }
    // "Name" beside "Vorname" alone is the surname; "Nombre" beside
    // "Apellidos" alone is the first name.
    const int whole = int(m.target.indexOf(ColumnTitles::WholeName));
    // Only when exactly one of Firstname and Surname was claimed. Example: titles "Vorname",
    // "Name": Vorname takes Firstname and Name, guessed as a whole name, becomes Surname.
    if (whole >= 0 && taken[Firstname] != taken[Surname]) {
        const QString t = squeezed(titles.at(whole));
        if (taken[Firstname] && t == QLatin1String("name"))
            m.target[whole] = Surname;
        else if (taken[Surname] && t == QLatin1String("nombre"))
            m.target[whole] = Firstname;
    }
    return m;
}

void ColumnMapping::apply(const QString &overrides)
{
    // Example: "Email=Mail, Town=City" gives two pairs. Empty pieces between commas are skipped.
    for (const QString &pair : overrides.split(',', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf('=');
        const QString field = pair.left(eq).trimmed();
        const QString column = pair.mid(eq + 1).trimmed();
        const int f = AddressFields::indexOf(field);
        // A pair without '=' (eq is -1) is refused here, as is a name that is not a field or lies
        // beyond the stored fields.
        if (eq < 0 || f < 0 || f >= StoredCount)
            throw VarnelError(
                QCoreApplication::translate(
                    "ColumnMapping", "'%1' is not a field of the address book; the fields are %2")
                    .arg(field, storedNames().join(", ")));
        // Titles compare without regard to case; the loop does not stop, so with two equal titles
        // the last one is used.
        int c = -1;
        for (int i = 0; i < titles.size(); ++i)
            if (titles.at(i).compare(column, Qt::CaseInsensitive) == 0)
                c = i;
        if (c < 0)
            throw VarnelError(
                QCoreApplication::translate("ColumnMapping",
                                            "The input has no column '%1'; its columns are %2")
                    .arg(column, titles.join(", ")));
        // Any column that held this field before becomes a Notes line, so one field has one column
        // and its old value still reaches Notes.
        for (int &t : target)
            if (t == f)
                t = NotesLine;
        target[c] = f;
    }
}

// Blank cells are skipped. A cell beyond the mapped columns goes to Notes under "Column N". The
// record is not cleared: fields are set only from non-blank cells and lines are appended to extra.
void ColumnMapping::toRecord(const QStringList &values, BookRecord &r) const
{
    using namespace ColumnTitles;
    QString wholeName, houseNumber, birth[3], work[6];
    for (int i = 0; i < values.size(); ++i) {
        const QString &v = values.at(i);
        if (v.trimmed().isEmpty())
            continue;
        const int f = i < target.size() ? target.at(i) : NotesLine;
        const QString title = i < titles.size() ? titles.at(i) : QStringLiteral("Column %1").arg(i + 1);
        switch (f) {
        case LeftOut:
        case ByType:
        case TypeOfValue:
            break;
        case NotesLine:
            r.extra << title + QStringLiteral(": ") + v;
            break;
        case WholeName:
            wholeName = v;
            break;
        case HouseNumber:
            houseNumber = v.trimmed();
            break;
        case BirthYear:
        case BirthMonth:
        case BirthDay:
            // The index relies on BirthMonth and BirthDay lying one and two below BirthYear:
            // birth[0] is the year, birth[1] the month, birth[2] the day.
            birth[BirthYear - f] = v.trimmed();
            break;
        case TitleLine:
            r.extra << QStringLiteral("Title: ") + v.trimmed();
            break;
        case SuffixLine:
            r.extra << QStringLiteral("Suffix: ") + v.trimmed();
            break;
        case WorkStreet:
        case WorkStreet2:
        case WorkCity:
        case WorkRegion:
        case WorkPostCode:
        case WorkCountry:
            // In the same way, work[0] to work[5] are street, second street line, city, region,
            // post code and country, one below another.
            work[WorkStreet - f] = v.trimmed();
            break;
        case Birthday: {
            bool noYear = false;
            // A birthday that cannot be read keeps its text as a Notes line under its column
            // title.
            r[f] = BookDates::toStored(v, &noYear, dateOrder);
            if (r[f].isEmpty())
                r.extra << title + QStringLiteral(": ") + v;
            break;
        }
        default:
            // Targets that are neither a stored field nor one of the cases above become Notes
            // lines.
            if (f >= 0 && f < StoredCount)
                r[f] = v;
            else
                r.extra << title + QStringLiteral(": ") + v;
        }
    }

    // The street with its number, as German lists keep them apart.
    if (!houseNumber.isEmpty())
        r[Address1] = r[Address1].isEmpty() ? houseNumber : r[Address1].trimmed() + ' ' + houseNumber;
    // Thunderbird's birthday in three columns.
    if (!birth[1].isEmpty() && !birth[2].isEmpty() && r[Birthday].isEmpty()) {
        // A missing year gives 0, which QDate does not accept. Example: "1970", "3", "4" gives
        // "1970-03-04"; no year gives the Notes line "Birthday: --03-04"; "1970", "2", "30" is not
        // a valid date and gives "Birthday: 1970-02-30".
        const QDate d(birth[0].toInt(), birth[1].toInt(), birth[2].toInt());
        if (!birth[0].isEmpty() && d.isValid())
            r[Birthday] = d.toString(Qt::ISODate);
        else
            r.extra << QStringLiteral("Birthday: ") +
                           (birth[0].isEmpty() ? QStringLiteral("--") : birth[0] + '-') +
                           birth[1].rightJustified(2, '0') + '-' + birth[2].rightJustified(2, '0');
    } else if (!birth[2].isEmpty() && r[Birthday].isEmpty()) {
        // A "Birth Day" column holding a whole date.
        r[Birthday] = BookDates::toStored(birth[2], nullptr, dateOrder);
        // The Birth Day column alone read as a whole date, with the file's date order.
        if (r[Birthday].isEmpty())
            r.extra << QStringLiteral("Birthday: ") + birth[2];
    }
    // A multi-line street spills over the street fields the row leaves empty.
    if (r[Address1].contains('\n')) {
        // Example: "Flat 2\nHigh St 5\nOld Town\nNorth" with both spill fields empty gives
        // Address1 "Flat 2", Address2 "High St 5", A3_Village "Old Town" and the Notes line
        // "Address: North". A filled Address2 is passed over and the next line goes to A3_Village.
        QStringList lines = QString(r[Address1]).remove('\r').split('\n', Qt::SkipEmptyParts);
        r[Address1] = lines.isEmpty() ? QString() : lines.takeFirst().trimmed();
        for (int spill : {Address2, A3_Village})
            if (!lines.isEmpty() && r[spill].isEmpty())
                r[spill] = lines.takeFirst().trimmed();
        if (!lines.isEmpty())
            r.extra << QStringLiteral("Address: ") + lines.join(", ");
    }
    // A work address is the address when the row has no other.
    bool workGiven = false;
    for (const QString &w : work)
        workGiven = workGiven || !w.isEmpty();
    // With ByType columns present the work address stays a Notes line, because placeGroups, which
    // runs later, fills the address fields only while all of them are still empty.
    if (workGiven) {
        bool homeEmpty = true;
        for (int f : {Address1, Address2, A3_Village, Town, County, PostCode, Country})
            homeEmpty = homeEmpty && r[f].trimmed().isEmpty();
        if (homeEmpty && !target.contains(ByType)) {
            // The work street's lines come first, then the second street column; they fill
            // Address1, Address2 and A3_Village in turn, and any lines left over go to Notes.
            QStringList street = QString(work[0]).remove('\r').split('\n', Qt::SkipEmptyParts);
            if (!work[1].isEmpty())
                street << work[1];
            for (int f : {Address1, Address2, A3_Village})
                if (!street.isEmpty())
                    r[f] = street.takeFirst().trimmed();
            if (!street.isEmpty())
                r.extra << QStringLiteral("Address: ") + street.join(", ");
            r[Town] = work[2];
            r[County] = work[3];
            r[PostCode] = work[4];
            r[Country] = work[5];
            r.extra << QStringLiteral("The address above is a work address");
        } else {
            // Each non-empty part, its line breaks turned into ", ", goes into one Notes line.
            QStringList parts;
            for (const QString &w : work)
                if (!w.isEmpty())
                    parts << QString(w).remove('\r').split('\n', Qt::SkipEmptyParts).join(", ");
            r.extra << QStringLiteral("Address (work): ") + parts.join(", ");
        }
    }
    // The groups are placed after the address steps above, so they see which address fields those
    // steps filled.
    if (target.contains(ByType))
        placeGroups(values, r);
    // A whole name only when the parts say nothing.
    if (!wholeName.trimmed().isEmpty() && r[Surname].trimmed().isEmpty() &&
        r[Firstname].trimmed().isEmpty() && r[Midname].trimmed().isEmpty())
        PersonName::split(wholeName, r);
}

namespace {
// Where a number of the given type goes; -1: a line in Notes.
int phoneField(const QString &type)
{
    // Checked by substring in this order: "Work Fax" goes to Notes, "Work Mobile" to Cell, and an
    // empty or unknown type to Tel.
    const QString t = type.toLower();
    if (t.contains(QLatin1String("fax")) || t.contains(QLatin1String("pager")))
        return -1;
    if (t.contains(QLatin1String("mobile")) || t.contains(QLatin1String("cell")))
        return Cell;
    if (t.contains(QLatin1String("work")) || t.contains(QLatin1String("business")))
        return WorkTel;
    return Tel;
}

// Several values or types in one cell are joined by " ::: "; "* " marks the
// one the user prefers.
QStringList splitJoined(const QString &text)
{
    // Example: "* Home ::: Work" gives "Home" and "Work". Spaces around ":::" do not matter, and
    // empty pieces are dropped.
    QStringList parts = text.split(QStringLiteral(":::"));
    for (QString &p : parts) {
        p = p.trimmed();
        if (p.startsWith('*'))
            p = p.mid(1).trimmed();
    }
    parts.removeAll(QString());
    return parts;
}
} // namespace

// Collects the group columns into one Found per kind and number, then places each group's values
// by its types, and puts in Notes what finds no free field.
void ColumnMapping::placeGroups(const QStringList &values, BookRecord &r) const
{
    struct Part
    {
        QString name, value, title;
    };
    struct Found
    {
        Group::Kind kind;
        int number;
        QStringList types;
        QVector<Part> parts;
        bool starred = false; // "* Home": the one the user prefers
    };
    QVector<Found> found;
    // Finds the entry for a group or adds it at the end. Each returned reference is used at once,
    // before the next call can grow the vector.
    const auto entry = [&found](const Group &g) -> Found & {
        for (Found &f : found)
            if (f.kind == g.kind && f.number == g.number)
                return f;
        found.push_back(Found{g.kind, g.number, {}, {}, false});
        return found.last();
    };
    for (int i = 0; i < groups.size() && i < values.size(); ++i) {
        const Group &g = groups.at(i);
        if (g.kind == Group::None)
            continue;
        if (g.part == QLatin1String("type")) {
            entry(g).types = splitJoined(values.at(i));
            // Only a star at the start of the whole cell counts, that is on its first type.
            entry(g).starred = values.at(i).trimmed().startsWith('*');
        }
        else if (target.at(i) == ByType && !values.at(i).trimmed().isEmpty())
            entry(g).parts << Part{g.part, values.at(i).trimmed(), titles.value(i)};
    }
    // The preferred e-mail first, so that it takes the field.
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        // Starred e-mail groups sort to the front; stable_sort keeps the file's order among all
        // the others.
        const auto first = [](const Found &f) { return f.kind == Group::Email && f.starred ? 0 : 1; };
        return first(a) < first(b);
    });
    // "Phone" with no type, "Phone (Work)" with one.
    const auto label = [](const char *what, const QString &type) {
        return type.isEmpty() ? QString::fromLatin1(what) : QStringLiteral("%1 (%2)").arg(QLatin1String(what), type);
    };

    // The home address, else the first, fills the address fields unless
    // other columns have filled them already.
    const Found *address = nullptr;
    // Only when toRecord's own columns have left every address field empty.
    bool addressFree = true;
    for (int f : {Address1, Address2, A3_Village, Town, County, PostCode, Country})
        addressFree = addressFree && r[f].isEmpty();
    // The first address group with values is taken; a later one replaces it only when its types
    // say "home" and those of the current choice do not. Example: Address 1 "Work", Address 2
    // "Home" chooses Address 2. If no field is free, none is chosen and every group goes to Notes.
    for (const Found &f : found)
        if (addressFree && f.kind == Group::Address && !f.parts.isEmpty() &&
            (!address || (f.types.join(' ').contains(QLatin1String("home"), Qt::CaseInsensitive) &&
                          !address->types.join(' ').contains(QLatin1String("home"), Qt::CaseInsensitive))))
            address = &f;

    // A group with a type but no values is skipped.
    for (const Found &f : found) {
        if (f.parts.isEmpty())
            continue;
        if (f.kind == Group::Phone || f.kind == Group::Email) {
            const char *what = f.kind == Group::Phone ? "Phone" : "E-mail";
            int n = 0;
            for (const Part &p : f.parts) {
                // Parts other than "value" (a phone's or e-mail's other columns) go to Notes under
                // their column title.
                if (p.name != QLatin1String("value")) {
                    r.extra << p.title + QStringLiteral(": ") + p.value;
                    continue;
                }
                for (const QString &v : splitJoined(p.value)) {
                    // The nth value takes the nth type, else the first. Example: types "Mobile :::
                    // Work", values "111 ::: 222 ::: 333": 111 goes to Cell, 222 to WorkTel, and
                    // 333, with type Mobile and Cell now taken, to the Notes line "Phone (Mobile):
                    // 333".
                    const QString type = f.types.value(n, f.types.value(0));
                    ++n;
                    const int field = f.kind == Group::Phone ? phoneField(type) : int(Email);
                    if (field >= 0 && r[field].isEmpty())
                        r[field] = v;
                    else
                        r.extra << label(what, type) + QStringLiteral(": ") + v;
                }
            }
            continue;
        }
        const QString type = f.types.join(QStringLiteral(", "));
        // An address group that was not chosen becomes one Notes line: its formatted part if it
        // has one (the last such part), else all its parts joined, with line breaks as ", ".
        if (&f != address) {
            QStringList text;
            for (const Part &p : f.parts)
                if (p.name == QLatin1String("formatted"))
                    text = QStringList{QString(p.value).remove('\r').split('\n', Qt::SkipEmptyParts).join(", ")};
            if (text.isEmpty())
                for (const Part &p : f.parts)
                    text << QString(p.value).remove('\r').split('\n', Qt::SkipEmptyParts).join(", ");
            r.extra << label("Address", type) + QStringLiteral(": ") + text.join(", ");
            continue;
        }
        // For the chosen address, city, region, post code and country go straight to their fields,
        // and street, extended address and PO box lines are gathered in column order. The
        // formatted text is used only when no such structured part came.
        QStringList lines;
        QString formatted;
        bool structured = false;
        for (const Part &p : f.parts) {
            const std::pair<const char *, int> fields[] = {
                {"city", Town}, {"region", County}, {"postal code", PostCode}, {"country", Country}};
            bool placed = false;
            for (const auto &[name, field] : fields)
                if (p.name == QLatin1String(name)) {
                    r[field] = p.value;
                    placed = structured = true;
                }
            if (placed)
                continue;
            if (p.name == QLatin1String("street") || p.name == QLatin1String("extended address") ||
                p.name == QLatin1String("po box")) {
                lines += QString(p.value).remove('\r').split('\n', Qt::SkipEmptyParts);
                structured = true;
            } else if (p.name == QLatin1String("formatted")) {
                formatted = p.value;
            } else {
                r.extra << p.title + QStringLiteral(": ") + p.value;
            }
        }
        if (!structured)
            lines = formatted.remove('\r').split('\n', Qt::SkipEmptyParts);
        for (QString &l : lines)
            l = l.trimmed();
        // The lines fill Address1, Address2 and A3_Village; more than three go to Notes.
        for (int field : {Address1, Address2, A3_Village})
            if (!lines.isEmpty())
                r[field] = lines.takeFirst();
        if (!lines.isEmpty())
            r.extra << label("Address", type) + QStringLiteral(": ") + lines.join(", ");
    }
}

// rewind() reads the title row, picks the separator and guesses the mapping, so the reader is
// ready once it is built.
CsvReader::CsvReader(const QString &path) : m_path(path), m_in(path) { rewind(); }

BookDates::Order CsvReader::dateOrder()
{
    // Decided on the first call, unless setDateOrder() or a first next() has already done it.
    if (!m_orderDecided)
        decideDateOrder();
    return mapping.dateOrder;
}

void CsvReader::setDateOrder(BookDates::Order order)
{
    mapping.dateOrder = order;
    // Marking it chosen keeps rewind() from deciding it again.
    m_orderChosen = m_orderDecided = true;
    m_orderFromFile = false;
}

// Reads the birthdays of the whole file once: the first date whose first
// number is above 12 says day first, its second number month first. Where
// the file says nothing (or says both), the user's locale decides.
void CsvReader::decideDateOrder()
{
    // The locale's order stands unless the file decides. Both the Birthday columns and Birth Day
    // columns (which toRecord may read as whole dates) are looked at.
    m_orderDecided = true;
    m_orderFromFile = false;
    mapping.dateOrder = BookDates::localeOrder();
    QVector<int> columns;
    for (int i = 0; i < mapping.target.size(); ++i)
        if (mapping.target.at(i) == Birthday || mapping.target.at(i) == ColumnTitles::BirthDay)
            columns << i;
    if (columns.isEmpty())
        return;
    // A second reader on the same path, so that this reader's position is not disturbed. It reads
    // only raw rows with nextRow().
    CsvReader look(m_path);
    look.m_orderDecided = true;
    int dayFirst = 0, monthFirst = 0, plain = 0;
    QStringList values;
    // Up to a clear majority of 20 dates that say which, or 2,000 dates in
    // a row that have nothing to decide (ISO dates, as this program writes).
    while (look.nextRow(values) && qAbs(dayFirst - monthFirst) < 20 && plain < 2000)
        for (int c : columns) {
            // The loop stops once one order leads by 20 or 2,000 values in a row have decided
            // nothing; these are checked once per row, so a row with several columns may go past
            // them.
            const QString v = values.value(c).trimmed();
            if (v.isEmpty())
                continue;
            const BookDates::Order o = BookDates::evidence(v);
            dayFirst += o == BookDates::Order::DayFirst;
            monthFirst += o == BookDates::Order::MonthFirst;
            // A value shaped like "03/04/1970" or "3-4-70" (a separator at index 1 or 2) starts
            // the count again even when it says nothing; ISO "1970-03-04" has its dash at index 4
            // and adds one.
            const bool decides = v.size() >= 8 && (v.at(1) == '/' || v.at(2) == '/' || v.at(1) == '-' ||
                                                   v.at(2) == '-');
            plain = decides ? 0 : plain + 1;
        }
    // A tie, 0 against 0 included, keeps the locale. Example: 5 day-first against 2 month-first
    // gives DayFirst.
    if (dayFirst != monthFirst) {
        mapping.dateOrder = dayFirst > monthFirst ? BookDates::Order::DayFirst : BookDates::Order::MonthFirst;
        m_orderFromFile = true;
    }
}

void CsvReader::rewind()
{
    m_in.rewind();
    m_titles.clear();
    QByteArray first;
    // An empty file leaves no titles and leaves the mapping as it was.
    if (!m_in.readLine(first)) {
        problems << ImportNote{
            QCoreApplication::translate("CsvReader", "%1, line 1").arg(m_in.fileName()),
            QCoreApplication::translate(
                "CsvReader", "the file is empty; it needs a first row of column titles")};
        return;
    }
    // The separator is whichever of comma, semicolon and tab the title row
    // uses most outside quotes.
    int counts[3] = {};
    bool quoted = false;
    // The raw bytes are counted before any decoding. A doubled quote toggles twice, so it makes no
    // difference.
    for (const char c : first) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted)
            counts[0] += c == ',', counts[1] += c == ';', counts[2] += c == '\t';
    }
    // Semicolon wins when it beats commas and is at least as common as tabs; tab wins when it
    // beats commas; any other case is comma. Example: "Name;Vorname;Ort,PLZ" has 1 comma and 2
    // semicolons, so ';'.
    m_sep = counts[1] > counts[0] && counts[1] >= counts[2] ? ';' : counts[2] > counts[0] ? '\t' : ',';
    // The title row is read again with row(), so quoted titles, even ones that run over lines,
    // come out whole.
    m_in.rewind();
    QList<QByteArray> fields;
    if (row(fields))
        for (const QByteArray &f : fields)
            m_titles << TextInput::decode(f).trimmed();
    // The mapping is guessed again only for new titles, so overrides from apply() survive a rewind
    // of the same file; the date order is carried over either way.
    if (mapping.titles != m_titles) {
        const BookDates::Order order = mapping.dateOrder;
        mapping = ColumnMapping::guess(m_titles);
        mapping.dateOrder = order;
    }
    if (!m_orderChosen)
        m_orderDecided = false; // the birthday column may have changed
}

QString CsvReader::where() const
{
    // The line on which the last row began, even when a quoted value carried it over later lines.
    return QCoreApplication::translate("CsvReader", "%1, line %2")
        .arg(m_in.fileName())
        .arg(m_rowLine);
}

// One record, which may run over several lines inside quotes.
bool CsvReader::row(QList<QByteArray> &fields)
{
    // Blank lines between rows are skipped. m_rowLine keeps the first line of the row.
    fields.clear();
    QByteArray line, end;
    do {
        if (!m_in.readLine(line, &end))
            return false;
    } while (line.isEmpty());
    m_rowLine = m_in.lineNumber();
    QByteArray cur;
    // Start: at the beginning of a field; Plain: inside unquoted text; Quoted: inside quotes;
    // AfterQuote: just after a quote inside quotes, which either doubles it or closes the value.
    enum { Start, Plain, Quoted, AfterQuote } state = Start;
    for (;;) {
        for (qsizetype i = 0; i < line.size(); ++i) {
            const char c = line.at(i);
            switch (state) {
            case Start:
            case Plain:
                if (c == m_sep) {
                    fields << cur;
                    cur.clear();
                    state = Start;
                } else if (c == '"' && state == Start) {
                    state = Quoted;
                } else if (c == '"') {
                    problems << ImportNote{QCoreApplication::translate("CsvReader", "%1, line %2")
                                               .arg(m_in.fileName())
                                               .arg(m_in.lineNumber()),
                                           QCoreApplication::translate(
                                               "CsvReader",
                                               "a stray quote in column %1 (a value with quotes "
                                               "must be in quotes, its quotes doubled)")
                                               .arg(fields.size() + 1)};
                    cur += c;
                    state = Plain;
                } else {
                    cur += c;
                    state = Plain;
                }
                break;
            case Quoted:
                if (c == '"')
                    state = AfterQuote;
                else
                    cur += c;
                break;
            case AfterQuote:
                // Example: "say ""hi""" gives the value say "hi".
                if (c == '"') {
                    cur += '"';
                    state = Quoted;
                } else if (c == m_sep) {
                    fields << cur;
                    cur.clear();
                    state = Start;
                } else {
                    problems << ImportNote{
                        QCoreApplication::translate("CsvReader", "%1, line %2")
                            .arg(m_in.fileName())
                            .arg(m_in.lineNumber()),
                        QCoreApplication::translate("CsvReader",
                                                    "a stray quote in column %1: text follows the "
                                                    "closing quote")
                            .arg(fields.size() + 1)};
                    // Example: "ab"c becomes abc, with a note.
                    cur += c;
                    state = Plain;
                }
                break;
            }
        }
        // Still inside quotes at the end of the line: the line's own ending bytes become part of
        // the value and the next line is read.
        if (state != Quoted)
            break;
        cur += end;
        // The file ends inside quotes: the text read so far is kept, and the note names the line
        // where the row began.
        if (!m_in.readLine(line, &end)) {
            problems << ImportNote{
                QCoreApplication::translate("CsvReader", "%1, line %2")
                    .arg(m_in.fileName())
                    .arg(m_rowLine),
                QCoreApplication::translate("CsvReader",
                                            "a quoted value that begins on this line never ends "
                                            "(a stray quote, or the file is cut short)")};
            break;
        }
    }
    // The last field is always added, so "a,b," gives three fields, the last one empty.
    fields << cur;
    return true;
}

bool CsvReader::nextRow(QStringList &values)
{
    QList<QByteArray> fields;
    // After 100 problems, counted over everything read so far, reading stops as if at the end.
    if (problems.size() >= 100 || !row(fields))
        return false;
    values.clear();
    for (const QByteArray &f : fields)
        values << TextInput::decode(f);
    return true;
}

bool CsvReader::next(BookRecord &record)
{
    QStringList values;
    // Decided before the first row, so every row of the file is read with the same order.
    if (!m_orderDecided)
        decideDateOrder();
    if (!nextRow(values))
        return false;
    mapping.toRecord(values, record);
    return true;
}

// The separator is always a comma, whatever the file was read with. A value is quoted when it
// starts or ends with a space or holds a comma, quote, CR or LF; each row ends with CRLF.
void CsvWriter::append(QByteArray &out, const QByteArrayView *values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (i)
            out += ',';
        const QByteArrayView v = values[i];
        const char *d = v.data();
        const qsizetype n = v.size();
        bool quote = n > 0 && (d[0] == ' ' || d[n - 1] == ' ');
        // The bytes before the first one that needs quoting are copied in one append; the rest are
        // copied one at a time, with quotes doubled. Example: say "hi" has 4 such bytes and
        // becomes "say ""hi""".
        qsizetype clean = 0; // bytes that need nothing, from the start
        if (!quote) {
            while (clean < n && d[clean] != ',' && d[clean] != '"' && d[clean] != '\n' && d[clean] != '\r')
                ++clean;
            quote = clean < n;
        }
        if (!quote) {
            out.append(d, n);
            continue;
        }
        out += '"';
        out.append(d, clean);
        for (qsizetype k = clean; k < n; ++k) {
            if (d[k] == '"')
                out += '"';
            out += d[k];
        }
        out += '"';
    }
    out += "\r\n";
}

QByteArray CsvWriter::line(const QStringList &values)
{
    std::vector<QByteArray> utf8;
    std::vector<QByteArrayView> views;
    utf8.reserve(size_t(values.size()));
    for (const QString &v : values)
        utf8.push_back(v.toUtf8());
    // The views are made only after every UTF-8 copy exists, since push_back may move earlier
    // elements.
    for (const QByteArray &u : utf8)
        views.push_back(u);
    QByteArray out;
    append(out, views.data(), int(views.size()));
    return out;
}

// Titles in the program's own field names, which guess() knows, so a written file reads back the
// same.
QByteArray CsvWriter::header() { return line(storedNames()); }

QByteArray CsvWriter::record(const BookRecord &r)
{
    QStringList v;
    // Only the stored fields, in order; extra, uid and rev are not written.
    for (const QString &x : r.f)
        v << x;
    return line(v);
}
