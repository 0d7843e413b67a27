// The main window's settings moments and its address book file commands.
#include "TestSupport.h"

#include "app/HomeGrid.h"
#include "platform/IniFile.h"
#include "platform/VarnelError.h"
#include "store/BookConnection.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QHelpEvent>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <QRadioButton>

#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

// The text status panel 2 shows before the path of the book in use, two spaces after the colon
// included; with the book closed the panel shows this prefix alone.
const QString kStatus = QStringLiteral("File in use:  ");

// Another program in the middle of a big change: its transaction has spilled
// pages into the file, so the file itself is half old, half new until it
// commits. Finishes the change when it goes.
class OtherWriter
{
public:
    // The shell is started with -batch and an empty init file so no user startup file changes its
    // behaviour. The script shrinks the page cache to 5 pages, so the uncommitted transaction
    // cannot stay in memory; it adds 3000 'Zed' rows, each with 800 hex characters of notes, and
    // rewrites the notes of every other row. It then prints a marker instead of committing.
    explicit OtherWriter(const QString &path)
    {
        m_shell.start("sqlite3", {"-batch", "-init", "/dev/null", path});
        m_shell.waitForStarted();
        m_shell.write(
            "PRAGMA cache_size = 5;\nBEGIN;\n"
            "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 3000)"
            " INSERT INTO HomeAd (Surname, Notes) SELECT 'Zed', hex(randomblob(400)) FROM c;\n"
            "UPDATE HomeAd SET Notes = hex(randomblob(300)) WHERE Surname <> 'Zed';\n"
            ".print ready\n");
        // The marker is looked for before each wait. The loop also ends when no output comes
        // within 20 seconds, so a shell that never prints it cannot hold the test forever.
        while (!m_shell.readAllStandardOutput().contains("ready") &&
               m_shell.waitForReadyRead(20000)) {
        }
    }
    // Closing the write channel gives the shell end of input after the quit, and the wait allows
    // up to 30 seconds for a commit of this size. A test that calls this itself leaves the process
    // stopped, so the destructor does not commit a second time.
    void commit()
    {
        m_shell.write("COMMIT;\n.quit\n");
        m_shell.closeWriteChannel();
        m_shell.waitForFinished(30000);
    }
    // This also finishes the change and stops the shell when a failed check returns from the test
    // before commit() is called.
    ~OtherWriter()
    {
        if (m_shell.state() != QProcess::NotRunning)
            commit();
    }

private:
    QProcess m_shell;
};

// The name must be the objectName of an action under the main window; findChild returns null for
// any other name. The action runs just as a menu choice would run it.
void trigger(const char *name) { mainWindow()->findChild<QAction *>(name)->trigger(); }

// Counts the rows the grid's model holds, which is what the window shows on its current selection;
// rowsInFile is used instead wherever the whole file is meant.
int gridRows() { return named<DBGrid>(mainWindow(), "dbGrid1")->model()->rowCount(); }

// Reads the settings file again on each call, so it sees what the program last wrote. The default
// of -999 lets a missing key fail any check against a real width or placement.
int iniInt(const RunningProgram &p, const char *section, const char *key)
{
    return IniFile(p.folder.file("VarnIni.ini")).readInteger(section, key, -999);
}

// Listed in grid column order: index c is the key for column c, so WSurname is column 0, WTel
// column 8 and WFlag column 10. The loop in closeWritesStatusPlacementAndWidths depends on this
// order.
const QStringList kWidthKeys = {"WSurname", "WFirstname", "WAdd1", "WAdd2", "WA3",  "WTown",
                                "WCounty",  "WPCode",     "WTel",  "WCell", "WFlag"};

} // namespace


// Sees every event the application delivers.
class EventWatch : public QObject
{
public:
    // Stores the callback; the watch does nothing until it is installed, as on qApp below, where
    // it sees events for every object.
    explicit EventWatch(std::function<void(QObject *, QEvent *)> seen) : m_seen(std::move(seen)) {}
    // Returning false passes every event on to its receiver, so the watch only looks and changes
    // nothing the program does.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        m_seen(o, e);
        return false;
    }

private:
    // Called with each receiver and event in delivery order; it runs for as long as the filter
    // stays installed.
    std::function<void(QObject *, QEvent *)> m_seen;
};

// In each slot a RunningProgram opens the main window on a folder of its own. Its optional second
// argument is the text of that folder's settings file, and the program ends when it goes out of
// scope. Dialog answers are queued ahead of each command, and the log then records each question
// with the answer it was given.
class tst_appfiles : public QObject
{
    Q_OBJECT
private slots:
    // ---- settings read and written by the main window ----

