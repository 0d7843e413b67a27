// Undo and redo of the changes made to an open book, and the trash of
// deleted people, on a book file and on a server book.
#include "TestSupport.h"

#include "exchange/Csv.h"
#include "exchange/ImportMatch.h"
#include "exchange/ImportPlan.h"
#include "platform/VarnelError.h"
#include "store/AddressBook.h"
#include "store/AddressFields.h"
#include "store/BookConnection.h"
#include "store/BookHistory.h"
#include "store/BookQuery.h"
#include "store/BookTransfer.h"
#include "store/Trash.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using TestServer::emptyDatabase;

namespace {

// The sample book, as a file or copied to a database of the test server.
QString sampleBook(const QTemporaryDir &dir, bool server, const QString &database)
{
    const QString file = copyOfSample(dir);
    if (!server)
        return file;
    const QString uri = emptyDatabase(database);
    BookTransfer::copy(file, uri, true, QStringLiteral(VARNEL_PROGRAM_DIR "/NewFile.vdf"));
    return uri;
}

// Every record with its number, its values and its UID, sorted: a person
// who comes back whole comes back with all three.
QStringList snapshot(BookConnection &c)
{
    QStringList columns = AddressFields::storedNames();
    columns << QStringLiteral("uid");
    QStringList rows;
    for (const BookConnection::Row &r :
         c.select(QStringLiteral("SELECT h.*, u.uid FROM HomeAd h LEFT JOIN varnel_record_uid u ON "
                                 "u.record_id = h.\"ID\""),
                  columns)
             .rows) {
        QStringList v{QString::number(r.key)};
        for (const QVariant &x : r.values)
            v << (x.isNull() ? QStringLiteral("<null>") : x.toString());
        rows << v.join('|');
    }
    rows.sort();
    return rows;
}

struct OpenBook
{
    AddressBook book;
    explicit OpenBook(const QString &address)
    {
        book.useFile(address);
        book.reconnect();
    }
    BookConnection *connection() { return book.connection(); }
    BookQuery *query() { return book.query(); }
    BookHistory *history() { return book.history(); }
    Trash *trash() { return book.connection()->trash(); }
    QStringList state() { return snapshot(*connection()); }
    // Makes the first record of that surname the current one.
    void moveTo(const QString &surname)
    {
        for (int row = 0; row < query()->recordCount(); ++row)
            if (query()->displayText(row, AddressFields::Surname) == surname) {
                query()->moveTo(row);
                return;
            }
        QFAIL(qPrintable("No " + surname + " in the book"));
    }
    QVector<QVariant> currentValues()
    {
        QVector<QVariant> v;
        for (int f = 0; f < AddressFields::StoredCount; ++f) {
            const QString text = query()->displayText(f);
            v << (f == AddressFields::Birthday ? query()->fieldValue(f) : QVariant(text));
        }
        return v;
    }
};

QString csvFile(const QTemporaryDir &dir, const QByteArray &text)
{
    const QString path = dir.filePath(QStringLiteral("people.csv"));
    putFile(path, text);
    return path;
}

QVector<QVariant> storedValues(BookConnection &c, qint64 key)
{
    const BookConnection::Result r =
        c.select(QStringLiteral("SELECT * FROM HomeAd WHERE \"ID\" = %1").arg(key), AddressFields::storedNames());
    return r.rows.empty() ? QVector<QVariant>() : r.rows.front().values;
}

QString runBook(const QStringList &args, int *exitCode, QString *errors = nullptr)
{
    QProcess p;
    p.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"), args);
    p.waitForFinished(60000);
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (errors)
        *errors = QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class UndoTest : public QObject
{
    Q_OBJECT
private slots:
    void eachKindOfStep_data();
    void eachKindOfStep();
    void manyStepsBackAndForth();
    void typingNotSavedIsUndoneFirst();
    void undoRefusedWhenChangedElsewhere();
    void trashAcrossReopen();
    void oldEntriesArePurged();
    void restoreRefusedWhenUidInBook();
    void bookCommand();
};

void UndoTest::eachKindOfStep_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("server");
    for (const bool server : {false, true})
        for (const char *step : {"edit", "new record", "delete", "import", "merge", "restore"})
            QTest::addRow("%s %s", server ? "server" : "file", step) << QString::fromLatin1(step) << server;
}

// Each kind of step is taken back whole and done again whole, as one step,
// with the people's numbers and UIDs as they were.
void UndoTest::eachKindOfStep()
{
    QFETCH(QString, step);
    QFETCH(bool, server);
    if (server)
        REQUIRE_SERVER();
    QTemporaryDir dir;
    const QString address = sampleBook(dir, server, QStringLiteral("undo_steps"));
    OpenBook b(address);
    BookConnection *c = b.connection();
    const QStringList columns = AddressFields::storedNames();
    QVERIFY(b.trash() && b.trash()->writable());
    if (step == QLatin1String("restore")) {
        // A person restored from the trash: undo puts them back in it.
        b.moveTo(QStringLiteral("Carter"));
        b.query()->deleteRecord();
        b.history()->clear();
    }
    const QStringList before = b.state();
    const int trashBefore = int(b.trash()->entries().size());

    if (step == QLatin1String("edit")) {
        b.moveTo(QStringLiteral("Barnes"));
        b.query()->setFieldText(AddressFields::Town, QStringLiteral("Swansea"));
        b.query()->setFieldText(AddressFields::Notes, QStringLiteral("Moved\nin May"));
        b.query()->post();
    } else if (step == QLatin1String("new record")) {
        b.query()->insert();
        b.query()->setFieldText(AddressFields::Surname, QStringLiteral("Newman"));
        b.query()->setFieldText(AddressFields::Firstname, QStringLiteral("Ann"));
        b.query()->post();
    } else if (step == QLatin1String("delete")) {
        b.moveTo(QStringLiteral("Bell"));
        b.query()->deleteRecord();
    } else if (step == QLatin1String("import")) {
        // New people and a known one whose town differs, updated.
        CsvReader source(csvFile(dir, "Surname,Firstname,Midname,Email,Town\n"
                                      "Abbot,Henry,James,henry.abbot@example.org,Reading\n"
                                      "Newman,Ann,,,Leeds\nNewman,Bob,,,York\nOkafor,Chidi,,,Leeds\n"));
        ImportPlan plan(source);
        plan.matchAgainst(std::make_shared<ImportMatch::BookIndex>(*c));
        plan.matches().onDiffering = ImportMatch::OnMatch::Update;
        plan.scan();
        const qint64 written = plan.apply(*c);
        QCOMPARE(plan.updated(), 1);
        QCOMPARE(written, 3);
    } else if (step == QLatin1String("merge")) {
        // As the duplicates window merges: one record takes the values, the
        // others go, in one transaction.
        b.moveTo(QStringLiteral("Abbot"));
        const qint64 kept = b.query()->keyOf(b.query()->recNo());
        const QVector<QVariant> keptBefore = storedValues(*c, kept);
        b.moveTo(QStringLiteral("Clarke"));
        const qint64 gone = b.query()->keyOf(b.query()->recNo());
        QVector<QVariant> merged = keptBefore;
        merged[AddressFields::Notes] = QStringLiteral("Surname: Clarke");
        BookConnection::Transaction t(*c);
        c->updateRow(kept, columns, keptBefore, merged);
        c->deleteRow(gone, columns, storedValues(*c, gone), BookConnection::Removal::Gone);
        t.commit();
    } else if (step == QLatin1String("restore")) {
        QCOMPARE(b.trash()->entries().size(), 1);
        c->restore(b.trash()->entries().first().id);
    }
    const QStringList after = b.state();
    const int trashAfter = int(b.trash()->entries().size());
    QVERIFY(after != before);
    QCOMPARE(b.history()->undoCount(), 1);
    QVERIFY(!b.history()->undoText().isEmpty());

    b.book.undo();
    QCOMPARE(b.state(), before);
    QCOMPARE(b.trash()->entries().size(), trashBefore);
    QCOMPARE(b.history()->undoCount(), 0);
    QCOMPARE(b.history()->redoCount(), 1);
    // The main query shows the book as it is now.
    QCOMPARE(b.query()->recordCount(), before.size());

    b.book.redo();
    QCOMPARE(b.state(), after);
    QCOMPARE(b.trash()->entries().size(), trashAfter);
    QCOMPARE(b.query()->recordCount(), after.size());

    b.book.undo();
    QCOMPARE(b.state(), before);

    // What the undo left is the book as another program reads it.
    b.book.disconnect();
    OpenBook again(address);
    QCOMPARE(again.state(), before);
    // Closing the book ends its history.
    QCOMPARE(b.history()->undoCount() + b.history()->redoCount(), 0);
}

// Twenty-five saves from different records are taken back one by one to
// the book as it was, and done again to the book as it became.
void UndoTest::manyStepsBackAndForth()
{
    QTemporaryDir dir;
    OpenBook b(copyOfSample(dir));
    const QStringList start = b.state();
    QVector<QStringList> states{start};
    for (int i = 0; i < 25; ++i) {
        b.query()->moveTo(i % 7);
        b.query()->setFieldText(AddressFields::Flag, QStringLiteral("s%1").arg(i));
        b.query()->post();
        states << b.state();
    }
    QCOMPARE(b.history()->undoCount(), 25);
    for (int i = 25; i > 0; --i) {
        b.book.undo();
        QCOMPARE(b.state(), states.at(i - 1));
    }
    QVERIFY(!b.history()->canUndo());
    for (int i = 1; i <= 25; ++i) {
        b.book.redo();
        QCOMPARE(b.state(), states.at(i));
    }
    // A new change after an undo ends what could be redone.
    b.book.undo();
    b.query()->moveTo(3);
    b.query()->setFieldText(AddressFields::Flag2, QStringLiteral("x"));
    b.query()->post();
    QVERIFY(!b.history()->canRedo());
}

void UndoTest::typingNotSavedIsUndoneFirst()
{
    QTemporaryDir dir;
    OpenBook b(copyOfSample(dir));
    b.moveTo(QStringLiteral("Barnes"));
    b.query()->setFieldText(AddressFields::Town, QStringLiteral("Swansea"));
    b.query()->post();
    b.query()->setFieldText(AddressFields::Town, QStringLiteral("Newport"));
    QCOMPARE(b.query()->state(), DataSetState::Edit);
    b.book.undo();
    // The typing went; the saved change stays, and is next.
    QCOMPARE(b.query()->state(), DataSetState::Browse);
    QCOMPARE(b.query()->displayText(AddressFields::Town), QStringLiteral("Swansea"));
    QCOMPARE(b.history()->undoCount(), 1);
    b.book.undo();
    QCOMPARE(b.query()->displayText(AddressFields::Surname), QStringLiteral("Barnes"));
    QCOMPARE(b.query()->displayText(AddressFields::Town), QStringLiteral("Cardiff"));
}

// A record another program changed since is not overwritten by an undo:
// the undo is refused whole, and stays to be tried again.
void UndoTest::undoRefusedWhenChangedElsewhere()
{
    QTemporaryDir dir;
    const QString path = copyOfSample(dir);
    OpenBook b(path);
    // One step touching two records: the first is free, the second changed
    // elsewhere; neither is taken back.
    b.moveTo(QStringLiteral("Abbot"));
    const qint64 abbot = b.query()->keyOf(b.query()->recNo());
    b.moveTo(QStringLiteral("Baker"));
    const qint64 baker = b.query()->keyOf(b.query()->recNo());
    {
        BookConnection *c = b.connection();
        const QStringList columns = AddressFields::storedNames();
        BookConnection::Transaction t(*c);
        for (qint64 key : {abbot, baker}) {
            const QVector<QVariant> was = storedValues(*c, key);
            QVector<QVariant> now = was;
            now[AddressFields::Flag] = QStringLiteral("both");
            c->updateRow(key, columns, was, now);
        }
        t.commit();
    }
    BookConnection other;
    other.setBook(path);
    const QVector<QVariant> was = storedValues(other, baker);
    QVector<QVariant> now = was;
    now[AddressFields::Town] = QStringLiteral("Elsewhere");
    other.updateRow(baker, AddressFields::storedNames(), was, now);
    other.close();

    const QStringList before = b.state();
    QVERIFY(!errorOf([&] { b.book.undo(); }).isEmpty());
    QCOMPARE(b.state(), before);
    QCOMPARE(b.history()->undoCount(), 1);
    QCOMPARE(b.history()->redoCount(), 0);
}

// The trash is kept in the book: what was deleted is there after the book
// is closed and opened again, and comes back whole from there.
void UndoTest::trashAcrossReopen()
{
    QTemporaryDir dir;
    const QString path = copyOfSample(dir);
    QStringList start;
    qint64 bellKey = -1;
    {
        OpenBook b(path);
        start = b.state();
        b.moveTo(QStringLiteral("Bell"));
        bellKey = b.query()->keyOf(b.query()->recNo());
        b.query()->deleteRecord();
        b.moveTo(QStringLiteral("Carter"));
        b.query()->deleteRecord();
        QCOMPARE(b.query()->recordCount(), start.size() - 2);
    }
    // HomeAd as other tools see it: the people are gone from it.
    QCOMPARE(rowsInFile(path, QStringLiteral("WHERE Surname IN ('Bell', 'Carter')")), 0);
    OpenBook b(path);
    const QVector<Trash::Entry> entries = b.trash()->entries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).name(), QStringLiteral("Thomas Carter")); // the latest first
    QCOMPARE(entries.at(1).name(), QStringLiteral("Catherine Louise Bell"));
    QCOMPARE(entries.at(1).key, bellKey);
    QVERIFY(entries.at(1).deletedAt.secsTo(QDateTime::currentDateTimeUtc()) < 600);
    QVERIFY(!b.history()->canUndo()); // a new opening, a new history

    const qint64 key = b.connection()->restore(entries.at(1).id);
    QCOMPARE(key, bellKey);
    QCOMPARE(b.trash()->entries().size(), 1);
    // Bell is back with her number, values and UID; only Carter is missing.
    QStringList expected = start;
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                                  [](const QString &r) { return r.contains(QLatin1String("|Carter|")); }),
                   expected.end());
    QCOMPARE(b.state(), expected);
    // A restore is a change like any other: undo puts her back in the trash.
    QCOMPARE(b.history()->undoText(), QStringLiteral("Restore of Catherine Louise Bell"));
    b.book.undo();
    QCOMPARE(b.trash()->entries().size(), 2);
    QCOMPARE(b.state().size(), start.size() - 2);
}

