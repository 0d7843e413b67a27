// The program installed under a prefix (files in share/varnel, the user's own
// in the XDG folders), and a book named on the command line.
#include "TestSupport.h"

#include "app/HomeGrid.h"
#include "platform/IniFile.h"
#include "app/VarnelApp.h"
#include "browse/CountyListFile.h"
#include "platform/ProgramFolder.h"
#include "platform/StartupBook.h"
#include "store/BookConnection.h"

#include <QAction>
#include <QDirIterator>
#include <QtTest>

namespace {

// Every file under `root` with its size and time of last change.
QStringList snapshot(const QString &root)
{
    // Hidden entries, sizes and change times are all kept, so comparing two snapshots catches any
    // file added, removed, resized or rewritten under root.
    QStringList files;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        files << QStringLiteral("%1 %2 %3")
                     .arg(f.filePath())
                     .arg(f.size())
                     .arg(f.lastModified().toMSecsSinceEpoch());
    }
    // QDirIterator gives no fixed order, so sorting lets two snapshots of an unchanged tree
    // compare equal.
    files.sort();
    return files;
}

// Reads the Surname of every row in HomeAd, in the order the select returns them, so two books can
// be compared by content.
QStringList surnames(const QString &book)
{
    BookConnection c;
    c.setConnectionString(BookConnection::connectionStringFor(book));
    QStringList names;
    // Only the Surname column is requested, so the first value of each row is the surname.
    for (const BookConnection::Row &r : c.select("SELECT * FROM HomeAd", {"Surname"}).rows)
        names << r.values.first().toString();
    return names;
}

// Fires the main window's action with that object name, as choosing the menu item would.
void trigger(const char *name) { mainWindow()->findChild<QAction *>(name)->trigger(); }

} // namespace

// The temporary prefix and home live as long as the test object; each test gets fresh bin, share
// and XDG folders from init, and cleanup deletes them again.
class TestInstalled : public QObject
{
    Q_OBJECT

    QTemporaryDir m_prefix, m_home;
    // Each of these ends in a slash so file names can be appended directly.
    QString m_shared, m_config, m_data;

private slots:
    // The share folder and the XDG variables must be in place before ProgramFolder::set runs,
    // since the tests expect set to find the installed layout and the user's folders.
    void init()
    {
        // A prefix as `cmake --install` lays it out, and a user's home.
        QVERIFY(QDir().mkpath(m_prefix.filePath("bin")));
        m_shared = m_prefix.filePath("share/varnel/");
        QVERIFY(QDir().mkpath(m_shared));
        const ScratchProgramFolder built;
        for (const QString &name : QDir(built.path()).entryList(QDir::Files))
            QVERIFY(QFile::copy(built.file(name), m_shared + name));
        // On Unix, Qt's standard config and data locations follow these variables, which keeps the
        // user's files inside m_home.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath("config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath("data")));
        m_config = m_home.filePath("config/Varnel/");
        m_data = m_home.filePath("data/Varnel/");
        ProgramFolder::set(m_prefix.filePath("bin"));
    }

    // Only the contents are removed, so no user copy or setting from one test carries into the
    // next.
    void cleanup()
    {
        for (const QString &d : {m_prefix.filePath("bin"), m_prefix.filePath("share"),
                                 m_home.filePath("config"), m_home.filePath("data")})
            QDir(d).removeRecursively();
    }

    // The installed layout puts books and the county list in the user's data and config folders,
    // while Manual.pdf and post.wav are read straight from share/varnel.
    void filesGoToTheUsersFolders()
    {
        QVERIFY(!ProgramFolder::isPortable());
        QCOMPARE(ProgramFolder::path(), m_data);
        QCOMPARE(IniFile::settingsPath(), m_config + "VarnIni.ini");
        QCOMPARE(CountyListFile::path(), m_config + "ListFile.txt");
        QCOMPARE(ProgramFolder::file("Manual.pdf"), m_shared + "Manual.pdf");
        QCOMPARE(ProgramFolder::file("post.wav"), m_shared + "post.wav");
        // The books and the list are the user's copies of the installed ones.
        for (const char *name : {"Varnel.vdf", "NewFile.vdf"}) {
            QCOMPARE(ProgramFolder::file(name), m_data + name);
            QCOMPARE(surnames(m_data + name), surnames(m_shared + name));
            QVERIFY(QFileInfo(m_data + name).permissions() & QFile::WriteOwner);
        }
        QCOMPARE(CountyListFile::read(CountyListFile::path()), CountyListFile::read(m_shared + "ListFile.txt"));
        // No file matching *.part* may be left in the user's data folder.
        QVERIFY(QDir(m_data).entryList({"*.part*"}).isEmpty());
    }

