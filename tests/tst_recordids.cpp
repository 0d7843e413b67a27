// Every record's stable UID, kept in the book's own table beside HomeAd, on
// file books (SQLite) and on server books (a real PostgreSQL server, the one
// ctest's pgserver fixture starts).
#include "TestSupport.h"

#include "platform/VarnelError.h"
#include "store/AddressFields.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "store/BookAddress.h"
#include "store/BookTransfer.h"
#include "store/RecordIds.h"
#include "store/Selection.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <QtTest>

namespace {

using TestServer::emptyDatabase;
using TestServer::unavailable;
using TestServer::uriFor;

// A statement on a book behind the program's back: SQLite on a file, the
// superuser on a server database. Returns the first column of every row.
QStringList other(const QString &book, const QString &sql)
{
    if (BookAddress::isServer(book))
        return TestServer::run(sql, BookAddress::parse(book).database);
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
        db.setDatabaseName(book);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        QSqlQuery q(db);
        if (!q.exec(sql))
            throw std::runtime_error((q.lastError().text() + " in " + sql).toStdString());
        while (q.next())
            out << (q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString());
    }
    QSqlDatabase::removeDatabase("other");
    return out;
}

bool hasUidTable(const QString &book)
{
    if (BookAddress::isServer(book))
        return !other(book, "SELECT 1 FROM information_schema.tables WHERE table_name = "
                            "'varnel_record_uid'")
                    .isEmpty();
    return !other(book, "SELECT 1 FROM sqlite_master WHERE name = 'varnel_record_uid'").isEmpty();
}

// The book's UIDs as another tool reads them: record number -> UID.
QMap<qint64, QString> uidsOf(const QString &book)
{
    QMap<qint64, QString> uids;
    for (const QString &line : other(book, "SELECT record_id || '|' || uid FROM varnel_record_uid"))
        uids.insert(line.section('|', 0, 0).toLongLong(), line.section('|', 1));
    return uids;
}

QList<qint64> keysOf(const QString &book)
{
    QList<qint64> keys;
    for (const QString &k : other(book, "SELECT \"ID\" FROM HomeAd ORDER BY \"ID\""))
        keys << k.toLongLong();
    return keys;
}

QString homeAdColumns(const QString &book)
{
    if (BookAddress::isServer(book))
        return other(book, "SELECT column_name || ' ' || data_type FROM information_schema.columns "
                           "WHERE table_name = 'homead' ORDER BY ordinal_position")
            .join(',');
    return other(book, "SELECT name || ' ' || type FROM pragma_table_info('HomeAd')").join(',');
}

struct Book
{
    BookConnection connection;
    BookQuery query{&connection};
    explicit Book(const QString &address)
    {
        connection.setBook(address);
        query.setSelection(Selection::all());
        query.open();
    }
    // Moves to the record of that surname.
    void find(const QString &surname)
    {
        for (int i = 0; i < query.recordCount(); ++i) {
            query.moveTo(i);
            if (query.fieldValue("Surname").toString() == surname)
                return;
        }
        throw std::runtime_error("no " + surname.toStdString());
    }
};

// The record number of the record of that surname, as another tool finds it.
qint64 keyOf(const QString &book, const QString &surname)
{
    return other(book,
                 QStringLiteral("SELECT \"ID\" FROM HomeAd WHERE \"Surname\" = '%1'").arg(surname))
        .value(0, "-1")
        .toLongLong();
}

// A UUID the program made for a new record: version 7 (time and random).
bool isNewUuid(const QString &uid)
{
    const QUuid u(uid);
    return !u.isNull() && (u.data3 >> 12) == 7 && u.variant() == QUuid::DCE;
}

} // namespace

class RecordIdsTest : public QObject
{
    Q_OBJECT

    // The same steps on a file book and on a server book.
    void everyRecordKeepsItsUid(const QString &book);

private slots:
    void fileBook();
    void serverBook();
    void readOnlyBookIsNotChanged();
    void uidsOutliveRenamesAndReopening();
    void unchangedBookIsNotReadThroughAgain();
    void copiesKeepTheirUids();
    void serverRoleThatMayNotMakeTables();
    void importedRowsTakeTheirUidsPastWhatIsInTheWay();
    void aWholeBookIsIdentifiedAsEachRecordIs();
};

