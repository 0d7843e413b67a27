/*
 * Shows a report's pages while its run fills them and after, and lets the user page, zoom, print,
 * save, load and export them. TRpPreviewPage paints one page of a shared PreparedReport at a
 * pixels-per-millimetre scale inside a dark margin. TCustomReport::Preview opens a
 * TRpStandardPreview, calls beginRun to follow the report's progress and pageFinished signals,
 * runs the report, calls endRun and then waits in a local event loop until the window closes or is
 * destroyed. m_pageCount grows as pages finish; loading a file replaces the pages, stops any run
 * and sets m_loaded, which changes how printing works and disables set-up.
 */
#include "reports/RpPreview.h"
#include "widgets/Pictures.h"

#include "widgets/Hints.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/VarnelError.h"
#include "reports/PreparedReport.h"
#include "reports/Report.h"
#include "reports/ReportPainter.h"
#include "reports/ReportPrinting.h"
#include "reports/ReportUnits.h"
#include "reports/RunInputGate.h"
#include "widgets/PageArrows.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {
// The extension given to saved reports and added to names typed without one.
const QString kReportSuffix = QStringLiteral("VRP");
// The texts are only marked here and translated each time in reportFilters, under the same
// context.
const char *const kReportFilters[] = {
    QT_TRANSLATE_NOOP("TRpStandardPreview", "Saved reports (*.vrp *.VRP)"),
    QT_TRANSLATE_NOOP("TRpStandardPreview", "All files (*)")};

QStringList reportFilters()
{
    QStringList filters;
    for (const char *f : kReportFilters)
        filters << QCoreApplication::translate("TRpStandardPreview", f);
    return filters;
}

// A name typed without an extension gets the default one, as the file
// dialogs give it.
QString withSuffix(const QString &path, const QString &suffix)
{
    // "list" becomes "list.VRP", while "list.txt" keeps its own suffix.
    return QFileInfo(path).suffix().isEmpty() ? path + '.' + suffix : path;
}
} // namespace

// ---- The page area ----

TRpPreviewPage::TRpPreviewPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PagePaint"));
    setAutoFillBackground(false);
    // Sizes the widget from the member defaults before any page is set.
    updateSize();
}

void TRpPreviewPage::setPage(std::shared_ptr<const PreparedReport> pages, int number,
                             qreal paperWidthMm, qreal paperLengthMm)
{
    // Sharing the pages keeps them alive for painting even after the window has replaced its own
    // pointer.
    m_pages = std::move(pages);
    m_number = number;
    m_paperWidth = paperWidthMm;
    m_paperLength = paperLengthMm;
    updateSize();
    update();
}

void TRpPreviewPage::setPixelsPerMm(qreal pixelsPerMm)
{
    // The floor keeps the widget from going to zero or negative size, as a fit or width zoom in a
    // viewport narrower than the margins would otherwise give.
    m_pixelsPerMm = std::max(0.05, pixelsPerMm);
    updateSize();
    update();
}

void TRpPreviewPage::updateSize()
{
    // Paper size times scale rounded up, plus a margin each side: 210 mm at 4 px/mm is 840 px wide
    // before the margins.
    resize(int(std::ceil(m_paperWidth * m_pixelsPerMm)) + 2 * kMargin,
           int(std::ceil(m_paperLength * m_pixelsPerMm)) + 2 * kMargin);
}

void TRpPreviewPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    // Page numbers are 1-based; 0, meaning nothing shown yet, or a page past the end paints only
    // the background.
    if (!m_pages || m_number < 1 || m_number > m_pages->pages.size())
        return;
    const PreparedPage &page = m_pages->pages[m_number - 1];
    const QRectF paper(kMargin, kMargin, m_paperWidth * m_pixelsPerMm,
                       m_paperLength * m_pixelsPerMm);
    painter.fillRect(paper.translated(3, 3), Qt::black); // a shadow lifts the sheet
    painter.fillRect(paper, Qt::white);
    painter.translate(paper.topLeft());
    // The clip keeps drawing outside the sheet off the margin and the shadow.
    painter.setClipRect(QRectF(QPointF(0, 0), paper.size()));
    // The painter's origin is now the sheet's top-left corner, and paintPage scales from
    // millimetres by m_pixelsPerMm.
    paintPage(page, painter, m_pixelsPerMm);
}

