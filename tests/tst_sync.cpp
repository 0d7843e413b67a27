// Two-way sync with real CardDAV servers: Radicale (listed by sync token, and
// again by ETags alone) and Xandikos, started by scripts/davserver through
// ctest; varnel-book sync runs as a script would run it.
#include "TestSupport.h"

#include "platform/VarnelError.h"
#include "store/BookAddress.h"
#include "store/BookConnection.h"
#include "sync/CardPatch.h"
#include "sync/DavClient.h"
#include "sync/SyncEngine.h"

#include <QDate>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

namespace {

struct Server
{
    // The name is the data row's name; a non-empty why means no server could be had, and it
    // carries the reason that NEED_SERVER reports.
    QString name, why;
    // For xandikos this is "/user/contacts/" under the root and for every other server "/varnel/",
    // so newAddressBook makes its collections where that server accepts them.
    QUrl root, parent; // parent: where new address books are made
    QString user, password, fingerprint;
    // startSync appends these after the test's own arguments, so a row such as radicale-etags
    // changes every varnel-book run it makes without each test knowing about it.
    QStringList extra; // options every sync of this row is given
};

// Turns a row name into a running server's details. The radicale-etags row uses the same started
// Radicale as the radicale row and differs only by the --no-sync-token option, so both rows sync
// the same kind of server by two listing methods.
Server server(const QString &name)
{
    Server s;
    s.name = name;
    // radicale-etags has no script state of its own; any other name, such as xandikos or
    // radicale-tls, is looked up under its own name.
    const QString file = name == QLatin1String("radicale-etags") ? QStringLiteral("radicale") : name;
    const DavTestServer started = davTestServer(QStringLiteral(VARNEL_DAV_STATE), file);
    s.why = started.why;
    // With a reason, only name and why are filled in; root, credentials and parent stay empty, and
    // NEED_SERVER stops the test before any of them is used.
    if (!s.why.isEmpty())
        return s;
    s.root = started.root;
    s.user = started.user;
    s.password = started.password;
    s.fingerprint = started.fingerprint;
    s.parent = s.root.resolved(QUrl(file == QLatin1String("xandikos") ? QStringLiteral("/user/contacts/")
                                                                      : QStringLiteral("/varnel/")));
    if (name == QLatin1String("radicale-etags"))
        s.extra << QStringLiteral("--no-sync-token");
    return s;
}

// The server of the row, or a skip (a failure under CI) saying why there is none.
#define NEED_SERVER(s)                                                                             \
    do {                                                                                           \
        if (!(s).why.isEmpty()) {                                                                  \
            if (qEnvironmentVariableIsSet("CI"))                                                   \
                QFAIL(qPrintable((s).why));                                                        \
            QSKIP(qPrintable((s).why));                                                            \
        }                                                                                          \
    } while (0)

// Every DavClient that talks to a test server needs both: the user and password for the server's
// login, and the fingerprint for the radicale-tls row's certificate.
void configure(DavClient &c, const Server &s)
{
    c.setCredentials(s.user, s.password);
    c.setTrustedCertificate(s.fingerprint);
}

// A new, empty address book on the server.
QUrl newAddressBook(const Server &s)
{
    DavClient c;
    c.setCredentials(s.user, s.password);
    c.setTrustedCertificate(s.fingerprint);
    // A random 64-bit number in hex, such as "t3f9a0c…/", gives each test its own empty collection
    // under parent, so tests and rows never see each other's cards; the trailing slash lets urlOf
    // and resolved treat it as a collection.
    const QUrl url = s.parent.resolved(
        QUrl(QStringLiteral("t%1/").arg(QRandomGenerator::global()->generate64(), 0, 16)));
    const DavClient::Reply r = c.request(
        "MKCOL", url,
        "<?xml version=\"1.0\"?><D:mkcol xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:carddav\">"
        "<D:set><D:prop><D:resourcetype><D:collection/><C:addressbook/></D:resourcetype>"
        "<D:displayname>Test</D:displayname></D:prop></D:set></D:mkcol>");
    // A failed MKCOL is only logged; the URL is still returned, and the test then fails at its
    // first sync against a collection that is not there.
    if (r.status != 201)
        qWarning() << "MKCOL" << url << r.status << r.error << r.body;
    return url;
}

// One card as the server holds it: its href within the address book, its current ETag, its raw
// vCard bytes, and the book fields CardPatch reads from it.
struct ServerCard
{
    QString href;
    QByteArray etag, bytes;
    CardPatch::Fields fields;
};

// Lists the whole address book and fetches every listed href in one multiget, then parses each
// card into book fields. The result follows the hash's order, so callers that compare it sort it
// first, as serverPeople does.
QList<ServerCard> serverCards(const Server &s, const QUrl &book)
{
    DavClient c;
    configure(c, s);
    const DavClient::Listing l = c.list(book, QString(), false);
    const QHash<QString, DavClient::Fetched> got = c.multiget(book, l.etags.keys());
    QList<ServerCard> out;
    for (auto it = got.cbegin(); it != got.cend(); ++it) {
        CardPatch::Card card;
        // The result of parse is not checked here; a card it cannot read still appears, with
        // whatever fields it left.
        CardPatch::parse(it->card, card);
        out << ServerCard{it.key(), it->etag, it->card, CardPatch::fields(card)};
    }
    return out;
}

// One person's card; its bytes by GET, as the server keeps them.
ServerCard serverCard(const Server &s, const QUrl &book, const QString &surname)
{
    // The card is taken by value, so replacing its bytes with the GET body leaves the list
    // untouched; the first card whose Surname matches wins, so tests pick surnames that occur
    // once.
    for (ServerCard c : serverCards(s, book))
        if (c.fields[AddressFields::Surname] == surname) {
            DavClient client;
            configure(client, s);
            c.bytes = client.request("GET", DavClient::urlOf(book, c.href)).body;
            return c;
        }
    // No match gives an empty ServerCard: empty href, empty bytes and an empty ETag, which
    // editOnServer and deleteOnServer treat as failure.
    return ServerCard();
}

// Another client's edit: one field of one person's card.
bool editOnServer(const Server &s, const QUrl &book, const QString &surname, int field, const QString &value)
{
    const ServerCard sc = serverCard(s, book, surname);
    CardPatch::Card card;
    // Also fails when serverCard found nobody, since empty bytes do not parse.
    if (!CardPatch::parse(sc.bytes, card))
        return false;
    CardPatch::Fields f = sc.fields;
    f[size_t(field)] = value;
    DavClient c;
    configure(c, s);
    // The mask 1u << field marks only the edited field as changed, so CardPatch::patch rewrites
    // that property alone; for a field index of 3 the mask is 0b1000. The card's ETag read above
    // goes with the PUT.
    return c.put(DavClient::urlOf(book, sc.href), CardPatch::patch(card, 1u << field, f), sc.etag, nullptr);
}

bool deleteOnServer(const Server &s, const QUrl &book, const QString &surname)
{
    const ServerCard sc = serverCard(s, book, surname);
    DavClient c;
    configure(c, s);
    // With no such person the href is empty and the short-circuit returns false before any DELETE
    // is sent.
    return !sc.href.isEmpty() && c.remove(DavClient::urlOf(book, sc.href), sc.etag);
}

// One person as a single comparable string: the book fields joined, with CRLF turned into LF, so a
// multi-line field such as "a\r\nb" compares equal as "a\nb" on both sides whichever line ending
// either side stores.
QString normal(const CardPatch::Fields &f)
{
    QString s = CardPatch::joined(f);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

// Every person in the book as normal() strings, sorted, so it can be compared with serverPeople
// regardless of row or listing order.
QStringList localPeople(const QString &path)
{
    BookConnection b;
    // Opens the book read-only, so reading it in the middle of a test leaves the book unchanged.
    b.setReadOnlyUse(true);
    b.setBook(path);
    b.open();
    QStringList out;
    for (const BookConnection::Row &r :
         b.select(QStringLiteral("SELECT * FROM HomeAd"), AddressFields::storedNames()).rows) {
        CardPatch::Fields f;
        for (int i = 0; i < AddressFields::StoredCount; ++i)
            f[size_t(i)] = r.values.value(i).toString();
        out << normal(f);
    }
    out.sort();
    return out;
}

QStringList serverPeople(const Server &s, const QUrl &book)
{
    QStringList out;
    for (const ServerCard &c : serverCards(s, book))
        out << normal(c.fields);
    out.sort();
    return out;
}

QString localField(const QString &path, const QString &surname, const QString &column)
{
    BookConnection b;
    b.setReadOnlyUse(true);
    b.setBook(path);
    b.open();
    // Only Surname and the asked column are selected, so index 0 is the surname and index 1 the
    // wanted value.
    for (const BookConnection::Row &r : b.select(QStringLiteral("SELECT * FROM HomeAd"), {QStringLiteral("Surname"), column}).rows)
        if (r.values.value(0).toString() == surname)
            return r.values.value(1).toString();
    return QStringLiteral("<none>");
}

// A statement run by the sqlite3 program: another tool changing the file.
void sqlite(const QString &path, const QString &statement)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {path, statement});
    // A run over 30 seconds or a non-zero exit fails the check, with sqlite3's error output as the
    // message.
    QVERIFY2(p.waitForFinished(30000) && p.exitCode() == 0, p.readAllStandardError().constData());
}

