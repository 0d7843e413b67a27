// Contact files as first-class things: a file imported twice does not double
// the book (matching, in the import window and varnel-book), every record's
// UID goes out in a vCard and comes back in, LDIF in and out, and opening or
// dropping a contact file starts its import.
#include "TestSupport.h"

#include "app/HomeGrid.h"
#include "exchange/Exchange.h"
#include "exchange/ImportMatch.h"
#include "exchange/ImportPlan.h"
#include "exchange/ImportWindow.h"
#include "exchange/Ldif.h"
#include "platform/StartupBook.h"
#include "platform/VarnelError.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "store/RecordIds.h"
#include "store/Selection.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QtTest>

using namespace AddressFields;
using ImportMatch::Kind;
using ImportMatch::OnMatch;

namespace {
// The folder of sample contact files; it ends in a slash so a file name can be appended.
const QString kData = QStringLiteral(VARNEL_TEST_DATA "/exchange/");
const QString kTool = QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book");

// The book's UIDs, by record number, as another tool reads them.
QMap<qint64, QString> uidsOf(const QString &path)
{
    QMap<qint64, QString> uids;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "uids");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec("SELECT record_id, uid FROM varnel_record_uid");
        while (q.next())
            uids.insert(q.value(0).toLongLong(), q.value(1).toString());
    }
    QSqlDatabase::removeDatabase("uids");
    return uids;
}

// The file's record count, the three match kinds found by the scan, and what apply then added and
// updated.
struct Outcome
{
    qint64 read = 0, fresh = 0, same = 0, differing = 0, added = 0, updated = 0;
    QStringList problems;
};

// Imports a file into a book as the import window does: matched first.
Outcome import(const QString &book, const QString &file, OnMatch onDiffering = OnMatch::Skip,
               const QHash<qint64, OnMatch> &chosen = {})
{
    // Order matters: matching is attached and onDiffering set before the scan. Per-record choices
    // are set after it, keyed by the record's place in the file from 0. Any problem leaves added
    // and updated at 0.
    Outcome o;
    BookConnection c;
    c.setBook(book);
    const std::unique_ptr<RecordSource> source = Exchange::open(file, Exchange::formatOf(file));
    ImportPlan plan(*source);
    plan.matchAgainst(std::make_shared<ImportMatch::BookIndex>(c));
    plan.matches().onDiffering = onDiffering;
    plan.scan();
    plan.matches().chosen = chosen;
    for (const ImportNote &p : plan.problems())
        o.problems << p.where + ": " + p.message;
    o.read = plan.count();
    o.fresh = plan.matches().count(Kind::New);
    o.same = plan.matches().count(Kind::Same);
    o.differing = plan.matches().count(Kind::Differs);
    if (o.problems.isEmpty()) {
        o.added = plan.apply(c);
        o.updated = plan.updated();
    }
    return o;
}

// The file is closed as f goes out of scope, so its text is on disk once the path is returned.
QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return f.fileName();
}

// Standard output and error are joined, so checks need not know which stream a line went to.
int run(const QStringList &args, QString *said = nullptr)
{
    QProcess p;
    p.start(kTool, args);
    p.waitForFinished(60000);
    if (said)
        *said = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitCode();
}

// Four people in a book, then a file with one of them as she is, two
// changed (one renamed, found by the UID of its card) and one new.
const QByteArray kBefore =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nEMAIL:ann@example.org\r\n"
    "ADR;TYPE=HOME:;;1 High St;Bath;;BA1 1AA;\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Stone;Bob;;;\r\nTEL;TYPE=CELL:07700 900001\r\n"
    "ADR;TYPE=HOME:;;2 Low Rd;Wells;;BA5 2BB;\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:dan-ford-1\r\nN:Ford;Dan;;;\r\n"
    "END:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Keep;Kim;;;\r\nTEL:01632 960000\r\nNOTE:Likes tea\r\n"
    "END:VCARD\r\n";
const QByteArray kAfter =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nEMAIL:Ann@Example.ORG\r\n"
    "ADR;TYPE=HOME:;;1 High St;Bath;;BA1 1AA;\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Stone;Bob;;;\r\nTEL;TYPE=CELL:+44 7700 900001\r\n"
    "ADR;TYPE=HOME:;;2 Low Rd;Frome;;BA5 2BB;\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:dan-ford-1\r\nN:Ford;Daniel;;;\r\n"
    "END:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Diaz;Cara;;;\r\nEND:VCARD\r\n";