// ---- The window ----

TRpStandardPreview::TRpStandardPreview(TCustomReport *report, QWidget *parent)
    : QMainWindow(parent), m_report(report)
{
    setObjectName(QStringLiteral("RpStandardPreview"));
    // The run that fills it goes on while the user turns its pages.
    RunInputGate::markRunWindow(this);
    setWindowTitle(report && !report->reportTitle().isEmpty() ? report->reportTitle()
                                                              : tr("Print Preview"));

    auto *bar = new QToolBar(QStringLiteral("ToolBar1"), this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, bar);

    // Created first so the list below can place them; each takes a hint only when one is given.
    m_zoomFitButton = addButton("ZoomFit", tr("Fit"), tr("Zoom to fit"));
    m_zoom100Button = addButton("Zoom100", tr("100%"), tr("100%"));
    m_zoomToWidthButton = addButton("ZoomToWidth", tr("Width"), tr("Zoom to width"));
    m_firstPageButton = addButton("FirstPage", tr("|<"), tr("First page"));
    m_previousPageButton = addButton("PreviousPage", tr("<"), tr("Previous page"));
    m_nextPageButton = addButton("ToolButton2", tr(">"), tr("Next page"));
    m_lastPageButton = addButton("LastPage", tr(">|"), tr("Last page"));
    m_printSetupButton = addButton("PrintSetup", tr("Setup"), tr("Printer setup"));
    m_printButton = addButton("Print", tr("Print"), tr("Print"));
    m_saveButton = addButton("SaveReport", tr("Save"), tr("Save Report"));
    m_loadButton = addButton("LoadReport", tr("Load"), tr("Load Report"));
    m_exportPdfButton = addButton("ExportPdf", tr("PDF"), tr("Export PDF"));
    m_closeButton = addButton("ExitButton", tr("&Close"), QString());

    // Separators come after the zoom group, the page arrows, the print group and the file group.
    const QList<QToolButton *> buttons{m_zoomFitButton,     m_zoom100Button,   m_zoomToWidthButton, m_firstPageButton, m_previousPageButton,
                                       m_nextPageButton, m_lastPageButton,  m_printSetupButton,  m_printButton,     m_saveButton,
                                       m_loadButton,  m_exportPdfButton, m_closeButton};
    QAction *closeAction = nullptr;
    for (QToolButton *b : buttons) {
        QAction *placed = bar->addWidget(b);
        // The Close action is kept so that the report's own commands are inserted before it.
        if (b == m_closeButton)
            closeAction = placed;
        if (b == m_zoomToWidthButton || b == m_lastPageButton || b == m_printButton || b == m_loadButton)
            bar->addSeparator();
    }
    const auto icon = [this](QToolButton *b, QStyle::StandardPixmap p) {
        b->setIcon(Pictures::standard(p, this));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    };
    // The arrow icons come from the palette and are drawn again in changeEvent when it changes.
    setPageArrowIcons();
    for (QToolButton *b : {m_firstPageButton, m_previousPageButton, m_nextPageButton, m_lastPageButton})
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    icon(m_saveButton, QStyle::SP_DialogSaveButton);
    icon(m_loadButton, QStyle::SP_DialogOpenButton);
    icon(m_closeButton, QStyle::SP_DialogCloseButton);
    // The arrows' text is cleared, so they show only their icons.
    m_firstPageButton->setText(QString());
    m_previousPageButton->setText(QString());
    m_nextPageButton->setText(QString());
    m_lastPageButton->setText(QString());

    // Button ids are ZoomMode values, so idClicked maps directly to setZoomMode.
    m_zoomGroup = new QButtonGroup(this);
    m_zoomGroup->setExclusive(true);
    m_zoomGroup->addButton(m_zoomFitButton, zmFit);
    m_zoomGroup->addButton(m_zoom100Button, zm100);
    m_zoomGroup->addButton(m_zoomToWidthButton, zmWidth);
    for (QAbstractButton *b : m_zoomGroup->buttons())
        b->setCheckable(true);
    m_zoomToWidthButton->setChecked(true);
    connect(m_zoomGroup, &QButtonGroup::idClicked, this,
            [this](int id) { setZoomMode(ZoomMode(id)); });

    connect(m_firstPageButton, &QToolButton::clicked, this, [this] { showPage(1); });
    // showPage ignores numbers outside 1 to m_pageCount, so Previous on the first page or Next on
    // the last does nothing.
    connect(m_previousPageButton, &QToolButton::clicked, this, [this] { showPage(m_pageNumber - 1); });
    connect(m_nextPageButton, &QToolButton::clicked, this, [this] { showPage(m_pageNumber + 1); });
    connect(m_lastPageButton, &QToolButton::clicked, this, [this] { showPage(m_pageCount); });
    connect(m_printSetupButton, &QToolButton::clicked, this,
            [this] { guarded(this, [this] { printSetup(); }); });
    connect(m_printButton, &QToolButton::clicked, this,
            [this] { guarded(this, [this] { print(); }); });
    connect(m_saveButton, &QToolButton::clicked, this,
            [this] { guarded(this, [this] { saveReport(); }); });
    connect(m_loadButton, &QToolButton::clicked, this,
            [this] { guarded(this, [this] { loadReport(); }); });
    connect(m_exportPdfButton, &QToolButton::clicked, this,
            [this] { guarded(this, [this] { exportToPdf(); }); });
    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);
    if (report) {
        // Each command the report adds gets a button before Close; it acts only once pages exist
        // and is enabled by updateButtons.
        for (const TCustomReport::PreviewCommand &command : report->previewCommands()) {
            auto *b = addButton(command.objectName.toLatin1().constData(), command.caption,
                                QString());
            bar->insertWidget(closeAction, b);
            m_reportButtons << b;
            // The command's function is copied into the slot, so the report's command list need
            // not stay alive for it.
            const auto run = command.run;
            connect(b, &QToolButton::clicked, this, [this, run] {
                guarded(this, [this, run] {
                    if (m_pages)
                        run(this, *m_pages);
                });
            });
        }
    }

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("ScrollBox1"));
    m_scrollArea->setBackgroundRole(QPalette::Dark);
    m_scrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The page widget keeps the size updateSize gives it, so the scroll bars appear when it is
    // larger than the viewport.
    m_scrollArea->setWidgetResizable(false);
    m_page = new TRpPreviewPage;
    m_scrollArea->setWidget(m_page);
    // Resizes of the viewport come to eventFilter, which fits the zoom again.
    m_scrollArea->viewport()->installEventFilter(this);
    setCentralWidget(m_scrollArea);

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(status);
    // Panel 0 carries progress and run notes, and panel 1, which takes the spare width, carries
    // the page status.
    for (int i = 0; i < 2; ++i) {
        m_panels[i] = new QLabel(status);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_panels[i]->setMinimumWidth(120);
        status->addWidget(m_panels[i], i == 1 ? 1 : 0);
    }

    const auto key = [this](const QKeySequence &seq, auto slot) {
        auto *s = new QShortcut(seq, this);
        connect(s, &QShortcut::activated, this, slot);
    };
    key(QKeySequence(Qt::Key_Escape), [this] { close(); });
    key(QKeySequence(Qt::Key_PageUp), [this] { showPage(m_pageNumber - 1); });
    key(QKeySequence(Qt::Key_PageDown), [this] { showPage(m_pageNumber + 1); });
    key(QKeySequence(Qt::Key_Home), [this] { showPage(1); });
    key(QKeySequence(Qt::Key_End), [this] { showPage(m_pageCount); });
    key(QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { showPage(1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { showPage(m_pageCount); });

    resize(900, 700);
    // With no pages yet this sets the paper size from the report's page and the zoom, and paints
    // only the background.
    refreshPage();
    updatePageStatus();
    updateButtons();
}

TRpStandardPreview::~TRpStandardPreview()
{
    // A run that still fills this window has nowhere left to show its pages.
    if (m_running && m_report)
        m_report->stop();
}

QToolButton *TRpStandardPreview::addButton(const char *name, const QString &text,
                                           const QString &hint)
{
    auto *b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setAutoRaise(true);
    // Clicking a button leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    if (!hint.isEmpty())
        setHint(b, hint);
    return b;
}

QString TRpStandardPreview::statusPanel(int index) const
{
    return m_panels[index]->text();
}

void TRpStandardPreview::beginRun()
{
    if (!m_report)
        return;
    m_running = true;
    m_complete = false;
    // The connections are kept so that endRun or loadReport can remove exactly these.
    m_runConnections << connect(m_report, &TCustomReport::progress, this,
                                &TRpStandardPreview::onProgress)
                     << connect(m_report, &TCustomReport::pageFinished, this,
                                &TRpStandardPreview::onPageFinished);
    updateButtons();
}

void TRpStandardPreview::endRun()
{
    for (const auto &c : m_runConnections)
        disconnect(c);
    m_runConnections.clear();
    // A second endRun, or one with no beginRun, only drops the connections.
    if (!m_running)
        return;
    m_running = false;
    m_complete = true;
    // Takes the pages from the report when no finished page has handed them over yet.
    if (!m_pages && m_report)
        m_pages = m_report->preparedReport();
    if (m_pages)
        m_pageCount = m_pages->pages.size();
    // Shows the first page if none was shown while the run went on.
    if (m_pageNumber == 0 && m_pageCount > 0)
        showPage(1);
    // Letters too long for their page went on to further pages: say so.
    if (m_report && m_report->continuedFooters() > 0)
        m_panels[0]->setText(tr("%n letter(s) took more than one page", nullptr, m_report->continuedFooters()));
    updatePageStatus();
    updateButtons();
}

void TRpStandardPreview::onProgress(int percent)
{
    // The panel follows the run in steps of 5 % and is empty at its ends.
    if (percent <= 0 || percent >= 100) {
        // Reports of 3, 7, 9 and 12 show 7 (7 − 0 ≥ 5), skip 9 and then show 12 (12 − 7 ≥ 5); 0 or
        // 100 clears the panel.
        m_shownPercent = percent <= 0 ? 0 : 100;
        m_panels[0]->clear();
    } else if (percent - m_shownPercent >= 5) {
        m_shownPercent = percent;
        m_panels[0]->setText(QStringLiteral("%1%").arg(percent));
    }
}

void TRpStandardPreview::onPageFinished(int number)
{
    if (!m_pages && m_report)
        m_pages = m_report->preparedReport();
    // number is how many pages are finished so far; only the first one is shown by itself, and
    // later ones just update the count.
    m_pageCount = number;
    if (m_pageNumber == 0)
        showPage(1);
    else
        updatePageStatus();
}

void TRpStandardPreview::showPage(int number)
{
    if (number < 1 || number > m_pageCount)
        return;
    m_pageNumber = number;
    refreshPage();
    // Each page change starts at the sheet's top-left corner.
    m_scrollArea->horizontalScrollBar()->setValue(0);
    m_scrollArea->verticalScrollBar()->setValue(0);
    updatePageStatus();
}

QSizeF TRpStandardPreview::paperSizeMm() const
{
    // The prepared pages' own paper size comes first, then the report's page, and A4 when there is
    // neither.
    if (m_pages)
        return QSizeF(m_pages->paperWidthMm(), m_pages->paperLengthMm());
    if (m_report)
        return QSizeF(m_report->page().paperWidth(), m_report->page().paperLength());
    return QSizeF(210, 297);
}

void TRpStandardPreview::refreshPage()
{
    const QSizeF paper = paperSizeMm();
    m_page->setPage(m_pages, m_pageNumber, paper.width(), paper.height());
    applyZoom();
}

void TRpStandardPreview::setZoomMode(ZoomMode mode)
{
    m_zoom = mode;
    if (QAbstractButton *b = m_zoomGroup->button(mode))
        b->setChecked(true);
    applyZoom();
}

void TRpStandardPreview::applyZoom()
{
    const QSizeF paper = paperSizeMm();
    const qreal w = paper.width(), l = paper.height();
    const QSize room = m_scrollArea->maximumViewportSize();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int margins = 2 * TRpPreviewPage::kMargin;
    // At 100% a millimetre on screen is the logical dpi over millimetres per inch: 96 dpi gives
    // about 3.78 px/mm.
    qreal ppm = logicalDpiX() / ReportUnits::kMmPerInch;
    switch (m_zoom) {
    case zm100:
        break;
    case zmWidth:
        // The sheet's width fills the room less a vertical scroll bar and the margins: a 800 px
        // room, 16 px bar and 20 px of margins give 764 / 210 ≈ 3.64 px/mm.
        ppm = (room.width() - scrollBar - margins) / w;
        break;
    case zmFit:
        // The smaller ratio fits the whole sheet in both directions, with no room kept for scroll
        // bars.
        ppm = std::min((room.width() - margins) / w, (room.height() - margins) / l);
        break;
    }
    m_page->setPixelsPerMm(ppm);
}

bool TRpStandardPreview::eventFilter(QObject *watched, QEvent *e)
{
    // At 100% the scale does not depend on the room, so resizing leaves it alone.
    if (watched == m_scrollArea->viewport() && e->type() == QEvent::Resize && m_zoom != zm100)
        applyZoom();
    return QMainWindow::eventFilter(watched, e);
}

void TRpStandardPreview::updatePageStatus()
{
    QString text = tr("Page %1 of %2").arg(m_pageNumber).arg(m_pageCount);
    // What the printer set-up has put on the report, for the printout.
    if (m_report && !m_loaded) {
        const TRpPrinterSettings &s = m_report->printerSettings();
        QStringList notes;
        // An explicit page list wins over first and last; FirstPage 0 with LastPage 5 reads
        // "printing pages 1-5", and FirstPage 3 with LastPage 0 reads "printing pages 3-".
        if (!s.Pages.isEmpty())
            notes << tr("printing pages %1").arg(s.Pages.toString());
        else if (s.FirstPage > 0 || s.LastPage > 0)
            notes << tr("printing pages %1-%2")
                         .arg(std::max(1, s.FirstPage))
                         .arg(s.LastPage > 0 ? QString::number(s.LastPage) : QString());
        if (s.Copies > 1)
            notes << tr("%1 copies").arg(s.Copies);
        if (s.OrientationChosen)
            notes << (m_report->page().Orientation == QPageLayout::Landscape
                          ? tr("printed landscape")
                          : tr("printed portrait"));
        if (!notes.isEmpty())
            text += QStringLiteral(" (") + notes.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    m_panels[1]->setText(text);
}

void TRpStandardPreview::updateButtons()
{
    const bool complete = m_complete;
    // Printing and export wait for a complete run or a loaded file; set-up and the report's own
    // commands are for a live report only.
    m_printSetupButton->setEnabled(complete && !m_loaded);
    m_printButton->setEnabled(complete);
    m_exportPdfButton->setEnabled(complete);
    for (QToolButton *b : m_reportButtons)
        b->setEnabled(complete && !m_loaded);
}

void TRpStandardPreview::setPageArrowIcons()
{
    m_firstPageButton->setIcon(pageArrowIcon(PageArrow::First, palette()));
    m_previousPageButton->setIcon(pageArrowIcon(PageArrow::Previous, palette()));
    m_nextPageButton->setIcon(pageArrowIcon(PageArrow::Next, palette()));
    m_lastPageButton->setIcon(pageArrowIcon(PageArrow::Last, palette()));
}

void TRpStandardPreview::changeEvent(QEvent *e)
{
    // The arrows are drawn in the palette's colours; a new palette or style
    // (the desktop switching to a dark theme) draws them again.
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange)
        setPageArrowIcons();
    QMainWindow::changeEvent(e);
}

void TRpStandardPreview::closeEvent(QCloseEvent *e)
{
    // Closing during a run stops the report first.
    if (m_running && m_report)
        m_report->stop();
    QMainWindow::closeEvent(e);
    // closed is emitted only when the close is accepted, ending Preview's wait.
    if (e->isAccepted())
        emit closed();
}

void TRpStandardPreview::printSetup()
{
    // The status is rewritten after a set-up change so that its notes show it.
    if (m_report)
        if (ReportPrinting::printerSetup(*m_report, m_pageCount, this))
            updatePageStatus();
}

void TRpStandardPreview::print()
{
    // Loaded pages are printed as they are, with the report's printer settings.
    if (m_loaded) {
        if (m_pages && m_report)
            ReportPrinting::printPages(*m_pages, *m_report);
        return;
    }
    if (m_report)
        ReportPrinting::printReport(*m_report, this);
}

void TRpStandardPreview::saveReport()
{
    FileDialogRequest request;
    request.caption = tr("Save report");
    request.filters = reportFilters();
    request.defaultSuffix = kReportSuffix;
    QString path = Platform::dialogs().saveFile(this, request);
    if (path.isEmpty())
        return;
    path = withSuffix(path, kReportSuffix);
    const PreparedReport empty;
    // What is on show is what gets saved: a run still going on gives the
    // pages finished so far.
    PreparedReport shown = m_pages ? *m_pages : empty;
    // The copy is trimmed, so the pages on show stay untouched.
    if (shown.pages.size() > m_pageCount)
        shown.pages.resize(m_pageCount);
    shown.saveToFile(path);
}

void TRpStandardPreview::loadReport()
{
    FileDialogRequest request;
    request.caption = tr("Load report");
    request.filters = reportFilters();
    request.defaultSuffix = kReportSuffix;
    // A name that does not exist is ours to answer, not the dialog's.
    request.mustExist = false;
    QString path = Platform::dialogs().openFile(this, request);
    if (path.isEmpty())
        return;
    // A name with no suffix that does not exist is tried with .VRP, so "list" opens "list.VRP".
    if (!QFileInfo::exists(path) && QFileInfo(path).suffix().isEmpty())
        path = withSuffix(path, kReportSuffix);
    if (!QFileInfo(path).isFile()) {
        Platform::dialogs().message(this, MsgKind::Error, tr("File does not exist"), false);
        return;
    }
    // Read whole before anything on show changes: a bad file leaves the
    // window as it was.
    auto loaded = std::make_shared<const PreparedReport>(PreparedReport::loadFromFile(path));
    // The run is stopped and its signals disconnected, so no later finished page replaces the
    // loaded pages or their count.
    if (m_running) {
        if (m_report)
            m_report->stop();
        for (const auto &c : m_runConnections)
            disconnect(c);
        m_runConnections.clear();
        m_running = false;
    }
    m_pages = loaded;
    m_loaded = true;
    m_complete = true;
    m_pageCount = m_pages->pages.size();
    // Resets the page number to 0 so that showPage(1) below takes effect; a file with no pages
    // leaves the view blank.
    m_pageNumber = 0;
    m_shownPercent = 0;
    m_panels[0]->clear();
    refreshPage();
    showPage(1);
    updatePageStatus();
    updateButtons();
}

void TRpStandardPreview::exportToPdf()
{
    FileDialogRequest request;
    request.caption = tr("Export PDF");
    request.filters = QStringList{tr("PDF files (*.pdf)")};
    request.defaultSuffix = QStringLiteral("pdf");
    QString path = Platform::dialogs().saveFile(this, request);
    if (path.isEmpty())
        return;
    path = withSuffix(path, QStringLiteral("pdf"));
    // With no pages an empty report is exported.
    exportPdf(m_pages ? *m_pages : PreparedReport(), path);
}

// ---- Preview ----

void TCustomReport::Preview()
{
    // A second call while this report runs returns at once.
    if (m_running)
        return;
    // A QPointer, so that a window deleted during the run or the wait is seen as null instead of
    // being used.
    QPointer<TRpStandardPreview> window = new TRpStandardPreview(this);
    // Maximised; the screen's size stands in where no window manager maximises.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    window->raise();
    window->activateWindow();
    window->beginRun();
    try {
        run();
    } catch (...) {
        // On failure the window is taken down and the error passed on to the caller.
        if (window) {
            window->endRun();
            window->hide();
            window->deleteLater();
        }
        throw;
    }
    // The window was destroyed during the run: nothing is left to wait for.
    if (!window)
        return;
    window->endRun();
    // A window the user already closed during the run needs no wait.
    if (window->isVisible()) {
        // Not modal: the rest of the program stays usable while we wait.
        QEventLoop loop;
        connect(window, &TRpStandardPreview::closed, &loop, &QEventLoop::quit);
        // Destruction also ends the loop, so it cannot wait for a closed that never comes.
        connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (window)
        window->deleteLater();
}
