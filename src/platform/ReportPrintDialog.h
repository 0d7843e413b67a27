#pragma once

#include <QPageRanges>
#include <QPrintDialog>

// The system's print dialog as a report's printer set-up uses it. Its "Pages"
// field takes a list such as 1,3,5-7 (within the report's pages), which the
// report then prints itself; the paper size is not offered, since every
// layout is made for its own paper (A4, or a label product's or envelope's).
class ReportPrintDialog : public QPrintDialog
{
    Q_OBJECT
public:
    ReportPrintDialog(QPrinter *printer, int pageCount, QWidget *parent = nullptr);

    void setVisible(bool visible) override;

public slots:
    void accept() override;

private:
    void lockPaperSize();
    int m_pageCount;
    QPageRanges m_preset;
};
