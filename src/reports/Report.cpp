/*
 * Builds and runs banded reports. TCustomReport owns its bands and page settings. run prepares
 * every band, walks the data set's rows and places the title, column header, group headers (when
 * their value changes) and details. Details flow down columns through ReportPaginator, or go into
 * the fixed places of a sheet of labels. Pages are either collected in a shared PreparedReport or
 * handed one at a time to a sink. Finally guards clear the running flag, unprepare the bands and
 * re-enable the data set's controls however the run ends, even when an exception is thrown.
 */
#include "reports/Report.h"

#include "reports/ReportDataSet.h"
#include "reports/ReportPagination.h"
#include "reports/ReportUnits.h"

#include <QCoreApplication>

#include <algorithm>

using ReportUnits::fromMm;

// The default font is Arial at 10 points.
TCustomReport::TCustomReport(QObject *parent) : QObject(parent)
{
    m_font.font = QFont(QStringLiteral("Arial"));
    m_font.font.setPointSizeF(10);
}

TCustomReport::~TCustomReport() = default;

// The report keeps ownership; the returned pointer stays valid as long as the report.
TRpBand *TCustomReport::addBand(TRpBandType type, qreal height)
{
    auto band = std::make_unique<TRpBand>(this, type, height);
    TRpBand *raw = band.get();
    m_bands.push_back(std::move(band));
    return raw;
}

TRpGroup *TCustomReport::addGroup(const QString &expression, qreal height)
{
    auto band = std::make_unique<TRpGroup>(this, height);
    band->setExpression(expression);
    TRpGroup *raw = band.get();
    m_bands.push_back(std::move(band));
    return raw;
}

TRpCustomBand *TCustomReport::findBand(TRpBandType type) const
{
    for (const auto &b : m_bands)
        if (b->bandType() == type)
            return b.get();
    return nullptr;
}

// Only controls that are TRpCustomLabel get the fence; other controls are left as they are.
void TCustomReport::setTextFence(const TRpTextFence &fence)
{
    for (const auto &band : m_bands)
        for (const auto &control : band->controls())
            if (auto *text = dynamic_cast<TRpCustomLabel *>(control.get()))
                text->setFence(fence);
}

// Columns below 1 count as one column, and without a page footer the footer height is 0.
PageGeometry TCustomReport::geometry() const
{
    PageGeometry g;
    g.paperWidth = m_page.paperWidth();
    g.paperLength = m_page.paperLength();
    g.topMargin = m_page.TopMargin;
    g.bottomMargin = m_page.BottomMargin;
    g.leftMargin = m_page.LeftMargin;
    g.rightMargin = m_page.RightMargin;
    g.columns = std::max(1, m_page.Columns);
    g.columnSpace = m_page.ColumnSpace;
    const TRpCustomBand *footer = findBand(rbPageFooter);
    g.footerHeight = footer ? footer->height() : 0;
    return g;
}

// Everything a run holds while it goes on; the guards undo what it did to the
// report and the data set whichever way it ends.
struct TCustomReport::Run
{
    TCustomReport &report;
    PreparedReport &out;
    TRpRunContext ctx;
    PageGeometry geo;

    // The printable area, converted from mm: on A4 portrait with 10 mm margins it is 190 mm wide
    // and 297 − 10 − 10 = 277 mm high.
    Run(TCustomReport &r, PreparedReport &o) : report(r), out(o), geo(r.geometry())
    {
        ctx.printableArea =
            QRectF(fromMm(geo.leftMargin), fromMm(geo.topMargin), fromMm(geo.printableWidth()),
                   fromMm(geo.paperLength - geo.topMargin - geo.bottomMargin));
    }

    // x and y are already in device units; only the width and the band's height are converted from
    // mm.
    void printBand(TRpCustomBand &band, int x, int y, qreal widthMm)
    {
        band.print(ctx, QRectF(x, y, fromMm(widthMm), fromMm(band.height())));
    }
};