    void startUpFileFollowsChecked_data()
    {
        // The options text is appended after a section header and a Show Form line; a null array
        // adds no key at all.
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QString>("book");
        QTest::newRow("no key") << QByteArray() << "Varnel.vdf";
        QTest::newRow("0") << QByteArray("Checked=0\n") << "NewFile.vdf";
        // The key name is matched without regard to case. 0x0 reads as zero just as 0 does, while
        // "yes" is no number and falls back to the default of Varnel.vdf.
        QTest::newRow("0x0") << QByteArray("checked=0x0\n") << "NewFile.vdf";
        QTest::newRow("yes reads as the default") << QByteArray("Checked=yes\n") << "Varnel.vdf";
        QTest::newRow("1") << QByteArray("CHECKED=1\n") << "Varnel.vdf";
    }
    // For each row, the file in use, its status panel and the grid's row count must all agree on
    // the one book the key chose.
    void startUpFileFollowsChecked()
    {
        QFETCH(QByteArray, options);
        QFETCH(QString, book);
        RunningProgram program({}, "[options]\nShow Form=0\n" + options);
        QCOMPARE(mainWindow()->book()->fileInUse(), program.folder.file(book));
        QCOMPARE(mainWindow()->statusPanel(2), kStatus + program.folder.file(book));
        QCOMPARE(gridRows(), rowsInFile(program.folder.file(book)));
    }

    void placementIsRestoredOnlyWithAStatus_data()
    {
        // Only Status decides whether the placement is used. Statuses 1 and 3 restore it, and 0
        // leaves the window at its own size.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("restored");
        QTest::newRow("status 1") << 1 << true;
        QTest::newRow("status 3 restores the normal placement") << 3 << true;
        QTest::newRow("status 0") << 0 << false;
    }
    void placementIsRestoredOnlyWithAStatus()
    {
        QFETCH(int, status);
        QFETCH(bool, restored);
        // Left is written in hex: 0x1E is 30, which gives the expected QRect(30, 40, 900, 450).
        // WTel=0x40 gives 64, and WFlag has an empty value; WFirstname has no key, so column 1
        // keeps its designed width of 103.
        RunningProgram program({}, QStringLiteral("[Options]\nShow Form=0\n[MainForm]\nStatus=%1\n"
                                                  "Top=40\nLeft=0x1E\nWidth=900\nHeight=450\n"
                                                  "[DBGrid]\nWSurname=150\nWTel=0x40\nWFlag=\n")
                                       .arg(status)
                                       .toLatin1());
        TfmHomeAddMain *w = mainWindow();
        // QTRY_COMPARE polls until its timeout, since the window system may apply the placement
        // only after the window is shown.
        if (restored)
            QTRY_COMPARE(w->frameGeometry(), QRect(30, 40, 900, 450));
        else
            QVERIFY(w->frameGeometry().size() != QSize(900, 450));
        // Even status 3 leaves the window normal rather than maximised.
        QVERIFY(!w->isMaximized());
        // Column widths are restored whatever the status; a missing or empty
        // key keeps the designed width.
        QCOMPARE(named<DBGrid>(w, "dbGrid1")->columnWidth(0), 150);
        QCOMPARE(named<DBGrid>(w, "dbGrid1")->columnWidth(8), 64);
        QCOMPARE(named<DBGrid>(w, "dbGrid1")->columnWidth(1), 103);
        // The designed width of column 10 is asked of the grid itself, so a change to that design
        // does not break this check.
        QCOMPARE(named<DBGrid>(w, "dbGrid1")->columnWidth(10), named<DBGrid>(w, "dbGrid1")->displayWidthPixels(6));
    }

    void closeWritesStatusPlacementAndWidths_data()
    {
        // The rows cover normal, maximised, minimised and not active. The placement is written
        // only for normal and not active; for the other two the placement read at start must come
        // back unchanged.
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("placementWritten");
        QTest::newRow("normal") << "normal" << 1 << true;
        QTest::newRow("maximised") << "maximised" << 3 << false;
        QTest::newRow("minimised") << "minimised" << 1 << false;
        QTest::newRow("not active") << "inactive" << 2 << true;
    }
    void closeWritesStatusPlacementAndWidths()
    {
        QFETCH(QString, state);
        QFETCH(int, status);
        QFETCH(bool, placementWritten);
        // The starting placement, 7 to 10, differs from anything the window can have, so a written
        // placement cannot match it by chance. QRect(8, 7, 9, 10) reads as Left, Top, Width,
        // Height.
        RunningProgram program({}, "[Options]\nShow Form=0\n[MainForm]\nTop=7\nLeft=8\nWidth=9\nHeight=10\n");
        TfmHomeAddMain *w = mainWindow();
        w->setGeometry(50, 60, 800, 300);
        named<DBGrid>(w, "dbGrid1")->setColumnWidth(0, 140);
        named<DBGrid>(w, "dbGrid1")->setColumnWidth(10, 33);
        QApplication::setActiveWindow(w);
        QVERIFY(w->isActiveWindow());
        // The normal frame is taken before maximising or minimising, since that is the placement
        // the close must write in the normal and not-active rows.
        const QRect normal = w->frameGeometry();
        if (state == "maximised") {
            w->showMaximized();
            QTRY_VERIFY(w->isMaximized());
        } else if (state == "minimised") {
            w->showMinimized();
            QTRY_VERIFY(w->isMinimized());
        } else if (state == "inactive") {
            // The other window lives only inside this branch, so it must still be open and active
            // when w closes; that is why w is closed here rather than below.
            QWidget other;
            other.show();
            QApplication::setActiveWindow(&other);
            QTRY_VERIFY(!w->isActiveWindow());
            w->close();
        }
        // This closes the window for every state but not active, whose window was already closed
        // in its branch.
        if (w->isVisible())
            w->close();
        // Closing writes the settings without showing any message.
        QVERIFY(program.log().isEmpty());
        QCOMPARE(iniInt(program, "MainForm", "Status"), status);
        // Left goes to x and Top to y, so the rectangle compares directly with frameGeometry().
        const QRect written(iniInt(program, "MainForm", "Left"), iniInt(program, "MainForm", "Top"),
                            iniInt(program, "MainForm", "Width"), iniInt(program, "MainForm", "Height"));
        QCOMPARE(written, placementWritten ? normal : QRect(8, 7, 9, 10));
        // Widths are written in every state.
        QCOMPARE(iniInt(program, "DBGrid", "WSurname"), 140);
        QCOMPARE(iniInt(program, "DBGrid", "WFlag"), 33);
        // Checks every width key against its column, including the columns this test never
        // changed.
        for (int c = 0; c < kWidthKeys.size(); ++c)
            QCOMPARE(iniInt(program, "DBGrid", qPrintable(kWidthKeys[c])), named<DBGrid>(w, "dbGrid1")->columnWidth(c));
    }

