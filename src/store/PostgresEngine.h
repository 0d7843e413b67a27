#pragma once

#include "store/BookAddress.h"
#include "store/BookEngine.h"

class QSqlQuery;
struct pg_conn;

// An address book kept in a PostgreSQL database: a table HomeAd with the
// columns of a file book's. Qt's QPSQL driver holds the connection and does
// the row writes and the notifications; selections and whole-book copies use
// libpq on the same connection, so that rows stream from the server into the
// program's own store (single-row mode) and a copy goes in by COPY.
//
// A selection runs on the server, WHERE in PostgreSQL, and gives exactly
// what the same file book gives: the server compares plain ASCII text the
// way the program does (COLLATE "C", letters A to Z folded), and only a row
// whose text holds other characters is matched by the program's own rules
// (TextMatch). Rows fetched whole are put in order by the program
// (TextOrder), far cheaper than the server's sort on lower(); rows streamed
// (reports, export) come in the server's ORDER BY, with the rows the server
// cannot order merged in by TextOrder.
//
// Writes are checked as on a file: a save or delete names the row's values
// as read, so a row another user changed in between is refused, and a lock
// held by another user is waited for a few seconds. Every write is announced
// to the other users of the book (NOTIFY); their engines say so with
// changedElsewhere().
class PostgresEngine : public BookEngine
{
    Q_OBJECT
public:
    PostgresEngine(const QString &address, const QString &name);
    ~PostgresEngine() override;

    void open(const Settings &settings, bool requireTable = true) override;
    void close() override;
    QString address() const override { return m_address; }
    bool isFile() const override { return false; }
    bool passwordWanted() const override { return m_passwordWanted; }
    QString password() const override { return m_params.password; }

    RowStore select(const Selection &selection, const QStringList &columns) override;
    void eachRow(const Selection &selection, const QStringList &columns, const RowTexts &row) override;
    qint64 count() override;
    qint64 insertRow(const QStringList &columns, const QVector<QVariant> &values) override;
    qint64 insertRows(const QStringList &columns, const NextRow &next,
                      const std::function<void(qint64 key)> &written) override;
    void updateRow(qint64 key, const QStringList &columns, const QVector<QVariant> &original,
                   const QVector<QVariant> &values) override;
    void deleteRow(qint64 key, const QStringList &columns, const QVector<QVariant> &original) override;
    bool hasRow(qint64 key) override { return rowExists(key); }
    void createTable() override;
    void appendRows(const QStringList &columns, const RowStore &rows) override;
    std::unique_ptr<RecordIds> makeRecordIds() override;
    void execute(const QString &statement) override;
    RowStore selectStatement(const QString &statement, const QStringList &columns) override;

    // What a failed connection was refused for, told by the server's SQLSTATE
    // and libpq's own signals, never by the words of a message.
    enum class Refusal
    {
        Unreachable,
        PasswordNeeded,
        PasswordRefused,
        NoDatabase,
        NoUser,
        Other
    };
    // `needsPassword` and `usedPassword` as libpq's PQconnectionNeedsPassword
    // and PQconnectionUsedPassword say (the server asked for a password).
    static Refusal classify(const QString &sqlState, bool needsPassword, bool usedPassword);

protected:
    void begin() override;
    void commit() override;
    void rollback() override;

private:
    void connectServer();
    void findTable();
    QString describe() const;
    [[noreturn]] void refuse(const QSqlQuery &q, bool writing);
    [[noreturn]] void refuse(const QString &sqlState, const QString &why, bool writing);
    void ensureConnected();
    void announce();
    bool rowExists(qint64 key);
    pg_conn *connection();
    class ProgramOrder; // a selection's rows put in order by the program
    // Streams the rows of a statement; `row` is handed each row's cells.
    using RawRow = std::function<void(const char *const *values, const int *sizes)>;
    // `oneByOne`: in libpq's single-row mode, for a stream of any size.
    void stream(const QByteArray &sql, const QList<QByteArray> &params, int columns, const RawRow &row,
                bool oneByOne);
    void runSelection(const Selection &selection, const QStringList &columns,
                      const std::function<void(qint64 key, const char *const *values, const int *sizes)> &row,
                      bool oneByOne, ProgramOrder *order = nullptr);
    Refusal probe(QString *detail);

    QString m_address; // without the password
    BookAddress::Server m_params; // the address read into its parts
    QString m_name;
    QString m_table; // quoted, as the database spells it
    bool m_open = false;
    bool m_lost = false;
    bool m_reconnected = false;
    bool m_passwordWanted = false;
    bool m_inTransaction = false;
    bool m_announcePending = false;
};
