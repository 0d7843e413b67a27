/*
 * Reads LDIF files into BookRecords and writes BookRecords back as LDIF. LdifReader::next drives
 * the reading: logicalLine joins folded lines and passes over comments, keeping one line of
 * lookahead in m_pending; parse splits each line into an Attribute; the attributes up to a blank
 * line go to Ldif::fill, which maps them onto the record's fields and turns what has no field into
 * extra lines. Problems are noted with file and line, at most 100 of them. LdifWriter::entry goes
 * the other way, using the mozilla* attribute names plus x-varnel-* ones that fill reads back.
 */
#include "exchange/Ldif.h"

#include "store/RecordIds.h"

#include <QCoreApplication>
#include <QDate>
#include <QUuid>

using namespace AddressFields;

namespace {

// Only attributes that are neither binary nor URLs reach this; their bytes are decoded by
// TextInput::decode.
QString text(const LdifReader::Attribute &a)
{
    return TextInput::decode(a.value);
}

// Attributes whose values are data, never text.
bool binaryByName(const QByteArray &name)
{
    // The names are compared with Attribute::name, which parse lowercases, so every entry here
    // must be lowercase; a match marks the value binary even without a ";binary" option.
    static const QList<QByteArray> names = {"jpegphoto",       "photo",
                                            "usercertificate", "usersmimecertificate",
                                            "usercert",        "audio",
                                            "thumbnailphoto",  "userpkcs12",
                                            "cacertificate",   "certificaterevocationlist"};
    return names.contains(name);
}

// Capitalises only the first character and keeps the rest as the file spelled it, e.g.
// "labeledURI" gives "LabeledURI"; used as the label of extra lines.
QString noteName(const QByteArray &given)
{
    QString n = QString::fromLatin1(given);
    return n.left(1).toUpper() + n.mid(1);
}

// The lines of a street, however they came: line breaks within a value, or
// RFC 4517's "$" between the lines of a postal address (written "\24" when
// meant as a dollar sign).
QStringList streetLines(const QString &value, bool dollarSeparated)
{
    QString v = value;
    // Dropping carriage returns first lets CRLF values split on '\n' alone.
    v.remove('\r');
    QStringList lines;
    if (dollarSeparated) {
        // Splitting on "$" comes before the escapes are undone, so "1 Main St$Flat \24" gives {"1
        // Main St", "Flat $"} rather than a third line.
        for (QString line : v.split('$')) {
            line.replace(QLatin1String("\\24"), QLatin1String("$"));
            line.replace(QLatin1String("\\5C"), QLatin1String("\\"), Qt::CaseInsensitive);
            lines += line.split('\n');
        }
    } else {
        lines = v.split('\n');
    }
    // Lines are trimmed and blank ones dropped: " a \n\n b " gives {"a", "b"}.
    QStringList kept;
    for (const QString &l : lines)
        if (!l.trimmed().isEmpty())
            kept << l.trimmed();
    return kept;
}

// One of these collects the home address and one the work address while fill walks the attributes.
struct Address
{
    QStringList street, street2;
    QString town, county, postCode, country;
    bool any() const
    {
        return !street.isEmpty() || !street2.isEmpty() || !town.isEmpty() || !county.isEmpty() ||
               !postCode.isEmpty() || !country.isEmpty();
    }
    // The lines for Address1, Address2 and A3_Village: a second street line
    // without a first stays the second.
    QStringList lines() const
    {
        // For street {} and street2 {"Flat 2"} this gives {"", "Flat 2"}, so Flat 2 lands in
        // Address2 and Address1 stays empty.
        if (street.isEmpty() && !street2.isEmpty())
            return QStringList{QString()} + street2;
        return street + street2;
    }
    // Used only to describe a work address in Notes when the home address took the fields.
    QString oneLine() const
    {
        QStringList parts = street + street2;
        for (const QString &p : {town, county, postCode, country})
            if (!p.isEmpty())
                parts << p;
        return parts.join(QStringLiteral(", "));
    }
};

} // namespace