    void placementComesBackAtTheNextStart()
    {
        // The outer size comes back as it was, not grown by the frame.
        QByteArray settings;
        // The outer frame is kept from the first run, and the second run must give back exactly
        // the same frame.
        QRect outer;
        {
            // This scope ends the first program before the second one starts on the saved
            // settings.
            RunningProgram program;
            mainWindow()->setGeometry(70, 80, 850, 520);
            named<DBGrid>(mainWindow(), "dbGrid1")->setColumnWidth(3, 222);
            outer = mainWindow()->frameGeometry();
            mainWindow()->close();
            // The settings are read only after the close, since closing is what writes them.
            settings = fileContents(program.folder.file("VarnIni.ini"));
        }
        RunningProgram again({}, settings);
        QTRY_COMPARE(mainWindow()->frameGeometry(), outer);
        QCOMPARE(named<DBGrid>(mainWindow(), "dbGrid1")->columnWidth(3), 222);
    }

    void refusedWriteIsReportedOnce()
    {
        // A folder in the settings file's place: reads give defaults, writes
        // are refused, whoever runs the test.
        RunningProgram program;
        // A folder put at the settings file's path can be neither read as a file nor replaced by
        // one.
        const QString ini = program.folder.file("VarnIni.ini");
        QVERIFY(QFile::remove(ini));
        QVERIFY(QDir().mkdir(ini));
        mainWindow()->close();
        // Exactly one line is logged, even though the close writes placement, status and every
        // width.
        QCOMPARE(program.log(), QStringList{"Varnel: Unable to write to " + ini + "."});
        // The refused write does not stop the window from closing.
        QVERIFY(!mainWindow()->isVisible());
    }

    // ---- file commands ----

    void newFileSwitchesToTheBlankBook()
    {
        RunningProgram program;
        TfmHomeAddMain *w = mainWindow();
        const QString blank = program.folder.file("NewFile.vdf");
        // The letter B selection and its radio button are set first, so the test can show that New
        // File drops both.
        w->book()->query()->close();
        w->book()->query()->setSelection(Selection::letter('B'));
        w->book()->query()->open();
        named<QRadioButton>(w, "RadioGroup1_B")->setChecked(true);

        // New File opens the blank book in the program's folder on the plain query of all rows by
        // surname, and it sets the letter group back to All.
        trigger("NewFile1");
        QCOMPARE(w->book()->fileInUse(), blank);
        QCOMPARE(w->book()->connection()->fileName(), blank);
        QCOMPARE(w->statusPanel(2), kStatus + blank);
        QCOMPARE(w->book()->query()->sql(), (QStringList{"SELECT * FROM HomeAd", "ORDER BY Surname"}));
        QCOMPARE(letterGroupChoice(), QString("All"));
        QCOMPARE(gridRows(), 0);

        // Records added go into the blank book itself; New File again shows them.
        w->book()->query()->insert();
        w->book()->query()->setFieldValue("Surname", "Quill");
        w->book()->query()->post();
        trigger("NewFile1");
        QCOMPARE(gridRows(), 1);
        QCOMPARE(rowsInFile(blank), 1);
        QVERIFY(program.log().isEmpty());
    }

