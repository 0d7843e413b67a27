// The contacts server as a user meets it in the window: File > "Contacts
// Server..." linking the book (discovery, the pick of an address book, an
// untrusted certificate), Sync Now (F9) on a thread of its own while the
// book is edited, Cancel, and where the password is kept. Against real
// Radicale servers started by scripts/davserver through ctest; the keyring
// case runs a real Secret Service (gnome-keyring under a D-Bus session of
// its own).
#include "TestSupport.h"

#include "app/ContactsSync.h"
#include "app/HomeGrid.h"
#include "platform/ScriptedPlatform.h"
#include "store/AddressBook.h"
#include "store/AddressFields.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "sync/CardPatch.h"
#include "sync/DavClient.h"
#include "sync/SyncEngine.h"
#include "sync/SyncPasswords.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

using Server = DavTestServer;

Server server(const QString &name) { return davTestServer(QStringLiteral(VARNEL_DAV_STATE), name); }

#define NEED_SERVER(s)                                                                             \
    do {                                                                                           \
        if (!(s).why.isEmpty()) {                                                                  \
            if (qEnvironmentVariableIsSet("CI"))                                                   \
                QFAIL(qPrintable((s).why));                                                        \
            QSKIP(qPrintable((s).why));                                                            \
        }                                                                                          \
    } while (0)

// A new, empty address book of the test's own on the server.
QUrl newAddressBook(const Server &s)
{
    DavClient c;
    c.setCredentials(s.user, s.password);
    c.setTrustedCertificate(s.fingerprint);
    const QUrl url = s.root.resolved(
        QUrl(QStringLiteral("/varnel/w%1/").arg(QRandomGenerator::global()->generate64(), 0, 16)));
    const DavClient::Reply r = c.request(
        "MKCOL", url,
        "<?xml version=\"1.0\"?><D:mkcol xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:carddav\">"
        "<D:set><D:prop><D:resourcetype><D:collection/><C:addressbook/></D:resourcetype>"
        "<D:displayname>Window test</D:displayname></D:prop></D:set></D:mkcol>");
    if (r.status != 201)
        qWarning() << "MKCOL" << url << r.status << r.error;
    return url;
}

struct ServerCard
{
    QString href;
    QByteArray etag, bytes;
    CardPatch::Fields fields;
};

QList<ServerCard> serverCards(const Server &s, const QUrl &book)
{
    DavClient c;
    c.setCredentials(s.user, s.password);
    c.setTrustedCertificate(s.fingerprint);
    const DavClient::Listing l = c.list(book, QString(), false);
    QList<ServerCard> out;
    const QHash<QString, DavClient::Fetched> got = c.multiget(book, l.etags.keys());
    for (auto it = got.cbegin(); it != got.cend(); ++it) {
        CardPatch::Card card;
        CardPatch::parse(it->card, card);
        out << ServerCard{it.key(), it->etag, it->card, CardPatch::fields(card)};
    }
    return out;
}

// Another client's edit of one field of the card of the person with `surname`.
bool editOnServer(const Server &s, const QUrl &book, const QString &surname, int field, const QString &value)
{
    for (const ServerCard &sc : serverCards(s, book)) {
        if (sc.fields[AddressFields::Surname] != surname)
            continue;
        CardPatch::Card card;
        if (!CardPatch::parse(sc.bytes, card))
            return false;
        CardPatch::Fields f = sc.fields;
        f[size_t(field)] = value;
        DavClient c;
        c.setCredentials(s.user, s.password);
        c.setTrustedCertificate(s.fingerprint);
        return c.put(DavClient::urlOf(book, sc.href), CardPatch::patch(card, 1u << field, f), sc.etag, nullptr);
    }
    return false;
}

QStringList serverValues(const Server &s, const QUrl &book, int field)
{
    QStringList out;
    for (const ServerCard &c : serverCards(s, book))
        out << c.fields[size_t(field)];
    out.sort();
    return out;
}

// Links a book file to an address book as the dialog would, outside the window.
void linkFile(const QString &path, const Server &s, const QUrl &book)
{
    BookConnection b;
    b.setBook(path);
    b.open();
    DavClient c;
    c.setCredentials(s.user, s.password);
    SyncLink::link(b, c, book.toString(), s.user, s.fingerprint, false);
}

