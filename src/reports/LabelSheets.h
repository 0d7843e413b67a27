#pragma once

#include "platform/FontValue.h"
#include "reports/LabelTemplate.h"

#include <QDialog>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class ReportDataSet;
class TReport;

// A label sheet drawn to scale: the paper and its labels, the labels before
// the first free one shown as used. A click on a label makes it the first free.
class LabelSheetDrawing : public QWidget
{
    Q_OBJECT
public:
    explicit LabelSheetDrawing(QWidget *parent = nullptr);
    void setProduct(const LabelTemplate *product);
    void setFirstLabel(int first);
    QSize sizeHint() const override;
    // The label (from 1) drawn at a point of the widget, or 0.
    int labelAt(const QPoint &point) const;
    // Where the label (from 1) is drawn, in the widget's pixels.
    QRectF labelRect(int label) const;

signals:
    void labelClicked(int label);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRectF paperRect() const;
    const LabelTemplate *m_product = nullptr;
    QVector<QRectF> m_labels;
    int m_first = 1;
};

// Reports > Address Labels > "Other Label Sheet...": a label product of
// gLabels' library found by brand, part or description, the first free label
// of a partly used sheet, copies and outlines; "Preview" runs the labels.
class TfmLabelSheets : public QDialog
{
    Q_OBJECT
public:
    TfmLabelSheets(ReportDataSet *data, const LabelLibrary &library, QWidget *parent = nullptr);
    ~TfmLabelSheets() override;

    // The address font: the labels' font as "Set labels font" leaves it.
    void setAddressFont(const FontValue &font) { m_font = font; }
    const LabelTemplate *product() const { return m_product; }
    // The report of the last preview (its run may be going on).
    TReport *report() const { return m_report.get(); }
    // Makes the report as the window is set and opens its preview; returns
    // when the preview is closed.
    void preview();

private:
    void fillList();
    void chooseRow();
    void setFirst(int first);

    ReportDataSet *m_data;
    const LabelLibrary &m_library;
    const LabelTemplate *m_product = nullptr;
    FontValue m_font;
    std::unique_ptr<TReport> m_report;
    bool m_inPreview = false;
    QLineEdit *m_search;
    QComboBox *m_paper;
    QListWidget *m_list;
    LabelSheetDrawing *m_drawing;
    QLabel *m_about;
    QSpinBox *m_first;
    QSpinBox *m_copies;
    QCheckBox *m_outline;
    QCheckBox *m_countryForm;
    QLabel *m_notice;
};
