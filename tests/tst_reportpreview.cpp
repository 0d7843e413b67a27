/*
 * Drives the running program's report preview through its toolbar, keys and dialogs, and checks
 * what it shows, prints, saves, loads and exports. Helpers in the unnamed namespace build
 * throw-away address books, point the main query at them, and open the phone-list preview. The
 * preview is opened by triggering its menu action, and that call does not return until the preview
 * closes, so each check runs inside a zero-interval timer that fires in the preview's own event
 * loop. PdfPrinter registers itself as the print destination and records each job's printer
 * set-up. pdftotext and pdfinfo then read back the PDF the job wrote.
 */
#include "TestSupport.h"

#include "app/HomeGrid.h"
#include "reports/PreparedReport.h"
#include "reports/ReportPrinting.h"
#include "reports/RpPhoneList.h"
#include "reports/RpPreview.h"
#include "reports/LabelSheet.h"
#include "platform/ReportPrintDialog.h"
#include "store/BookQuery.h"
#include "store/BookConnection.h"
#include "store/Selection.h"

#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <functional>

namespace {

// A book of `people` made-up people, all surnames beginning with S.
QString makeBook(const QTemporaryDir &dir, int people)
{
    // The file name carries the count, so books of different sizes can share one temporary
    // directory without QFile::copy refusing an existing destination.
    const QString path = dir.filePath(QStringLiteral("book%1.vdf").arg(people));
    QFile::copy(QStringLiteral(VARNEL_PROGRAM_DIR "/NewFile.vdf"), path);
    // The copy keeps the template's permissions; making it owner read/write lets the INSERT below
    // and later edits succeed even if the template is read-only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    BookConnection c;
    c.setConnectionString(BookConnection::connectionStringFor(path));
    c.open();
    // The recursive CTE counts i from 1 to `people` and inserts one row per value. printf pads to
    // six digits, e.g. i = 42 gives Smith000042, so alphabetical order matches insertion order.
    c.execute(QStringLiteral(
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                  "INSERT INTO HomeAd (Surname, Firstname, Tel) "
                  "SELECT printf('Smith%06d', i), 'Ann', '01234 567890' FROM n")
                  .arg(people));
    c.close();
    return path;
}

// Points the running program's main query at another book.
void openBook(const QString &path)
{
    // Nothing is reopened here but the query, so the connection picks up the new path when the
    // query opens.
    TfmHomeAddMain *main = mainWindow();
    // The query is closed before its connection so that no open result set outlives the change of
    // connection string.
    main->book()->query()->close();
    main->book()->connection()->close();
    main->book()->connection()->setConnectionString(BookConnection::connectionStringFor(path));
    // Every open starts from the whole book, whatever selection the previous book had.
    main->book()->query()->setSelection(Selection::all());
    main->book()->query()->open();
}

void select(const Selection &statement)
{
    // A new selection takes effect only when the query is reopened, hence close, set, open.
    BookQuery *query = mainWindow()->book()->query();
    query->close();
    query->setSelection(statement);
    query->open();
}

QAction *phoneListCommand()
{
    return named<QAction>(mainWindow(), "miPhoneList");
}

// The phone list's holder in the running program.
TfmRpTel *phoneList()
{
    return topLevel<TfmRpTel>("fmRpTel");
}

using Ready = std::function<bool(TRpStandardPreview *)>;
using Step = std::function<void(TRpStandardPreview *)>;

// A Ready predicate for tests that want the run to have prepared every page before acting.
bool whenComplete(TRpStandardPreview *w)
{
    return w->complete();
}

// Chooses Reports > "Phone &List" as a user does and, once the preview is
// open and `ready` holds, acts in it with `step` (which should close it).
// Returns when Preview() returns; a preview still open after 30 s is closed.
void previewPhoneList(const Ready &ready, const Step &step)
{
    // Heap-allocated because the lambda stops and frees its own timer with deleteLater once it has
    // acted; an interval of 0 makes it fire on every pass of whatever event loop is running,
    // including the one inside Preview().
    auto *poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, ready, step] {
        TRpStandardPreview *w = openPreview();
        // Keeps polling until a preview exists and `ready` accepts it, so `step` runs at most
        // once.
        if (!w || !ready(w))
            return;
        poll->stop();
        poll->deleteLater();
        // Activating the preview first makes key clicks sent by `step` reach it and not the main
        // window.
        w->activateWindow();
        QApplication::setActiveWindow(w);
        step(w);
    });
    poll->start();
    // A QVERIFY or QCOMPARE that fails inside `step` returns only from the lambda and leaves the
    // window open. The watchdog then closes it so trigger() can return.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (TRpStandardPreview *w = openPreview())
            w->close();
    });
    watchdog.start(30000);
    // trigger() blocks here for the whole life of the preview; the two timers do their work inside
    // it.
    phoneListCommand()->trigger();
    // Once trigger() has returned, the single-shot watchdog is still active only if it never
    // fired. A preview the watchdog had to close therefore fails the test.
    QVERIFY(watchdog.isActive());
}

void key(TRpStandardPreview *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(w, k, m);
}

// A print destination for tests: "installed" when asked, each job written to
// a PDF file, and the printer's set-up noted when the job starts.
class PdfPrinter : public PrintDestination
{
public:
    // Registration is tied to the object's lifetime: the constructor makes this the destination
    // and the destructor clears it, so a test's printer stops receiving jobs at the end of its
    // scope.
    explicit PdfPrinter(const QString &file) : m_file(file)
    {
        ReportPrinting::setDestination(this);
    }
    ~PdfPrinter() override { ReportPrinting::setDestination(nullptr); }
    // Tests set this to false to make printerInstalled() report no printer, and the program then
    // starts no job.
    bool installed = true;
    // A snapshot of the QPrinter taken as each job starts, before any page is drawn.
    struct Job
    {
        int copies;
        QPageLayout::Orientation orientation;
        QPageSize::PageSizeId paper;
        QPrinter::PaperSource source;
        bool fullPage;
    };
    QList<Job> jobs;
    bool printerInstalled() const override { return installed; }
    // A job is recorded even if it goes on to print no page, so the job count can differ from
    // whether the file exists.
    void jobStarting(QPrinter &printer) override
    {
        jobs << Job{printer.copyCount(), printer.pageLayout().orientation(),
                    printer.pageLayout().pageSize().id(), printer.paperSource(),
                    printer.fullPage()};
        // QPrinter writes a PDF when the output file name ends in ".pdf", which every test here
        // uses.
        printer.setOutputFileName(m_file);
    }

private:
    QString m_file;
};

