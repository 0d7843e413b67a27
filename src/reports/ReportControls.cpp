/*
 * Places and prints band controls into a run. A control's box is its millimetre bounds turned into
 * layout units from the band's corner, and may then be moved to the band's edge or middle. Each
 * text control supplies its text. The shared label print breaks that text into lines, shrinks or
 * cuts the lines to fit the box and an optional fence, and sends the box, the lines and the frame
 * to the run context. Rich text prints its document's HTML in parts and remembers where the next
 * page takes up. prepare fixes the font before any print of the run.
 */
#include "reports/ReportControls.h"

#include "platform/VarnelError.h"
#include "reports/ReportBands.h"
#include "reports/ReportDataSet.h"
#include "reports/ReportRichText.h"
#include "reports/ReportText.h"
#include "reports/ReportUnits.h"

#include <QCoreApplication>
#include <QTextDocument>

using ReportUnits::fromMm;

TRpPrintable::TRpPrintable(TRpCustomBand *band) : m_band(band) {}

TRpPrintable::~TRpPrintable() = default;

void TRpPrintable::setBounds(qreal left, qreal top, qreal width, qreal height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

void TRpPrintable::setFont(const FontValue &f)
{
    m_font = f;
    m_parentFont = false;
}

FontValue TRpPrintable::effectiveFont() const
{
    // The lookup chains: the control's own font, else the band's effective font, which may in turn
    // be the report's.
    return m_parentFont && m_band ? m_band->effectiveFont() : m_font;
}

void TRpPrintable::prepare(TRpRunContext &)
{
    // print reads only m_runFont, so a font change made during a run shows from the next run.
    m_runFont = effectiveFont();
}

void TRpPrintable::unprepare() {}

QRectF TRpPrintable::boxOn(const QRectF &bandArea) const
{
    return QRectF(bandArea.left() + fromMm(m_left), bandArea.top() + fromMm(m_top), fromMm(m_width),
                  fromMm(m_height));
}

QRectF TRpPrintable::alignedToBand(QRectF box, const QRectF &bandArea) const
{
    if (!m_alignToBand)
        return box;
    switch (m_alignment) {
    case taLeftJustify:
        box.moveLeft(bandArea.left());
        break;
    case taRightJustify:
        box.moveRight(bandArea.right());
        break;
    case taCenter:
        // For example, with a band from 0 to 100 wide and a box 40 wide, the left edge goes to 30.
        box.moveLeft(bandArea.left() + (bandArea.width() - box.width()) / 2);
        break;
    }
    return box;
}

QRectF TRpCustomLabel::printableArea(const QRectF &, const TRpRunContext &ctx)
{
    return ctx.printableArea;
}

namespace {

// The widest a line may be to keep inside the fence where its alignment puts it.
qreal roomInside(const QRectF &fence, const QRectF &box, TAlignment alignment)
{
    // A right-justified line grows leftward from the box's right edge, and a centred line grows
    // both ways from the box centre. For example, with the centre at 50 and a fence from 0 to 80,
    // the room is 2 × min(50, 30) = 60.
    switch (alignment) {
    case taRightJustify:
        return box.right() - fence.left();
    case taCenter:
        return 2 * std::min(box.center().x() - fence.left(), fence.right() - box.center().x());
    case taLeftJustify:
        break;
    }
    return fence.right() - box.left();
}

} // namespace

void TRpCustomLabel::print(TRpRunContext &ctx, const QRectF &bandArea)
{
    ReportFont font = ReportFont::fromQFont(m_runFont.font);
    QRectF box = boxOn(bandArea);
    // This reads the other label's m_printedRight from its most recent print, so that label must
    // come earlier in the band. The box is only ever moved right, never left.
    if (m_follows) {
        const qreal after =
            m_follows->m_printedRight + ReportFontMetrics::of(font).width(QStringLiteral(" "));
        if (after > box.left())
            box.moveLeft(after);
    }
    // AutoSize turns wrapping off: its lines keep their own width and the box grows to the widest.
    const QStringList text = breakTextIntoLines(printedText(ctx), wordWrap() && !autoSize(),
                                                box.width(), ReportFontMetrics::of(font));
    // The line count comes from breaking at the label's font; the lines are not broken again at
    // the smaller font.
    if (m_shrinkToHeight)
        font = fitLinesToHeight(font, int(text.size()), box.height());
    const ReportFontMetrics &m = ReportFontMetrics::of(font);
    QVector<FittedLine> lines;
    lines.reserve(text.size());
    for (const QString &line : text)
        lines.append({line, font});
    // Lines still at the label font reuse m; a fitted line may carry a smaller font of its own.
    const auto metricsOf = [&](const FittedLine &line) -> const ReportFontMetrics & {
        return line.font == font ? m : ReportFontMetrics::of(line.font);
    };

    // With AutoSize, the box takes the widest line's width and keeps its right edge or centre
    // according to the alignment.
    const auto place = [&](const QRectF &from) {
        QRectF placed = from;
        if (autoSize()) {
            qreal widest = 0;
            for (const FittedLine &line : lines)
                widest = std::max(widest, metricsOf(line).width(line.text));
            placed.setWidth(widest);
            // An auto-size box is at least one line high, whatever the font: a
            // one-line label never loses its only line to a larger font.
            if (placed.height() < m.lineHeight())
                placed.setHeight(m.lineHeight());
            if (alignment() == taRightJustify)
                placed.moveRight(from.right());
            else if (alignment() == taCenter)
                placed.moveLeft(from.center().x() - widest / 2);
        }
        return alignedToBand(placed, bandArea);
    };
    QRectF placed = place(box);

    // Lines that end below the box are dropped from the bottom. Without a fence
    // nothing is cut at the sides, so a line wider than the box runs past it.
    int shown = fittingLineCount(m.lineHeight(), placed.height(), int(lines.size()));
    if (m_fence) {
        // The fence is worked out from the box before AutoSize placing or band alignment moves it.
        const QRectF fence = m_fence(box, ctx);
        const qreal room = roomInside(fence, placed, alignment());
        bool narrowed = false;
        for (FittedLine &line : lines) {
            // Every line is fitted to the same room. Any change makes the box be placed again,
            // because AutoSize widths depend on the fitted lines.
            FittedLine fitted = fitLineToWidth(line.text, line.font, room);
            narrowed = narrowed || fitted.text != line.text || fitted.font != line.font;
            line = std::move(fitted);
        }
        if (narrowed)
            placed = place(box);
        // Lines are counted at the label font's line height. The 1e-6 tolerance keeps a line that
        // ends exactly on the fence's foot.
        while (shown > 0 && placed.top() + shown * m.lineHeight() > fence.bottom() + 1e-6)
            --shown;
    }

    // The background goes down before the text so it does not hide the text.
    if (!transparent())
        ctx.addBox(placed, color());
    for (int i = 0; i < shown; ++i) {
        const FittedLine &line = lines.at(i);
        const ReportFontMetrics &lm = metricsOf(line);
        const qreal width = lm.width(line.text);
        qreal x = placed.left();
        if (alignment() == taRightJustify)
            x = placed.right() - width;
        else if (alignment() == taCenter)
            x = placed.center().x() - width / 2;
        // A line set smaller keeps the baseline it would have had.
        const qreal top = placed.top() + i * m.lineHeight() + m.ascent() - lm.ascent();
        ctx.addText(QPointF(x, top), line.text, line.font, m_runFont.color);
    }
    // When no line is shown this stays at the box's left edge; a follower label reads it.
    m_printedRight = placed.left();
    for (int i = 0; i < shown; ++i)
        m_printedRight = std::max(m_printedRight, placed.left() + metricsOf(lines.at(i)).width(lines.at(i).text));
    if (frame().any())
        ctx.addFrame(placed, frame());
}

QString TRpLabel::printedText(const TRpRunContext &) const
{
    return m_caption;
}

void TRpDBText::prepare(TRpRunContext &ctx)
{
    TRpCustomLabel::prepare(ctx);
    // A missing field fails at prepare, before anything prints, and names the data set. The check
    // is skipped when there is no data set.
    if (ctx.dataSet && !ctx.dataSet->hasField(m_dataField))
        throw VarnelError(QCoreApplication::translate("TRpDBText", "%1: Field '%2' not found")
                              .arg(ctx.dataSet->name(), m_dataField));
}

QString TRpDBText::printedText(const TRpRunContext &ctx) const
{
    // With no current row the label prints empty.
    return ctx.row ? ctx.row->displayText(m_dataField) : QString();
}

void TRpExpr::prepare(TRpRunContext &ctx)
{
    TRpCustomLabel::prepare(ctx);
    m_parsed = ReportExpression::parse(m_expression);
    if (ctx.dataSet)
        m_parsed.checkFields(*ctx.dataSet);
}

QString TRpExpr::printedText(const TRpRunContext &ctx) const
{
    return m_parsed.evaluate(ctx.row);
}

void TRpExprMemo::prepare(TRpRunContext &ctx)
{
    TRpCustomLabel::prepare(ctx);
    // Clearing first keeps a second prepare from adding to the lines of the one before.
    m_parsed.clear();
    for (const QString &line : m_lines) {
        m_parsed.append(ReportMemoLine::parse(line));
        if (ctx.dataSet)
            m_parsed.last().checkFields(*ctx.dataSet);
    }
}

void TRpExprMemo::unprepare()
{
    m_parsed.clear();
    TRpCustomLabel::unprepare();
}

QString TRpExprMemo::printedText(const TRpRunContext &ctx) const
{
    // The source's lines are joined as they come; RemoveBlankLines is not applied to them.
    if (m_lineSource)
        return m_lineSource(ctx.row).join(QLatin1Char('\n'));
    return mergeMemoLines(m_parsed, m_removeBlankLines, ctx.row).join(QLatin1Char('\n'));
}

QString TRpSysData::printedText(const TRpRunContext &ctx) const
{
    // The run's page number is appended right after the text: "Page " on page 3 gives "Page 3".
    return m_text + QString::number(ctx.pageNumber);
}

void TRpCustomRichText::print(TRpRunContext &ctx, const QRectF &bandArea)
{
    // Reset first, so continues() reflects only this print.
    m_continueFrom = 0;
    if (const QTextDocument *doc = content()) {
        // The HTML is rebuilt when the document differs, its revision has changed, or nothing is
        // cached (as after unprepare).
        if (doc != m_htmlOf || doc->revision() != m_htmlRevision || m_html.isNull()) {
            m_html = ReportRichTextLayout::htmlOf(*doc);
            m_htmlOf = doc;
            m_htmlRevision = doc->revision();
        }
    }
    printPart(ctx, bandArea, 0);
}

void TRpCustomRichText::printContinuation(TRpRunContext &ctx, const QRectF &bandArea)
{
    // Nothing prints unless the previous part stopped before the end of the text.
    if (m_continueFrom > 0)
        printPart(ctx, bandArea, m_continueFrom);
}

void TRpCustomRichText::printPart(TRpRunContext &ctx, const QRectF &bandArea, qreal from)
{
    const QRectF box = alignedToBand(boxOn(bandArea), bandArea);
    if (!transparent())
        ctx.addBox(box, color());
    // For example, with text 300 high and 120 fitting per box: the first part gives clip 120, the
    // next runs from 120 to 240, and the third reaches 300, which ends the continuation.
    m_continueFrom = 0;
    if (content() && !m_html.isNull()) {
        const auto layout = ReportRichTextLayout::shared(m_html, box.width());
        // clip is where this part stops on the text, found by the layout for the box's height
        // starting at from.
        const qreal clip = layout->fittingHeight(box.height(), from);
        ctx.addRichText(box, m_html, clip, from);
        // What does not fit goes on a further page, as long as each page
        // moves the text on.
        if (clip > from && clip < layout->textHeight() - 1e-6)
            m_continueFrom = clip;
    }
    if (frame().any())
        ctx.addFrame(box, frame());
}

void TRpCustomRichText::unprepare()
{
    // Clearing the cache and any pending continuation makes the next run read the document's HTML
    // afresh.
    m_continueFrom = 0;
    m_htmlOf = nullptr;
    m_html = QString();
    TRpPrintable::unprepare();
}

void TRpRichText::setParentRichEdit(QTextDocument *document)
{
    // m_document is a QPointer, so it becomes null when the document is destroyed; content() then
    // returns nullptr and nothing prints.
    m_document = document;
}