QByteArray settingsWithoutTimer()
{
    return RunningProgram::quietStart() + QByteArrayLiteral("[Sync]\r\nMinutes=0\r\n");
}

ContactsSync *syncOf(RunningProgram &p)
{
    return p.mainWindow()->findChild<ContactsSync *>(QStringLiteral("contactsSync"));
}

QAction *action(RunningProgram &p, const char *name)
{
    return p.mainWindow()->findChild<QAction *>(QLatin1String(name));
}

// Runs `fill` on the Contacts Server dialog once it is shown, while the
// menu item that opens it runs.
void inDialog(RunningProgram &p, const std::function<void(QDialog *)> &fill)
{
    bool reached = false;
    QTimer::singleShot(0, [&] {
        QDialog *d = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((d = qobject_cast<QDialog *>(QApplication::activeModalWidget())), 5000);
        QCOMPARE(d->objectName(), QStringLiteral("fmContactsServer"));
        reached = true;
        fill(d);
        if (d->isVisible())
            d->reject();
    });
    action(p, "miContactsServer")->trigger();
    QVERIFY(reached);
}

void clickLink(QDialog *d)
{
    QTest::mouseClick(named<QPushButton>(d, QStringLiteral("csLinkButton")), Qt::LeftButton);
}

// Waits for the sync under way (or about to start) to end.
bool waitForSync(QSignalSpy &ended, int before, int ms = 120000)
{
    QElapsedTimer t;
    t.start();
    while (ended.count() <= before && t.elapsed() < ms)
        QTest::qWait(20);
    return ended.count() > before;
}

int rowOfSurname(BookQuery *q, const QString &surname)
{
    for (int row = 0; row < q->recordCount(); ++row)
        if (q->displayText(row, AddressFields::Surname) == surname)
            return row;
    return -1;
}

} // namespace

class tst_SyncWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No desktop keyring in this test but the one the keyring case
        // starts itself: the password is kept in memory.
        if (!qEnvironmentVariableIsSet("VARNEL_KEYRING_CHILD"))
            qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/varnel-test-bus");
        SyncPasswords::setService(QStringLiteral("Varnel test"));
    }
    void init()
    {
        SyncPasswords::clearMemory();
    }

    void f9BelongsToSyncNowAlone();
    void linkThroughDialogPickingABook();
    void untrustedCertificateShownAndTrusted();
    void wrongPasswordSaidInTheStatusBar();
    void syncRunsBesideEditingAndCancels();
    void recordBeingEditedWaitsForItsSave();
    void passwordAskedOnceWithoutKeyring();
    void passwordInTheKeyring();
    void keyringChild();
    void syncBeforeClosing();
};

void tst_SyncWindow::f9BelongsToSyncNowAlone()
{
    RunningProgram p({}, settingsWithoutTimer());
    QList<QAction *> withF9;
    for (QAction *a : p.mainWindow()->findChildren<QAction *>())
        if (a->shortcuts().contains(QKeySequence(Qt::Key_F9)))
            withF9 << a;
    QCOMPARE(withF9.size(), 1);
    QCOMPARE(withF9.first()->objectName(), QStringLiteral("miSyncNow"));
    // An unlinked book: Sync Now says how to link it, and nothing runs.
    action(p, "miSyncNow")->trigger();
    QVERIFY(!syncOf(p)->running());
    QVERIFY2(p.log().join('\n').contains(QLatin1String("not linked to a contacts server")), qPrintable(p.log().join('\n')));
}