// The text of each page of a PDF.
QStringList pdfPages(const QString &pdf, QSizeF *pageSize = nullptr)
{
    // Returns an empty list when the PDF does not exist, because pdftotext then writes nothing to
    // standard output.
    QProcess run;
    run.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", pdf, "-"});
    run.waitForFinished(30000);
    // pdftotext ends each page with a form feed, so splitting on '\f' gives one entry per page
    // plus an empty tail.
    QStringList pages = QString::fromUtf8(run.readAllStandardOutput()).split('\f');
    // Removes that tail, e.g. "p1\fp2\f" splits into three parts and leaves two pages.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    if (pageSize) {
        QProcess info;
        info.start(QStandardPaths::findExecutable("pdfinfo"), {pdf});
        info.waitForFinished(30000);
        // Reads the first page's size from pdfinfo in points. If the line is not found, both
        // captures are empty and the size comes out as 0 x 0.
        const auto m = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
        *pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return pages;
}

// Both tools are needed by pdfPages; tests that read PDFs skip when either is absent.
bool havePoppler()
{
    return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
           !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}

} // namespace

// Each slot starts its own program or platform, so a slot depends only on init() and on what it
// builds itself.
class tst_reportpreview : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void windowAsItOpens();
    void turningPagesAndZooming();
    void landscapeFitsBeforeItsFirstPage();
    void pagesShowWhileTheRunGoesOnAndCloseStopsIt();
    void progressPanel_data();
    void progressPanel();
    void secondChoiceWhileRunningDoesNothing();
    void emptySelectionGivesNoPage();
    void printingFollowsTheReportsSettings();
    void printerSetupKeepsChoicesInTheReport();
    void printingProgressAndCancel();
    void saveAndLoad();
    void exportPdf();
    void noBookNoPreview();
    void pageListsPrintThosePagesOnA4();
    void printDialogTakesPageLists();
};

void tst_reportpreview::init()
{
    // Clears any print destination a previous slot left set, so jobs never reach a printer from an
    // earlier test.
    ReportPrinting::setDestination(nullptr);
}

void tst_reportpreview::windowAsItOpens()
{
    RunningProgram program;
    QVERIFY(phoneListCommand()->isEnabled());
    QVERIFY(!phoneList()->isVisible());
    const int rows = mainWindow()->book()->query()->recordCount();
    // The sample holds more than 40 rows, which is what makes its phone list two pages long.
    QVERIFY(rows > 40); // two pages of the sample
    bool checked = false;
    previewPhoneList(whenComplete, [&](TRpStandardPreview *w) {
        checked = true;
        QCOMPARE(w->windowTitle(), QString("Print Preview"));
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QCOMPARE(w->zoomMode(), TRpStandardPreview::zmWidth);
        QVERIFY(named<QToolButton>(w, "ZoomToWidth")->isChecked() && !named<QToolButton>(w, "ZoomFit")->isChecked() &&
                !named<QToolButton>(w, "Zoom100")->isChecked());
        QCOMPARE(w->pageNumber(), 1);
        QCOMPARE(w->statusPanel(1), QString("Page 1 of 2"));
        QCOMPARE(w->statusPanel(0), QString());
        QVERIFY(named<QToolButton>(w, "PrintSetup")->isEnabled() && named<QToolButton>(w, "Print")->isEnabled());

        QStringList order, hints;
        auto *bar = w->findChild<QToolBar *>("ToolBar1");
        // Only actions shown as QToolButtons are collected, so separators enter neither the order
        // nor the hint list.
        for (QAction *a : bar->actions())
            if (auto *b = qobject_cast<QToolButton *>(bar->widgetForAction(a))) {
                order << b->objectName();
                hints << b->toolTip();
            }
        QCOMPARE(order,
                 (QStringList{"ZoomFit", "Zoom100", "ZoomToWidth", "FirstPage", "PreviousPage",
                              "ToolButton2", "LastPage", "PrintSetup", "Print", "SaveReport",
                              "LoadReport", "ExportPdf", "ExitButton"}));
        // The exit button is the one tool button with no tool tip, which is why the last expected
        // hint is empty.
        QCOMPARE(hints, (QStringList{"Zoom to fit", "100%", "Zoom to width", "First page",
                                     "Previous page", "Next page", "Last page", "Printer setup",
                                     "Print", "Save Report", "Load Report", "Export PDF", ""}));
        QCOMPARE(named<QToolButton>(w, "ExitButton")->text(), QString("&Close"));

        // Not modal: the main window works while the preview waits.
        QVERIFY(!QApplication::activeModalWidget());
        // Moving the main query while the preview waits proves that the main window still takes
        // calls.
        mainWindow()->book()->query()->first();
        QCOMPARE(mainWindow()->book()->query()->recNo(), 0);
        QTest::mouseClick(named<QToolButton>(w, "ExitButton"), Qt::LeftButton);
    });
    QVERIFY(checked);
    QCOMPARE(previewWindows(), 0);
    // Runs pending deleteLater calls, so a preview that frees itself that way is gone before the
    // loop below looks for it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!QApplication::topLevelWidgets().contains(nullptr));
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<TRpStandardPreview *>(w)); // closing frees it
    QVERIFY(program.log().isEmpty());
}

