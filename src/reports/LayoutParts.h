#pragma once

#include "reports/Report.h"
#include "reports/ReportBands.h"
#include "reports/ReportControls.h"

#include <QString>

// Pieces the built-in list layouts are made of.
namespace LayoutParts {

// A control of the band at its place (mm), named as the layout names it.
template <typename Control>
Control *place(TRpCustomBand *band, const char *name, qreal left, qreal top, qreal width,
               qreal height)
{
    auto *c = band->addControl<Control>(left, top, width, height);
    c->setName(QString::fromLatin1(name));
    return c;
}

// The page footer with the page number at the right: "Page 3".
inline void pageNumberFooter(TReport &report, const QString &caption)
{
    TRpBand *footer = report.addBand(rbPageFooter, 6.085);
    footer->setName(QStringLiteral("PageFooterBand1"));
    auto *number = place<TRpSysData>(footer, "RpSysData1", 0, 0, 10, 3.969);
    number->setData(rpsPageNumber);
    number->setText(caption);
    number->setAutoSize(true);
    number->setAlignment(taRightJustify);
    number->setAlignToBand(true);
}

} // namespace LayoutParts