// Works in two passes: the loop sorts each attribute into a field, an extra line or a local, and
// the code after it builds the name, address and birthday from those locals.
void Ldif::fill(const QList<LdifReader::Attribute> &attributes, BookRecord &r)
{
    QString cn, given, sn, flagVillage, birthday, exactBirthday;
    QString year, month, day;
    Address home, work;
    // A postal address (its lines apart by "$") where the street is not
    // given in parts.
    QStringList homePostal, workPostal;
    bool haveOrg = false, haveNote = false, village = false;

    // The first non-empty value wins the field and later ones become labelled lines: two "mail"
    // attributes put the first in Email and add "E-mail: <second>" to extra.
    auto put = [&](int field, const QString &value, const QString &label) {
        if (value.isEmpty())
            return;
        if (r[field].isEmpty())
            r[field] = value;
        else
            r.extra << label + QStringLiteral(": ") + value;
    };

    for (const LdifReader::Attribute &a : attributes) {
        const QByteArray &n = a.name;
        // Neither a file reference nor binary data is decoded; only a line naming the attribute
        // and the URL or the byte count is kept.
        if (a.binary || a.url) {
            r.extra << (a.url
                            ? QStringLiteral("%1: the file it names (%2) was left out")
                                  .arg(noteName(a.given), QString::fromUtf8(a.value).trimmed())
                            : QStringLiteral("%1: a picture or other data (%2 bytes) was left out")
                                  .arg(noteName(a.given))
                                  .arg(a.value.size()));
            continue;
        }
        const QString v = text(a);
        const QString t = v.trimmed();
        // Structural and operational attributes are dropped before anything else looks at them.
        if (n == "dn" || n == "objectclass" || n == "changetype" || n == "modifytimestamp" ||
            n == "createtimestamp" || n == "version" || n == "modifiersname" || n == "creatorsname")
            continue;
        // A value of blanks only counts as absent.
        if (t.isEmpty())
            continue;
        // For the name parts only the first occurrence is used; later ones are dropped, not kept
        // as lines.
        if (n == "cn" || n == "commonname") {
            if (cn.isEmpty())
                cn = t;
        } else if (n == "givenname" || n == "gn") {
            if (given.isEmpty())
                given = t;
        } else if (n == "sn" || n == "surname") {
            if (sn.isEmpty())
                sn = t;
        } else if (n == "mail") {
            put(Email, t, QStringLiteral("E-mail"));
        } else if (n == "mozillasecondemail" || n == "xmozillasecondemail") {
            r.extra << QStringLiteral("E-mail: ") + t;
        } else if (n == "homephone") {
            put(Tel, t, QStringLiteral("Tel (home)"));
        } else if (n == "mobile" || n == "cellphone") {
            put(Cell, t, QStringLiteral("Tel (cell)"));
        } else if (n == "telephonenumber") {
            put(WorkTel, t, QStringLiteral("Tel (work)"));
        } else if (n == "facsimiletelephonenumber" || n == "fax") {
            r.extra << QStringLiteral("Tel (fax): ") + t;
        } else if (n == "pager" || n == "pagerphone") {
            r.extra << QStringLiteral("Tel (pager): ") + t;
        } else if (n == "mozillahomestreet") {
            // Street attributes add lines rather than replace, so repeated values all stay in
            // order.
            home.street += streetLines(v, false);
        } else if (n == "mozillahomestreet2") {
            home.street2 += streetLines(v, false);
        } else if (n == "mozillahomelocalityname") {
            // Town, county, postcode and the home country keep the last value given.
            home.town = t;
        } else if (n == "mozillahomestate") {
            home.county = t;
        } else if (n == "mozillahomepostalcode") {
            home.postCode = t;
        } else if (n == "mozillahomecountryname") {
            home.country = t;
        } else if (n == "homepostaladdress") {
            // Only the first postal address is kept; it is used only when no street attribute
            // came, see below.
            if (homePostal.isEmpty())
                homePostal = streetLines(v, true);
        } else if (n == "street" || n == "streetaddress") {
            // The plain LDAP address attributes are taken as the work address.
            work.street += streetLines(v, false);
        } else if (n == "mozillaworkstreet2") {
            work.street2 += streetLines(v, false);
        } else if (n == "postaladdress") {
            if (workPostal.isEmpty())
                workPostal = streetLines(v, true);
        } else if (n == "l" || n == "localityname") {
            work.town = t;
        } else if (n == "st" || n == "stateorprovincename") {
            work.county = t;
        } else if (n == "postalcode") {
            work.postCode = t;
        } else if (n == "c" || n == "countryname" || n == "co") {
            // Of c, countryname and co, whichever comes first is kept.
            if (work.country.isEmpty())
                work.country = t;
        } else if (n == "o" || n == "company" || n == "organizationname") {
            // The first organisation fills Workplace; every later one becomes a Company line.
            if (!haveOrg)
                r[Workplace] = t;
            else
                r.extra << QStringLiteral("Company: ") + t;
            haveOrg = true;
        } else if (n == "ou" || n == "department" || n == "organizationalunitname") {
            r.extra << QStringLiteral("Department: ") + t;
        } else if (n == "title") {
            r.extra << QStringLiteral("Title: ") + t;
        } else if (n == "description") {
            // The untrimmed value is kept so the note's inner layout survives, with CRLF and lone
            // CR both turned into '\n'.
            QString note = v;
            note.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            note.replace('\r', '\n');
            if (!haveNote)
                r[Notes] = note;
            else
                r.extra << QStringLiteral("Notes: ") + note;
            haveNote = true;
        } else if (n == "birthyear") {
            // The birth parts are only stored here and combined after the loop, since they can
            // come in any order.
            year = t;
        } else if (n == "birthmonth") {
            month = t;
        } else if (n == "birthday") {
            day = t;
        } else if (n == "mozillanickname" || n == "xmozillanickname" || n == "nickname") {
            r.extra << QStringLiteral("Nickname: ") + t;
        } else if (n == "mozillahomeurl" || n == "labeleduri" || n == "url") {
            r.extra << QStringLiteral("Url: ") + t;
        } else if (n == "mozillaworkurl") {
            r.extra << QStringLiteral("Url (work): ") + t;
        } else if (n.startsWith("mozillacustom") && n.size() == 14) {
            // Matches "mozillacustom" plus exactly one character, 13 + 1 = 14 bytes:
            // "mozillacustom1" gives "Custom 1: value".
            r.extra << QStringLiteral("Custom %1: ").arg(QLatin1Char(n.at(13))) + t;
        } else if (n == "x-varnel-flag") {
            // The x-varnel-* attributes are those LdifWriter::entry writes for fields with no LDIF
            // counterpart, so a written file reads back with them.
            r[Flag] = t;
        } else if (n == "x-varnel-flag2") {
            r[Flag2] = t;
        } else if (n == "x-varnel-village") {
            flagVillage = t;
            // Remembered apart because this value replaces whatever third address line lands in
            // A3_Village below.
            village = true;
        } else if (n == "x-varnel-birthday") {
            exactBirthday = t;
        } else if (n == "entryuuid" || n == "x-varnel-uid") {
            // Whichever of the two UID attributes comes first is kept.
            if (r.uid.isEmpty())
                r.uid = t;
        } else {
            // Any attribute not known above is kept as "Name: value" with the capitalised name.
            r.extra << noteName(a.given) + QStringLiteral(": ") + t;
        }
    }

    // The name: its parts where the entry gives them; a middle name is what
    // the full name holds between them. Else the full name, split.
    if (!sn.isEmpty() || !given.isEmpty()) {
        // The parts are written even when one is empty, e.g. an entry with only sn leaves
        // Firstname empty.
        r[Surname] = sn;
        r[Firstname] = given;
        // cn is "given middle sn" as the writer below makes it, or a display
        // name of the user's, kept as a line.
        QString middle = cn;
        bool parts = !cn.isEmpty();
        if (parts && !given.isEmpty()) {
            // For given "Ann", sn "Lee", cn "Ann Marie Lee": cn starts with "Ann" followed by a
            // blank, leaving " Marie Lee"; the check below then removes "Lee" and Midname becomes
            // "Marie". A cn of "Annabel Lee" fails here and is kept as a display-name line.
            parts = middle.startsWith(given) &&
                    (middle.size() == given.size() || middle.at(given.size()) == ' ');
            middle = middle.mid(given.size());
        }
        if (parts && !sn.isEmpty()) {
            // Applied to what is left after the given name: " Lee" of "Ann Lee" ends with "Lee"
            // and has a blank before it at index 0, so the middle name comes out empty.
            parts = middle.endsWith(sn) &&
                    (middle.size() == sn.size() || middle.at(middle.size() - sn.size() - 1) == ' ');
            middle.chop(sn.size());
        }
        if (parts)
            r[Midname] = middle.trimmed();
        else if (!cn.isEmpty())
            r.extra << QStringLiteral("Display name: ") + cn;
    } else if (!cn.isEmpty()) {
        // cn was trimmed and is non-empty, so there is at least one word: "Ann Marie Lee" gives
        // Surname Lee, Firstname Ann, Midname Marie; "Lee" alone gives only Surname.
        QStringList words = cn.split(' ', Qt::SkipEmptyParts);
        r[Surname] = words.takeLast();
        if (!words.isEmpty())
            r[Firstname] = words.takeFirst();
        r[Midname] = words.join(' ');
    }

    // A postal address fills the street lines only where no street attribute was given, and then
    // goes on like one.
    if (home.street.isEmpty() && home.street2.isEmpty())
        home.street = homePostal;
    if (work.street.isEmpty() && work.street2.isEmpty())
        work.street = workPostal;
    // The home address, else the work address, which Notes then names as one.
    const Address &kept = home.any() ? home : work;
    if (kept.any()) {
        const QStringList lines = kept.lines();
        // value() gives an empty string past the end, so missing lines clear their fields; a
        // fourth line and later go together into one Address line.
        r[Address1] = lines.value(0);
        r[Address2] = lines.value(1);
        r[A3_Village] = lines.value(2);
        if (lines.size() > 3)
            r.extra << QStringLiteral("Address: ") + lines.mid(3).join(QStringLiteral(", "));
        r[Town] = kept.town;
        r[County] = kept.county;
        r[PostCode] = kept.postCode;
        r[Country] = kept.country;
        // Comparing addresses tells whether the work address was chosen, since kept is a reference
        // to one of the two locals.
        if (&kept == &work)
            r.extra << QStringLiteral("The address above is a work address");
        else if (work.any())
            r.extra << QStringLiteral("Address (work): ") + work.oneLine();
    }
    // A3_Village from the x-varnel attribute replaces any third address line put there above.
    if (village)
        r[A3_Village] = flagVillage;

    // Thunderbird's birthday comes in three parts; a birthday without a year
    // is kept as a line, as a vCard's is.
    if (!exactBirthday.isEmpty())
        birthday = BookDates::toStored(exactBirthday);
    // Three cases: all three parts numbers forming a valid date give ISO "1980-03-07"; day and
    // month valid in leap year 2000 with no year give a line such as "Birthday: --02-29"; anything
    // else is kept as written, "year-month-day".
    if (birthday.isEmpty() && !day.isEmpty() && !month.isEmpty()) {
        bool okDay = false, okMonth = false, okYear = false;
        const int d = day.toInt(&okDay), m = month.toInt(&okMonth), y = year.toInt(&okYear);
        if (okDay && okMonth && okYear && QDate(y, m, d).isValid())
            birthday = QDate(y, m, d).toString(Qt::ISODate);
        else if (okDay && okMonth && year.isEmpty() && QDate(2000, m, d).isValid())
            r.extra << QStringLiteral("Birthday: --%1-%2")
                           .arg(m, 2, 10, QLatin1Char('0'))
                           .arg(d, 2, 10, QLatin1Char('0'));
        else
            r.extra << QStringLiteral("Birthday: %1-%2-%3").arg(year, month, day);
    } else if (birthday.isEmpty() && (!day.isEmpty() || !month.isEmpty() || !year.isEmpty())) {
        // Only some parts given: kept as a line, e.g. a year alone gives "Birthday: 1980--".
        r.extra << QStringLiteral("Birthday: %1-%2-%3").arg(year, month, day);
    }
    // Assigned in every case, so an entry with no usable birthday leaves the field empty.
    r[Birthday] = birthday;
}