void RecordIdsTest::everyRecordKeepsItsUid(const QString &book)
{
    const QString columns = homeAdColumns(book);
    QVERIFY(!hasUidTable(book));
    const QList<qint64> keys = keysOf(book);
    QVERIFY(keys.size() > 10);

    // Opened for writing: the table is made and every record has its UID,
    // the name-based one of its number and name; HomeAd keeps its columns.
    QMap<qint64, QString> uids;
    {
        Book b(book);
        QVERIFY(hasUidTable(book));
        uids = uidsOf(book);
        QCOMPARE(uids.keys(), keys);
        QCOMPARE(QSet<QString>(uids.cbegin(), uids.cend()).size(), keys.size());
        b.find("Baker");
        const qint64 baker = keyOf(book, "Baker");
        QCOMPARE(uids.value(baker), RecordIds::derived(baker, "Baker", "Margaret", "Anne"));
    }
    QCOMPARE(homeAdColumns(book), columns);

    // Opened again: the same UIDs.
    {
        Book b(book);
        QCOMPARE(uidsOf(book), uids);

        // A record the program adds gets a new UID as it is added...
        b.query.insert();
        b.query.setFieldValue("Surname", "Newcomer");
        b.query.post();
        const qint64 added = keyOf(book, "Newcomer");
        QVERIFY(added > 0);
        QVERIFY2(isNewUuid(uidsOf(book).value(added)), qPrintable(uidsOf(book).value(added)));
        // ... keeps it through a change, which sets its REV ...
        other(book, QStringLiteral("UPDATE varnel_record_uid SET rev = '20000101T000000Z' "
                                   "WHERE record_id = %1")
                        .arg(added));
        const QString newcomer = uidsOf(book).value(added);
        b.query.edit();
        b.query.setFieldValue("Surname", "Settled");
        b.query.post();
        QCOMPARE(uidsOf(book).value(added), newcomer);
        const QString rev = other(book, QStringLiteral("SELECT rev FROM varnel_record_uid WHERE "
                                                       "record_id = %1")
                                            .arg(added))
                                .value(0);
        QVERIFY2(rev > QStringLiteral("2020") && rev.endsWith('Z') && rev.contains('T'),
                 qPrintable(rev));
        // ... and takes it along when it is deleted.
        b.query.deleteRecord();
        QVERIFY(!uidsOf(book).contains(added));

        // A record another tool adds while the book is open gets its UID
        // when one is first asked for: the one its number and name make.
        other(book, "INSERT INTO HomeAd (\"Surname\", \"Firstname\") VALUES ('Outsider', 'Olga')");
        const qint64 outsider = keyOf(book, "Outsider");
        QVERIFY(!uidsOf(book).contains(outsider));
        QVector<RecordIds::Identity> who(1);
        who[0].key = outsider;
        who[0].surname = "Outsider";
        who[0].firstname = "Olga";
        b.connection.recordIds()->identify(who);
        QCOMPARE(who[0].uid, RecordIds::derived(outsider, "Outsider", "Olga", QVariant()));
        QCOMPARE(uidsOf(book).value(outsider), who[0].uid);
    }

    // Records added and deleted by another tool while the book was closed:
    // at the next open the new ones get theirs and the gone ones lose theirs.
    other(book, "INSERT INTO HomeAd (\"Surname\") VALUES ('Latecomer')");
    const qint64 late = keyOf(book, "Latecomer");
    const qint64 gone = keys.first();
    other(book, QStringLiteral("DELETE FROM HomeAd WHERE \"ID\" = %1").arg(gone));
    {
        Book b(book);
        const QMap<qint64, QString> now = uidsOf(book);
        QCOMPARE(now.value(late), RecordIds::derived(late, "Latecomer", QVariant(), QVariant()));
        QVERIFY(!now.contains(gone));
        QCOMPARE(now.keys(), keysOf(book));
        for (qint64 k : keys)
            if (k != gone)
                QCOMPARE(now.value(k), uids.value(k));
    }
    QCOMPARE(homeAdColumns(book), columns);
}

// A copy of the sample as a book the program has never written.
static QString untouchedSample(const QTemporaryDir &dir)
{
    const QString book = copyOfSample(dir);
    other(book, "DROP TABLE IF EXISTS varnel_record_uid");
    return book;
}

void RecordIdsTest::fileBook()
{
    QTemporaryDir dir;
    everyRecordKeepsItsUid(untouchedSample(dir));
}

