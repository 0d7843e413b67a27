/*
 * Turns what bands and controls ask to print into PreparedItem entries and appends them to the
 * current page, with positions in layout units. Every add method writes through page, so page must
 * be set before any of them is called. Empty text, clear or empty boxes and frames with no edges
 * add nothing.
 */
#include "reports/ReportRunContext.h"

#include "reports/ReportUnits.h"

void TRpRunContext::addBox(const QRectF &rect, const QColor &color)
{
    // A clear band or control leaves what lies under it showing.
    if (rect.width() <= 0 || rect.height() <= 0 || color.alpha() == 0)
        return;
    PreparedItem item;
    item.kind = PreparedItem::FilledBox;
    item.rect = rect;
    item.color = color;
    page->append(item);
}

void TRpRunContext::addText(const QPointF &topLeft, const QString &text, const ReportFont &font,
                            const QColor &color)
{
    if (text.isEmpty())
        return;
    // Metrics come from a cache kept per font. The item's box is the text's measured width by one
    // line height, and its baseline is the font's ascent below the top.
    const ReportFontMetrics &m = ReportFontMetrics::of(font);
    PreparedItem item;
    item.kind = PreparedItem::TextLine;
    item.rect = QRectF(topLeft, QSizeF(m.width(text), m.lineHeight()));
    item.text = text;
    item.font = font;
    item.color = color;
    item.baseline = m.ascent();
    page->append(item);
}

void TRpRunContext::addFrame(const QRectF &box, const TRpFrame &frame)
{
    // The frame width is in points. Each drawn edge is a strip of that width laid inside the box,
    // so the lines never reach past the box's own rect.
    const qreal w = ReportUnits::fromPoints(frame.Width);
    auto add = [&](const QRectF &ink, PreparedItem::Edge edge) {
        PreparedItem item;
        item.kind = PreparedItem::FrameLine;
        item.rect = ink;
        item.color = frame.Color;
        item.edge = edge;
        page->append(item);
    };
    if (frame.DrawTop)
        add(QRectF(box.left(), box.top(), box.width(), w), PreparedItem::EdgeTop);
    if (frame.DrawBottom)
        add(QRectF(box.left(), box.bottom() - w, box.width(), w), PreparedItem::EdgeBottom);
    if (frame.DrawLeft)
        add(QRectF(box.left(), box.top(), w, box.height()), PreparedItem::EdgeLeft);
    if (frame.DrawRight)
        add(QRectF(box.right() - w, box.top(), w, box.height()), PreparedItem::EdgeRight);
}

void TRpRunContext::addRichText(const QRectF &box, const QString &html, qreal clipHeight,
                                qreal clipTop)
{
    // The HTML is stored unlaid. clipTop 0 means the text from its top, and clipHeight bounds the
    // lines kept.
    PreparedItem item;
    item.kind = PreparedItem::RichText;
    item.rect = box;
    item.text = html;
    item.clipHeight = clipHeight;
    item.clipTop = clipTop;
    page->append(item);
}