// The outcome of one varnel-book run; code stays -1 when the run timed out or did not exit
// normally.
struct Run
{
    int code = -1;
    QString out, err;
};

// Starts varnel-book sync on a book without waiting for it; the caller owns the returned process.
// The password reaches it only through VARNEL_DAV_PASSWORD, never on the command line.
QProcess *startSync(const Server &s, const QString &book, const QStringList &args, const QString &password = {})
{
    auto *p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A null password, the default {}, means the row's own; any other string, even "wrong",
    // replaces it, which is how wrongPassword fails a login.
    env.insert(QStringLiteral("VARNEL_DAV_PASSWORD"), password.isNull() ? s.password : password);
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"),
             QStringList{QStringLiteral("sync"), book} + args + s.extra);
    p->waitForStarted();
    return p;
}

// Runs one sync to completion and gathers its exit code and both output streams as UTF-8.
Run sync(const Server &s, const QString &book, const QStringList &args = {}, const QString &password = {})
{
    std::unique_ptr<QProcess> p(startSync(s, book, args, password));
    Run r;
    // After five minutes without exit the Run keeps code -1 and empty output; the unique_ptr then
    // deletes the QProcess, which kills the child.
    if (!p->waitForFinished(300000))
        return r;
    // A crash or kill counts as code -1, so SYNC_OK fails on it rather than reading a stray exit
    // code.
    r.code = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
    r.out = QString::fromUtf8(p->readAllStandardOutput());
    r.err = QString::fromUtf8(p->readAllStandardError());
    return r;
}

// A first sync: the address book's URL and --user come before the test's arguments; later syncs of
// that book pass neither and use the stored link.
Run link(const Server &s, const QString &book, const QUrl &url, const QStringList &args = {})
{
    return sync(s, book, QStringList{url.toString(), QStringLiteral("--user"), s.user} + args);
}

// A new, empty book copied from the program's template file.
QString newBook(const QTemporaryDir &dir, const QString &name)
{
    const QString target = dir.filePath(name);
    QFile::copy(QStringLiteral(VARNEL_PROGRAM_DIR "/NewFile.vdf"), target);
    // Owner read and write is set explicitly, so the copy can be written to whatever permissions
    // the template file has.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

// The sample book cut to its first `count` people.
QString sampleBook(const QTemporaryDir &dir, const QString &name, int count)
{
    const QString path = copyOfSample(dir, name);
    // Keeps the rows with the lowest `count` IDs and deletes the rest; with 12 every test starts
    // from the same twelve people.
    sqlite(path, QStringLiteral("DELETE FROM HomeAd WHERE ID NOT IN (SELECT ID FROM HomeAd ORDER BY ID LIMIT %1)").arg(count));
    return path;
}

// Fails the test unless the run exited 0, showing its standard output and error together so the
// failure says why.
#define SYNC_OK(run)                                                                               \
    do {                                                                                           \
        const Run &r_ = (run);                                                                     \
        QVERIFY2(r_.code == 0, qPrintable(r_.out + r_.err));                                       \
    } while (0)

// A server that answers every request with the bytes it is given (or
// nothing at all), for the answers no real server gives.
class CannedServer : public QTcpServer
{
public:
    // Sent whole in reply to every read, so a request that arrives in several pieces is answered
    // more than once.
    QByteArray answer;
    // When set, requests are read and dropped without a reply, so only the client's timeout can
    // end the request.
    bool silent = false;
    CannedServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // Each waiting connection is taken; a socket deletes itself when it disconnects.
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // The request is read and discarded; whatever was asked, the same bytes go
                    // back.
                    s->readAll();
                    if (!silent)
                        s->write(answer);
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // Port 0 is implied, so the system picks a free port on the loopback address; url() reads
        // it back through serverPort.
        listen(QHostAddress::LocalHost);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/book/").arg(serverPort())); }
};

// Wraps an XML body as an HTTP 207 answer with a Content-Length matching the body, so the client
// reads exactly the given XML.
QByteArray multistatus(const QByteArray &xml)
{
    return "HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: " +
           QByteArray::number(xml.size()) + "\r\n\r\n" + xml;
}

} // namespace

class TestSync : public QObject
{
    Q_OBJECT

private slots:
    // The three servers each row-based test runs against; radicale-tls is not among them and is
    // used only by untrustedCertificate.
    void servers_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"radicale", "radicale-etags", "xandikos"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    void firstSyncEachWay_data() { servers_data(); }
    // A book goes up whole into an empty address book, and comes down whole
    // into an empty book; a sync with nothing changed changes nothing.
    void firstSyncEachWay()
    {
        QFETCH(QString, name);
        const Server s = server(name);
        NEED_SERVER(s);
        QTemporaryDir dir;
        const QUrl book = newAddressBook(s);
        const QString a = copyOfSample(dir, QStringLiteral("a.vdf"));
        const Run up = link(s, a, book);
        SYNC_OK(up);
        const QStringList people = localPeople(a);
        // 51 is the number of people in the sample book.
        QCOMPARE(people.size(), 51);
        QVERIFY(up.out.contains(QLatin1String("Went out: 51")));
        QCOMPARE(serverPeople(s, book), people);

        const QString b = newBook(dir, QStringLiteral("b.vdf"));
        const Run down = link(s, b, book);
        SYNC_OK(down);
        QVERIFY(down.out.contains(QLatin1String("Came in: 51")));
        QCOMPARE(localPeople(b), people);

        // Each book, the one that sent the cards and the one that received them, syncs again and
        // finds nothing to send or fetch.
        for (const QString &path : {a, b}) {
            const Run again = sync(s, path);
            SYNC_OK(again);
            QVERIFY2(again.out.contains(QLatin1String("Came in: 0")) &&
                         again.out.contains(QLatin1String("Went out: 0")),
                     qPrintable(again.out));
        }
        // The password is kept nowhere in the book.
        QFile f(a);
        // The book file is read as raw bytes, so the password would be found whether it were
        // stored in a table or anywhere else in the file.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(!f.readAll().contains(s.password.toUtf8()));
    }

