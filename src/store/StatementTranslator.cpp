/*
 * Recognises one narrow statement form, "SELECT * FROM HomeAd", then an optional "WHERE field
 * [NOT] LIKE pattern", then an optional "ORDER BY field", and rewrites it as SQL with the pattern
 * as a bound value. Reader is a cursor over the text: each matcher skips blanks first and moves
 * past what it matches only on success. parse walks the grammar in that fixed order and gives up
 * on the first mismatch or on trailing text. translate builds the SQL from the parsed Selection,
 * and an unrecognised statement gives an unrecognised result.
 */
#include "store/StatementTranslator.h"

#include "store/AddressFields.h"

#include <QStringList>
#include <algorithm>

namespace {

// Letters, digits and underscore are what a keyword or field name may not run into.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == '_';
}

class Reader
{
public:
    explicit Reader(const QString &text) : s(text) {}

    void skipBlanks()
    {
        while (pos < s.size() && s.at(pos).isSpace())
            ++pos;
    }
    bool atEnd()
    {
        skipBlanks();
        return pos >= s.size();
    }
    // A keyword or name, matched without regard to case, that ends at a word
    // boundary.
    bool word(const QString &w)
    {
        skipBlanks();
        if (s.mid(pos, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        const int end = pos + w.size();
        // The boundary is checked only when the word itself ends in a word character, so "SELECT"
        // does not match the start of "SELECTED".
        if (end < s.size() && isWordChar(s.at(end)) && isWordChar(w.back()))
            return false;
        pos = end;
        return true;
    }
    bool symbol(QChar c)
    {
        skipBlanks();
        if (pos < s.size() && s.at(pos) == c) {
            ++pos;
            return true;
        }
        return false;
    }
    // One of the listed fields; a blank inside a name matches any run of
    // blanks. Returns the field's index or -1, consuming nothing on failure.
    int field()
    {
        skipBlanks();
        // Built once per process, on the first call.
        static const QVector<int> byLength = [] {
            QVector<int> order;
            for (int i = 0; i < AddressFields::Count; ++i)
                order << i;
            // Longest first, so that "Flag2" is not read as "Flag".
            std::stable_sort(order.begin(), order.end(), [](int a, int b) {
                return AddressFields::all().at(a).name.size() >
                       AddressFields::all().at(b).name.size();
            });
            return order;
        }();
        const int start = pos;
        // Each candidate restarts from the same place, so a failed partial match leaves no trace.
        for (int i : byLength) {
            pos = start;
            const QStringList parts = AddressFields::all().at(i).name.split(' ');
            bool ok = true;
            for (int p = 0; p < parts.size() && ok; ++p) {
                // Between the parts of a name there must be at least one blank; word() then skips
                // the rest. A name "A B" matches "A   B" but not "AB".
                if (p > 0 && (pos >= s.size() || !s.at(pos).isSpace()))
                    ok = false;
                else
                    ok = word(parts.at(p));
            }
            // The whole name must end at a word boundary, so a field name that is only the start
            // of a longer word is not taken.
            if (ok && (pos >= s.size() || !isWordChar(s.at(pos))))
                return i;
        }
        pos = start;
        return -1;
    }
    // 'text' with '' standing for one quote.
    bool singleQuoted(QString &out)
    {
        skipBlanks();
        if (pos >= s.size() || s.at(pos) != '\'')
            return false;
        QString text;
        // Scans from just after the opening quote; 'it''s' gives it's. With no closing quote it
        // fails, having moved past blanks only.
        for (int i = pos + 1; i < s.size(); ++i) {
            if (s.at(i) != '\'') {
                text += s.at(i);
                continue;
            }
            if (i + 1 < s.size() && s.at(i + 1) == '\'') {
                text += '\'';
                ++i;
                continue;
            }
            pos = i + 1;
            out = text;
            return true;
        }
        return false;
    }
    // "text" that closes at the statement's last double quote, with nothing
    // but blanks after it: everything in between is the text, quotes included.
    bool doubleQuotedToEnd(QString &out)
    {
        skipBlanks();
        if (pos >= s.size() || s.at(pos) != '"')
            return false;
        // Taking the statement's last double quote lets the pattern hold double quotes itself:
        // "a"b" gives a"b. Because this reaches the end, nothing such as ORDER BY can follow a
        // double-quoted pattern.
        const int close = s.lastIndexOf('"');
        if (close <= pos)
            return false;
        for (int i = close + 1; i < s.size(); ++i)
            if (!s.at(i).isSpace())
                return false;
        out = s.mid(pos + 1, close - pos - 1);
        pos = s.size();
        return true;
    }

private:
    const QString &s;
    int pos = 0;
};

QString columnExpression(int field)
{
    // Cap has no column of its own: it stands for the first character of Surname.
    if (field == AddressFields::Cap)
        return QStringLiteral("substr(\"Surname\", 1, 1)");
    QString name = AddressFields::all().at(field).name;
    // A double quote inside the name is doubled so the quoted identifier stays whole.
    name.replace('"', QLatin1String("\"\""));
    return '"' + name + '"';
}

} // namespace

StatementTranslator::Selection StatementTranslator::parse(const QString &statement)
{
    // Returned on every failure; only the path that reaches the end sets recognised.
    Selection none;
    Reader r(statement);
    if (!r.word(QStringLiteral("SELECT")) || !r.symbol('*') || !r.word(QStringLiteral("FROM")) ||
        !r.word(QStringLiteral("HomeAd")))
        return none;

    Selection t;
    if (r.word(QStringLiteral("WHERE"))) {
        t.whereField = r.field();
        if (t.whereField < 0)
            return none;
        t.negated = r.word(QStringLiteral("NOT"));
        if (!r.word(QStringLiteral("LIKE")))
            return none;
        // The single-quoted form is tried first; the double-quoted one then takes the rest of the
        // statement.
        if (!r.singleQuoted(t.pattern) && !r.doubleQuotedToEnd(t.pattern))
            return none;
    }
    if (r.word(QStringLiteral("ORDER"))) {
        if (!r.word(QStringLiteral("BY")))
            return none;
        t.orderField = r.field();
        if (t.orderField < 0)
            return none;
    }
    // Anything left over, even a valid-looking word, rejects the whole statement.
    if (!r.atEnd())
        return none;
    t.recognised = true;
    return t;
}

StatementTranslator::Translated StatementTranslator::translate(const QString &statement)
{
    const Selection s = parse(statement);
    Translated t;
    if (!s.recognised)
        return t;
    t.sql = QStringLiteral("SELECT * FROM HomeAd");
    if (s.whereField >= 0) {
        // The program's own LIKE and order, under their own names (see
        // BookConnection): SQLite's built-in ones fold only A to Z.
        t.sql += QStringLiteral(" WHERE ") + (s.negated ? QStringLiteral("NOT ") : QString()) +
                 QStringLiteral("varnel_like(?, ") + columnExpression(s.whereField) + ')';
        // The pattern is bound, never spliced into the text, and is the only value, matching the
        // single placeholder.
        t.values << s.pattern;
    }
    if (s.orderField >= 0)
        t.sql += QStringLiteral(" ORDER BY ") + columnExpression(s.orderField) +
                 QStringLiteral(" COLLATE VARNEL_NOCASE");
    t.recognised = true;
    return t;
}