    void openFileAsksWithTheBookFilters()
    {
        RunningProgram program;
        TfmHomeAddMain *w = mainWindow();
        const QString sample = program.folder.file("Varnel.vdf");
        const int rows = gridRows();
        // An empty answer cancels the file dialog. lastFileRequest keeps what the command asked of
        // the dialog.
        program.platform.dialogs.answers << QString(); // cancel
        trigger("miOpenFile");
        const FileDialogRequest r = program.platform.dialogs.lastFileRequest;
        QCOMPARE(r.folder, program.folder.path());
        QCOMPARE(r.defaultSuffix, QString("vdf"));
        // The Part's two book types, then the contact files it imports
        // (issue 27 item 17).
        QCOMPARE(r.filters, (QStringList{"Varnel Data Files (*.vdf)", "Access Files (Varnel Format) (*.mdb)",
                                         "Contacts to import (*.vcf *.vcard *.csv *.ldif)"}));
        // The chosen file need not exist; the command itself reports a missing file, as the no
        // such file row below shows.
        QVERIFY(!r.mustExist);
        // Cancel changes nothing.
        QCOMPARE(w->book()->fileInUse(), sample);
        QCOMPARE(w->statusPanel(2), kStatus + sample);
        QCOMPARE(gridRows(), rows);
        QCOMPARE(letterGroupChoice(), QString());

        QTemporaryDir other;
        const QString book = copyOfSample(other, "Friends.mdb");
        w->book()->query()->deleteRecord();
        program.platform.dialogs.answers << book;
        trigger("miOpenFile");
        QCOMPARE(w->book()->fileInUse(), book);
        QCOMPARE(w->book()->connection()->fileName(), book);
        QCOMPARE(w->statusPanel(2), kStatus + book);
        QCOMPARE(gridRows(), rowsInFile(book));
        QCOMPARE(letterGroupChoice(), QString("All"));
        // The log holds each dialog with its answer, here the cancel first and then the chosen
        // book.
        QCOMPARE(program.log(), QStringList{"Open:  -> Cancel"} << "Open:  -> " + book);
    }

    // A book that does not open takes nothing away: the book in use stays
    // open and current, on its selection, and the file chosen is not touched.
    void aBookThatDoesNotOpenLeavesTheBookInUseOpen_data()
    {
        // The empty-file row writes a file of zero bytes, while the null row writes no file at
        // all. %1 in each message stands for the chosen path.
        QTest::addColumn<QByteArray>("bytes"); // of the chosen file; null: no file
        QTest::addColumn<QString>("error");
        QTest::newRow("a letter") << QByteArray("Dear Ann,\r\nThis is a letter, not an address book.\r\n")
                                  << "Varnel: '%1' is not an address book file.\nFile is not a database.";
        QTest::newRow("no such file") << QByteArray() << "Varnel: Could not find file '%1'";
        QTest::newRow("empty file") << QByteArray("")
                                    << "Varnel: '%1' is not an address book file: it holds no table HomeAd.";
    }
    void aBookThatDoesNotOpenLeavesTheBookInUseOpen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        RunningProgram program;
        TfmHomeAddMain *w = mainWindow();
        const QString sample = program.folder.file("Varnel.vdf");
        named<QRadioButton>(w, "RadioGroup1_B")->click();
        const Selection bStatement = w->book()->query()->selection();
        const int bRows = gridRows();
        // The B rows must be strictly between none and all of the sample, so a fall back to All
        // would change the count.
        QVERIFY(bRows > 0 && bRows < rowsInFile(sample));
        QTemporaryDir other;
        const QString chosen = other.filePath("Letter.vdf");
        if (!bytes.isNull()) {
            QFile f(chosen);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        // The same command is run twice so that any state a failure leaves behind would show up on
        // the second try.
        for (const char *command : {"miOpenFile", "miOpenFile"}) {
            // The log is cleared each round, so each round is judged on its own two lines.
            program.log().clear();
            program.platform.dialogs.answers << chosen;
            trigger(command);
            QCOMPARE(program.log(), (QStringList{"Open:  -> " + chosen, error.arg(chosen)}));
            // fileContents gives "<missing>" for an absent file, so the failed open neither
            // creates the file nor changes it.
            QCOMPARE(fileContents(chosen), bytes.isNull() ? QByteArray("<missing>") : bytes);
            QCOMPARE(w->book()->query()->state(), DataSetState::Browse);
            QCOMPARE(w->book()->fileInUse(), sample);
            QCOMPARE(w->book()->connection()->fileName(), sample);
            QCOMPARE(w->statusPanel(2), kStatus + sample);
            QCOMPARE(w->book()->query()->selection(), bStatement);
            QCOMPARE(gridRows(), bRows);
            QCOMPARE(letterGroupChoice(), QString("B"));
        }
        // Nothing else, such as a journal beside the chosen file, is left in the scratch folder.
        QCOMPARE(QDir(other.path()).entryList(QDir::Files), bytes.isNull() ? QStringList() : QStringList{"Letter.vdf"});
        // The book in use is still the one edits go to.
        w->book()->query()->setFieldValue("Town", "Kept");
        w->book()->query()->post();
        QCOMPARE(sqliteShell(sample, "SELECT count(*) FROM HomeAd WHERE Town = 'Kept'"), QString("1"));
    }