void RecordIdsTest::serverBook()
{
    REQUIRE_SERVER();
    QTemporaryDir dir;
    const QString server = emptyDatabase("uid_server");
    // The copy is made from a book the program has never written, by hand:
    // a server book without the table, as another tool would leave one.
    const QString file = untouchedSample(dir);
    {
        BookConnection source;
        source.setBook(file);
        BookTransfer::copy(file, server, true, QStringLiteral(VARNEL_PROGRAM_DIR "/NewFile.vdf"));
    }
    other(server, "DROP TABLE varnel_record_uid");
    everyRecordKeepsItsUid(server);
}

void RecordIdsTest::readOnlyBookIsNotChanged()
{
    // A book the program may only read (here: its table lacks a column).
    QTemporaryDir dir;
    const QString book = untouchedSample(dir);
    other(book, "ALTER TABLE HomeAd DROP COLUMN Flag2");
    QFile before(book);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    QVector<RecordIds::Identity> who;
    {
        Book b(book);
        QVERIFY(b.connection.readOnly());
        QVERIFY(!b.connection.recordIds()->stored());
        // An export names each record by the UID the book will keep for it.
        const BookConnection::Result rows =
            b.connection.select("SELECT * FROM HomeAd", {"Surname", "Firstname", "Midname"});
        for (const BookConnection::Row &row : rows.rows) {
            RecordIds::Identity r;
            r.key = row.key;
            r.surname = row.values.at(0);
            r.firstname = row.values.at(1);
            r.midname = row.values.at(2);
            who << r;
        }
        b.connection.recordIds()->identify(who);
    }
    QFile after(book);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QVERIFY(after.readAll() == bytes);
    after.close();

    QVERIFY(!hasUidTable(book));
    other(book, "ALTER TABLE HomeAd ADD COLUMN Flag2 TEXT");
    Book b(book);
    QVERIFY(!b.connection.readOnly());
    const QMap<qint64, QString> stored = uidsOf(book);
    QCOMPARE(stored.size(), who.size());
    for (const RecordIds::Identity &r : who)
        QCOMPARE(stored.value(r.key), r.uid);
}

void RecordIdsTest::uidsOutliveRenamesAndReopening()
{
    // A record another tool added, renamed by the program before it had a
    // UID, keeps the one its old name made: the one an export gave it.
    QTemporaryDir dir;
    const QString book = copyOfSample(dir);
    {
        Book b(book);
    }
    other(book, "INSERT INTO HomeAd (Surname) VALUES ('Before')");
    const qint64 key = keyOf(book, "Before");
    Book b(book);
    b.find("Before");
    b.query.edit();
    b.query.setFieldValue("Surname", "After");
    b.query.post();
    QCOMPARE(keyOf(book, "After"), key);
    QCOMPARE(uidsOf(book).value(key), RecordIds::derived(key, "Before", QVariant(), QVariant()));
}

void RecordIdsTest::unchangedBookIsNotReadThroughAgain()
{
    // Whether the UIDs are in step with HomeAd is found by reading both
    // tables through; a book that has not changed since they were last found
    // in step is not read again, and one another tool changed is.
    QTemporaryDir dir;
    const QString book = copyOfSample(dir);
    {
        Book b(book);
    }
    // A write this close to a look could share its timestamps: the look is
    // then not trusted later, so the book is left alone a moment first.
    QThread::msleep(150);
    const int before = RecordIds::stepChecks();
    {
        Book b(book);
    }
    QCOMPARE(RecordIds::stepChecks(), before + 1);
    {
        Book b(book);
        QVERIFY(b.connection.recordIds()->stored());
    }
    QCOMPARE(RecordIds::stepChecks(), before + 1);

    other(book, "INSERT INTO HomeAd (\"Surname\") VALUES ('Outsider')");
    const qint64 outsider = keyOf(book, "Outsider");
    {
        Book b(book);
    }
    QCOMPARE(RecordIds::stepChecks(), before + 2);
    QCOMPARE(uidsOf(book).value(outsider),
             RecordIds::derived(outsider, "Outsider", QVariant(), QVariant()));
}

