#pragma once

#include "platform/FontValue.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class ReportDataSet;
class TReport;

// Reports > "Envelopes...": one envelope per person of the selection, of a
// standard or custom size, with the return address typed once and kept.
class TfmEnvelopes : public QDialog
{
    Q_OBJECT
public:
    explicit TfmEnvelopes(ReportDataSet *data, QWidget *parent = nullptr);
    ~TfmEnvelopes() override;

    // The report of the last preview.
    TReport *report() const { return m_report.get(); }
    // Keeps what was typed and opens the preview; returns when it closes.
    void preview();

private:
    void sizeChosen();
    void chooseFont();

    ReportDataSet *m_data;
    FontValue m_font;
    std::unique_ptr<TReport> m_report;
    bool m_inPreview = false;
    QComboBox *m_size;
    QDoubleSpinBox *m_width, *m_height;
    QCheckBox *m_printReturn;
    QPlainTextEdit *m_returnAddress;
    QCheckBox *m_countryForm;
    QLabel *m_fontName;
};