void tst_SyncWindow::linkThroughDialogPickingABook()
{
    const Server s = server(QStringLiteral("radicale"));
    NEED_SERVER(s);
    const QUrl book = newAddressBook(s);
    RunningProgram p({}, settingsWithoutTimer());
    ContactsSync *sync = syncOf(p);
    QSignalSpy ended(sync, &ContactsSync::syncEnded);
    const QString path = p.folder.file(QStringLiteral("Varnel.vdf"));
    const int people = rowsInFile(path);
    QVERIFY(people > 10);

    inDialog(p, [&](QDialog *d) {
        named<QLineEdit>(d, QStringLiteral("csAddress"))->setText(s.root.toString());
        named<QLineEdit>(d, QStringLiteral("csUser"))->setText(s.user);
        named<QLineEdit>(d, QStringLiteral("csPassword"))->setText(s.password);
        clickLink(d);
        // The server's root holds the user's several address books: one is picked.
        auto *list = named<QListWidget>(d, QStringLiteral("csBooks"));
        QVERIFY2(list->isVisible(), qPrintable(named<QLabel>(d, QStringLiteral("csMessage"))->text()));
        QVERIFY(list->count() >= 2);
        int row = -1;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->data(Qt::UserRole).toString() == book.toString())
                row = i;
        QVERIFY(row >= 0);
        list->setCurrentRow(row);
        clickLink(d);
        QVERIFY(!d->isVisible());
    });
    QCOMPARE(SyncLink::of(*p.mainWindow()->book()->connection()).bookUrl, book.toString());

    // Linking syncs at once: the whole book goes up.
    QVERIFY(waitForSync(ended, 0));
    QVERIFY2(QRegularExpression(QStringLiteral("^Synced \\d\\d:\\d\\d: 0 in, %1 out$").arg(people))
                 .match(sync->statusText()).hasMatch(),
             qPrintable(sync->statusText()));
    QVERIFY2(sync->statusText().endsWith(QStringLiteral(": 0 in, %1 out").arg(people)), qPrintable(sync->statusText()));
    QCOMPARE(serverCards(s, book).size(), people);

    // A change on the server comes in with F9, and the grid shows it.
    BookQuery *q = p.mainWindow()->book()->query();
    const QString surname = q->displayText(0, AddressFields::Surname);
    QVERIFY(editOnServer(s, book, surname, AddressFields::Town, QStringLiteral("Henley-on-Thames")));
    // Back from the dialog, as a window manager would have it.
    QApplication::setActiveWindow(p.mainWindow());
    QTest::keyClick(p.mainWindow(), Qt::Key_F9);
    QVERIFY(waitForSync(ended, 1));
    QVERIFY2(sync->statusText().endsWith(QLatin1String(": 1 in, 0 out")), qPrintable(sync->statusText()));
    QTRY_COMPARE(q->displayText(rowOfSurname(q, surname), AddressFields::Town), QStringLiteral("Henley-on-Thames"));

    // The password is nowhere on disk and in no message.
    QVERIFY(!fileContents(path).contains(s.password.toUtf8()));
    QVERIFY(!fileContents(p.folder.file(QStringLiteral("VarnIni.ini"))).contains(s.password.toUtf8()));
    QVERIFY(!p.log().join('\n').contains(s.password));
    QVERIFY(!sync->statusText().contains(s.password));
}

void tst_SyncWindow::untrustedCertificateShownAndTrusted()
{
    const Server s = server(QStringLiteral("radicale-tls"));
    NEED_SERVER(s);
    RunningProgram p({}, settingsWithoutTimer());
    const QUrl book = s.root.resolved(QUrl(QStringLiteral("/varnel/contacts/")));
    inDialog(p, [&](QDialog *d) {
        named<QLineEdit>(d, QStringLiteral("csAddress"))->setText(book.toString());
        named<QLineEdit>(d, QStringLiteral("csUser"))->setText(s.user);
        named<QLineEdit>(d, QStringLiteral("csPassword"))->setText(s.password);
        clickLink(d);
        // Refused, with the fingerprint to compare and the one way to trust it.
        auto *fingerprint = named<QLabel>(d, QStringLiteral("csFingerprint"));
        auto *trust = named<QCheckBox>(d, QStringLiteral("csTrust"));
        QVERIFY(fingerprint->isVisible());
        QVERIFY2(fingerprint->text().contains(s.fingerprint), qPrintable(fingerprint->text()));
        QVERIFY(trust->isVisible());
        QVERIFY(!trust->isChecked());
        QVERIFY(named<QLabel>(d, QStringLiteral("csMessage"))->text().startsWith(QLatin1String("Not linked")));
        QVERIFY(SyncLink::of(*p.mainWindow()->book()->connection()).bookUrl.isEmpty());
        // Link again without ticking: still refused.
        clickLink(d);
        QVERIFY(d->isVisible());
        trust->setChecked(true);
        clickLink(d);
        QVERIFY(!d->isVisible());
    });
    const SyncLink::Info link = SyncLink::of(*p.mainWindow()->book()->connection());
    QCOMPARE(link.bookUrl, book.toString());
    QCOMPARE(link.fingerprint, s.fingerprint);
    // The sync that follows the link uses the certificate trusted.
    ContactsSync *sync = syncOf(p);
    QSignalSpy ended(sync, &ContactsSync::syncEnded);
    QVERIFY(waitForSync(ended, 0));
    QVERIFY2(sync->statusText().startsWith(QLatin1String("Synced")), qPrintable(sync->statusText()));
}