void tst_reportpreview::turningPagesAndZooming()
{
    RunningProgram program;
    QTemporaryDir dir;
    // Rows per page are 38 on the first and 40 after: 38 + 4 × 40 = 198 leaves 2 rows for a sixth
    // page.
    openBook(makeBook(dir, 200)); // 38 + 40 + 40 + 40 + 40 + 2: six pages
    // Row 3 is checked again after the run to show that reading every row did not move the grid.
    mainWindow()->book()->query()->moveTo(3);
    previewPhoneList(whenComplete, [&](TRpStandardPreview *w) {
        QCOMPARE(w->pageCount(), 6);
        struct Move
        {
            std::function<void()> act;
            int page;
        };
        const QList<Move> moves{
            {[&] { key(w, Qt::Key_PageDown); }, 2},
            {[&] { QTest::mouseClick(named<QToolButton>(w, "ToolButton2"), Qt::LeftButton); }, 3},
            {[&] { key(w, Qt::Key_End); }, 6},
            {[&] { key(w, Qt::Key_PageDown); }, 6}, // past the last: ignored
            {[&] { QTest::mouseClick(named<QToolButton>(w, "PreviousPage"), Qt::LeftButton); }, 5},
            {[&] { key(w, Qt::Key_PageUp); }, 4},
            {[&] { key(w, Qt::Key_Home); }, 1},
            {[&] { key(w, Qt::Key_PageUp); }, 1}, // before the first: ignored
            {[&] { key(w, Qt::Key_PageDown, Qt::ControlModifier); }, 6},
            {[&] { key(w, Qt::Key_PageUp, Qt::ControlModifier); }, 1},
            {[&] { QTest::mouseClick(named<QToolButton>(w, "LastPage"), Qt::LeftButton); }, 6},
            {[&] { QTest::mouseClick(named<QToolButton>(w, "FirstPage"), Qt::LeftButton); }, 1},
        };
        for (int i = 0; i < moves.size(); ++i) {
            // Scrolling down before each move shows whether the move returned to the page's top.
            named<QScrollArea>(w, "ScrollBox1")->verticalScrollBar()->setValue(50);
            moves[i].act();
            QVERIFY2(w->pageNumber() == moves[i].page, qPrintable(QString("move %1").arg(i)));
            QCOMPARE(w->statusPanel(1), QString("Page %1 of 6").arg(moves[i].page));
            // Moves 3 and 7 press past the last and first page, change nothing, and so keep the
            // scroll position.
            if (i != 3 && i != 7) // a change of page goes back to the page's top
                QCOMPARE(named<QScrollArea>(w, "ScrollBox1")->verticalScrollBar()->value(), 0);
        }

        const QSize room = named<QScrollArea>(w, "ScrollBox1")->viewport()->size();
        auto *page = w->pageArea();
        // Allows 2 px for rounding between the page area and the viewport.
        QVERIFY(qAbs(page->width() - room.width()) <= 2); // zoom to width: no sideways scrolling
        QTest::mouseClick(named<QToolButton>(w, "ZoomFit"), Qt::LeftButton);
        QCOMPARE(w->zoomMode(), TRpStandardPreview::zmFit);
        QVERIFY(page->width() <= room.width() + 1 &&
                page->height() <= named<QScrollArea>(w, "ScrollBox1")->viewport()->height() + 1);
        QVERIFY(!named<QToolButton>(w, "ZoomToWidth")->isChecked());
        QTest::mouseClick(named<QToolButton>(w, "Zoom100"), Qt::LeftButton);
        QVERIFY(named<QToolButton>(w, "Zoom100")->isChecked() && !named<QToolButton>(w, "ZoomFit")->isChecked());
        // At 100 % one millimetre is logicalDpi / 25.4 pixels, e.g. 96 dpi gives about 3.78 px per
        // mm.
        QCOMPARE(page->pixelsPerMm(), w->logicalDpiX() / 25.4);
        // The page's real size changes with nothing but the zoom.
        QCOMPARE(page->width(),
                 int(std::ceil(210 * w->logicalDpiX() / 25.4)) + 2 * TRpPreviewPage::kMargin);
        QTest::mouseClick(named<QToolButton>(w, "ZoomToWidth"), Qt::LeftButton);
        QVERIFY(qAbs(page->width() - room.width()) <= 2);

        // The page on screen is the prepared page: its ink lies where the items are.
        QTest::mouseClick(named<QToolButton>(w, "ZoomFit"), Qt::LeftButton);
        const QImage shot = page->grab().toImage();
        const qreal ppm = page->pixelsPerMm();
        // Maps a point in millimetres to a pixel of the grabbed page, offset by the margin around
        // the paper, and counts it as ink when its lightness is below 128.
        auto dark = [&](qreal xMm, qreal yMm) {
            const QColor c = shot.pixelColor(int(TRpPreviewPage::kMargin + xMm * ppm),
                                             int(TRpPreviewPage::kMargin + yMm * ppm));
            return c.lightness() < 128;
        };
        QVERIFY(dark(105, 28.6));  // the first row's rule, 28.5 mm down page 1
        QVERIFY(!dark(105, 34.4)); // white paper at the foot of the row
        QVERIFY(dark(105, 35.2));  // the next row's rule
        key(w, Qt::Key_Escape);
    });
    QCOMPARE(previewWindows(), 0);
    // The run read every row without moving the record the grid shows.
    QCOMPARE(mainWindow()->book()->query()->recNo(), 3);
    QCOMPARE(named<QAbstractItemView>(mainWindow(), "dbGrid1")->currentIndex().row(), 3);
}

// A landscape layout is zoomed by its own paper from the start: before its
// first page is finished the page area already fits the window's width.
void tst_reportpreview::landscapeFitsBeforeItsFirstPage()
{
    RunningProgram program;
    QTemporaryDir dir;
    // 2000 rows keep the run busy long enough for the poll to catch the window with no finished
    // page.
    openBook(makeBook(dir, 2000));
    int pagesThen = -1, pageWidth = -1, room = -1;
    auto *poll = new QTimer;
    poll->setInterval(0);
    // Acts on the first pass that finds the window, without waiting for any page, so the sizes
    // read are those set before the first page exists.
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        TRpStandardPreview *w = openPreview();
        if (!w)
            return;
        poll->stop();
        poll->deleteLater();
        pagesThen = w->pageCount();
        pageWidth = w->pageArea()->width();
        room = named<QScrollArea>(w, "ScrollBox1")->maximumViewportSize().width();
        w->close();
    });
    poll->start();
    // Another report, laid out landscape, opened through its own menu action; trigger() returns
    // once the window is closed.
    named<QAction>(mainWindow(), "miA5DiaryPages")->trigger();
    QCOMPARE(pagesThen, 0);
    // The width must fill more than half the room and never overflow it.
    QVERIFY2(pageWidth > room / 2 && pageWidth <= room,
             qPrintable(QString("page %1 px, room %2 px").arg(pageWidth).arg(room)));
    QCOMPARE(previewWindows(), 0);
}

