// The start-up options window, the splash, the help note and the credits.
#include "TestSupport.h"

#include "app/HomeGrid.h"
#include "app/Options.h"
#include "app/SplashBox.h"
#include "help/Credits.h"
#include "help/HelpMemoBox.h"
#include "platform/IniFile.h"
#include "widgets/BringForward.h"
#include "widgets/ClickPanel.h"
#include "widgets/Pictures.h"

#include <QAction>
#include <QCheckBox>
#include <QImageReader>
#include <QLabel>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

// Fires the main window's QAction with this object name, as choosing the menu item would.
void trigger(const char *name)
{
    named<QAction>(mainWindow(), name)->trigger();
}

// The main window while it is being made as well as after; null before.
TfmHomeAddMain *mainWindowIfAny()
{
    // Scans the top-level widgets directly rather than calling mainWindow(), so it can run while
    // start-up is still showing the modal options window. It returns null if no main window exists
    // yet.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<TfmHomeAddMain *>(w))
            return main;
    return nullptr;
}

// Counts only a visible options window, so an instance that was hidden but not destroyed does not
// count.
bool optionsOnShow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<TfmStartOptions *>(w) && w->isVisible())
            return true;
    return false;
}

// Returns every splash box, visible or not, in top-level order.
QList<TfmSplash *> splashes()
{
    QList<TfmSplash *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *s = qobject_cast<TfmSplash *>(w))
            out << s;
    return out;
}

// Chooses "&About" and returns the box it made.
TfmSplash *about()
{
    // The boxes that existed before the action are listed first, so the new one can be told apart.
    // The function returns null if triggering made no new box.
    const QList<TfmSplash *> before = splashes();
    trigger("miAbout");
    for (TfmSplash *s : splashes())
        if (!before.contains(s))
            return s;
    return nullptr;
}

// What the options window showed when it came up, and what the user did.
struct OptionsVisit
{
    // Stays false if the timer found no modal options window, which is how a test can tell the
    // window never came up.
    bool seen = false;
    bool box1 = false, box2 = false;
    // Starts true so that an unvisited window does not pass the "main window hidden" check by
    // default.
    bool mainVisible = true;
    // Stays -1 when no main window existed at that moment.
    int rowsAtThatMoment = -1;
    QSize clientSize;
    QString caption;
};

// Answers the next modal options window as a user would: looks, clicks the
// given boxes, closes it with the close box.
void visitOptions(OptionsVisit &visit, QStringList click = {})
{
    // A zero timeout fires on the next event loop pass. When the options window is modal, that
    // pass happens inside its own loop, while the window is up. visit is captured by reference, so
    // it must outlive the call that shows the window; click is copied.
    QTimer::singleShot(0, [&visit, click] {
        auto *w = qobject_cast<TfmStartOptions *>(QApplication::activeModalWidget());
        // If no options window is modal when the timer fires, the visit records nothing.
        if (!w)
            return;
        visit.seen = true;
        visit.box1 = named<QCheckBox>(w, "CheckBox1")->isChecked();
        visit.box2 = named<QCheckBox>(w, "CheckBox2")->isChecked();
        TfmHomeAddMain *main = mainWindowIfAny();
        // The main window counts as showing only if it is visible and its native window is exposed
        // on screen.
        visit.mainVisible =
            main && main->isVisible() && main->windowHandle() && main->windowHandle()->isExposed();
        visit.rowsAtThatMoment =
            main ? named<QTableView>(main, "dbGrid1")->model()->rowCount() : -1;
        visit.clientSize = w->size();
        visit.caption = w->windowTitle();
        for (const QString &name : click)
            QTest::mouseClick(w->findChild<QCheckBox *>(name), Qt::LeftButton, {}, QPoint(6, 10));
        // Closing the window, rather than accepting it, stands in for the user's close box.
        w->close();
    });
}

} // namespace