// Chooses `text` in a drop-down list as a user does: opens it, clicks the item.
void pick(QComboBox *box, const QString &text)
{
    // An item that is missing throws, which fails the calling test with the box's object name.
    const int i = box->findText(text);
    if (i < 0)
        throw std::runtime_error("no item " + text.toStdString() + " in " +
                                 box->objectName().toStdString());
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *list = box->view();
    if (!QTest::qWaitForWindowExposed(list->window()))
        throw std::runtime_error("the list of " + box->objectName().toStdString() +
                                 " did not open");
    const QModelIndex item = list->model()->index(i, box->modelColumn(), list->rootIndex());
    // Scrolling first keeps the item's rectangle inside the list's viewport, where the click
    // lands.
    list->scrollTo(item);
    const QPoint at = list->visualRect(item).center();
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Runs `step` on the import window as soon as it is on show (from inside its
// own event loop), and closes it afterwards whatever the step did.
void whenImportShows(std::function<void(ImportWindow *)> step, std::shared_ptr<bool> seen)
{
    // The window is modal and its exec blocks the caller, so a 20 ms timer polls from inside the
    // window's own loop. Once it finds the window, it stops and deletes itself. The flag is set
    // before the step, so a step that fails still counts as the window having shown.
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, step, seen] {
        auto *w = qobject_cast<ImportWindow *>(QApplication::activeModalWidget());
        if (!w)
            return;
        timer->stop();
        timer->deleteLater();
        *seen = true;
        step(w);
        // Rejecting ends the modal loop, which lets the call that opened the window return.
        if (w->isVisible())
            w->reject();
    });
    timer->start();
}

// The import window's steps of a user who imports what it shows.
void importAll(ImportWindow *w)
{
    // A summary starting "Added " shows the import went through; Cancel then closes the window.
    QTest::mouseClick(named<QPushButton>(w, "btnImport"), Qt::LeftButton);
    QVERIFY2(named<QLabel>(w, "lbSummary")->text().startsWith("Added "),
             qPrintable(named<QLabel>(w, "lbSummary")->text()));
    QTest::mouseClick(named<QPushButton>(w, "btnCancel"), Qt::LeftButton);
}

// Runs the script with the file as its first argument and returns the non-empty lines it prints. A
// non-zero exit throws with python3's error text.
QStringList lines(const QString &python, const QString &file)
{
    QProcess p;
    p.start("/usr/bin/python3", {"-c", python, file});
    p.waitForFinished(60000);
    if (p.exitCode() != 0)
        throw std::runtime_error(("python3: " + p.readAllStandardError()).toStdString());
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// True only when python3 started, exited normally and could import the module.
bool haveVobject()
{
    QProcess p;
    p.start("/usr/bin/python3", {"-c", "import vobject"});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class ContactFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void importedTwiceAddsNobody_data();
    void importedTwiceAddsNobody();
    void matchedPeopleInThreeGroups();
    void differentOnesAreUpdatedAddedOrSkipped();
    void commandLineOnMatch();
    void importWindowShowsTheGroups();
    void uidsGoOutInVCardsAndComeBack();
    void ldifAsThunderbirdWritesIt();
    void ldifThatIsNoAddressBook_data();
    void ldifThatIsNoAddressBook();
    void ldifRoundTrip();
    void exportWindowOffersLdif();
    void openFileOnAContactFileImportsIt();
    void droppedContactFilesAreImported();
    void contactFileOnTheCommandLineIsImported();
};

void ContactFilesTest::importedTwiceAddsNobody_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("people");
    // A count of 0 means the number read from that file is not checked.
    QTest::newRow("phone vCard") << "phone.vcf" << 5;
    QTest::newRow("Thunderbird CSV") << "thunderbird-book.csv" << 3;
    QTest::newRow("Google CSV") << "google.csv" << 0;
    QTest::newRow("Thunderbird LDIF") << "thunderbird-book.ldif" << 4;
    QTest::newRow("vCard 3.0") << "v30.vcf" << 2;
    QTest::newRow("vCard 2.1") << "v21.vcf" << 0;
}

void ContactFilesTest::importedTwiceAddsNobody()
{
    QFETCH(QString, file);
    QFETCH(int, people);
    QTemporaryDir dir;
    const QString book = copyOfSample(dir);
    const int before = rowsOfBook(book).size();
    const Outcome first = import(book, kData + file);
    QVERIFY2(first.problems.isEmpty(), qPrintable(first.problems.join('\n')));
    if (people)
        QCOMPARE(first.read, qint64(people));
    // Nothing in these files matches the sample book, so the first import adds everything it
    // reads.
    QCOMPARE(first.same + first.differing, 0);
    QCOMPARE(first.added, first.read);
    const QStringList once = rowsOfBook(book);
    QCOMPARE(once.size(), before + int(first.read));

    // The second time every person is already here, and identical.
    const Outcome second = import(book, kData + file);
    QCOMPARE(second.same, first.read);
    QCOMPARE(second.fresh + second.differing, 0);
    QCOMPARE(second.added, 0);
    QCOMPARE(second.updated, 0);
    QCOMPARE(rowsOfBook(book), once);

    // varnel-book the same, whatever it is told to do with different ones.
    for (const char *onMatch : {"skip", "update", "add"}) {
        QString said;
        QCOMPARE(run({"import", book, kData + file, "--on-match", onMatch}, &said), 0);
        QVERIFY2(
            said.contains("Records written: 0") &&
                said.contains(
                    QStringLiteral("Already here and identical, left out: %1").arg(first.read)),
            qPrintable(said));
    }
    QCOMPARE(rowsOfBook(book), once);
}

