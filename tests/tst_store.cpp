/*
 * Tests the storage of address books on real SQLite files. BookConnection turns a path into a
 * connection string and back and opens the book, and BookQuery is a data set over it with Browse,
 * Insert and Edit states and a hook run before each post. Before every test init copies a sample
 * book into the shared folder; helpers then act on the file through SQLite alone, as another
 * program would, and results are checked by reading the file again, by its SHA-256 digest or with
 * sqliteShell. The tests cover editing and deleting, conflicts and locks with other programs,
 * refusal or read-only opening of damaged, foreign or trigger-holding books, streamed reading of
 * large selections, BookCheck's one-time full check, stray journals, and the varnel-print and
 * varnel-book programs.
 */
#include "TestSupport.h"

#include "app/HomeGrid.h"
#include "platform/VarnelError.h"
#include "store/AddressFields.h"
#include "store/BookCheck.h"
#include "store/BookConnection.h"
#include "store/SqliteEngine.h"
#include "dbaware/DBGrid.h"
#include "reports/StreamedRows.h"
#include "store/BookQuery.h"
#include "store/BookCopy.h"
#include "store/Selection.h"
#include "store/EngineWait.h"
#include "store/TextOrder.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QAction>
#include <QtTest>
#include <sqlite3.h>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Hashes the whole file so a later call can prove it unchanged byte for byte; a file that cannot
// be opened gives an empty array, which no real SHA-256 digest equals.
QByteArray digest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Opens the address table the way the program does.
struct Book
{
    // connection is declared before query and so built first, which query needs since it is given
    // connection's address.
    BookConnection connection;
    BookQuery query{&connection};
    // Counts calls of the before-post hook; tests use it to tell whether a post was tried at all,
    // even one the engine then refused.
    int posts = 0;
    explicit Book(const QString &path)
    {
        connection.setConnectionString(BookConnection::connectionStringFor(path));
        query.setSelection(Selection::allOnOpening());
        query.setBeforePost([this] { ++posts; });
    }
};

// Runs statements on a book through SQLite alone, as another tool would.
void otherTool(const QString &path, const QByteArray &sql)
{
    // A plain sqlite3 connection with none of the program's own functions or comparisons, as
    // another program would use. QCOMPARE and QVERIFY here return from this helper only: a failure
    // is recorded but the calling test goes on.
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8(), &db), SQLITE_OK);
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases it, and the database is closed before the
    // check so a failing statement does not leave it open.
    const QString why = error ? QString::fromUtf8(error) : QString();
    sqlite3_free(error);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(why));
}

// A HomeAd made by another tool: every field column, then `extra` SQL.
void makeForeignBook(const QString &path, const QString &idColumn, const QStringList &leaveOut,
                     const QByteArray &extra)
{
    // The given idColumn text comes first as written, then each stored field as a quoted TEXT
    // column unless left out; the quotes are needed for names with blanks such as "Work Tel".
    QStringList columns{idColumn};
    for (const QString &c : AddressFields::storedNames())
        if (!leaveOut.contains(c))
            columns << '"' + c + "\" TEXT";
    // extra runs in the same call after the table is made, to add rows or other objects.
    otherTool(path, "CREATE TABLE HomeAd (" + columns.join(", ").toUtf8() + ");" + extra);
}
// Puts beside a book the journal of another copy of it, taken while most of
// its people were being deleted: a "-wal", or a hot "-journal".
QString putStrayJournal(const QString &book, bool wal)
{
    // Only a copy is changed, never the book. The WAL branch turns automatic checkpoints off so
    // the deletion stays in the -wal file; the other branch keeps the cache at one page so the
    // open transaction writes old pages out to the -journal, which the large Notes update makes
    // big. The journal is copied under the book's name while the transaction is still open, then
    // rolled back and the copy removed; the path is returned even if nothing was copied.
    const QString other = book + ".other";
    QFile::remove(other);
    QFile::copy(book, other);
    const QString journal = book + (wal ? "-wal" : "-journal");
    sqlite3 *db = nullptr;
    sqlite3_open(other.toUtf8(), &db);
    const char *sql = wal ? "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                            "DELETE FROM HomeAd WHERE ID > 5;"
                          : "UPDATE HomeAd SET Town = 'Elsewhere'; PRAGMA cache_size = 1; BEGIN;"
                            "DELETE FROM HomeAd WHERE ID > 5;"
                            "UPDATE HomeAd SET Notes = randomblob(2000);";
    // Copied only when every statement succeeded, so a failed setup leaves no journal beside the
    // book.
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        QFile::copy(other + (wal ? "-wal" : "-journal"), journal);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QFile::remove(other);
    return journal;
}
} // namespace

class tst_store : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    QString sample;