namespace {

// Calls its function when leaving scope, on a return or an exception alike; it cannot be copied,
// so the function runs once. Guards run in reverse order of their creation.
template <typename F> class Finally
{
public:
    explicit Finally(F f) : m_f(std::move(f)) {}
    ~Finally() { m_f(); }
    Finally(const Finally &) = delete;
    Finally &operator=(const Finally &) = delete;

private:
    F m_f;
};

} // namespace

bool TCustomReport::run()
{
    return run(PageSink());
}

bool TCustomReport::run(const PageSink &sink)
{
    // A second run while one is going on is refused, so the shared state below is never used by
    // two runs.
    if (m_running)
        return false;
    m_running = true;
    m_stopRequested = false;
    Finally notRunning([this] { m_running = false; });

    // Each run gets a new PreparedReport; whoever still holds the previous one keeps it unchanged.
    auto out = std::make_shared<PreparedReport>();
    out->orientation = m_page.Orientation;
    out->paper = m_page.PaperSize;
    out->title = m_reportTitle;
    // Published before any page is added, so a preview can watch it grow.
    m_prepared = out;

    // A closed data set has no rows: the run prints as for an empty one.
    ReportDataSet *data = m_dataSet && m_dataSet->isActive() ? m_dataSet : nullptr;
    Run run(*this, *out);
    run.ctx.dataSet = data;

    std::vector<TRpCustomBand *> prepared;
    Finally unprepare([&prepared] {
        for (TRpCustomBand *b : prepared)
            b->unprepare();
    });
    // Each band is recorded before its prepare, so the guard unprepares even a band whose prepare
    // throws.
    for (const auto &b : m_bands) {
        prepared.push_back(b.get());
        b->prepare(run.ctx);
    }

    TRpCustomBand *title = findBand(rbTitle);
    TRpCustomBand *columnHeader = findBand(rbColumnHeader);
    TRpCustomBand *footer = findBand(rbPageFooter);
    std::vector<TRpGroup *> groups;
    std::vector<TRpCustomBand *> details;
    for (const auto &b : m_bands) {
        if (b->bandType() == rbGroupHeader)
            groups.push_back(static_cast<TRpGroup *>(b.get()));
        else if (b->bandType() == rbDetail)
            details.push_back(b.get());
    }
    const qreal printableWidth = run.geo.printableWidth();
    const qreal columnWidth = run.geo.columnWidth();

    // A streaming run reuses one page for all of them.
    PreparedPage inHand;
    m_continuedFooters = 0;
    // Pages a footer's continuation added: the paginator does not know them.
    int added = 0;
    ReportPaginator::Listener listener;
    const auto beginPage = [&](int page) {
        if (sink) {
            inHand.clear();
            run.ctx.page = &inHand;
        } else {
            out->pages.append(PreparedPage());
            run.ctx.page = &out->pages.last();
        }
        run.ctx.pageNumber = page;
    };
    const auto finishPage = [&](int page) {
        if (sink)
            sink(inHand, page);
        else // kept for the preview: no room beyond its items
            out->pages.last().squeeze();
        emit pageFinished(page);
    };
    // The paginator does not know about continuation pages, so its numbers are shifted by added:
    // if page 1's footer continues onto two more pages, the paginator's page 2 becomes page 4.
    listener.pageBegun = [&](int page) { beginPage(page + added); };
    listener.pageFinished = [&](int page, int footerTop, bool printFooter) {
        const bool printed = footer && printFooter;
        if (printed)
            run.printBand(*footer, run.geo.columnLeft(1), footerTop, printableWidth);
        finishPage(page + added);
        if (!printed || !footer->continues())
            return;
        // What did not fit goes on, page by page, at the footer's place.
        ++m_continuedFooters;
        // Each continuation page holds only the rest of the footer, at the footer's own place.
        while (footer->continues()) {
            ++added;
            beginPage(page + added);
            footer->printContinuation(run.ctx, QRectF(run.geo.columnLeft(1), footerTop,
                                                      fromMm(printableWidth),
                                                      fromMm(footer->height())));
            finishPage(page + added);
        }
    };
    listener.columnHeader = [&](const ReportPaginator::Placement &p) {
        run.printBand(*columnHeader, p.x, p.y, columnWidth);
    };
    ReportPaginator pages(run.geo, title ? title->height() : 0,
                          columnHeader ? columnHeader->height() : 0, listener);
    // A sheet of fixed places (labels): each detail band takes the next
    // place, exactly where it lies on the sheet, and a page ends when its
    // places are used up. Other bands have no place on such a sheet.
    const QVector<QRectF> &places = m_page.Places;
    // Each row prints from 1 to 999 times, whatever was set.
    const int copies = std::clamp(m_placesUse.Copies, 1, 999);
    int nextPlace = 0, placesPage = 0;
    const auto placeOnSheet = [&](TRpCustomBand *band) {
        // A new sheet starts at the first band and whenever every place is used; the sheet before
        // it is finished first.
        if (placesPage == 0 || nextPlace >= places.size()) {
            if (placesPage > 0)
                finishPage(placesPage);
            ++placesPage;
            beginPage(placesPage);
            // FirstPlace applies only to the first sheet and is kept within the sheet: with 24
            // places, 30 becomes 23.
            nextPlace = placesPage == 1 ? std::clamp(m_placesUse.FirstPlace, 0, int(places.size()) - 1)
                                    : 0;
            if (m_placesUse.DrawPage)
                m_placesUse.DrawPage(*run.ctx.page);
        }
        const QRectF &box = places[nextPlace++];
        // The box gives only the position and width; the height is the band's own.
        band->print(run.ctx, QRectF(fromMm(box.x()), fromMm(box.y()), fromMm(box.width()),
                                    fromMm(band->height())));
    };
    // On a sheet of places, every band other than a detail band is dropped, and each detail prints
    // copies times.
    auto place = [&](TRpCustomBand *band, qreal widthMm) {
        if (!places.isEmpty()) {
            if (band->bandType() == rbDetail)
                for (int c = 0; c < copies; ++c)
                    placeOnSheet(band);
            return;
        }
        const ReportPaginator::Placement p = pages.placeBand(band->height());
        run.printBand(*band, p.x, p.y, widthMm);
    };

    if (data)
        data->disableControls();
    Finally enable([data] {
        if (data)
            data->enableControls();
    });

    emit progress(0);
    if (data)
        data->first();
    // An empty or closed data set prints nothing unless printIfEmpty is set, and then only the
    // title and details, once, with no row; there is no column header and no group header.
    if (!data || data->eof()) {
        if (m_printIfEmpty) {
            run.ctx.row = nullptr;
            if (title)
                place(title, printableWidth);
            for (TRpCustomBand *d : details)
                place(d, columnWidth);
        }
    } else {
        run.ctx.row = data;
        if (title)
            place(title, printableWidth);
        if (columnHeader)
            place(columnHeader, columnWidth);
        const int total = data->recordCount();
        std::vector<QString> lastValues(groups.size());
        int done = 0;
        while (!data->eof()) {
            for (size_t g = 0; g < groups.size(); ++g) {
                const QString value = groups[g]->groupValue(run.ctx);
                // On the first row every group header prints; after that, only the headers whose
                // value changed.
                if (done == 0 || value != lastValues[g])
                    place(groups[g], columnWidth);
                lastValues[g] = value;
            }
            for (TRpCustomBand *d : details)
                place(d, columnWidth);
            data->next();
            ++done;
            // For example, after row 1 of 3 this gives 33; a count of 0 or less reports 100.
            emit progress(total > 0 ? std::min(100, int(qint64(done) * 100 / total)) : 100);
            // Lets stop() and a preview's events through between rows, so a stop takes effect
            // before the next row.
            QCoreApplication::processEvents();
            if (m_stopRequested)
                break;
        }
    }
    // The paginator finishes its own last page, with the footer forced according to
    // LastPageFooter; a sheet of places is finished here only if one was begun.
    if (places.isEmpty())
        pages.finish(m_options.testFlag(LastPageFooter));
    else if (placesPage > 0)
        finishPage(placesPage);
    emit runFinished();
    return true;
}