void ContactFilesTest::matchedPeopleInThreeGroups()
{
    QTemporaryDir dir;
    const QString book = copyOfBlankBook(dir);
    // A blank book with the four people of kBefore.
    QCOMPARE(import(book, write(dir, "before.vcf", kBefore)).added, 4);
    const QString after = write(dir, "after.vcf", kAfter);

    BookConnection c;
    c.setBook(book);
    const std::unique_ptr<RecordSource> source = Exchange::open(after, Exchange::Format::VCard);
    ImportPlan plan(*source);
    plan.matchAgainst(std::make_shared<ImportMatch::BookIndex>(c));
    plan.scan();
    const ImportMatch::Matches &m = plan.matches();
    // Ann, her e-mail address in other letter case: identical.
    QCOMPARE(m.kind(0), Kind::Same);
    QCOMPARE(m.count(Kind::Same), 1);
    // Bob (the same mobile written another way) moved to Frome; Dan, found
    // by his card's UID, is Daniel now.
    QCOMPARE(m.kind(1), Kind::Differs);
    QCOMPARE(m.kind(2), Kind::Differs);
    QCOMPARE(m.count(Kind::Differs), 2);
    QCOMPARE(m.differing.size(), 2);
    // Differing entries follow file order, Bob before Dan. Each entry lists the fields that differ
    // and a "name, town" summary of both sides.
    QCOMPARE(m.differing[0].fields, QStringList{"Town"});
    QCOMPARE(m.differing[0].incoming, QStringLiteral("Bob Stone, Frome"));
    QCOMPARE(m.differing[0].inBook, QStringLiteral("Bob Stone, Wells"));
    QCOMPARE(m.differing[1].fields, QStringList{"Firstname"});
    // Cara is new.
    QCOMPARE(m.kind(3), Kind::New);
    // Under the default Skip only the new person is added, and nothing is updated.
    QCOMPARE(m.toAdd(), 1);
    QCOMPARE(m.toUpdate(), 0);
}

void ContactFilesTest::differentOnesAreUpdatedAddedOrSkipped()
{
    QTemporaryDir dir;
    const QString before = write(dir, "before.vcf", kBefore),
                  after = write(dir, "after.vcf", kAfter);
    // Each case gets its own blank book with kBefore imported, so the cases cannot affect each
    // other.
    auto fresh = [&](const QString &name) {
        const QString book = copyOfBlankBook(dir, name);
        import(book, before);
        return book;
    };

    // Skip (the default): only Cara comes in.
    const QString skipped = fresh("skip.vdf");
    // Record numbers from this book are later looked up in the update book, which is built the
    // same way from a blank book.
    const QMap<qint64, QString> uids = uidsOf(skipped);
    QStringList rows = rowsOfBook(skipped);
    Outcome o = import(skipped, after);
    QCOMPARE(o.added, 1);
    QCOMPARE(o.updated, 0);
    // The expected rows are the old ones plus Cara's, sorted to the order the comparison needs.
    rows << rowsOfBook(skipped).filter("Diaz");
    rows.sort();
    QCOMPARE(rowsOfBook(skipped), rows);

    // Update: Bob's town and Dan's first name change, nothing else of them;
    // their records keep their UIDs.
    const QString updated = fresh("update.vdf");
    o = import(updated, after, OnMatch::Update);
    QCOMPARE(o.added, 1);
    QCOMPARE(o.updated, 2);
    const QString all = rowsOfBook(updated).join('\n');
    // Only Town changed. The mobile stays as stored, "07700 900001", rather than taking the file's
    // +44 form.
    QVERIFY2(all.contains("Stone|<null>|Bob|2 Low Rd|<null>|<null>|Frome|<null>|BA5 "
                          "2BB|<null>|<null>|07700 900001|"),
             qPrintable(all));
    QVERIFY(all.contains("Ford|<null>|Daniel|"));
    QVERIFY(!all.contains("|Dan|"));
    QCOMPARE(rowsOfBook(updated).size(), 5);
    const QMap<qint64, QString> after2 = uidsOf(updated);
    // Every record except Dan keeps a UID under the same record number.
    for (auto it = uids.cbegin(); it != uids.cend(); ++it)
        if (it.value() != QLatin1String("dan-ford-1"))
            QCOMPARE(after2.value(it.key()).isEmpty(), false);
    QVERIFY(after2.values().contains("dan-ford-1"));

    // Add: both come in as new people; Daniel gets a UID of his own, since
    // Dan keeps the card's.
    const QString added = fresh("add.vdf");
    o = import(added, after, OnMatch::Add);
    // Bob, Daniel and Cara all come in new: 4 + 3 = 7 rows and 7 UIDs, with "dan-ford-1" held
    // once.
    QCOMPARE(o.added, 3);
    QCOMPARE(rowsOfBook(added).size(), 7);
    QCOMPARE(uidsOf(added).size(), 7);
    QCOMPARE(uidsOf(added).values().count("dan-ford-1"), 1);

    // One by one: Bob updated, Dan skipped.
    const QString chosen = fresh("chosen.vdf");
    // Place 1 is Bob, set to Update. Dan, at place 2, falls back to Skip.
    o = import(chosen, after, OnMatch::Skip, {{1, OnMatch::Update}});
    QCOMPARE(o.updated, 1);
    QVERIFY(rowsOfBook(chosen).join('\n').contains("|Frome|"));
    QVERIFY(rowsOfBook(chosen).join('\n').contains("Ford|<null>|Dan|"));

    // An update adds the notes lines a record lacks and keeps its own.
    const QString notes = fresh("notes.vdf");
    // The card's escaped "\n" makes a two-line note. Kim's "Likes tea" is kept and "Allergic to
    // nuts" is added beneath it.
    o = import(notes,
               write(dir, "notes.vcf",
                     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Keep;Kim;;;\r\nTEL:01632 960000\r\n"
                     "NOTE:Likes tea\\nAllergic to nuts\r\n"
                     "END:VCARD\r\n"),
               OnMatch::Update);
    QCOMPARE(o.updated, 1);
    QVERIFY(rowsOfBook(notes).join('\n').contains("Likes tea\nAllergic to nuts|"));
}