void RecordIdsTest::copiesKeepTheirUids()
{
    QTemporaryDir dir;
    const QString book = copyOfSample(dir);
    {
        Book b(book);
    }
    const QMap<qint64, QString> uids = uidsOf(book);
    const QString copy = dir.filePath("copy.vdf");
    BookTransfer::copy(book, copy, false, QStringLiteral(VARNEL_PROGRAM_DIR "/NewFile.vdf"));
    QCOMPARE(uidsOf(copy), uids);
    if (!unavailable().isEmpty())
        return;
    // Through a server book and back to a file, the UIDs stay.
    const QString server = emptyDatabase("uid_copies");
    BookTransfer::copy(copy, server, true, QStringLiteral(VARNEL_PROGRAM_DIR "/NewFile.vdf"));
    QCOMPARE(uidsOf(server), uids);
    // The copy's table takes its keys after its rows, and ends as the table
    // an open for writing makes.
    const auto shape = [&server] {
        return other(server, "SELECT string_agg(x, '; ' ORDER BY x) FROM (SELECT column_name || ' ' || "
                             "data_type || ' ' || is_nullable || ' ' || ordinal_position AS x FROM "
                             "information_schema.columns WHERE table_name = 'varnel_record_uid' UNION ALL "
                             "SELECT conname || ' ' || pg_get_constraintdef(oid) FROM pg_constraint WHERE "
                             "conrelid = 'varnel_record_uid'::regclass UNION ALL SELECT indexdef FROM "
                             "pg_indexes WHERE tablename = 'varnel_record_uid') s")
            .join(QString());
    };
    const QString copied = shape();
    QVERIFY2(copied.contains("PRIMARY KEY (record_id)") && copied.contains("UNIQUE (uid)"), qPrintable(copied));
    const QString back = dir.filePath("back.vdf");
    BookTransfer::copy(server, back, false, QStringLiteral(VARNEL_PROGRAM_DIR "/NewFile.vdf"));
    QCOMPARE(uidsOf(back), uids);
    other(server, "DROP TABLE varnel_record_uid");
    {
        Book b(server);
    }
    QCOMPARE(shape(), copied);
}

void RecordIdsTest::serverRoleThatMayNotMakeTables()
{
    REQUIRE_SERVER();
    // A role that may change HomeAd but make no table of its own: the book
    // opens and is written as before; the UIDs are the name-based ones.
    const QString server = emptyDatabase("uid_norights");
    QTemporaryDir dir;
    BookTransfer::copy(copyOfSample(dir), server, true,
                       QStringLiteral(VARNEL_PROGRAM_DIR "/NewFile.vdf"));
    other(server, "DROP TABLE varnel_record_uid");
    other(server, "DROP ROLE IF EXISTS uid_clerk");
    other(server, "CREATE ROLE uid_clerk LOGIN");
    other(server, "REVOKE CREATE ON SCHEMA public FROM PUBLIC");
    other(server, "GRANT SELECT, INSERT, UPDATE, DELETE ON homead TO uid_clerk");
    other(server, "GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO uid_clerk");
    Book b(uriFor("uid_norights", "uid_clerk"));
    QVERIFY(!b.connection.readOnly());
    QVERIFY(!b.connection.recordIds()->stored());
    b.query.insert();
    b.query.setFieldValue("Surname", "Clerk");
    b.query.post();
    QVERIFY(!hasUidTable(server));
    QVector<RecordIds::Identity> who(1);
    who[0].key = keyOf(server, "Clerk");
    who[0].surname = "Clerk";
    b.connection.recordIds()->identify(who);
    QCOMPARE(who[0].uid, RecordIds::derived(who[0].key, "Clerk", QVariant(), QVariant()));

    // The owner opens it and the table is made; the clerk, who has no right
    // on that table, still saves and deletes as before.
    {
        Book owner(server);
    }
    QVERIFY(hasUidTable(server));
    Book again(uriFor("uid_norights", "uid_clerk"));
    QVERIFY(!again.connection.recordIds()->stored());
    again.query.insert();
    again.query.setFieldValue("Surname", "Second");
    again.query.post();
    again.find("Clerk");
    again.query.deleteRecord();
    QCOMPARE(keyOf(server, "Clerk"), -1);
    QVERIFY(keyOf(server, "Second") > 0);
}