void tst_SyncWindow::wrongPasswordSaidInTheStatusBar()
{
    const Server s = server(QStringLiteral("radicale"));
    NEED_SERVER(s);
    const QUrl book = newAddressBook(s);
    RunningProgram p({}, settingsWithoutTimer());
    linkFile(p.folder.file(QStringLiteral("Varnel.vdf")), s, book);
    ContactsSync *sync = syncOf(p);
    QSignalSpy ended(sync, &ContactsSync::syncEnded);
    p.platform.dialogs.answers << QStringLiteral("wrong-password") << s.password;
    action(p, "miSyncNow")->trigger();
    QVERIFY(waitForSync(ended, 0));
    QVERIFY2(sync->statusText().startsWith(QLatin1String("Sync failed")) &&
                 sync->statusText().contains(QLatin1String("refused the user name or password")),
             qPrintable(sync->statusText()));
    QVERIFY(serverCards(s, book).isEmpty());
    // A refused password is asked for again, and the right one syncs.
    action(p, "miSyncNow")->trigger();
    QVERIFY(waitForSync(ended, 1));
    QVERIFY2(sync->statusText().startsWith(QLatin1String("Synced")), qPrintable(sync->statusText()));
    QCOMPARE(p.log().filter(QLatin1String("Password")).size(), 2);
}

void tst_SyncWindow::syncRunsBesideEditingAndCancels()
{
    const Server s = server(QStringLiteral("radicale"));
    NEED_SERVER(s);
    const QUrl book = newAddressBook(s);
    RunningProgram p({}, settingsWithoutTimer());
    const QString path = p.folder.file(QStringLiteral("Varnel.vdf"));
    // Enough people that sending them takes the server a good while.
    QStringList values;
    for (int i = 0; i < 300; ++i)
        values << QStringLiteral("('Many%1', 'Person', 'Town %1')").arg(i);
    sqliteShell(path, QStringLiteral("INSERT INTO HomeAd (Surname, Firstname, Town) VALUES %1;").arg(values.join(',')));
    const int people = rowsInFile(path);
    linkFile(path, s, book);
    SyncPasswords::keep(SyncPasswords::entry(s.user, book.toString()), s.password);

    ContactsSync *sync = syncOf(p);
    QSignalSpy ended(sync, &ContactsSync::syncEnded);
    auto *progress = named<QProgressBar>(p.mainWindow(), QStringLiteral("syncProgress"));
    auto *cancel = named<QToolButton>(p.mainWindow(), QStringLiteral("syncCancel"));
    QTest::keyClick(p.mainWindow(), Qt::Key_F9);
    QVERIFY(sync->running());
    // No bar for the first second; then the bar and its Cancel.
    QVERIFY(!progress->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible() && cancel->isVisible(), 5000);
    QVERIFY(sync->running());

    // The window goes on: a record is edited and saved while the sync runs.
    BookQuery *q = p.mainWindow()->book()->query();
    q->first();
    const QString surname = q->displayText(q->recNo(), AddressFields::Surname);
    q->edit();
    q->setFieldText(AddressFields::Town, QStringLiteral("Saved meanwhile"));
    q->post();
    QVERIFY(sync->running());

    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(waitForSync(ended, 0, 30000));
    QVERIFY2(sync->statusText().startsWith(QLatin1String("Sync cancelled")), qPrintable(sync->statusText()));
    QVERIFY(!progress->isVisible());
    const int sentBeforeCancel = int(serverCards(s, book).size());
    QVERIFY2(sentBeforeCancel < people, qPrintable(QString::number(sentBeforeCancel)));

    // The next sync finishes the work: everyone once, the edit included.
    QTest::keyClick(p.mainWindow(), Qt::Key_F9);
    QVERIFY(waitForSync(ended, 1, 300000));
    QVERIFY2(sync->statusText().startsWith(QLatin1String("Synced")), qPrintable(sync->statusText()));
    const QList<ServerCard> cards = serverCards(s, book);
    QCOMPARE(cards.size(), people);
    QSet<QString> names;
    for (const ServerCard &c : cards)
        names.insert(CardPatch::joined(c.fields));
    QCOMPARE(names.size(), people);
    QVERIFY(serverValues(s, book, AddressFields::Town).contains(QStringLiteral("Saved meanwhile")));
    QVERIFY(!serverValues(s, book, AddressFields::Surname).contains(QString()));
    QVERIFY(serverValues(s, book, AddressFields::Surname).contains(surname));
}