void ContactFilesTest::commandLineOnMatch()
{
    QTemporaryDir dir;
    const QString book = copyOfBlankBook(dir);
    const QString before = write(dir, "before.vcf", kBefore),
                  after = write(dir, "after.vcf", kAfter);
    QString said;
    QCOMPARE(run({"import", book, before}, &said), 0);
    QCOMPARE(run({"import", book, after, "--dry-run"}, &said), 0);
    QVERIFY2(said.contains("New: 1") && said.contains("Already here and identical, left out: 1") &&
                 said.contains("Already here but different: 2") &&
                 said.contains(
                     "after.vcf, card 2 (line 7): Bob Stone, Frome (differs in Town): skipped") &&
                 said.contains("(1 record would be added, 0 updated)"),
             qPrintable(said));
    // A dry run writes nothing: the book still holds 4.
    QCOMPARE(rowsOfBook(book).size(), 4);
    QCOMPARE(run({"import", book, after, "--on-match", "update"}, &said), 0);
    QVERIFY2(said.contains("Records written: 1") && said.contains("Records updated: 2"),
             qPrintable(said));
    QVERIFY(rowsOfBook(book).join('\n').contains("|Frome|"));
    // An unknown --on-match value is a usage error, exit code 2.
    QCOMPARE(run({"import", book, after, "--on-match", "maybe"}, &said), 2);
    QVERIFY2(said.contains("--on-match is skip, update or add, not 'maybe'"), qPrintable(said));
    QCOMPARE(run({"import", book, after, "--on-match", "add"}, &said), 0);
    // After the update everyone matches, so Add has no different ones to add. 4 + Cara = 5.
    QVERIFY2(said.contains("Records written: 0"), qPrintable(said)); // all identical now
    QCOMPARE(rowsOfBook(book).size(), 5);
}

