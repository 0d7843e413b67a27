/*
 * Carries out a band's part of a run by handing each step to its controls in the order they were
 * added. A band prints its own background box, then its controls over it, then its frame on top. A
 * group header also parses its expression at prepare and evaluates it on the current row to get
 * the value that decides when it prints.
 */
#include "reports/ReportBands.h"

#include "reports/Report.h"

TRpCustomBand::TRpCustomBand(TCustomReport *report, qreal height)
    : m_report(report), m_height(height)
{
}

TRpCustomBand::~TRpCustomBand() = default;

void TRpCustomBand::setFont(const FontValue &f)
{
    m_font = f;
    m_parentFont = false;
}

FontValue TRpCustomBand::effectiveFont() const
{
    // The report's font is used only while ParentFont is on and a report is set; without a report
    // the band's own font applies even with ParentFont on.
    return m_parentFont && m_report ? m_report->font() : m_font;
}

void TRpCustomBand::prepare(TRpRunContext &ctx)
{
    for (const auto &c : m_controls)
        c->prepare(ctx);
}

bool TRpCustomBand::continues() const
{
    for (const auto &c : m_controls)
        if (c->continues())
            return true;
    return false;
}

void TRpCustomBand::printContinuation(TRpRunContext &ctx, const QRectF &area)
{
    for (const auto &c : m_controls)
        if (c->continues())
            c->printContinuation(ctx, area);
}

void TRpCustomBand::print(TRpRunContext &ctx, const QRectF &area)
{
    // The order matters: the background goes first so controls draw over it, and the frame goes
    // last so no control covers it.
    ctx.addBox(area, m_color);
    for (const auto &c : m_controls)
        c->print(ctx, area);
    if (m_frame.any())
        ctx.addFrame(area, m_frame);
}

void TRpCustomBand::unprepare()
{
    for (const auto &c : m_controls)
        c->unprepare();
}

TRpBand::TRpBand(TCustomReport *report, TRpBandType type, qreal height)
    : TRpCustomBand(report, height), m_type(type)
{
}

TRpGroup::TRpGroup(TCustomReport *report, qreal height) : TRpCustomBand(report, height) {}

void TRpGroup::prepare(TRpRunContext &ctx)
{
    TRpCustomBand::prepare(ctx);
    // The expression is parsed again at every prepare, so a change made between runs takes effect;
    // its fields are checked only when the run has a data set.
    m_parsed = ReportExpression::parse(m_expression);
    if (ctx.dataSet)
        m_parsed.checkFields(*ctx.dataSet);
}

QString TRpGroup::groupValue(const TRpRunContext &ctx) const
{
    return m_parsed.evaluate(ctx.row);
}
