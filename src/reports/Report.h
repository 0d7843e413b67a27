#pragma once

#include <QPageRanges>

#include "platform/FontValue.h"
#include "reports/PreparedReport.h"
#include "reports/ReportBands.h"
#include "reports/ReportPagination.h"

#include <QObject>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

class ReportDataSet;

// The page of a layout: A4 unless a layout names other paper; the orientation
// turns it.
struct TRpPage
{
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    // Width and length of the paper upright, in mm.
    QSizeF PaperSize{210.0, 297.0};
    qreal TopMargin = 10;
    qreal BottomMargin = 10;
    qreal LeftMargin = 10;
    qreal RightMargin = 10;
    int Columns = 1;
    qreal ColumnSpace = 0;

    qreal paperWidth() const
    {
        return Orientation == QPageLayout::Landscape ? PaperSize.height() : PaperSize.width();
    }
    qreal paperLength() const
    {
        return Orientation == QPageLayout::Landscape ? PaperSize.width() : PaperSize.height();
    }
    // A sheet of labels: when not empty, each detail band prints into the
    // next of these boxes (mm from the paper's corner) instead of down the
    // columns, and a page is full when they are used up.
    QVector<QRectF> Places;
};

// How a sheet of fixed places is filled: the first place of the first page
// to use (from 0), how many times each row prints, and what is drawn on every
// page before the bands (the labels' outlines for a test print).
struct TRpPlacesUse
{
    int FirstPlace = 0;
    int Copies = 1;
    std::function<void(PreparedPage &page)> DrawPage;
};

enum TRpOutputBin
{
    obFirst,
    obAuto
};

// What the preview asks of the printer for this report. The run itself does
// not read them; they belong to the report so that they outlive a preview.
struct TRpPrinterSettings
{
    int Copies = 1;
    bool Duplex = false;
    int FirstPage = 0; // 0 leaves that end of the range open
    int LastPage = 0;
    // The pages chosen one by one or in runs (1,3,5-7); when not empty it is
    // the range, FirstPage and LastPage being its first and last page.
    QPageRanges Pages;
    // The printer set-up turned the page from the layout's orientation.
    bool OrientationChosen = false;
    TRpOutputBin OutputBin = obFirst;
    QString PrinterName; // empty: the system's default printer
};

enum TRpOption
{
    FirstPageHeader = 0x1,
    LastPageFooter = 0x2
};
Q_DECLARE_FLAGS(TRpOptions, TRpOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TRpOptions)

// A banded report: a page, bands with controls, and the run that goes through
// the rows of its data set and prepares device-independent pages.
class TCustomReport : public QObject
{
    Q_OBJECT
public:
    explicit TCustomReport(QObject *parent = nullptr);
    ~TCustomReport() override;

    ReportDataSet *dataSet() const { return m_dataSet; }
    void setDataSet(ReportDataSet *dataSet) { m_dataSet = dataSet; }

    // A command the preview offers for this report's pages beside its own
    // (the merged letters' "Save as separate PDFs..."): a button called
    // objectName, enabled while the preview shows a complete run of the report.
    struct PreviewCommand
    {
        QString objectName;
        QString caption;
        std::function<void(QWidget *preview, const PreparedReport &pages)> run;
    };
    void addPreviewCommand(PreviewCommand command) { m_previewCommands.append(std::move(command)); }
    const QList<PreviewCommand> &previewCommands() const { return m_previewCommands; }

    TRpPage &page() { return m_page; }
    const TRpPage &page() const { return m_page; }
    FontValue font() const { return m_font; }
    void setFont(const FontValue &f) { m_font = f; }
    TRpOptions options() const { return m_options; }
    void setOptions(TRpOptions o) { m_options = o; }
    bool printIfEmpty() const { return m_printIfEmpty; }
    void setPrintIfEmpty(bool on) { m_printIfEmpty = on; }
    QString reportTitle() const { return m_reportTitle; }
    void setReportTitle(const QString &t) { m_reportTitle = t; }
    TRpPlacesUse &placesUse() { return m_placesUse; }
    TRpPrinterSettings &printerSettings() { return m_printerSettings; }
    const TRpPrinterSettings &printerSettings() const { return m_printerSettings; }

    // The report owns its bands. Bands of one kind print in the order added.
    TRpBand *addBand(TRpBandType type, qreal height);
    TRpGroup *addGroup(const QString &expression, qreal height);
    const std::vector<std::unique_ptr<TRpCustomBand>> &bands() const { return m_bands; }
    // The first band of a kind, or nullptr.
    TRpCustomBand *findBand(TRpBandType type) const;
    // Gives every text control of every band this fence (TRpCustomLabel::setFence).
    void setTextFence(const TRpTextFence &fence);

    // The page as the run lays it out, with the page footer's height.
    PageGeometry geometry() const;

    // Prepares the pages from the first row of the data set to the last (or
    // until stop() is called). Between rows it lets Qt process pending events,
    // so that a preview can show the pages as they come. Returns false, and
    // does nothing, while a run of this report is already going on. Errors in
    // the layout (a bad expression, an unknown field) throw VarnelError.
    bool run();
    // Where a run sends its pages when nothing will look at them again (a PDF
    // file, a printer): each page is handed over as soon as it is finished and
    // then dropped, so that the run's memory does not grow with its pages. The
    // prepared report of such a run has no pages.
    using PageSink = std::function<void(const PreparedPage &page, int pageNumber)>;
    bool run(const PageSink &sink);
    bool isRunning() const { return m_running; }
    // How many times in the current or last run a page footer's content (a
    // letter's body) went on to further pages: each such footer prints what
    // did not fit onto pages of its own, at the footer's place.
    int continuedFooters() const { return m_continuedFooters; }

    // Opens a preview window, runs the report into it, and returns when the
    // window is closed; the program's other windows stay usable meanwhile.
    // Does nothing while a run of this report is going on. Closing the window
    // stops a run that is still going on.
    void Preview();

    // The pages of the current or last run; during a run it grows page by page.
    // A second run starts a new one and leaves this one to whoever holds it.
    std::shared_ptr<const PreparedReport> preparedReport() const { return m_prepared; }

public slots:
    // The run stops before its next row; the page in hand is finished.
    void stop() { m_stopRequested = true; }

signals:
    // Rows done × 100 / number of rows, after each row.
    void progress(int percent);
    // A page is complete (its footer printed); pages count from 1.
    void pageFinished(int pageNumber);
    void runFinished();

private:
    QList<PreviewCommand> m_previewCommands;
    int m_continuedFooters = 0;
    struct Run;
    ReportDataSet *m_dataSet = nullptr;
    TRpPage m_page;
    FontValue m_font;
    TRpOptions m_options;
    bool m_printIfEmpty = false;
    QString m_reportTitle;
    TRpPrinterSettings m_printerSettings;
    TRpPlacesUse m_placesUse;
    std::vector<std::unique_ptr<TRpCustomBand>> m_bands;
    std::shared_ptr<PreparedReport> m_prepared;
    bool m_running = false;
    bool m_stopRequested = false;
};

class TReport : public TCustomReport
{
    Q_OBJECT
public:
    using TCustomReport::TCustomReport;
};