void ContactFilesTest::importWindowShowsTheGroups()
{
    QTemporaryDir dir;
    const QString book = copyOfBlankBook(dir);
    import(book, write(dir, "before.vcf", kBefore));
    BookConnection c;
    c.setBook(book);
    ImportWindow w(&c, write(dir, "after.vcf", kAfter));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *summary = named<QLabel>(&w, "lbSummary");
    QVERIFY2(
        summary->text().startsWith("1 record will be added to book.vdf.") &&
            summary->text().contains("1 already there and identical: left out. 2 already there "
                                     "but different: 0 updated, 0 added as new, 2 skipped."),
        qPrintable(summary->text()));
    // The matches panel shows because the file has people already in the book.
    QVERIFY(named<QWidget>(&w, "pnMatches")->isVisible());
    QCOMPARE(named<QLabel>(&w, "lbMatches")->text(),
             QStringLiteral("Already in the book: 1 identical (left out), 2 different."));
    auto *list = named<QTreeWidget>(&w, "tvMatches");
    // The different ones are listed first, with their number in the heading; the identical ones
    // come second.
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Already here but different: 2"));
    QCOMPARE(list->topLevelItem(0)->child(0)->text(0), QStringLiteral("Bob Stone, Frome"));
    QCOMPARE(list->topLevelItem(0)->child(0)->text(1), QStringLiteral("Bob Stone, Wells"));
    QCOMPARE(list->topLevelItem(0)->child(0)->text(2), QStringLiteral("Town"));
    QCOMPARE(list->topLevelItem(1)->text(0),
             QStringLiteral("Already here and identical, left out: 1"));
    QCOMPARE(list->topLevelItem(1)->child(0)->text(0), QStringLiteral("Ann Lee, Bath"));

    // Beside the people, the one chosen as the book will hold them; a click
    // on another shows that one.
    auto *person = named<QTableWidget>(&w, "tbPerson");
    // The person table as "field=value" pairs, in row order.
    const auto shown = [person] {
        QStringList out;
        for (int r = 0; r < person->rowCount(); ++r)
            out << person->item(r, 0)->text() + '=' + person->item(r, 1)->text();
        return out.join(' ');
    };
    // Ann's e-mail appears as the file writes it, in its own letter case.
    QCOMPARE(shown(), QStringLiteral("Surname=Lee Firstname=Ann Address1=1 High St Town=Bath "
                                     "PostCode=BA1 1AA Email=Ann@Example.ORG"));
    QVERIFY(!named<QListWidget>(&w, "lvNotes")->isVisible()); // nothing to say of the file
    auto *people = named<QListWidget>(&w, "lvRecords");
    // The fourth record, Cara.
    QTest::mouseClick(people->viewport(), Qt::LeftButton, {},
                      people->visualItemRect(people->item(3)).center());
    QCOMPARE(shown(), QStringLiteral("Surname=Diaz Firstname=Cara"));

    // The user updates them all, then leaves Dan as he is.
    auto *forAll = named<QComboBox>(&w, "cbOnMatch");
    QCOMPARE(forAll->currentText(), QStringLiteral("Skip"));
    pick(forAll, "Update the record");
    QVERIFY2(summary->text().contains("2 updated, 0 added as new, 0 skipped."),
             qPrintable(summary->text()));
    // The box for the record at place 2, Dan, which follows the choice made for all of them.
    auto *dan = named<QComboBox>(&w, "cbMatch2");
    QCOMPARE(dan->currentText(), QStringLiteral("Update the record"));
    pick(dan, "Skip");
    QVERIFY2(summary->text().contains("1 updated, 0 added as new, 1 skipped."),
             qPrintable(summary->text()));
    QSignalSpy done(&w, &ImportWindow::imported);
    QTest::mouseClick(named<QPushButton>(&w, "btnImport"), Qt::LeftButton);
    QCOMPARE(done.size(), 1);
    QVERIFY2(summary->text().startsWith("Added 1 record to book.vdf") &&
                 summary->text().endsWith("Updated 1 record."),
             qPrintable(summary->text()));
    // The window's connection is closed before the book file is read directly.
    c.close();
    const QString all = rowsOfBook(book).join('\n');
    QVERIFY(all.contains("|Frome|"));
    QVERIFY(all.contains("Ford|<null>|Dan|"));
    QVERIFY(all.contains("Diaz|<null>|Cara|"));
}

void ContactFilesTest::uidsGoOutInVCardsAndComeBack()
{
    QTemporaryDir dir;
    const QString book = copyOfSample(dir);
    BookConnection c;
    c.setBook(book);
    // The export needs an open connection.
    c.open();
    const QMap<qint64, QString> uids = uidsOf(book);
    QVERIFY(uids.size() > 10);
    const QString v3 = dir.filePath("all3.vcf"), v4 = dir.filePath("all4.vcf");
    // The export returns the number of cards written, one for each stored UID.
    QCOMPARE(
        Exchange::exportSelection(c, Selection::all(), v3, Exchange::Format::VCard, 3),
        qint64(uids.size()));
    QCOMPARE(
        Exchange::exportSelection(c, Selection::all(), v4, Exchange::Format::VCard, 4),
        qint64(uids.size()));
    c.close();

    // Every card carries its record's UID (a URN in 4.0), REV and PRODID, as
    // another program reads them.
    if (!haveVobject()) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("python3-vobject is missing (scripts/setup installs it)");
        QSKIP("python3-vobject is missing (Debian package python3-vobject)");
    }
    const QString read = QStringLiteral(
        "import sys, vobject\n"
        "for c in vobject.readComponents(open(sys.argv[1], encoding='utf-8').read()):\n"
        "    print(c.version.value, c.uid.value, c.rev.value, c.prodid.value, c.fn.value, "
        "sep='|')\n");
    const QStringList three = lines(read, v3), four = lines(read, v4);
    QCOMPARE(three.size(), uids.size());
    QCOMPARE(four.size(), uids.size());
    QSet<QString> fromCards, fromCards4;
    // REV in UTC: eight digits, a T, six digits and a Z.
    static const QRegularExpression rev(QStringLiteral("^\\d{8}T\\d{6}Z$"));
    for (const QString &card : three) {
        const QStringList v = card.split('|');
        QCOMPARE(v[0], QStringLiteral("3.0"));
        QVERIFY2(rev.match(v[2]).hasMatch(), qPrintable(card));
        QCOMPARE(v[3], QStringLiteral("-//Varnel//Varnel 3//EN"));
        fromCards << v[1];
    }
    for (const QString &card : four) {
        const QStringList v = card.split('|');
        QCOMPARE(v[0], QStringLiteral("4.0"));
        QVERIFY2(v[1].startsWith("urn:uuid:"), qPrintable(card));
        // Cuts the 9 characters of "urn:uuid:" so the 4.0 UIDs compare with the stored ones.
        fromCards4 << v[1].mid(9);
    }
    const QSet<QString> stored(uids.cbegin(), uids.cend());
    QCOMPARE(fromCards, stored);
    QCOMPARE(fromCards4, stored);

    // Imported into another book, each person keeps the UID of its card;
    // imported again (either version), nobody comes in twice.
    const QString other = copyOfBlankBook(dir);
    // The 3.0 cards go into an empty book. The 4.0 cards then match every one of them by UID and
    // add nobody.
    QCOMPARE(import(other, v3).added, qint64(uids.size()));
    const QMap<qint64, QString> kept = uidsOf(other);
    QCOMPARE(QSet<QString>(kept.cbegin(), kept.cend()), stored);
    const Outcome again = import(other, v4);
    QCOMPARE(again.same, qint64(uids.size()));
    QCOMPARE(again.added, 0);
    QCOMPARE(rowsOfBook(other), rowsOfBook(book));
}

