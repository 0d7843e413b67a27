#pragma once

#include "store/BookEngine.h"
#include "store/BookHistory.h"
#include "store/RecordIds.h"
#include "store/RowStore.h"
#include "store/Selection.h"
#include "store/Trash.h"

#include <QObject>

class RowFeed;
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The connection to one address book: a file, or a database on a server
// (BookAddress). A file book's connection string keeps the form the program
// has always written ("Provider=...;Data Source=<path>;..."), a server
// book's is "Data Source=<address>" alone; any string that names a
// "Data Source" is read, and only that part matters to us. The book's engine (BookEngine) is picked from the address
// when the book is opened; everything the program does to a book goes
// through it, with the records' UIDs (RecordIds) kept in step.
//
// Several programs may have the same book open. A write waits a few seconds
// for another program's lock, and never overwrites or brings back a row that
// another program changed or deleted after we read it.
class BookConnection : public QObject
{
    Q_OBJECT
public:
    explicit BookConnection(QObject *parent = nullptr);
    ~BookConnection() override;

    // `path` is a file path or a server address (BookAddress); a password
    // in an address is left out of the string.
    static QString connectionStringFor(const QString &path);
    // Names the book to open: the connection string for it, and a password
    // typed into a server address kept in memory only.
    void setBook(const QString &address);
    // For a server that asks for one; never written anywhere.
    void setPassword(const QString &password) { m_password = password; }
    // Asked for the password (with the book's address, without one) when the
    // server wants one it was not given or refuses the one given; a null
    // answer gives up. Without a prompt the open is refused.
    void setPasswordPrompt(std::function<QString(const QString &address)> prompt)
    {
        m_passwordPrompt = std::move(prompt);
    }
    // After a refused open: the server wanted a password it was not given,
    // or refused the one it was given.
    bool passwordWanted() const { return m_passwordWanted; }
    // Asked, before a book is opened, when a journal another program left
    // lies beside it (a "-wal" or a hot "-journal": the end of a write cut
    // short, or a file from another book copied there). `notice` says what
    // lies where; true applies it, after a backup copy of the book as the file
    // holds it (named in backupOfJournal()). Without a prompt, or answered
    // false, the book is opened read-only as the file holds it and the
    // journal is left alone.
    void setJournalPrompt(std::function<bool(const QString &notice)> prompt)
    {
        m_journalPrompt = std::move(prompt);
    }
    // The backup copy made before a journal beside this book was applied;
    // empty when none was.
    QString backupOfJournal() const { return m_journalBackup; }
    // For the commands that only read a book (printing, export): the file is
    // opened read-only and never changed, not even to put its indexes right.
    void setReadOnlyUse(bool readOnly) { m_readOnlyUse = readOnly; }
    // The journal another program left beside a book file and that an open
    // would apply ("-wal" or hot "-journal"); empty when there is none.
    static QString journalBeside(const QString &path);
    // The book is one file on this machine: it can be copied as a file, and
    // another path may name the same file.
    bool livesInFile() const;
    // The password the book was opened with (a server's), to open it again.
    QString password() const;

    QString connectionString() const { return m_connectionString; }
    // Only while disconnected.
    void setConnectionString(const QString &text);
    // The file the connection string names.
    QString fileName() const;
    // The value of "Data Source" in a connection string, quoted or not.
    static QString dataSource(const QString &connectionString);

    bool connected() const { return m_connected; }
    // Opens the named book. Never creates or changes a file: a missing file
    // or one that is not an address book is refused with a message.
    // `requireTable` false opens a server database that holds no table yet
    // (a copy makes it).
    void open(bool requireTable = true);
    // Closes the file; every result on it is closed first (aboutToDisconnect).
    void close();

    // A fully fetched result. Values are as the book holds them: text, or a
    // null QVariant. `key` is the row's key, -1 when the statement did not
    // return it.
    struct Row
    {
        qint64 key = -1;
        QVector<QVariant> values;
    };
    struct Result
    {
        QStringList columns;
        std::vector<Row> rows;
    };
    // The people a selection chooses, in its order, with `columns` (picked by
    // name, case-insensitive; missing ones null), kept compact.
    RowStore fetch(const Selection &selection, const QStringList &columns);
    // The same, the first `headRows` into `head` at once and the rest read on
    // in a thread of its own (RowFeed) where the engine can; null when `head`
    // holds every row.
    std::unique_ptr<RowFeed> feed(const Selection &selection, const QStringList &columns,
                                  int headRows, RowStore *head);
    // The same, each row handed to `row` as it is read and none kept (an
    // export of any size in little memory): the values of `columns` as UTF-8
    // text, a null as empty; bit i of `notUtf8` is set where value i is text
    // another tool stored in another encoding, handed as its bytes.
    using RowTexts = BookEngine::RowTexts;
    void eachRow(const Selection &selection, const QStringList &columns, const RowTexts &row);
    // How many people the book holds.
    qint64 count();
    // A plain statement in the engine's own language that returns rows, for
    // maintenance and tests.
    Result select(const QString &statement, const QStringList &columns);

