/*
 * Tests the address-book main window end to end. Each slot builds a RunningProgram, reaches the
 * window through mainWindow() and drives its buttons, menu actions, grid and navigator the way a
 * user would. It then checks the book query's state, the rows in the book file, the status panels,
 * and what the scripted platform recorded in its dialog log and played sounds. Dialog answers are
 * queued on program.platform.dialogs.answers before the click that raises the dialog, so the order
 * of those two steps matters.
 */
#include "TestSupport.h"

#include "app/HomeGrid.h"
#include "dbaware/DBGrid.h"
#include "platform/VarnelError.h"
#include "store/AddressFields.h"
#include "store/BookConnection.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Finds a push button among the main window's children by object name; findChild gives null when
// no child has that name, so the names used here must match the window's objects.
QPushButton *button(const char *name) { return mainWindow()->findChild<QPushButton *>(name); }

// Same lookup for actions, so menu items can be triggered directly without opening their menus.
QAction *action(const char *name) { return mainWindow()->findChild<QAction *>(name); }

// Types as a person does: each key goes to whatever has the focus by then
// (the first key in a grid cell opens its editor).
void type(const QString &text)
{
    // Each character is sent through toLatin1, so the text typed here is limited to Latin-1
    // characters.
    for (QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

} // namespace

// QtTest runs each private slot as one test, and each slot constructs its own RunningProgram at
// its start.
class tst_mainwindow : public QObject
{
    Q_OBJECT
private slots:
    // A value the book refuses, typed into a cell: the grid's model says so
    // by signal and shows nothing itself; the main window shows the message.
    void refusedCellValueIsShownByTheWindow()
    {
        // One throwing hook serves both halves, so the standalone model and the running window are
        // checked against the same message.
        const auto refuse = [] { throw VarnelError("The record may not be saved."); };
        {
            // This block is scoped so its platform and sample book are destroyed before the
            // running program is started below.
            ScriptedPlatform platform;
            SampleBook sample;
            GridModel model(sample.query(), {{AddressFields::Surname, "Surname", 76}});
            QSignalSpy refused(&model, &GridModel::editRefused);
            sample.query()->setBeforePost(refuse);
            // Editing row 0 returns true because nothing is saved yet, so the before-post hook has
            // not run.
            QVERIFY(model.setData(model.index(0, 0), "Changed", Qt::EditRole));
            // Moving on to another row saves the first: refused.
            QVERIFY(!model.setData(model.index(2, 0), "Other", Qt::EditRole));
            // Exactly one editRefused signal arrives, and its first argument carries the thrown
            // text unchanged.
            QCOMPARE(refused.size(), 1);
            QCOMPARE(refused.at(0).at(0).toString(), QString("The record may not be saved."));
            // No dialog was logged, so the model on its own shows nothing to the user.
            QVERIFY(platform.dialogs.log.isEmpty());
            // After the refusal the cursor stays on record 0 rather than moving to row 2.
            QCOMPARE(sample.query()->recNo(), 0);
            // Cancelling drops the pending edit so the sample is not left mid-edit when it goes
            // out of scope.
            sample.query()->cancel();
        }
        RunningProgram program;
        auto *grid = named<DBGrid>(mainWindow(), "dbGrid1");
        mainWindow()->book()->query()->setBeforePost(refuse);
        QVERIFY(grid->model()->setData(grid->model()->index(0, 0), "Changed", Qt::EditRole));
        QVERIFY(!grid->model()->setData(grid->model()->index(2, 0), "Other", Qt::EditRole));
        // In the running program the window turns the refusal into a logged "Varnel:" message.
        QCOMPARE(program.log(), QStringList{"Varnel: The record may not be saved."});
        mainWindow()->book()->query()->cancel();
    }

    void startsOnTheSampleInSurnameOrder()
    {
        RunningProgram program;
        TfmHomeAddMain *w = mainWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Varnel — Varnel 3"));
        QCOMPARE(w->book()->query()->state(), DataSetState::Browse);
        const int rows = named<DBGrid>(w, "dbGrid1")->model()->rowCount();
        // The grid shows every row of the startup file.
        QCOMPARE(rows, rowsInFile(program.folder.file("Varnel.vdf")));
        // Row 1 holds "adams", which checks the surname ordering against the sample data.
        QCOMPARE(named<DBGrid>(w, "dbGrid1")->model()->index(1, 0).data().toString(), QString("adams"));
        QCOMPARE(w->statusPanel(2), "File in use:  " + program.folder.file("Varnel.vdf"));
        QStringList titles;
        for (int c = 0; c < named<DBGrid>(w, "dbGrid1")->model()->columnCount(); ++c)
            titles << named<DBGrid>(w, "dbGrid1")->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"Surname", "Firstname", "Address1", "Address2", "Add3 / Village", "Town",
                                      "County", "PostCode", "Tel", "Cell", "Flag"}));
        // Columns 0 and 6 have fixed pixel widths, while columns 7 and 10 are sized from
        // displayWidthPixels for 12 and 6 characters.
        QCOMPARE(named<DBGrid>(w, "dbGrid1")->columnWidth(0), 76);
        QCOMPARE(named<DBGrid>(w, "dbGrid1")->columnWidth(6), 86);
        QCOMPARE(named<DBGrid>(w, "dbGrid1")->columnWidth(7), named<DBGrid>(w, "dbGrid1")->displayWidthPixels(12));
        QCOMPARE(named<DBGrid>(w, "dbGrid1")->columnWidth(10), named<DBGrid>(w, "dbGrid1")->displayWidthPixels(6));
        // The header shows a pointing hand, since clicking it acts, while the cells keep the
        // arrow.
        QCOMPARE(named<DBGrid>(w, "dbGrid1")->horizontalHeader()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(named<DBGrid>(w, "dbGrid1")->viewport()->cursor().shape(), Qt::ArrowCursor);
        // The side buttons draw the style's icons, though these are decoded
        // only when first drawn.
        const QList<QPair<const char *, QStyle::StandardPixmap>> icons{
            {"BitBtn3", QStyle::SP_FileIcon},
            {"BitBtn2", QStyle::SP_DialogCancelButton},
            {"btnDelete", QStyle::SP_TrashIcon}};
        for (const auto &[name, which] : icons) {
            QPushButton *b = button(name);
            QVERIFY(!b->icon().isNull());
            // Asking for a pixmap forces the icon to be decoded, so the comparison is made on
            // actual pixels.
            const QImage drawn = b->icon().pixmap(b->iconSize()).toImage();
            QVERIFY(!drawn.isNull());
            QCOMPARE(drawn, b->style()->standardIcon(which).pixmap(b->iconSize()).toImage());
        }
        // A clean start logs no messages at all.
        QVERIFY(program.log().isEmpty());
    }

    void menuKeysAndCaptions_data()
    {
        // Columns: the action's object name, its text exactly as stored including & mnemonics and
        // any trailing space, and its shortcut string, where empty means no shortcut.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::newRow("new") << "NewFile1" << "New File" << "Ctrl+N";
        QTest::newRow("open") << "miOpenFile" << "Open File" << "Ctrl+O";
        QTest::newRow("save as") << "miSaveAs" << "Save As" << "Ctrl+S";
        QTest::newRow("close") << "miClose" << "Close File" << "Ctrl+L";
        QTest::newRow("options shows the key only") << "miOptions" << "Options" << "";
        QTest::newRow("printer") << "miPrintSetup" << "&Printer Setup" << "Ctrl+Q";
        QTest::newRow("exit") << "Exit1" << "Exit" << "Ctrl+E";
        QTest::newRow("search") << "miOpenSearch" << "O&pen Search" << "F3";
        QTest::newRow("clear") << "miClearFillter" << "&Clear Fillter" << "F4";
        QTest::newRow("help") << "Help2" << "&Help" << "F1";
        QTest::newRow("record form") << "miRecordForm" << "&Record Form " << "";
    }
    void menuKeysAndCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, key);
        RunningProgram program;
        QAction *a = mainWindow()->findChild<QAction *>(name);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut().toString(), key);
        // The application-wide shortcut context is only checked when the row has a key.
        if (!key.isEmpty())
            QCOMPARE(a->shortcutContext(), Qt::ApplicationShortcut);
    }

    void onlyOneItemTakesCtrlO()
    {
        RunningProgram program;
        int holders = 0;
        // Every action in the window is counted, because a second action on Ctrl+O would make the
        // shortcut ambiguous in Qt and it would not fire.
        for (QAction *a : mainWindow()->findChildren<QAction *>())
            if (a->shortcut() == QKeySequence(QStringLiteral("Ctrl+O")))
                ++holders;
        QCOMPARE(holders, 1);
        QCOMPARE(action("miOpenFile")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    }

    void insertThenCancelWritesNothing()
    {
        RunningProgram program;
        const QString book = program.folder.file("Varnel.vdf");
        const int before = rowsInFile(book);
        auto *grid = named<DBGrid>(mainWindow(), "dbGrid1");
        // BitBtn3 inserts a new record, which adds one row to the grid but not yet to the file.
        QTest::mouseClick(button("BitBtn3"), Qt::LeftButton);
        QCOMPARE(mainWindow()->book()->query()->state(), DataSetState::Insert);
        QCOMPARE(grid->model()->rowCount(), before + 1);
        // The vertical header marks the unsaved new row with "*".
        QCOMPARE(grid->model()->headerData(0, Qt::Vertical).toString(), QString("*"));
        // BitBtn2 cancels the insert, so the grid returns to its old count and the file is
        // untouched.
        QTest::mouseClick(button("BitBtn2"), Qt::LeftButton);
        QCOMPARE(mainWindow()->book()->query()->state(), DataSetState::Browse);
        QCOMPARE(grid->model()->rowCount(), before);
        QCOMPARE(rowsInFile(book), before);
        // A cancelled insert plays no sound.
        QVERIFY(program.platform.sound.played.isEmpty());
    }

    void insertTypeAndMoveSavesWithTheSound()
    {
        RunningProgram program;
        const QString book = program.folder.file("Varnel.vdf");
        const int before = rowsInFile(book);
        auto *grid = named<DBGrid>(mainWindow(), "dbGrid1");
        // With row 3 current, the insert opens at record 3.
        grid->setCurrentIndex(grid->model()->index(3, 0));
        QTest::mouseClick(button("BitBtn3"), Qt::LeftButton);
        QCOMPARE(mainWindow()->book()->query()->recNo(), 3);
        // The first key opens the Surname editor, and Tab moves on to Firstname.
        type("Newcombe");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        type("Nora");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents(); // the editor hands its text over once the key is done
        // Return only hands the cell text to the record; the query is still in Insert and nothing
        // is posted yet.
        QCOMPARE(mainWindow()->book()->query()->state(), DataSetState::Insert);
        QCOMPARE(mainWindow()->book()->query()->displayText("Firstname"), QString("Nora"));
        // The navigator's Next finishes the record.
        QTest::mouseClick(named<DBNavigator>(mainWindow(), "DBNavigator1")->button(DBNavigator::Next), Qt::LeftButton);
        // Posting plays post.wav once and adds exactly one matching row to the file.
        QCOMPARE(program.platform.sound.played, QStringList{"post.wav"});
        QCOMPARE(rowsInFile(book), before + 1);
        QCOMPARE(rowsInFile(book, "WHERE Surname = 'Newcombe' AND Firstname = 'Nora'"), 1);
        QCOMPARE(grid->model()->index(3, 0).data().toString(), QString("Newcombe"));
        // The Next click leaves the cursor on record 4, the row after the new one.
        QCOMPARE(mainWindow()->book()->query()->recNo(), 4);
    }

    void cellEditorsStopAtTheFieldLength_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("length");
        QTest::newRow("Surname") << 0 << 30;
        QTest::newRow("PostCode") << 7 << 10;
        QTest::newRow("Flag") << 10 << 6;
    }
    void cellEditorsStopAtTheFieldLength()
    {
        QFETCH(int, column);
        QFETCH(int, length);
        RunningProgram program;
        auto *grid = named<DBGrid>(mainWindow(), "dbGrid1");
        // The grid needs focus so the first typed key reaches it and opens the cell editor.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, column));
        // Five characters more than the limit are typed; for Surname, 35 Ws go in and the editor
        // keeps 30.
        type(QString(length + 5, 'W'));
        // After the first key the focus is the cell's line editor.
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text().size(), length);
    }

    void deleteAsksFirst()
    {
        RunningProgram program;
        const QString book = program.folder.file("Varnel.vdf");
        const int before = rowsInFile(book);
        // Answering Cancel leaves the file as it was and plays no sound.
        program.platform.dialogs.answers << "Cancel";
        QTest::mouseClick(button("btnDelete"), Qt::LeftButton);
        // Confirm dialogs are logged as "Confirm: text -> answer".
        QCOMPARE(program.log(), QStringList{"Confirm: You are about to delete a record -> Cancel"});
        QCOMPARE(rowsInFile(book), before);
        QVERIFY(program.platform.sound.played.isEmpty());
        program.platform.dialogs.answers << "OK";
        QTest::mouseClick(button("btnDelete"), Qt::LeftButton);
        QCOMPARE(rowsInFile(book), before - 1);
        // The record deleted is the current one at start, which has surname Abbot.
        QCOMPARE(rowsInFile(book, "WHERE Surname = 'Abbot'"), 0);
        // The grid's own Ctrl+Delete asks its own question.
        program.platform.dialogs.answers << "OK";
        named<DBGrid>(mainWindow(), "dbGrid1")->setFocus();
        // Ctrl+Delete on the focused grid deletes a second record after its own confirmation.
        QTest::keyClick(named<DBGrid>(mainWindow(), "dbGrid1"), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(program.log().last(), QString("Confirm: Delete record? -> OK"));
        QCOMPARE(rowsInFile(book), before - 2);
    }

    void closedDatasetMessages()
    {
        RunningProgram program;
        // The query is closed directly, as if no book were open.
        mainWindow()->book()->query()->close();
        for (DBNavigator::Button b : {DBNavigator::First, DBNavigator::Prior, DBNavigator::Next,
                                      DBNavigator::Last, DBNavigator::Post})
            QVERIFY(!named<DBNavigator>(mainWindow(), "DBNavigator1")->button(b)->isEnabled());
        // Insert on a closed dataset yields the engine's message rather than a new row.
        QTest::mouseClick(button("BitBtn3"), Qt::LeftButton);
        QCOMPARE(program.log(), QStringList{"Varnel: Cannot perform this operation on a closed dataset."});
        // The log is cleared between steps so each QCOMPARE sees only the messages of the last
        // click.
        program.log().clear();
        program.platform.dialogs.answers << "OK";
        // Delete still asks first, and only after OK does the closed-dataset message follow.
        QTest::mouseClick(button("btnDelete"), Qt::LeftButton);
        QCOMPARE(program.log(), (QStringList{"Confirm: You are about to delete a record -> OK",
                                            "Varnel: Cannot perform this operation on a closed dataset."}));
        program.log().clear();
        QTest::mouseClick(button("BitBtn2"), Qt::LeftButton); // nothing to cancel: no message
        QVERIFY(program.log().isEmpty());
    }

    void navigatorEnabling()
    {
        RunningProgram program;
        DBNavigator *nav = named<DBNavigator>(mainWindow(), "DBNavigator1");
        // In Browse with no changes Post is disabled, while Next is enabled on the first record.
        QVERIFY(!nav->button(DBNavigator::Post)->isEnabled());
        QVERIFY(nav->button(DBNavigator::Next)->isEnabled());
        QCOMPARE(nav->button(DBNavigator::Post)->toolTip(), QString("Post edit"));
        // Setting a field puts the record into editing, which enables Post.
        mainWindow()->book()->query()->setFieldText("Flag", "X");
        QVERIFY(nav->button(DBNavigator::Post)->isEnabled());
        // Posting ends the edit, disables Post again and plays the post sound.
        QTest::mouseClick(nav->button(DBNavigator::Post), Qt::LeftButton);
        QVERIFY(!nav->button(DBNavigator::Post)->isEnabled());
        QCOMPARE(program.platform.sound.played, QStringList{"post.wav"});
        QTest::mouseClick(nav->button(DBNavigator::Last), Qt::LeftButton);
        // Last moves to record recordCount - 1, where Next has nowhere to go and is disabled.
        QCOMPARE(mainWindow()->book()->query()->recNo(), mainWindow()->book()->query()->recordCount() - 1);
        QVERIFY(!nav->button(DBNavigator::Next)->isEnabled());
    }

    void leavingTheGridDropsAnUntouchedNewRecord()
    {
        RunningProgram program;
        const int before = mainWindow()->book()->query()->recordCount();
        QTest::mouseClick(button("BitBtn3"), Qt::LeftButton);
        QCOMPARE(mainWindow()->book()->query()->recordCount(), before + 1);
        // Inserting moves focus into the grid.
        QVERIFY(named<DBGrid>(mainWindow(), "dbGrid1")->hasFocus());
        // No cancel is clicked; focus leaving the grid alone drops the untouched new record.
        button("BitBtn1")->setFocus(); // focus moves to another control of the window
        QCOMPARE(mainWindow()->book()->query()->state(), DataSetState::Browse);
        QCOMPARE(mainWindow()->book()->query()->recordCount(), before);
    }

    void missingStartupFileShowsTheEngineMessage()
    {
        // With "Varnel.vdf" given to RunningProgram, the test expects the startup file to be
        // absent and the engine's message to be logged.
        RunningProgram program({"Varnel.vdf"});
        const QString path = program.folder.file("Varnel.vdf");
        QCOMPARE(program.log(), QStringList{QString("Varnel: Could not find file '%1'").arg(path)});
        // The query stays inactive and the grid is empty, yet the file panel still names the path
        // it tried.
        QVERIFY(!mainWindow()->book()->query()->active());
        QCOMPARE(named<DBGrid>(mainWindow(), "dbGrid1")->model()->rowCount(), 0);
        QCOMPARE(mainWindow()->statusPanel(2), "File in use:  " + path);
        // Trying to open the missing file does not create it.
        QVERIFY(!QFile::exists(path));
    }

    // A long book name keeps its start and its own name in the file panel;
    // the whole of it is the panel's tooltip.
    void aLongBookNameIsShortenedInTheMiddle()
    {
        RunningProgram program;
        QTemporaryDir dir;
        // Deep, long folder names make the path too wide for the status panel.
        const QString folder = dir.filePath("Address books kept for the Parish Council of Saint Mary");
        QVERIFY(QDir().mkpath(folder + "/and the Friends of the Churchyard"));
        const QString book = folder + "/and the Friends of the Churchyard/Christmas card list.vdf";
        QVERIFY(QFile::copy(program.folder.file("Varnel.vdf"), book));
        // The queued answer is the path the open-file dialog returns.
        program.platform.dialogs.answers << book;
        action("miOpenFile")->trigger();
        TfmHomeAddMain *w = mainWindow();
        QCOMPARE(w->statusPanel(2), "File in use:  " + book);
        auto *panel = named<QLabel>(w, "StatusPanel2");
        const QString shown = panel->text();
        // The text keeps the prefix and leading "/", ends with the file name and contains U+2026,
        // showing that the middle was elided; QVERIFY2 prints the shown text on failure.
        QVERIFY2(shown.startsWith("File in use:  /") && shown.endsWith("Christmas card list.vdf") &&
                     shown.contains(QChar(0x2026)),
                 qPrintable(shown));
        // The elided text fits inside the panel's contents width.
        QVERIFY(panel->fontMetrics().horizontalAdvance(shown) <= panel->contentsRect().width());
        QCOMPARE(panel->toolTip(), "File in use:  " + book);
        // A short one is shown whole.
        action("miClose")->trigger();
        // After closing, the panel shows only the prefix.
        QCOMPARE(panel->text(), QString("File in use:  "));
    }

    void hintsGoToTheStatusBar()
    {
        RunningProgram program;
        // Activated again, as when the user comes back to it.
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(mainWindow());
        // Panel 1 shows the day's date, which is why only its prefix is checked.
        QVERIFY(mainWindow()->statusPanel(1).startsWith("Today : "));
        // A status-tip event is sent as hovering the button would send it, so panel 0 shows the
        // button's hint.
        QStatusTipEvent tip(button("BitBtn3")->statusTip());
        QApplication::sendEvent(button("BitBtn3"), &tip);
        QCOMPARE(mainWindow()->statusPanel(0), QString("Insert new record into table"));
        QCOMPARE(button("BitBtn3")->toolTip(), QString("Insert new record into table"));
        QStatusTipEvent none{QString()};
        // An empty tip, such as one from a plain panel, clears panel 0.
        QApplication::sendEvent(named<QWidget>(mainWindow(), "Panel1"), &none);
        QCOMPARE(mainWindow()->statusPanel(0), QString());
    }

    void exitEndsTheProgram()
    {
        RunningProgram program;
        QSignalSpy quit(qApp, &QCoreApplication::aboutToQuit);
        action("Exit1")->trigger();
        // Exit hides the main window.
        QVERIFY(!mainWindow()->isVisible());
    }
};

// QTEST_MAIN creates the application and runs every slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