    // After the user's book is emptied and the list changed, a second start must keep those copies
    // rather than copying the installed ones again.
    void theUsersCopiesAreNeverReplaced()
    {
        const QString book = ProgramFolder::file("Varnel.vdf");
        BookConnection c;
        c.setConnectionString(BookConnection::connectionStringFor(book));
        c.execute("DELETE FROM HomeAd");
        c.close();
        CountyListFile::write(CountyListFile::path(), {"Mine"});
        // Calling set again stands for the program starting a second time.
        ProgramFolder::set(m_prefix.filePath("bin"));
        QCOMPARE(ProgramFolder::file("Varnel.vdf"), book);
        QVERIFY(surnames(book).isEmpty());
        QCOMPARE(CountyListFile::read(CountyListFile::path()), QStringList{"Mine"});
    }

    void aRunWritesNothingUnderThePrefix()
    {
        // Taken before anything runs, so settings and books written on closing are caught too.
        const QStringList before = snapshot(m_prefix.path());
        QVERIFY(QDir().mkpath(m_config));
        QFile ini(m_config + "VarnIni.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(RunningProgram::quietStart());
        ini.close();
        {
            ScriptedPlatform platform;
            VarnelApp program;
            TfmHomeAddMain *w = program.mainWindow();
            QCOMPARE(w->book()->fileInUse(), m_data + "Varnel.vdf");
            w->book()->query()->insert();
            w->book()->query()->setFieldValue("Surname", "Quill");
            w->book()->query()->post();
            // New File continues in the user's blank book, and the dialogs
            // start in the user's book folder.
            trigger("NewFile1");
            QCOMPARE(w->book()->fileInUse(), m_data + "NewFile.vdf");
            w->book()->query()->insert();
            w->book()->query()->setFieldValue("Surname", "Blank");
            w->book()->query()->post();
            trigger("miOpenFile");
            QCOMPARE(platform.dialogs.lastFileRequest.folder, m_data);
            w->close();
            // The Open request is the only dialog shown, and it ended in Cancel.
            QCOMPARE(platform.dialogs.log, QStringList{"Open:  -> Cancel"});
        }
        QCOMPARE(snapshot(m_prefix.path()), before);
        QVERIFY(surnames(m_data + "Varnel.vdf").contains("Quill"));
        QCOMPARE(surnames(m_data + "NewFile.vdf"), QStringList{"Blank"});
        // The installed blank book stays empty even though the user's copy now holds a row.
        QVERIFY(surnames(m_shared + "NewFile.vdf").isEmpty());
        // A nonzero Status shows that closing wrote the settings to the user's config file.
        QVERIFY(IniFile(IniFile::settingsPath()).readInteger("MainForm", "Status", 0) != 0);
    }

    void aBookOnTheCommandLineIsOpened()
    {
        QTemporaryDir dir;
        const QString book = copyOfSample(dir, "Friends.vdf");
        // The request must come before RunningProgram starts, because the program looks for it
        // while starting.
        StartupBook::request(book);
        RunningProgram program;
        QCOMPARE(mainWindow()->book()->fileInUse(), book);
        QCOMPARE(mainWindow()->statusPanel(2), "File in use:  " + book);
        QVERIFY(mainWindow()->book()->query()->recordCount() > 0);
        // An empty log means no message was shown for the book.
        QVERIFY(program.log().isEmpty());
    }

    void aBookThatCannotBeOpenedGivesWayToTheStartUpChoice()
    {
        QTemporaryDir dir;
        // A .vdf name with plain text inside, so only the contents can show it is not a book.
        const QString junk = dir.filePath("letter.vdf");
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Dear Ann,\r\nThis is no address book.\r\n");
        f.close();
        StartupBook::request(junk);
        RunningProgram program;
        // When the requested book cannot be opened, the program's own Varnel.vdf is in use
        // instead.
        QCOMPARE(mainWindow()->book()->fileInUse(), program.folder.file("Varnel.vdf"));
        QCOMPARE(program.log().size(), 1);
        QVERIFY(program.log().first().startsWith("Varnel: '" + junk + "' is not an address book file"));
        // Asked once: the next start has its own choice.
        QVERIFY(StartupBook::take().isEmpty());
    }
};

// QTEST_MAIN runs each private slot as a test, with init before it and cleanup after it.
QTEST_MAIN(TestInstalled)
#include "tst_installed.moc"
