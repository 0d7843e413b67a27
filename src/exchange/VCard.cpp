/*
 * Reads vCard files of versions 2.1, 3.0 and 4.0 one card at a time into a BookRecord, and writes
 * a BookRecord back out as a 3.0 or 4.0 card. Reading runs from next() to logicalLine(), which
 * joins folded and continued lines and keeps one line of lookahead in m_pending and a replayed
 * BEGIN line in m_again. Each line then goes to parse(), which splits it into group, name and
 * parameters inside reused Property buffers, and the whole card goes to fill(), which maps its
 * properties onto fields and onto notes in extra. Problems and skipped lines collect in capped
 * lists. Writing goes from card() to append(), whose CardOut escapes values and folds lines at 75
 * bytes.
 */
#include "exchange/VCard.h"

#include "exchange/PersonName.h"
#include "platform/VarnelError.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QVarLengthArray>
#include <algorithm>

using namespace AddressFields;

namespace {

// Decodes quoted-printable text. Each "=" followed by two hex digits becomes that byte ("=3D"
// gives "="), an "=" at the very end is dropped, and any other "=" is kept. The hex pair must lie
// wholly inside the input, so "=4" at the end stays as text.
QByteArray quotedPrintable(const QByteArray &in)
{
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in.at(i);
        if (c == '=' && i + 2 < in.size() + 0 && isxdigit(uchar(in.at(i + 1))) &&
            isxdigit(uchar(in.at(i + 2)))) {
            out += char(in.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else if (c == '=' && i + 1 == in.size()) {
            // soft line break left at the very end
        } else {
            out += c;
        }
    }
    return out;
}

// Splits at unescaped `sep` and removes the escapes of 3.0/4.0 text.
QStringList components(const QString &value, QChar sep)
{
    QStringList parts;
    parts.reserve(8);
    const QChar *d = value.constData();
    const qsizetype n = value.size();
    qsizetype start = 0;
    bool escapes = false;
    // Running on to i == n treats the end of the value as one more separator, so the last part is
    // always added.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && d[i] == '\\') {
            escapes = true;
            if (i + 1 < n)
                ++i; // the escaped character never splits
            continue;
        }
        if (i < n && d[i] != sep)
            continue;
        if (!escapes) {
            parts << value.mid(start, i - start);
        } else {
            // Unescaped text is never longer than its raw span, so it is written into a buffer of
            // that length and then cut to what was written.
            QString cur(i - start, Qt::Uninitialized);
            QChar *out = cur.data();
            for (qsizetype k = start; k < i; ++k) {
                if (d[k] == '\\' && k + 1 < i) {
                    const QChar e = d[++k];
                    *out++ = (e == 'n' || e == 'N') ? QChar('\n') : e;
                } else {
                    *out++ = d[k];
                }
            }
            cur.truncate(out - cur.constData());
            parts << cur;
        }
        start = i + 1;
        escapes = false;
    }
    return parts;
}

// With U+FFFF as the separator the value comes back as one part with its escapes removed, unless
// it holds that character; a value without a backslash is returned untouched.
QString unescaped(const QString &value)
{
    return value.contains('\\') ? components(value, QChar(0xFFFF)).first() : value;
}

} // namespace

// Returns the value of the first parameter whose name equals `wanted` exactly; parse() stores
// names in upper case. A missing parameter and a bare one, like 2.1's HOME, both give a null
// QByteArray.
QByteArray VCardReader::Property::param(const char *wanted) const
{
    for (const auto &p : params())
        if (p.first == wanted)
            return p.second;
    return QByteArray();
}

namespace {
// `to` becomes `from` with ASCII letters in the case asked for, in the room
// `to` already has.
void setCase(QByteArray &to, QByteArrayView from, bool upper)
{
    to.resize(from.size());
    char *d = to.data();
    const char *s = from.data();
    const char lo = upper ? 'a' : 'A', hi = upper ? 'z' : 'Z';
    for (qsizetype i = 0; i < from.size(); ++i) {
        const char c = s[i];
        // XOR with 0x20 flips the case of an ASCII letter; only letters of the case being changed
        // are touched, so digits and punctuation pass through.
        d[i] = c >= lo && c <= hi ? char(c ^ 0x20) : c;
    }
}
} // namespace

// Collects the property's types in lower case: each comma-separated, trimmed word of every TYPE
// parameter, and each bare parameter. Encoding words are written into the next slot but not
// counted, so the next word overwrites them. Only the first typeCount entries belong to this line;
// later ones are left from earlier lines. Example: "TEL;TYPE=HOME,VOICE;PREF;QUOTED-PRINTABLE"
// gives "home", "voice" and "pref".
void VCardReader::Property::findTypes()
{
    // Words 2.1 writes bare beside the types that say how the value is
    // written, not what it is.
    const auto encoding = [](const QByteArray &w) {
        // The length picks the one or two words worth comparing; `w` is already lower case at this
        // point.
        switch (w.size()) {
        case 1: return w.at(0) == 'b';
        case 4: return w == "8bit" || w == "7bit";
        case 6: return w == "base64";
        case 16: return w == "quoted-printable";
        default: return false;
        }
    };
    // The words go into the list's own texts, reused from line to line.
    qsizetype n = 0;
    const auto add = [&](QByteArrayView word) {
        if (n == typeList.size())
            typeList.append(QByteArray());
        QByteArray &w = typeList[n];
        setCase(w, word, false);
        if (!encoding(w))
            ++n;
    };
    for (const auto &p : params()) {
        // The size test is a cheap filter before the full comparison.
        if (p.first.size() == 4 && p.first == "TYPE") {
            if (!p.second.contains(',')) {
                add(p.second);
                continue;
            }
            const char *d = p.second.constData();
            const qsizetype size = p.second.size();
            // Going up to `at == size` makes a trailing comma yield an empty word, which is
            // counted like any other.
            for (qsizetype at = 0; at <= size;) {
                qsizetype end = at;
                while (end < size && d[end] != ',')
                    ++end;
                add(QByteArrayView(d + at, end - at).trimmed());
                at = end + 1;
            }
        } else if (p.second.isNull()) {
            add(p.first); // 2.1's bare HOME, CELL, PREF
        }
    }
    typeCount = n;
}

