/*
 * Lays out the phone list report: a centred title, a row of column headings, a group heading for
 * each surname initial and one detail line per record with six auto-sized fields, then a
 * page-number footer. makeReport gives a new report run directly on the data set it is passed, and
 * TfmRpTel builds the same layout in a holder.
 */
#include "reports/RpPhoneList.h"
#include "reports/LayoutFont.h"
#include "reports/LayoutParts.h"

#include <QCoreApplication>

namespace {

using LayoutParts::place;

// A heading label of the shared height; those set to auto-size take the width of their caption.
TRpLabel *headerLabel(TRpCustomBand *band, const char *name, const QString &caption, qreal left,
                      qreal top, qreal width, bool autoSize)
{
    auto *l = place<TRpLabel>(band, name, left, top, width, 4.498);
    l->setCaption(caption);
    l->setAutoSize(autoSize);
    return l;
}

// Every field starts 20 wide; auto-size replaces that with the width of the text it prints, so
// only left, top and height matter.
void field(TRpCustomBand *band, const char *name, const char *dataField, qreal left, qreal top,
           qreal height)
{
    // The widths are those of the layout; auto-size gives each the width of its text.
    auto *t = place<TRpDBText>(band, name, left, top, 20, height);
    t->setDataField(QString::fromLatin1(dataField));
    t->setAutoSize(true);
}

} // namespace

void RpPhoneList::buildLayout(TReport &report)
{
    report.setObjectName(QStringLiteral("Report1"));
    TRpPage &page = report.page();
    page.Orientation = QPageLayout::Portrait;
    page.TopMargin = page.BottomMargin = page.LeftMargin = page.RightMargin = 10;
    page.Columns = 1;
    page.ColumnSpace = 0;
    report.setFont(arial(8));
    report.setOptions(FirstPageHeader | LastPageFooter);
    // With no records no page is printed at all.
    report.setPrintIfEmpty(false);
    report.setReportTitle(QString());
    // Starts from default printer settings, so nothing set on an earlier report carries over, then
    // asks for the first output bin.
    report.printerSettings() = TRpPrinterSettings();
    report.printerSettings().OutputBin = obFirst;

    TRpBand *title = report.addBand(rbTitle, 7.938);
    title->setName(QStringLiteral("TitleBand1"));
    // Word wrap lets a translated title longer than its box go on to a second line instead of
    // being cut.
    auto *heading = place<TRpLabel>(title, "RpLabel1", 64.558, 0.265, 60.854, 6.085);
    heading->setCaption(QCoreApplication::translate("RpPhoneList", "Varnel Phone List"));
    heading->setFont(arial(14, true));
    heading->setAlignment(taCenter);
    heading->setAlignToBand(true);
    heading->setWordWrap(true);

    TRpBand *columns = report.addBand(rbColumnHeader, 5.821);
    columns->setName(QStringLiteral("ColumnHeaderBand1"));
    columns->setFont(arial(10, true));
    headerLabel(columns, "RpLabel2", QCoreApplication::translate("RpPhoneList", "Surname"), 0.529,
                0, 26.194, false);
    headerLabel(columns, "RpLabel3", QCoreApplication::translate("RpPhoneList", "Firstname"),
                25.135, 0, 24.871, false);
    headerLabel(columns, "RpLabel6", QCoreApplication::translate("RpPhoneList", "Tel"), 58.473, 0,
                28.046, false);
    headerLabel(columns, "RpLabel8", QCoreApplication::translate("RpPhoneList", "Cell Phone"),
                84.402, 0, 18.785, true);
    headerLabel(columns, "RpLabel4", QCoreApplication::translate("RpPhoneList", "Work Tel"),
                114.300, 0.265, 15.346, true);
    headerLabel(columns, "RpLabel5", QCoreApplication::translate("RpPhoneList", "email"), 140.229,
                0.265, 9.790, true);

    // One heading for each letter as the user's language files names: É
    // and e under E.
    const QString initial = QStringLiteral("INITIAL(HomeQuery.Surname)");
    // The same expression is the group's break value and the heading's text, so the heading prints
    // each time the initial changes between rows.
    TRpGroup *group = report.addGroup(initial, 4.763);
    group->setName(QStringLiteral("RpGroup1"));
    auto *letter = place<TRpExpr>(group, "RpExpr1", 0.529, 0.529, 46.302, 3.969);
    letter->setExpression(initial);
    letter->setFont(arial(8, true));
    letter->setAutoSize(true);

    TRpBand *detail = report.addBand(rbDetail, 6.615);
    detail->setName(QStringLiteral("DetailBand1"));
    detail->setFont(arial(9));
    detail->frame().DrawTop = true;
    detail->frame().Width = 1;
    // The field names are the data set's own, such as "Work Tel" with its blank; Tel and Work Tel
    // sit at 1.323 from the top, the others at 1.058.
    field(detail, "RpDBText1", "Cell", 84.667, 1.058, 4.498);
    field(detail, "RpDBText2", "Surname", 0.529, 1.058, 4.498);
    field(detail, "RpDBText3", "Firstname", 30.956, 1.058, 4.498);
    field(detail, "RpDBText6", "Tel", 59.267, 1.323, 4.498);
    field(detail, "RpDBText4", "Work Tel", 114.565, 1.323, 4.498);
    field(detail, "RpDBText5", "Email", 139.965, 1.058, 4.233);

    LayoutParts::pageNumberFooter(report, QCoreApplication::translate("RpPhoneList", "Page "));

    // A long e-mail in the last column would otherwise run off the paper.
    report.setTextFence(&TRpCustomLabel::printableArea);
}

// The caller owns the returned report; the data set is only referred to and must outlive its runs.
std::unique_ptr<TReport> RpPhoneList::makeReport(ReportDataSet *data)
{
    auto report = std::make_unique<TReport>();
    buildLayout(*report);
    report->setDataSet(data);
    return report;
}

TfmRpTel::TfmRpTel(ReportDataSet *data, QWidget *parent)
    : TfmReportHolder("fmRpTel", &RpPhoneList::buildLayout, data, parent)
{
}