LdifReader::LdifReader(const QString &path) : m_in(path) {}

void LdifReader::rewind()
{
    // Clearing the lookahead matters: otherwise the line read ahead before rewinding would come
    // back first.
    m_in.rewind();
    m_hasPending = false;
    m_entry = 0;
    m_entryLine = 0;
}

// The entry number counts from 1 and the line is that of the entry's first attribute, both set by
// next.
QString LdifReader::where() const
{
    return QCoreApplication::translate("LdifReader", "%1, entry %2 (line %3)")
        .arg(m_in.fileName())
        .arg(m_entry)
        .arg(m_entryLine);
}

void LdifReader::problem(int line, const QString &message)
{
    // Notes beyond the hundredth are dropped without a trace.
    if (problems.size() < 100)
        problems << ImportNote{
            QCoreApplication::translate("LdifReader", "%1, line %2").arg(m_in.fileName()).arg(line),
            message};
}

// One attribute line with its continuations joined; comments (with their own
// continuations) passed over. An empty line comes back as itself: it ends an
// entry.
bool LdifReader::logicalLine(QByteArray &line, int *number)
{
    // Whether a line continues is known only by reading the next one, so that line is stashed in
    // m_pending and returned by the following call; a continuation loses its one leading blank.
    QByteArray raw;
    for (;;) {
        if (m_hasPending) {
            line = m_pending;
            *number = m_pendingLine;
            m_hasPending = false;
        } else {
            if (!m_in.readLine(line))
                return false;
            *number = m_in.lineNumber();
        }
        const bool comment = line.startsWith('#');
        for (;;) {
            // At end of file the line gathered so far is still returned; the next call then finds
            // nothing and returns false.
            if (!m_in.readLine(raw)) {
                break;
            }
            if (raw.startsWith(' ')) {
                // A comment's continuations are read and discarded with it, then the outer loop
                // fetches the next line.
                if (!comment)
                    line += raw.mid(1);
                continue;
            }
            m_pending = raw;
            m_pendingLine = m_in.lineNumber();
            m_hasPending = true;
            break;
        }
        if (!comment)
            return true;
    }
}

