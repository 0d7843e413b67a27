#pragma once

#include <QChar>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

// Which people the main query shows, and in which order: everyone, the
// surnames beginning with a letter, or the people whose field contains a
// word (or does not). A selection is a value; each engine makes its own
// statement of it, with the word as a bound value, and statement() gives the
// text the windows show for it.
//
// The letter group, the reset, the search dialog and varnel-print all take
// their selections from here, so that a selection made on the command line is
// the one the main window would make.
class Selection
{
public:
    // Everyone, in the book's own order (the order the rows were written).
    Selection() = default;

    // Everyone, in surname order. The statement is shown to the user, and
    // each command that sets it has always spelled it its own way: all() for
    // the letter group and the reset, allOnOpening() when a book is opened or
    // made, allOnRetry() for the search dialog's retry.
    static Selection all();
    static Selection allOnOpening();
    static Selection allOnRetry();

    // The surnames beginning with a letter A to Z (given in either case; it
    // goes to the engine as a capital), in surname order. Throws VarnelError
    // for anything else.
    static Selection letter(QChar letter);

    // The records whose field contains the word, or with exclude those whose
    // field does not contain it; in the book's own order. "%" and "_" in the
    // word act as wildcards. A record whose field is empty is never chosen.
    // Throws VarnelError for a field name that is not one of the book's
    // fields.
    static Selection search(const QString &fieldName, const QString &word, bool exclude);
    // The records whose field matches a LIKE pattern as it stands (or with
    // exclude does not), in the book's own order; shown as the letter group's
    // statement is. Throws VarnelError as search() does.
    static Selection matching(const QString &fieldName, const QString &pattern, bool exclude = false);
    // The search box: the people any of whose fields contains every word of
    // the typed text, letter case and accents aside, a phone with or without
    // its blanks (QuickSearch); in surname order. Text without a word
    // chooses everyone.
    static Selection quickSearch(const QString &typed);
    // The people of these record keys (HomeAd's ID), in surname order.
    static Selection people(QVector<qint64> keys);
    // The field names search() takes.
    static QStringList searchableNames();
    // The same people in the order of a field (TextOrder's, empty first).
    Selection inSurnameOrder() const;
    Selection inOrderOf(const QString &fieldName) const;

    // What an engine needs. Fields are indices in AddressFields::all(); -1
    // when there is none. The pattern is a LIKE pattern ("%" any run of
    // characters, "_" any one), matched as TextMatch matches.
    int field() const { return m_field; }
    const QString &pattern() const { return m_pattern; }
    bool excludes() const { return m_exclude; }
    int orderField() const { return m_order; }
    bool choosesEveryone() const { return m_form == Form::Everyone || (isQuickSearch() && m_words.isEmpty()); }
    // A quick search, with its words folded as QuickSearch compares them.
    bool isQuickSearch() const { return m_form == Form::Quick; }
    const QStringList &words() const { return m_words; }
    // Whether every person this quick search chooses is among the people
    // `shown` chooses, in the same order: so that the rows of `shown` can be
    // narrowed to it without asking the engine.
    bool narrows(const Selection &shown) const;
    const QString &typed() const { return m_pattern; }
    // The chosen record keys, sorted, when the selection names its people.
    bool choosesByKey() const { return m_form == Form::Keys; }
    const QVector<qint64> &keys() const { return m_keys; }
    // For the surnames filed under a letter (as LetterGroups files them, so
    // that "É" is under E), the letter; otherwise none. pattern() still holds
    // the LIKE pattern the statement shows.
    QChar letter() const { return m_letter; }

    // The statement as the windows show it, in lines.
    QStringList statement() const;
    QString text() const { return statement().join(QLatin1Char('\n')); }

    bool operator==(const Selection &other) const;
    bool operator!=(const Selection &other) const { return !(*this == other); }

private:
    enum class Form : quint8
    {
        Everyone,
        Pattern,
        Search,
        Quick,
        Keys
    };
    enum class OrderSpelling : quint8
    {
        None,
        Mixed,    // Order by
        Capitals, // ORDER BY
        Retry     // ORDER by
    };
    Form m_form = Form::Everyone;
    OrderSpelling m_spelling = OrderSpelling::None;
    int m_field = -1;
    int m_order = -1;
    bool m_exclude = false;
    QChar m_letter;
    QString m_pattern;
    QStringList m_words;
    QVector<qint64> m_keys;
};

Q_DECLARE_METATYPE(Selection)