void UndoTest::oldEntriesArePurged()
{
    QTemporaryDir dir;
    const QString path = copyOfSample(dir);
    {
        OpenBook b(path);
        for (const char *who : {"Abbot", "Baker", "Barnes"}) {
            b.moveTo(QString::fromLatin1(who));
            b.query()->deleteRecord();
        }
    }
    // Deleted 31, 29 and 0 days ago.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto age = [&](const char *who, int days) {
        sqliteShell(path, QStringLiteral("UPDATE varnel_trash SET deleted_at = '%1' WHERE fields LIKE '%\"%2\"%'")
                              .arg(now.addDays(-days).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")),
                                   QString::fromLatin1(who)));
    };
    age("Abbot", 31);
    age("Baker", 29);
    OpenBook b(path);
    QStringList left;
    for (const Trash::Entry &e : b.trash()->entries())
        left << e.values.at(AddressFields::Surname).toString();
    QCOMPARE(left, (QStringList{"Barnes", "Baker"}));
    QCOMPARE(sqliteShell(path, QStringLiteral("SELECT count(*) FROM varnel_trash")).trimmed(), QStringLiteral("2"));
}

// A person the book holds again (a sync brought them back, or another
// program restored them) is not restored a second time.
void UndoTest::restoreRefusedWhenUidInBook()
{
    QTemporaryDir dir;
    OpenBook b(copyOfSample(dir));
    b.moveTo(QStringLiteral("Bell"));
    b.query()->deleteRecord();
    const qint64 id = b.trash()->entries().first().id;
    b.connection()->restore(id);
    b.query()->refresh();
    b.moveTo(QStringLiteral("Bell"));
    b.query()->deleteRecord();
    const Trash::Entry second = b.trash()->entries().first();
    b.book.undo(); // Bell is back from the delete's own undo
    QCOMPARE(b.trash()->entries().size(), 0);
    // A trash entry for a UID the book holds, as another program could leave.
    b.trash()->put(12345, second.uid, second.values);
    const QString why = errorOf([&] { b.connection()->restore(b.trash()->entries().first().id); });
    QVERIFY2(why.contains(QLatin1String("in the book already")), qPrintable(why));
    QCOMPARE(rowsInFile(b.book.fileInUse(), QStringLiteral("WHERE Surname = 'Bell'")), 1);
}