    void theUserIsNeverStuckOnAFileThatWillNotOpen()
    {
        RunningProgram program;
        TfmHomeAddMain *w = mainWindow();
        QTemporaryDir other;
        const QString book = copyOfSample(other, "Gone.vdf");
        program.platform.dialogs.answers << book;
        trigger("miOpenFile");
        QCOMPARE(w->book()->fileInUse(), book);
        // The query and connection are closed before the copy is removed, which leaves the book in
        // use with no file behind it.
        w->book()->query()->close();
        w->book()->connection()->close();
        QVERIFY(QFile::remove(book));

        // New File still reaches the blank book, without an error about the lost file.
        trigger("NewFile1");
        QCOMPARE(w->book()->fileInUse(), program.folder.file("NewFile.vdf"));
        QCOMPARE(w->book()->query()->state(), DataSetState::Browse);
        QCOMPARE(w->statusPanel(2), kStatus + w->book()->fileInUse());

        // After a failed Open File the next Open File still gets through.
        program.platform.dialogs.answers << other.filePath("Nowhere.vdf");
        trigger("miOpenFile");
        QCOMPARE(w->book()->fileInUse(), program.folder.file("NewFile.vdf"));
        QCOMPARE(w->book()->query()->state(), DataSetState::Browse);
        const QString sample = program.folder.file("Varnel.vdf");
        program.platform.dialogs.answers << sample;
        trigger("miOpenFile");
        QCOMPARE(w->book()->fileInUse(), sample);
        QCOMPARE(gridRows(), rowsInFile(sample));
        QCOMPARE(w->statusPanel(2), kStatus + sample);
        // Over the whole test only the missing Nowhere.vdf is reported; neither New File nor the
        // last open logs any error.
        const QStringList errors = program.log().filter("Varnel: ");
        QCOMPARE(errors, QStringList{"Varnel: Could not find file '" + other.filePath("Nowhere.vdf") + "'"});
    }

    void openFileAddsTheDefaultExtension()
    {
        RunningProgram program;
        QTemporaryDir other;
        const QString book = copyOfSample(other, "Club.vdf");
        // The answer carries no extension, and the command adds vdf to reach the Club.vdf that
        // exists.
        program.platform.dialogs.answers << other.filePath("Club");
        trigger("miOpenFile");
        QCOMPARE(mainWindow()->book()->fileInUse(), book);
        QCOMPARE(gridRows(), rowsInFile(book));
    }

    void saveAsCopiesAndGoesOnInTheCopy_data()
    {
        // With the folder row the existing Backup folder is the target, so the copy goes inside it
        // under the name of the book in use.
        QTest::addColumn<QString>("answer"); // relative to a scratch folder
        QTest::addColumn<QString>("copy");
        QTest::newRow("new name") << "Mine.vdf" << "Mine.vdf";
        QTest::newRow("no extension") << "Mine" << "Mine.vdf";
        QTest::newRow("existing file replaced") << "Old.vdf" << "Old.vdf";
        QTest::newRow("existing file, no extension typed") << "Old" << "Old.vdf";
        QTest::newRow("folder") << "Backup" << "Backup/Varnel.vdf";
    }
    void saveAsCopiesAndGoesOnInTheCopy()
    {
        QFETCH(QString, answer);
        QFETCH(QString, copy);
        RunningProgram program;
        TfmHomeAddMain *w = mainWindow();
        QTemporaryDir other;
        QVERIFY(QDir(other.path()).mkdir("Backup"));
        {
            QFile old(other.filePath("Old.vdf"));
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Old.vdf holds 50000 bytes of 'x' and is no database, so replacing it brings the
            // question that calls it not an address book.
            old.write(QByteArray(50000, 'x'));
        }
        const QString sample = program.folder.file("Varnel.vdf");
        const QString target = other.filePath(copy);
        // The selection of the moment (a letter) goes on in the copy.
        const Selection bStatement = Selection::letter('B');
        w->book()->query()->close();
        w->book()->query()->setSelection(bStatement);
        w->book()->query()->open();
        const int bRows = gridRows();
        named<QRadioButton>(w, "RadioGroup1_B")->setChecked(true);

        program.platform.dialogs.answers << other.filePath(answer);
        // Only the Old rows replace a file, and only they queue the Yes for the question.
        const bool replacing = copy.startsWith("Old");
        if (replacing)
            program.platform.dialogs.answers << "Yes";
        trigger("miSaveAs");
        const FileDialogRequest r = program.platform.dialogs.lastFileRequest;
        QCOMPARE(r.folder, program.folder.path());
        QCOMPARE(r.defaultSuffix, QString("vdf"));
        // The dialog gets no filters and does not ask about overwriting; the command asks its own
        // question, as the expected log shows.
        QVERIFY(r.filters.isEmpty());
        QVERIFY(!r.confirmOverwrite);

        // The copy must pass SQLite's integrity check and hold the sample's surnames in the same
        // ID order.
        QCOMPARE(sqliteShell(target, "PRAGMA integrity_check"), QString("ok"));
        QCOMPARE(
            sqliteShell(
                target,
                "SELECT group_concat(Surname, '|') FROM (SELECT Surname FROM HomeAd ORDER BY ID)"),
            sqliteShell(
                sample,
                "SELECT group_concat(Surname, '|') FROM (SELECT Surname FROM HomeAd ORDER BY ID)"));
        // No file whose name contains "varnel", hidden ones included, may be left beside the copy.
        QCOMPARE(QDir(other.path()).entryList(QDir::Files | QDir::Hidden).filter("varnel"),
                 QStringList());
        QCOMPARE(w->book()->fileInUse(), target);
        QCOMPARE(w->book()->connection()->fileName(), target);
        QCOMPARE(w->statusPanel(2), kStatus + target);
        QCOMPARE(w->book()->query()->selection(), bStatement);
        QCOMPARE(gridRows(), bRows);
        QCOMPARE(letterGroupChoice(), QString("B"));
        // A good save plays the post sound just once; the failed and refused cases play nothing.
        QCOMPARE(program.platform.sound.played, QStringList{"post.wav"});
        QStringList expected{"Save:  -> " + other.filePath(answer)};
        if (replacing)
            expected << "Confirm: Replace Old.vdf? It is not an address book. -> Yes";
        QCOMPARE(program.log(), expected << "Message: " + target);

        // Edits now go to the copy, not to the sample.
        const int sampleRows = rowsInFile(sample);
        w->book()->query()->deleteRecord();
        QCOMPARE(rowsInFile(target), sampleRows - 1);
        QCOMPARE(rowsInFile(sample), sampleRows);
    }