VCardReader::VCardReader(const QString &path) : m_in(path) {}

// Starts again from the file's beginning: the lookahead and replayed lines are dropped and the
// card count restarts, while the problems and skipped notes gathered so far are kept.
void VCardReader::rewind()
{
    m_in.rewind();
    m_hasPending = false;
    m_hasAgain = false;
    m_card = 0;
}

QString VCardReader::where() const
{
    // Names the current card by its number and the line of its BEGIN:VCARD, both set by next().
    return QCoreApplication::translate("VCardReader", "%1, card %2 (line %3)")
        .arg(m_in.fileName())
        .arg(m_card)
        .arg(m_cardLine);
}

void VCardReader::problem(int line, const QString &message)
{
    // At most 100 problems are kept; later ones are dropped without notice.
    if (problems.size() < 100)
        problems << ImportNote{QCoreApplication::translate("VCardReader", "%1, line %2")
                                   .arg(m_in.fileName())
                                   .arg(line),
                               message};
}

void VCardReader::skip(int line, const QString &message)
{
    // At most 1000 skipped lines are noted; later ones are dropped without notice.
    if (skipped.size() < 1000)
        skipped << ImportNote{QCoreApplication::translate("VCardReader", "%1, line %2")
                                  .arg(m_in.fileName())
                                  .arg(line),
                              message};
}

