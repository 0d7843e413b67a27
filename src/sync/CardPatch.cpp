/*
 * Reads vCard text into a Card of lines, keeps each line's raw bytes so that untouched lines are
 * written back as they came, maps chosen lines to the book's stored fields, and patches only the
 * fields a changed mask names. parse must succeed before fields, patch or bytes are used: choose
 * and patch index card.lines, and patch reads the last line as END. choose settles which line
 * feeds each field group, and fields and patch both use it, so a read and a later patch touch the
 * same lines. joined, split, hash and differing compare field sets; differing's bit mask is what
 * patch takes as changed.
 */
#include "sync/CardPatch.h"

#include "exchange/BookRecord.h"
#include "exchange/PersonName.h"
#include "exchange/TextInput.h"

#include <QCryptographicHash>

using namespace AddressFields;

namespace CardPatch {

namespace {

// Gives the colon that separates head from value, skipping colons inside double-quoted parameter
// values; -1 when there is none.
qsizetype headEnd(const QByteArray &line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == '"')
            quoted = !quoted;
        else if (line.at(i) == ':' && !quoted)
            return i;
    }
    return -1;
}

// An "=" followed by two hex digits becomes one byte ("=41" gives "A"); a lone "=" at the very
// end, a soft line break, is dropped; any other "=" is kept.
QByteArray quotedPrintable(const QByteArray &in)
{
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in.at(i);
        if (c == '=' && i + 2 < in.size() && isxdigit(uchar(in.at(i + 1))) && isxdigit(uchar(in.at(i + 2)))) {
            out += char(in.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else if (!(c == '=' && i + 1 == in.size())) {
            out += c;
        }
    }
    return out;
}

// The raw value split at unescaped `sep`, each part still escaped.
QList<QByteArray> rawParts(const QByteArray &v, char sep)
{
    QList<QByteArray> parts;
    qsizetype start = 0;
    // The loop runs to v.size() inclusive so the last part is emitted; a backslash skips the byte
    // after it. "a\;b;c" gives "a\;b" and "c", and an empty value gives one empty part.
    for (qsizetype i = 0; i <= v.size(); ++i) {
        if (i < v.size() && v.at(i) == '\\') {
            ++i;
            continue;
        }
        if (i == v.size() || v.at(i) == sep) {
            parts << v.mid(start, i - start);
            start = i + 1;
        }
    }
    return parts;
}

// Text is decoded first, then "\n" or "\N" becomes a newline and any other escaped character
// stands for itself; a trailing lone backslash is kept. CR and CRLF end up as LF.
QString unescape(const QByteArray &raw)
{
    const QString v = TextInput::decode(raw);
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v.at(i) == '\\' && i + 1 < v.size()) {
            const QChar e = v.at(++i);
            out += (e == 'n' || e == 'N') ? QChar('\n') : e;
        } else {
            out += v.at(i);
        }
    }
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace('\r', '\n');
    return out;
}

