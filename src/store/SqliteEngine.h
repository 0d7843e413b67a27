#pragma once

#include "store/BookEngine.h"

struct sqlite3;
class QSqlQuery;

// An address book file: an SQLite database holding the table HomeAd, reached
// through Qt's SQLite driver for the row writes and straight through SQLite
// for reading rows, where the time goes.
//
// Several programs may have the same file open. A write waits a few seconds
// for another program's lock (EngineWait), and never overwrites or brings
// back a row that another program changed or deleted after we read it.
class SqliteEngine : public BookEngine
{
    Q_OBJECT
public:
    SqliteEngine(const QString &path, const QString &name);
    ~SqliteEngine() override;

    void open(const Settings &settings, bool requireTable = true) override;
    void close() override;
    QString address() const override { return m_path; }
    bool isFile() const override { return true; }
    QString journalBackup() const override { return m_journalBackup; }

    RowStore select(const Selection &selection, const QStringList &columns) override;
    std::unique_ptr<RowFeed> feed(const Selection &selection, const QStringList &columns,
                                  int headRows) override;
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

    // The journal another program left beside a book file and that an open
    // would apply ("-wal" or hot "-journal"); empty when there is none.
    static QString journalBeside(const QString &path);
    // The statement a selection is on a file, with the values to bind.
    static QString statementFor(const Selection &selection, QStringList *values);
    // The size from which a book's selections are read on in a thread of
    // their own (feed); smaller books are read in one go.
    static qint64 feedFrom();
    static void setFeedFrom(qint64 bytes);
    // The same as this book reads it: equal names by record number where it has them.
    QString statementOf(const Selection &selection, QStringList *values) const;

protected:
    void begin() override;
    void commit() override;
    void rollback() override;

private:
    enum Mode
    {
        ReadWrite,
        ReadOnly,
        Immutable
    };
    bool connectFile(Mode mode, QString *problem);
    void dropFile();
    void openFile(Mode mode);
    QString inspect(sqlite3 *h, Mode mode, void *failure);
    QString inspectSchema(sqlite3 *h, Mode mode, void *failure);
    QString migrate(sqlite3 *h, void *failure);
    bool strayJournal(Mode *mode, const Settings &settings);
    sqlite3 *handle() const;
    bool exec(QSqlQuery &q);
    [[noreturn]] void refuse(const QSqlQuery &q);
    [[noreturn]] void refuse(sqlite3 *h);
    bool rowExists(qint64 key);
    struct Prepared;
    Prepared prepare(const QString &statement, const QStringList &values);
    // The rows a statement gives, its values bound, with `columns` (by name).
    RowStore readRows(const QString &statement, const QStringList &values, const QStringList &columns);

    QString m_path;
    QString m_name; // the Qt SQL connection's
    bool m_connected = false;
    QString m_journalBackup;
    Mode m_mode = ReadWrite;
    bool m_uniqueKey = false; // ID names one row: it settles ties of the order
    qint64 m_checkedSince = -1; // when this open's full check began; -1: none ran
};