void RecordIdsTest::importedRowsTakeTheirUidsPastWhatIsInTheWay()
{
    QTemporaryDir dir;
    const QString book = copyOfSample(dir);
    QString takenUid;
    qint64 next = -1;
    {
        Book b(book); // opened for writing: every record has its UID
        takenUid = uidsOf(book).first();
        next = keysOf(book).last() + 1;
    }
    // Another tool left a UID row for a record number no record has: the
    // number the next new record gets.
    other(book, QStringLiteral("INSERT INTO varnel_record_uid (record_id, uid, rev) VALUES "
                               "(%1, 'left-behind', '20000101T000000Z')")
                    .arg(next));
    Book b(book);
    const QStringList columns{QStringLiteral("Surname")};
    const QStringList names{QStringLiteral("Newcomer"), QStringLiteral("Namesake"),
                            QStringLiteral("Fresh")};
    const QStringList uids{QString(), takenUid, QStringLiteral("card-uid-3")};
    int at = 0;
    {
        BookConnection::Transaction t(b.connection);
        b.connection.insertRows(columns, [&](QVector<QVariant> &values, QString &uid) {
            if (at == names.size())
                return false;
            values[0] = names.at(at);
            uid = uids.at(at++);
            return true;
        });
        t.commit();
    }
    const QMap<qint64, QString> after = uidsOf(book);
    // The new record holds the number: its own new UID replaced the stale row.
    QCOMPARE(keyOf(book, "Newcomer"), next);
    QVERIFY2(isNewUuid(after.value(next)), qPrintable(after.value(next)));
    // A UID another record holds is not taken twice: a new one instead.
    const QString namesake = after.value(keyOf(book, "Namesake"));
    QVERIFY2(isNewUuid(namesake), qPrintable(namesake));
    QCOMPARE(after.values().count(takenUid), 1);
    QCOMPARE(after.value(keyOf(book, "Fresh")), QStringLiteral("card-uid-3"));
    QVERIFY(!after.values().contains("left-behind"));
}

void RecordIdsTest::aWholeBookIsIdentifiedAsEachRecordIs()
{
    // Many records at once are read from the table in one go: they must get
    // what a few at a time get, stored, changed elsewhere or missing alike.
    QTemporaryDir dir;
    const QString book = copyOfSample(dir);
    other(book, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
                "INSERT INTO HomeAd (Surname, Firstname) SELECT 'Person' || i, 'F' || (i % 10) FROM n");
    BookConnection c;
    c.setBook(book);
    c.open();
    QVERIFY(c.recordIds()->stored());
    other(book, "DELETE FROM varnel_record_uid WHERE record_id % 7 = 0");
    other(book, "UPDATE varnel_record_uid SET uid = 'custom-' || record_id, rev = '20200101T000000Z' "
                "WHERE record_id % 11 = 0");
    const QMap<qint64, QString> before = uidsOf(book);
    const QList<qint64> keys = keysOf(book);
    QVERIFY(keys.size() > 6000);

    const RowStore rows = c.fetch(Selection(), {QStringLiteral("Surname"), QStringLiteral("Firstname")});
    QVector<RecordIds::Identity> all;
    for (int row = 0; row < rows.size(); ++row) {
        RecordIds::Identity r;
        r.key = rows.key(row);
        r.surname = rows.value(row, 0);
        r.firstname = rows.value(row, 1);
        all << r;
    }
    // A few at a time first, then all of them.
    QVector<RecordIds::Identity> few = all.mid(0, 300);
    c.recordIds()->identify(few);
    c.recordIds()->identify(all);
    QCOMPARE(all.size(), keys.size());
    for (int i = 0; i < all.size(); ++i) {
        const RecordIds::Identity &r = all.at(i);
        const QString expected = r.key % 7 == 0
                                     ? RecordIds::derived(r.key, r.surname, r.firstname, QVariant())
                                     : before.value(r.key);
        QVERIFY2(!expected.isEmpty(), qPrintable(QString::number(r.key)));
        QCOMPARE(r.uid, expected);
        if (r.key % 11 == 0 && r.key % 7 != 0)
            QCOMPARE(r.rev, QStringLiteral("20200101T000000Z"));
        else
            QVERIFY2(!r.rev.isEmpty(), qPrintable(QString::number(r.key)));
        if (i < few.size()) {
            QCOMPARE(few.at(i).uid, r.uid);
            QCOMPARE(few.at(i).rev, r.rev);
        }
    }
    // The missing ones were given theirs and kept.
    QCOMPARE(uidsOf(book).size(), keys.size());
}

QTEST_MAIN(RecordIdsTest)
#include "tst_recordids.moc"
