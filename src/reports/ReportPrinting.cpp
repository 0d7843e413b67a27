/*
 * Sends reports to a printer and provides the progress window shown while a report prints. A
 * PrintDestination decides whether a printer exists and can prepare each job; by default it asks
 * the system, and setDestination can swap it. setUpPrinter copies the report's printer settings
 * and paper onto a QPrinter. printReport runs the report and paints each finished page within the
 * range through a Job, while printPages prints pages already prepared. printerSetup shows the
 * print dialog and writes the choices back into the report's settings.
 */
#include "reports/ReportPrinting.h"

#include "platform/Platform.h"
#include "reports/PreparedReport.h"
#include "reports/Report.h"
#include "reports/ReportPainter.h"
#include "reports/ReportUnits.h"
#include "reports/RunInputGate.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

class SystemPrinters : public PrintDestination
{
public:
    bool printerInstalled() const override
    {
        return !QPrinterInfo::availablePrinterNames().isEmpty();
    }
    void jobStarting(QPrinter &) override {}
};

// Null means the system printers are used; see destination().
PrintDestination *g_destination = nullptr;

// An explicit page list wins. Otherwise FirstPage and LastPage bound the 1-based range, each
// ignored when zero or less: FirstPage 3 with LastPage 0 takes page 3 and every page after it.
bool inRange(int page, const TRpPrinterSettings &s)
{
    if (!s.Pages.isEmpty())
        return s.Pages.contains(page);
    return (s.FirstPage <= 0 || page >= s.FirstPage) && (s.LastPage <= 0 || page <= s.LastPage);
}

// One print job, opened at its first page so that a job without pages in the
// range never reaches the printer.
class Job
{
public:
    explicit Job(QPrinter &printer) : m_printer(printer) {}
    ~Job()
    {
        if (m_painter.isActive())
            m_painter.end();
    }
    // The first call lets the destination prepare the printer and begins painting; later calls
    // start a new sheet. Returns nullptr when painting cannot begin, and nothing is counted then.
    QPainter *nextPage()
    {
        if (!m_painter.isActive()) {
            ReportPrinting::destination().jobStarting(m_printer);
            if (!m_painter.begin(&m_printer))
                return nullptr;
        } else {
            m_printer.newPage();
        }
        ++m_sent;
        return &m_painter;
    }
    int sent() const { return m_sent; }

private:
    QPrinter &m_printer;
    QPainter m_painter;
    int m_sent = 0;
};

} // namespace

PrintDestination &ReportPrinting::destination()
{
    static SystemPrinters system;
    // The system destination is created on the first call. A destination set through
    // setDestination is not owned here and must outlive its use.
    return g_destination ? *g_destination : system;
}

void ReportPrinting::setDestination(PrintDestination *d)
{
    g_destination = d;
}

void ReportPrinting::setUpPrinter(QPrinter &printer, const TCustomReport &report)
{
    const TRpPrinterSettings &s = report.printerSettings();
    if (!s.PrinterName.isEmpty())
        printer.setPrinterName(s.PrinterName);
    // Full page with zero margins puts the painter's origin at the paper corner, which paintPage
    // expects when given no offset.
    printer.setFullPage(true);
    // The layout's own paper: a sheet of US Letter labels asks the printer
    // for Letter, not for whatever it was last set to.
    printer.setPageSize(ReportPaper::pageSize(report.page().PaperSize));
    printer.setPageOrientation(
        ReportPaper::orientation(report.page().PaperSize, report.page().Orientation));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // A copy count below 1 is taken as one copy.
    printer.setCopyCount(std::max(1, s.Copies));
    printer.setPaperSource(s.OutputBin == obFirst ? QPrinter::Upper : QPrinter::Auto);
    printer.setDocName(report.reportTitle().isEmpty() ? QStringLiteral("Varnel 3")
                                                      : report.reportTitle());
}

int ReportPrinting::printReport(TCustomReport &report, QWidget *parent)
{
    // Returns 0 without printing when a run is already going or no printer is installed; otherwise
    // it returns the number of pages sent.
    if (report.isRunning() || !destination().printerInstalled())
        return 0;
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, report);
    const qreal pixelsPerMm = printer.resolution() / ReportUnits::kMmPerInch;
    // A copy, so the range used for this run stays fixed whatever happens to the settings during
    // it.
    const TRpPrinterSettings range = report.printerSettings();

    Job job(printer);
    TfmPrintProgress progress(parent);
    QObject::connect(&report, &TCustomReport::progress, &progress, &TfmPrintProgress::setPercent);
    QObject::connect(&progress, &TfmPrintProgress::cancelled, &report, &TCustomReport::stop);
    // Pages go to the printer as they are finished and are not kept, so a
    // long run does not hold every page at once.
    const auto toPrinter = [&](const PreparedPage &page, int number) {
        if (!inRange(number, range))
            return;
        // When painting cannot begin, the page is dropped and the run goes on.
        if (QPainter *painter = job.nextPage())
            paintPage(page, *painter, pixelsPerMm);
    };
    progress.show();
    try {
        report.run(toPrinter);
    } catch (...) {
        // A run that fails half-way sends nothing to the printer.
        if (job.sent() > 0)
            printer.abort();
        // The error still reaches the caller after the job is aborted.
        throw;
    }
    return job.sent();
}