void tst_SyncWindow::recordBeingEditedWaitsForItsSave()
{
    const Server s = server(QStringLiteral("radicale"));
    NEED_SERVER(s);
    const QUrl book = newAddressBook(s);
    RunningProgram p({}, settingsWithoutTimer());
    linkFile(p.folder.file(QStringLiteral("Varnel.vdf")), s, book);
    SyncPasswords::keep(SyncPasswords::entry(s.user, book.toString()), s.password);
    ContactsSync *sync = syncOf(p);
    QSignalSpy ended(sync, &ContactsSync::syncEnded);
    QTest::keyClick(p.mainWindow(), Qt::Key_F9);
    QVERIFY(waitForSync(ended, 0));

    BookQuery *q = p.mainWindow()->book()->query();
    q->first();
    const QString surname = q->displayText(q->recNo(), AddressFields::Surname);
    QVERIFY(editOnServer(s, book, surname, AddressFields::Town, QStringLiteral("Server Town")));
    // Being typed into while the server's change arrives: the record is left as it is.
    q->edit();
    q->setFieldText(AddressFields::Cell, QStringLiteral("07700 900123"));
    QTest::keyClick(p.mainWindow(), Qt::Key_F9);
    QVERIFY(waitForSync(ended, 1));
    QCOMPARE(q->state(), DataSetState::Edit);
    q->post(); // no "changed elsewhere": the sync did not touch it
    QVERIFY(q->displayText(q->recNo(), AddressFields::Town) != QLatin1String("Server Town"));

    // Saved, it goes with the next sync, merged with the server's change.
    QTest::keyClick(p.mainWindow(), Qt::Key_F9);
    QVERIFY(waitForSync(ended, 2));
    QVERIFY2(sync->statusText().endsWith(QLatin1String(": 1 in, 1 out")), qPrintable(sync->statusText()));
    QTRY_COMPARE(q->displayText(rowOfSurname(q, surname), AddressFields::Town), QStringLiteral("Server Town"));
    QVERIFY(serverValues(s, book, AddressFields::Cell).contains(QStringLiteral("07700 900123")));
    QVERIFY(serverValues(s, book, AddressFields::Town).contains(QStringLiteral("Server Town")));
}

void tst_SyncWindow::passwordAskedOnceWithoutKeyring()
{
    const Server s = server(QStringLiteral("radicale"));
    NEED_SERVER(s);
    const QUrl book = newAddressBook(s);
    RunningProgram p({}, settingsWithoutTimer());
    linkFile(p.folder.file(QStringLiteral("Varnel.vdf")), s, book);
    ContactsSync *sync = syncOf(p);
    QSignalSpy ended(sync, &ContactsSync::syncEnded);
    p.platform.dialogs.answers << s.password;
    for (int i = 0; i < 3; ++i) {
        action(p, "miSyncNow")->trigger();
        QVERIFY(waitForSync(ended, i));
        QVERIFY2(sync->statusText().startsWith(QLatin1String("Synced")), qPrintable(sync->statusText()));
    }
    // Asked once in the session; no keyring answered, so memory kept it.
    QCOMPARE(p.log().filter(QLatin1String("Password")).size(), 1);
    QVERIFY(!SyncPasswords::keyringProblem().isEmpty());
    const QString entry = SyncPasswords::entry(s.user, book.toString());
    QCOMPARE(SyncPasswords::find(entry), s.password);
    SyncPasswords::clearMemory(); // the next session
    QVERIFY(SyncPasswords::find(entry).isNull());
}