// Splits at the first colon; "::" means base64 and ":<" a URL. Options follow ';' in the name:
// "userCertificate;binary:: ..." gives given "userCertificate" and options "binary".
bool LdifReader::parse(const QByteArray &line, int number, Attribute &a)
{
    const qsizetype colon = line.indexOf(':');
    // A missing colon or an empty attribute name makes the line unreadable.
    if (colon <= 0) {
        problem(number, QCoreApplication::translate(
                            "LdifReader", "this line cannot be read (an attribute, a colon and its "
                                          "value were expected)"));
        return false;
    }
    a.given = line.left(colon).trimmed();
    const qsizetype semi = a.given.indexOf(';');
    QByteArray options;
    if (semi >= 0) {
        options = a.given.mid(semi + 1).toLower();
        a.given = a.given.left(semi);
    }
    a.name = a.given.toLower();
    QByteArray value = line.mid(colon + 1);
    // The leading ':' of the value means the line had "::".
    a.base64 = value.startsWith(':');
    a.url = !a.base64 && value.startsWith('<');
    if (a.base64 || a.url)
        value = value.mid(1);
    // The value begins after the blanks that follow the colon.
    qsizetype start = 0;
    // Only blanks after the colon are dropped; trailing blanks of a plain value stay.
    while (start < value.size() && value.at(start) == ' ')
        ++start;
    value = value.mid(start);
    if (a.base64) {
        // With AbortOnBase64DecodingErrors a bad character gives no value at all, so the attribute
        // is noted and dropped.
        const auto decoded = QByteArray::fromBase64Encoding(
            value.trimmed(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            problem(number,
                    QCoreApplication::translate("LdifReader", "the value of %1 is not valid base64")
                        .arg(QString::fromLatin1(a.given)));
            return false;
        }
        value = *decoded;
    }
    a.value = value;
    // Binary either by an option such as ";binary" or by the attribute's name.
    a.binary = options.split(';').contains("binary") || binaryByName(a.name);
    return true;
}

// Returns false at end of file; an entry is the attribute lines up to a blank line or the end.
bool LdifReader::next(BookRecord &record)
{
    QByteArray line;
    int number = 0;
    for (;;) {
        // Blank lines before an entry, and the file's version line.
        do {
            if (!logicalLine(line, &number)) {
                if (m_entry == 0 && problems.isEmpty())
                    problem(m_in.lineNumber(),
                            QCoreApplication::translate("LdifReader", "the file holds no entries"));
                return false;
            }
        } while (line.trimmed().isEmpty());
        // A version line counts only before the first entry; a version other than 1 is noted but
        // reading goes on.
        if (m_entry == 0 && line.toLower().startsWith("version:")) {
            if (line.mid(8).trimmed() != "1")
                problem(number, QCoreApplication::translate(
                                    "LdifReader", "this is LDIF version %1; version 1 is read")
                                    .arg(QString::fromLatin1(line.mid(8).trimmed())));
            continue;
        }
        break;
    }
    // The counter moves before the attributes are parsed, so notes and where() refer to this
    // entry.
    ++m_entry;
    m_entryLine = number;
    QList<Attribute> attributes;
    bool first = true;
    do {
        Attribute a;
        if (!parse(line, number, a)) {
            // Only an unreadable first line of the file stops reading; any later bad line is noted
            // and skipped.
            if (m_entry == 1 && first && number == 1)
                return false; // not an LDIF file at all
            first = false;
            // In a do-while, continue goes to the condition, so the next logical line is still
            // read.
            continue;
        }
        first = false;
        if (a.name == "changetype") {
            const QByteArray kind = a.value.trimmed().toLower();
            // Such an entry is noted but still read as a person; fill skips the changetype
            // attribute itself.
            if (kind != "add")
                problem(number, QCoreApplication::translate(
                                    "LdifReader", "this entry changes a directory (changetype: %1) "
                                                  "rather than describing a person")
                                    .arg(QString::fromLatin1(kind)));
        }
        attributes << a;
    } while (logicalLine(line, &number) && !line.trimmed().isEmpty());
    Ldif::fill(attributes, record);
    return true;
}

namespace {

// A value as LDIF writes it: as it stands when it is plain ASCII that
// cannot be mistaken for something else, else in base64 after "::".
QByteArray attribute(const char *name, const QString &value)
{
    // A value goes plain only when non-empty, free of a leading blank, colon or '<' and of a
    // trailing blank, and all bytes are ASCII 1 to 127 other than CR and LF; "Müller" goes as
    // base64.
    const QByteArray bytes = value.toUtf8();
    bool safe = !bytes.isEmpty() && bytes.at(0) != ' ' && bytes.at(0) != ':' &&
                bytes.at(0) != '<' && !bytes.endsWith(' ');
    for (const char c : bytes)
        safe = safe && uchar(c) >= 0x01 && uchar(c) < 0x80 && c != '\n' && c != '\r';
    QByteArray line = QByteArray(name) + (safe ? ": " + bytes : ":: " + bytes.toBase64());
    // Lines of 76 bytes at most; a continuation begins with one blank.
    QByteArray out;
    qsizetype start = 0;
    // The first physical line holds 76 bytes and each continuation a blank plus 75: a 160-byte
    // line splits as 76, 75, 9. Every byte is ASCII by now, so splitting anywhere keeps characters
    // whole.
    int room = 76;
    while (line.size() - start > room) {
        out += line.mid(start, room) + "\n ";
        start += room;
        room = 75;
    }
    return out + line.mid(start) + '\n';
}

// An RDN value with RFC 4514's escapes.
QString escapedDn(const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        const bool special = QStringLiteral(",+\"\\<>;=").contains(c) ||
                             (i == 0 && (c == '#' || c == ' ')) ||
                             (i == value.size() - 1 && c == ' ');
        if (special)
            out += '\\';
        out += c;
    }
    return out;
}

} // namespace