    // Row writes on table HomeAd, each written to the file at once. `original`
    // holds the values as read; a row that no longer holds them is refused.
    qint64 insertRow(const QStringList &columns, const QVector<QVariant> &values);
    // Many new rows, as an import writes them: the statement is made once and
    // each row bound to it. `next` fills the next row's values and returns
    // false when there are no more. Returns the rows written. The caller holds
    // the transaction.
    qint64 insertRows(const QStringList &columns, const std::function<bool(QVector<QVariant> &values)> &next);
    void updateRow(qint64 key, const QStringList &columns, const QVector<QVariant> &original,
                   const QVector<QVariant> &values);
    // A deleted person goes to the book's trash (Trash) in the same
    // transaction, unless `removal` says they are gone for good (a merged
    // duplicate, a new record taken back).
    enum class Removal
    {
        ToTrash,
        Gone
    };
    void deleteRow(qint64 key, const QStringList &columns, const QVector<QVariant> &original,
                   Removal removal = Removal::ToTrash);
    // The same, giving the trash entry made (-1 when none was).
    qint64 removeRow(qint64 key, const QStringList &columns, const QVector<QVariant> &original,
                     Removal removal);
    // A person back in the book with the values (AddressFields::stored()
    // order) and the UID they had, under their old record number where it is
    // free. Refused when another record holds the UID now. Gives the key.
    qint64 reinsert(qint64 wantedKey, const QVector<QVariant> &values, const QString &uid);
    // Brings back a person from the trash, in one transaction; gives their
    // record number. A new change like any other: the history keeps it, the
    // other users of a server book hear of it, and a sync sends it.
    qint64 restore(qint64 trashId);
    // The UID of a record, from its key and values (`columns` naming them).
    QString uidOf(qint64 key, const QStringList &columns, const QVector<QVariant> &values);

    // Plain statement on the open file, for maintenance and tests.
    void execute(const QString &statement);

    // One transaction on the book, begun as its engine begins one (a file
    // takes its write lock at once, a server opens a transaction): an import
    // goes in whole or not at all. Rolled back when it ends uncommitted.
    class Transaction
    {
    public:
        explicit Transaction(BookConnection &book);
        ~Transaction();
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;
        void commit();
        void rollback();

    private:
        void ended(bool committed);
        BookConnection &m_book;
        std::optional<BookEngine::Transaction> m_scope;
        bool m_open = true;
    };
    bool inTransaction() const { return m_transactions > 0; }

    // A whole book copied in (BookTransfer): the table made where there is
    // none, the rows written with their keys, the UIDs of the source taken.
    bool hasTable() const;
    void createTable();
    void appendRows(const QStringList &columns, const RowStore &rows);
    void adoptRecordIds(const QVector<RecordIds::Identity> &records);

    // Open, but only for reading (a read-only file or folder, a table without
    // a unique record number or with columns missing); writes are refused.
    bool readOnly() const { return m_engine && m_engine->readOnly(); }

    // The records' UIDs (RecordIds), while connected; null when not. Rows
    // written through insertRow, insertRows, updateRow and deleteRow keep
    // their UIDs in step.
    RecordIds *recordIds() const { return m_ids.get(); }
    // The book's trash of deleted people (Trash), while connected; null when
    // not.
    Trash *trash() const { return m_trash.get(); }
    // Told of every row written (the program's own book, for undo); the
    // history is cleared when the book closes. Null: none.
    void setHistory(BookHistory *history) { m_history = history; }
    BookHistory *history() const { return m_history; }
    // Many new rows as insertRows, each with the UID it is to keep (empty:
    // a new one).
    qint64 insertRows(const QStringList &columns,
                      const std::function<bool(QVector<QVariant> &values, QString &uid)> &next);

signals:
    void aboutToDisconnect();
    // After an open that could only read the book: the sentence that says so.
    void openedReadOnly(const QString &notice);
    // Said before a book is used, to a program that asks nothing
    // (setJournalPrompt unset): a journal lies beside it and is left alone.
    void journalFound(const QString &notice);
    // Another user saved a change to the open server book.
    void changedElsewhere();

private:
    QString readOnlyNotice() const;
    void requireWritable();
    void requireConnected();
    void attachRecordIds();
    void recordWrite(BookHistory::Kind kind, qint64 key, const QStringList &columns,
                     const QVector<QVariant> &before, const QVector<QVariant> &after,
                     const QString &uid = QString(), qint64 trashId = -1, bool toTrash = false);
    BookEngine::Settings settings() const;
    QString m_connectionString;
    QString m_name; // Qt SQL connection name, unique per object
    bool m_connected = false;
    std::unique_ptr<BookEngine> m_engine;
    std::unique_ptr<RecordIds> m_ids;
    std::unique_ptr<Trash> m_trash;
    BookHistory *m_history = nullptr;
    int m_transactions = 0;
    QString m_password;
    std::function<QString(const QString &)> m_passwordPrompt;
    bool m_passwordWanted = false;
    std::function<bool(const QString &)> m_journalPrompt;
    QString m_journalBackup;
    bool m_readOnlyUse = false;
};
