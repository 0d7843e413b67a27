/*
 * Decides whether a person matches the search box, with letter case and accents set aside. Typed
 * text goes through words() into a Matcher, which keeps each word as UTF-8 plus a copy stripped of
 * phone separators. A row is folded by foldRow() into two strings: one of every searched field and
 * one of the phones alone, each field ended by '\x01'. found() then looks for each word in the
 * first string, and failing that for its stripped form in the second. The matches functions reuse
 * thread_local buffers from row to row.
 */
#include "store/QuickSearch.h"

#include "store/AddressFields.h"
#include "store/RowStore.h"

#include <string>

namespace {

bool isAscii(std::string_view s)
{
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool isPhoneSeparator(char c)
{
    // Only ASCII separators are listed, so stripPhone() can test just the characters below 0x80.
    return c == ' ' || c == '\t' || c == '-' || c == '.' || c == '/' || c == '(' || c == ')';
}

// Letters that keep their own form when decomposed, as a reader would spell
// them without the mark.
const char *plainSpelling(char32_t c)
{
    // Only letters that compatibility decomposition leaves whole are listed; any other character
    // returns nullptr and is kept as decomposed.
    switch (c) {
    case U'ß': case U'ẞ': return "ss";
    case U'æ': case U'Æ': return "ae";
    case U'œ': case U'Œ': return "oe";
    case U'ø': case U'Ø': return "o";
    case U'ł': case U'Ł': return "l";
    case U'đ': case U'Đ': case U'ð': case U'Ð': return "d";
    case U'ħ': case U'Ħ': return "h";
    case U'ı': return "i";
    case U'þ': case U'Þ': return "th";
    default: return nullptr;
    }
}

// Appends the folded form of UTF-8 text.
void appendFolded(std::string &out, std::string_view text)
{
    // Written through a buffer in one pass, the letters lowered while
    // looking for anything not ASCII: this runs for every field of every
    // person.
    char buffer[256];
    // The bytes are lowered into the buffer while being ORed together; if the OR stays below 0x80,
    // no byte had its high bit set and the text is ASCII. For example, "Bob" is appended as "bob".
    if (text.size() <= sizeof buffer) {
        unsigned char seen = 0;
        const size_t n = text.size();
        const char *from = text.data();
        for (size_t i = 0; i < n; ++i) {
            const char c = from[i];
            seen |= static_cast<unsigned char>(c);
            // ORing with 0x20 turns 'A' (0x41) into 'a' (0x61) and leaves every other byte as it
            // was, which matches QString::toLower on ASCII.
            buffer[i] = char(c | ((c >= 'A' && c <= 'Z') ? 0x20 : 0));
        }
        // Otherwise the buffer is dropped and the text takes the full fold below.
        if (seen < 0x80) {
            out.append(buffer, n);
            return;
        }
    } else if (isAscii(text)) {
        const size_t at = out.size();
        out.resize(at + text.size());
        char *to = out.data() + at;
        for (const char c : text)
            *to++ = char(c | ((c >= 'A' && c <= 'Z') ? 0x20 : 0));
        return;
    }
    // Non-ASCII text is decoded from UTF-8, folded by fold(), and encoded back.
    const QByteArray folded = QuickSearch::fold(QString::fromUtf8(text.data(), qsizetype(text.size()))).toUtf8();
    out.append(folded.constData(), size_t(folded.size()));
}

void appendStripped(std::string &out, std::string_view folded)
{
    // The buffer is flushed each time it fills, so text of any length is stripped.
    char buffer[256];
    size_t n = 0;
    for (const char c : folded) {
        if (isPhoneSeparator(c))
            continue;
        buffer[n++] = c;
        if (n == sizeof buffer) {
            out.append(buffer, n);
            n = 0;
        }
    }
    out.append(buffer, n);
}

} // namespace

const QVector<int> &QuickSearch::fields()
{
    using namespace AddressFields;
    // The last three entries are the phones, matching PhoneCount.
    static const QVector<int> f = {Surname, Midname,  Firstname, Address1, Address2, A3_Village,
                                   Town,    County,   PostCode,  Country,  Email,    Workplace,
                                   Notes,   Flag,     Flag2,     Tel,      Cell,     WorkTel};
    return f;
}

QString QuickSearch::fold(const QString &text)
{
    bool ascii = true;
    for (const QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return text.toLower();
    // KD decomposition splits an accented letter into its base and combining marks, and the marks
    // are skipped below: "Müller" becomes "muller".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const char32_t c : decomposed.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            continue;
        default:
            break;
        }
        if (const char *plain = plainSpelling(c))
            out += QLatin1String(plain);
        else
            out += QString::fromUcs4(&c, 1);
    }
    // Case folding comes after the plain spellings are substituted, so the substituted letters are
    // folded too.
    return out.toCaseFolded();
}

