/*
 * Adapts the print dialog to a report: the page range is held to 1..pageCount, printing to a file,
 * a selection or the current page is not offered, and the paper-size controls of the printer
 * properties are disabled. A list of several runs from an earlier set-up is put back into the
 * "Pages" field each time the dialog shows. accept parses that field itself, hands the dialog an
 * "all pages" choice, and only after acceptance puts the parsed ranges on the printer.
 */
#include "platform/ReportPrintDialog.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

ReportPrintDialog::ReportPrintDialog(QPrinter *printer, int pageCount, QWidget *parent)
    : QPrintDialog(printer, parent), m_pageCount(std::max(1, pageCount))
{
    setOption(QAbstractPrintDialog::PrintToFile, false);
    setOption(QAbstractPrintDialog::PrintSelection, false);
    // The raw count decides here: with no pages, no range can be given, while the limits still use
    // at least 1.
    setOption(QAbstractPrintDialog::PrintPageRange, pageCount > 0);
    setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    setMinMax(1, m_pageCount);
    // Only a list of more than one run is kept; 1,3,5-7 has three.
    if (printer->printRange() == QPrinter::PageRange && printer->pageRanges().toRangeList().size() > 1)
        m_preset = printer->pageRanges();
    // The printer's properties hold the paper size among other things: it is
    // locked at the layout's paper whenever they are opened.
    if (auto *properties = findChild<QPushButton *>(QStringLiteral("properties")))
        connect(properties, &QPushButton::pressed, this,
                [this] { QTimer::singleShot(0, this, [this] { lockPaperSize(); }); });
}

void ReportPrintDialog::setVisible(bool visible)
{
    QPrintDialog::setVisible(visible);
    // A list of pages chosen before shows in the "Pages" field again.
    auto *pages = findChild<QRadioButton *>(QStringLiteral("pagesRadioButton"));
    auto *field = findChild<QLineEdit *>(QStringLiteral("pagesLineEdit"));
    if (visible && pages && field && !m_preset.isEmpty()) {
        pages->setEnabled(true);
        pages->setChecked(true);
        field->setEnabled(true);
        field->setText(m_preset.toString());
    }
}

void ReportPrintDialog::lockPaperSize()
{
    // Every visible top-level window other than this one is searched, since the properties dialog
    // is a window of its own; its controls are found by object name.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w == this)
            continue;
        for (const char *name : {"pageSizeCombo", "pageWidth", "pageHeight", "unitCombo"})
            if (QWidget *c = w->findChild<QWidget *>(QLatin1String(name)))
                c->setEnabled(false);
    }
}

void ReportPrintDialog::accept()
{
    auto *pages = findChild<QRadioButton *>(QStringLiteral("pagesRadioButton"));
    auto *field = findChild<QLineEdit *>(QStringLiteral("pagesLineEdit"));
    auto *all = findChild<QRadioButton *>(QStringLiteral("printAll"));
    if (!pages || !field || !all || !pages->isChecked()) {
        QPrintDialog::accept();
        return;
    }
    // The list is the report's to print: the dialog takes it as all pages, and
    // the pages chosen are put on the printer afterwards.
    const QPageRanges ranges = QPageRanges::fromString(field->text().simplified().remove(' '));
    // With 10 pages, "5-12" fails on lastPage 12, and the dialog stays open after the error.
    if (ranges.isEmpty() || ranges.firstPage() < 1 || ranges.lastPage() > m_pageCount) {
        Platform::dialogs().message(
            this, MsgKind::Error,
            QCoreApplication::translate("ReportPrintDialog",
                                        "Pages are numbers from 1 to %1, separated by commas, "
                                        "and runs such as 5-7.")
                .arg(m_pageCount),
            false);
        return;
    }
    all->setChecked(true);
    QPrintDialog::accept();
    if (result() == QDialog::Accepted) {
        printer()->setPrintRange(QPrinter::PageRange);
        printer()->setPageRanges(ranges);
    } else {
        // On rejection the Pages choice is put back, so the dialog still shows what the user
        // picked.
        pages->setChecked(true);
    }
}