void tst_SyncWindow::passwordInTheKeyring()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    if (daemon.isEmpty() || session.isEmpty()) {
        const QString why = QStringLiteral("no Secret Service to try: gnome-keyring-daemon and dbus-run-session "
                                           "are needed (Debian packages gnome-keyring, dbus-daemon)");
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL(qPrintable(why));
        QSKIP(qPrintable(why));
    }
    // A keyring of its own in a D-Bus session of its own, unlocked with a
    // throwaway password; this test program runs the case inside it.
    QTemporaryDir home;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/run"));
    env.insert(QStringLiteral("VARNEL_KEYRING_CHILD"), QStringLiteral("1"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QDir(home.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(home.path() + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(session, {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                          QStringLiteral(
                              // Kept in the foreground of this session, and ended with it.
                              "printf unlock | gnome-keyring-daemon --foreground --unlock --components=secrets "
                              ">/dev/null 2>&1 & keyring=$!; "
                              "for i in $(seq 100); do dbus-send --session --print-reply --dest=org.freedesktop.DBus "
                              "/ org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null "
                              "| grep -q true && break; sleep 0.1; done; "
                              "\"$0\" keyringChild; rc=$?; kill $keyring; wait $keyring; exit $rc"),
                          QCoreApplication::applicationFilePath()});
    QVERIFY(child.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitCode() == 0 && out.contains(QLatin1String("PASS   : tst_SyncWindow::keyringChild")), qPrintable(out));
}

void tst_SyncWindow::keyringChild()
{
    if (!qEnvironmentVariableIsSet("VARNEL_KEYRING_CHILD"))
        QSKIP("run by passwordInTheKeyring inside a keyring of its own");
    const QString entry = SyncPasswords::entry(QStringLiteral("anne"), QStringLiteral("https://example.org/dav/anne/contacts/"));
    QVERIFY2(SyncPasswords::keep(entry, QStringLiteral("s3cret pass")), qPrintable(SyncPasswords::keyringProblem()));
    SyncPasswords::clearMemory(); // a new session: the keyring answers
    QCOMPARE(SyncPasswords::find(entry), QStringLiteral("s3cret pass"));
    // Unlinking takes it out of the keyring too.
    SyncPasswords::forget(entry);
    SyncPasswords::clearMemory();
    QVERIFY(SyncPasswords::find(entry).isNull());
    // The keyring's files never hold it in the clear.
    QDirIterator it(qEnvironmentVariable("XDG_DATA_HOME"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        QVERIFY(!fileContents(it.next()).contains("s3cret pass"));
}

void tst_SyncWindow::syncBeforeClosing()
{
    const Server s = server(QStringLiteral("radicale"));
    NEED_SERVER(s);
    const QUrl book = newAddressBook(s);
    RunningProgram p({}, settingsWithoutTimer());
    linkFile(p.folder.file(QStringLiteral("Varnel.vdf")), s, book);
    SyncPasswords::keep(SyncPasswords::entry(s.user, book.toString()), s.password);
    ContactsSync *sync = syncOf(p);
    QSignalSpy ended(sync, &ContactsSync::syncEnded);
    QTest::keyClick(p.mainWindow(), Qt::Key_F9);
    QVERIFY(waitForSync(ended, 0));

    // Typed and not yet saved when the window is closed: saved, synced, closed.
    BookQuery *q = p.mainWindow()->book()->query();
    q->first();
    q->edit();
    q->setFieldText(AddressFields::Town, QStringLiteral("Typed before closing"));
    QVERIFY(!p.mainWindow()->close());
    QVERIFY(p.mainWindow()->isVisible());
    QVERIFY(sync->running());
    QVERIFY(waitForSync(ended, 1));
    QTRY_VERIFY(!p.mainWindow()->isVisible());
    QVERIFY(serverValues(s, book, AddressFields::Town).contains(QStringLiteral("Typed before closing")));
}

QTEST_MAIN(tst_SyncWindow)
#include "tst_syncwindow.moc"
