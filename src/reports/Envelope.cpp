/*
 * Builds reports that print one envelope per record of a data set. A table of standard sizes and a
 * lookup that also takes custom "WxH" text give an EnvelopeSize, whose longSide is always the
 * larger side. Two helpers place the recipient's box and the return-address box, in mm, on the
 * envelope laid across. make puts one detail band on a page the size of the envelope, with no
 * margins, and sets both boxes on it.
 */
#include "reports/Envelope.h"

#include "reports/LabelSheet.h"
#include "reports/LayoutFont.h"
#include "reports/ReportControls.h"
#include "reports/ReportUnits.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

using ReportUnits::fromMm;

namespace {

// Room kept clear at the top right for the stamp and the franking, and at
// the edges, where a printer cannot print and sorting machines read nothing.
constexpr qreal kEdge = 10;
constexpr qreal kStampWidth = 50;
// returnAddressLines keeps only this many lines, counted after the empty lines at either end are
// dropped; any lines past it are not printed.
constexpr int kMaxReturnLines = 8;

} // namespace

const QVector<EnvelopeSize> &Envelopes::sizes()
{
    static const QVector<EnvelopeSize> all{
        {QStringLiteral("DL"), 220, 110},          {QStringLiteral("C4"), 324, 229},
        {QStringLiteral("C5"), 229, 162},          {QStringLiteral("C6"), 162, 114},
        {QStringLiteral("C6/5"), 229, 114},        {QStringLiteral("B4"), 353, 250},
        {QStringLiteral("B5"), 250, 176},          {QStringLiteral("US #10"), 241.3, 104.775},
        {QStringLiteral("US #9"), 225.425, 98.425}, {QStringLiteral("Monarch"), 190.5, 98.425},
    };
    return all;
}

bool Envelopes::find(const QString &name, EnvelopeSize *size)
{
    // simplified trims the text and turns each run of inner spaces into one space, so "  us   #10
    // " is compared as "us #10".
    const QString wanted = name.simplified();
    for (const EnvelopeSize &s : sizes()) {
        // bare is the name without its "US " prefix, so "#10" finds "US #10"; names without the
        // prefix stay as they are.
        QString bare = s.name;
        bare.remove(QStringLiteral("US "));
        // Three tests, in table order, and the first match wins: the full name, the name without
        // "US " (both in any case), or only the digits after '#', so "10" finds US #10.
        if (wanted.compare(s.name, Qt::CaseInsensitive) == 0 ||
            wanted.compare(bare, Qt::CaseInsensitive) == 0 ||
            (bare.startsWith(QLatin1Char('#')) && wanted == bare.mid(1))) {
            *size = s;
            return true;
        }
    }
    // Two numbers with two or three whole digits and an optional fraction, joined by x, X or ×,
    // with optional spaces and an optional "mm". "220 x 110mm" matches; "1000x50" and "220 by 110"
    // do not.
    static const QRegularExpression custom(
        QStringLiteral("^(\\d{2,3}(?:\\.\\d+)?)\\s*[xX×]\\s*(\\d{2,3}(?:\\.\\d+)?)\\s*(?:mm)?$"));
    const QRegularExpressionMatch m = custom.match(wanted);
    if (!m.hasMatch())
        return false;
    // Either order is accepted: "110x220" gives longSide 220 and shortSide 110, while the name
    // keeps the order as typed, "110 x 220 mm".
    const qreal a = m.captured(1).toDouble(), b = m.captured(2).toDouble();
    // From a small card to B4 laid flat: what a printer's envelope feed takes.
    if (std::min(a, b) < 80 || std::max(a, b) > 400)
        return false;
    *size = {QCoreApplication::translate("Envelopes", "%1 x %2 mm").arg(m.captured(1), m.captured(2)),
             std::max(a, b), std::min(a, b)};
    return true;
}

FontValue Envelopes::defaultFont()
{
    // Taken from EnvelopeOptions' own initializer, so the dialog's first font and the options'
    // default are always the same.
    return EnvelopeOptions().font;
}

QStringList Envelopes::returnAddressLines(const QString &text)
{
    // Empty lines inside the address are kept; only those at either end go. For example, "\n A
    // \n\n B \n" gives ["A", "", "B"].
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &l : lines)
        l = l.trimmed();
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // mid returns the whole list when it has eight lines or fewer.
    return lines.mid(0, kMaxReturnLines);
}