QByteArray LdifWriter::entry(const BookRecord &r)
{
    QStringList full;
    for (int i : {Firstname, Midname, Surname})
        if (!r[i].isEmpty())
            full << r[i];
    // cn joins the name parts present, skipping empty ones, so Firstname "Ann" and Surname "Lee"
    // give "Ann Lee".
    const QString cn = full.join(' ');
    QString rdn = cn;
    // The RDN falls back to Workplace, then Email, then the UID, then "Unnamed"; with an e-mail
    // the dn becomes e.g. "cn=Ann Lee,mail=a@x".
    for (int i : {Workplace, Email})
        if (rdn.isEmpty())
            rdn = r[i];
    if (rdn.isEmpty())
        rdn = r.uid.isEmpty() ? QStringLiteral("Unnamed") : r.uid;
    QString dn = QStringLiteral("cn=") + escapedDn(rdn);
    if (!r[Email].isEmpty())
        dn += QStringLiteral(",mail=") + escapedDn(r[Email]);

    QByteArray out = attribute("dn", dn);
    for (const char *c :
         {"top", "person", "organizationalPerson", "inetOrgPerson", "mozillaAbPersonAlpha"})
        out += attribute("objectclass", QString::fromLatin1(c));
    // The names match those fill reads: Address1 and Address2 go back into the home street lines,
    // A3_Village as x-varnel-village; empty fields are left out.
    const std::pair<const char *, QString> values[] = {
        {"givenName", r[Firstname]},
        {"sn", r[Surname]},
        {"cn", cn},
        {"mail", r[Email]},
        {"telephoneNumber", r[WorkTel]},
        {"homePhone", r[Tel]},
        {"mobile", r[Cell]},
        {"mozillaHomeStreet", r[Address1]},
        {"mozillaHomeStreet2", r[Address2]},
        {"x-varnel-village", r[A3_Village]},
        {"mozillaHomeLocalityName", r[Town]},
        {"mozillaHomeState", r[County]},
        {"mozillaHomePostalCode", r[PostCode]},
        {"mozillaHomeCountryName", r[Country]},
        {"o", r[Workplace]},
    };
    for (const auto &[name, value] : values)
        if (!value.isEmpty())
            out += attribute(name, value);
    // Only the first 10 characters are parsed as an ISO date; an invalid or empty birthday writes
    // no birth attributes at all, and a longer value also goes whole as x-varnel-birthday, which
    // fill prefers.
    const QDate birthday = QDate::fromString(r[Birthday].left(10), Qt::ISODate);
    if (birthday.isValid()) {
        out += attribute("birthyear", QString::number(birthday.year()));
        out += attribute("birthmonth",
                         QStringLiteral("%1").arg(birthday.month(), 2, 10, QLatin1Char('0')));
        out += attribute("birthday",
                         QStringLiteral("%1").arg(birthday.day(), 2, 10, QLatin1Char('0')));
        // A time of day has no place in Thunderbird's three parts.
        if (r[Birthday].size() > 10)
            out += attribute("x-varnel-birthday", r[Birthday]);
    }
    if (!r[Notes].isEmpty())
        out += attribute("description", r[Notes]);
    if (!r[Flag].isEmpty())
        out += attribute("x-varnel-flag", r[Flag]);
    if (!r[Flag2].isEmpty())
        out += attribute("x-varnel-flag2", r[Flag2]);
    if (!r.uid.isEmpty()) {
        // A UUID goes as the entry's UUID (RFC 4530); any other UID as ours.
        const QString u = RecordIds::normalized(r.uid);
        // The normalized UID counts as a UUID only when QUuid parses it and it has 36 characters;
        // otherwise the UID goes unchanged under x-varnel-uid, which fill reads back too.
        const bool uuid = !QUuid(u).isNull() && u.size() == 36;
        out += attribute(uuid ? "entryUUID" : "x-varnel-uid", uuid ? u : r.uid);
    }
    // The blank line ends the entry, as next expects.
    return out + '\n';
}
