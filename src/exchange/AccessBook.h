#pragma once

#include "exchange/Csv.h"

#include <memory>

// A database in the older Access (Jet 3/4) format, read through libmdb. A
// table of people is read like a CSV file: its column names are the titles,
// mapped to fields the same way.
//
// libmdb trusts the file: on a damaged one (a download cut short) it may loop
// without end, take memory without bound, print warnings by the gigabyte or
// crash. So it runs in a child process of its own, watched for time, memory,
// warnings and the amount it sends, and killed past those limits; its
// warnings go to the watcher, never to the terminal, and are counted into the
// message. A table is read whole when it is opened, so a table where libmdb
// reports any damage is refused before anything of it is used.
class AccessBook
{
public:
    // Throws VarnelError when the file is not such a database or cannot be read.
    explicit AccessBook(const QString &path);
    ~AccessBook();
    QStringList tables() const;
    QString path() const { return m_path; }

    // Whether the file begins as an Access database does.
    static bool looksLikeAccess(const QString &path);

    // What the watcher allows one reading process.
    struct Limits
    {
        int seconds = 0;        // 0: 10 s and one more for every 2 MB of the file
        qint64 memoryMB = 2048; // resident memory of the reading process
        int warnings = 1000;    // lines libmdb prints
        qint64 dataMB = 1024;   // text sent back
    };
    static Limits limits;

    class Table : public RecordSource
    {
    public:
        // Values are read into buffers of `firstBuffer` bytes, made larger
        // as long values need (0: the usual size).
        Table(AccessBook &book, const QString &name, std::size_t firstBuffer = 0);
        static constexpr std::size_t kFirstBuffer = 64 * 1024;
        ~Table() override;
        const QStringList &titles() const { return m_titles; }
        ColumnMapping mapping;
        bool next(BookRecord &record) override;
        bool nextRow(QStringList &values);
        void rewind() override;
        QString where() const override;

    private:
        QList<QStringList> m_rows;
        QList<int> m_types;
        QStringList m_titles;
        QString m_file;
        QString m_name;
        qint64 m_row = 0;
    };

private:
    QString m_path;
    QStringList m_tables;
};
