#include "TestSupport.h"

#include "app/HomeGrid.h"
#include "dbaware/DBGrid.h"
#include "platform/IniFile.h"
#include "platform/StartupBook.h"

#include "platform/VarnelError.h"
#include "store/TextOrder.h"
#include "store/AddressFields.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "store/BookAddress.h"
#include "store/BookTransfer.h"
#include "store/Selection.h"
#include "exchange/Exchange.h"
#include "exchange/ImportPlan.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <csignal>

// Server books against a real PostgreSQL server, the one scripts/pgserver
// starts for the test run (ctest's pgserver fixture). Where none could be
// started the tests skip and say why; under CI that is a failure.
namespace {

using TestServer::emptyDatabase;
using TestServer::unavailable;
using TestServer::uriFor;

// Fills in the server book dialog as a user does when it opens, and presses OK.
void answerServerDialog(const QString &database, const QString &user = QStringLiteral("varnel"))
{
    QTimer::singleShot(0, [database, user] {
        auto *dialog = topLevel<QDialog>(QStringLiteral("fmServerBook"));
        const std::pair<const char *, QString> fields[] = {
            {"edHost", TestServer::host()}, {"edDatabase", database}, {"edUser", user}};
        for (const auto &[name, text] : fields) {
            auto *edit = named<QLineEdit>(dialog, QLatin1String(name));
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
        QTest::mouseClick(named<QPushButton>(dialog, QStringLiteral("btnOK")), Qt::LeftButton);
    });
}

QString currentSurname(TfmHomeAddMain *w)
{
    return w->book()->query()->fieldValue(QStringLiteral("Surname")).toString();
}

QString blankBook()
{
    return QStringLiteral(VARNEL_PROGRAM_DIR "/NewFile.vdf");
}

struct Book
{
    BookConnection connection;
    BookQuery query{&connection};
    explicit Book(const QString &address)
    {
        connection.setBook(address);
        query.setSelection(Selection::all());
    }
};

// Surnames that show what the order and the match must agree on: case,
// accents, letters beyond A to Z, empty and missing surnames.
void addAwkwardPeople(const QString &path)
{
    Book b(path);
    b.query.open();
    const QList<QStringList> people = {
        {"adams", "Leeds"},  {"Élie", "Caen"},  {"émile", "Nîmes"},  {"Ødegaard", "Oslo"},
        {"ÖZTÜRK", "Izmir"}, {"", "Nowhere"},   {"o'Brien", "Cork"}, {"Bjørn", "Bergen"},
        {"ßeta", "Köln"},    {"Zoë", "Zürich"}, {"bäcker", "Bonn"},  {"Ünal", ""},
        {"ADAMS", "Hull"},   {"Adams", "York"}, {"élie", "Arles"},   {"Elie", "Ely"},
        {"Ωmega", "Athens"}, {"ωa", "Patras"},  {"東京", "Tokyo"},    {"Ωmegaxyzab", "Volos"}, {"Ψz", "Delphi"},
        {"Åberg", "Umeå"},   {"Æsir", "Asgard"}, {"Êtienne", "Lyon"}, {" Zed", "Space"}};
    for (const QStringList &p : people) {
        b.query.insert();
        b.query.setFieldValue("Surname", p[0]);
        b.query.setFieldValue("Town", p[1]);
        b.query.post();
    }
    b.query.insert();
    b.query.setFieldValue("Firstname", "Nameless");
    b.query.post();
    // For the search box: phones written with and without blanks, letters
    // that fold to plain ones, and words spread over several fields.
    const QList<QStringList> searched = {{"Müller", "Gloucester", "01452 123 456", "Grüße aus Köln"},
                                         {"Muller", "Leeds", "01452123456", ""},
                                         {"Wałęsa", "Gdańsk", "(058) 555-0101", "STRAẞE"}};
    for (const QStringList &p : searched) {
        b.query.insert();
        b.query.setFieldValue("Surname", p[0]);
        b.query.setFieldValue("Town", p[1]);
        b.query.setFieldValue("Tel", p[2]);
        b.query.setFieldValue("Notes", p[3]);
        b.query.post();
    }
}

// A vCard file of people given as surname and first name.
QString cardsFile(const QString &path, const QList<QPair<QString, QString>> &people)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    for (const auto &p : people)
        f.write(QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:%1;%2;;;\r\nFN:%2 %1\r\nEND:VCARD\r\n")
                    .arg(p.first, p.second)
                    .toUtf8());
    return path;
}

QStringList listing(const QString &address, const Selection &statement,
                    QList<qint64> *keys = nullptr)
{
    BookConnection c;
    c.setBook(address);
    const RowStore r = c.fetch(statement, {QStringLiteral("Surname"), QStringLiteral("Town")});
    QStringList out;
    for (int row = 0; row < r.size(); ++row) {
        out << (r.isNull(row, 0) ? QStringLiteral("<null>") : r.text(row, 0)) + '|' +
                   (r.isNull(row, 1) ? QStringLiteral("<null>") : r.text(row, 1));
        if (keys)
            *keys << r.key(row);
    }
    return out;
}

// One editing client for the concurrency test: bumps a counter in the Notes of
// the first few records again and again, saving each time, and reports how
// many saves went in and how many were refused.
int editingClient(const QString &address, int rounds)
{
    int saved = 0, refused = 0;
    Book b(address);
    for (int i = 0; i < rounds; ++i) {
        try {
            b.query.close();
            b.query.open();
            b.query.moveTo(i % 3);
            const int n = b.query.fieldValue("Notes").toString().toInt();
            b.query.setFieldValue("Notes", QString::number(n + 1));
            try {
                b.query.post();
                ++saved;
            } catch (const VarnelError &e) {
                if (!e.message().contains(QLatin1String("changed this record")) &&
                    !e.message().contains(QLatin1String("another user")))
                    throw;
                ++refused;
                b.query.cancel();
            }
        } catch (const VarnelError &e) {
            QTextStream(stderr) << "client: " << e.message() << "\n";
            return 1;
        }
    }
    QTextStream(stdout) << saved << ' ' << refused << "\n";
    return 0;
}

} // namespace

class ServerBookTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString file; // the sample book with awkward surnames added
    QString server;