void ContactFilesTest::ldifAsThunderbirdWritesIt()
{
    // Read without matching against any book; preview holds the records as the scan built them.
    LdifReader in(kData + "thunderbird-book.ldif");
    ImportPlan plan(in);
    plan.scan();
    QVERIFY2(plan.problems().isEmpty(), qPrintable(plan.problems().value(0).message));
    QCOMPARE(plan.count(), 4);
    const QVector<BookRecord> &r = plan.preview();
    // The first StoredCount fields joined by "|", with an empty field showing as nothing between
    // the bars.
    auto fields = [](const BookRecord &b) {
        QStringList v;
        for (int i = 0; i < StoredCount; ++i)
            v << b[i];
        return v.join('|');
    };
    QCOMPARE(
        fields(r[0]),
        QStringLiteral("Raman||Priya|22 Orchard Way|||Reading|Berkshire|RG1 2AB|United Kingdom|"
                       "0118 496 0123|07700 900456|priya@example.net||Book club, Tuesdays||||"));
    // Base64 values (names, a street, a two-line note), a second e-mail, a
    // work address beside the home one, a job title, a web page, a comment
    // folded over two lines inside the entry and a photo.
    QCOMPARE(
        fields(r[1]).section("|", 0, 16),
        QStringLiteral(
            "Müller||Jörg|Hauptstraße 1|Hinterhaus||Stuttgart||70173|Germany|||joerg@example.de|"
            "1970-01-02|First line\nSecond line\nE-mail: j.mueller@work.example\n"
            "Title: Buyer\nUrl: https://joerg.example\nJpegPhoto: a picture or other data "
            "(13 bytes) was left out\nAddress (work): Werkstrasse 9, Esslingen, 73728, "
            "Germany|Schwabenhaus GmbH|+49 711 1234567"));
    // "changetype: add", a nickname, a birthday without a year, a folded note.
    QCOMPARE(r[2][Surname], QStringLiteral("Nilsson"));
    QCOMPARE(r[2][WorkTel], QStringLiteral("+46 8 123 456"));
    // A birthday without a year stays out of Birthday and is kept in Notes as "--04-17".
    QCOMPARE(r[2][Birthday], QString());
    QCOMPARE(
        r[2][Notes],
        QStringLiteral("A very long note that Thunderbird folds because its line is longer than "
                       "seventy-six characters.\nNickname: Lasse\nBirthday: --04-17"));
    // Only a work address: it is the address, and Notes says so.
    QCOMPARE(r[3][Surname], QStringLiteral("Canteen"));
    QCOMPARE(r[3][Address1], QStringLiteral("3 Factory Road"));
    QCOMPARE(r[3][Town], QStringLiteral("Swindon"));
    QCOMPARE(r[3][Notes], QStringLiteral("The address above is a work address"));
    // After the scan the reader's place is the last entry it read.
    QCOMPARE(in.where(), QStringLiteral("thunderbird-book.ldif, entry 4 (line 70)"));
}

void ContactFilesTest::ldifThatIsNoAddressBook_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("message");
    // An empty text means the shipped ldif-modify.ldif is read instead of a written file.
    QTest::newRow("changes")
        << QByteArray() << "ldif-modify.ldif, line 4"
        << "this entry changes a directory (changetype: modify) rather than describing a person";
    QTest::newRow("bad base64") << QByteArray("dn: cn=A\ncn:: ***\n") << "bad base64.ldif, line 2"
                                << "the value of cn is not valid base64";
    QTest::newRow("no colon")
        << QByteArray("dn: cn=A\ncn A\n") << "no colon.ldif, line 2"
        << "this line cannot be read (an attribute, a colon and its value were expected)";
    QTest::newRow("not LDIF")
        << QByteArray("Hello\n") << "not LDIF.ldif, line 1"
        << "this line cannot be read (an attribute, a colon and its value were expected)";
    QTest::newRow("empty") << QByteArray("# nothing\n\n") << "empty.ldif, line 2"
                           << "the file holds no entries";
}

void ContactFilesTest::ldifThatIsNoAddressBook()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, where);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString file = text.isEmpty()
                             ? kData + "ldif-modify.ldif"
                             : write(dir, QString(QTest::currentDataTag()) + ".ldif", text);
    LdifReader in(file);
    ImportPlan plan(in);
    plan.scan();
    QVERIFY(!plan.problems().isEmpty());
    QCOMPARE(plan.problems().first().where, where);
    QCOMPARE(plan.problems().first().message, message);
    // A plan with problems cannot be applied.
    QVERIFY(!plan.writable());
}