    void firstSyncRequests_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("reports");
        QTest::addColumn<int>("propfinds");
        // The expected counts are totals of REPORT and of PROPFIND sent by the sync itself.
        QTest::newRow("radicale") << QStringLiteral("radicale") << 1 << 1;        // the listing brings the cards
        QTest::newRow("radicale-etags") << QStringLiteral("radicale-etags") << 1 << 2; // PROPFIND, then multiget
        QTest::newRow("xandikos") << QStringLiteral("xandikos") << 2 << 1;        // leaves the cards out: multiget
    }
    // A first sync into an empty book asks for the cards in its listing
    // where the server brings them there, and fetches the rest by multiget.
    void firstSyncRequests()
    {
        QFETCH(QString, name);
        QFETCH(int, reports);
        QFETCH(int, propfinds);
        const Server s = server(name);
        NEED_SERVER(s);
        QTemporaryDir dir;
        const QUrl book = newAddressBook(s);
        // Six people keep the listing and the multiget small enough to need one request each.
        const QString a = sampleBook(dir, QStringLiteral("a.vdf"), 6);
        SYNC_OK(link(s, a, book));
        const QString path = newBook(dir, QStringLiteral("b.vdf"));
        BookConnection b;
        b.setBook(path);
        b.open();
        DavClient c;
        configure(c, s);
        // The sync is run in-process through SyncLink and SyncEngine rather than varnel-book, so
        // this client's own request counts can be read afterwards.
        QCOMPARE(SyncLink::link(b, c, book.toString(), s.user, QString(), false).size(), 1);
        // PROPFINDs sent while linking are taken off, so only the sync's own are counted; REPORT
        // is counted from zero, so any sent while linking would count too.
        const int before = c.sent("PROPFIND");
        SyncEngine::Options o;
        // The same choice the --no-sync-token option makes for varnel-book, taken from the row's
        // extra options.
        o.useSyncToken = !s.extra.contains(QStringLiteral("--no-sync-token"));
        const SyncEngine::Report r = SyncEngine(b, c).run(o);
        QCOMPARE(r.in.size(), 6);
        QVERIFY(r.problems.isEmpty());
        QCOMPARE(c.sent("REPORT"), reports);
        QCOMPARE(c.sent("PROPFIND") - before, propfinds);
        // Closed before localPeople opens the book through its own connection.
        b.close();
        QCOMPARE(localPeople(path), localPeople(a));
    }

    void unchangedTagSkipsListing_data() { servers_data(); }
    // A sync finding the address book's tag as it was kept at the last sync
    // asks for no listing, yet sends what changed here; a change made on the
    // server after that is found by the next sync. A book linked before the
    // tag was kept gets it at its next sync.
    void unchangedTagSkipsListing()
    {
        QFETCH(QString, name);
        const Server s = server(name);
        NEED_SERVER(s);
        QTemporaryDir dir;
        const QUrl book = newAddressBook(s);
        const QString path = sampleBook(dir, QStringLiteral("a.vdf"), 10);
        // What one in-process sync did: its report, and whether it asked for more than the one
        // PROPFIND of the collection's tag. listed defaults to true, so a link that fails counts
        // as listed and the checks below fail.
        struct Done
        {
            SyncEngine::Report report;
            bool listed = true;
        };
        // Each call opens the book and a client anew, as a separate run would; the first call
        // links the book, and later calls find the stored link and skip linking.
        const auto syncHere = [&] {
            BookConnection b;
            b.setBook(path);
            b.open();
            DavClient c;
            configure(c, s);
            if (!SyncLink::of(b).bookUrl.isEmpty() ||
                SyncLink::link(b, c, book.toString(), s.user, QString(), false).size() == 1) {
                SyncEngine::Options o;
                o.useSyncToken = !s.extra.contains(QStringLiteral("--no-sync-token"));
                SyncEngine engine(b, c);
                const int before = c.sent("PROPFIND");
                Done d{engine.run(o)};
                // One PROPFIND of the collection's tag and nothing else.
                d.listed = c.sent("REPORT") > 0 || c.sent("PROPFIND") - before != 1;
                return d;
            }
            return Done();
        };
        // First sync: all ten people go up.
        QCOMPARE(syncHere().report.out.size(), 10);
        // Second sync: the tag changed when our own cards went up, so the book is listed once more
        // and nothing comes in.
        QVERIFY(syncHere().report.in.isEmpty()); // lists once after our own cards went up
        Done d = syncHere();
        // Third sync: the tag is as stored, so no listing is asked for.
        QVERIFY(!d.listed);
        QVERIFY(d.report.in.isEmpty() && d.report.out.isEmpty() && !d.report.failed());

        // A change made only in the file still goes out while the tag is unchanged.
        sqlite(path, QStringLiteral("UPDATE HomeAd SET Town = 'Wantage' WHERE ID = (SELECT MIN(ID) FROM HomeAd)"));
        d = syncHere();
        QCOMPARE(d.report.out.size(), 1);
        QCOMPARE(serverPeople(s, book), localPeople(path));

        // The first field of a joined person string is the surname; the last person in sorted
        // order is edited on the server.
        const QString surname = localPeople(path).last().section(QChar(0x1F), 0, 0);
        // The server-side edit changes the tag, so the next sync must list the address book and
        // fetch that one card.
        QVERIFY(editOnServer(s, book, surname, AddressFields::Town, QStringLiteral("Thame")));
        d = syncHere();
        QVERIFY(d.listed);
        QCOMPARE(d.report.in.size(), 1);
        QCOMPARE(localField(path, surname, QStringLiteral("Town")), QStringLiteral("Thame"));
        // That sync stored the new tag, so the one after it does not list.
        QVERIFY(!syncHere().listed);

        // A link table without the tag's column.
        sqlite(path, QStringLiteral("ALTER TABLE varnel_sync_link DROP COLUMN ctag"));
        d = syncHere();
        QVERIFY(d.listed && !d.report.failed());
        QVERIFY(!syncHere().listed);
        QCOMPARE(serverPeople(s, book), localPeople(path));
    }

    void discovery_data() { servers_data(); }
    // From the server's bare address to its address books (the current
    // user's principal, its address book home, the address books in it);
    // with several, varnel-book lists them and links none.
    void discovery()
    {
        QFETCH(QString, name);
        const Server s = server(name);
        NEED_SERVER(s);
        const QUrl made = newAddressBook(s);
        DavClient c;
        configure(c, s);
        QList<DavClient::AddressBook> books;
        // Discovery from the server's root address must succeed and include the collection just
        // made.
        QVERIFY_THROWS_NO_EXCEPTION(books = c.discover(s.root.toString()));
        QStringList urls;
        for (const DavClient::AddressBook &b : books)
            urls << DavClient::hrefKey(b.url, b.url.path());
        QVERIFY2(urls.contains(made.path()), qPrintable(urls.join(' ')));
        // A collection's own address is that address book alone.
        QCOMPARE(c.discover(made.toString()).size(), 1);

        QTemporaryDir dir;
        const QString a = sampleBook(dir, QStringLiteral("a.vdf"), 2);
        // Linking to the bare root finds several address books, so varnel-book exits 1 and names
        // them on standard error.
        const Run r = link(s, a, s.root);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QLatin1String("several address books")) && r.err.contains(made.path()), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        // Nothing was linked.
        QVERIFY(sync(s, a).err.contains(QLatin1String("not linked")));
    }

    void changesBothWays_data() { servers_data(); }
    // Edits, additions and deletions on either side arrive on the other;
    // an edit made by another program (sqlite3) is found.
    void changesBothWays()
    {
        QFETCH(QString, name);
        const Server s = server(name);
        NEED_SERVER(s);
        QTemporaryDir dir;
        const QUrl book = newAddressBook(s);
        const QString a = copyOfSample(dir, QStringLiteral("a.vdf"));
        const QString b = newBook(dir, QStringLiteral("b.vdf"));
        SYNC_OK(link(s, a, book));
        SYNC_OK(link(s, b, book));

        // In this book: Reid edited and Newman added go out as two changes, Vaughan deleted is one
        // deletion on the server. On the server: Zielinski edited comes in as one change, Hall
        // deleted is one deletion here.
        sqlite(a, QStringLiteral("UPDATE HomeAd SET Town = 'Henley', Cell = '07700 900123' WHERE Surname = 'Reid'"));
        sqlite(a, QStringLiteral("DELETE FROM HomeAd WHERE Surname = 'Vaughan'"));
        sqlite(a, QStringLiteral("INSERT INTO HomeAd (Surname, Firstname, Town) VALUES ('Newman', 'Nora', 'Ely')"));
        QVERIFY(editOnServer(s, book, QStringLiteral("Zielinski"), AddressFields::Email, QStringLiteral("tz@example.org")));
        QVERIFY(deleteOnServer(s, book, QStringLiteral("Hall")));

        // A dry run says what would happen and changes neither side.
        const QStringList here = localPeople(a), there = serverPeople(s, book);
        // A dry run must report the same counts as the real sync below while leaving both sides as
        // they were.
        const Run dry = sync(s, a, {QStringLiteral("--dry-run")});
        SYNC_OK(dry);
        QVERIFY2(dry.out.contains(QLatin1String("Came in: 1")) && dry.out.contains(QLatin1String("Went out: 2")) &&
                     dry.out.contains(QLatin1String("Dry run")),
                 qPrintable(dry.out));
        QCOMPARE(localPeople(a), here);
        QCOMPARE(serverPeople(s, book), there);

        const Run r = sync(s, a);
        SYNC_OK(r);
        QVERIFY2(r.out.contains(QLatin1String("Came in: 1")) && r.out.contains(QLatin1String("Went out: 2")) &&
                     r.out.contains(QLatin1String("Deleted here: 1")) &&
                     r.out.contains(QLatin1String("Deleted on the server: 1")),
                 qPrintable(r.out));
        QCOMPARE(localField(a, QStringLiteral("Zielinski"), QStringLiteral("Email")), QStringLiteral("tz@example.org"));
        QCOMPARE(localField(a, QStringLiteral("Hall"), QStringLiteral("Town")), QStringLiteral("<none>"));
        QCOMPARE(serverCard(s, book, QStringLiteral("Reid")).fields[AddressFields::Town], QStringLiteral("Henley"));
        QCOMPARE(serverPeople(s, book), localPeople(a));
        // The sample's 51, less Vaughan and Hall, plus Newman, gives 50.
        QCOMPARE(localPeople(a).size(), 50);

        // The second book, linked before any of these changes, gets all of them in one sync.
        SYNC_OK(sync(s, b));
        QCOMPARE(localPeople(b), localPeople(a));
        QCOMPARE(localField(b, QStringLiteral("Newman"), QStringLiteral("Town")), QStringLiteral("Ely"));
    }

    void sameFieldBothSides_data() { servers_data(); }
    // The server's value stays in the field and ours goes into Notes, on
    // both sides; a field changed on one side only is merged.
    void sameFieldBothSides()
    {
        QFETCH(QString, name);
        const Server s = server(name);
        NEED_SERVER(s);
        QTemporaryDir dir;
        const QUrl book = newAddressBook(s);
        const QString a = sampleBook(dir, QStringLiteral("a.vdf"), 12);
        SYNC_OK(link(s, a, book));
        const QString surname = localPeople(a).first().section(QChar(0x1F), 0, 0);
        const QString notesBefore = localField(a, surname, QStringLiteral("Notes"));
        // Here Town and Tel change; on the server Town and Email change. Only Town is changed on
        // both sides, so it is the one conflict; Tel and Email are merged.
        sqlite(a, QStringLiteral("UPDATE HomeAd SET Town = 'Henley', Tel = '0118 496 0000' WHERE Surname = '%1'").arg(surname));
        QVERIFY(editOnServer(s, book, surname, AddressFields::Town, QStringLiteral("Oxford")));
        QVERIFY(editOnServer(s, book, surname, AddressFields::Email, QStringLiteral("new@example.org")));

        const Run r = sync(s, a);
        SYNC_OK(r);
        QVERIFY2(r.out.contains(QLatin1String("Conflicts: 1")) && r.out.contains(QLatin1String("(Town)")), qPrintable(r.out));
        // The note added for the lost local value names the day in the C locale as day, short
        // month name and four-digit year, followed by the field and our value.
        const QString line = QStringLiteral("Changed here %1: Town: Henley")
                                 .arg(QLocale::c().toString(QDate::currentDate(), QStringLiteral("d MMM yyyy")));
        QCOMPARE(localField(a, surname, QStringLiteral("Town")), QStringLiteral("Oxford"));
        QCOMPARE(localField(a, surname, QStringLiteral("Tel")), QStringLiteral("0118 496 0000"));
        QCOMPARE(localField(a, surname, QStringLiteral("Email")), QStringLiteral("new@example.org"));
        const QString notes = localField(a, surname, QStringLiteral("Notes"));
        // The note is appended, so whatever Notes held before stays at the front.
        QVERIFY2(notes.startsWith(notesBefore) && notes.endsWith(line), qPrintable(notes));
        // The server's card carries the same Notes, so the conflict is settled on both sides and
        // the next sync has nothing to send.
        QCOMPARE(serverCard(s, book, surname).fields[AddressFields::Notes], notes);
        QCOMPARE(serverPeople(s, book), localPeople(a));
        // Settled: the next sync has nothing to do.
        const Run again = sync(s, a);
        QVERIFY(again.out.contains(QLatin1String("Conflicts: 0")) && again.out.contains(QLatin1String("Went out: 0")));
    }

    void deleteVersusEdit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("deletedHere");
        for (const char *n : {"radicale", "radicale-etags", "xandikos"}) {
            // Each server gets two rows: deleted in the book and edited on the server, or edited
            // in the book and deleted on the server.
            QTest::addRow("%s, deleted here", n) << QString::fromLatin1(n) << true;
            QTest::addRow("%s, deleted there", n) << QString::fromLatin1(n) << false;
        }
    }
    // A person deleted on one side and changed on the other is kept, with
    // the change, on both.
    void deleteVersusEdit()
    {
        QFETCH(QString, name);
        QFETCH(bool, deletedHere);
        const Server s = server(name);
        NEED_SERVER(s);
        QTemporaryDir dir;
        const QUrl book = newAddressBook(s);
        const QString a = sampleBook(dir, QStringLiteral("a.vdf"), 12);
        SYNC_OK(link(s, a, book));
        const QString surname = localPeople(a).last().section(QChar(0x1F), 0, 0);
        if (deletedHere) {
            sqlite(a, QStringLiteral("DELETE FROM HomeAd WHERE Surname = '%1'").arg(surname));
            QVERIFY(editOnServer(s, book, surname, AddressFields::Town, QStringLiteral("Changed There")));
        } else {
            sqlite(a, QStringLiteral("UPDATE HomeAd SET Town = 'Changed Here' WHERE Surname = '%1'").arg(surname));
            QVERIFY(deleteOnServer(s, book, surname));
        }
        const Run r = sync(s, a);
        SYNC_OK(r);
        QVERIFY2(r.out.contains(QLatin1String("Conflicts: 1")) && r.out.contains(QLatin1String("kept")), qPrintable(r.out));
        // Whichever side edited, that edit's Town is what both sides keep.
        const QString town = deletedHere ? QStringLiteral("Changed There") : QStringLiteral("Changed Here");
        QCOMPARE(localField(a, surname, QStringLiteral("Town")), town);
        QCOMPARE(serverCard(s, book, surname).fields[AddressFields::Town], town);
        // Nobody is lost: the twelve people are all still there.
        QCOMPARE(localPeople(a).size(), 12);
        QCOMPARE(serverPeople(s, book), localPeople(a));
    }

    void unknownPropertiesKept_data() { servers_data(); }
    // A card with a photo and properties the book has no field for, edited
    // here: the server's card keeps every one of them byte for byte.
    void unknownPropertiesKept()
    {
        QFETCH(QString, name);
        const Server s = server(name);
        NEED_SERVER(s);
        QTemporaryDir dir;
        const QUrl book = newAddressBook(s);
        // A JPEG-like byte array of 4 + 3000 bytes, whose 4008 base64 characters make a photo long
        // enough to need many folded lines.
        QByteArray jpeg("\xFF\xD8\xFF\xE0", 4);
        for (int i = 0; i < 3000; ++i)
            jpeg += char(i * 7);
        const QByteArray data = jpeg.toBase64();
        // The first line holds the 27-character property name and 48 base64 characters, 75 in all;
        // each continuation line is a space and 74 characters, again 75, so every line is at most
        // 75 characters as vCard folding requires.
        QByteArray photo = "PHOTO;ENCODING=b;TYPE=JPEG:" + data.left(48) + "\r\n";
        for (qsizetype at = 48; at < data.size(); at += 74)
            photo += " " + data.mid(at, 74) + "\r\n";
        // Properties with no field in the book, each a whole unfolded line or folded property,
        // that must reach the server unchanged after a local edit.
        const QList<QByteArray> kept = {
            photo,
            "EMAIL;TYPE=WORK:ann.work@example.com\r\n",
            "TEL;TYPE=FAX:+44 1491 000000\r\n",
            "item1.TEL:+44 7700 900999\r\n",
            "item1.X-ABLabel:Nanny\r\n",
            "CATEGORIES:Family,Rowing\r\n",
            "X-SOCIALPROFILE;TYPE=mastodon:https://example.social/@ann\r\n",
            "NICKNAME:Annie\r\n",
            "URL:https://ann.example.org/\r\n",
            "UID:4bd7b3a2-9d4c-4c55-9a3e-2f0a6d1c7e11\r\n",
            "REV:20240501T123456Z\r\n",
            "X-EVOLUTION-FILE-AS:Archer\\, Ann\r\n",
        };
        QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Another//App//EN\r\nN:Archer;Ann;;Dr.;\r\n"
                          "FN:Dr. Ann Archer\r\nADR;TYPE=HOME:;;1 Mill Lane;Wallingford;Oxon;OX10 0AA;UK\r\n"
                          "EMAIL;TYPE=HOME:ann@example.com\r\n";
        for (const QByteArray &k : kept)
            card += k;
        card += "END:VCARD\r\n";
        DavClient c;
        configure(c, s);
        // The card is put straight onto the server with an empty ETag, as another app creating it
        // would.
        QVERIFY_THROWS_NO_EXCEPTION(c.put(book.resolved(QUrl(QStringLiteral("archer.vcf"))), card, QByteArray(), nullptr));

        const QString a = newBook(dir, QStringLiteral("a.vdf"));
        SYNC_OK(link(s, a, book));
        QCOMPARE(localField(a, QStringLiteral("Archer"), QStringLiteral("Town")), QStringLiteral("Wallingford"));
        // The card's extra properties must not be copied into Notes when it comes down.
        QCOMPARE(localField(a, QStringLiteral("Archer"), QStringLiteral("Notes")), QString()); // nothing spilled into Notes
        // The card as the server keeps it (Radicale writes cards out again
        // in its own order and folding).
        const QByteArray before = serverCard(s, book, QStringLiteral("Archer")).bytes;
        CardPatch::Card beforeCard;
        QVERIFY(CardPatch::parse(before, beforeCard));
        // Firstname, Town and Cell are edited: these touch the N, ADR and TEL properties.
        sqlite(a, QStringLiteral("UPDATE HomeAd SET Town = 'Henley', Cell = '07700 900456', Firstname = 'Anne' WHERE Surname = 'Archer'"));
        const Run r = sync(s, a);
        SYNC_OK(r);
        QVERIFY(r.out.contains(QLatin1String("Went out: 1")));

        const ServerCard after = serverCard(s, book, QStringLiteral("Archer"));
        QCOMPARE(after.fields[AddressFields::Town], QStringLiteral("Henley"));
        QCOMPARE(after.fields[AddressFields::Cell], QStringLiteral("07700 900456"));
        QCOMPARE(after.fields[AddressFields::Firstname], QStringLiteral("Anne"));
        // Every line but the three edited ones, byte for byte.
        int same = 0;
        for (const CardPatch::Card::Line &l : beforeCard.lines) {
            // N, FN and ADR change with the edit and are skipped; every other line of the stored
            // card must appear unchanged in the new one.
            if (l.name == "N" || l.name == "FN" || l.name == "ADR")
                continue;
            QVERIFY2(after.bytes.contains(l.raw), l.raw.left(60).constData());
            ++same;
        }
        // At least the twelve kept properties and four of the card's other lines must have been
        // found unchanged.
        QVERIFY(same >= kept.size() + 4);
        // For this server the kept properties are checked in the exact form they were sent,
        // folding included.
        if (name == QLatin1String("xandikos")) // which keeps cards as they were sent
            for (const QByteArray &k : kept)
                QVERIFY2(after.bytes.contains(k), k.left(60).constData());
        // The parts of the edited properties the book does not hold stay too.
        QVERIFY2(after.bytes.contains("N:Archer;Anne;;Dr.;\r\n"), after.bytes.constData());
        QVERIFY(after.bytes.contains("ADR;TYPE=HOME:;;1 Mill Lane;Henley;Oxon;OX10 0AA;UK\r\n"));
        QVERIFY(after.bytes.contains("EMAIL;TYPE=HOME:ann@example.com\r\n"));
    }

    void wrongPassword_data() { servers_data(); }
    // Refused with a clear message; neither side changes.
    void wrongPassword()
    {
        QFETCH(QString, name);
        const Server s = server(name);
        NEED_SERVER(s);
        QTemporaryDir dir;
        const QUrl book = newAddressBook(s);
        const QString a = sampleBook(dir, QStringLiteral("a.vdf"), 12);
        // The first, linking sync is given the wrong password.
        const Run first = sync(s, a, {book.toString(), QStringLiteral("--user"), s.user}, QStringLiteral("wrong"));
        QCOMPARE(first.code, 1);
        QVERIFY2(first.err.contains(QLatin1String("refused the user name or password")), qPrintable(first.err));
        // The message must not echo the password that was tried.
        QVERIFY(!first.err.contains(QLatin1String("wrong")));
        SYNC_OK(link(s, a, book));
        // After a real link, a change on each side gives the failing sync something it could
        // wrongly apply.
        sqlite(a, QStringLiteral("DELETE FROM HomeAd WHERE ID IN (SELECT ID FROM HomeAd LIMIT 1)"));
        QVERIFY(editOnServer(s, book, localPeople(a).first().section(QChar(0x1F), 0, 0), AddressFields::Town,
                             QStringLiteral("Elsewhere")));
        const QStringList here = localPeople(a), there = serverPeople(s, book);
        const Run r = sync(s, a, {}, QStringLiteral("wrong"));
        QCOMPARE(r.code, 1);
        // A sync with a known link shows the HTTP status in its message.
        QVERIFY2(r.err.contains(QLatin1String("(401)")), qPrintable(r.err));
        QCOMPARE(localPeople(a), here);
        QCOMPARE(serverPeople(s, book), there);
    }

    // HTTPS with a certificate nobody vouches for: refused with its
    // fingerprint, then trusted by that fingerprint, and only that one.
    void untrustedCertificate()
    {
        // This server is only used here, and only by the radicale-tls name.
        Server s = server(QStringLiteral("radicale-tls"));
        NEED_SERVER(s);
        QTemporaryDir dir;
        const QUrl book = newAddressBook(s);
        const QString a = sampleBook(dir, QStringLiteral("a.vdf"), 3);
        const QString fingerprint = s.fingerprint;
        const Run refused = link(s, a, book);
        QCOMPARE(refused.code, 1);
        // The refusal prints the certificate's fingerprint and nothing reaches the server.
        QVERIFY2(refused.err.contains(fingerprint), qPrintable(refused.err));
        QCOMPARE(serverPeople(s, book).size(), 0);
        QString other = fingerprint;
        // The first two hex digits are replaced by "00", or by "11" when they already are "00",
        // giving a fingerprint that always differs from the real one.
        other.replace(0, 2, fingerprint.startsWith(QLatin1String("00")) ? QStringLiteral("11") : QStringLiteral("00"));
        QCOMPARE(link(s, a, book, {QStringLiteral("--trust"), other}).code, 1);
        // The real fingerprint in lower case is accepted, so case does not matter.
        SYNC_OK(link(s, a, book, {QStringLiteral("--trust"), fingerprint.toLower()}));
        QCOMPARE(serverPeople(s, book), localPeople(a));
        // Kept with the link: the next sync needs no --trust.
        sqlite(a, QStringLiteral("UPDATE HomeAd SET Town = 'Henley' WHERE ID IN (SELECT ID FROM HomeAd LIMIT 1)"));
        // The trusted fingerprint is stored with the link, so this sync passes no --trust.
        SYNC_OK(sync(s, a));
        QCOMPARE(serverPeople(s, book), localPeople(a));
    }

    void massDelete_data() { servers_data(); }
    // Deleting more than a tenth of either side, or everybody, is refused
    // and changes nothing, unless allowed.
    void massDelete()
    {
        QFETCH(QString, name);
        const Server s = server(name);
        NEED_SERVER(s);
        QTemporaryDir dir;
        const QUrl book = newAddressBook(s);
        const QString a = sampleBook(dir, QStringLiteral("a.vdf"), 12);
        SYNC_OK(link(s, a, book));

        // Two of twelve here.
        sqlite(a, QStringLiteral("DELETE FROM HomeAd WHERE ID IN (SELECT ID FROM HomeAd LIMIT 2)"));
        const QStringList there = serverPeople(s, book);
        Run r = sync(s, a);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QLatin1String("would delete 2 of the 12 people in the server's")), qPrintable(r.err));
        QCOMPARE(serverPeople(s, book), there);
        SYNC_OK(sync(s, a, {QStringLiteral("--allow-mass-delete")}));
        QCOMPARE(serverPeople(s, book).size(), 10);

        // Everybody on the server.
        for (const ServerCard &c : serverCards(s, book)) {
            DavClient client;
            configure(client, s);
            QVERIFY(client.remove(DavClient::urlOf(book, c.href), c.etag));
        }
        const QStringList here = localPeople(a);
        r = sync(s, a);
        QCOMPARE(r.code, 1);
        // Ten of ten would be deleted in the book, which is refused without the option and leaves
        // the book as it was.
        QVERIFY2(r.err.contains(QLatin1String("would delete 10 of the 10 people in the book")), qPrintable(r.err));
        QCOMPARE(localPeople(a), here);
        // One of twelve is no mass delete.
        const QString b = sampleBook(dir, QStringLiteral("b.vdf"), 12);
        const QUrl book2 = newAddressBook(s);
        SYNC_OK(link(s, b, book2));
        sqlite(b, QStringLiteral("DELETE FROM HomeAd WHERE ID IN (SELECT ID FROM HomeAd LIMIT 1)"));
        SYNC_OK(sync(s, b));
        QCOMPARE(serverPeople(s, book2).size(), 11);
    }

    void killedHalfWay_data() { servers_data(); }
    // varnel-book sync killed at many moments, each side changing between:
    // once a sync finishes, both sides hold everybody once, with every change.
    void killedHalfWay()
    {
        QFETCH(QString, name);
        const Server s = server(name);
        NEED_SERVER(s);
        QTemporaryDir dir;
        const QUrl book = newAddressBook(s);
        const QString a = copyOfSample(dir, QStringLiteral("a.vdf"));
        const QString b = newBook(dir, QStringLiteral("b.vdf"));
        // Starts a sync and sends SIGKILL if it has not finished within ms milliseconds, so it
        // stops at no point of its own choosing; a sync that ends in time is left as it finished.
        const auto killedAt = [&](const QString &path, const QStringList &args, int ms) {
            std::unique_ptr<QProcess> p(startSync(s, path, args));
            if (!p->waitForFinished(ms)) {
                if (p->processId() > 0) // never 0: that is this test's own process group
                    ::kill(pid_t(p->processId()), SIGKILL);
                p->waitForFinished(10000);
            }
        };
        const QStringList linkArgs{book.toString(), QStringLiteral("--user"), s.user};
        // Linking the full book is cut off at five moments, then completed; the server must then
        // hold each person once.
        for (int ms : {60, 150, 250, 400, 700})
            killedAt(a, linkArgs, ms);
        SYNC_OK(sync(s, a, linkArgs));
        QCOMPARE(serverPeople(s, book), localPeople(a));
        // The second book, empty, is linked and cut off the same way while it brings the people
        // down.
        for (int ms : {60, 150, 300, 500})
            killedAt(b, linkArgs, ms);
        SYNC_OK(sync(s, b, linkArgs));
        QCOMPARE(localPeople(b), localPeople(a));

        // Changes on both sides, each sync cut short.
        sqlite(a, QStringLiteral("UPDATE HomeAd SET Town = 'Town ' || ID WHERE ID % 3 = 0"));
        sqlite(a, QStringLiteral("DELETE FROM HomeAd WHERE ID IN (SELECT ID FROM HomeAd ORDER BY ID DESC LIMIT 4)"));
        sqlite(a, QStringLiteral("INSERT INTO HomeAd (Surname, Firstname) VALUES ('Added', 'One'), ('Added', 'Two'), ('Added', 'Three')"));
        sqlite(b, QStringLiteral("UPDATE HomeAd SET Cell = '07700 9' || ID WHERE ID % 4 = 1"));
        // The first book's count after its changes: with the sample's 51, less four and plus
        // three, that is 50.
        const int expected = localPeople(a).size();
        for (int ms : {40, 100, 200, 350}) {
            killedAt(a, {}, ms);
            killedAt(b, {}, ms);
        }
        // Two rounds let each book's changes travel through the server to the other book.
        for (int round = 0; round < 2; ++round) {
            SYNC_OK(sync(s, a));
            SYNC_OK(sync(s, b));
        }
        const QStringList here = localPeople(a);
        QCOMPARE(here.size(), expected);
        // The set removes duplicate strings, so an equal count shows nobody was added twice by an
        // interrupted run.
        QCOMPARE(QSet<QString>(here.cbegin(), here.cend()).size(), expected); // nobody twice
        QCOMPARE(serverPeople(s, book), here);
        QCOMPARE(localPeople(b), here);
        int towns = 0, cells = 0;
        for (const QString &p : here) {
            const QStringList f = p.split(QChar(0x1F));
            towns += f.value(AddressFields::Town).startsWith(QLatin1String("Town ")) ? 1 : 0;
            cells += f.value(AddressFields::Cell).startsWith(QLatin1String("07700 9")) ? 1 : 0;
        }
        // Both sets of changes survived the interrupted syncs, checked by counting people who
        // carry each mark.
        QVERIFY(towns > 5);
        QVERIFY(cells > 5);
        QVERIFY(here.filter(QStringLiteral("Added")).size() == 3);
    }

    // A server book syncs as a file book does: its sync state lives in
    // tables beside homead on the PostgreSQL server.
    void serverBook()
    {
        const Server s = server(QStringLiteral("radicale"));
        NEED_SERVER(s);
        // The reason shown if the PostgreSQL state gives no host.
        QString host, why = QStringLiteral("no PostgreSQL server was started (run the tests through ctest)");
        QFile env(QStringLiteral(VARNEL_PG_STATE "/server.env"));
        if (env.open(QIODevice::ReadOnly)) {
            // The host is taken from the PGHOST line of the state file; other lines are ignored.
            for (const QByteArray &line : env.readAll().split('\n'))
                if (line.startsWith("PGHOST="))
                    host = QString::fromUtf8(line.mid(7));
        } else if (QFile reason(QStringLiteral(VARNEL_PG_STATE "/unavailable")); reason.open(QIODevice::ReadOnly)) {
            why = QString::fromUtf8(reason.readAll()).trimmed();
        }
        if (host.isEmpty()) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL(qPrintable(why));
            QSKIP(qPrintable(why));
        }
        // A random 32-bit number in hex makes each run's database name its own.
        const QString db = QStringLiteral("sync%1").arg(QRandomGenerator::global()->generate(), 0, 16);
        QProcess psql;
        psql.start(QStringLiteral("psql"), {QStringLiteral("-h"), host, QStringLiteral("-U"), QStringLiteral("varnel"),
                                            QStringLiteral("-d"), QStringLiteral("postgres"), QStringLiteral("-qc"),
                                            QStringLiteral("CREATE DATABASE %1").arg(db)});
        QVERIFY(psql.waitForFinished(30000) && psql.exitCode() == 0);
        BookAddress::Server where;
        where.host = host;
        where.port = 5432;
        where.user = QStringLiteral("varnel");
        where.database = db;
        const QString address = BookAddress::uriFor(where);
        QTemporaryDir dir;
        const QString file = sampleBook(dir, QStringLiteral("a.vdf"), 12);
        QProcess convert;
        // varnel-book convert copies the twelve-person file book into the new database, which is
        // then used through its server address.
        convert.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"), {QStringLiteral("convert"), file, address});
        QVERIFY(convert.waitForFinished(60000) && convert.exitCode() == 0);

        const QUrl book = newAddressBook(s);
        SYNC_OK(link(s, address, book));
        QCOMPARE(serverPeople(s, book), localPeople(address));
        const QString surname = localPeople(address).first().section(QChar(0x1F), 0, 0);
        // The server gets a Town edit directly, and the second book a Cell edit through its own
        // sync, so the server book's next sync must merge both into one person.
        QVERIFY(editOnServer(s, book, surname, AddressFields::Town, QStringLiteral("Marlow")));
        const QString b = newBook(dir, QStringLiteral("b.vdf"));
        SYNC_OK(link(s, b, book));
        sqlite(b, QStringLiteral("UPDATE HomeAd SET Cell = '07700 900777' WHERE Surname = '%1'").arg(surname));
        SYNC_OK(sync(s, b));
        const Run r = sync(s, address);
        SYNC_OK(r);
        QCOMPARE(localField(address, surname, QStringLiteral("Town")), QStringLiteral("Marlow"));
        QCOMPARE(localField(address, surname, QStringLiteral("Cell")), QStringLiteral("07700 900777"));
        QCOMPARE(serverPeople(s, book), localPeople(address));
    }

    // Cards whose answer would pass the size limit are fetched fewer at a
    // time, down to one; a single card over the limit is refused.
    void largeCardsInSmallerBatches()
    {
        const Server s = server(QStringLiteral("radicale"));
        NEED_SERVER(s);
        const QUrl book = newAddressBook(s);
        DavClient up;
        configure(up, s);
        // 60000 bytes become 80000 base64 characters, about 83000 bytes of card once folded into
        // 1082 lines.
        const QByteArray photo = QByteArray(60000, 'x').toBase64();
        for (int i = 0; i < 8; ++i) {
            QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:big" + QByteArray::number(i) + "\r\nN:Big" +
                              QByteArray::number(i) + ";Ann;;;\r\nFN:Ann Big\r\nPHOTO;ENCODING=b;TYPE=JPEG:";
            for (qsizetype at = 0; at < photo.size(); at += 74)
                card += (at ? " " : "") + photo.mid(at, 74) + "\r\n";
            card += "END:VCARD\r\n";
            // Each card is put at its own href under the book's path with an empty ETag, as new
            // cards.
            QVERIFY_THROWS_NO_EXCEPTION(up.put(DavClient::urlOf(book, book.path() + QStringLiteral("big%1.vcf").arg(i)), card, {}, nullptr));
        }
        QTemporaryDir dir;
        const QString path = newBook(dir, QStringLiteral("a.vdf"));
        BookConnection b;
        b.setBook(path);
        b.open();
        DavClient c;
        configure(c, s);
        // With about 83000 bytes a card, three cards and their XML already come near this limit,
        // so eight cards cannot come back in one multiget.
        c.setMaxBody(300000); // two or three cards' worth
        QCOMPARE(SyncLink::link(b, c, book.toString(), s.user, QString(), false).size(), 1);
        SyncEngine engine(b, c);
        const SyncEngine::Report r = engine.run(SyncEngine::Options());
        // All eight arrive even though each fetch has to take only a few cards.
        QCOMPARE(r.in.size(), 8);
        QVERIFY(r.problems.isEmpty());
        b.close();
        QCOMPARE(localPeople(path), serverPeople(s, book));

        // 50000 bytes is less than one card, so even a fetch of one card is over the limit.
        c.setMaxBody(50000); // less than one card
        // Big0 is changed on the server, using its current ETag, so the next sync has to fetch it.
        up.put(DavClient::urlOf(book, book.path() + QStringLiteral("big0.vcf")),
               serverCard(s, book, QStringLiteral("Big0")).bytes.replace("Ann", "Anne"),
               serverCard(s, book, QStringLiteral("Big0")).etag, nullptr);
        // The same connection is opened again after close for a second sync.
        b.open();
        SyncEngine again(b, c);
        QVERIFY_THROWS_EXCEPTION(VarnelError, again.run(SyncEngine::Options()));
    }

    // Two syncs of one book at once: one waits for the other, and nobody
    // is sent twice.
    void twoAtOnce()
    {
        const Server s = server(QStringLiteral("radicale"));
        NEED_SERVER(s);
        QTemporaryDir dir;
        const QUrl book = newAddressBook(s);
        const QString a = sampleBook(dir, QStringLiteral("a.vdf"), 20);
        SYNC_OK(link(s, a, book));
        sqlite(a, QStringLiteral("INSERT INTO HomeAd (Surname, Firstname) VALUES ('Twice', 'Not'), ('Twice', 'Never')"));
        // Both processes are started before either is waited on, so the two syncs run against the
        // book at the same time.
        std::unique_ptr<QProcess> one(startSync(s, a, {})), two(startSync(s, a, {}));
        QVERIFY(one->waitForFinished(120000) && two->waitForFinished(120000));
        QCOMPARE(one->exitCode(), 0);
        QCOMPARE(two->exitCode(), 0);
        // The 20 people and the two added, each once.
        QCOMPARE(serverPeople(s, book).size(), 22);
        QCOMPARE(serverPeople(s, book), localPeople(a));
    }

    // Answers no real server gives: each is refused with a message, before
    // anything is done with it.
    void hostileAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        // Entity c expands to 8 × 8 copies of a, 640 characters; a client that refuses document
        // types refuses this before any expansion.
        const QByteArray bomb =
            "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]><d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>&c;</d:href>"
            "</d:response></d:multistatus>";
        QTest::newRow("entity expansion") << multistatus(bomb) << QStringLiteral("document type");
        // An external entity naming a local file, refused for the same reason as the expansion
        // above.
        QTest::newRow("external entity")
            << multistatus("<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                           "<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>&x;</d:href></d:response></d:multistatus>")
            << QStringLiteral("document type");
        QTest::newRow("not XML") << multistatus("<d:multistatus xmlns:d=\"DAV:\"><d:response>")
                                 << QStringLiteral("not readable XML");
        // Five million bytes is over the 1 MiB limit set below, so the body is refused by its
        // size.
        QTest::newRow("huge body")
            << QByteArray("HTTP/1.1 207 Multi-Status\r\nContent-Length: 5000000\r\n\r\n") + QByteArray(5000000, ' ')
            << QStringLiteral("larger than 1 MiB");
        QTest::newRow("server error") << QByteArray("HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n")
                                      << QStringLiteral("the server failed (503)");
        // An empty answer makes the server silent; with the one-second timeout set below, the
        // request ends by timing out.
        QTest::newRow("no answer") << QByteArray() << QStringLiteral("did not answer within 1 seconds");
    }
    void hostileAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        CannedServer canned;
        canned.answer = answer;
        // Silence goes with an empty answer, the "no answer" row.
        canned.silent = answer.isEmpty();
        DavClient c;
        // 1 << 20 is 1048576 bytes, the 1 MiB that the huge-body row's message names.
        c.setMaxBody(1 << 20);
        c.setTimeout(1000);
        QString error;
        // The client has no credentials, since the canned server asks for none.
        try {
            c.list(canned.url(), QString(), false);
        } catch (const VarnelError &e) {
            error = e.message();
        }
        // A list that throws nothing leaves error empty, and the check fails for every row.
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    // Cards that are not one vCard are refused whole.
    void notACard_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("calendar") << QByteArray("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
        QTest::newRow("cut short") << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\n");
        QTest::newRow("two cards") << QByteArray("BEGIN:VCARD\r\nFN:A\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:B\r\nEND:VCARD\r\n");
        // The length is given, so the bytes after the zero byte stay in the array.
        QTest::newRow("zero byte") << QByteArray("BEGIN:VCARD\r\nFN:A\0B\r\nEND:VCARD\r\n", 29);
        QTest::newRow("no colon") << QByteArray("BEGIN:VCARD\r\nFN Ann\r\nEND:VCARD\r\n");
    }
    void notACard()
    {
        QFETCH(QByteArray, bytes);
        CardPatch::Card card;
        QString why;
        // Each row must fail to parse and give a reason.
        QVERIFY(!CardPatch::parse(bytes, card, &why));
        QVERIFY(!why.isEmpty());
    }

    void restoredPersonComesBackEverywhere_data() { servers_data(); }
    // A person deleted in the program goes to the book's trash. Brought back
    // after the sync that deleted them on the server, they are a new change
    // that the next sync sends, with their UID; brought back before any sync,
    // nothing is sent, deleted or in conflict.
    void restoredPersonComesBackEverywhere()
    {
        QFETCH(QString, name);
        const Server s = server(name);
        NEED_SERVER(s);
        QTemporaryDir dir;
        const QUrl book = newAddressBook(s);
        const QString a = sampleBook(dir, QStringLiteral("a.vdf"), 10);
        SYNC_OK(link(s, a, book));
        // Deletes one person through BookConnection, as the program does, so they go to the trash
        // rather than being deleted by sqlite3.
        const auto deleteHere = [&](const char *surname) {
            BookConnection c;
            c.setBook(a);
            const BookConnection::Result r =
                c.select(QStringLiteral("SELECT * FROM HomeAd WHERE Surname = '%1'").arg(QLatin1String(surname)),
                         AddressFields::storedNames());
            // The surname must match exactly one row, so deleteRow gets the right key.
            QCOMPARE(int(r.rows.size()), 1);
            c.deleteRow(r.rows.front().key, AddressFields::storedNames(), r.rows.front().values);
        };
        // Restored with varnel-book, as a user at a terminal does; gives the UID.
        const auto restoreHere = [&](const char *surname) {
            QProcess p;
            p.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"), {QStringLiteral("trash"), a});
            p.waitForFinished(60000);
            // A trash line is read as five tab-separated parts: the first is passed to restore,
            // the third must end with the surname, and the fifth is returned as the UID.
            for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
                const QStringList parts = line.split('\t');
                if (parts.size() == 5 && parts.at(2).endsWith(QLatin1String(surname))) {
                    QProcess r;
                    r.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"),
                            {QStringLiteral("restore"), a, parts.at(0)});
                    r.waitForFinished(60000);
                    // A failed restore gives an empty UID, which the test treats as failure.
                    return r.exitCode() == 0 ? parts.at(4) : QString();
                }
            }
            return QString();
        };

        deleteHere("Barnes");
        Run r = sync(s, a);
        SYNC_OK(r);
        // The sync after the deletion removes Barnes from the server, leaving nine.
        QVERIFY2(r.out.contains(QLatin1String("Deleted on the server: 1")), qPrintable(r.out));
        QCOMPARE(serverPeople(s, book).size(), 9);
        const QString uid = restoreHere("Barnes");
        QVERIFY(!uid.isEmpty());
        r = sync(s, a);
        SYNC_OK(r);
        QVERIFY2(r.out.contains(QLatin1String("Went out: 1")) && r.out.contains(QLatin1String("Conflicts: 0")),
                 qPrintable(r.out));
        QCOMPARE(serverPeople(s, book), localPeople(a));
        QCOMPARE(localPeople(a).size(), 10);
        // The restored person is sent with the UID they had before, not a new one.
        QVERIFY(serverCard(s, book, QStringLiteral("Barnes")).bytes.contains(uid.toUtf8()));

        deleteHere("Bell");
        // Bell is deleted and restored with no sync in between, so the next sync finds nothing to
        // send, delete or resolve.
        QVERIFY(!restoreHere("Bell").isEmpty());
        r = sync(s, a);
        SYNC_OK(r);
        QVERIFY2(r.out.contains(QLatin1String("Went out: 0")) && r.out.contains(QLatin1String("Deleted on the server: 0")) &&
                     r.out.contains(QLatin1String("Conflicts: 0")),
                 qPrintable(r.out));
        QCOMPARE(serverPeople(s, book), localPeople(a));
    }
};

// A QCoreApplication is enough: the processes and CannedServer need an event loop but no GUI.
QTEST_GUILESS_MAIN(TestSync)
#include "tst_sync.moc"