class tst_helpwindows : public QObject
{
    Q_OBJECT
private slots:
    void optionsWindowGreetsFirstWithNoSettingsFile()
    {
        OptionsVisit visit;
        visitOptions(visit);
        // The options window is modal, so the queued visit runs inside start-up, before this
        // constructor returns.
        RunningProgram program({}, QByteArray());
        QVERIFY(visit.seen);
        QVERIFY(visit.box1 && visit.box2);
        // Alone on the screen: the main window is not up and nothing is read yet.
        QVERIFY(!visit.mainVisible);
        // No rows had been loaded while the options window was up. Row 295 shows that rows do
        // arrive once it closes.
        QCOMPARE(visit.rowsAtThatMoment, 0);
        QCOMPARE(visit.clientSize, QSize(465, 260));
        QCOMPARE(visit.caption, QString());
        // Once the visit closed the window, no options window is left on show.
        QVERIFY(!optionsOnShow());
        // Closing wrote both keys, untouched.
        const IniFile ini(program.folder.file("VarnIni.ini"));
        QCOMPARE(ini.readInteger("Options", "Checked", -1), 1);
        QCOMPARE(ini.readInteger("Options", "Show Form", -1), 1);
        QVERIFY(named<QTableView>(mainWindow(), "dbGrid1")->model()->rowCount() > 0);
    }

    void choicesAreReadOnShowingAndWrittenOnClosing()
    {
        // Both options start unchecked in the settings file.
        RunningProgram program({}, "[Options]\r\nChecked=0\r\nShow Form=0\r\n");
        const QString ini = program.folder.file("VarnIni.ini");
        QCOMPARE(mainWindow()->book()->fileInUse(), program.folder.file("NewFile.vdf"));
        OptionsVisit visit;
        // Clicking each box flips it from 0 to 1, which is what the settings file must hold
        // afterwards.
        visitOptions(visit, {"CheckBox1", "CheckBox2"});
        trigger("miOptions");
        QVERIFY(visit.seen);
        QVERIFY(!visit.box1 && !visit.box2);
        QCOMPARE(IniFile(ini).readInteger("Options", "Checked", -1), 1);
        QCOMPARE(IniFile(ini).readInteger("Options", "Show Form", -1), 1);
        // The book in use does not change until the next start.
        QCOMPARE(mainWindow()->book()->fileInUse(), program.folder.file("NewFile.vdf"));
        QVERIFY(program.log().isEmpty());
    }

    void refusedWriteOnClosingIsReportedAndTheWindowStillCloses()
    {
        RunningProgram program;
        const QString ini = program.folder.file("VarnIni.ini");
        // Replacing the settings file with a folder of the same name makes the write on closing
        // fail.
        QVERIFY(QFile::remove(ini));
        QVERIFY(QDir().mkdir(ini));
        OptionsVisit visit;
        visitOptions(visit, {"CheckBox1"});
        trigger("miOptions");
        QVERIFY(visit.seen);
        QVERIFY(!optionsOnShow());
        // The failure is logged with the settings path, and the window still closes.
        QCOMPARE(program.log(), QStringList{"Varnel: Unable to write to " + ini + "."});
    }

    void ctrlOOpensTheFileDialogNotTheOptions()
    {
        RunningProgram program;
        // Makes the main window active so the key press reaches its shortcuts.
        QApplication::setActiveWindow(mainWindow());
        OptionsVisit visit;
        visitOptions(visit);
        QTest::keyClick(mainWindow(), Qt::Key_O, Qt::ControlModifier);
        QCoreApplication::processEvents();
        // No modal options window appeared, so the queued visit did nothing.
        QVERIFY(!visit.seen);
        QCOMPARE(program.log(), QStringList{"Open:  -> Cancel"});
        QCOMPARE(named<QAction>(mainWindow(), "miOptions")->text(), QString("Options"));
    }

