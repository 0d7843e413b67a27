#pragma once

#include "store/RowStore.h"
#include "store/Selection.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

class RecordIds;
class RowFeed;

// The engine an address book is kept in: an SQLite file, or a table HomeAd in
// a PostgreSQL database. BookConnection works on a book through this
// interface only; create() picks the engine from the book's address, and no
// other code asks which engine it has.
//
// Every engine keeps the same rules: a save or delete names the row's values
// as read and is refused when another program changed the row in between; a
// lock another program holds is waited for a few seconds; a selection gives
// the same people in the same order whatever the engine.
class BookEngine : public QObject
{
    Q_OBJECT
public:
    // What an open may ask or be told; all of it may be left unset.
    struct Settings
    {
        // Only reads, never changes the book (printing, export).
        bool readOnlyUse = false;
        // A server's password: the one given, and the prompt for one when the
        // server wants one it was not given or refuses it (a null answer gives
        // up).
        QString password;
        std::function<QString(const QString &address)> passwordPrompt;
        // A journal another program left beside a file (see BookConnection).
        std::function<bool(const QString &notice)> journalPrompt;
    };

    // The engine for an address: a file path or a server URI (BookAddress).
    // `name` is unique to the caller's connection (the Qt SQL connection name).
    static std::unique_ptr<BookEngine> create(const QString &address, const QString &name);
    // Whether create() makes a file's engine for the address (isFile()).
    static bool isFileAddress(const QString &address);

    ~BookEngine() override;

    // Opens the book with its checks: a book that is not an address book is
    // refused, one that cannot be written safely is opened read-only (with
    // readOnlyReason()). Throws VarnelError with a plain sentence.
    // `requireTable` false lets a server database without the table open
    // (a copy makes it).
    virtual void open(const Settings &settings, bool requireTable = true) = 0;
    virtual void close() = 0;

    // Where the book lives, as shown (a server address without its password).
    virtual QString address() const = 0;
    // The book is one file on this machine: it can be copied as a file, and
    // it can be the same file as another path.
    virtual bool isFile() const = 0;
    // After an open that asked for a password and gave up, or was refused.
    virtual bool passwordWanted() const { return false; }
    // The password the book was opened with, to open it again.
    virtual QString password() const { return QString(); }
    // The backup made before a journal beside a file was applied.
    virtual QString journalBackup() const { return QString(); }

    bool readOnly() const { return m_readOnly; }
    QString readOnlyReason() const { return m_readOnlyReason; }
    bool hasTable() const { return m_hasTable; }

    // The rows a selection chooses, in its order, with `columns` (names of
    // HomeAd's columns) and the row keys.
    virtual RowStore select(const Selection &selection, const QStringList &columns) = 0;
    // The same read in a thread of its own (RowFeed), the first `headRows`
    // rows handed over first, so that a window shows them while the rest is
    // read. Null where the engine reads a selection in one go.
    virtual std::unique_ptr<RowFeed> feed(const Selection &selection, const QStringList &columns,
                                          int headRows);
    // The same, each row handed on as it is read and none kept (an export of
    // any size in little memory): the values as UTF-8 text, a null as empty;
    // bit i of `notUtf8` set where value i is text another tool stored in
    // another encoding, handed as its bytes.
    using RowTexts = std::function<void(const QByteArrayView *values, quint64 notUtf8)>;
    virtual void eachRow(const Selection &selection, const QStringList &columns,
                         const RowTexts &row) = 0;
    // How many records the book holds.
    virtual qint64 count() = 0;

    // Row writes on HomeAd; `original` holds the values as read.
    virtual qint64 insertRow(const QStringList &columns, const QVector<QVariant> &values) = 0;
    // Many new rows, as an import writes them: the statement made once, each
    // row bound to it. `next` fills the next row and returns false at the
    // end; `written` is told each new row's key. Inside a transaction.
    using NextRow = std::function<bool(QVector<QVariant> &values)>;
    virtual qint64 insertRows(const QStringList &columns, const NextRow &next,
                              const std::function<void(qint64 key)> &written) = 0;
    virtual void updateRow(qint64 key, const QStringList &columns, const QVector<QVariant> &original,
                           const QVector<QVariant> &values) = 0;
    virtual void deleteRow(qint64 key, const QStringList &columns,
                           const QVector<QVariant> &original) = 0;
    // Whether HomeAd holds a row with this key.
    virtual bool hasRow(qint64 key) = 0;

    // A whole book copied in: HomeAd made as a blank book holds it where
    // there is none, and the rows written with their keys, as fast as the
    // engine takes them.
    virtual void createTable() = 0;
    virtual void appendRows(const QStringList &columns, const RowStore &rows) = 0;

    // The records' UIDs, kept in the book beside HomeAd.
    virtual std::unique_ptr<RecordIds> makeRecordIds() = 0;

    // A plain statement in the engine's own language, for maintenance and
    // tests; select runs one that returns rows.
    virtual void execute(const QString &statement) = 0;
    virtual RowStore selectStatement(const QString &statement, const QStringList &columns) = 0;

    // One transaction, held by a scope object: an import or a copy goes in
    // whole or not at all. A file takes its write lock at once.
    class Transaction
    {
    public:
        explicit Transaction(BookEngine &engine);
        ~Transaction();
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;
        void commit();
        void rollback();

    private:
        BookEngine &m_engine;
        bool m_open = false;
    };

    // The statements both engines write, made in one place: an INSERT of the
    // columns with one mark for each value, and the SET list of the columns
    // whose values differ from the original (their new values in `changed`).
    static QString quoted(const QString &column);
    static QString insertStatement(const QString &table, const QStringList &columns,
                                   const QString &mark = QStringLiteral("?"));
    static QString setList(const QStringList &columns, const QVector<QVariant> &original,
                           const QVector<QVariant> &values, QVector<QVariant> *changed);

signals:
    // Another user saved a change to the book.
    void changedElsewhere();
    // Before a book is used, to a program that asks nothing: a journal lies
    // beside it and is left alone.
    void journalFound(const QString &notice);

protected:
    explicit BookEngine(QObject *parent = nullptr) : QObject(parent) {}
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;

    bool m_readOnly = false;
    QString m_readOnlyReason;
    bool m_hasTable = false;
};