    // Save As onto another book says how many people it holds and replaces
    // it only on Yes; No, the default, leaves both books as they were.
    void saveAsAsksBeforeReplacingABook()
    {
        RunningProgram program;
        TfmHomeAddMain *w = mainWindow();
        const QString sample = program.folder.file("Varnel.vdf");
        QTemporaryDir other;
        const QString club = copyOfSample(other, "Club.vdf");
        // Club is cut to 3 rows and Single to 1, so the question has to say both "people" and
        // "person".
        QCOMPARE(sqliteShell(club, "DELETE FROM HomeAd WHERE ID NOT IN (SELECT ID FROM HomeAd LIMIT 3)"), QString());
        const QString single = copyOfSample(other, "Single.vdf");
        QCOMPARE(sqliteShell(single, "DELETE FROM HomeAd WHERE ID NOT IN (SELECT ID FROM HomeAd LIMIT 1)"), QString());
        const QByteArray clubBefore = fileContents(club);
        const int rows = gridRows();

        // No answer is queued for the question here, so it takes its default, which the log shows
        // to be No.
        program.platform.dialogs.answers << club; // and the question takes its default
        trigger("miSaveAs");
        program.platform.dialogs.answers << single << "No";
        trigger("miSaveAs");
        QCOMPARE(program.log(), (QStringList{"Save:  -> " + club, "Confirm: Replace Club.vdf? It holds 3 people. -> No",
                                             "Save:  -> " + single, "Confirm: Replace Single.vdf? It holds 1 person. -> No"}));
        // Club.vdf must stay identical byte for byte after a No.
        QCOMPARE(fileContents(club), clubBefore);
        QCOMPARE(sqliteShell(single, "SELECT count(*) FROM HomeAd"), QString("1"));
        // Nothing was saved, so no sound was played.
        QVERIFY(program.platform.sound.played.isEmpty());
        QCOMPARE(w->book()->fileInUse(), sample);
        QCOMPARE(w->statusPanel(2), kStatus + sample);
        QCOMPARE(w->book()->query()->state(), DataSetState::Browse);
        QCOMPARE(gridRows(), rows);

        program.log().clear();
        program.platform.dialogs.answers << club << "Yes";
        trigger("miSaveAs");
        QCOMPARE(program.log(), (QStringList{"Save:  -> " + club, "Confirm: Replace Club.vdf? It holds 3 people. -> Yes",
                                             "Message: " + club}));
        // After Yes the club file holds every row of the sample.
        QCOMPARE(sqliteShell(club, "SELECT count(*) FROM HomeAd"), QString::number(rowsInFile(sample)));
        QCOMPARE(w->book()->fileInUse(), club);

        // Onto the book in use: refused as ever, without a question.
        program.log().clear();
        program.platform.dialogs.answers << club;
        trigger("miSaveAs");
        QCOMPARE(program.log(), (QStringList{"Save:  -> " + club, "Varnel: Cannot create file " + club + "."}));
    }