namespace {
bool isBlank(const QByteArray &line)
{
    // An empty line counts as blank too.
    for (const char c : line)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

// Whether `head` holds `word` (upper case), in any case.
bool containsNoCase(QByteArrayView head, const char *word)
{
    // `word` must be upper case. Clearing bit 0x20 makes letters match in either case; a
    // non-letter in `word` must match exactly, because the mask alone would also equate '-' (0x2D)
    // with CR (0x0D).
    const qsizetype n = qsizetype(strlen(word));
    for (qsizetype i = 0; i + n <= head.size(); ++i) {
        qsizetype k = 0;
        while (k < n && (head[i + k] & ~0x20) == (word[k] & ~0x20) &&
               ((word[k] >= 'A' && word[k] <= 'Z') || head[i + k] == word[k]))
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

// Where the name and parameters end: the first colon outside double quotes.
qsizetype headEnd(const QByteArray &line)
{
    // Each double quote flips the quoted state, so a colon inside a quoted parameter value does
    // not end the head. A line with no colon gives -1; a colon in the first place gives 0, which
    // callers treat as no head.
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == '"')
            quoted = !quoted;
        else if (line.at(i) == ':' && !quoted)
            return i;
    }
    return -1;
}
} // namespace

// One property with its folded continuations, and the soft line breaks of
// 2.1's quoted-printable values, joined. The head is looked at once, so a
// value folded over a million lines costs a million short appends; the data
// of a picture is counted into *leftOut instead of kept.
bool VCardReader::logicalLine(QByteArray &line, int *number, qint64 *leftOut, qsizetype *colonAt)
{
    *leftOut = -1;
    *colonAt = -1;
    // A BEGIN line that cut the previous card short is handed back first, unchanged; colonAt stays
    // -1, so parse() finds the head itself.
    if (m_hasAgain) {
        line = m_again;
        *number = m_againLine;
        m_hasAgain = false;
        return true;
    }
    QByteArray &raw = m_raw;
    // The line read ahead by the previous call is this property's first line; swapping keeps both
    // buffers' allocations.
    if (m_hasPending) {
        line.swap(m_pending);
        *number = m_pendingLine;
        m_hasPending = false;
    } else {
        // Blank lines between properties are skipped; false is returned only at end of file with
        // nothing pending.
        do {
            if (!m_in.readLine(line))
                return false;
        } while (isBlank(line));
        *number = m_in.lineNumber();
    }
    const qsizetype colon = headEnd(line);
    // Lines joined on below come after it: the head ends where it does in
    // the first line.
    *colonAt = colon;
    const QByteArrayView head = colon > 0 ? QByteArrayView(line.constData(), colon) : QByteArrayView();
    // Parameters holding a Q or a B, as each word looked for below does; a
    // head without one (most of them) is not searched for those words.
    bool params = false, qOrB = false;
    // Example: "TEL;TYPE=CELL" has a ';' but no Q or B, so the substring searches below are
    // skipped; "NOTE;ENCODING=QUOTED-PRINTABLE" is searched.
    for (const char c : head) {
        params = params || c == ';';
        qOrB = qOrB || (c & ~0x20) == 'Q' || (c & ~0x20) == 'B';
    }
    params = params && qOrB;
    const bool qp = params && containsNoCase(head, "QUOTED-PRINTABLE");
    // Data is left out when an encoding parameter says b or base64, or when the value starts with
    // "data:" in any case; the qMin keeps that comparison inside the line, and a shorter value
    // does not match.
    const bool binary = colon > 0 && ((params && (containsNoCase(head, "ENCODING=B") || containsNoCase(head, "BASE64"))) ||
                                      QByteArrayView(line.constData() + colon + 1, qMin<qsizetype>(5, line.size() - colon - 1)).compare("data:", Qt::CaseInsensitive) == 0);
    // The first line keeps only its head and colon; the count of left-out bytes starts with what
    // followed the colon.
    if (binary) {
        *leftOut = line.size() - colon - 1;
        line.truncate(colon + 1);
    }
    for (;;) {
        // At end of file the line built so far is complete and nothing is pending.
        if (!m_in.readLine(raw))
            return true;
        // Tested before folding, because a quoted-printable continuation may begin with a blank
        // that belongs to the value.
        if (qp && line.endsWith('=')) {
            // A soft line break: the next line goes on as it stands, blanks
            // at its start included.
            line.chop(1);
            line += raw;
        } else if (!raw.isEmpty() && (raw.at(0) == ' ' || raw.at(0) == '\t')) {
            // A folded continuation: its first blank only marks the fold and is dropped; for
            // left-out data only the byte count grows.
            if (binary)
                *leftOut += raw.size() - 1;
            else
                line.append(raw.constData() + 1, raw.size() - 1);
        } else if (isBlank(raw)) {
            // A blank line inside a property neither ends it nor adds to it; one that starts with
            // a space has already been taken as a fold above.
            continue;
        } else if (colon > 0 && !qp && !binary && line.endsWith('\\') && !line.endsWith("\\\\") &&
                   headEnd(raw) < 0) {
            // Some 2.1 writers go on with a value on the next line after a
            // backslash: a line break inside the value.
            line.chop(1);
            // The backslash becomes the escape \n, which components() later turns into a line
            // break.
            line += "\\n";
            line += raw;
        } else {
            // Any other line starts the next property: it becomes m_pending for the next call,
            // with its own line number, and `raw` gets the old pending buffer back for reuse.
            m_pending.swap(raw);
            m_pendingLine = m_in.lineNumber();
            m_hasPending = true;
            return true;
        }
    }
}

// Maps an upper-case property name to its K_ constant by length first, then by comparing bytes;
// unknown names give K_Other. Example: "X-VARNEL-FLAG" has 13 bytes and gives K_X_VARNEL_FLAG.
int VCardReader::kindOf(const QByteArray &name)
{
    // Compares name.size() bytes, which the switch makes equal to each word's length.
    const auto is = [&name](const char *word) { return memcmp(name.constData(), word, size_t(name.size())) == 0; };
    switch (name.size()) {
    case 1: return name.at(0) == 'N' ? K_N : K_Other;
    case 2: return is("FN") ? K_FN : K_Other;
    case 3:
        return is("TEL")   ? K_TEL
               : is("ADR") ? K_ADR
               : is("END") ? K_END
               : is("UID") ? K_UID
               : is("ORG") ? K_ORG
               : is("REV") ? K_REV
                           : K_Other;
    case 4:
        return is("BDAY") ? K_BDAY : is("NOTE") ? K_NOTE : is("KIND") ? K_KIND : K_Other;
    case 5:
        return is("EMAIL") ? K_EMAIL : is("BEGIN") ? K_BEGIN : is("LABEL") ? K_LABEL : K_Other;
    case 6: return is("PRODID") ? K_PRODID : K_Other;
    case 7: return is("VERSION") ? K_VERSION : is("X-ABUID") ? K_X_ABUID : K_Other;
    case 9: return is("X-ABLABEL") ? K_X_ABLABEL : K_Other;
    case 10: return is("X-ABSHOWAS") ? K_X_ABSHOWAS : K_Other;
    case 13: return is("X-VARNEL-FLAG") ? K_X_VARNEL_FLAG : K_Other;
    case 14: return is("X-VARNEL-FLAG2") ? K_X_VARNEL_FLAG2 : K_Other;
    case 16: return is("X-VARNEL-VILLAGE") ? K_X_VARNEL_VILLAGE : K_Other;
    default: return K_Other;
    }
}

// Splits p.line into group, name, parameters and rawValue, reusing p's buffers, and fills the
// types. Returns false for a line with no colon, a colon first, or an empty name. Example:
// "item1.ADR;TYPE=HOME:;;1 Main St" gives group "ITEM1", name "ADR", the parameter ("TYPE",
// "HOME"), the type "home" and rawValue ";;1 Main St".
bool VCardReader::parse(Property &p) const
{
    const QByteArray &line = p.line;
    // p.colon is -1 for a replayed line, so the head is looked for again.
    const qsizetype colon = p.colon > 0 ? p.colon : headEnd(line);
    if (colon <= 0)
        return false;
    const char *d = line.constData();
    const auto trimmed = [](QByteArrayView v) {
        while (!v.isEmpty() && (v.front() == ' ' || v.front() == '\t'))
            v = v.sliced(1);
        while (!v.isEmpty() && (v.back() == ' ' || v.back() == '\t'))
            v.chop(1);
        return v;
    };
    qsizetype semi = 0;
    // The name ends at the first ';' of the head; with none, semi equals colon and the parameter
    // loop below does not run.
    while (semi < colon && d[semi] != ';')
        ++semi;
    const QByteArrayView name = trimmed(QByteArrayView(d, semi));
    // The last dot splits group from name, so only the final segment is the name.
    const qsizetype dot = name.lastIndexOf('.');
    if (dot >= 0) {
        setCase(p.group, name.first(dot), true); // item1.ADR: the group ties a label to it
        setCase(p.name, name.sliced(dot + 1), true);
    } else {
        if (!p.group.isEmpty())
            p.group.resize(0);
        setCase(p.name, name, true);
    }
    if (p.name.isEmpty())
        return false;
    p.kind = kindOf(p.name);
    // The parameters go into the texts the property already has.
    qsizetype count = 0;
    for (qsizetype at = semi + 1; at <= colon && semi < colon;) {
        qsizetype end = at;
        while (end < colon && d[end] != ';')
            ++end;
        const QByteArrayView part(d + at, end - at);
        const qsizetype eq = part.indexOf('=');
        if (count == p.paramList.size())
            p.paramList.append(QPair<QByteArray, QByteArray>());
        auto &param = p.paramList[count++];
        if (eq < 0) {
            setCase(param.first, trimmed(part), true);
            // A null value marks a bare parameter; findTypes() and fill()'s quoted-printable test
            // look for isNull().
            param.second = QByteArray(); // bare, as 2.1 writes HOME
        } else {
            setCase(param.first, trimmed(part.first(eq)), true);
            const QByteArrayView v = trimmed(part.sliced(eq + 1));
            param.second.resize(v.size());
            char *out = param.second.data();
            // Every double quote is dropped, not only the enclosing pair.
            for (const char c : v)
                if (c != '"')
                    *out++ = c;
            param.second.resize(out - param.second.constData());
        }
        at = end + 1;
    }
    p.paramCount = count;
    // fromRawData points into p.line without copying, so rawValue holds only until p.line is read
    // into again; fill() runs before the properties are reused.
    p.rawValue = QByteArray::fromRawData(line.constData() + colon + 1, line.size() - colon - 1);
    p.findTypes();
    return true;
}

// Reads the next card into `record` and returns true; returns false at end of file, or when the
// first line shows the file is no vCard. Lines outside a card are skipped with a note. Inside a
// card, comments and lines with no head are skipped, and properties fill props from index 0 until
// END:VCARD, another BEGIN or end of file; the two last are reported as a card without END, which
// is still returned.
bool VCardReader::next(BookRecord &record)
{
    // Each line is read into a property of m_props, whose texts keep their
    // room from card to card: no allocation for most lines.
    std::vector<Property> &props = m_props;
    if (props.empty())
        props.resize(16);
    int number = 0;
    qint64 leftOut = -1;
    // props[0] takes the BEGIN line; once a card starts, its first property overwrites it.
    while (logicalLine(props[0].line, &number, &leftOut, &props[0].colon)) {
        Property &p = props[0];
        const QByteArray &line = p.line;
        const bool comment = line.startsWith('#');
        if (!comment && parse(p) && p.kind == K_BEGIN &&
            QByteArrayView(p.rawValue).trimmed().compare("VCARD", Qt::CaseInsensitive) == 0) {
            ++m_card;
            m_cardLine = number;
        } else if (number == 1 && !comment) {
            problem(number, QCoreApplication::translate(
                                "VCardReader",
                                "this is not part of a card (a card begins with BEGIN:VCARD)"));
            return false; // not a vCard file at all
        } else {
            skip(number, comment ? QCoreApplication::translate("VCardReader", "a comment")
                                 : QCoreApplication::translate(
                                       "VCardReader", "not part of a card (a card begins with "
                                                      "BEGIN:VCARD)"));
            continue;
        }
        size_t used = 0;
        bool ended = false;
        for (;;) {
            // Grows by one only when a card has more properties than any before; the storage stays
            // for later cards.
            if (used == props.size())
                props.emplace_back();
            Property &q = props[used];
            if (!logicalLine(q.line, &number, &leftOut, &q.colon))
                break;
            const QByteArray &line = q.line;
            if (line.startsWith('#')) {
                skip(number, QCoreApplication::translate("VCardReader", "a comment"));
                // A skipped line does not advance `used`, so its Property is reused by the next
                // line.
                continue;
            }
            if (!parse(q)) {
                skip(number, QCoreApplication::translate(
                                 "VCardReader", "this line cannot be read (it has no ':'): %1")
                                 .arg(TextInput::decode(line.left(60))));
                continue;
            }
            // -1, or the number of data bytes logicalLine() left out of this property.
            q.leftOut = leftOut;
            if (q.kind == K_END) {
                ended = true;
                break;
            }
            if (q.kind == K_BEGIN) {
                // The card before never ended; this line starts the next one.
                m_again = line;
                m_againLine = number;
                m_hasAgain = true;
                break;
            }
            ++used;
        }
        if (!ended)
            problem(m_cardLine,
                    QCoreApplication::translate(
                        "VCardReader", "card %1 has no END:VCARD (the file may be cut short)")
                        .arg(m_card));
        // Only props[0] up to `used` are passed; the END line or interrupting BEGIN is not among
        // them.
        fill(props.data(), props.data() + used, record);
        return true;
    }
    // Noted only when no card was found and nothing else was reported.
    if (m_card == 0 && problems.isEmpty())
        problem(m_in.lineNumber(),
                QCoreApplication::translate("VCardReader", "the file holds no cards"));
    return false;
}

namespace {
// Apple's own labels come as "_$!<Anniversary>!$_".
QString cleanLabel(QString label)
{
    // The markers are stripped only when both ends are present; otherwise the label is kept whole
    // and only trimmed.
    if (label.startsWith(QLatin1String("_$!<")) && label.endsWith(QLatin1String(">!$_")))
        label = label.mid(4, label.size() - 8);
    return label.trimmed();
}

// Turns a property name into a note label: "X-AB" or "X-" is dropped and the rest put in sentence
// case, so "X-SKYPE" gives "Skype" and "NICKNAME" gives "Nickname".
QString titled(const QByteArray &name)
{
    if (name == "TITLE")
        return QStringLiteral("Job title"); // not the title of N, "Dr."
    QString n = QString::fromLatin1(name);
    if (n.startsWith(QLatin1String("X-AB")))
        n = n.mid(4);
    else if (n.startsWith(QLatin1String("X-")))
        n = n.mid(2);
    return n.left(1) + n.mid(1).toLower();
}

// Calls f with each line of `v`, whose lines end in CR LF, CR or LF; the
// last line too, empty or not.
template <typename F>
void eachLine(QStringView v, F f)
{
    const QChar *d = v.data();
    const qsizetype n = v.size();
    qsizetype start = 0;
    // The end of `v` counts as a line end, so "a\n" gives "a" and then an empty line.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && d[i] != '\n' && d[i] != '\r')
            continue;
        f(v.sliced(start, i - start));
        // CR LF is one line end; a lone CR or LF is one too.
        if (i + 1 < n && d[i] == '\r' && d[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
}

QString lineBreaksToLf(QString v)
{
    if (!v.contains('\r'))
        return v;
    // CR LF is replaced first so it does not become two line breaks.
    v.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    v.replace('\r', '\n');
    return v;
}

// How strongly a property is preferred: 1 (PREF=1, TYPE=pref, bare PREF) is
// the most, 101 none.
template <typename Types>
int preference(const Types &types, const QByteArray &prefParam)
{
    // A PREF from 1 to 100 wins over the types; PREF=3 gives 3, while PREF=0 or a non-number falls
    // through to the "pref" type test.
    if (!prefParam.isEmpty()) {
        bool ok = false;
        const int n = prefParam.toInt(&ok);
        if (ok && n >= 1 && n <= 100)
            return n;
    }
    return types.contains("pref") ? 1 : 101;
}
} // namespace

// Maps one card's properties into r: the first non-empty N, ORG, BDAY and NOTE, the best address,
// phone numbers and e-mail go to fields, and everything else becomes a line in r.extra.
void VCardReader::fill(const Property *first, const Property *last, BookRecord &r) const
{
    // A begin/end pair, so the pointer range can be walked with range-for.
    const struct
    {
        const Property *b, *e;
        const Property *begin() const { return b; }
        const Property *end() const { return e; }
    } props{first, last};
    auto text = [](const Property &p) {
        // The parameters looked through once: the first ENCODING and
        // CHARSET, and 2.1's bare QUOTED-PRINTABLE.
        const QByteArray *encoding = nullptr, *charset = nullptr;
        bool qp = false;
        for (const auto &x : p.params()) {
            if (!encoding && x.first == "ENCODING")
                encoding = &x.second;
            else if (!charset && x.first == "CHARSET")
                charset = &x.second;
            qp = qp || (x.second.isNull() && x.first == "QUOTED-PRINTABLE");
        }
        // The ENCODING value is compared in any case, as parse() keeps parameter values' case.
        qp = qp || (encoding && encoding->compare("QUOTED-PRINTABLE", Qt::CaseInsensitive) == 0);
        if (!charset)
            return TextInput::decode(qp ? quotedPrintable(p.rawValue) : p.rawValue);
        return TextInput::decode(qp ? quotedPrintable(p.rawValue) : p.rawValue, *charset);
    };
    // The labels that Apple and Google tie to a property by its group.
    QHash<QByteArray, QString> labels;
    // Labels are gathered before anything else, as a label may come after the property its group
    // ties it to.
    for (const Property &p : props)
        if (p.kind == K_X_ABLABEL && !p.group.isEmpty())
            labels.insert(p.group, cleanLabel(unescaped(text(p))));
    auto customLabel = [&labels](const Property &p) {
        return p.group.isEmpty() ? QString() : labels.value(p.group);
    };
    auto label = [&customLabel](const Property &p, const char *what) {
        QStringList t;
        const QString custom = customLabel(p);
        if (!custom.isEmpty())
            t << custom.toLower();
        else
            for (const QByteArray &x : p.types())
                if (x != "pref" && x != "internet" && x != "voice" && !x.isEmpty())
                    t << QString::fromLatin1(x);
        // Examples: TEL;TYPE=CELL,VOICE gives "Tel (cell)", a custom label "Nanny" gives "Tel
        // (nanny)", and no types give "Tel".
        return t.isEmpty() ? QString::fromLatin1(what)
                           : QStringLiteral("%1 (%2)").arg(QLatin1String(what), t.join(", "));
    };

    QString fn;
    bool haveName = false, haveOrg = false, haveBirthday = false, haveNote = false;

    // The address: the home one, else the preferred, else the first.
    const Property *address = nullptr;
    int addressScore = 0;
    // Example: ADR;TYPE=work, ADR;TYPE=pref and ADR;TYPE=home score 1, 2 and 3, so the home one is
    // used; among equal scores the first is kept, as only a higher score replaces it.
    for (const Property &p : props) {
        if (p.kind != K_ADR)
            continue;
        const auto t = p.types();
        const QString custom = customLabel(p).toLower();
        const int score = t.contains("home") || custom == QLatin1String("home") ? 3
                          : preference(t, p.param("PREF")) <= 100       ? 2
                                                                         : 1;
        if (score > addressScore) {
            address = &p;
            addressScore = score;
        }
    }

    // slot is the field index, -1 or -2; order is the position in the card, used to list leftover
    // numbers as they came.
    struct Number
    {
        QString number;
        const Property *p;
        int slot, pref, order;
    };
    QVector<Number> numbers;
    struct Mail
    {
        QString mail;
        const Property *p;
        int pref, order;
    };
    QVector<Mail> mails;

    for (const Property &p : props) {
        // The first UID with a non-blank value is kept.
        if (p.kind == K_UID && r.uid.isEmpty())
            r.uid = unescaped(text(p)).trimmed();
        // These describe the card or are read elsewhere, and make no note of their own.
        if (p.kind == K_VERSION || p.kind == K_PRODID || p.kind == K_UID || p.kind == K_REV ||
            p.kind == K_KIND || p.kind == K_LABEL || p.kind == K_X_ABLABEL ||
            p.kind == K_X_ABSHOWAS || p.kind == K_X_ABUID || p.name == "X-ABADR")
            continue;
        if (p.leftOut >= 0) {
            r.extra << QStringLiteral("%1: a picture or other data (%2 bytes) was left out")
                           .arg(titled(p.name))
                           .arg(p.leftOut);
            continue;
        }
        const QString v = text(p);
        // With no guard, the last FN is kept; it is used only when no N filled the name.
        if (p.kind == K_FN) {
            fn = unescaped(v).trimmed();
        } else if (p.kind == K_N && !haveName) {
            const QStringList c = components(v, ';');
            bool empty = true;
            for (const QString &part : c)
                empty = empty && part.trimmed().isEmpty();
            if (empty)
                continue; // N: or N:;;;; says nothing; FN names the person
            r[Surname] = c.value(0).trimmed();
            r[Firstname] = c.value(1).trimmed();
            r[Midname] = c.value(2).trimmed();
            haveName = true;
            if (!c.value(3).trimmed().isEmpty())
                r.extra << QStringLiteral("Title: ") + c.value(3).trimmed();
            if (!c.value(4).trimmed().isEmpty())
                r.extra << QStringLiteral("Suffix: ") + c.value(4).trimmed();
        } else if (p.kind == K_ADR) {
            const QStringList c = components(v, ';');
            if (&p == address) {
                // Box, extended address and street, each of any number of
                // lines (Gmail and Evolution put a whole address into the
                // extended part), spread over the three street fields.
                // An empty line inside the street part keeps its place (an
                // empty Address2 under a village).
                QStringList lines;
                for (int i : {0, 1})
                    eachLine(c.value(i), [&lines](QStringView l) {
                        if (!(l = l.trimmed()).isEmpty())
                            lines << l.toString();
                    });
                // The street part keeps its inner empty lines but loses trailing ones, so a value
                // ending in a line break adds no field.
                const QString street = c.value(2);
                QVarLengthArray<QStringView, 8> streetLines;
                eachLine(street, [&streetLines](QStringView l) { streetLines.append(l); });
                while (!streetLines.isEmpty() && streetLines.last().trimmed().isEmpty())
                    streetLines.removeLast();
                for (const QStringView l : streetLines)
                    lines << l.trimmed().toString();
                // Example: extended "Flat 2" and street "1 High St\n\nMill End" give Address1
                // "Flat 2", Address2 "1 High St", an empty A3_Village and the note "Address: Mill
                // End".
                r[Address1] = lines.value(0);
                r[Address2] = lines.value(1);
                r[A3_Village] = lines.value(2);
                if (lines.size() > 3)
                    r.extra << QStringLiteral("Address: ") + lines.mid(3).join(", ");
                r[Town] = c.value(3).trimmed();
                r[County] = c.value(4).trimmed();
                r[PostCode] = c.value(5).trimmed();
                r[Country] = c.value(6).trimmed();
                const auto t = p.types();
                const QString custom = customLabel(p).toLower();
                if ((t.contains("work") || custom == QLatin1String("work")) && !t.contains("home"))
                    r.extra << QStringLiteral("The address above is a work address");
            } else {
                // Each other address goes on one line: every non-empty component flattened and
                // joined by commas.
                QStringList parts;
                for (const QString &x : c)
                    if (!x.trimmed().isEmpty())
                        parts << lineBreaksToLf(x).split('\n', Qt::SkipEmptyParts).join(", ").trimmed();
                r.extra << label(p, "Address") + QStringLiteral(": ") + parts.join(", ");
            }
        } else if (p.kind == K_TEL) {
            const auto t = p.types();
            QString number = unescaped(v).trimmed();
            // A 4.0 value may be a tel: URI; the prefix is cut off.
            if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
                number = number.mid(4);
            const QString custom = customLabel(p).toLower();
            const auto has = [&](const char *type) {
                const QByteArrayView want(type);
                for (const QByteArray &x : t)
                    if (x == want)
                        return true;
                return custom == QLatin1String(want);
            };
            // Fax, pager and textphone are tested first, so "work,fax" never takes WorkTel.
            int slot = -1; // -1: untyped; -2: only ever a Notes line
            if (has("fax") || has("pager") || has("textphone") || custom.contains(QLatin1String("fax")))
                slot = -2;
            else if (has("cell") || has("mobile") || custom == QLatin1String("iphone"))
                slot = Cell;
            else if (has("work"))
                slot = WorkTel;
            else if (has("home"))
                slot = Tel;
            else if (!custom.isEmpty() && custom != QLatin1String("main") &&
                     custom != QLatin1String("other"))
                slot = -2; // "Assistant", "Nanny": somebody else's number
            numbers << Number{number, &p, slot, preference(t, p.param("PREF")),
                              int(numbers.size())};
        } else if (p.kind == K_EMAIL) {
            mails << Mail{unescaped(v).trimmed(), &p,
                          preference(p.types(), p.param("PREF")), int(mails.size())};
        } else if (p.kind == K_BDAY && !haveBirthday) {
            bool noYear = false;
            // When toStored() gives nothing, the text as written goes into a note and the field
            // stays empty.
            const QString stored = BookDates::toStored(unescaped(v), &noYear);
            if (stored.isEmpty())
                r.extra << QStringLiteral("Birthday: ") + unescaped(v).trimmed();
            r[Birthday] = stored;
            haveBirthday = true;
        } else if (p.kind == K_ORG && !haveOrg) {
            // components() always gives at least one part, so takeFirst() has one to take.
            QStringList c = components(v, ';');
            r[Workplace] = c.takeFirst().trimmed();
            c.removeAll(QString());
            if (!c.isEmpty())
                r.extra << QStringLiteral("Department: ") + c.join(", ");
            haveOrg = true;
        } else if (p.kind == K_NOTE && !haveNote) {
            r[Notes] = lineBreaksToLf(unescaped(v));
            haveNote = true;
        } else if (p.kind == K_X_VARNEL_FLAG) {
            r[Flag] = unescaped(v);
        } else if (p.kind == K_X_VARNEL_FLAG2) {
            r[Flag2] = unescaped(v);
        } else if (p.kind == K_X_VARNEL_VILLAGE) {
            r[A3_Village] = unescaped(v);
        } else if (!v.trimmed().isEmpty()) {
            // A labelled date or name ("Anniversary: ...", "Spouse: ...")
            // goes under its label; anything else under its own name.
            const QString custom = customLabel(p);
            const QString name = custom.isEmpty() ? titled(p.name) : custom;
            r.extra << name + QStringLiteral(": ") +
                           lineBreaksToLf(components(v, ';').join(' ')).replace('\n', ' ').trimmed();
        }
    }

    // Numbers by type first, then preference, then order; untyped ones take
    // the home number when it is still free.
    std::stable_sort(numbers.begin(), numbers.end(),
                     [](const Number &a, const Number &b) { return a.pref < b.pref; });
    // Example: TEL;TYPE=CELL:111, TEL:222 and TEL;TYPE=HOME:333 give Cell 111 and Tel 333, since
    // typed numbers are placed before untyped ones, and the note "Tel: 222".
    QVector<bool> placed(numbers.size(), false);
    for (int i = 0; i < numbers.size(); ++i) {
        const int slot = numbers.at(i).slot;
        if (slot >= 0 && r[slot].isEmpty()) {
            r[slot] = numbers.at(i).number;
            placed[i] = true;
        }
    }
    // Only the first untyped number can land here; after it, Tel is no longer empty.
    for (int i = 0; i < numbers.size(); ++i)
        if (numbers.at(i).slot == -1 && r[Tel].isEmpty()) {
            r[Tel] = numbers.at(i).number;
            placed[i] = true;
        }
    QVector<const Number *> rest;
    for (int i = 0; i < numbers.size(); ++i)
        if (!placed[i])
            rest << &numbers.at(i);
    // Sorting by order puts the leftover numbers back in the card's order.
    std::sort(rest.begin(), rest.end(), [](const Number *a, const Number *b) { return a->order < b->order; });
    for (const Number *n : rest)
        r.extra << label(*n->p, "Tel") + QStringLiteral(": ") + n->number;

    // The preferred e-mail, else the first.
    int chosen = -1;
    // Strict comparison keeps the earliest e-mail among equal preferences.
    for (int i = 0; i < mails.size(); ++i)
        if (chosen < 0 || mails.at(i).pref < mails.at(chosen).pref)
            chosen = i;
    for (int i = 0; i < mails.size(); ++i) {
        if (i == chosen)
            r[Email] = mails.at(i).mail;
        else
            r.extra << label(*mails.at(i).p, "E-mail") + QStringLiteral(": ") + mails.at(i).mail;
    }

    // Without a usable N, the FN text is split into the name fields by PersonName::split.
    if (!haveName && !fn.isEmpty())
        PersonName::split(fn, r);
}

namespace {
// Writes properties with their values escaped and their lines folded at 75
// bytes (never inside a UTF-8 sequence), going over each value once.
class CardOut
{
public:
    // Appends to `out`, which must outlive this writer; m_line counts the bytes on the current
    // output line.
    explicit CardOut(QByteArray &out) : m_out(out) {}
    // The head is neither escaped nor folded; m_line starts at its length plus the colon.
    void begin(const char *head)
    {
        const qsizetype n = qsizetype(strlen(head));
        m_out.append(head, n);
        m_out += ':';
        m_line = n + 1;
    }
    // Text escaped as 3.0 and 4.0 want it: \\ \, \; and line breaks as \n.
    void text(QByteArrayView v)
    {
        const char *d = v.data();
        const qsizetype n = v.size();
        for (qsizetype i = 0; i < n;) {
            const uchar c = uchar(d[i]);
            if (c == '\\' || c == ',' || c == ';') {
                const char pair[2] = {'\\', char(c)};
                unit(pair, 2);
                ++i;
            } else if (c == '\r' || c == '\n') {
                unit("\\n", 2);
                // CR LF gives a single \n escape.
                i += (c == '\r' && i + 1 < n && d[i + 1] == '\n') ? 2 : 1;
            } else if (c < 0x80) {
                // A run of plain characters goes in at once, up to the end
                // of the line.
                if (m_line >= 75)
                    fold();
                // Plain bytes go in up to the room left on the line, so a long run is folded
                // exactly at 75 bytes; with m_line at 70 and ten plain bytes, five go in, then a
                // fold, then five.
                const qsizetype limit = std::min(n, i + (75 - m_line));
                qsizetype k = i + 1;
                while (k < limit) {
                    const uchar e = uchar(d[k]);
                    if (e >= 0x80 || e == '\\' || e == ',' || e == ';' || e == '\r' || e == '\n')
                        break;
                    ++k;
                }
                m_out.append(d + i, k - i);
                m_line += k - i;
                i = k;
            } else {
                // A UTF-8 lead byte and its continuation bytes form one unit, so a fold never
                // splits a character.
                qsizetype len = 1;
                while (i + len < n && (uchar(d[i + len]) & 0xC0) == 0x80)
                    ++len;
                unit(d + i, len);
                i += len;
            }
        }
    }
    // Written without escaping, but still folded as one whole unit.
    void raw(const char *s, qsizetype n) { unit(s, n); }
    void end()
    {
        m_out += "\r\n";
        m_line = 0;
    }

private:
    void unit(const char *s, qsizetype n)
    {
        // A unit that would pass 75 bytes starts on a new folded line.
        if (m_line + n > 75)
            fold();
        m_out.append(s, n);
        m_line += n;
    }
    void fold()
    {
        m_out += "\r\n ";
        // The fold's leading space counts as the first byte of the new line.
        m_line = 1;
    }
    QByteArray &m_out;
    qsizetype m_line = 0;
};
} // namespace

void VCardWriter::append(QByteArray &out, const QByteArrayView *f, int version, const QString &uid,
                         const QString &rev)
{
    const bool v4 = version == 4;
    out += "BEGIN:VCARD\r\n";
    out += v4 ? "VERSION:4.0\r\n" : "VERSION:3.0\r\n";
    // Built once, on the first call, and reused for every card.
    static const QByteArray product = "PRODID:" + productId() + "\r\n";
    out += product;
    CardOut c(out);
    // N is always written, even when empty: surname, first name, middle name, then empty title and
    // suffix.
    c.begin("N");
    c.text(f[Surname]);
    c.raw(";", 1);
    c.text(f[Firstname]);
    c.raw(";", 1);
    c.text(f[Midname]);
    c.raw(";;", 2);
    c.end();
    c.begin("FN");
    bool any = false;
    // Empty parts are skipped: "Ann", "" and "Lee" give "Ann Lee".
    for (int i : {Firstname, Midname, Surname})
        if (!f[i].isEmpty()) {
            if (any)
                c.raw(" ", 1);
            c.text(f[i]);
            any = true;
        }
    c.end();
    auto put = [&](const char *head, QByteArrayView v) {
        if (v.isEmpty())
            return;
        c.begin(head);
        c.text(v);
        c.end();
    };
    put("ORG", f[Workplace]);
    int lastStreet = -1;
    for (int i : {Address1, Address2, A3_Village})
        if (!f[i].isEmpty())
            lastStreet = i;
    // ADR is written only when some address field is set.
    if (lastStreet >= 0 || !f[Town].isEmpty() || !f[County].isEmpty() || !f[PostCode].isEmpty() ||
        !f[Country].isEmpty()) {
        c.begin(v4 ? "ADR;TYPE=home" : "ADR;TYPE=HOME");
        c.raw(";;", 2);
        // Walks the street fields as consecutive indices up to the last non-empty one; inner empty
        // lines are kept, so "1 High St", "" and "Mill End" become "1 High St\n\nMill End", which
        // the reader turns back into the same three fields.
        for (int i = Address1; i <= lastStreet; ++i) {
            if (i > Address1)
                c.raw("\\n", 2);
            c.text(f[i]);
        }
        for (int i : {Town, County, PostCode, Country}) {
            c.raw(";", 1);
            c.text(f[i]);
        }
        c.end();
    }
    put(v4 ? "TEL;TYPE=home,voice" : "TEL;TYPE=HOME,VOICE", f[Tel]);
    put(v4 ? "TEL;TYPE=cell" : "TEL;TYPE=CELL", f[Cell]);
    put(v4 ? "TEL;TYPE=work,voice" : "TEL;TYPE=WORK,VOICE", f[WorkTel]);
    put(v4 ? "EMAIL" : "EMAIL;TYPE=INTERNET", f[Email]);
    if (!f[Birthday].isEmpty()) {
        // "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss"; 4.0 wants the basic form.
        QByteArray b = f[Birthday].toByteArray();
        b.replace(' ', 'T');
        if (v4)
            b.replace("-", "").replace(":", "");
        c.begin("BDAY");
        c.raw(b.constData(), b.size());
        c.end();
    }
    put("NOTE", f[Notes]);
    put("X-VARNEL-FLAG", f[Flag]);
    put("X-VARNEL-FLAG2", f[Flag2]);
    if (!uid.isEmpty())
        put("UID", uidValue(uid, version).toUtf8());
    if (!rev.isEmpty())
        put("REV", rev.toUtf8());
    out += "END:VCARD\r\n";
}

QByteArray VCardWriter::card(const BookRecord &r, int version)
{
    // The UTF-8 texts stay in this array for the whole call, so the views handed to append()
    // remain valid.
    std::array<QByteArray, StoredCount> utf8;
    std::array<QByteArrayView, StoredCount> views;
    for (int i = 0; i < StoredCount; ++i) {
        utf8[size_t(i)] = r[i].toUtf8();
        views[size_t(i)] = utf8[size_t(i)];
    }
    QByteArray out;
    append(out, views.data(), version, r.uid, r.rev);
    return out;
}