void UndoTest::bookCommand()
{
    QTemporaryDir dir;
    const QString path = copyOfSample(dir);
    QStringList start;
    {
        OpenBook b(path);
        start = b.state();
        b.moveTo(QStringLiteral("Chowdhury"));
        b.query()->deleteRecord();
    }
    int code = -1;
    QString errors;
    const QString listed = runBook({QStringLiteral("trash"), path}, &code, &errors);
    QCOMPARE(code, 0);
    const QStringList lines = listed.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    const QStringList parts = lines.first().split('\t');
    QCOMPARE(parts.size(), 5);
    QCOMPARE(parts.at(2), QStringLiteral("Ayesha Chowdhury"));
    QCOMPARE(parts.at(3), QStringLiteral("Leicester"));

    QCOMPARE(runBook({QStringLiteral("restore"), path, QStringLiteral("999")}, &code, &errors), QString());
    QCOMPARE(code, 1);
    QVERIFY2(errors.contains(QLatin1String("999")), qPrintable(errors));
    runBook({QStringLiteral("restore"), path, QStringLiteral("x")}, &code);
    QCOMPARE(code, 2);

    const QString restored = runBook({QStringLiteral("restore"), path, parts.at(0)}, &code, &errors);
    QCOMPARE(code, 0);
    QVERIFY2(restored.contains(QLatin1String("Ayesha Chowdhury")), qPrintable(restored));
    OpenBook b(path);
    QCOMPARE(b.state(), start);
    runBook({QStringLiteral("trash"), path}, &code, &errors);
    QCOMPARE(code, 0);
    QVERIFY2(errors.contains(QLatin1String("Nobody was deleted")), qPrintable(errors));
}

QTEST_MAIN(UndoTest)
#include "tst_undo.moc"