// The run's pages appear while it goes on, and closing the window stops it
// before its next row. Meanwhile the other windows take no input: nothing
// moves, edits or selects anew the rows the run reads.
void tst_reportpreview::pagesShowWhileTheRunGoesOnAndCloseStopsIt()
{
    RunningProgram program;
    QTemporaryDir dir;
    // 20000 rows run to about 501 pages (38 + 499 × 40 = 19998, plus 2), far more than can be
    // ready when the window is closed.
    openBook(makeBook(dir, 20000));
    BookQuery *query = mainWindow()->book()->query();
    query->moveTo(5);
    QString statusWhileRunning;
    bool printWhileRunning = true;
    int rowWhileRunning = -1;
    DataSetState stateWhileRunning = DataSetState::Inactive;
    previewPhoneList([](TRpStandardPreview *w) { return w->pageCount() >= 2; },
                     [&](TRpStandardPreview *w) {
                         QVERIFY(!w->complete());
                         QCOMPARE(w->pageNumber(), 1);
                         statusWhileRunning = w->statusPanel(1);
                         // Both print buttons must be off while the run is still going.
                         printWhileRunning = named<QToolButton>(w, "Print")->isEnabled() || named<QToolButton>(w, "PrintSetup")->isEnabled();
                         // The user turns to the main window: a key in the
                         // grid, "&Record", a letter tab, Ctrl+End.
                         auto *grid = named<QAbstractItemView>(mainWindow(), "dbGrid1");
                         mainWindow()->activateWindow();
                         QApplication::setActiveWindow(mainWindow());
                         QTest::keyClick(grid, Qt::Key_Down);
                         QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
                         // The button's object name is used as it stands.
                         QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn3"), Qt::LeftButton);
                         // Clicks the letter tab whose text is "B"; taking it would reselect the
                         // rows.
                         for (QRadioButton *tab : mainWindow()->findChildren<QRadioButton *>())
                             if (tab->text() == "B")
                                 QTest::mouseClick(tab, Qt::LeftButton);
                         // Read while the run is still going, before the window closes.
                         rowWhileRunning = query->recNo();
                         stateWhileRunning = query->state();
                         QVERIFY(!w->complete());
                         QTest::mouseClick(named<QToolButton>(w, "ExitButton"), Qt::LeftButton);
                     });
    QCOMPARE(rowWhileRunning, 5);
    QCOMPARE(stateWhileRunning, DataSetState::Browse);
    QCOMPARE(query->recordCount(), 20000);
    QVERIFY(statusWhileRunning.startsWith("Page 1 of "));
    QVERIFY(!printWhileRunning);
    QCOMPARE(previewWindows(), 0);
    const auto pages = phoneList()->report()->preparedReport();
    // Under 20 of about 501 pages shows the run stopped soon after the close.
    QVERIFY2(pages->pages.size() < 20, qPrintable(QString::number(pages->pages.size())));
    QVERIFY(!phoneList()->report()->isRunning());
    QCOMPARE(query->recNo(), 5);
    // Once the run has ended the main window works again.
    QTest::keyClick(named<QAbstractItemView>(mainWindow(), "dbGrid1"), Qt::Key_Down);
    // Row 5 plus one key press; the grid works again once the run has ended.
    QCOMPARE(query->recNo(), 6);
}

void tst_reportpreview::progressPanel_data()
{
    QTest::addColumn<int>("people");
    // Each distinct value the first panel takes, in order, ending with the empty text left when
    // the run finishes.
    QTest::addColumn<QStringList>("shown"); // every change of the first panel
    QStringList fives;
    // Builds "5%" to "95%": 19 steps.
    for (int p = 5; p < 100; p += 5)
        fives << QString("%1%").arg(p);
    QTest::newRow("200 rows: steps of 5") << 200 << fives + QStringList{""};
    // Percentages are truncated, e.g. 6 of 7 rows is 85.7 % and shows as "85%"; 7 of 7 clears the
    // panel.
    QTest::newRow("7 rows: each row is a step")
        << 7 << QStringList{"14%", "28%", "42%", "57%", "71%", "85%", ""};
}

void tst_reportpreview::progressPanel()
{
    QFETCH(int, people);
    QFETCH(QStringList, shown);
    RunningProgram program;
    QTemporaryDir dir;
    openBook(makeBook(dir, people));
    QStringList seen;
    QString last;
    // Declared but never read in this slot.
    QPointer<TRpStandardPreview> window;
    // Watch the panel after the preview has taken each step.
    auto conn = connect(
        phoneList()->report(), &TCustomReport::progress, this,
        [&] {
            TRpStandardPreview *w = openPreview();
            if (!w)
                return;
            const QString now = w->statusPanel(0);
            // Only changes are recorded, so a step that leaves the text alone adds nothing.
            if (now != last)
                seen << now;
            last = now;
        },
        Qt::QueuedConnection);
    previewPhoneList(whenComplete, [](TRpStandardPreview *w) { w->close(); });
    // The lambda captures locals by reference, so it is disconnected before they go out of scope.
    disconnect(conn);
    QCOMPARE(seen, shown);
}