QString QuickSearch::stripPhone(const QString &folded)
{
    QString out;
    out.reserve(folded.size());
    // Characters at or above 0x80 are kept untested; the cast to char is made only for ASCII.
    for (const QChar c : folded)
        if (c.unicode() >= 0x80 || !isPhoneSeparator(char(c.unicode())))
            out += c;
    return out;
}

QStringList QuickSearch::words(const QString &typed)
{
    QString folded = fold(typed);
    // A typed '\x01' becomes a blank, so no word can hold the field separator.
    folded.replace(QChar(1), QLatin1Char(' '));
    QStringList out;
    // Duplicate words keep only their first place: "Mull mull gl" gives "mull", "gl".
    for (const QString &w : folded.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!out.contains(w))
            out << w;
    return out;
}

QuickSearch::Matcher::Matcher(const QStringList &words)
{
    for (const QString &w : words) {
        m_words << w.toUtf8();
        // A word with nothing a phone keeps, such as "-", gets an empty phone form.
        m_phoneWords << stripPhone(w).toUtf8();
    }
}

bool QuickSearch::Matcher::found(std::string_view plain, std::string_view phones) const
{
    for (int i = 0; i < m_words.size(); ++i) {
        const QByteArray &w = m_words.at(i);
        if (plain.find(std::string_view(w.constData(), size_t(w.size()))) != std::string_view::npos)
            continue;
        const QByteArray &p = m_phoneWords.at(i);
        // An empty phone form would be found in any text, so it counts as not found.
        if (p.isEmpty() || phones.find(std::string_view(p.constData(), size_t(p.size()))) == std::string_view::npos)
            return false;
    }
    return true;
}

void QuickSearch::foldRow(const std::string_view *values, std::string &plain, std::string &phones)
{
    const int count = int(fields().size());
    for (int i = 0; i < count; ++i) {
        // The field's start offset lets its phone form be stripped from the text just folded,
        // rather than folding it a second time.
        const size_t start = plain.size();
        appendFolded(plain, values[i]);
        // With 18 fields and PhoneCount 3, fields 15 to 17 are also written to `phones`.
        if (i >= count - PhoneCount) {
            appendStripped(phones, std::string_view(plain).substr(start));
            phones += '\x01';
        }
        // The separator keeps a word from matching across the end of one field and the start of
        // the next.
        plain += '\x01';
    }
}

bool QuickSearch::Matcher::matches(const std::string_view *values) const
{
    // Kept from row to row: a search runs this once for every person.
    thread_local std::string plain, phones;
    // Clearing keeps each buffer's capacity, so later rows do not reallocate.
    plain.clear();
    phones.clear();
    foldRow(values, plain, phones);
    return found(plain, phones);
}

bool QuickSearch::Matcher::matchesJoined(std::string_view plainJoined, std::string_view phonesJoined) const
{
    thread_local std::string plain, folded, phones;
    plain.clear();
    folded.clear();
    phones.clear();
    appendFolded(plain, plainJoined);
    // The phones are folded first and stripped afterwards; '\x01' is not a phone separator, so
    // each field's end mark stays.
    appendFolded(folded, phonesJoined);
    appendStripped(phones, folded);
    return found(plain, phones);
}

void QuickSearch::foldRow(const RowStore &rows, int row, std::string &plain, std::string &phones)
{
    const QVector<int> &f = fields();
    // The 18 fields fit in the 32 slots.
    std::string_view values[32];
    thread_local QByteArray converted[32]; // rarely used: made once
    for (int i = 0; i < f.size(); ++i) {
        bool text = true;
        const QByteArrayView bytes = rows.bytes(row, f.at(i), &text);
        // A cell that is not text is converted into a thread_local array, so its view stays valid
        // until foldRow() has read it.
        if (!text) // a number another tool stored: compared as its digits, as the engine does
            converted[i] = rows.text(row, f.at(i)).toUtf8();
        values[i] = text ? std::string_view(bytes.data(), size_t(bytes.size()))
                         : std::string_view(converted[i].constData(), size_t(converted[i].size()));
    }
    foldRow(values, plain, phones);
}

bool QuickSearch::Matcher::matches(const RowStore &rows, int row) const
{
    thread_local std::string plain, phones;
    plain.clear();
    phones.clear();
    foldRow(rows, row, plain, phones);
    return found(plain, phones);
}