void ContactFilesTest::ldifRoundTrip()
{
    QTemporaryDir dir;
    // The scope closes the writing connection and query before the export tool opens the book.
    const QString book = copyOfSample(dir);
    {
        // People whose values LDIF must write in base64 or fold.
        BookConnection c;
        c.setBook(book);
        BookQuery q(&c);
        q.setSelection(Selection::all());
        q.open();
        // Values that LDIF must encode or fold: letters outside ASCII, a value that starts with a
        // colon or with "<", a Notes of about 400 characters, and a person with no surname or no
        // first name.
        const QList<QList<std::pair<const char *, QString>>> people = {
            {{"Surname", "Ødegaard"},
             {"Firstname", "Åse"},
             {"Midname", "Marie Louise"},
             {"Town", "Tromsø"}},
            {{"Surname", "Quote"},
             {"Notes", ":-) starts with a colon\nand has two lines"},
             {"Address1", "<Flat 3>"}},
            {{"Firstname", "Onlyfirst"}, {"Midname", "Middle"}, {"Flag", "VIP"}, {"Flag2", "x"}},
            {{"Midname", "Mid"},
             {"Surname", "Nofirst"},
             {"A3_Village", "Little Snoring"},
             {"Address2", "Back Lane"}},
            {{"Workplace", "Acme, Inc; \"Tools\""},
             {"Email", "sales@acme.example"},
             {"Birthday", "1975-03-01 10:30:00"}},
            {{"Surname", "Long"},
             {"Notes",
              QString(300, QChar('n')) + QString::fromUtf8(" – ünïcode ") + QString(90, 'x')}},
        };
        for (const auto &person : people) {
            q.insert();
            for (const auto &[field, value] : person)
                q.setFieldValue(QString::fromLatin1(field), value);
            q.post();
        }
    }
    BookConnection c;
    c.setBook(book);
    const QString out = dir.filePath("all.ldif");
    QString said;
    // No format is given; the checks below find LDIF in the file named .ldif.
    QCOMPARE(run({"export", book, out}, &said), 0);
    const int people = rowsOfBook(book).size();
    QVERIFY2(said.contains(QStringLiteral("Records written: %1").arg(people)), qPrintable(said));
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // No line is longer than 76 bytes, so long values were folded.
    for (const QByteArray &line : text.split('\n'))
        QVERIFY2(line.size() <= 76, line.constData());
    QVERIFY(text.contains("objectclass: mozillaAbPersonAlpha\n"));
    // The DN is built from the workplace and the e-mail, with the comma, semicolon and quotes
    // escaped by a backslash.
    QVERIFY(text.contains("dn: cn=Acme\\, Inc\\; \\\"Tools\\\",mail=sales@acme.example\n"));
    // A value starting with "<" is written in base64.
    QVERIFY(text.contains("mozillaHomeStreet:: PEZsYXQgMz4=\n")); // "<Flat 3>"

    // Into an empty book and out again: the same people, the same UIDs.
    const QString copy = copyOfBlankBook(dir);
    const Outcome in = import(copy, out);
    QVERIFY2(in.problems.isEmpty(), qPrintable(in.problems.join('\n')));
    QCOMPARE(in.added, qint64(people));
    QCOMPARE(rowsOfBook(copy), rowsOfBook(book));
    const QMap<qint64, QString> a = uidsOf(book), b = uidsOf(copy);
    QCOMPARE(QSet<QString>(b.cbegin(), b.cend()), QSet<QString>(a.cbegin(), a.cend()));
    // Imported a second time, the same file adds nobody.
    QCOMPARE(import(copy, out).added, 0);
}

void ContactFilesTest::exportWindowOffersLdif()
{
    RunningProgram program;
    const QString out = program.folder.file("people");
    // The path the next file dialog answers with.
    program.platform.dialogs.answers << out + ".ldif";
    bool seen = false;
    // The trigger below blocks in the export window's modal loop, so this runs once that loop is
    // going.
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<ExportWindow *>(QApplication::activeModalWidget());
        QVERIFY(w);
        pick(named<QComboBox>(w, "cbFormat"), "LDIF, as Thunderbird reads it (*.ldif)");
        QTest::mouseClick(named<QPushButton>(w, "btnBrowse"), Qt::LeftButton);
        QCOMPARE(program.platform.dialogs.lastFileRequest.defaultSuffix, QStringLiteral("ldif"));
        QTest::mouseClick(named<QPushButton>(w, "btnExport"), Qt::LeftButton);
        QVERIFY2(named<QLabel>(w, "lbSummary")->text().startsWith("Wrote "),
                 qPrintable(named<QLabel>(w, "lbSummary")->text()));
        w->reject();
        seen = true;
    });
    // This returns only after the step rejects the window.
    named<QAction>(mainWindow(), "miExport")->trigger();
    QVERIFY(seen);
    LdifReader back(out + ".ldif");
    ImportPlan plan(back);
    plan.scan();
    QVERIFY(plan.problems().isEmpty());
    // Read back, the file holds one entry for each record in the book.
    QCOMPARE(plan.count(), qint64(mainWindow()->book()->query()->recordCount()));
}