void tst_reportpreview::secondChoiceWhileRunningDoesNothing()
{
    RunningProgram program;
    QTemporaryDir dir;
    openBook(makeBook(dir, 20000));
    int windowsDuringSecondChoice = -1;
    // Waiting for one page but an unfinished run makes the second trigger arrive while the first
    // is still running.
    previewPhoneList([](TRpStandardPreview *w) { return w->pageCount() >= 1 && !w->complete(); },
                     [&](TRpStandardPreview *w) {
                         // A second trigger is not a second nested Preview(): it returns at once
                         // and opens no window, so the count stays at one.
                         phoneListCommand()->trigger(); // returns at once
                         windowsDuringSecondChoice = previewWindows();
                         w->close();
                     });
    QCOMPARE(windowsDuringSecondChoice, 1);
    QCOMPARE(previewWindows(), 0);
}

void tst_reportpreview::emptySelectionGivesNoPage()
{
    RunningProgram program;
    // A surname no row has, so the query is empty before the preview opens.
    select(Selection::search("Surname", "no such name", false));
    QCOMPARE(mainWindow()->book()->query()->recordCount(), 0);
    previewPhoneList(whenComplete, [](TRpStandardPreview *w) {
        QCOMPARE(w->pageCount(), 0);
        QCOMPARE(w->statusPanel(1), QString("Page 0 of 0"));
        key(w, Qt::Key_PageDown);
        // With no pages the page number stays 0 and a page-down key cannot move it to 1.
        QCOMPARE(w->pageNumber(), 0);
        w->close();
    });
    QVERIFY(program.log().isEmpty());
}

// Print runs the report again on the query as it is now, sends the pages in
// the report's range, and asks the printer for A4, the orientation, the copies
// and the paper source. Without a printer it does nothing.
void tst_reportpreview::printingFollowsTheReportsSettings()
{
    if (!havePoppler())
        QSKIP("poppler-utils are not installed");
    RunningProgram program;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("printed.pdf");
    PdfPrinter printer(pdf);
    TRpPrinterSettings &settings = phoneList()->report()->printerSettings();
    // Row 2 is checked after printing to show that the second run keeps the grid's record.
    mainWindow()->book()->query()->moveTo(2);
    previewPhoneList(whenComplete, [&](TRpStandardPreview *w) {
        // No printer: clicking Print must start no job and write no file.
        printer.installed = false;
        QTest::mouseClick(named<QToolButton>(w, "Print"), Qt::LeftButton);
        QCOMPARE(printer.jobs.size(), 0);
        QVERIFY(!QFile::exists(pdf));

        printer.installed = true;
        QTest::mouseClick(named<QToolButton>(w, "Print"), Qt::LeftButton);
        QCOMPARE(printer.jobs.size(), 1);
        QCOMPARE(printer.jobs[0].copies, 1);
        QCOMPARE(printer.jobs[0].orientation, QPageLayout::Portrait);
        QCOMPARE(printer.jobs[0].paper, QPageSize::A4);
        QCOMPARE(printer.jobs[0].source, QPrinter::Upper);
        QVERIFY(printer.jobs[0].fullPage);
        QSizeF size;
        QStringList pages = pdfPages(pdf, &size);
        QCOMPARE(pages.size(), 2);
        // 595.28 × 841.89 points is A4, the size the job asked for.
        QVERIFY(qAbs(size.width() - 595.28) < 0.5 && qAbs(size.height() - 841.89) < 0.5);
        QVERIFY(pages[0].contains("Varnel Phone List"));
        // Printing runs the report again, with the record the grid shows kept.
        QCOMPARE(mainWindow()->book()->query()->recNo(), 2);

        // Only page 2 of two; then the selection changes under the open
        // preview: printing follows it, the preview does not.
        settings.FirstPage = settings.LastPage = 2;
        // Removed before each print so that an existing file can only come from that print.
        QFile::remove(pdf);
        QTest::mouseClick(named<QToolButton>(w, "Print"), Qt::LeftButton);
        pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains("Page 2"));
        QVERIFY(!pages[0].contains("Varnel Phone List"));

        select(Selection::letter('B'));
        QFile::remove(pdf);
        // The job is still started and counted, but with no page in range nothing is written.
        QTest::mouseClick(named<QToolButton>(w, "Print"), Qt::LeftButton); // one page now: nothing in range 2..2
        QCOMPARE(printer.jobs.size(), 2);
        QVERIFY(!QFile::exists(pdf));
        // 0 for both bounds prints the whole report, here the single page of B names.
        settings.FirstPage = settings.LastPage = 0;
        QTest::mouseClick(named<QToolButton>(w, "Print"), Qt::LeftButton);
        pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains("Baker"));
        QVERIFY(!pages[0].contains("Abbot"));
        QCOMPARE(w->pageCount(), 2); // the preview still shows the old selection
        w->close();
    });
    QVERIFY(program.log().isEmpty());
}