private slots:
    void initTestCase()
    {
        file = copyOfSample(dir);
        addAwkwardPeople(file);
        if (unavailable().isEmpty()) {
            server = emptyDatabase(QStringLiteral("shared_cases"));
            const BookTransfer::Counts n = BookTransfer::copy(file, server, true, blankBook());
            QCOMPARE(n.written, n.read);
            QVERIFY(n.read > 20);
        }
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("shown");
        QTest::newRow("host and port") << "postgresql://ann@office:5433/book"
                                       << "ann"
                                       << "office" << 5433 << "book"
                                       << "postgresql://ann@office:5433/book";
        QTest::newRow("password left out") << "postgresql://ann:s3cret@office/book"
                                           << "ann"
                                           << "office" << -1 << "book"
                                           << "postgresql://ann@office/book";
        QTest::newRow("socket folder") << "postgresql://ann@%2Frun%2Fpostgresql/book"
                                       << "ann"
                                       << "/run/postgresql" << -1 << "book"
                                       << "postgresql://ann@/book?host=/run/postgresql";
        QTest::newRow("host as parameter") << "postgresql:///book?host=/tmp/s&password=x"
                                           << ""
                                           << "/tmp/s" << -1 << "book"
                                           << "postgresql:///book?host=/tmp/s";
        QTest::newRow("\"?\" in the password") << "postgresql://ann:s3cret?x@office/book"
                                               << "ann"
                                               << "office" << -1 << "book"
                                               << "postgresql://ann@office/book";
        QTest::newRow("two passwords, the last taken")
            << "postgresql://ann@office/book?password=s3cretA&password=s3cretB"
            << "ann"
            << "office" << -1 << "book"
            << "postgresql://ann@office/book";
        QTest::newRow("further parameters kept")
            << "postgresql://ann@office/book?sslmode=disable&password=s3cret"
            << "ann"
            << "office" << -1 << "book"
            << "postgresql://ann@office/book?sslmode=disable";
    }
    void addresses()
    {
        QFETCH(QString, uri);
        QFETCH(QString, shown);
        const BookAddress::Server s = BookAddress::parse(uri);
        QTEST(s.user, "user");
        QTEST(s.host, "host");
        QTEST(s.port, "port");
        QTEST(s.database, "database");
        QCOMPARE(BookAddress::display(uri), shown);
        // What the settings and the status bar get holds no password.
        const QString stored = BookConnection::connectionStringFor(uri);
        QVERIFY(!stored.contains("s3cret") && !stored.contains("password"));
        QCOMPARE(BookConnection::dataSource(stored), shown);
        // It names no provider: the address says which engine.
        QVERIFY2(!stored.contains("Provider") && !stored.contains("Jet"), qPrintable(stored));
        // A string in the older form, as settings written before hold it,
        // still reads.
        QCOMPARE(BookConnection::dataSource("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + shown +
                                            ";Persist Security Info=False"),
                 shown);
        // A URI made from the parts reads back to them.
        const BookAddress::Server again = BookAddress::parse(BookAddress::uriFor(s));
        QCOMPARE(again.host, s.host);
        QCOMPARE(again.database, s.database);
    }

    // Addresses libpq will not read are shown without any password all the
    // same; a password on the command line is warned of once.
    void addressesThatCannotBeReadShowNoPassword_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::newRow("\"/\" in the password") << "postgresql://ann:s3c/ret@office/book";
        QTest::newRow("PASSWORD in capitals") << "postgresql://ann@office/book?PASSWORD=s3cret";
        QTest::newRow("unknown parameter") << "postgresql://ann:s3cret@office/book?bogus=1";
        QTest::newRow("\";\" hidden in a parameter") << "postgresql://ann@office/book?service=%3Bpassword%3Ds3cret";
        QTest::newRow("password behind other signs") << "postgresql://ann@office/book?h&;;password=s3cret";
    }
    void addressesThatCannotBeReadShowNoPassword()
    {
        QFETCH(QString, uri);
        const QString shown = BookAddress::display(uri);
        QVERIFY2(!shown.contains("s3c") && !shown.contains("ret"), qPrintable(shown));
        const QString refused = errorOf([&] { BookAddress::parse(uri); });
        QVERIFY2(!refused.isEmpty() && !refused.contains("s3c"), qPrintable(refused));
        QProcess run;
        run.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"),
                  {"export", uri, dir.filePath("none.vcf")});
        QVERIFY(run.waitForFinished(60000));
        const QString said = QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError());
        QCOMPARE(run.exitCode(), 1);
        QVERIFY2(!said.contains("s3c"), qPrintable(said));
        QCOMPARE(said.count("~/.pgpass"), 1);
    }

    // The same selections list the same people, in the same order, on a file
    // book and on its copy on the server.
    void sameSelectionsOnFileAndServer_data()
    {
        QTest::addColumn<Selection>("statement");
        QTest::newRow("all, surname order") << Selection::all();
        QTest::newRow("letter B") << Selection::letter('B');
        QTest::newRow("letter E finds accents? no: É") << Selection::letter('E');
        QTest::newRow("letter O") << Selection::letter('O');
        QTest::newRow("letter S") << Selection::letter('S');
        QTest::newRow("search surname son") << Selection::search("Surname", "son", false);
        QTest::newRow("search surname, case")
            << Selection::search("Surname", "ÖZ", false);
        QTest::newRow("NOT search town") << Selection::search("Town", "o", true);
        QTest::newRow("empty word") << Selection::search("Town", "", false);
        QTest::newRow("NOT empty word") << Selection::search("Town", "", true);
        QTest::newRow("wildcard _") << Selection::search("Surname", "B_r", false);
        QTest::newRow("Cap") << Selection::search("Cap", "e", false);
        QTest::newRow("Work Tel") << Selection::search("Work Tel", "0", false);
        QTest::newRow("quote in word") << Selection::search("Surname", "o'B", false);
        QTest::newRow("town order") << Selection().inOrderOf("Town");
        QTest::newRow("quick search, accents") << Selection::quickSearch("mull gl");
        QTest::newRow("quick search, accent typed") << Selection::quickSearch("MÜLLER");
        QTest::newRow("quick search, ß and ø") << Selection::quickSearch("strasse");
        QTest::newRow("quick search, ø") << Selection::quickSearch("odegaard oslo");
        QTest::newRow("quick search, phone without blanks") << Selection::quickSearch("01452123456");
        QTest::newRow("quick search, phone in groups") << Selection::quickSearch("014 52 1234");
        QTest::newRow("quick search, phone with dashes") << Selection::quickSearch("058-5550101");
        QTest::newRow("quick search, a letter") << Selection::quickSearch("e");
        QTest::newRow("quick search, several words") << Selection::quickSearch("o b");
        QTest::newRow("quick search, nobody") << Selection::quickSearch("zzz qqq");
        QTest::newRow("quick search, like characters") << Selection::quickSearch("%_");
        QTest::newRow("quick search, no word") << Selection::quickSearch(" ");
        QTest::newRow("quick search, other scripts") << Selection::quickSearch("ÖZTÜRK izmir");
        QTest::newRow("picked people") << Selection::people({1, 3, 5, 52, 999999});
        QTest::newRow("nobody picked") << Selection::people({});
    }
    void sameSelectionsOnFileAndServer()
    {
        REQUIRE_SERVER();
        QFETCH(Selection, statement);
        QList<qint64> fileKeys, serverKeys;
        const QStringList onFile = listing(file, statement, &fileKeys);
        const QStringList onServer = listing(server, statement, &serverKeys);
        QCOMPARE(onServer, onFile);
        // The search box finds the same people among the rows held of everyone.
        if (statement.isQuickSearch() && !statement.choosesEveryone()) {
            BookConnection held;
            held.setBook(server);
            BookQuery q(&held);
            q.setSelection(Selection::all());
            q.open();
            q.completeRead();
            QVERIFY(q.searchHeld(statement));
            QStringList found;
            for (int r = 0; r < q.recordCount(); ++r) {
                const QVariant surname = q.value(r, AddressFields::Surname), town = q.value(r, AddressFields::Town);
                found << (surname.isNull() ? QStringLiteral("<null>") : surname.toString()) + '|' +
                             (town.isNull() ? QStringLiteral("<null>") : town.toString());
            }
            QStringList expected = onServer;
            found.sort();
            expected.sort();
            QCOMPARE(found, expected);
        }
        // Streamed (reports, export) the server's rows come in the same order
        // as fetched whole, which the program orders itself.
        QStringList streamed;
        BookConnection c;
        c.setBook(server);
        c.open();
        c.eachRow(statement, {QStringLiteral("Surname"), QStringLiteral("Town")},
                  [&](const QByteArrayView *v, quint64) {
                      const auto text = [](QByteArrayView b) {
                          return b.isNull() ? QStringLiteral("<null>") : QString::fromUtf8(b);
                      };
                      streamed << text(v[0]) + '|' + text(v[1]);
                  });
        QCOMPARE(streamed, onServer);
        // Equal names may come in either order; the people must be the same.
        std::sort(fileKeys.begin(), fileKeys.end());
        std::sort(serverKeys.begin(), serverKeys.end());
        QCOMPARE(serverKeys, fileKeys);
    }

    // Names a book holds many times over, and names the language holds equal
    // though they differ (a soft hyphen, case, accents), come from a server
    // book in the very order of the file book: equal names by record number.
    void repeatedNamesKeepTheFileBooksOrder_data()
    {
        QTest::addColumn<Selection>("statement");
        QTest::newRow("everyone") << Selection::all();
        QTest::newRow("letter S") << Selection::letter('S');
        QTest::newRow("letter O") << Selection::letter('O');
        QTest::newRow("search") << Selection::search("Town", "1", false);
    }
    void repeatedNamesKeepTheFileBooksOrder()
    {
        REQUIRE_SERVER();
        QFETCH(Selection, statement);
        static QString copied;
        static QString book;
        if (copied.isEmpty()) {
            book = dir.filePath("repeated.vdf");
            QVERIFY(QFile::copy(blankBook(), book));
            QFile(book).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            const QStringList names = {
                "Smith", "adams", "Smith", QString::fromUtf8("Smi\u00ADth"), "O'Brien", "Obrien", "o brien",
                "Smith", "", "10 Downing", "9 Elms", "Adams", "adams", "ADAMS", QString::fromUtf8("Smi\u00ADth"),
                "Smith ", "-Smith", "smith", "Smith", QString::fromUtf8("Ångström"), "Angstrom", "angstrom",
                "Zed", "Smith", "Ob-rien", "", "9 Elms", "O'Brien", QString::fromUtf8("Ølsen"), "Olsen", "obrien"};
            Book b(book);
            b.query.open();
            for (int i = 0; i < names.size(); ++i) {
                b.query.insert();
                b.query.setFieldValue("Surname", names.at(i));
                b.query.setFieldValue("Town", QStringLiteral("r%1").arg(i));
                b.query.post();
                if (i == 12) { // one with no surname at all, among them
                    b.query.insert();
                    b.query.setFieldValue("Town", QStringLiteral("nameless"));
                    b.query.post();
                }
            }
            b.query.close();
            b.connection.close();
            copied = emptyDatabase(QStringLiteral("repeated_names"));
            const BookTransfer::Counts n = BookTransfer::copy(book, copied, true, blankBook());
            QCOMPARE(n.written, names.size() + 1);
        }
        QList<qint64> fileKeys, serverKeys;
        const QStringList onFile = listing(book, statement, &fileKeys);
        const QStringList onServer = listing(copied, statement, &serverKeys);
        QVERIFY(onFile.size() > 3);
        QCOMPARE(onServer, onFile);
        QCOMPARE(serverKeys, fileKeys);
    }

    void lettersAndOrderInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("underA");
        QTest::addColumn<QStringList>("underE");
        QTest::addColumn<QStringList>("underO");
        QTest::addColumn<QString>("last"); // the last surname in surname order (Han after Latin and Greek)
        QTest::newRow("English") << "en_GB" << QStringList{"Abbot", "Åberg", "adams", "adams", "Adams", "ADAMS", "Æsir"}
                                 << QStringList{"Edwards", "Elie", "élie", "Élie", "Élie", "Ellis", "émile", "Êtienne"}
                                 << QStringList{"o'Brien", "O'Brien", "Ødegaard", "Okafor", "Østergaard", "ÖZTÜRK"} << "東京";
        QTest::newRow("C") << "C" << QStringList{"Abbot", "Åberg", "adams", "adams", "Adams", "ADAMS", "Æsir"}
                           << QStringList{"Edwards", "Elie", "élie", "Élie", "Élie", "Ellis", "émile", "Êtienne"}
                           << QStringList{"o'Brien", "O'Brien", "Ødegaard", "Okafor", "Østergaard", "ÖZTÜRK"} << "東京";
        // Swedish files Å, Ä (Æ) and Ö (Ø) as letters of their own after Z.
        QTest::newRow("Swedish") << "sv_SE" << QStringList{"Abbot", "adams", "adams", "Adams", "ADAMS"}
                                 << QStringList{"Edwards", "Elie", "élie", "Élie", "Élie", "Ellis", "émile", "Êtienne"}
                                 << QStringList{"o'Brien", "O'Brien", "Okafor"} << "東京";
    }
    // A letter finds the surnames filed under it, accented ones too, and the
    // order is the user's language's: the same on a file book and a server book.
    void lettersAndOrderInTheUsersLanguage()
    {
        REQUIRE_SERVER();
        QFETCH(QString, locale);
        QFETCH(QStringList, underA);
        QFETCH(QStringList, underE);
        QFETCH(QStringList, underO);
        QFETCH(QString, last);
        QLocale::setDefault(QLocale(locale));
        struct Undo
        {
            ~Undo() { QLocale::setDefault(QLocale::c()); }
        } undo;
        const auto surnames = [](const QStringList &rows) {
            QStringList out;
            for (const QString &r : rows)
                out << r.section('|', 0, 0);
            return out;
        };
        for (const QString &book : {file, server}) {
            QCOMPARE(surnames(listing(book, Selection::letter('A'))).join(", "), underA.join(", "));
            QCOMPARE(surnames(listing(book, Selection::letter('E'))).join(", "), underE.join(", "));
            QCOMPARE(surnames(listing(book, Selection::letter('O'))).join(", "), underO.join(", "));
            // The blank-led surname is under no letter.
            QVERIFY(!surnames(listing(book, Selection::letter('Z'))).contains(" Zed"));
            const QStringList all = surnames(listing(book, Selection::all()));
            QCOMPARE(all.last(), last);
            for (int i = 1; i < all.size(); ++i)
                QVERIFY2(all.at(i - 1) == "<null>" || TextOrder::compare(all.at(i - 1), all.at(i)) <= 0,
                         qPrintable(all.at(i - 1) + " before " + all.at(i)));
        }
    }

    void serverBookCopiesBackToAFile()
    {
        REQUIRE_SERVER();
        const QString back = dir.filePath("back.vdf");
        const BookTransfer::Counts n = BookTransfer::copy(server, back, false, blankBook());
        QCOMPARE(n.written, n.read);
        QList<qint64> a, b;
        QCOMPARE(listing(back, Selection::all(), &a),
                 listing(file, Selection::all(), &b));
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        QCOMPARE(a, b);
        // Not over a book that is there, nor into a server book with records.
        QVERIFY(errorOf([&] {
                    BookTransfer::copy(server, back, false, blankBook());
                }).contains("exists already"));
        QVERIFY(errorOf([&] {
                    BookTransfer::copy(back, server, true, blankBook());
                }).contains("already holds"));
    }

    // The command-line programs take a server address as they take a file;
    // varnel-book convert copies a book up (making the table) and back down.
    void commandLineProgramsTakeServerAddresses()
    {
        REQUIRE_SERVER();
        const QString book = emptyDatabase("commandline");
        auto convert = [&](const QString &from, const QString &to) {
            QProcess run;
            run.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"), {"convert", from, to});
            run.waitForFinished(60000);
            return std::make_pair(run.exitCode(), QString::fromUtf8(run.readAllStandardOutput() +
                                                                    run.readAllStandardError()));
        };
        const auto up = convert(file, book);
        QVERIFY2(up.first == 0, qPrintable(up.second));
        const int records = int(listing(file, Selection::all()).size());
        QVERIFY2(up.second.contains(QStringLiteral("Records written: %1 to %2").arg(records).arg(book)),
                 qPrintable(up.second));
        // Into a server book that holds records already: refused, untouched.
        const auto again = convert(file, book);
        QCOMPARE(again.first, 1);
        QVERIFY2(again.second.contains("already holds"), qPrintable(again.second));
        const QString back = dir.filePath("commandline-back.vdf");
        const auto down = convert(book, back);
        QVERIFY2(down.first == 0, qPrintable(down.second));
        QCOMPARE(listing(back, Selection::all()), listing(file, Selection::all()));

        auto printed = [&](const QString &address) {
            const QString pdf = dir.filePath("phones.pdf");
            QProcess print;
            print.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-print"),
                        {address, "phone-list", pdf, "--letter", "O"});
            print.waitForFinished(60000);
            QStringList words;
            if (print.exitCode() != 0)
                words << QString::fromUtf8(print.readAllStandardError());
            for (const PdfWord &w : pdfWords(pdf))
                words << w.text;
            return words;
        };
        const QStringList fromServer = printed(book);
        QVERIFY2(fromServer.contains("Okafor"), qPrintable(fromServer.join(' ')));
        QCOMPARE(fromServer, printed(file));
    }

    void tableRulesAreTheFileBooks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("surname too long") << "Surname" << QString(31, 'x');
        QTest::newRow("flag too long") << "Flag" << QStringLiteral("1234567");
        QTest::newRow("accented length counts letters")
            << "PostCode" << QStringLiteral("ééééééééééé");
        QTest::newRow("e-mail too long") << "Email" << QString(51, 'e');
    }
    void tableRulesAreTheFileBooks()
    {
        REQUIRE_SERVER();
        QFETCH(QString, field);
        QFETCH(QString, value);
        auto refusal = [&](const QString &address) {
            Book b(address);
            b.query.open();
            b.query.edit();
            b.query.setFieldValue(field, value);
            const QString e = errorOf([&] { b.query.post(); });
            // The record stays in editing with the typed value.
            if (b.query.state() != DataSetState::Edit || b.query.fieldValue(field) != value)
                return QStringLiteral("typed value lost");
            return e;
        };
        const QString copy = dir.filePath(
            QStringLiteral("rules-%1.vdf").arg(QTest::currentDataTag()).replace(' ', '-'));
        QFile::copy(file, copy);
        // The same rule refuses it, in the words of the table's rule.
        const QString rule = QStringLiteral("%1 holds at most").arg(field);
        QVERIFY2(refusal(copy).contains(rule), qPrintable(refusal(copy)));
        QVERIFY2(refusal(server).startsWith(rule), qPrintable(refusal(server)));
    }

    void anotherUsersChangeIsNeverOverwritten()
    {
        REQUIRE_SERVER();
        const QString book = emptyDatabase("conflicts");
        BookTransfer::copy(file, book, true, blankBook());
        Book ann(book), bob(book);
        ann.query.open();
        bob.query.open();
        QSignalSpy told(&bob.connection, &BookConnection::changedElsewhere);
        ann.query.edit();
        ann.query.setFieldValue("Town", "Annston");
        ann.query.post();
        QVERIFY(told.wait(5000)); // Bob's window hears of Ann's save
        bob.query.edit();
        bob.query.setFieldValue("Town", "Bobton");
        QVERIFY(
            errorOf([&] { bob.query.post(); }).contains("changed this record after it was read"));
        QCOMPARE(bob.query.state(), DataSetState::Edit);
        QCOMPARE(bob.query.fieldValue("Town").toString(), QStringLiteral("Bobton"));
        QCOMPARE(listing(book, Selection::all()).first(),
                 listing(book, Selection::all()).first());
        QVERIFY(listing(book, Selection::search("Town", "Annston", false)).size() == 1);
        QVERIFY(listing(book, Selection::search("Town", "Bobton", false)).isEmpty());
        // Deleted under Bob's feet.
        bob.query.cancel();
        bob.query.close();
        bob.query.open();
        ann.query.close();
        ann.query.open();
        ann.query.deleteRecord();
        bob.query.edit();
        bob.query.setFieldValue("Town", "Late");
        QVERIFY(errorOf([&] { bob.query.post(); }).contains("deleted this record"));
    }

    // What a window does when it hears of another user's save: read anew,
    // on the same person, unless something is being typed.
    void refreshKeepsTheCurrentPerson()
    {
        REQUIRE_SERVER();
        const QString book = emptyDatabase("refreshed");
        BookTransfer::copy(file, book, true, blankBook());
        Book ann(book), bob(book);
        ann.query.open();
        bob.query.open();
        bob.query.setSort("Town DESC");
        bob.query.moveTo(7);
        const QString person = bob.query.fieldValue("Surname").toString();
        QSignalSpy told(&bob.connection, &BookConnection::changedElsewhere);
        ann.query.insert();
        ann.query.setFieldValue("Surname", "Aardvark");
        ann.query.setFieldValue("Town", "Zzz");
        ann.query.post();
        QVERIFY(told.wait(5000));
        const int before = bob.query.recordCount();
        QVERIFY(bob.query.refresh());
        QCOMPARE(bob.query.recordCount(), before + 1);
        QCOMPARE(bob.query.sort(), QStringLiteral("Town DESC"));
        QCOMPARE(bob.query.fieldValue("Surname").toString(), person);
        QCOMPARE(bob.query.recNo(), 8); // Zzz sorts first, so Bob's person moved down
        bob.query.setFieldValue("Notes", "typing");
        QVERIFY(!bob.query.refresh());
        QCOMPARE(bob.query.fieldValue("Notes").toString(), QStringLiteral("typing"));
    }

    void troubleReachingABookIsToldApart_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("password");
        QTest::newRow("no server") << "postgresql://varnel@%2Fnonexistent-folder/x"
                                   << "cannot be reached" << false;
        QTest::newRow("no database") << "@/no_such_book"
                                     << "has no database 'no_such_book'" << false;
        QTest::newRow("no HomeAd") << "@/postgres"
                                   << "holds no table HomeAd" << false;
        QTest::newRow("no password") << "pw/postgres"
                                     << "asks for the password of varnel_pw" << true;
        QTest::newRow("wrong password") << "pw:wrong-guess/postgres"
                                        << "refused the password of varnel_pw" << true;
        QTest::newRow("unknown user") << "nobody_here/postgres"
                                      << "knows no user nobody_here" << false;
    }
    void troubleReachingABookIsToldApart()
    {
        REQUIRE_SERVER();
        QFETCH(QString, address);
        QFETCH(QString, message);
        QFETCH(bool, password);
        if (address.startsWith('@'))
            address = uriFor(address.mid(2));
        else if (!address.startsWith("postgresql:")) {
            const QString who = address.section('/', 0, 0);
            address = uriFor(address.section('/', 1), who.startsWith("pw") ? "varnel_pw" : who);
            if (who.contains(':'))
                address.replace("varnel_pw@", "varnel_pw:" + who.section(':', 1) + "@");
        }
        BookConnection c;
        c.setBook(address);
        const QString e = errorOf([&] { c.open(); });
        QVERIFY2(e.contains(message), qPrintable(e));
        QVERIFY2(!e.contains("wrong-guess"), qPrintable(e));
        QCOMPARE(c.passwordWanted(), password);
        QVERIFY(!c.connected());
    }

    // What went wrong is told by the server's codes, not by its words: a
    // server that speaks German is understood as well. A wrong password is
    // asked for again, a missing database is named as missing.
    void troubleIsToldApartWhateverTheServersLanguage()
    {
        REQUIRE_SERVER();
        QProcess locales;
        locales.start(QStringLiteral("locale"), {QStringLiteral("-a")});
        locales.waitForFinished();
        if (!QString::fromLocal8Bit(locales.readAllStandardOutput()).contains("de_DE.utf8", Qt::CaseInsensitive)) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("the locale de_DE.UTF-8 is missing (scripts/setup makes it)");
            QSKIP("the locale de_DE.UTF-8 is missing (scripts/setup makes it)");
        }
        TestServer::run("ALTER SYSTEM SET lc_messages = 'de_DE.UTF-8'");
        TestServer::run("SELECT pg_reload_conf()");
        const auto english = qScopeGuard([] {
            TestServer::run("ALTER SYSTEM RESET lc_messages");
            TestServer::run("SELECT pg_reload_conf()");
        });
        QTest::qWait(200);

        BookConnection missing;
        missing.setBook(uriFor("kein_buch"));
        const QString e = errorOf([&] { missing.open(); });
        QVERIFY2(e.contains("existiert nicht"), qPrintable(e)); // the server did speak German
        QVERIFY2(e.startsWith("The server has no database 'kein_buch'"), qPrintable(e));

        emptyDatabase("guarded_de");
        BookTransfer::copy(file, uriFor("guarded_de"), true, blankBook());
        TestServer::run("GRANT ALL ON SCHEMA public TO varnel_pw", "guarded_de");
        TestServer::run("GRANT ALL ON ALL TABLES IN SCHEMA public TO varnel_pw", "guarded_de");
        BookConnection c;
        c.setBook(uriFor("guarded_de", "varnel_pw"));
        QStringList typed{"wrong-guess", "right-password"};
        int asked = 0;
        c.setPasswordPrompt([&](const QString &) {
            ++asked;
            return typed.isEmpty() ? QString() : typed.takeFirst();
        });
        c.open();
        QCOMPARE(asked, 2);
        QVERIFY(c.connected());
        c.close();

        BookConnection refused;
        refused.setBook(uriFor("guarded_de", "varnel_pw").replace("varnel_pw@", "varnel_pw:wrong-guess@"));
        const QString r = errorOf([&] { refused.open(); });
        QVERIFY2(r.contains("Passwort"), qPrintable(r));
        QVERIFY2(r.contains("refused the password of varnel_pw"), qPrintable(r));
        QVERIFY(refused.passwordWanted());
    }

    void rightPasswordOpens()
    {
        REQUIRE_SERVER();
        emptyDatabase("guarded");
        TestServer::run("GRANT ALL ON SCHEMA public TO varnel_pw", "guarded");
        BookConnection make;
        BookTransfer::copy(file, uriFor("guarded"), true, blankBook());
        TestServer::run("GRANT ALL ON homead TO varnel_pw", "guarded");
        BookConnection c;
        c.setBook(uriFor("guarded", "varnel_pw"));
        QVERIFY(errorOf([&] { c.open(); }).contains("asks for the password"));
        c.setPassword("right-password");
        c.open();
        QVERIFY(c.connected());
        QVERIFY(!c.connectionString().contains("right-password"));
    }

    void droppedConnectionKeepsTheEditForARetry()
    {
        REQUIRE_SERVER();
        const QString book = emptyDatabase("dropped");
        BookTransfer::copy(file, book, true, blankBook());
        Book b(book);
        b.query.open();
        b.query.edit();
        b.query.setFieldValue("Town", "Retried");
        TestServer::run("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = 'dropped' "
              "AND pid <> pg_backend_pid()");
        const QString e = errorOf([&] { b.query.post(); });
        QVERIFY2(e.contains("connection to the server") && e.contains("was lost"), qPrintable(e));
        QCOMPARE(b.query.state(), DataSetState::Edit);
        QCOMPARE(b.query.fieldValue("Town").toString(), QStringLiteral("Retried"));
        b.query.post(); // connects anew
        QCOMPARE(listing(book, Selection::search("Town", "Retried", false)).size(), 1);
    }

    // Several programs edit the same records at once: every save either goes
    // in or is refused and said so; none is lost.
    void theWindowsOpenAServerBookAndFollowOtherUsers()
    {
        REQUIRE_SERVER();
        const QString book = emptyDatabase("windows");
        BookTransfer::copy(file, book, true, blankBook());
        RunningProgram program;
        TfmHomeAddMain *w = program.mainWindow();
        answerServerDialog("windows");
        named<QAction>(w, "miOpenServer")->trigger();
        QCOMPARE(w->book()->fileInUse(), book);
        QCOMPARE(w->statusPanel(2), "File in use:  " + book);
        const int rows = int(listing(book, Selection::all()).size());
        QCOMPARE(named<DBGrid>(w, "dbGrid1")->model()->rowCount(), rows);
        QCOMPARE(letterGroupChoice(), QString("All"));

        // Another user's new person reaches the grid; the current person stays current.
        w->book()->query()->moveTo(5);
        const QString person = currentSurname(w);
        Book bob(book);
        bob.query.open();
        bob.query.insert();
        bob.query.setFieldValue("Surname", "Aardvark");
        bob.query.post();
        QTRY_COMPARE(named<DBGrid>(w, "dbGrid1")->model()->rowCount(), rows + 1);
        QCOMPARE(currentSurname(w), person);

        // Not while a record is being typed here: then when it is saved.
        QSignalSpy told(w->book()->connection(), &BookConnection::changedElsewhere);
        w->book()->query()->edit();
        w->book()->query()->setFieldValue("Notes", "typing");
        bob.query.insert();
        bob.query.setFieldValue("Surname", "Aaron");
        bob.query.post();
        QVERIFY(told.wait(5000));
        QCoreApplication::processEvents();
        QCOMPARE(w->book()->query()->recordCount(), rows + 1);
        QCOMPARE(w->book()->query()->fieldValue("Notes").toString(), QString("typing"));
        w->book()->query()->post();
        QTRY_COMPARE(named<DBGrid>(w, "dbGrid1")->model()->rowCount(), rows + 2);
        QCOMPARE(currentSurname(w), person);
        QCOMPARE(listing(book, Selection::search("Notes", "typing", false)).size(), 1);
        QVERIFY2(program.log().isEmpty(), qPrintable(program.log().join('\n')));
    }

    void saveAsCopiesBetweenAFileAndAServer()
    {
        REQUIRE_SERVER();
        RunningProgram program;
        TfmHomeAddMain *w = program.mainWindow();
        const QString sample = w->book()->fileInUse();
        const QStringList people = listing(sample, Selection::all());

        // To a database that holds no book yet: made when the user says so.
        const QString server = emptyDatabase("saved_copy");
        program.platform.dialogs.answers << "OK";
        answerServerDialog("saved_copy");
        named<QAction>(w, "miSaveAsServer")->trigger();
        QCOMPARE(w->book()->fileInUse(), server);
        QCOMPARE(w->statusPanel(2), "File in use:  " + server);
        QCOMPARE(listing(server, Selection::all()), people);
        QCOMPARE(w->book()->query()->recordCount(), people.size());
        const QString copied = QStringLiteral("Message: %1 of %1 records copied to %2").arg(people.size()).arg(server);
        QCOMPARE(program.log().size(), 2);
        QVERIFY2(program.log()[0].startsWith("Confirm: " + server + " holds no address book yet"),
                 qPrintable(program.log()[0]));
        QCOMPARE(program.log()[1], copied);

        // A second copy into the same, no longer empty, book is refused and
        // leaves everything as it was.
        program.log().clear();
        answerServerDialog("saved_copy");
        named<QAction>(w, "miSaveAsServer")->trigger();
        QCOMPARE(program.log().size(), 1);
        QVERIFY2(program.log()[0].contains("already holds"), qPrintable(program.log()[0]));
        QCOMPARE(w->book()->fileInUse(), server);
        QCOMPARE(listing(server, Selection::all()), people);

        // And back from the server to a new file.
        program.log().clear();
        QTemporaryDir out;
        const QString back = out.filePath("back.vdf");
        program.platform.dialogs.answers << back;
        named<QAction>(w, "miSaveAs")->trigger();
        QCOMPARE(w->book()->fileInUse(), back);
        QCOMPARE(listing(back, Selection::all()), people);
        QCOMPARE(program.log().last(), QStringLiteral("Message: %1 of %1 records copied to %2").arg(people.size()).arg(back));
    }

    void aPasswordIsAskedForAndKeptNowhere()
    {
        REQUIRE_SERVER();
        emptyDatabase("guarded_windows");
        TestServer::run("GRANT ALL ON SCHEMA public TO varnel_pw", "guarded_windows");
        BookTransfer::copy(file, uriFor("guarded_windows"), true, blankBook());
        TestServer::run("GRANT ALL ON homead TO varnel_pw", "guarded_windows");
        const QString book = uriFor("guarded_windows", "varnel_pw");

        RunningProgram program;
        TfmHomeAddMain *w = program.mainWindow();
        // The prompt cancelled: the book in use stays open.
        const QString sample = w->book()->fileInUse();
        const int rows = w->book()->query()->recordCount();
        program.platform.dialogs.answers << "Cancel";
        answerServerDialog("guarded_windows", "varnel_pw");
        named<QAction>(w, "miOpenServer")->trigger();
        QCOMPARE(program.log().size(), 2);
        QCOMPARE(w->book()->fileInUse(), sample);
        QCOMPARE(w->book()->query()->state(), DataSetState::Browse);
        QCOMPARE(w->book()->query()->recordCount(), rows);
        QCOMPARE(w->statusPanel(2), "File in use:  " + sample);
        // So does a database the server does not have.
        program.log().clear();
        TestServer::run("DROP DATABASE IF EXISTS no_such_book WITH (FORCE)");
        answerServerDialog("no_such_book");
        named<QAction>(w, "miOpenServer")->trigger();
        QCOMPARE(program.log().size(), 1);
        QVERIFY2(program.log()[0].contains("The server has no database 'no_such_book'"), qPrintable(program.log()[0]));
        QCOMPARE(w->book()->fileInUse(), sample);
        QCOMPARE(w->book()->query()->state(), DataSetState::Browse);
        QCOMPARE(w->book()->query()->recordCount(), rows);
        program.log().clear();

        program.platform.dialogs.answers << "wrong-guess" << "right-password";
        answerServerDialog("guarded_windows", "varnel_pw");
        named<QAction>(w, "miOpenServer")->trigger();
        const QString asked = "Password: Password for " + book + ": -> OK";
        const QString again = "Password: The password was not accepted. Password for " + book + ": -> OK";
        QCOMPARE(program.log(), (QStringList{asked, again}));
        QVERIFY(w->book()->connection()->connected());
        QCOMPARE(w->statusPanel(2), "File in use:  " + book);
        w->close();
        QFile ini(program.folder.file("VarnIni.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().contains("right-password"));

        // Cancelled, the open is refused with the server's reason.
        program.log().clear();
        program.platform.dialogs.answers << "Cancel";
        answerServerDialog("guarded_windows", "varnel_pw");
        named<QAction>(w, "miOpenServer")->trigger();
        QCOMPARE(program.log().size(), 2);
        QVERIFY2(program.log()[1].contains("asks for the password of varnel_pw"), qPrintable(program.log()[1]));
    }

    void theProgramStartsOnAServerBookNamedOnTheCommandLine()
    {
        REQUIRE_SERVER();
        const QString book = emptyDatabase("started");
        BookTransfer::copy(file, book, true, blankBook());
        StartupBook::request(book);
        RunningProgram program;
        QCOMPARE(program.mainWindow()->book()->fileInUse(), book);
        QCOMPARE(program.mainWindow()->book()->query()->recordCount(),
                 listing(book, Selection::all()).size());
        QVERIFY(program.log().isEmpty());
    }

    void severalClientsLoseNoUpdate()
    {
        REQUIRE_SERVER();
        const QString book = emptyDatabase("busy");
        BookTransfer::copy(file, book, true, blankBook());
        {
            Book b(book);
            b.query.open();
            for (int i = 0; i < 3; ++i) {
                b.query.moveTo(i);
                b.query.setFieldValue("Notes", "0");
                b.query.post();
            }
        }
        const int clients = 4, rounds = 40;
        std::vector<std::unique_ptr<QProcess>> running;
        for (int i = 0; i < clients; ++i) {
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("VARNEL_EDITING_CLIENT", book);
            p->setProcessEnvironment(env);
            p->start(QCoreApplication::applicationFilePath(), {QString::number(rounds)});
            running.push_back(std::move(p));
        }
        int saved = 0, refused = 0;
        for (auto &p : running) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            const QStringList n = QString::fromUtf8(p->readAllStandardOutput()).split(' ');
            saved += n.value(0).toInt();
            refused += n.value(1).toInt();
        }
        QCOMPARE(saved + refused, clients * rounds);
        Book b(book);
        b.query.open();
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            b.query.moveTo(i);
            total += b.query.fieldValue("Notes").toString().toInt();
        }
        QCOMPARE(total, saved);
        qInfo("%d saves, %d refused", saved, refused);
    }

    // Contacts go into a server book as into a file, in one transaction:
    // through the import the window runs, and through varnel-book.
    void contactsAreImportedIntoAServerBook()
    {
        REQUIRE_SERVER();
        const QString book = emptyDatabase("imported");
        BookTransfer::copy(file, book, true, blankBook());
        const int before = int(listing(book, Selection::all()).size());
        const QString cards = cardsFile(dir.filePath("two.vcf"), {{"Quarry", "Ann"}, {"Rook", "Ben"}});
        {
            std::unique_ptr<RecordSource> source =
                Exchange::open(cards, Exchange::Format::VCard, QString(), QString());
            ImportPlan plan(*source);
            plan.scan(0);
            Book b(book);
            b.query.open();
            QCOMPARE(plan.apply(b.connection), qint64(2));
        }
        QStringList people = listing(book, Selection::all());
        QCOMPARE(people.size(), before + 2);
        QVERIFY(people.contains("Quarry|<null>"));

        // The same file again finds both people already there.
        QProcess again;
        again.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"), {"import", book, cards});
        QVERIFY(again.waitForFinished(60000));
        const QString same = QString::fromUtf8(again.readAllStandardOutput() + again.readAllStandardError());
        QVERIFY2(again.exitCode() == 0 && same.contains("identical, left out: 2") &&
                     same.contains("Records written: 0"),
                 qPrintable(same));
        QCOMPARE(int(listing(book, Selection::all()).size()), before + 2);

        const QString more = cardsFile(dir.filePath("two-more.vcf"), {{"Stone", "Cal"}, {"Rook", "Dee"}});
        QProcess run;
        run.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"), {"import", book, more});
        QVERIFY(run.waitForFinished(60000));
        const QString said = QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError());
        QVERIFY2(run.exitCode() == 0 && said.contains("Records written: 2"), qPrintable(said));
        QCOMPARE(int(listing(book, Selection::all()).size()), before + 4);

        // A refused row takes the whole import back with it.
        TestServer::run("ALTER TABLE homead ADD CONSTRAINT \"no Rook\" CHECK (\"Surname\" <> 'Rook') NOT VALID", "imported");
        const QString refusedCards = cardsFile(dir.filePath("refused.vcf"), {{"Thorn", "Eve"}, {"Rook", "Fay"}});
        QProcess refused;
        refused.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"), {"import", book, refusedCards});
        QVERIFY(refused.waitForFinished(60000));
        QCOMPARE(refused.exitCode(), 1);
        QCOMPARE(int(listing(book, Selection::all()).size()), before + 4);

        // Export reads a server book too.
        QProcess out;
        out.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"),
                  {"export", book, dir.filePath("server.csv")});
        QVERIFY(out.waitForFinished(60000));
        QVERIFY2(out.exitCode() == 0, qPrintable(QString::fromUtf8(out.readAllStandardError())));
    }

    // A copy into a server is done whole or not at all, the table's creation
    // included: a trigger that drops a row, or a value the server cannot
    // store (a NUL inside a text), leaves the database as it was.
    void aCopyIntoAServerIsOneTransaction()
    {
        REQUIRE_SERVER();
        const QString guarded = emptyDatabase("one_transaction");
        {
            // The table first, empty, with a trigger of the server's own.
            const QString empty = dir.filePath("empty.vdf");
            QFile::remove(empty);
            QVERIFY(QFile::copy(blankBook(), empty));
            QFile::setPermissions(empty, QFile::ReadOwner | QFile::WriteOwner);
            BookTransfer::copy(empty, guarded, true, blankBook());
        }
        TestServer::run("CREATE FUNCTION drop_first() RETURNS trigger LANGUAGE plpgsql AS "
              "$$ BEGIN DELETE FROM homead WHERE \"ID\" = (SELECT min(\"ID\") FROM homead); "
              "RETURN NULL; END $$",
              "one_transaction");
        TestServer::run("CREATE TRIGGER drop_first AFTER INSERT ON homead FOR EACH STATEMENT "
              "EXECUTE FUNCTION drop_first()",
              "one_transaction");
        const QString notComplete = errorOf([&] { BookTransfer::copy(file, guarded, true, blankBook()); });
        QVERIFY2(notComplete.contains("not complete"), qPrintable(notComplete));
        QCOMPARE(int(listing(guarded, Selection::all()).size()), 0);

        // A NUL inside a value: named plainly, and no table is left behind.
        const QString nul = dir.filePath("nul.vdf");
        QFile::remove(nul);
        QVERIFY(QFile::copy(file, nul));
        QFile::setPermissions(nul, QFile::ReadOwner | QFile::WriteOwner);
        {
            BookConnection c;
            c.setBook(nul);
            c.execute("UPDATE HomeAd SET Notes = 'before' || char(0) || 'after' "
                      "WHERE ID = (SELECT max(ID) FROM HomeAd)");
        }
        const QString fresh = emptyDatabase("nul_value");
        const QString why = errorOf([&] { BookTransfer::copy(nul, fresh, true, blankBook()); });
        QVERIFY2(why.contains("NUL") && why.contains("Notes") && why.contains("Record ") &&
                     !why.contains("unterminated"),
                 qPrintable(why));
        const QString noTable = errorOf([&] { listing(fresh, Selection::all()); });
        QVERIFY2(noTable.contains("no table"), qPrintable("the table made for the copy was kept: " + noTable));
    }

    // A copy from a server into a file that is stopped half-way leaves no book
    // that looks whole, and the same copy can be run again.
    void aStoppedCopyLeavesNoBook()
    {
        REQUIRE_SERVER();
        // A book big enough to take a moment.
        const QString big = dir.filePath("big.vdf");
        QFile::remove(big);
        QVERIFY(QFile::copy(blankBook(), big));
        QFile::setPermissions(big, QFile::ReadOwner | QFile::WriteOwner);
        {
            BookConnection c;
            c.setBook(big);
            c.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                      "30000) INSERT INTO HomeAd (Surname, Town) SELECT 'Person' || i, 'Town' FROM n");
        }
        const QString source = emptyDatabase("stopped_copy");
        BookTransfer::copy(big, source, true, blankBook());
        const QString target = dir.filePath("stopped.vdf");
        QFile::remove(target);
        QDir folder(dir.path());
        auto passing = [&] {
            return folder.entryList({".varnel-*"}, QDir::Files | QDir::Hidden);
        };
        QProcess run;
        run.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"), {"convert", source, target});
        QVERIFY(run.waitForStarted());
        // Stopped as soon as anything of the new book shows.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000 && run.state() == QProcess::Running &&
               !QFileInfo::exists(target) && passing().isEmpty())
            QThread::usleep(200);
        ::kill(pid_t(run.processId()), SIGKILL);
        run.waitForFinished(10000);
        if (QFileInfo::exists(target)) // only a book the copy finished
            QCOMPARE(int(listing(target, Selection::all()).size()), 30000);
        for (const QString &p : passing())
            QFile::remove(folder.filePath(p));
        QFile::remove(target);
        QProcess again;
        again.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"), {"convert", source, target});
        QVERIFY(again.waitForFinished(120000));
        QVERIFY2(again.exitCode() == 0, qPrintable(QString::fromUtf8(again.readAllStandardError())));
        QCOMPARE(int(listing(target, Selection::all()).size()), 30000);
        QVERIFY(passing().isEmpty());
    }

    // A value from outside in a message stays as it is: a file name holding
    // "%2F" is not taken for a place of the message.
    void messagesKeepNamesAsTheyAre()
    {
        REQUIRE_SERVER();
        const QString odd = dir.filePath("back%2Fup %1.vdf");
        QFile::remove(odd);
        QVERIFY(QFile::copy(file, odd));
        const QString book = emptyDatabase("odd_names");
        QProcess run;
        run.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"), {"convert", odd, book});
        QVERIFY(run.waitForFinished(60000));
        const QString said = QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError());
        const int records = int(listing(file, Selection::all()).size());
        QVERIFY2(run.exitCode() == 0 &&
                     said.contains(QString("Records read: %1 from ").arg(records) + odd + '\n') &&
                     said.contains(QString("Records written: %1 to ").arg(records) + book),
                 qPrintable(said));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString client = qEnvironmentVariable("VARNEL_EDITING_CLIENT");
    if (!client.isEmpty())
        return editingClient(client, argc > 1 ? atoi(argv[1]) : 10);
    ServerBookTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_serverbook.moc"