// Works on UTF-8 bytes: backslash, comma and semicolon are prefixed with a backslash, and CR, LF
// and CRLF each become one "\n", so unescape gives the text back.
QByteArray escape(const QString &text)
{
    QByteArray out;
    const QByteArray u = text.toUtf8();
    for (qsizetype i = 0; i < u.size(); ++i) {
        const char c = u.at(i);
        if (c == '\\' || c == ',' || c == ';') {
            out += '\\';
            out += c;
        } else if (c == '\r' || c == '\n') {
            out += "\\n";
            if (c == '\r' && i + 1 < u.size() && u.at(i + 1) == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// A logical line folded at 75 bytes, never inside a UTF-8 sequence.
QByteArray folded(const QByteArray &logical)
{
    QByteArray out;
    qsizetype line = 0;
    // len takes in the continuation bytes (10xxxxxx) after a lead byte, so a multi-byte character
    // moves whole to the next line; a continuation line starts at 1 for its leading space.
    for (qsizetype i = 0; i < logical.size();) {
        qsizetype len = 1;
        while (i + len < logical.size() && (uchar(logical.at(i + len)) & 0xC0) == 0x80)
            ++len;
        if (line + len > 75) {
            out += "\r\n ";
            line = 1;
        }
        out.append(logical.constData() + i, len);
        line += len;
        i += len;
    }
    out += "\r\n";
    return out;
}

// Quoted-printable is recognised both from an ENCODING parameter and from 2.1's bare
// QUOTED-PRINTABLE parameter.
QString decoded(const Card::Line &l)
{
    QByteArray v = l.value;
    bool qp = l.param("ENCODING").compare("QUOTED-PRINTABLE", Qt::CaseInsensitive) == 0;
    if (l.head.toUpper().contains(";QUOTED-PRINTABLE"))
        qp = true;
    if (qp)
        v = quotedPrintable(v);
    return unescape(v);
}

// Split before unescaping, so an escaped ";" stays inside its part; parts are not quoted-printable
// decoded.
QStringList decodedParts(const Card::Line &l)
{
    QStringList out;
    for (const QByteArray &p : rawParts(l.value, ';'))
        out << unescape(p);
    return out;
}

// PREF from 1 to 100 is the rank; a bare "pref" type counts as 1; anything else is 101, so every
// ranked line comes before every unranked one.
int preference(const Card::Line &l)
{
    bool ok = false;
    const int n = l.param("PREF").toInt(&ok);
    if (ok && n >= 1 && n <= 100)
        return n;
    return l.types().contains("pref") ? 1 : 101;
}

// Which line each group of fields comes from; -1 where the card has none.
struct Chosen
{
    // Indexes into card.lines.
    int n = -1, fn = -1, adr = -1, village = -1, tel = -1, cell = -1, work = -1, email = -1, bday = -1,
        org = -1, note = -1, flag = -1, flag2 = -1;
};

// N and FN take the first usable line (an N whose parts are all blank is skipped). ADR scores home
// 3, ranked 2, other 1, and only a higher score replaces, so the earliest line wins a tie; EMAIL
// takes the lowest preference the same way. TEL lines are sorted into slots: fax, pager and
// textphone get -2 and are never used; untyped ones get -1.
Chosen choose(const Card &c)
{
    Chosen k;
    int adrScore = 0, emailPref = 1000;
    struct Number
    {
        int line, slot, pref;
    };
    QVector<Number> numbers;
    for (int i = 0; i < int(c.lines.size()); ++i) {
        const Card::Line &l = c.lines[size_t(i)];
        const QByteArray &n = l.name;
        if (n == "N" && k.n < 0) {
            bool any = false;
            for (const QString &p : decodedParts(l))
                any = any || !p.trimmed().isEmpty();
            if (any)
                k.n = i;
        } else if (n == "FN" && k.fn < 0) {
            k.fn = i;
        } else if (n == "ADR") {
            const QList<QByteArray> t = l.types();
            const int score = t.contains("home") ? 3 : preference(l) <= 100 ? 2 : 1;
            if (score > adrScore) {
                k.adr = i;
                adrScore = score;
            }
        } else if (n == "X-VARNEL-VILLAGE" && k.village < 0) {
            k.village = i;
        } else if (n == "TEL") {
            const QList<QByteArray> t = l.types();
            int slot = -1;
            if (t.contains("fax") || t.contains("pager") || t.contains("textphone"))
                slot = -2;
            else if (t.contains("cell") || t.contains("mobile"))
                slot = Cell;
            else if (t.contains("work"))
                slot = WorkTel;
            else if (t.contains("home"))
                slot = Tel;
            numbers << Number{i, slot, preference(l)};
        } else if (n == "EMAIL") {
            const int p = preference(l);
            if (p < emailPref) {
                k.email = i;
                emailPref = p;
            }
        } else if (n == "BDAY" && k.bday < 0) {
            k.bday = i;
        } else if (n == "ORG" && k.org < 0) {
            k.org = i;
        } else if (n == "NOTE" && k.note < 0) {
            k.note = i;
        } else if (n == "X-VARNEL-FLAG" && k.flag < 0) {
            k.flag = i;
        } else if (n == "X-VARNEL-FLAG2" && k.flag2 < 0) {
            k.flag2 = i;
        }
    }
    // The stable sort keeps card order among numbers of equal preference, so the first of them
    // fills its slot.
    std::stable_sort(numbers.begin(), numbers.end(), [](const Number &a, const Number &b) { return a.pref < b.pref; });
    for (const Number &x : numbers) {
        int *slot = x.slot == Cell ? &k.cell : x.slot == WorkTel ? &k.work : x.slot == Tel ? &k.tel : nullptr;
        if (slot && *slot < 0)
            *slot = x.line;
    }
    // An untyped number fills the home number only when no typed home number did:
    // "TEL;TYPE=cell:1" then "TEL:2" gives cell from the first line and tel from the second.
    for (const Number &x : numbers)
        if (x.slot == -1 && k.tel < 0)
            k.tel = x.line;
    return k;
}

// Drops the "tel:" URI prefix a 4.0 value may carry.
QString phone(const Card::Line &l)
{
    QString v = decoded(l).trimmed();
    if (v.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
        v = v.mid(4);
    return v;
}

// The post office box and extended parts give their non-blank lines first, then the street part's
// lines, with trailing blank lines removed but inner ones kept; fields() uses the first three
// lines.
QStringList streetLines(const QStringList &c)
{
    QStringList lines;
    for (int i : {0, 1})
        for (const QString &l : c.value(i).split('\n'))
            if (!l.trimmed().isEmpty())
                lines << l.trimmed();
    QStringList street = c.value(2).split('\n');
    while (!street.isEmpty() && street.last().trimmed().isEmpty())
        street.removeLast();
    for (const QString &l : street)
        lines << l.trimmed();
    return lines;
}

} // namespace

// upperName must be upper-case, since the parameter names are upper-cased before comparing. Quotes
// are removed from the value; empty when the parameter is absent.
QByteArray Card::Line::param(const char *upperName) const
{
    const qsizetype semi = head.indexOf(';');
    if (semi < 0)
        return QByteArray();
    for (const QByteArray &p : rawParts(head.mid(semi + 1), ';')) {
        const qsizetype eq = p.indexOf('=');
        if (eq > 0 && p.left(eq).trimmed().toUpper() == upperName) {
            QByteArray v = p.mid(eq + 1).trimmed();
            v.replace('"', QByteArray());
            return v;
        }
    }
    return QByteArray();
}

// Gives the types lower-cased, from bare parameters and from each comma-separated TYPE value.
QList<QByteArray> Card::Line::types() const
{
    QList<QByteArray> out;
    const qsizetype semi = head.indexOf(';');
    if (semi < 0)
        return out;
    for (const QByteArray &p : rawParts(head.mid(semi + 1), ';')) {
        const qsizetype eq = p.indexOf('=');
        if (eq < 0) {
            out << p.trimmed().toLower(); // 2.1's bare HOME, CELL
        } else if (p.left(eq).trimmed().toUpper() == "TYPE") {
            QByteArray v = p.mid(eq + 1);
            v.replace('"', QByteArray());
            for (const QByteArray &t : v.split(','))
                out << t.trimmed().toLower();
        }
    }
    return out;
}

bool parse(const QByteArray &bytes, Card &card, QString *why)
{
    const auto fail = [why](const QString &w) {
        if (why)
            *why = w;
        return false;
    };
    // Reset first, so no earlier card's lines remain.
    card = Card();
    if (bytes.contains('\0'))
        return fail(QStringLiteral("the card holds a zero byte"));
    qsizetype at = 0;
    // A UTF-8 byte order mark is skipped, and bytes() will not give it back.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        at = 3;
    while (at < bytes.size()) {
        // Each raw piece runs up to and including its LF; the last may have none.
        qsizetype end = bytes.indexOf('\n', at);
        end = end < 0 ? bytes.size() : end + 1;
        QByteArray raw = bytes.mid(at, end - at);
        at = end;
        // A card's lines end in CRLF; XML hands address data over with LF
        // alone, and so do some servers.
        if (raw.endsWith('\n') && !raw.endsWith("\r\n"))
            raw.insert(raw.size() - 1, '\r');
        QByteArray content = raw;
        while (content.endsWith('\n') || content.endsWith('\r'))
            content.chop(1);
        // A folded continuation joins the previous line: its raw bytes are kept and its text,
        // minus the one leading blank, is added to the head.
        if ((content.startsWith(' ') || content.startsWith('\t')) && !card.lines.empty()) {
            Card::Line &l = card.lines.back();
            l.raw += raw;
            l.head += content.mid(1); // joined below
            continue;
        }
        // A blank line is kept in the previous line's raw bytes so bytes() reproduces it; one
        // before any line is dropped.
        if (content.trimmed().isEmpty()) {
            if (!card.lines.empty())
                card.lines.back().raw += raw; // a blank line stays where it was
            continue;
        }
        Card::Line l;
        l.raw = raw;
        l.head = content;
        card.lines.push_back(l);
    }
    // Each line's unfolded text is now in head: split it.
    for (Card::Line &l : card.lines) {
        const QByteArray logical = l.head;
        const qsizetype colon = headEnd(logical);
        // A missing colon, or one at the start, means a line has no name, and the whole card
        // fails.
        if (colon <= 0)
            return fail(QStringLiteral("a line has no property name and value: %1")
                            .arg(QString::fromUtf8(logical.left(60))));
        l.head = logical.left(colon);
        l.value = logical.mid(colon + 1);
        // The name is the text before the first ";", with any group prefix dropped:
        // "item1.TEL;TYPE=cell" gives TEL.
        QByteArray name = l.head.left(l.head.indexOf(';') < 0 ? l.head.size() : l.head.indexOf(';')).trimmed();
        const qsizetype dot = name.lastIndexOf('.');
        if (dot >= 0)
            name = name.mid(dot + 1);
        l.name = name.toUpper();
    }
    if (card.lines.empty() || card.lines.front().name != "BEGIN" ||
        card.lines.front().value.trimmed().toUpper() != "VCARD")
        return fail(QStringLiteral("it does not begin with BEGIN:VCARD"));
    if (card.lines.back().name != "END" || card.lines.back().value.trimmed().toUpper() != "VCARD")
        return fail(QStringLiteral("it does not end with END:VCARD"));
    // Version 4 when the value starts with "4", otherwise 3, 2.1 included; only the first UID
    // counts, and a second BEGIN means nested or joined cards.
    int begins = 0;
    for (const Card::Line &l : card.lines) {
        if (l.name == "BEGIN")
            ++begins;
        else if (l.name == "VERSION")
            card.version = l.value.trimmed().startsWith('4') ? 4 : 3;
        else if (l.name == "UID" && card.uid.isEmpty())
            card.uid = unescape(l.value).trimmed();
    }
    if (begins != 1)
        return fail(QStringLiteral("it holds more than one card"));
    return true;
}

Fields fields(const Card &card)
{
    Fields f;
    const Chosen k = choose(card);
    const auto line = [&card](int i) -> const Card::Line & { return card.lines[size_t(i)]; };
    // N gives surname, given and additional names by position; only without a usable N is FN split
    // into names.
    if (k.n >= 0) {
        const QStringList c = decodedParts(line(k.n));
        f[Surname] = c.value(0).trimmed();
        f[Firstname] = c.value(1).trimmed();
        f[Midname] = c.value(2).trimmed();
    } else if (k.fn >= 0) {
        BookRecord r;
        PersonName::split(decoded(line(k.fn)).trimmed(), r);
        f[Surname] = r[Surname];
        f[Firstname] = r[Firstname];
        f[Midname] = r[Midname];
    }
    if (k.adr >= 0) {
        const QStringList c = decodedParts(line(k.adr));
        const QStringList lines = streetLines(c);
        f[Address1] = lines.value(0);
        f[Address2] = lines.value(1);
        f[A3_Village] = lines.value(2);
        f[Town] = c.value(3).trimmed();
        f[County] = c.value(4).trimmed();
        f[PostCode] = c.value(5).trimmed();
        f[Country] = c.value(6).trimmed();
    }
    // The village line wins over the third street line of the address.
    if (k.village >= 0)
        f[A3_Village] = decoded(line(k.village));
    if (k.tel >= 0)
        f[Tel] = phone(line(k.tel));
    if (k.cell >= 0)
        f[Cell] = phone(line(k.cell));
    if (k.work >= 0)
        f[WorkTel] = phone(line(k.work));
    if (k.email >= 0)
        f[Email] = decoded(line(k.email)).trimmed();
    if (k.bday >= 0)
        f[Birthday] = BookDates::toStored(decoded(line(k.bday)));
    if (k.org >= 0)
        f[Workplace] = decodedParts(line(k.org)).value(0).trimmed();
    if (k.note >= 0)
        f[Notes] = decoded(line(k.note));
    if (k.flag >= 0)
        f[Flag] = decoded(line(k.flag));
    if (k.flag2 >= 0)
        f[Flag2] = decoded(line(k.flag2));
    return f;
}

// For a parsed card this is its input, less a leading byte order mark and leading blank lines,
// with LF-only endings made CRLF.
QByteArray bytes(const Card &card)
{
    QByteArray out;
    for (const Card::Line &l : card.lines)
        out += l.raw;
    return out;
}

namespace {
// The head without the parameters that say how the old value was written.
QByteArray cleanHead(const QByteArray &head)
{
    const qsizetype semi = head.indexOf(';');
    if (semi < 0)
        return head;
    QByteArray out = head.left(semi);
    for (const QByteArray &p : rawParts(head.mid(semi + 1), ';')) {
        const QByteArray u = p.trimmed().toUpper();
        if (u.startsWith("ENCODING") || u.startsWith("CHARSET") || u == "QUOTED-PRINTABLE")
            continue;
        out += ';';
        out += p;
    }
    return out;
}
} // namespace

// Works on a copy; bit i of changed means field i takes v[i]. setValue rewrites a line from its
// cleaned head and new value, folded; drop clears its raw bytes so it is written as nothing;
// single replaces, drops when emptied, or queues a new line with newHead.
QByteArray patch(const Card &original, quint32 changed, const Fields &v)
{
    Card card = original;
    const Chosen k = choose(card);
    const bool v4 = card.version == 4;
    const auto has = [changed](int i) { return (changed >> i) & 1u; };
    QList<QByteArray> added;
    const auto setValue = [&card](int i, const QByteArray &value) {
        Card::Line &l = card.lines[size_t(i)];
        l.head = cleanHead(l.head);
        l.value = value;
        l.raw = folded(l.head + ':' + value);
    };
    const auto drop = [&card](int i) { card.lines[size_t(i)].raw.clear(); };
    // One value of one property: replaced, added, or dropped when emptied.
    const auto single = [&](int field, int line, const char *newHead, const QByteArray &value) {
        if (!has(field))
            return;
        if (v[size_t(field)].isEmpty()) {
            if (line >= 0)
                drop(line);
        } else if (line >= 0) {
            setValue(line, value);
        } else {
            added << folded(QByteArray(newHead) + ':' + value);
        }
    };

    // Components beyond the third (prefix, suffix) are kept, padded to five; FN is rebuilt from
    // the non-empty names: Firstname "Ann", Midname "", Surname "Lee" gives "FN:Ann Lee".
    if (has(Surname) || has(Firstname) || has(Midname)) {
        QList<QByteArray> c = k.n >= 0 ? rawParts(card.lines[size_t(k.n)].value, ';') : QList<QByteArray>();
        while (c.size() < 5)
            c << QByteArray();
        c[0] = escape(v[Surname]);
        c[1] = escape(v[Firstname]);
        c[2] = escape(v[Midname]);
        if (k.n >= 0)
            setValue(k.n, c.join(';'));
        else
            added << folded("N:" + c.join(';'));
        QStringList whole;
        for (int i : {Firstname, Midname, Surname})
            if (!v[size_t(i)].isEmpty())
                whole << v[size_t(i)];
        if (k.fn >= 0)
            setValue(k.fn, escape(whole.join(' ')));
        else
            added << folded("FN:" + escape(whole.join(' ')));
    }

    bool address = false;
    for (int i = Address1; i <= Country; ++i)
        address = address || has(i);
    if (address) {
        QList<QByteArray> c = k.adr >= 0 ? rawParts(card.lines[size_t(k.adr)].value, ';') : QList<QByteArray>();
        while (c.size() < 7)
            c << QByteArray();
        // All three street lines go into the street component, joined by newlines with trailing
        // empties removed; box and extended parts are cleared, and the village line is dropped
        // since its text now lives in the address.
        if (has(Address1) || has(Address2) || has(A3_Village)) {
            QStringList street{v[Address1], v[Address2], v[A3_Village]};
            while (!street.isEmpty() && street.last().isEmpty())
                street.removeLast();
            c[0].clear();
            c[1].clear();
            c[2] = escape(street.join('\n'));
            if (k.village >= 0)
                drop(k.village);
        }
        for (int i : {Town, County, PostCode, Country})
            if (has(i))
                c[i - Town + 3] = escape(v[size_t(i)]);
        bool empty = true;
        for (const QByteArray &p : c)
            empty = empty && p.isEmpty();
        // An address with every component empty is dropped, or not added; a new one is typed home.
        if (k.adr >= 0)
            empty ? drop(k.adr) : setValue(k.adr, c.join(';'));
        else if (!empty)
            added << folded(QByteArray(v4 ? "ADR;TYPE=home:" : "ADR;TYPE=HOME:") + c.join(';'));
    }

    single(Tel, k.tel, v4 ? "TEL;TYPE=home,voice" : "TEL;TYPE=HOME,VOICE", escape(v[Tel]));
    single(Cell, k.cell, v4 ? "TEL;TYPE=cell" : "TEL;TYPE=CELL", escape(v[Cell]));
    single(WorkTel, k.work, v4 ? "TEL;TYPE=work,voice" : "TEL;TYPE=WORK,VOICE", escape(v[WorkTel]));
    single(Email, k.email, v4 ? "EMAIL" : "EMAIL;TYPE=INTERNET", escape(v[Email]));
    {
        // Stored text with its space turned to "T"; for 4.0 dashes and colons are removed too, so
        // "1980-05-01" gives "19800501". The value is not escaped.
        QByteArray b = v[Birthday].toUtf8();
        b.replace(' ', 'T');
        if (v4)
            b.replace("-", "").replace(":", "");
        single(Birthday, k.bday, "BDAY", b);
    }
    single(Notes, k.note, "NOTE", escape(v[Notes]));
    single(Flag, k.flag, "X-VARNEL-FLAG", escape(v[Flag]));
    single(Flag2, k.flag2, "X-VARNEL-FLAG2", escape(v[Flag2]));
    if (has(Workplace)) {
        // Org units after the first component are kept; a new ORG starts with one empty component.
        QList<QByteArray> c = k.org >= 0 ? rawParts(card.lines[size_t(k.org)].value, ';') : QList<QByteArray>{QByteArray()};
        c[0] = escape(v[Workplace]);
        bool empty = true;
        for (const QByteArray &p : c)
            empty = empty && p.isEmpty();
        if (k.org >= 0)
            empty ? drop(k.org) : setValue(k.org, c.join(';'));
        else if (!empty)
            added << folded("ORG:" + c.join(';'));
    }

    // Every line but the last, then the added ones, then the last (END), so new properties land
    // inside the card.
    QByteArray out;
    for (size_t i = 0; i + 1 < card.lines.size(); ++i)
        out += card.lines[i].raw;
    for (const QByteArray &a : added)
        out += a;
    out += card.lines.back().raw;
    return out;
}

QString joined(const Fields &f)
{
    QStringList l;
    for (const QString &s : f)
        l << s;
    // Fields joined by U+001F, the character split() cuts at.
    return l.join(QChar(0x1F));
}

Fields split(const QString &joined)
{
    Fields f;
    const QStringList l = joined.split(QChar(0x1F));
    // Missing trailing fields stay empty; extra parts are ignored.
    for (int i = 0; i < StoredCount && i < l.size(); ++i)
        f[size_t(i)] = l.at(i);
    return f;
}

QByteArray hash(const Fields &f)
{
    // The first 32 hex digits (128 bits) of the SHA-256 of the joined fields.
    return QCryptographicHash::hash(joined(f).toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
}

quint32 differing(const Fields &a, const Fields &b)
{
    quint32 d = 0;
    // Bit i is set where field i differs, so only fields numbered below 32 can be marked.
    for (int i = 0; i < StoredCount; ++i)
        if (a[size_t(i)] != b[size_t(i)])
            d |= 1u << i;
    return d;
}

} // namespace CardPatch