void tst_reportpreview::printerSetupKeepsChoicesInTheReport()
{
    if (!havePoppler())
        QSKIP("poppler-utils are not installed");
    RunningProgram program;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("printed.pdf");
    PdfPrinter printer(pdf);
    TReport *report = phoneList()->report();
    auto &dialogs = program.platform.dialogs;
    // Runs in place of the user in the printer dialog: checks what the report preset, then changes
    // orientation, copies and range.
    dialogs.onPrinterDialog = [](QPrinter *p) {
        QCOMPARE(p->pageLayout().orientation(), QPageLayout::Portrait); // preset from the report
        QCOMPARE(p->copyCount(), 1);
        p->setPageOrientation(QPageLayout::Landscape);
        p->setCopyCount(3);
        p->setPrintRange(QPrinter::PageRange);
        p->setFromTo(1, 1);
    };
    previewPhoneList(whenComplete, [&](TRpStandardPreview *w) {
        // The queued answer decides how the next dialog closes; Cancel must leave the report's
        // settings as they were.
        dialogs.answers << "Cancel";
        QTest::mouseClick(named<QToolButton>(w, "PrintSetup"), Qt::LeftButton);
        QCOMPARE(report->printerSettings().Copies, 1);
        QCOMPARE(report->page().Orientation, QPageLayout::Portrait);

        dialogs.answers << "OK";
        QTest::mouseClick(named<QToolButton>(w, "PrintSetup"), Qt::LeftButton);
        QCOMPARE(report->printerSettings().Copies, 3);
        QCOMPARE(report->printerSettings().FirstPage, 1);
        QCOMPARE(report->printerSettings().LastPage, 1);
        QCOMPARE(report->page().Orientation, QPageLayout::Landscape);
        // The report's orientation changed, but the preview keeps the pages already prepared.
        QCOMPARE(w->pages()->orientation, QPageLayout::Portrait); // not prepared again

        QTest::mouseClick(named<QToolButton>(w, "Print"), Qt::LeftButton);
        QCOMPARE(printer.jobs.size(), 1);
        QCOMPARE(printer.jobs[0].copies, 3);
        QCOMPARE(printer.jobs[0].orientation, QPageLayout::Landscape);
        QSizeF size;
        // The range 1..1 set in the dialog gives one printed page.
        QCOMPARE(pdfPages(pdf, &size).size(), 1);
        QVERIFY(size.width() > size.height()); // the printout's page is turned
        w->close();
    });
    QCOMPARE(program.log(), (QStringList{"Report printer setup, pages 1 to 2 -> Cancel",
                                         "Report printer setup, pages 1 to 2 -> OK"}));
    // The choices belong to the report and outlive the preview.
    dialogs.onPrinterDialog = [](QPrinter *p) {
        QCOMPARE(p->pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(p->copyCount(), 3);
        QCOMPARE(p->printRange(), QPrinter::PageRange);
        // Choosing all pages again sets both page bounds back to 0.
        p->setPrintRange(QPrinter::AllPages);
    };
    previewPhoneList(whenComplete, [&](TRpStandardPreview *w) {
        QCOMPARE(w->pages()->orientation,
                 QPageLayout::Landscape); // later runs lay the page out turned
        dialogs.answers << "OK";
        QTest::mouseClick(named<QToolButton>(w, "PrintSetup"), Qt::LeftButton);
        QCOMPARE(report->printerSettings().FirstPage, 0);
        QCOMPARE(report->printerSettings().LastPage, 0);
        w->close();
    });
}

void tst_reportpreview::printingProgressAndCancel()
{
    if (!havePoppler())
        QSKIP("poppler-utils are not installed");
    RunningProgram program;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("printed.pdf");
    PdfPrinter printer(pdf);
    // 38 + 9 × 40 = 398 leaves 2 rows for an eleventh page.
    openBook(makeBook(dir, 400)); // 11 pages
    QString caption, line;
    bool onTop = false, modal = false;
    previewPhoneList(whenComplete, [&](TRpStandardPreview *w) {
        // Lives inside the step; Print blocks in the modal progress window's loop, where this
        // timer fires.
        QTimer cancel;
        cancel.setInterval(0);
        connect(&cancel, &QTimer::timeout, [&] {
            auto *progress = qobject_cast<TfmPrintProgress *>(QApplication::activeModalWidget());
            // Waits until a modal progress window exists and its bar has reached 25.
            if (!progress || named<QProgressBar>(progress, "ProgressBar1")->value() < 25)
                return;
            cancel.stop();
            caption = progress->windowTitle();
            line = named<QLabel>(progress, "Label1")->text();
            onTop = progress->windowFlags() & Qt::WindowStaysOnTopHint;
            modal = progress->isModal();
            QTest::mouseClick(named<QPushButton>(progress, "CancelBtn"), Qt::LeftButton);
        });
        cancel.start();
        QTest::mouseClick(named<QToolButton>(w, "Print"), Qt::LeftButton);
        w->close();
    });
    QCOMPARE(caption, QString("Printing progress"));
    // The bar moves in steps of 5, so the value read lies in a short window past 25.
    QVERIFY2(QRegularExpression("^(25|30|35)%  Completed$").match(line).hasMatch(),
             qPrintable(line));
    QVERIFY(onTop && modal);
    // The pages made until Cancel are printed, the page in hand finished.
    const QStringList pages = pdfPages(pdf);
    // At least two pages were printed before Cancel, and fewer than all eleven.
    QVERIFY2(pages.size() >= 2 && pages.size() < 11, qPrintable(QString::number(pages.size())));
    // The last printed page carries its own position as its number, so the printed pages run from
    // page 1 without a gap and the last one is whole.
    QVERIFY(pages.last().contains(QString("Page %1").arg(pages.size())));
}

void tst_reportpreview::saveAndLoad()
{
    if (!havePoppler())
        QSKIP("poppler-utils are not installed");
    RunningProgram program;
    QTemporaryDir dir;
    PdfPrinter printer(dir.filePath("printed.pdf"));
    auto &dialogs = program.platform.dialogs;
    const QString saved = dir.filePath("list");
    std::shared_ptr<const PreparedReport> shown;
    previewPhoneList(whenComplete, [&](TRpStandardPreview *w) {
        shown = w->pages();
        // A name with no extension; the dialog's default suffix makes the saved file "list.VRP".
        dialogs.answers << saved;
        QTest::mouseClick(named<QToolButton>(w, "SaveReport"), Qt::LeftButton);
        QCOMPARE(dialogs.lastFileRequest.caption, QString("Save report"));
        QCOMPARE(dialogs.lastFileRequest.defaultSuffix, QString("VRP"));
        QVERIFY(QFile::exists(saved + ".VRP"));
        w->close();
    });

    // A damaged copy: the saved file cut short.
    QFile whole(saved + ".VRP");
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QFile cut(dir.filePath("cut.VRP"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // Keeps the first two thirds of the saved file.
    cut.write(bytes.left(bytes.size() * 2 / 3));
    cut.close();

    select(Selection::letter('B')); // the new preview shows one page
    previewPhoneList(whenComplete, [&](TRpStandardPreview *w) {
        QCOMPARE(w->pageCount(), 1);
        // The message about the missing file takes its own answer.
        dialogs.answers << dir.filePath("missing.VRP") << "OK" << cut.fileName() << saved;
        QTest::mouseClick(named<QToolButton>(w, "LoadReport"), Qt::LeftButton);
        QCOMPARE(dialogs.lastFileRequest.caption, QString("Load report"));
        QCOMPARE(w->pageCount(), 1);
        QTest::mouseClick(named<QToolButton>(w, "LoadReport"), Qt::LeftButton); // damaged: refused, nothing changes
        QCOMPARE(w->pageCount(), 1);
        QVERIFY(!w->loadedFromFile());
        QVERIFY(named<QToolButton>(w, "PrintSetup")->isEnabled());

        // Moves off page 1 so that the load can be seen to return to the first page.
        key(w, Qt::Key_End);
        QTest::mouseClick(named<QToolButton>(w, "LoadReport"),
                          Qt::LeftButton); // the name without extension finds the file
        QVERIFY(w->loadedFromFile());
        // Compares the loaded pages with those the first preview saved.
        QCOMPARE(*w->pages(), *shown);
        QCOMPARE(w->pageCount(), 2);
        QCOMPARE(w->pageNumber(), 1);
        // Print setup is off for loaded pages, but Print stays on.
        QVERIFY(!named<QToolButton>(w, "PrintSetup")->isEnabled());
        QVERIFY(named<QToolButton>(w, "Print")->isEnabled());

        // Printing loaded pages prints them, not a new run of the selection.
        phoneList()->report()->printerSettings().FirstPage = 2;
        QTest::mouseClick(named<QToolButton>(w, "Print"), Qt::LeftButton);
        phoneList()->report()->printerSettings().FirstPage = 0;
        const QStringList pages = pdfPages(dir.filePath("printed.pdf"));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains("Page 2"));
        w->close();
    });
    QCOMPARE(
        program.log(),
        (QStringList{"Save: Save report -> " + saved,
                     "Open: Load report -> " + dir.filePath("missing.VRP"),
                     "Error: File does not exist -> OK", "Open: Load report -> " + cut.fileName(),
                     "Varnel: \"" + cut.fileName() + "\" is not a report file Varnel can show.",
                     "Open: Load report -> " + saved}));
}

void tst_reportpreview::exportPdf()
{
    if (!havePoppler())
        QSKIP("poppler-utils are not installed");
    RunningProgram program;
    QTemporaryDir dir;
    auto &dialogs = program.platform.dialogs;
    int pageCount = 0;
    previewPhoneList(whenComplete, [&](TRpStandardPreview *w) {
        pageCount = w->pageCount();
        // An empty string makes the first export cancel and is logged as "Cancel"; the second
        // takes "list", written as list.pdf.
        dialogs.answers << QVariant(QString()) << dir.filePath("list");
        QTest::mouseClick(named<QToolButton>(w, "ExportPdf"), Qt::LeftButton); // cancelled
        QTest::mouseClick(named<QToolButton>(w, "ExportPdf"), Qt::LeftButton);
        QCOMPARE(dialogs.lastFileRequest.caption, QString("Export PDF"));
        w->close();
    });
    const QString pdf = dir.filePath("list.pdf");
    QSizeF size;
    const QStringList pages = pdfPages(pdf, &size);
    QCOMPARE(pages.size(), pageCount);
    QVERIFY(qAbs(size.width() - 595.28) < 0.5 && qAbs(size.height() - 841.89) < 0.5);

    // Where the texts stand, in points from the paper's top-left corner.
    QProcess run;
    run.start(QStandardPaths::findExecutable("pdftotext"),
              {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    QVERIFY(run.waitForFinished(30000));
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    // pt converts millimetres to points; the tolerance is 0.1 mm.
    const qreal pt = 72.0 / 25.4, tol = 0.1 * pt;
    auto box = [&](const QString &word) {
        // The word is placed into the pattern as it stands, which works for the plain words and
        // digits used below.
        const auto m = QRegularExpression(
                           QString("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                   "yMax=\"[\\d.]+\">%1</word>")
                               .arg(word))
                           .match(html);
        // A rectangle of zero height from (xMin, yMin) to (xMax, yMin); a word not found gives an
        // empty rectangle, whose 0 coordinates fail the checks.
        return m.hasMatch() ? QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                     QPointF(m.captured(3).toDouble(), m.captured(2).toDouble()))
                            : QRectF();
    };
    QVERIFY(qAbs(box("Surname").left() - 10.529 * pt) < tol);
    QVERIFY(qAbs(box("Surname").top() - 17.9 * pt) < tol);
    QVERIFY(qAbs(box("Firstname").left() - 35.135 * pt) < tol);
    QVERIFY(qAbs(box("email").left() - 150.229 * pt) < tol);
    QVERIFY(qAbs(box("email").top() - 18.165 * pt) < tol);
    QVERIFY(qAbs(box("1").right() - 200 * pt) < tol);
    QVERIFY(qAbs(box("1").top() - 280.9 * pt) < tol);
    QCOMPARE(program.log(), (QStringList{"Save: Export PDF -> Cancel",
                                         "Save: Export PDF -> " + dir.filePath("list")}));
}

// QTEST_MAIN defines main(); the members defined after it are still valid because the class
// already declares them.
QTEST_MAIN(tst_reportpreview)
// After Close File every report and the merge say that no book is open, and
// no preview opens (one that did is closed at once and counted).
void tst_reportpreview::noBookNoPreview()
{
    RunningProgram program;
    TfmHomeAddMain *main = mainWindow();
    // Closes the book before any report command is tried.
    named<QAction>(main, "miClose")->trigger();
    int previews = 0;
    QTimer poll;
    poll.setInterval(0);
    // Counts and closes any preview that opens, so a preview that does open cannot block the loop
    // below.
    connect(&poll, &QTimer::timeout, [&] {
        if (TRpStandardPreview *w = openPreview()) {
            ++previews;
            w->close();
        }
    });
    poll.start();
    QStringList commands{"miPhoneList", "miBirthdayList", "miLabel21", "miLabel16", "mi14perA4sheet1",
                         "FiloFaxPages1", "miA5DiaryPages"};
    for (const QString &name : commands) {
        // Cleared before each command so each one must log exactly the one message.
        program.log().clear();
        named<QAction>(main, qPrintable(name))->trigger();
        QCOMPARE(program.log(), QStringList{"Information: No address book is open. -> OK"});
    }
    program.log().clear();
    QWidget *merge = nullptr;
    // Finds the mail-merge window among all top-level windows by its object name.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "fmMailMergeSetup")
            merge = w;
    QVERIFY(merge);
    named<QPushButton>(merge, "btnMerge")->click();
    QCOMPARE(program.log(), QStringList{"Information: No address book is open. -> OK"});
    // Gives the poll one more pass to catch a preview opened by the last command.
    QCoreApplication::processEvents();
    QCOMPARE(previews, 0);
}

// The printer set-up's page list (1,3 of a three-sheet label report) prints
// those pages, on A4 whatever paper the dialog was left at; the preview says
// what the set-up has put on the report. Printed through the program's
// printer seam: a PDF file stands in for the printer.
void tst_reportpreview::pageListsPrintThosePagesOnA4()
{
    if (!havePoppler())
        QSKIP("poppler-utils are not installed");
    // Works without a running program: a scripted platform and the sample book feed the label
    // report directly.
    ScriptedPlatform platform;
    SampleBook sample;
    std::unique_ptr<TReport> labels = LabelLayouts::make(LabelSheet::perSheet21(), sample.reportData());
    QTemporaryDir dir;
    const QString pdf = dir.filePath("printed.pdf");
    PdfPrinter printer(pdf);
    // Sets Letter paper, two copies and pages 1 and 3, so the test can show the paper is
    // overridden and the page list kept.
    platform.dialogs.onPrinterDialog = [](QPrinter *p) {
        p->setPageSize(QPageSize(QPageSize::Letter));
        p->setCopyCount(2);
        p->setPrintRange(QPrinter::PageRange);
        p->setPageRanges(QPageRanges::fromString("1,3"));
    };
    QString before, after;
    QTimer poll;
    poll.setInterval(0);
    connect(&poll, &QTimer::timeout, [&] {
        TRpStandardPreview *w = openPreview();
        if (!w || !w->complete())
            return;
        poll.stop();
        QCOMPARE(w->pageCount(), 3);
        before = w->statusPanel(1);
        platform.dialogs.answers << "OK";
        QTest::mouseClick(named<QToolButton>(w, "PrintSetup"), Qt::LeftButton);
        after = w->statusPanel(1);
        QTest::mouseClick(named<QToolButton>(w, "Print"), Qt::LeftButton);
        w->close();
    });
    poll.start();
    // Blocks until the preview closes; the poll does all the work inside it.
    labels->Preview();
    QCOMPARE(before, QString("Page 1 of 3"));
    QCOMPARE(after, QString("Page 1 of 3 (printing pages 1,3, 2 copies)"));
    QCOMPARE(labels->printerSettings().Pages.toString(), QString("1,3"));
    QCOMPARE(printer.jobs.size(), 1);
    QCOMPARE(printer.jobs[0].paper, QPageSize::A4);
    QSizeF size;
    const QStringList pages = pdfPages(pdf, &size);
    QCOMPARE(pages.size(), 2);
    QVERIFY(qAbs(size.width() - 595.3) < 1 && qAbs(size.height() - 841.9) < 1);
    // Sheet 1 holds persons 1 to 21, sheet 3 persons 43 on.
    QStringList names;
    BookQuery *q = sample.query();
    q->first();
    // With 21 labels per sheet, sheet 1 holds rows 0 to 20 and sheet 3 starts at row 42, so
    // names[0] and names[1] are the first surname on each printed sheet.
    for (int i = 0; !q->eof(); ++i, q->next())
        if (i == 0 || i == 42)
            names << q->displayText("Surname");
    QVERIFY(pages[0].contains(names[0]));
    QVERIFY(pages[1].contains(names[1]));
    QVERIFY(!pages[1].contains(names[0]));
}

// The print dialog itself: its "Pages" field takes 1,3,5-7 and gives the
// printer those pages; a page beyond the report is refused with a word, and
// the dialog stays open.
void tst_reportpreview::printDialogTakesPageLists()
{
    ScriptedPlatform platform;
    QPrinter printer(QPrinter::HighResolution);
    // The second argument is the report's page count, which bounds the page list the dialog
    // accepts.
    ReportPrintDialog dialog(&printer, 7);
    dialog.show();
    auto *pages = dialog.findChild<QRadioButton *>("pagesRadioButton");
    auto *field = dialog.findChild<QLineEdit *>("pagesLineEdit");
    QVERIFY(pages && field);
    // Enabled by hand so the test can set the page field directly.
    pages->setEnabled(true);
    field->setEnabled(true);
    pages->setChecked(true);
    field->setText("1,3,9");
    // Page 9 is beyond 7: accept() raises an error and leaves the dialog open.
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(platform.dialogs.log.size(), 1);
    QVERIFY(platform.dialogs.log[0].startsWith("Error: Pages are numbers from 1 to 7"));
    field->setText("1,3,5-7");
    dialog.accept();
    // Every page in "1,3,5-7" lies within 1 to 7, so this time the dialog closes and hands the
    // list to the printer.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(printer.printRange(), QPrinter::PageRange);
    QCOMPARE(printer.pageRanges().toString(), QString("1,3,5-7"));

    // The printer's properties do not offer another paper.
    ReportPrintDialog again(&printer, 7);
    again.show();
    bool locked = false, seen = false;
    // If the properties button opens a modal window, this timer fires inside its loop, 200 ms
    // after the click is queued.
    QTimer::singleShot(200, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *size = w->findChild<QComboBox *>("pageSizeCombo");
            // Looks only at other visible windows that have a page-size combo box, skipping the
            // dialog under test.
            if (!w->isVisible() || w == &again || !size)
                continue;
            seen = true;
            locked = !size->isEnabled();
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        }
    });
    // Returns once the properties window has been closed by the timer.
    QTest::mouseClick(again.findChild<QPushButton *>("properties"), Qt::LeftButton);
    QVERIFY(seen);
    QVERIFY(locked);
}

#include "tst_reportpreview.moc"