QRectF Envelopes::addressArea(const EnvelopeSize &size)
{
    // The usual place: a little below the middle, starting a little left of
    // the middle, so that the stamp at the top right stays clear.
    const qreal left = std::max(size.longSide * 0.42, size.longSide - 130);
    // For DL (220 x 110): left = max(92.4, 90) = 92.4 and top = 55, which gives a box 117.6 wide
    // and 45 high. For C4 (324 wide) left is max(136.08, 194) = 194, so on wide envelopes the box
    // is never more than 120 wide.
    const qreal top = size.shortSide * 0.5;
    return QRectF(left, top, size.longSide - left - kEdge, size.shortSide - top - kEdge);
}

QRectF Envelopes::returnArea(const EnvelopeSize &size)
{
    // The box stops 5 mm short of the 42% line and of the middle, and is never more than 45 high.
    // DL gives 77.4 x 40 and C4 gives 126.08 x 45.
    return QRectF(kEdge, kEdge, size.longSide * 0.42 - kEdge - 5,
                  std::min(size.shortSide * 0.5 - kEdge - 5, 45.0));
}

std::unique_ptr<TReport> Envelopes::make(const EnvelopeSize &size, ReportDataSet *data,
                                         const EnvelopeOptions &options)
{
    auto report = std::make_unique<TReport>();
    report->setObjectName(QStringLiteral("RpEnvelopes"));
    TRpPage &page = report->page();
    // The envelope is fed as its paper size, laid across.
    page.PaperSize = QSizeF(size.shortSide, size.longSide);
    page.Orientation = QPageLayout::Landscape;
    // With no margins, the areas' mm are measured from the envelope's own corner.
    page.TopMargin = page.BottomMargin = page.LeftMargin = page.RightMargin = 0;
    // One place covering the whole envelope, and a band as high as the short side, so each record
    // fills one page.
    page.Places = {QRectF(0, 0, size.longSide, size.shortSide)};
    report->setOptions({});
    report->setPrintIfEmpty(false);
    report->setReportTitle(
        QCoreApplication::translate("Envelopes", "Envelopes (%1)").arg(size.name));
    report->printerSettings() = TRpPrinterSettings();
    report->printerSettings().OutputBin = obAuto;
    report->setDataSet(data);

    TRpBand *envelope = report->addBand(rbDetail, size.shortSide);
    envelope->setName(QStringLiteral("DetailBand1"));
    envelope->setColor(Qt::transparent);

    const FontValue &font = options.font;
    // An empty list, which the dialog leaves when its box is unchecked, adds no return label at
    // all.
    if (!options.returnAddress.isEmpty()) {
        const QRectF area = returnArea(size);
        auto *from =
            envelope->addControl<TRpLabel>(area.left(), area.top(), area.width(), area.height());
        from->setName(QStringLiteral("RpReturnAddress"));
        from->setCaption(options.returnAddress.join(QLatin1Char('\n')));
        FontValue small = font;
        // 80% of the recipient's size and never below 6 pt: 11 pt gives 8.8 pt, and 7 pt gives 6
        // pt.
        small.font.setPointSizeF(std::max<qreal>(6, font.font.pointSizeF() * 0.8));
        from->setFont(small);
        from->setAutoSize(true);
        from->setTransparent(true);
        from->setShrinkToHeight(true);
        // The fence keeps the label's top-left corner but fixes its size to the return area,
        // converted from mm, with 0.1 mm added to the height.
        from->setFence([w = fromMm(area.width()), h = fromMm(area.height() + 0.1)](
                           const QRectF &box, const TRpRunContext &) {
            return QRectF(box.left(), box.top(), w, h);
        });
    }

    const QRectF area = addressArea(size);
    auto *memo =
        envelope->addControl<TRpExprMemo>(area.left(), area.top(), area.width(), area.height());
    memo->setName(QStringLiteral("RpExprMemo1"));
    memo->setFont(font);
    memo->setAutoSize(true);
    memo->setRemoveBlankLines(true);
    memo->setTransparent(true);
    // One field or expression per line; RemoveBlankLines drops the lines whose fields come out
    // empty.
    memo->setLines({QStringLiteral("{Firstname +' '+Surname}"), QStringLiteral("{Address1}"),
                    QStringLiteral("{Address2}"), QStringLiteral("{A3_Village}"),
                    QStringLiteral("{Town}"), QStringLiteral("{County}"),
                    QStringLiteral("{PostCode}"), QStringLiteral("{Country}")});
    // With country form on, the lines come from the style instead of the Lines above; with it off,
    // the Lines are printed.
    LabelLayouts::setAddressStyle(*memo, options.address);
    memo->setShrinkToHeight(true);
    memo->setFence([w = fromMm(area.width()), h = fromMm(area.height() + 0.1)](
                       const QRectF &box, const TRpRunContext &) {
        return QRectF(box.left(), box.top(), w, h);
    });
    return report;
}
