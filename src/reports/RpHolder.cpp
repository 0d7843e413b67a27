/*
 * Builds the hidden windows that each own one built-in report. The base constructor creates the
 * report as its child, lets the layout function fill it and only then hands it the data set. The
 * label holder also keeps the sheet's address memo, found after layout, so its font and address
 * style can be changed later.
 */
#include "reports/RpHolder.h"

#include "reports/LabelSheet.h"
#include "reports/Report.h"
#include "reports/ReportControls.h"

TfmReportHolder::TfmReportHolder(const char *objectName, const Layout &layout, ReportDataSet *data,
                                 QWidget *parent)
    : QWidget(parent), m_report(new TReport(this))
{
    setObjectName(QString::fromLatin1(objectName));
    // The layout runs before the data set is set, on an empty report.
    layout(*m_report);
    m_report->setDataSet(data);
}

void TfmReportHolder::preview()
{
    m_report->Preview();
}

TfmLabelHolder::TfmLabelHolder(const char *objectName, const LabelSheet &sheet, ReportDataSet *data,
                               QWidget *parent)
    : TfmReportHolder(
          objectName, [&sheet](TReport &r) { sheet.buildLayout(r); }, data, parent),
      m_addressMemo(LabelLayouts::addressMemo(*report()))
{
}

FontValue TfmLabelHolder::addressFont() const
{
    return m_addressMemo->font();
}

void TfmLabelHolder::setAddressFont(const FontValue &font)
{
    m_addressMemo->setFont(font);
}

void TfmLabelHolder::setAddressStyle(const AddressStyle &style)
{
    LabelLayouts::setAddressStyle(*m_addressMemo, style);
}