    void failedSaveAsKeepsTheFileInUse_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("onto itself") << "self";
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("disk full") << "full";
    }
    void failedSaveAsKeepsTheFileInUse()
    {
        QFETCH(QString, how);
        RunningProgram program;
        TfmHomeAddMain *w = mainWindow();
        QTemporaryDir other;
        const QString sample = program.folder.file("Varnel.vdf");
        const QByteArray before = fileContents(sample);
        const int rows = gridRows();
        // Self is the book in use, missing is a path whose folders do not exist, and full is a
        // plain new file.
        QString target = how == "self" ? sample : how == "missing" ? other.filePath("no/such/Copy.vdf")
                                                                   : other.filePath("Copy.vdf");
        program.platform.dialogs.answers << target;
        {
            // The limit is half the sample's bytes and lasts only while Save As runs, so the
            // checks after it work normally.
            std::unique_ptr<FileSizeLimit> full;
            if (how == "full")
                full = std::make_unique<FileSizeLimit>(before.size() / 2);
            trigger("miSaveAs");
        }
        // The log holds the Save dialog line and then the one error.
        QCOMPARE(program.log().size(), 2);
        const QString error = program.log().at(1);
        if (how == "full")
            QVERIFY2(error.startsWith("Varnel: ") && error.contains("Copy.vdf"), qPrintable(error));
        else
            QCOMPARE(error, "Varnel: Cannot create file " + target + ".");
        // No part-written copy is left behind.
        QVERIFY(!QFile::exists(other.filePath("Copy.vdf")));
        QCOMPARE(fileContents(sample), before);
        QVERIFY(program.platform.sound.played.isEmpty());
        QCOMPARE(w->book()->fileInUse(), sample);
        QCOMPARE(w->statusPanel(2), kStatus + sample);
        // The file in use is shown again at once.
        QCOMPARE(w->book()->query()->state(), DataSetState::Browse);
        QCOMPARE(gridRows(), rows);
    }

    // Another program is writing the book: Save As copies what its last
    // finished change left, or says the book is in use and stays on it; it
    // never goes on in a torn copy.
    void saveAsWhileAnotherProgramWrites()
    {
        RunningProgram program;
        TfmHomeAddMain *w = mainWindow();
        QTemporaryDir other;
        const QString sample = program.folder.file("Varnel.vdf");
        const QString target = other.filePath("Copy.vdf");
        const int rows = rowsInFile(sample);
        {
            // While the writer lives, its transaction stays open and is neither committed nor
            // rolled back.
            OtherWriter writer(sample);
            program.platform.dialogs.answers << target;
            trigger("miSaveAs");
            // mid(1) skips the Save dialog line and leaves only the in-use message.
            QCOMPARE(
                program.log().mid(1),
                QStringList{"Varnel: '" + sample + "' is in use by another program; try again."});
            QVERIFY(!QFile::exists(target));
            // The folder is fully empty, hidden files included.
            QCOMPARE(QDir(other.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
            QCOMPARE(w->book()->fileInUse(), sample);
            QCOMPARE(w->statusPanel(2), kStatus + sample);
            QVERIFY(program.platform.sound.played.isEmpty());
            // Commit is called before the second Save As, so that save copies the finished change.
            writer.commit();
        }
        program.platform.dialogs.answers << target;
        trigger("miSaveAs");
        QCOMPARE(w->book()->fileInUse(), target);
        QCOMPARE(sqliteShell(target, "PRAGMA integrity_check"), QString("ok"));
        // The copy holds the 3000 rows the writer inserted on top of the sample's own.
        QCOMPARE(rowsInFile(target), rows + 3000);
        // A book this large shows its first screen at once and the rest as it is read.
        QTRY_COMPARE(gridRows(), rows + 3000);
    }

    // Opening a book another program holds locked: the window goes on
    // painting with a busy cursor and says what it waits for, and then says
    // the book is in use (never that it is no address book).
    void openingALockedBookWaitsVisiblyAndSaysInUse()
    {
        RunningProgram program;
        TfmHomeAddMain *w = mainWindow();
        QTemporaryDir other;
        const QString book = copyOfSample(other, "Club.vdf");
        const QString sample = program.folder.file("Varnel.vdf");
        sqlite3 *locker = nullptr;
        // The test's own connection takes the exclusive lock and keeps it for the whole open
        // attempt.
        QCOMPARE(sqlite3_open(book.toUtf8(), &locker), SQLITE_OK);
        QCOMPARE(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        // The wait repaints the windows and runs nothing else: no timer, no
        // queued call, nothing that could reach the book meanwhile.
        int ticks = 0, paints = 0;
        QString statusWhileWaiting;
        Qt::CursorShape cursorWhileWaiting = Qt::ArrowCursor;
        QTimer ticker;
        ticker.setInterval(50);
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start();
        // At each paint during the wait, the status text and any override cursor are recorded.
        EventWatch watch([&](QObject *, QEvent *e) {
            if (e->type() != QEvent::Paint || w->statusPanel(0).isEmpty())
                return;
            ++paints;
            statusWhileWaiting = w->statusPanel(0);
            if (QApplication::overrideCursor())
                cursorWhileWaiting = QApplication::overrideCursor()->shape();
        });
        // The filter is installed just before the command and removed right after it, so it sees
        // only the events of the wait.
        qApp->installEventFilter(&watch);
        program.platform.dialogs.answers << book;
        trigger("miOpenFile");
        qApp->removeEventFilter(&watch);
        ticker.stop();
        // The lock is released only after the command has returned, so the whole attempt ran
        // against a locked book.
        sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(locker);
        QCOMPARE(ticks, 0);
        QVERIFY(paints > 0);
        QCOMPARE(statusWhileWaiting,
                 QString("Waiting for another program to finish with the address book..."));
        QCOMPARE(cursorWhileWaiting, Qt::BusyCursor);
        // Once the wait is over the busy cursor is gone and status panel 0 is cleared.
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(w->statusPanel(0), QString());
        QCOMPARE(program.log().mid(1),
                 QStringList{"Varnel: '" + book +
                             "' is in use by another program; try again.\nDatabase is locked."});
        // The failed open leaves the sample current.
        QCOMPARE(w->statusPanel(2), kStatus + sample);
        // When the other program is done, the book opens.
        program.platform.dialogs.answers << book;
        // With the lock released the same open goes through.
        trigger("miOpenFile");
        QCOMPARE(gridRows(), rowsInFile(book));
    }

    // A book another tool made with only some of the columns (and a repeated
    // record number) opens for reading; the window says so at once, naming
    // the missing columns, and a change is refused with the same words.
    void aBookThatCanOnlyBeReadSaysSoWhenOpened()
    {
        RunningProgram program;
        TfmHomeAddMain *w = mainWindow();
        QTemporaryDir other;
        const QString book = other.filePath("Import.vdf");
        // The table has only three columns and two rows that both have ID 1.
        QCOMPARE(sqliteShell(book,
                       "CREATE TABLE HomeAd (ID INTEGER, Surname TEXT, Town TEXT);"
                       "INSERT INTO HomeAd VALUES (1, 'Abbot', 'Marlow'), (1, 'Baker', 'Ely');"),
                 QString());
        program.platform.dialogs.answers << book;
        trigger("miOpenFile");
        // The missing columns are named in a fixed order; the same text comes back as the error
        // when a change is posted.
        const QString notice = "'" + book +
                               "' is opened read-only: its table HomeAd lacks the columns Midname, "
                               "Firstname, Address1, Address2, A3_Village, County, PostCode, "
                               "Country, Tel, Cell, Email, "
                               "Birthday, Notes, Workplace, Work Tel, Flag, Flag2. Its records can "
                               "be read and printed "
                               "but not changed; save a copy with File > Save As to change them";
        // The notice is shown as information at open, with only OK to answer.
        QCOMPARE(program.log().mid(1), QStringList{"Information: " + notice + " -> OK"});
        QCOMPARE(gridRows(), 2);
        QCOMPARE(w->statusPanel(2), kStatus + book);
        // The edit is allowed on screen; the refusal comes at post, with the same notice as the
        // error message.
        w->book()->query()->setFieldText("Town", "Henley");
        try {
            w->book()->query()->post();
            QFAIL("a read-only book was written");
        } catch (const VarnelError &e) {
            QCOMPARE(e.message(), notice);
        }
        // Both towns in the file are unchanged after the refused post.
        QCOMPARE(sqliteShell(book, "SELECT group_concat(Town) FROM HomeAd"), QString("Marlow,Ely"));
    }

    void closeFileKeepsTheFileForTheNextOpen()
    {
        RunningProgram program;
        TfmHomeAddMain *w = mainWindow();
        const QString sample = program.folder.file("Varnel.vdf");
        // Close empties the grid, leaves the query inactive and the connection down, and shows the
        // status prefix with no path; the file in use is kept.
        trigger("miClose");
        QCOMPARE(w->statusPanel(2), kStatus);
        QCOMPARE(w->book()->query()->state(), DataSetState::Inactive);
        QVERIFY(!w->book()->connection()->connected());
        QCOMPARE(gridRows(), 0);
        QCOMPARE(w->book()->fileInUse(), sample);

        // The closed file is what Save As copies.
        QTemporaryDir other;
        // Save As copies the closed file and, as in other saves, makes the copy the book in use.
        program.platform.dialogs.answers << other.filePath("Kept.vdf");
        trigger("miSaveAs");
        QCOMPARE(rowsInFile(other.filePath("Kept.vdf")), rowsInFile(sample));

        // A later open of the query (as a letter does) goes back to the file.
        trigger("miClose");
        // Opening the query again reconnects to the book in use, now the copy, while the status
        // panel stays at the bare prefix.
        w->book()->query()->open();
        QCOMPARE(w->book()->connection()->fileName(), other.filePath("Kept.vdf"));
        QCOMPARE(gridRows(), rowsInFile(sample));
        QCOMPARE(w->statusPanel(2), kStatus);
    }
};

// QTEST_MAIN makes the application object and runs each private slot in turn, running each _data
// slot first and then its test once per row.
QTEST_MAIN(tst_appfiles)
#include "tst_appfiles.moc"
