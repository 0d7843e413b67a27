/*
 * Lays out address labels for a product of the label library on that product's own paper. The page
 * has no margins and one place per label rectangle, so the records fill the labels in labelRects
 * order. buildLayout sets the places, the first free label, the copies and, if asked, label
 * outlines on a given report. make creates the report, lays it out and then attaches the data set.
 */
#include "reports/LabelProduct.h"

#include "reports/LabelSheet.h"
#include "reports/LabelTemplate.h"
#include "reports/LayoutFont.h"
#include "reports/ReportControls.h"
#include "reports/ReportUnits.h"

#include <QCoreApplication>

#include <algorithm>

using ReportUnits::fromMm;

FontValue LabelProducts::defaultFont()
{
    // The sheet dialog starts with this font, and buildLayout gives it to the memo before the
    // dialog sets the user's own font.
    return arial(10);
}

void LabelProducts::buildLayout(TReport &report, const LabelTemplate &product,
                                const LabelPrintOptions &options)
{
    report.setObjectName(QStringLiteral("RpLabelProduct"));
    TRpPage &page = report.page();
    page.PaperSize = product.paper;
    page.Orientation = QPageLayout::Portrait;
    page.TopMargin = page.BottomMargin = page.LeftMargin = page.RightMargin = 0;
    // One column: where each label falls comes from Places, not from a column layout.
    page.Columns = 1;
    page.ColumnSpace = 0;
    page.Places = product.labelRects();
    report.setFont(arial(11));
    report.setOptions({});
    report.setPrintIfEmpty(false);
    report.setReportTitle(
        QCoreApplication::translate("LabelProducts", "Address Labels (%1)").arg(product.name()));
    report.printerSettings() = TRpPrinterSettings();
    report.printerSettings().OutputBin = obAuto;

    TRpPlacesUse &use = report.placesUse();
    // firstLabel counts from 1 and FirstPlace from 0, and it is clamped to the sheet. On a
    // 30-label sheet, 0 gives place 0 and 45 gives place 29; a product with no labels still gives
    // the range 1 to 1.
    use.FirstPlace = std::clamp(options.firstLabel, 1, std::max(1, product.labelCount())) - 1;
    // 1 to 99 labels per record.
    use.Copies = std::clamp(options.copies, 1, kMaxCopies);
    // Cleared first, so nothing is drawn on the page unless outlines are asked for.
    use.DrawPage = nullptr;
    if (options.outline) {
        QVector<PreparedItem> outlines;
        for (const QRectF &box : std::as_const(page.Places)) {
            PreparedItem item;
            item.kind = PreparedItem::Outline;
            // The outlines are worked out once, from the mm places into report units.
            item.rect = QRectF(fromMm(box.x()), fromMm(box.y()), fromMm(box.width()),
                               fromMm(box.height()));
            item.color = QColor(0x80, 0x80, 0x80);
            // Rectangles use the template's corner radius; round and oval labels use half the
            // width and height, which draws an ellipse filling the box.
            if (product.shape == LabelTemplate::Rectangle) {
                item.radiusX = item.radiusY = fromMm(product.cornerRadius);
            } else {
                item.radiusX = item.rect.width() / 2;
                item.radiusY = item.rect.height() / 2;
            }
            outlines.append(item);
        }
        // The lambda holds its own copy of the outlines and adds them all to each prepared page.
        use.DrawPage = [outlines](PreparedPage &p) {
            for (const PreparedItem &item : outlines)
                p << item;
        };
    }

    const QRectF area = product.textArea();
    // One band per label, as high as the label.
    TRpBand *label = report.addBand(rbDetail, product.height);
    label->setName(QStringLiteral("DetailBand1"));
    label->setColor(Qt::transparent);
    auto *memo =
        label->addControl<TRpExprMemo>(area.left(), area.top(), area.width(), area.height());
    memo->setName(QStringLiteral("RpExprMemo1"));
    memo->setFont(defaultFont());
    memo->setAlignment(taLeftJustify);
    memo->setAutoSize(true);
    memo->setRemoveBlankLines(true);
    // Nothing is hidden under the address: not an outline, not a neighbour.
    memo->setTransparent(true);
    memo->setLines({QStringLiteral("{Firstname +' '+Surname}"), QStringLiteral("{Address1}"),
                    QStringLiteral("{Address2}"), QStringLiteral("{A3_Village}"),
                    QStringLiteral("{Town}"), QStringLiteral("{County}"),
                    QStringLiteral("{PostCode}"), QStringLiteral("{Country}")});
    // The label is small and its text stays inside it: too many lines are
    // first set smaller together, too wide a line smaller and then cut, and
    // only then are lines lost from the bottom.
    LabelLayouts::setAddressStyle(*memo, options.address);
    memo->setShrinkToHeight(true);
    // The fence keeps the memo's top-left corner but fixes its size to the template's text area,
    // converted from mm, with 0.1 mm added to the height.
    memo->setFence([w = fromMm(area.width()), h = fromMm(area.height() + 0.1)](
                       const QRectF &box, const TRpRunContext &) {
        return QRectF(box.left(), box.top(), w, h);
    });
}

std::unique_ptr<TReport> LabelProducts::make(const LabelTemplate &product, ReportDataSet *data,
                                             const LabelPrintOptions &options)
{
    auto report = std::make_unique<TReport>();
    buildLayout(*report, product, options);
    report->setDataSet(data);
    return report;
}