    void splashClosesItselfAndCreditsStay()
    {
        RunningProgram program;
        QPointer<TfmSplash> first = about();
        QVERIFY(first && first->isVisible());
        QVERIFY(first->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(first->findChild<QLabel *>("Label4")->text(), QString("Varnel"));
        QVERIFY(first->findChild<QLabel *>("Label2")->text().endsWith("Version 3"));
        QVERIFY(!first->findChild<QLabel *>("Image1")->pixmap().isNull());
        // The main window stays enabled, so the splash box is not modal.
        QVERIFY(mainWindow()->isEnabled());

        // The one-second wait makes the second box one second younger than the first.
        QTest::qWait(1000);
        QPointer<TfmSplash> second = about();
        QVERIFY(second && second != first);
        QWidget *credits = topLevel("fmCredits");
        QVERIFY(!credits->isVisible());
        // Clicking the first splash's panel shows the credits window.
        QTest::mouseClick(named<ClickPanel>(first, "Panel3"), Qt::LeftButton);
        QVERIFY(credits->isVisible());

        // Each goes 5 seconds after its own making; the credits stay.
        QTRY_VERIFY_WITH_TIMEOUT(!first, 4500);
        QVERIFY(second);
        QTRY_VERIFY_WITH_TIMEOUT(!second, 1500);
        QVERIFY(credits->isVisible());
    }

    void helpNoteIsOneWindow()
    {
        RunningProgram program;
        trigger("Help1");
        // Triggering a second time must not make a second note.
        trigger("Help1");
        QWidget *note = topLevel("fmHelpMemo");
        QVERIFY(note->isVisible());
        int notes = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            notes += w->objectName() == "fmHelpMemo";
        QCOMPARE(notes, 1);
        QCOMPARE(note->windowTitle(), QString("Varnel"));
        QCOMPARE(note->size(), QSize(442, 339));
        auto *text1 = named<QTextEdit>(note, "RichEdit1");
        QVERIFY(text1->isReadOnly());
        const QString text = text1->toPlainText();
        QVERIFY(text.startsWith("GETTING STARTED\n\n"));
        // What an address book file is, truly.
        QVERIFY(text.contains("\n\nVarnel data is stored in a file ending in .vdf, which is an SQLite 3 database.\n\n\nIMPROVEMENTS"));
        QVERIFY(!text.contains("Access"));
        QVERIFY(text.contains("\n\n\nIMPROVEMENTS\n\nWe welcome constructive comments and suggestions.\n\n"));
        // Closing only hides the note. Triggering again brings back the same window, which is
        // still referenced by note.
        note->close();
        QVERIFY(!note->isVisible());
        trigger("Help1");
        QVERIFY(note->isVisible());
    }

    void creditsKeepWhatWasTypedForTheRun()
    {
        // Made directly, with no running program.
        TfmCredits credits;
        auto *thanks = named<QTextEdit>(&credits, "RichEdit1");
        QCOMPARE(credits.windowTitle(), QString("Credits"));
        QVERIFY(thanks->toPlainText().startsWith("Thanks to \n\n"));
        // The starting text has exactly 7 line breaks.
        QCOMPARE(thanks->toPlainText().count('\n'), 7);
        bringForward(&credits);
        thanks->moveCursor(QTextCursor::End);
        QTest::keyClicks(thanks, " Cheers");
        // Closing hides the credits without clearing them, so the typed text is still there when
        // they are brought forward again.
        credits.close();
        bringForward(&credits);
        QVERIFY(thanks->toPlainText().endsWith(" Cheers"));
    }

    void helpHandsTheProgramFoldersManualToTheDesktop()
    {
        RunningProgram program;
        QTemporaryDir elsewhere;
        const QString before = QDir::currentPath();
        // The working folder points somewhere else during F1, which shows the manual's path comes
        // from the program folder and not the current one. It is restored straight after.
        QDir::setCurrent(elsewhere.path());
        QApplication::setActiveWindow(mainWindow());
        QTest::keyClick(mainWindow(), Qt::Key_F1);
        QDir::setCurrent(before);
        QCOMPARE(program.platform.shell.opened, QStringList{program.folder.file("Manual.pdf")});
        // A missing manual or viewer is the desktop's to report.
        program.platform.shell.result = false;
        trigger("Help2");
        // The second request is still passed to the desktop even though the first one reported
        // failure.
        QCOMPARE(program.platform.shell.opened.size(), 2);
        QVERIFY(program.log().isEmpty());
    }

    void bannerIsAJpegOfItsSize()
    {
        Pictures::banner(); // brings the pictures in
        // Checks the stored resource itself is JPEG data.
        QImageReader jpeg(":/pictures/banner.jpg");
        QCOMPARE(jpeg.format(), QByteArray("jpeg"));
        const QPixmap banner = Pictures::banner();
        QCOMPARE(banner.size(), QSize(189, 68));
        // Pale yellow ground, black lettering.
        const QImage img = banner.toImage();
        const QColor corner = img.pixelColor(1, 1);
        // The corner pixel must be pale yellow: high red and green, with blue noticeably lower.
        QVERIFY(corner.red() > 230 && corner.green() > 230 && corner.blue() < 235 && corner.blue() > 180);
        int black = 0;
        for (int x = 0; x < img.width(); ++x)
            black += qGray(img.pixel(x, img.height() / 2)) < 60;
        QVERIFY(black > 20);
    }
};

QTEST_MAIN(tst_helpwindows)
#include "tst_helpwindows.moc"
