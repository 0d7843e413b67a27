#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <string_view>

class RowStore;

// The search box above the grid: a person is found when every typed word is
// contained in one of their fields, letter case and accents aside ("mull gl"
// finds Müller in Gloucester). A phone number matches with or without the
// blanks, dashes, dots, slashes and brackets between its digits.
//
// Both engines decide it with the same matcher, so a file and a server book
// find the same people: the file's engine runs it in SQLite, the server's
// engine lets the server decide plain ASCII rows (where the fold is lower()
// and the comparison strpos()) and runs it on the rest.
namespace QuickSearch {

// The fields searched (AddressFields indices), the phones last.
const QVector<int> &fields();
// How many of fields() are phones (the last ones).
constexpr int PhoneCount = 3;

// Text as the search compares it: compatibility-decomposed, accents dropped,
// case folded, and the few letters that do not decompose spelled plainly
// (ß ss, æ ae, ø o, ł l ...).
QString fold(const QString &text);
// A folded phone number without its separators.
QString stripPhone(const QString &folded);
// The typed text's words, folded, each once, in typed order.
QStringList words(const QString &typed);

// Whether every word is found. `plain` holds every searched field folded,
// and `phones` the phones folded and stripped, each part ended by the
// separator '\x01' (a word never holds it). Words as words() gives them.
class Matcher
{
public:
    explicit Matcher(const QStringList &words);
    bool isEmpty() const { return m_words.isEmpty(); }
    // The row's fields in fields()' order as UTF-8; a null or empty field
    // is an empty view.
    bool matches(const std::string_view *values) const;
    // The same with the fields joined as a server joins them (each field
    // followed by '\x01'), phones apart, not yet folded.
    bool matchesJoined(std::string_view plain, std::string_view phones) const;
    // A row of fetched records whose columns are the stored fields in
    // AddressFields' order.
    bool matches(const RowStore &rows, int row) const;
    // The same with the row's text as foldRow() made it.
    bool matchesFolded(std::string_view plain, std::string_view phones) const { return found(plain, phones); }
    // The words as UTF-8, and stripped for phones (empty where a word holds
    // no digit or letter a phone keeps).
    const QVector<QByteArray> &words() const { return m_words; }
    const QVector<QByteArray> &phoneWords() const { return m_phoneWords; }

private:
    bool found(std::string_view plain, std::string_view phones) const;
    QVector<QByteArray> m_words, m_phoneWords;
};

// Appends a row's text as the matcher compares it: every searched field
// folded to `plain`, the phones folded and stripped to `phones`, each field
// ended by '\x01'. `values` as Matcher::matches takes them.
void foldRow(const std::string_view *values, std::string &plain, std::string &phones);
// The same for a row of fetched records (columns as Matcher::matches takes).
void foldRow(const RowStore &rows, int row, std::string &plain, std::string &phones);

} // namespace QuickSearch