int ReportPrinting::printPages(const PreparedReport &pages, const TCustomReport &report)
{
    if (!destination().printerInstalled())
        return 0;
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, report);
    // The prepared pages' own paper and orientation replace those setUpPrinter took from the
    // report's layout.
    printer.setPageSize(ReportPaper::pageSize(pages.paper));
    printer.setPageOrientation(ReportPaper::orientation(pages.paper, pages.orientation));
    const TRpPrinterSettings &range = report.printerSettings();
    Job job(printer);
    for (int i = 0; i < pages.pages.size(); ++i) {
        if (!inRange(i + 1, range))
            continue;
        QPainter *painter = job.nextPage();
        // Painting could not begin, so the loop stops and the count returned is 0.
        if (!painter)
            break;
        const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
        // The smaller scale fits the whole paper on the device page without distortion: 210 by 297
        // mm on 2480 by 3508 pixels gives about 11.81 either way.
        const qreal pixelsPerMm =
            std::min(paper.width() / pages.paperWidthMm(), paper.height() / pages.paperLengthMm());
        paintPage(pages.pages[i], *painter, pixelsPerMm);
    }
    return job.sent();
}

// Returns false when the dialog is cancelled, and nothing in the report's settings has been
// changed by then.
bool ReportPrinting::printerSetup(TCustomReport &report, int pageCount, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, report);
    TRpPrinterSettings &s = report.printerSettings();
    // Carries the saved range into the dialog: a page list as it is, or a span where a missing
    // first page becomes 1 and a missing last page becomes the page count.
    if (!s.Pages.isEmpty()) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setPageRanges(s.Pages);
    } else if (s.FirstPage > 0 || s.LastPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(std::max(1, s.FirstPage),
                          s.LastPage > 0 ? s.LastPage : std::max(1, pageCount));
    }
    const QPageLayout::Orientation before = report.page().Orientation;
    if (!Platform::dialogs().reportPrintSetup(parent, &printer, pageCount))
        return false;
    s.PrinterName = printer.printerName();
    s.Copies = std::max(1, printer.copyCount());
    // setUpPrinter turned the orientation for paper given wider than long, and applying
    // ReportPaper::orientation again turns it back, giving the layout's own orientation.
    report.page().Orientation =
        ReportPaper::orientation(report.page().PaperSize, printer.pageLayout().orientation());
    // OrientationChosen flips each time the dialog leaves the orientation changed.
    if (report.page().Orientation != before)
        s.OrientationChosen = !s.OrientationChosen;
    const QPageRanges pages = printer.pageRanges();
    // Anything but a non-empty page range clears the saved range, so the next job prints every
    // page.
    if (printer.printRange() == QPrinter::PageRange && !pages.isEmpty()) {
        s.Pages = pages;
        s.FirstPage = pages.firstPage();
        s.LastPage = pages.lastPage();
    } else {
        s.Pages = QPageRanges();
        s.FirstPage = s.LastPage = 0;
    }
    // The layouts are made for their paper: whatever paper the dialog was
    // left at, the job asks for the layout's (setUpPrinter).
    return true;
}

TfmPrintProgress::TfmPrintProgress(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmPrintProgress"));
    RunInputGate::markRunWindow(this); // its Cancel stops the run
    setWindowTitle(tr("Printing progress"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint);
    // Nothing else may start while the job is being made.
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setAlignment(Qt::AlignCenter);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("CancelBtn"));
    layout->addWidget(m_progressBar);
    layout->addWidget(m_label);
    layout->addWidget(m_cancelButton, 0, Qt::AlignHCenter);
    connect(m_cancelButton, &QPushButton::clicked, this, &TfmPrintProgress::cancelled);
    setPercent(0);
    // Width fixed at 280, height as the layout needs; centred on the primary screen when there is
    // one.
    resize(280, sizeHint().height());
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfmPrintProgress::setPercent(int percent)
{
    // Rounds down to a multiple of 5 and repaints only when that step changes: 37 shows 35, and a
    // later 38 changes nothing.
    const int step = percent - percent % 5;
    if (step == m_shown)
        return;
    m_shown = step;
    m_progressBar->setValue(step);
    m_label->setText(tr("%1%  Completed").arg(step));
}

void TfmPrintProgress::reject()
{
    // Esc or the close box count as Cancel; the window goes when the run ends.
    emit cancelled();
}
