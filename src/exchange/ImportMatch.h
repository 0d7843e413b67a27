#pragma once

#include "exchange/BookRecord.h"
#include "store/RowStore.h"

#include <QHash>
#include <QMultiHash>
#include <QSet>
#include <QVector>
#include <functional>
#include <vector>

class BookConnection;

// How an import meets the people the book has already, so that a file
// imported twice does not double the book.
//
// Each incoming person is matched to a record of the book: by UID where the
// file gives one the book knows; else by name (surname and first name, in
// any letter case; a company's card by the company) together with an e-mail
// address or a telephone number (compared by their digits, the last nine
// where they are longer); else by a name whose every other value the book
// holds already. People without any name are met with the nameless records
// the same way. A matched person is "already here and identical" when importing
// would add nothing the record lacks, "already here but different"
// otherwise. The differing ones are updated, added as new people, or
// skipped, as the user chooses; the identical ones are skipped.
namespace ImportMatch {

enum class Kind : quint8
{
    New,
    Same,
    Differs
};
enum class OnMatch
{
    Skip,
    Update,
    Add
};

// "skip", "update", "add"; throws VarnelError for anything else.
OnMatch onMatchNamed(const QString &name);

// The book's records, read once for matching and kept in step with the
// updates an import makes.
class BookIndex
{
public:
    explicit BookIndex(BookConnection &book);

    struct Found
    {
        Kind kind = Kind::New;
        int row = -1;
        bool byUid = false;
        QStringList fields; // the fields the file would change, by name
    };
    Found find(const BookRecord &incoming) const;

    int size() const { return m_rows.size(); }
    qint64 key(int row) const { return m_rows.key(row); }
    BookRecord record(int row) const;
    QVector<QVariant> values(int row) const { return m_rows.values(row); }
    void setValues(int row, const QVector<QVariant> &values) { m_rows.setValues(row, values); }
    // Whether a UID is the book's already (or was given in this import).
    bool uidTaken(const QString &uid) const;
    void takeUid(const QString &uid);
    void releaseUid(const QString &uid);

    // The fields `incoming` would change in `book`: each value the file
    // gives that the record lacks or holds otherwise; Notes lines it lacks.
    static QStringList differences(const BookRecord &book, const BookRecord &incoming);
    // The record as an update leaves it: the book's values, each field the
    // file gives taken from the file, the Notes lines it lacked added.
    static BookRecord merged(const BookRecord &book, const BookRecord &incoming);

private:
    static QString nameKey(const BookRecord &r);
    RowStore m_rows;
    QHash<QString, int> m_byUid; // normalized UID -> row
    QMultiHash<QString, int> m_byName;
    QSet<QString> m_taken;
};

// The matches of one import's people, by their place in the file.
class Matches
{
public:
    void clear();
    // While an import is read: the next person's match.
    // `where` says where in the file the person is (asked only for the
    // ones shown).
    void note(const BookIndex &book, const BookRecord &incoming,
              const std::function<QString()> &where);
    // While it is written: false for a person to leave out, whose record
    // was updated (counted in `updated`) or is left as it is; true for one
    // to add, `uid` set to the UID it is to keep (empty: a new one).
    bool take(BookIndex &index, BookConnection &book, qint64 at, const BookRecord &incoming,
              QString &uid, qint64 *updated);
    // The import committed, or undone: the index is put back as it was.
    void keep();
    void undo(BookIndex &index);

    Kind kind(qint64 index) const { return Kind(m_kind.at(size_t(index))); }
    int row(qint64 index) const { return m_row.at(size_t(index)); }
    qint64 count(Kind kind) const { return m_counts[int(kind)]; }

    // The choice for the differing ones, and for one of them.
    OnMatch onDiffering = OnMatch::Skip;
    QHash<qint64, OnMatch> chosen;
    OnMatch action(qint64 index) const;
    // How many people the import will add, and how many records update.
    qint64 toAdd() const;
    qint64 toUpdate() const;

    // The first of each group, for showing.
    struct Shown
    {
        qint64 index;
        QString where, incoming, inBook;
        QStringList fields;
    };
    QVector<Shown> same, differing;

private:
    void add(const BookIndex::Found &found);
    struct Undo
    {
        int row;
        QVector<QVariant> values;
    };
    QVector<Undo> m_undo;
    QStringList m_uidsGiven;
    std::vector<quint8> m_kind;
    std::vector<qint32> m_row;
    qint64 m_counts[3] = {0, 0, 0};
};

// A person's name and town on one line, for the lists that show them.
QString shortLine(const BookRecord &r);

} // namespace ImportMatch