private slots:
    // Each test works on a fresh copy of the sample book, so changes made by one test never reach
    // another.
    void init() { sample = copyOfSample(dir); }

    void connectionString()
    {
        BookConnection c;
        // A semicolon in this path is left unquoted, yet fileName still gives the whole path back,
        // since ";b/Book.vdf" does not read as another key and value.
        c.setConnectionString(BookConnection::connectionStringFor("/tmp/a;b/Book.vdf"));
        QCOMPARE(c.connectionString(),
                 QString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/tmp/a;b/Book.vdf;Persist Security Info=False"));
        QCOMPARE(c.fileName(), QString("/tmp/a;b/Book.vdf"));
    }

    // Any name the file system allows opens: the connection string quotes
    // what would not read back from it as it is.
    void oddPathsOpen_data()
    {
        // Rows marked quoted are those whose text would read back otherwise: after a semicolon,
        // text with an equals sign looks like another key, and a trailing blank or non-breaking
        // space would be trimmed. An equals sign or quotes alone, blanks elsewhere, non-ASCII
        // letters and direction marks stay unquoted.
        QTest::addColumn<QString>("name"); // inside the scratch folder
        QTest::addColumn<bool>("quoted");
        QTest::newRow("blanks") << "my books/Home Book.vdf" << false;
        QTest::newRow("semicolon and equals sign") << "paths/a;x=y.vdf" << true;
        QTest::newRow("semicolon before a key") << "a;Data Source=b.vdf" << true;
        QTest::newRow("equals sign alone") << "a=b.vdf" << false;
        QTest::newRow("double quotes") << "\"quoted\" \"\"book\".vdf" << false;
        QTest::newRow("semicolon, equals sign and quotes") << "q;x=\"y\" \"\"z\"\".vdf" << true;
        QTest::newRow("single quotes") << "'Jo's' book'.vdf" << false;
        QTest::newRow("non-ASCII") << QString::fromUtf8("Adreßbuch/Ynys Môn 東京.vdf") << false;
        QTest::newRow("right-to-left marks")
            << QString::fromUtf8("\u200F\u05D0\u05D1 book\u200E.vdf") << false;
        QTest::newRow("trailing space") << "book.vdf " << true;
        QTest::newRow("leading space in a folder") << " folder/ book.vdf" << false;
        QTest::newRow("trailing non-breaking space") << QString::fromUtf8("book.vdf\u00A0") << true;
    }
    void oddPathsOpen()
    {
        QFETCH(QString, name);
        QFETCH(bool, quoted);
        const QString path = dir.filePath(name);
        // Some names hold a folder, which must exist before the copy.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile::remove(path);
        QVERIFY(QFile::copy(sample, path));
        BookConnection c;
        c.setConnectionString(BookConnection::connectionStringFor(path));
        QCOMPARE(c.fileName(), path);
        QCOMPARE(c.connectionString().contains("Data Source=\""), quoted);
        QVERIFY(c.connectionString().endsWith(";Persist Security Info=False"));
        // Opening and selecting shows the path reaches SQLite intact, not only that the string
        // round-trips.
        c.open();
        QVERIFY(!c.select("SELECT * FROM HomeAd", {"Surname"}).rows.empty());
        c.close();
    }

    // Connection strings as other tools write them.
    void dataSourceOfAConnectionString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");
        // Each row pairs a connection string as another tool writes it with the path dataSource
        // must take out of it.
        QTest::newRow("plain") << "Provider=P;Data Source=/b/x.vdf;Persist Security Info=False"
                               << "/b/x.vdf";
        // The key in any case with blanks around key and value: the blanks are trimmed off.
        QTest::newRow("key in any case, blanks around")
            << "Provider=P; data SOURCE = /b/x.vdf ;Mode=Share Deny None"
            << "/b/x.vdf";
        // Inside double quotes a doubled quote stands for one, and semicolons, equals signs and
        // the trailing blank are kept.
        QTest::newRow("double-quoted") << "Data Source=\"/b/a;x=y \"\"q\"\" \";Mode=1"
                                       << "/b/a;x=y \"q\" ";
        QTest::newRow("single-quoted") << "Data Source='/b/x;y.vdf'"
                                       << "/b/x;y.vdf";
        // The quoted Provider value holds "Data Source=" text, which is skipped with its quotes;
        // only the later key counts.
        QTest::newRow("a quoted value before it")
            << "Provider=\"P;Data Source=/wrong\";Data Source=/b/x.vdf"
            << "/b/x.vdf";
        // A quote that never closes is kept as part of the path.
        QTest::newRow("unclosed quote is part of the path") << "Data Source=\"/b/x.vdf"
                                                            << "\"/b/x.vdf";
        // No Data Source key gives an empty string.
        QTest::newRow("none") << "Provider=P;Persist Security Info=False"
                              << "";
    }
    void dataSourceOfAConnectionString()
    {
        QFETCH(QString, text);
        QFETCH(QString, path);
        QCOMPARE(BookConnection::dataSource(text), path);
    }

    void refusesWhatIsNotAnAddressBook_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("plain text") << QByteArray("Dear Anne,\nthank you for the letter.\n") << "is not an address book file";
        // A fixed byte pattern, the same at every run, stands for a file of random bytes.
        QByteArray noise(8192, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        QTest::newRow("random bytes") << noise << "is not an address book file";
        // An empty file is what SQLite treats as a new empty database, so it is refused for
        // lacking the table rather than as no database.
        QTest::newRow("empty file") << QByteArray() << "holds no table HomeAd";
        // Rows starting "make:" are built as a SQLite database from the statement after the
        // five-character prefix.
        QTest::newRow("database without HomeAd") << QByteArray("make:CREATE TABLE Other (x)") << "holds no table HomeAd";
    }
    void refusesWhatIsNotAnAddressBook()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = dir.filePath("other.vdf");
        QFile::remove(path);
        if (content.startsWith("make:")) {
            sqlite3 *db = nullptr;
            sqlite3_open(path.toUtf8(), &db);
            sqlite3_exec(db, content.mid(5).constData(), nullptr, nullptr, nullptr);
            sqlite3_close(db);
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // Refusal must leave the bytes alone and make no -journal, -wal or -shm file beside the
        // book; the entryList pattern would list any.
        const QByteArray before = digest(path);
        Book book(path);
        const QString error = errorOf([&] { book.query.open(); });
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY(!book.query.active());
        QVERIFY(!book.connection.connected());
        QCOMPARE(digest(path), before);
        QCOMPARE(QDir(dir.path()).entryList({"other.vdf*"}, QDir::Files), QStringList{"other.vdf"});
    }

    // Rows written in bulk (an import) as UTF-8 bytes keep exactly their
    // bytes: a value over borrowed bytes ends where its size says, a NUL
    // inside a value is kept.
    void bulkRowsKeepTheirBytes()
    {
        // borrowed lets the second note be five bytes inside a longer buffer, so a writer that
        // read on to a terminating NUL would store "JonesXYZ"; the third note holds a NUL inside
        // its five bytes.
        const char borrowed[] = "JonesXYZ";
        const QList<QByteArray> notes{QByteArray("Smith"), QByteArray::fromRawData(borrowed, 5),
                                      QByteArray("Ab\0cd", 5)};
        {
            Book b(sample);
            b.connection.open();
            // The block ends the transaction and closes the connection before the raw read below
            // opens the file.
            BookConnection::Transaction t(b.connection);
            int at = 0;
            // insertRows calls the lambda once per row with a vector of the two values; returning
            // false ends the import, so at == 3 stops it after three rows.
            b.connection.insertRows({QStringLiteral("Surname"), QStringLiteral("Notes")},
                                    [&](QVector<QVariant> &values) {
                                        if (at == notes.size())
                                            return false;
                                        values[0] = QByteArray("Bulk");
                                        values[1] = notes.at(at++);
                                        return true;
                                    });
            t.commit();
        }
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(sample.toUtf8(), &db), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        // Casting to BLOB makes SQLite hand back every stored byte, the inner NUL included, with
        // its length from sqlite3_column_bytes.
        QCOMPARE(sqlite3_prepare_v2(db, "SELECT CAST(Notes AS BLOB) FROM HomeAd WHERE Surname = 'Bulk' ORDER BY ID",
                                    -1, &st, nullptr),
                 SQLITE_OK);
        QList<QByteArray> stored;
        while (sqlite3_step(st) == SQLITE_ROW)
            stored << QByteArray(static_cast<const char *>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(db);
        // ORDER BY ID gives the rows in the order inserted, the order of notes.
        QCOMPARE(stored, notes);
    }

    void missingFileIsAnErrorAndIsNotCreated()
    {
        const QString path = dir.filePath("gone.vdf");
        Book book(path);
        // A plain sqlite3_open would create an empty database at that path; here the open must
        // fail and leave nothing behind.
        QCOMPARE(errorOf([&] { book.query.open(); }), QString("Could not find file '%1'").arg(path));
        QVERIFY(!QFile::exists(path));
    }

    void opensInSurnameOrderIgnoringCase()
    {
        // The opening selection gives surname order that ignores case, so "adams" falls between
        // "Abbot" and "Baker".
        Book book(sample);
        book.query.open();
        QCOMPARE(book.query.state(), DataSetState::Browse);
        // Needs the sample to hold at least 40 people; the cursor starts on row 0.
        QVERIFY(book.query.recordCount() >= 40);
        QCOMPARE(book.query.recNo(), 0);
        QStringList names;
        for (int r = 0; r < book.query.recordCount(); ++r)
            names << book.query.displayText(r, AddressFields::Surname);
        QCOMPARE(names.mid(0, 3), (QStringList{"Abbot", "adams", "Baker"}));
        // Accented names sit with their plain letter.
        const int elie = names.indexOf("Élie"), ellis = names.indexOf("Ellis"), edwards = names.indexOf("Edwards");
        QVERIFY(edwards < elie && elie < ellis);
        QVERIFY(names.indexOf("Østergaard") > names.indexOf("Okafor"));
        QVERIFY(names.indexOf("Østergaard") < names.indexOf("Patel"));
        // The surname order of the opening selection is not reported as a sort.
        QCOMPARE(book.query.sort(), QString());
    }

    void closedDatasetRefusesEveryOperation_data()
    {
        QTest::addColumn<int>("op");
        const char *names[] = {"insert", "delete", "first", "prior", "next", "last", "post", "edit", "set field"};
        // Each row's number picks the entry at that index of ops in
        // closedDatasetRefusesEveryOperation, so both lists must keep the same order of nine.
        for (int i = 0; i < 9; ++i)
            QTest::newRow(names[i]) << i;
    }
    void closedDatasetRefusesEveryOperation()
    {
        QFETCH(int, op);
        Book book(sample);
        const std::function<void()> ops[] = {
            [&] { book.query.insert(); }, [&] { book.query.deleteRecord(); },
            [&] { book.query.first(); },  [&] { book.query.prior(); },
            [&] { book.query.next(); },   [&] { book.query.last(); },
            [&] { book.query.post(); },   [&] { book.query.edit(); },
            [&] { book.query.setFieldText("Surname", "X"); }};
        // The Book is never opened, so each operation must raise the same message and leave the
        // state Inactive.
        QCOMPARE(errorOf(ops[op]), QString("Cannot perform this operation on a closed dataset"));
        QCOMPARE(book.query.state(), DataSetState::Inactive);
        book.query.cancelUpdates(); // nothing to cancel, and no error
    }

    void insertThenCancelWritesNothing()
    {
        Book book(sample);
        book.query.open();
        const int before = book.query.recordCount();
        // Row 5 is the sixth record; its surname is kept to check it is current again after the
        // cancel.
        book.query.moveTo(5);
        const QString fifth = book.query.displayText("Surname");
        book.query.insert();
        QCOMPARE(book.query.state(), DataSetState::Insert);
        QCOMPARE(book.query.recNo(), 5); // placed before the record that was current
        QCOMPARE(book.query.recordCount(), before + 1);
        book.query.cancel();
        QCOMPARE(book.query.recordCount(), before);
        QCOMPARE(book.query.displayText("Surname"), fifth);
        QCOMPARE(book.posts, 0);
        // rowsInFile counts the rows on disk, so the cancelled record was never written.
        QCOMPARE(rowsInFile(sample), before);
    }

    void movingFinishesTheRecord()
    {
        Book book(sample);
        book.query.open();
        const int before = book.query.recordCount();
        // An untouched new record is dropped by a move.
        book.query.insert();
        book.query.next();
        QCOMPARE(book.query.recordCount(), before);
        QCOMPARE(book.posts, 0);
        // A typed one is saved, with the hook, and stays where it was put.
        book.query.first();
        book.query.insert();
        // The surname's quotes and statement words must be stored as plain text, exactly as typed.
        book.query.setFieldText("Surname", "Zzé'; DROP TABLE \"x\"; --");
        book.query.setFieldText("Town", "Ely");
        book.query.next();
        QCOMPARE(book.posts, 1);
        QCOMPARE(book.query.state(), DataSetState::Browse);
        QCOMPARE(book.query.recordCount(), before + 1);
        QCOMPARE(book.query.displayText(0, AddressFields::Surname),
                 QString("Zzé'; DROP TABLE \"x\"; --"));
        QCOMPARE(rowsInFile(sample), before + 1);
        // After reopening it takes its place in surname order.
        book.query.close();
        book.query.open();
        book.query.last();
        QCOMPARE(book.query.displayText("Town"), QString("Ely"));
        // An edited record is saved by a move; a record with nothing changed is not.
        book.query.first();
        book.query.edit();
        book.query.next();
        QCOMPARE(book.posts, 1);
        // Setting a field while browsing starts an edit by itself, as the state check shows.
        book.query.setFieldText("Flag", "NEW");
        QCOMPARE(book.query.state(), DataSetState::Edit);
        book.query.prior();
        QCOMPARE(book.posts, 2);
        QCOMPARE(rowsInFile(sample, "WHERE Flag = 'NEW'"), 1);
    }

    void deleteRules()
    {
        Book book(sample);
        book.query.open();
        const int before = book.query.recordCount();
        book.query.moveTo(2);
        const QString third = book.query.displayText("Surname");
        // setFieldText starts an edit of the third record; deleteRecord then drops the pending
        // change with the record instead of posting it first.
        book.query.setFieldText("Surname", "Changed first");
        book.query.deleteRecord();
        QCOMPARE(book.posts, 0); // deleted with its pending change, nothing saved
        QCOMPARE(book.query.state(), DataSetState::Browse);
        QCOMPARE(book.query.recordCount(), before - 1);
        QCOMPARE(rowsInFile(sample), before - 1);
        QCOMPARE(rowsInFile(sample, QString("WHERE Surname = '%1'").arg(third)), 0);
        QCOMPARE(rowsInFile(sample, "WHERE Surname = 'Changed first'"), 0);
        // While inserting, delete only drops the new record.
        book.query.insert();
        book.query.setFieldText("Surname", "Never");
        book.query.deleteRecord();
        QCOMPARE(book.query.recordCount(), before - 1);
        QCOMPARE(rowsInFile(sample), before - 1);
        // An empty selection.
        book.query.close();
        // No surname in the sample matches this text, so the opened data set holds no record.
        book.query.setSelection(Selection::search("Surname", "no such person", false));
        book.query.open();
        QCOMPARE(errorOf([&] { book.query.deleteRecord(); }),
                 QString("Cannot perform this operation on an empty dataset"));
        // Edit on an empty selection inserts.
        book.query.edit();
        QCOMPARE(book.query.state(), DataSetState::Insert);
        QCOMPARE(book.query.recordCount(), 1);
    }

    void emptySurnameIsStoredWithEmptyCap()
    {
        Book book(sample);
        book.query.open();
        // Cap follows the surname's first letter: the sample's first record gives "A" and its last
        // "Z".
        QCOMPARE(book.query.displayText("Cap"), QString("A"));
        book.query.last();
        QCOMPARE(book.query.displayText("Cap"), QString("Z"));
        book.query.insert();
        book.query.setFieldText("Firstname", "Nobody");
        // With no surname Cap is null, and the row is stored with Surname NULL.
        QCOMPARE(book.query.fieldValue("Cap"), QVariant());
        book.query.post();
        QCOMPARE(rowsInFile(sample, "WHERE Surname IS NULL AND Firstname = 'Nobody'"), 1);
        // Setting a field on the posted record starts an edit of it, and Cap follows each new
        // surname at once.
        book.query.setFieldText("Surname", "Łukasz");
        QCOMPARE(book.query.displayText("Cap"), QString("?")); // no single-byte form
        book.query.setFieldText("Surname", "Élie");
        QCOMPARE(book.query.displayText("Cap"), QString("É"));
    }

    void birthdayEntry()
    {
        Book book(sample);
        book.query.open();
        // dateTimeText gives the text the data set itself shows for a date, so the typed text
        // reads back unchanged.
        const QString typed = BookQuery::dateTimeText(QDateTime(QDate(1971, 5, 9), QTime(0, 0)));
        book.query.setFieldText("Birthday", typed);
        QCOMPARE(book.query.fieldValue("Birthday").toDateTime().date(), QDate(1971, 5, 9));
        QCOMPARE(book.query.displayText("Birthday"), typed);
        // Text that is no date raises an error and leaves the earlier value and the Edit state as
        // they were.
        QCOMPARE(errorOf([&] { book.query.setFieldText("Birthday", "next Tuesday"); }),
                 QString("'next Tuesday' is not a valid date and time"));
        QCOMPARE(book.query.fieldValue("Birthday").toDateTime().date(), QDate(1971, 5, 9));
        QCOMPARE(book.query.state(), DataSetState::Edit);
        book.query.post();
        // The post stores the date as '1971-05-09'; a count of two means the sample already holds
        // one other person born that day.
        QCOMPARE(rowsInFile(sample, "WHERE Birthday = '1971-05-09'"), 2);
        // Empty text clears the birthday to null.
        book.query.setFieldText("Birthday", "");
        QCOMPARE(book.query.fieldValue("Birthday"), QVariant());
    }

    void engineRefusesTooLongValueAndKeepsTheEdit()
    {
        Book book(sample);
        book.query.open();
        const int before = book.query.recordCount();
        book.query.insert();
        // Thirty-one characters, one more than the 30 the message names.
        const QString tooLong(31, 'x');
        book.query.setFieldText("Surname", tooLong);
        const QString error = errorOf([&] { book.query.post(); });
        QVERIFY2(error.contains("Surname holds at most 30 characters"), qPrintable(error));
        QCOMPARE(book.posts, 1); // the hook ran before the write was refused
        // A refused post keeps the Insert state and the typed text, so the user can correct it and
        // post again.
        QCOMPARE(book.query.state(), DataSetState::Insert);
        QCOMPARE(book.query.displayText("Surname"), tooLong);
        QCOMPARE(rowsInFile(sample), before);
        book.query.cancel();
        QCOMPARE(book.query.recordCount(), before);
    }

    void sortInPlace()
    {
        Book book(sample);
        book.query.open();
        book.query.moveTo(3);
        const QString current = book.query.displayText("Surname");
        // setSort reorders the loaded rows and keeps the same record current.
        book.query.setSort("Town DESC");
        QCOMPARE(book.query.sort(), QString("Town DESC"));
        QCOMPARE(book.query.displayText("Surname"), current); // same record stays current
        QString prev;
        bool seenNull = false;
        // Going down, every empty town must come after every named one, and each named town must
        // be no greater than the one before, ignoring case.
        for (int r = 0; r < book.query.recordCount(); ++r) {
            const QString town = book.query.displayText(r, AddressFields::Town);
            if (town.isEmpty()) {
                seenNull = true;
                continue;
            }
            QVERIFY2(!seenNull, "empty towns come last going down");
            if (!prev.isEmpty())
                QVERIFY2(QString::compare(prev, town, Qt::CaseInsensitive) >= 0, qPrintable(prev + " / " + town));
            prev = town;
        }
        // Field names with blanks are accepted; going up, empty values come first, so row 0 has no
        // work telephone.
        book.query.setSort("Work Tel ASC");
        QCOMPARE(book.query.sort(), QString("Work Tel ASC"));
        QVERIFY(book.query.displayText(0, AddressFields::WorkTel).isEmpty());
        book.query.close();
        book.query.open();
        // Reopening brings back the selection's own order and clears the sort.
        QCOMPARE(book.query.sort(), QString());
    }

    void saveNeverOverwritesAnotherProgramsChange()
    {
        // Two Books on one file stand for two programs, each with its own connection and its own
        // copy of the rows.
        Book mine(sample), theirs(sample);
        mine.query.open();
        theirs.query.open();
        // They change the first record, then we try to change it too.
        theirs.query.setFieldText("Town", "Their town");
        // Their post changes the first record on disk; mine still holds that record as read at
        // open.
        theirs.query.post();
        mine.query.setFieldText("Town", "My town");
        // My post finds the record changed since it was read and is refused; my town stays typed
        // in Edit, and theirs stays on disk.
        const QString error = errorOf([&] { mine.query.post(); });
        QVERIFY2(error.contains("Another program changed this record"), qPrintable(error));
        QCOMPARE(mine.query.state(), DataSetState::Edit);
        QCOMPARE(mine.query.displayText("Town"), QString("My town"));
        QCOMPARE(rowsInFile(sample, "WHERE Town = 'Their town'"), 1);
        mine.query.cancel();
        // They delete the second record; our edit of it must not bring it back.
        theirs.query.next();
        const QString second = theirs.query.displayText("Surname");
        theirs.query.deleteRecord();
        // Mine still shows the record they deleted, since it has not read the file again.
        mine.query.next();
        QCOMPARE(mine.query.displayText("Surname"), second);
        mine.query.setFieldText("Flag", "MINE");
        // The post must not insert the deleted record again; the file keeps no row with that
        // surname.
        QVERIFY(errorOf([&] { mine.query.post(); }).contains("Another program deleted this record"));
        QCOMPARE(rowsInFile(sample, QString("WHERE Surname = '%1'").arg(second)), 0);
        // Deleting a record that is already gone simply takes it off the list.
        mine.query.cancel();
        const int n = mine.query.recordCount();
        // The record is already gone from the file, so delete only takes it off mine's list, with
        // no error.
        mine.query.deleteRecord();
        QCOMPARE(mine.query.recordCount(), n - 1);
    }

    void saveWaitsForAnotherProgramsLock()
    {
        Book book(sample);
        book.query.open();
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(sample.toUtf8(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE with an update that matches no row (ID -1) holds the write lock without
        // changing anything.
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE HomeAd SET Flag2 = 'LOCK' WHERE ID = -1;",
                              nullptr, nullptr, nullptr), SQLITE_OK);
        // The lock is let go from another thread after 700 ms, while the main thread is inside
        // post.
        std::thread releaser([other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
        book.query.setFieldText("Flag2", "AFTER");
        const QString error = errorOf([&] { book.query.post(); });
        releaser.join();
        sqlite3_close(other);
        // The post must wait out the lock and then succeed with no error.
        QCOMPARE(error, QString());
        QCOMPARE(rowsInFile(sample, "WHERE Flag2 = 'AFTER'"), 1);
    }

    // The program's comparisons have names of their own: an index that
    // another tool built with SQLite's NOCASE stays in order whatever the
    // program writes.
    void indexesOfOtherToolsStaySound()
    {
        // sqliteShell makes the indexes as another tool would, with SQLite's built-in NOCASE; an
        // empty result means both statements succeeded.
        QCOMPARE(sqliteShell(sample, "CREATE INDEX BySurname ON HomeAd (Surname COLLATE NOCASE);"
                               "CREATE INDEX ByTown ON HomeAd (Town);"),
                 QString());
        Book book(sample);
        book.query.open();
        const QStringList names{"Ørsted", "élan", "Zoë", "ñandú", "Ábel"};
        for (const QString &name : names) {
            // Five records in turn get a non-ASCII surname and an upper-case town, each posted
            // before moving on.
            book.query.setFieldText("Surname", name);
            book.query.setFieldText("Town", name.toUpper());
            book.query.post();
            book.query.next();
        }
        // The program's connection is closed before sqliteShell reads the file.
        book.connection.close();
        // integrity_check reports "ok" only if every index is in the order its collation gives, so
        // the program's writes left the other tool's indexes sound.
        QCOMPARE(sqliteShell(sample, "PRAGMA integrity_check"), QString("ok"));
        QCOMPARE(sqliteShell(sample, "SELECT count(*) FROM HomeAd WHERE Surname = 'ZOË' COLLATE NOCASE"),
                 QString("0")); // SQLite's own NOCASE folds A to Z only
        // The program's own order and matching are unchanged: every letter folds.
        book.query.close();
        book.query.setSelection(Selection::letter('Z'));
        book.query.open();
        QStringList zs;
        // Starts on row 0 and moves one record per step for recordCount steps.
        for (int i = 0; i < book.query.recordCount(); ++i, book.query.next())
            zs << book.query.displayText("Surname");
        // The program's letter selection folds case and accents, so "Zoë" is among the Z names.
        QVERIFY2(zs.contains("Zoë"), qPrintable(zs.join(',')));
        book.query.close();
        // "É%" matches "élan" because the program's matching folds letters beyond A to Z.
        book.query.setSelection(Selection::matching("Surname", "É%").inSurnameOrder());
        book.query.open();
        QCOMPARE(book.query.displayText("Surname"), QString("élan"));
    }

    // A book whose indexes an earlier version put out of order (it compared
    // with its own rules under SQLite's name NOCASE) is put right, once, when
    // it is opened for writing.
    void indexesAnEarlierVersionDisorderedAreRebuilt()
    {
        QCOMPARE(sqliteShell(sample, "CREATE INDEX BySurname ON HomeAd (Surname COLLATE NOCASE)"),
                 QString());
        {
            sqlite3 *db = nullptr;
            QCOMPARE(sqlite3_open(sample.toUtf8(), &db), SQLITE_OK);
            // On this connection alone NOCASE is replaced by the program's TextOrder comparison,
            // so index entries written here follow that order, not SQLite's.
            sqlite3_create_collation(db, "NOCASE", SQLITE_UTF8, nullptr,
                                     [](void *, int al, const void *a, int bl, const void *b) {
                                         return TextOrder::compareUtf8(
                                             static_cast<const char *>(a), al,
                                             static_cast<const char *>(b), bl);
                                     });
            // Accented surnames written through the replaced NOCASE take index positions that
            // SQLite's own NOCASE would order otherwise.
            QCOMPARE(sqlite3_exec(db,
                                  "UPDATE HomeAd SET Surname = 'élan' WHERE ID IN (3, 9, 17);"
                                  "UPDATE HomeAd SET Surname = 'Ærø' WHERE ID IN (5, 21)",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(db);
        }
        // Checked with the built-in NOCASE, the index is now found out of order.
        QVERIFY(sqliteShell(sample, "PRAGMA integrity_check") != "ok");
        Book book(sample);
        // Opening the book for writing puts the index right, as the next check shows.
        book.query.open();
        QCOMPARE(sqliteShell(sample, "PRAGMA integrity_check"), QString("ok"));
        // user_version 1 records the repair so it is done once; the three "élan" rows show no
        // record was lost.
        QCOMPARE(sqliteShell(sample, "PRAGMA user_version"), QString("1"));
        QCOMPARE(sqliteShell(sample, "SELECT count(*) FROM HomeAd WHERE Surname = 'élan'"), QString("3"));
    }

    // Each kind of trouble is told apart in plain words, and the file is
    // never changed. A locked book is never "not an address book".
    // While a save waits for another program's lock, the windows are only
    // repainted: no timer and no queued call runs, so nothing can reach the
    // book in the middle of the statement that waits.
    void aLockWaitRunsNothingButPainting()
    {
        Book book(sample);
        book.query.open();
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(sample.toUtf8(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock until the ROLLBACK 400 ms later on another thread.
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        std::thread release([other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        });
        bool ranDuringTheWait = false;
        // A timer and a queued call, both due at once, set the flag if the event loop runs them
        // during the wait.
        QTimer::singleShot(0, [&] { ranDuringTheWait = true; });
        QMetaObject::invokeMethod(
            &book.query, [&] { ranDuringTheWait = true; }, Qt::QueuedConnection);
        QStringList waits;
        // The observer records when a wait starts and ends; it holds waits by reference.
        EngineWait::setObserver([&](bool waiting) { waits << (waiting ? "wait" : "done"); });
        QElapsedTimer clock;
        clock.start();
        book.query.edit();
        book.query.setFieldValue("Notes", "written after the wait");
        const QString error = errorOf([&] { book.query.post(); });
        const qint64 took = clock.elapsed();
        // Removed before any check can return early, so the observer never outlives waits.
        EngineWait::setObserver({});
        release.join();
        sqlite3_close(other);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // At least 300 ms shows the post waited for the 400 ms lock, with 100 ms of slack for
        // timing.
        QVERIFY2(took >= 300, qPrintable(QString::number(took)));
        QCOMPARE(waits, (QStringList{"wait", "done"}));
        // Neither event ran during the wait; the next processEvents runs both.
        QVERIFY(!ranDuringTheWait);
        QCoreApplication::processEvents();
        QVERIFY(ranDuringTheWait);
        QCOMPARE(rowsInFile(sample, "WHERE Notes = 'written after the wait'"), 1);
    }

    void troubleWithTheFileIsToldApart_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message"); // %1: the path
        QTest::newRow("locked by another program")
            << "locked"
            << "'%1' is in use by another program; try again";
        QTest::newRow("missing") << "missing"
                                 << "Could not find file '%1'";
        // This message has a second line, the engine's words, and is compared whole; the three
        // damaged kinds below share one sentence and only their first line is compared.
        QTest::newRow("not a database")
            << "text"
            << "'%1' is not an address book file\nfile is not a database";
        QTest::newRow("cut short")
            << "truncated"
            << "'%1' is damaged, so it is not changed. Open a backup copy of the book";
        QTest::newRow("table page wiped")
            << "page type"
            << "'%1' is damaged, so it is not changed. Open a backup copy of the book";
        QTest::newRow("header of a page scrambled")
            << "flips"
            << "'%1' is damaged, so it is not changed. Open a backup copy of the book";
    }
    void troubleWithTheFileIsToldApart()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        // Writes bytes at an offset in place; the rest of the file keeps its bytes, and the file
        // is closed when the lambda returns.
        auto poke = [&](qint64 at, const QByteArray &bytes) {
            QFile f(sample);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(at);
            f.write(bytes);
        };
        // missing removes the book, text overwrites its start with a letter, truncated cuts it to
        // 8192 bytes, page type writes one zero byte at offset 4096, and flips writes five bytes
        // from offset 4099.
        if (how == "missing")
            QFile::remove(sample);
        else if (how == "text")
            poke(0, "Dear Ann, this is a letter and no address book at all.\n");
        else if (how == "truncated")
            QFile::resize(sample, 8192);
        else if (how == "page type")
            poke(4096, QByteArray(1, '\0'));
        else if (how == "flips")
            poke(4096 + 3, QByteArray("\xff\x7f\x00\x01\xff", 5));
        sqlite3 *other = nullptr;
        if (how == "locked") {
            QCOMPARE(sqlite3_open(sample.toUtf8(), &other), SQLITE_OK);
            // BEGIN EXCLUSIVE keeps every other connection, readers too, out until the ROLLBACK
            // below.
            QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        QStringList waits;
        EngineWait::setObserver([&](bool waiting) { waits << (waiting ? "wait" : "done"); });
        // Taken before the open; for the missing book both digests are empty.
        const QByteArray before = digest(sample);
        Book book(sample);
        QElapsedTimer clock;
        clock.start();
        const QString error = errorOf([&] { book.query.open(); });
        const qint64 took = clock.elapsed();
        EngineWait::setObserver({});
        if (other) {
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
        // The plain sentence, then the engine's own words for support.
        QCOMPARE(error.section('\n', 0, 0), message.arg(sample).section('\n', 0, 0));
        // Every kind but missing adds the engine's words on a second line.
        QCOMPARE(error.contains('\n'), how != "missing");
        // Only where the expected text itself has two lines is the whole message compared.
        if (message.contains('\n'))
            QCOMPARE(error, message.arg(sample));
        QVERIFY(!book.connection.connected());
        QCOMPARE(digest(sample), before);
        if (how == "locked") {
            QCOMPARE(waits, (QStringList{"wait", "done"}));
            // A lock is waited out for about kTimeoutMs, no less than 100 ms under it and under
            // 3000 ms over it, and the observer saw exactly one wait.
            QVERIFY2(took >= EngineWait::kTimeoutMs - 100 && took < EngineWait::kTimeoutMs + 3000,
                     qPrintable(QString::number(took)));
            // Once the other program is done, the same book opens.
            book.query.open();
            QVERIFY(book.query.recordCount() > 0);
        } else {
            // Every other kind of trouble fails at once, with no wait.
            QCOMPARE(waits, QStringList());
        }
    }

    // Text stored by another tool in another encoding (a Latin-1 import) is
    // compared byte for byte: saving another field of the record works, and
    // the foreign bytes stay as they were.
    void foreignTextIsComparedByteForByte()
    {
        // The hex literals are stored as TEXT bytes exactly as given, not as UTF-8 the program
        // wrote; ID 1 is the record the loop below finds by its surname.
        otherTool(sample, "UPDATE HomeAd SET Notes = CAST(X'436166E920646573204172747300' AS TEXT),"
                          " Workplace = CAST(X'4DFC6C6C6572' AS TEXT) WHERE ID = 1");
        Book book(sample);
        book.query.open();
        while (book.query.displayText("Surname") != "Abbot")
            book.query.next();
        book.query.setFieldText("Town", "Henley");
        // Saving Town must succeed and leave the foreign bytes of Notes and Workplace exactly as
        // stored.
        QCOMPARE(errorOf([&] { book.query.post(); }), QString());
        QCOMPARE(sqliteShell(sample, "SELECT Town, hex(Notes), hex(Workplace) FROM HomeAd WHERE ID = 1"),
                 QString("Henley|436166E920646573204172747300|4DFC6C6C6572"));
        // A change by another program to that very field is still noticed.
        otherTool(sample,
                  "UPDATE HomeAd SET Workplace = CAST(X'4DFC6C6C657221' AS TEXT) WHERE ID = 1");
        // One byte added to Workplace by another program must still count as a change by another
        // program.
        book.query.setFieldText("Town", "Marlow");
        QVERIFY(
            errorOf([&] { book.query.post(); }).contains("Another program changed this record"));
        book.query.cancel();
        // A delete is refused for the same reason, and the row stays in the file.
        QVERIFY(errorOf([&] { book.query.deleteRecord(); }).contains("Another program changed"));
        QCOMPARE(sqliteShell(sample, "SELECT count(*) FROM HomeAd WHERE ID = 1"), QString("1"));
    }

    // Books made by other tools that the program could not write soundly are
    // opened read-only, and the open says why.
    void booksThatCanOnlyBeReadSaySo_data()
    {
        QTest::addColumn<QString>("idColumn");
        QTest::addColumn<QStringList>("leaveOut");
        QTest::addColumn<QString>("why");
        // A plain "ID INTEGER" column lets both rows take ID 1.
        QTest::newRow("ID repeats")
            << "ID INTEGER" << QStringList()
            << "its table HomeAd has no unique record number (ID), so a change "
               "to one record could reach others";
        // No ID column at all.
        QTest::newRow("no ID at all")
            << "Code TEXT" << QStringList()
            << "its table HomeAd has no unique record number (ID), so a change "
               "to one record could reach others";
        // A real key, but two stored fields left out.
        QTest::newRow("columns missing")
            << "ID INTEGER PRIMARY KEY" << QStringList{"Email", "Work Tel"}
            << "its table HomeAd lacks the columns Email, Work Tel";
    }
    void booksThatCanOnlyBeReadSaySo()
    {
        QFETCH(QString, idColumn);
        QFETCH(QStringList, leaveOut);
        QFETCH(QString, why);
        const QString path = dir.filePath("foreign.vdf");
        QFile::remove(path);
        // With no ID column the inserts name no ID; otherwise the first row gets ID 1.
        const QByteArray id = idColumn.startsWith("ID") ? "ID, " : "";
        const QByteArray one = idColumn.startsWith("ID") ? "1, " : "";
        // The second row gets no ID for the Code table, ID 2 with a primary key, and ID 1 again
        // with a plain integer column, which makes the repeat.
        makeForeignBook(path, idColumn, leaveOut,
                        "INSERT INTO HomeAd (" + id + "Surname, Town) VALUES (" + one +
                            "'Abbot', 'Marlow');"
                            "INSERT INTO HomeAd (" +
                            id + "Surname, Town) VALUES (" +
                            (one.isEmpty()                  ? ""
                             : idColumn.contains("PRIMARY") ? "2, "
                                                            : "1, ") +
                            "'Baker', 'Ely');");
        const QByteArray before = digest(path);
        Book book(path);
        QStringList notices;
        // The read-only notice comes as a signal during the open.
        QObject::connect(&book.connection, &BookConnection::openedReadOnly,
                         [&](const QString &n) { notices << n; });
        book.query.open();
        QVERIFY(book.connection.readOnly());
        // The same notice is the error of every refused change, so the user is always told the one
        // reason.
        const QString notice = "'" + path + "' is opened read-only: " + why +
                               ". Its records can be read and printed but not changed; save a copy "
                               "with File > Save As to change them";
        QCOMPARE(notices, QStringList{notice});
        // Both rows can still be read.
        QCOMPARE(book.query.recordCount(), 2);
        book.query.setFieldText("Town", "Henley");
        QCOMPARE(errorOf([&] { book.query.post(); }), notice);
        book.query.cancel();
        QCOMPARE(errorOf([&] { book.query.deleteRecord(); }), notice);
        book.connection.close();
        // The book is left byte for byte as made.
        QCOMPARE(digest(path), before);
    }

    // The engine's refusals of a save reach the user as plain sentences that
    // say what to do, with the engine's words below; the edit is kept.
    void refusedSavesAreToldPlainly_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message"); // first line; %1: the path
        QTest::newRow("disk full")
            << "full"
            << "The disk that holds '%1' is full, so the change was not saved. "
               "Make room on the disk and try again";
        QTest::newRow("locked") << "locked"
                                << "'%1' is in use by another program; try again";
    }
    void refusedSavesAreToldPlainly()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        Book book(sample);
        book.query.open();
        sqlite3 *other = nullptr;
        std::unique_ptr<FileSizeLimit> full;
        if (how == "full") {
            // The limit is the file's present size, so any save that grows the file fails as it
            // would on a full disk.
            full = std::make_unique<FileSizeLimit>(QFileInfo(sample).size());
        } else {
            QCOMPARE(sqlite3_open(sample.toUtf8(), &other), SQLITE_OK);
            // In the locked row, an exclusive lock held by another connection refuses the save.
            QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        // 2000 copies of a 13-character sentence make a 26000-character note, enough to grow the
        // file.
        book.query.setFieldText("Notes", QString("A long note. ").repeated(2000));
        const QString error = errorOf([&] { book.query.post(); });
        // The limit is lifted, and the lock let go below, before the checks, so the second post
        // can succeed.
        full.reset();
        if (other) {
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
        QCOMPARE(error.section('\n', 0, 0), message.arg(sample));
        QVERIFY2(error.section('\n', 1).size() > 3, qPrintable(error)); // the engine's words
        // The edit survives the refusal: still in Edit, with the note.
        QCOMPARE(book.query.state(), DataSetState::Edit);
        QVERIFY(book.query.displayText("Notes").startsWith("A long note."));
        // The refused save left the file sound.
        QCOMPARE(sqliteShell(sample, "PRAGMA integrity_check"), QString("ok"));
        // Once the trouble is gone the same save goes through.
        book.query.post();
        QCOMPARE(rowsInFile(sample, "WHERE Notes LIKE 'A long note.%'"), 1);
    }

    // A large selection: the first screen at once, the rest read on while
    // the program goes on and added at the end, in the order a read in one
    // go gives; whatever needs the whole selection waits for it first.
    void aLargeSelectionIsShownBeforeItIsRead_data()
    {
        QTest::addColumn<Selection>("selection");
        QTest::addColumn<bool>("ordered");
        // In ordered rows equal surnames must come in rising record-number order; the search row
        // keeps the book's order and is not checked for that.
        QTest::newRow("everyone") << Selection::allOnOpening() << true;
        QTest::newRow("letter") << Selection::letter('S') << true;
        QTest::newRow("search, in the book's order") << Selection::search("Town", "ton", false) << false;
    }
    void aLargeSelectionIsShownBeforeItIsRead()
    {
        QFETCH(Selection, selection);
        QFETCH(bool, ordered);
        const qint64 feedFrom = SqliteEngine::feedFrom();
        // feedFrom is process-wide; it is set to 0 for this test, and the scope guard puts the old
        // value back however the test ends.
        SqliteEngine::setFeedFrom(0);
        const auto restore = qScopeGuard([&] { SqliteEngine::setFeedFrom(feedFrom); });
        const QString path = dir.filePath("large.vdf");
        QFile::remove(path);
        QVERIFY(QFile::copy(sample, path));
        // Owner read and write, so the statement below can change the copy.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // Names that tie under the program's order (case, accents), so that
        // the order of equal names shows too.
        otherTool(path, "DELETE FROM HomeAd; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                        "FROM n WHERE i < 3000) INSERT INTO HomeAd (Surname, Firstname, Town) "
                        "SELECT CASE i % 7 WHEN 0 THEN 'smith' WHEN 1 THEN 'Smith' WHEN 2 THEN "
                        "'Śmith' WHEN 3 THEN 'Abbot' WHEN 4 THEN 'Stone' WHEN 5 THEN 'Zeal' ELSE "
                        "'Sá' || (i % 13) END, 'P' || i, CASE i % 3 WHEN 0 THEN 'Preston' ELSE "
                        "'Ely' END FROM n;");
        // whole is the reference, the selection read in one go over 3000 rows whose surnames cycle
        // every seven, so smith, Smith and Śmith tie under the program's order. The Book that
        // reads it closes at the end of the block.
        RowStore whole;
        {
            Book once(path);
            once.connection.open();
            whole = once.connection.fetch(selection, AddressFields::storedNames());
        }
        // The selection must be far larger than the first batch of 128 for streaming to show.
        QVERIFY(whole.size() > 500);

        Book book(path);
        book.query.setSelection(selection);
        // A grid model over the query shows how many rows a view sees at each step.
        GridModel grid(&book.query, {GridColumn{AddressFields::Surname, QStringLiteral("Surname"), 0}});
        QSignalSpy appended(&book.query, &BookQuery::rowsAppended);
        book.query.open();
        // The open reads 128 rows and hands them on at once; the rest follow through the event
        // loop.
        QCOMPARE(book.query.rowsRead(), 128);
        QCOMPARE(grid.rowCount(), 128);
        QVERIFY(!book.query.readComplete());
        // QTRY_VERIFY runs the event loop until the read completes or its timeout ends.
        QTRY_VERIFY(book.query.readComplete());
        QVERIFY(appended.count() > 0);
        QCOMPARE(book.query.rowsRead(), whole.size());
        QCOMPARE(grid.rowCount(), whole.size());
        for (int i = 0; i < whole.size(); ++i) {
            // Streamed rows come in the same order as the one-go read, and among equal surnames
            // record numbers rise.
            QCOMPARE(book.query.keyOf(i), whole.key(i));
            if (ordered && i > 0 && book.query.displayText(i, AddressFields::Surname) ==
                                        book.query.displayText(i - 1, AddressFields::Surname))
                QVERIFY2(book.query.keyOf(i) > book.query.keyOf(i - 1), "equal names by record number");
        }

        // The record count waits for the rest, with a busy cursor.
        book.query.close();
        QSignalSpy waits(&book.query, &BookQuery::waitingForRows);
        book.query.open();
        // recordCount needs every row, so it reads the rest at once; waitingForRows is emitted
        // twice for that wait.
        QCOMPARE(book.query.recordCount(), whole.size());
        QCOMPARE(waits.count(), 2);
        QCOMPARE(grid.rowCount(), whole.size());

        // A save first reads the rest: no row comes twice or goes missing.
        book.query.reopen();
        // A post while rows are still to come reads them all first; afterwards no key appears
        // twice and none is missing.
        book.query.setFieldText("Notes", "saved while the rest was read");
        book.query.post();
        QVERIFY(book.query.readComplete());
        QCoreApplication::processEvents();
        QCOMPARE(book.query.rowsRead(), whole.size());
        QSet<qint64> keys;
        for (int i = 0; i < book.query.rowsRead(); ++i)
            keys.insert(book.query.keyOf(i));
        QCOMPARE(keys.size(), whole.size());

        // In a window, the rest waits for the grid to paint the first screen.
        {
            book.query.close();
            // The grid is built but not shown, so nothing paints yet.
            DataSource source(&book.query);
            DBGrid shown(&source, {GridColumn{AddressFields::Surname, QStringLiteral("Surname"), 0}});
            QElapsedTimer clock;
            clock.start();
            book.query.open();
            QTest::qWait(60);
            QCoreApplication::processEvents();
            // On a machine where more than 200 ms passed here the check is skipped, as the rest
            // may then be read anyway.
            if (clock.elapsed() < 200) // the latest moment for a window that never paints
                QCOMPARE(book.query.rowsRead(), 128);
            shown.show();
            // Showing the window lets the rest be read.
            QTRY_VERIFY(book.query.readComplete());
            QCOMPARE(book.query.rowsRead(), whole.size());
        }

        // Closed half-way, the book is free for another program at once.
        book.query.reopen();
        // Closing query and connection mid-read must release the file, so another connection can
        // take an exclusive lock at once.
        book.query.close();
        book.connection.close();
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE; ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    }

    // Printing reads the rows as it goes: a run over the streamed rows sees
    // every row of the selection in the statement's order, ends on the last
    // row as a data set does, and reads them all again at the next run.
    void printingReadsTheRowsAsItGoes()
    {
        const qint64 feedFrom = SqliteEngine::feedFrom();
        SqliteEngine::setFeedFrom(0);
        const auto restore = qScopeGuard([&] { SqliteEngine::setFeedFrom(feedFrom); });
        const QString path = dir.filePath("printed.vdf");
        QFile::remove(path);
        QVERIFY(QFile::copy(sample, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // 7919 shares no factor with 20000, so i * 7919 % 20000 gives every row a distinct number
        // out of insertion order, and the statement must sort to match whole.
        otherTool(path, "DELETE FROM HomeAd; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                        "FROM n WHERE i < 20000) INSERT INTO HomeAd (Surname, Firstname, Birthday) "
                        "SELECT 'Name ' || (i * 7919 % 20000), 'P' || i, '1970-01-02' FROM n;");
        BookConnection connection;
        // The connection is used for reading only, as a printing command uses it.
        connection.setReadOnlyUse(true);
        connection.setBook(path);
        connection.open();
        // whole is the reference order for both runs.
        const RowStore whole = connection.fetch(Selection::allOnOpening(), AddressFields::storedNames());
        StreamedRows rows(&connection, Selection::allOnOpening(), "HomeQuery");
        for (int run = 0; run < 2; ++run) {
            int n = 0;
            // Each run starts from first and counts rows until eof.
            for (rows.first(); !rows.eof(); rows.next(), ++n) {
                QCOMPARE(rows.displayText("Surname"), whole.text(n, AddressFields::Surname));
                // Every surname begins with "N", so every Cap is "N".
                QCOMPARE(rows.displayText("Cap"), QString("N"));
            }
            QCOMPARE(n, whole.size());
            // After a run recordCount equals the number of rows seen.
            QCOMPARE(rows.recordCount(), whole.size());
            // On the last row still.
            QCOMPARE(rows.displayText("Firstname"), whole.text(n - 1, AddressFields::Firstname));
            QCOMPARE(rows.displayText("Birthday"),
                     BookQuery::dateTimeText(QDateTime(QDate(1970, 1, 2), QTime(0, 0))));
        }
        // Stopped half-way, as a cancelled run is: the reader is let go.
        rows.first();
        rows.next();
    }

    // A book is read through by the full check once, not at every
    // connection: again only after it changed, and a change that keeps the
    // size, the header and even the modification time is still noticed.
    void aBookIsCheckedThroughOnce()
    {
        // Clears what BookCheck remembers of books checked before, so this test counts from
        // nothing.
        BookCheck::forget();
        const QString book = dir.filePath("checked.vdf");
        QFile::remove(book);
        QVERIFY(QFile::copy(sample, book));
        // Each call builds a Book, opens it and lets it close on return, giving the error text or
        // an empty string.
        auto openAndClose = [&] {
            Book b(book);
            const QString error = errorOf([&] { b.query.open(); });
            return error;
        };
        // Written just now: whatever the check finds, it is not vouched for.
        const int before = BookCheck::fullChecks();
        QCOMPARE(openAndClose(), QString());
        QCOMPARE(openAndClose(), QString());
        // A file written just now gets a full check at every open: two opens, two checks, and it
        // is not known clean.
        QCOMPARE(BookCheck::fullChecks(), before + 2);
        QVERIFY(!BookCheck::knownClean(book));

        // Left alone for a while (the first open made its records' UIDs), it
        // is checked through once, then only its header is looked at.
        QThread::msleep(250);
        QCOMPARE(openAndClose(), QString());
        QCOMPARE(openAndClose(), QString());
        QCOMPARE(openAndClose(), QString());
        // After 250 ms untouched, three opens add one full check in all, and the book is then
        // known clean.
        QCOMPARE(BookCheck::fullChecks(), before + 3);
        QVERIFY(BookCheck::knownClean(book));

        // A page scrambled behind the program's back, its times put back.
        struct stat was
        {
        };
        // The file's times are taken so they can be put back after the change.
        QCOMPARE(stat(QFile::encodeName(book).constData(), &was), 0);
        {
            QFile f(book);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(4096);
            // One zero byte at offset 4096 changes the book without changing its size.
            f.write(QByteArray(1, '\0'));
        }
        const struct timespec times[2] = {was.st_atim, was.st_mtim};
        // utimensat puts back the access and modification times taken above.
        QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(book).constData(), times, 0), 0);
        // Even so the book is no longer known clean, and the next open checks it fully and reports
        // it damaged.
        QVERIFY(!BookCheck::knownClean(book));
        QVERIFY2(openAndClose().contains("is damaged"), "a scrambled page went unseen");
        QCOMPARE(BookCheck::fullChecks(), before + 4);
    }

    void headersThatAreNotABooks_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("sound");
        QByteArray good("SQLite format 3\0", 16);
        // good is a 100-byte header built from fixed fields, zero-filled up to offset 92 and again
        // up to 100; each row varies the file size or one part of the header.
        good += QByteArray::fromHex("1000" "0101" "00" "402020" "00000007" "00000002");
        good += QByteArray(92 - good.size(), '\0');
        good += QByteArray::fromHex("00000007");
        good += QByteArray(100 - good.size(), '\0');
        QTest::newRow("sound") << good << 8192 << true;
        QTest::newRow("cut short of its pages") << good << 4096 << false;
        QTest::newRow("not a whole page") << good << 8000 << false;
        QByteArray odd = good;
        odd[16] = 0x0f; // a page size that is no power of two
        QTest::newRow("odd page size") << odd << 8192 << false;
        QByteArray text = good;
        // The first six bytes become letter text, so the header no longer starts as SQLite's does.
        text.replace(0, 6, "Dear A");
        QTest::newRow("a letter") << text << 8192 << false;
        QTest::newRow("empty") << QByteArray() << 0 << false;
    }
    void headersThatAreNotABooks()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, size);
        QFETCH(bool, sound);
        const QString path = dir.filePath("head.vdf");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(head);
        // The file is padded with zero bytes up to size; qMax keeps the count at zero when the
        // header alone is longer.
        f.write(QByteArray(qMax(0, size - int(head.size())), '\0'));
        f.close();
        // headerProblem gives empty text only for a sound header.
        QCOMPARE(BookCheck::headerProblem(path).isEmpty(), sound);
    }

    // Bit flips anywhere in a book: the open refuses it in plain words or
    // opens it, never crashes, and never writes to a book it refuses or can
    // only read. The book starts as one the program has opened before (its
    // records' UIDs made), so that an open that accepts it has nothing to add.
    void damagedBooksAreNeverWritten()
    {
        const QString opened = dir.filePath("opened.vdf");
        QFile::remove(opened);
        QVERIFY(QFile::copy(sample, opened));
        QFile::setPermissions(opened, QFile::ReadOwner | QFile::WriteOwner);
        {
            // One open first, so the book already holds what an open adds and an accepted open has
            // nothing to write.
            Book once(opened);
            once.query.open();
        }
        QFile f(opened);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray good = f.readAll();
        f.close();
        // A fixed seed makes every run flip the same bits.
        QRandomGenerator random(20261210);
        const QString path = dir.filePath("flipped.vdf");
        int refused = 0, accepted = 0;
        for (int round = 0; round < 150; ++round) {
            QByteArray bad = good;
            // Each round flips 1 to 8 single bits at random offsets; rounds 9, 19 and so on up to
            // 149 also cut the file at a random length, possibly to nothing.
            const int flips = 1 + int(random.bounded(8));
            for (int i = 0; i < flips; ++i)
                bad[int(random.bounded(bad.size()))] ^= char(1 << random.bounded(8));
            if (round % 10 == 9)
                bad.truncate(int(random.bounded(bad.size())));
            QFile::remove(path);
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bad);
            out.close();
            Book book(path);
            const QString error = errorOf([&] { book.query.open(); });
            if (!error.isEmpty()) {
                ++refused;
                // Every refusal must use one of the two plain messages.
                QVERIFY2(error.contains(QLatin1String("is damaged")) ||
                             error.contains(QLatin1String("is not an address book file")),
                         qPrintable(error));
            }
            // The read-only state is taken before close.
            const bool onlyRead = error.isEmpty() && book.connection.readOnly();
            book.connection.close();
            // A refused or read-only book must keep exactly the bytes written this round; only a
            // book opened for writing may change.
            if (!error.isEmpty() || onlyRead)
                QCOMPARE(digest(path), QCryptographicHash::hash(bad, QCryptographicHash::Sha256));
            else
                ++accepted;
        }
        // At least one of the 150 damaged files must be refused.
        QVERIFY(refused > 0);
        qInfo("%d refused, %d accepted as sound", refused, accepted);
    }

    // A WAL book in a folder the user may not write can still be read: it
    // opens read-only and says so, instead of being called no address book.
    void walBookInAFolderThatCannotBeWritten()
    {
        if (geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        QTemporaryDir locked;
        const QString path = locked.filePath("Wal.vdf");
        QVERIFY(QFile::copy(sample, path));
        // journal_mode WAL is stored in the file, so the book stays a WAL book.
        QCOMPARE(sqliteShell(path, "PRAGMA journal_mode = WAL"), QString("wal"));
        // Read and execute only: nothing new can be made in the folder.
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
        Book book(path);
        QStringList notices;
        QObject::connect(&book.connection, &BookConnection::openedReadOnly,
                         [&](const QString &n) { notices << n; });
        const QString error = errorOf([&] { book.query.open(); });
        // Write permission returns before any check can return early, so the temporary folder can
        // still be removed.
        QFile::setPermissions(locked.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(error, QString());
        QCOMPARE(notices.size(), 1);
        // The book opens read-only with a notice instead of being refused.
        QVERIFY(notices.first().contains("is opened read-only: its folder cannot be written"));
        QCOMPARE(book.query.recordCount(), rowsInFile(sample));
    }

    void signalsFollowTheRecord()
    {
        Book book(sample);
        // Each spy counts its signal from here on.
        QSignalSpy reset(&book.query, &BookQuery::dataSetChanged);
        QSignalSpy inserted(&book.query, &BookQuery::rowInserted);
        QSignalSpy removed(&book.query, &BookQuery::rowRemoved);
        QSignalSpy current(&book.query, &BookQuery::currentChanged);
        book.query.open();
        QCOMPARE(reset.count(), 1);
        book.query.disableControls();
        book.query.last();
        book.query.first();
        // Moves while controls are disabled leave currentChanged at a single emission in all.
        QCOMPARE(current.count(), 1);
        book.query.enableControls();
        // enableControls emits one dataSetChanged for what happened while disabled.
        QCOMPARE(reset.count(), 2);
        book.query.insert();
        QCOMPARE(inserted.count(), 1);
        book.query.cancel();
        QCOMPARE(removed.count(), 1);
    }

    // A journal from elsewhere beside a book (another book's -wal copied
    // there with a backup, or a hot -journal): the commands that only read
    // the book say so and leave the book and the journal as they are; the
    // window applies it only when asked to, after a backup copy.
    void aJournalLeftBesideABookIsNeverAppliedUnasked_data()
    {
        QTest::addColumn<bool>("wal");
        QTest::newRow("-wal of another book") << true;
        QTest::newRow("hot -journal of another book") << false;
    }
    void aJournalLeftBesideABookIsNeverAppliedUnasked()
    {
        QFETCH(bool, wal);
        const int people = rowsInFile(sample);
        // More than 20 people, so the stray journal's deletion of every ID above 5 shows plainly
        // in the counts.
        QVERIFY(people > 20);
        // Another copy of the same book, most of its people deleted in a
        // change whose journal is taken before it finishes.
        const QString journal = putStrayJournal(sample, wal);
        // Digests of book and journal before the commands, to prove neither is touched.
        const QByteArray before = digest(sample);
        const QByteArray journalBefore = digest(journal);

        // varnel-print and export: said on standard error, book unchanged.
        QProcess print;
        // VARNEL_PROGRAM_DIR is the folder of the program's executables given to the build; the
        // PDF goes to the scratch folder.
        print.start(VARNEL_PROGRAM_DIR "/varnel-print",
                    {sample, "phone-list", dir.filePath("list.pdf")});
        QVERIFY(print.waitForFinished(60000));
        const QString printSaid = QString::fromUtf8(print.readAllStandardError());
        QVERIFY2(print.exitCode() == 0, qPrintable(printSaid));
        // The printer reports the journal on standard error and still succeeds.
        QVERIFY2(printSaid.contains("lies beside") && printSaid.contains("not changed"),
                 qPrintable(printSaid));
        QProcess exported;
        exported.start(VARNEL_PROGRAM_DIR "/varnel-book",
                       {"export", sample, dir.filePath("all.csv")});
        QVERIFY(exported.waitForFinished(60000));
        const QString exportSaid = QString::fromUtf8(exported.readAllStandardOutput() +
                                                     exported.readAllStandardError());
        QVERIFY2(exported.exitCode() == 0, qPrintable(exportSaid));
        // Export counts every person, so the journal's deletion was not applied.
        QVERIFY2(exportSaid.contains("lies beside") &&
                     exportSaid.contains(QString("Records written: %1").arg(people)),
                 qPrintable(exportSaid));
        QCOMPARE(digest(sample), before);
        QCOMPARE(digest(journal), journalBefore);

        // The window, answered No: read-only, as the file holds it.
        {
            BookConnection c;
            c.setBook(sample);
            QStringList asked, notices;
            // The prompt answers No; select opens the connection, asks once naming the journal
            // file, and opens read-only with one notice.
            c.setJournalPrompt([&](const QString &n) { asked << n; return false; });
            QObject::connect(&c, &BookConnection::openedReadOnly, [&](const QString &n) { notices << n; });
            QCOMPARE(int(c.select("SELECT * FROM HomeAd", {"Surname"}).rows.size()), people);
            QCOMPARE(asked.size(), 1);
            QVERIFY2(asked.first().contains(QFileInfo(journal).fileName()), qPrintable(asked.first()));
            QVERIFY(c.readOnly());
            QCOMPARE(notices.size(), 1);
            c.close();
        }
        QCOMPARE(digest(sample), before);
        QCOMPARE(digest(journal), journalBefore);

        // Answered Yes: a backup copy of the book as it was, then applied.
        BookConnection c;
        c.setBook(sample);
        // Answering Yes, open first copies the book as it was, and backupOfJournal gives that
        // copy's path.
        c.setJournalPrompt([](const QString &) { return true; });
        c.open();
        const QString backup = c.backupOfJournal();
        QVERIFY(!backup.isEmpty());
        QCOMPARE(digest(backup), before);
        c.close();
        // The backup still holds every person.
        QCOMPARE(rowsInFile(backup), people);

        // A journal of a change another program is making is no stray one.
        QFile::remove(journal);
        sqlite3 *writer = nullptr;
        QCOMPARE(sqlite3_open(sample.toUtf8(), &writer), SQLITE_OK);
        // A live writer with a one-page cache writes its journal while its transaction is open, so
        // a real journal lies beside the book.
        QCOMPARE(sqlite3_exec(writer,
                              wal ? "PRAGMA journal_mode = WAL; PRAGMA cache_size = 1; BEGIN "
                                    "IMMEDIATE; UPDATE HomeAd SET Notes = randomblob(2000);"
                                  : "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; BEGIN "
                                    "IMMEDIATE; UPDATE HomeAd SET Notes = randomblob(2000);",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        QVERIFY(QFileInfo(journal).size() > 0);
        // journalBeside gives no path for the journal of a change still in progress.
        QCOMPARE(BookConnection::journalBeside(sample), QString());
        sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(writer);
    }

    // A book's own triggers would run whenever the program writes (a trigger
    // that deletes the other people at every insert): such a book, or one
    // whose HomeAd is a view, opens read-only naming them, and Save As makes a
    // clean copy. The book's schema may not call the program's own function.
    void aBookWithTriggersOpensReadOnly()
    {
        const int people = rowsInFile(sample);
        // The trigger would delete everyone else after each insert.
        otherTool(sample, "CREATE TRIGGER wipe_others AFTER INSERT ON HomeAd BEGIN "
                          "DELETE FROM HomeAd WHERE ID <> new.ID; END;");
        Book book(sample);
        QStringList notices;
        QObject::connect(&book.connection, &BookConnection::openedReadOnly,
                         [&](const QString &n) { notices << n; });
        book.query.open();
        QVERIFY(book.connection.readOnly());
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains("wipe_others"), qPrintable(notices.first()));
        // A write through the connection is refused, and the row count below shows the trigger
        // never ran.
        QVERIFY(!errorOf([&] {
                     book.connection.insertRow({"Surname"}, {QVariant("Newcomer")});
                 }).isEmpty());
        book.connection.close();
        QCOMPARE(rowsInFile(sample), people);

        const QString clean = dir.filePath("clean.vdf");
        QFile::remove(clean);
        // CopyBook writes a copy without the trigger, which opens writable and takes the new row.
        CopyBook(sample, clean);
        BookConnection copy;
        copy.setBook(clean);
        copy.open();
        QVERIFY(!copy.readOnly());
        copy.insertRow({"Surname"}, {QVariant("Newcomer")});
        copy.close();
        QCOMPARE(rowsInFile(clean), people + 1);

        // A view named HomeAd is no table to write into.
        const QString viewBook = dir.filePath("view.vdf");
        QFile::remove(viewBook);
        // HomeAd here is a view over People, with every stored field but Surname given as NULL
        // under its quoted name.
        otherTool(viewBook, "CREATE TABLE People (ID INTEGER PRIMARY KEY, Surname TEXT);"
                            "INSERT INTO People (Surname) VALUES ('Abbot');");
        QStringList columns;
        for (const QString &c : AddressFields::storedNames())
            columns << (c == "Surname" ? QString("Surname") : "NULL AS \"" + c + '"');
        otherTool(viewBook, "CREATE VIEW HomeAd AS SELECT ID, " + columns.join(", ").toUtf8() +
                                " FROM People;");
        BookConnection view;
        view.setBook(viewBook);
        QStringList viewNotices;
        QObject::connect(&view, &BookConnection::openedReadOnly, [&](const QString &n) { viewNotices << n; });
        // Reading through the view works, and the notice calls it a view.
        QCOMPARE(int(view.select("SELECT * FROM HomeAd", {"Surname"}).rows.size()), 1);
        QVERIFY(view.readOnly());
        QVERIFY2(viewNotices.value(0).contains("view"), qPrintable(viewNotices.value(0)));
        view.close();
        const QString table = dir.filePath("table.vdf");
        QFile::remove(table);
        // The copy has a table HomeAd; insertRow works on a connection not opened first, leaving
        // two rows.
        CopyBook(viewBook, table);
        BookConnection made;
        made.setBook(table);
        made.insertRow({"Surname"}, {QVariant("Baker")});
        QVERIFY(!made.readOnly());
        QCOMPARE(int(made.select("SELECT * FROM HomeAd", {"Surname"}).rows.size()), 2);
        made.close();

        // The program's own LIKE is for its own statements only.
        const QString uses = dir.filePath("uses.vdf");
        QFile::remove(uses);
        QVERIFY(QFile::copy(sample, uses));
        // The view is made by plain SQLite, which does not have varnel_like.
        otherTool(uses, "CREATE VIEW Matches AS SELECT varnel_like('a%', Surname) AS m FROM HomeAd;");
        BookConnection c;
        c.setBook(uses);
        // The program's own statement may call varnel_like.
        QVERIFY(!c.select("SELECT * FROM HomeAd WHERE varnel_like('a%', Surname)", {"Surname"}).rows.empty());
        // Selecting from a view of the book that calls it is refused with an error naming the
        // function.
        const QString refused = errorOf([&] { c.select("SELECT * FROM Matches", {"m"}); });
        QVERIFY2(refused.contains("varnel_like"), qPrintable(refused));
    }

    // Printing and export only read a book: a book an earlier version left
    // with indexes to put right is not changed by them.
    void readingCommandsNeverChangeABook()
    {
        // A NOCASE index with user_version 0 is the state
        // indexesAnEarlierVersionDisorderedAreRebuilt shows being put right on opening for
        // writing.
        otherTool(sample, "CREATE INDEX BySurname ON HomeAd (Surname COLLATE NOCASE);"
                          "PRAGMA user_version = 0;");
        const QByteArray before = digest(sample);
        QProcess print;
        print.start(VARNEL_PROGRAM_DIR "/varnel-print", {sample, "phone-list", dir.filePath("p.pdf")});
        QVERIFY(print.waitForFinished(60000));
        QCOMPARE(print.exitCode(), 0);
        QProcess exported;
        exported.start(VARNEL_PROGRAM_DIR "/varnel-book", {"export", sample, dir.filePath("a.vcf")});
        QVERIFY(exported.waitForFinished(60000));
        QCOMPARE(exported.exitCode(), 0);
        // Both commands leave the book's bytes and its user_version as they were.
        QCOMPARE(digest(sample), before);
        QCOMPARE(sqliteShell(sample, "PRAGMA user_version"), QString("0"));
    }

    // The field of a search goes into the statement: only the book's own
    // field names are taken, by every tool.
    void searchTakesOnlyTheBooksFields_data()
    {
        QTest::addColumn<QString>("field");
        // Each row is text that is not a field name; taken into the statement it would change what
        // is selected.
        QTest::newRow("always true") << "Surname LIKE '%' OR 1";
        QTest::newRow("subquery") << "(SELECT Surname FROM HomeAd LIMIT 1)";
        QTest::newRow("unknown") << "Nickname";
    }
    void searchTakesOnlyTheBooksFields()
    {
        QFETCH(QString, field);
        // Selection::search raises an error for it.
        QVERIFY(errorOf([&] { Selection::search(field, "x", false); }).contains("is not a field"));
        QProcess exported;
        const QString out = dir.filePath("found.csv");
        QFile::remove(out);
        exported.start(VARNEL_PROGRAM_DIR "/varnel-book",
                       {"export", sample, out, "--search", field, "zzzz-nobody"});
        QVERIFY(exported.waitForFinished(60000));
        const QString said = QString::fromUtf8(exported.readAllStandardError());
        // varnel-book refuses the same field with a non-zero exit code and writes no output file.
        QVERIFY2(exported.exitCode() != 0 && said.contains("is not a field"), qPrintable(said));
        QVERIFY(!QFileInfo::exists(out));
        // A real field name in another case is accepted.
        QCOMPARE(Selection::search("surname", "x", false).statement().size(), 5);
    }

    // The window asks before it applies a journal, and No opens the book
    // read-only as its file holds it.
    void theWindowAsksBeforeApplyingAJournal()
    {
        RunningProgram program;
        // The main window of the program started for this test.
        TfmHomeAddMain *w = program.mainWindow();
        QTemporaryDir other;
        // A copy of the sample named Friends.vdf in another folder; putStrayJournal gives it a
        // -wal.
        const QString book = copyOfSample(other, "Friends.vdf");
        const int people = rowsInFile(book);
        const QString journal = putStrayJournal(book, true);
        QVERIFY(QFileInfo::exists(journal));
        const QByteArray before = digest(book);
        // Answers are queued in order: the path for the open dialog, then No to the journal
        // question.
        program.platform.dialogs.answers << book << "&No";
        named<QAction>(w, "miOpenFile")->trigger();
        QCOMPARE(w->book()->fileInUse(), book);
        QCOMPARE(w->book()->query()->recordCount(), people);
        QVERIFY(w->book()->connection()->readOnly());
        QVERIFY2(program.log().size() >= 3, qPrintable(program.log().join('\n')));
        // Log entry 1 is the question with the answer given, entry 2 the read-only notice.
        QVERIFY2(program.log()[1].startsWith("Confirm: A journal 'Friends.vdf-wal' lies beside") &&
                     program.log()[1].endsWith("-> &No"),
                 qPrintable(program.log()[1]));
        QVERIFY2(program.log()[2].contains("is opened read-only: the journal 'Friends.vdf-wal' "
                                           "beside it was not applied"),
                 qPrintable(program.log()[2]));
        // disconnect lets go of the book before its digest is taken.
        w->book()->disconnect();
        QCOMPARE(digest(book), before);

        program.log().clear();
        // The second open is answered Yes.
        program.platform.dialogs.answers << book << "&Yes";
        named<QAction>(w, "miOpenFile")->trigger();
        QVERIFY(!w->book()->connection()->readOnly());
        // The journal's deletion of every ID above 5 is applied, leaving five people.
        QCOMPARE(w->book()->query()->recordCount(), 5);
        // The backup sits beside the book, named after it with " (before journal)", and holds its
        // bytes from before.
        const QString backup = other.filePath("Friends (before journal).vdf");
        QCOMPARE(w->book()->connection()->backupOfJournal(), backup);
        QCOMPARE(digest(backup), before);
    }
};

QTEST_MAIN(tst_store)
#include "tst_store.moc"