void ContactFilesTest::openFileOnAContactFileImportsIt()
{
    RunningProgram program;
    const QString inUse = mainWindow()->book()->fileInUse();
    const int before = mainWindow()->book()->query()->recordCount();
    // The Open dialog offers contact files after the books.
    program.platform.dialogs.answers << QString();
    named<QAction>(mainWindow(), "miOpenFile")->trigger();
    QCOMPARE(program.platform.dialogs.lastFileRequest.filters.value(2),
             QStringLiteral("Contacts to import (*.vcf *.vcard *.csv *.ldif)"));

    // Each Open is answered with one contact file, and its import window imports everything it
    // shows.
    for (const char *file : {"thunderbird-book.ldif", "phone.vcf", "thunderbird-book.csv"}) {
        program.platform.dialogs.answers << kData + file;
        const auto seen = std::make_shared<bool>(false);
        whenImportShows(
            [file](ImportWindow *w) {
                QVERIFY(named<QLabel>(w, "lbSource")->text().endsWith(QLatin1String(file)));
                importAll(w);
            },
            seen);
        named<QAction>(mainWindow(), "miOpenFile")->trigger();
        QVERIFY2(*seen, file);
    }
    // The people came into the book in use, which stays in use.
    QCOMPARE(mainWindow()->book()->fileInUse(), inUse);
    QCOMPARE(mainWindow()->book()->query()->recordCount(),
             before + 4 + 5 + 3 - 2); // Priya and Lars twice
    // None of the files was tried as a book.
    QVERIFY(program.log().filter("not in VarnelData Format").isEmpty());

    // A file named .vdf that is no book is still refused as a book.
    QFile junk(program.folder.file("junk.vdf"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:X\r\nEND:VCARD\r\n");
    junk.close();
    // Its vCard text does not make a .vdf file a contact file.
    QVERIFY(!Exchange::isContactFile(junk.fileName()));
}

void ContactFilesTest::droppedContactFilesAreImported()
{
    RunningProgram program;
    TfmHomeAddMain *w = mainWindow();
    const int before = w->book()->query()->recordCount();
    QVERIFY(w->acceptDrops());

    // A file that is neither a contact file nor a book is not taken.
    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(program.folder.file("Manual.pdf"))});
    // A PDF is neither a contact file nor a book, so the drag is not accepted.
    QDragEnterEvent refused(QPoint(50, 50), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &refused);
    QVERIFY(!refused.isAccepted());

    // Two contact files dropped: each gets its import window in turn.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(kData + "phone.vcf"),
                  QUrl::fromLocalFile(kData + "thunderbird-book.ldif")});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    // Nothing opens inside the drop itself.
    QVERIFY(!QApplication::activeModalWidget());
    QStringList shown;
    const auto first = std::make_shared<bool>(false);
    whenImportShows(
        [&shown](ImportWindow *iw) {
            shown << named<QLabel>(iw, "lbSource")->text();
            const auto second = std::make_shared<bool>(false);
            importAll(iw);
            // The second watcher starts inside the first step. The first window is rejected before
            // the new timer first fires, so it can only find the next window.
            whenImportShows(
                [&shown](ImportWindow *next) {
                    shown << named<QLabel>(next, "lbSource")->text();
                    importAll(next);
                },
                second);
        },
        first);
    // Spins the event loop for up to ten seconds while both windows come and go.
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 2, 10000);
    QVERIFY(shown[0].endsWith("phone.vcf"));
    QVERIFY(shown[1].endsWith("thunderbird-book.ldif"));
    // 5 from the phone file and 4 from the LDIF.
    QTRY_COMPARE(w->book()->query()->recordCount(), before + 5 + 4);
}

void ContactFilesTest::contactFileOnTheCommandLineIsImported()
{
    // `varnel people.csv`, or a double click in the file manager: the usual
    // book is opened and the import window shows the file.
    StartupBook::request(kData + "thunderbird-book.csv");
    const auto seen = std::make_shared<bool>(false);
    QString source;
    whenImportShows(
        [&source](ImportWindow *w) {
            source = named<QLabel>(w, "lbSource")->text();
            importAll(w);
        },
        seen);
    RunningProgram program;
    QTRY_VERIFY(*seen);
    QVERIFY(source.endsWith("thunderbird-book.csv"));
    // The usual book, not the CSV, is the one in use.
    QCOMPARE(mainWindow()->book()->fileInUse(), program.folder.file("Varnel.vdf"));
    QVERIFY(mainWindow()->book()->query()->recordCount() > 50);
    // Lars Nilsson, from the CSV, is now in that book.
    QVERIFY(rowsOfBook(program.folder.file("Varnel.vdf")).join('\n').contains("Nilsson|<null>|Lars|"));
}

QTEST_MAIN(ContactFilesTest)
#include "tst_contactfiles.moc"
