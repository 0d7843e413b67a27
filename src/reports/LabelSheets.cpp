/*
 * Two widgets for picking a label product and printing on it. LabelSheetDrawing draws the
 * product's paper scaled into the widget, with its labels numbered, and greys the labels before
 * the first free one; it emits labelClicked when a label is clicked. TfmLabelSheets lists the
 * library's products, filtered by a search text and a paper size, with recently used sheets first,
 * and shows the chosen one in the drawing. Its Preview builds the report with LabelProducts::make.
 * The drawing's click sets the first-label spin box, and the spin box's valueChanged sets the
 * drawing's first label, so the two stay in step.
 */
#include "reports/LabelSheets.h"

#include "platform/Guard.h"
#include "reports/LabelProduct.h"
#include "reports/LabelSheet.h"
#include "reports/PaperSettings.h"
#include "reports/Report.h"
#include "reports/ReportControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 8; // pixels around the drawn paper

} // namespace

LabelSheetDrawing::LabelSheetDrawing(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pbSheet"));
    setMinimumSize(220, 280);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Click the first free label of the sheet"));
    setAccessibleName(tr("The label sheet"));
}

QSize LabelSheetDrawing::sizeHint() const
{
    return QSize(300, 380);
}

// The label rectangles are cached in mm and the first free label goes back to 1; a null product
// leaves an empty drawing.
void LabelSheetDrawing::setProduct(const LabelTemplate *product)
{
    m_product = product;
    m_labels = product ? product->labelRects() : QVector<QRectF>();
    m_first = 1;
    update();
}

// The value is not checked here; the dialog's spin box limits it to 1 through the label count.
void LabelSheetDrawing::setFirstLabel(int first)
{
    m_first = first;
    update();
}

// Uses the smaller of the two scales, so the paper keeps its shape, and centres it. A 300 x 380
// widget with 210 x 297 paper gives min(1.352, 1.226) = 1.226, so the paper is drawn 257.4 x 364
// at (21.3, 8).
QRectF LabelSheetDrawing::paperRect() const
{
    if (!m_product)
        return {};
    const QSizeF paper = m_product->paper;
    const qreal scale = std::min((width() - 2 * kMargin) / paper.width(),
                                 (height() - 2 * kMargin) / paper.height());
    const QSizeF drawn = paper * scale;
    return QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn);
}

// Labels are numbered from 1; an out-of-range number gives an empty rectangle.
QRectF LabelSheetDrawing::labelRect(int label) const
{
    if (!m_product || label < 1 || label > m_labels.size())
        return {};
    const QRectF paper = paperRect();
    // The scale is worked out again from paperRect, so the labels always share the paper's scale.
    const qreal scale = paper.width() / m_product->paper.width();
    const QRectF &r = m_labels[label - 1];
    return QRectF(paper.topLeft() + r.topLeft() * scale, r.size() * scale);
}

// Returns the lowest-numbered label that contains the point, or 0 when there is none.
int LabelSheetDrawing::labelAt(const QPoint &point) const
{
    for (int i = 1; i <= m_labels.size(); ++i)
        if (labelRect(i).contains(point))
            return i;
    return 0;
}

void LabelSheetDrawing::mousePressEvent(QMouseEvent *event)
{
    // A click outside every label emits nothing.
    const int label = labelAt(event->position().toPoint());
    if (label > 0)
        emit labelClicked(label);
}

void LabelSheetDrawing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().window());
    if (!m_product)
        return;
    const QRectF paper = paperRect();
    // A translucent shadow 3 px down and right, drawn before the white paper covers most of it.
    p.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 60));
    p.fillRect(paper, Qt::white);
    p.setPen(QColor(0x90, 0x90, 0x90));
    p.drawRect(paper);
    const qreal scale = paper.width() / m_product->paper.width();
    const QRectF area = m_product->textArea();
    QFont small = font();
    // The font is a third of the first label's drawn height, between 7 and 12 px: a label drawn 30
    // px high gives 10 px. With no labels, value(0) is an empty rectangle, which gives 7 px.
    small.setPixelSize(std::max(7, int(std::min(m_labels.value(0).height() * scale / 3, 12.0))));
    p.setFont(small);
    for (int i = 1; i <= m_labels.size(); ++i) {
        const QRectF r = labelRect(i);
        // Labels before the first free one count as used and are filled grey; the first free one
        // gets the highlight colour and a 2 px pen.
        const bool used = i < m_first;
        const bool first = i == m_first;
        p.setPen(QPen(first ? palette().highlight().color() : QColor(0x60, 0x60, 0x60),
                      first ? 2 : 1));
        p.setBrush(used ? QBrush(QColor(0xd8, 0xd8, 0xd8), Qt::SolidPattern) : QBrush(Qt::white));
        if (m_product->shape == LabelTemplate::Rectangle)
            p.drawRoundedRect(r, m_product->cornerRadius * scale, m_product->cornerRadius * scale);
        else
            p.drawEllipse(r);
        // The text area is placed relative to the label's top-left corner and scaled with it, and
        // is drawn only on free labels.
        if (!used) {
            // Where the address goes.
            p.setPen(QPen(QColor(0xb0, 0xc8, 0xe8), 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(r.topLeft() + area.topLeft() * scale, area.size() * scale));
        }
        // The number is drawn only where the label is at least 14 px wide and 10 px high on
        // screen.
        if (r.height() >= 10 && r.width() >= 14) {
            p.setPen(used ? QColor(0x90, 0x90, 0x90) : QColor(0x30, 0x30, 0x30));
            p.drawText(r, Qt::AlignCenter, QString::number(i));
        }
    }
}

TfmLabelSheets::TfmLabelSheets(ReportDataSet *data, const LabelLibrary &library, QWidget *parent)
    : QDialog(parent), m_data(data), m_library(library), m_font(LabelProducts::defaultFont())
{
    setObjectName(QStringLiteral("fmLabelSheets"));
    setWindowTitle(tr("Other Label Sheet"));

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("edSearch"));
    m_search->setPlaceholderText(tr("Brand, part number or description, such as 5160 or L7163"));
    m_search->setClearButtonEnabled(true);
    m_paper = new QComboBox(this);
    m_paper->setObjectName(QStringLiteral("cbPaper"));
    // Empty data means the search is not limited to any paper.
    m_paper->addItem(tr("Any paper"), QString());
    QStringList papers;
    for (const LabelTemplate &t : m_library.templates)
        if (!papers.contains(t.paperId) && t.paperId != QLatin1String("Other"))
            papers << t.paperId;
    // The common sizes first.
    for (const QString &common : {QStringLiteral("US-Letter"), QStringLiteral("A4")})
        if (papers.removeAll(common))
            papers.prepend(common);
    // By here A4 comes first and US-Letter second, when present, followed by the other papers in
    // the order the library holds them; "Other" is added last.
    for (const QString &id : std::as_const(papers)) {
        QString name = id;
        // The shown name is the paperName of the first template with that id, or the id itself
        // when none is found.
        for (const LabelTemplate &t : m_library.templates)
            if (t.paperId == id) {
                name = t.paperName;
                break;
            }
        m_paper->addItem(name, id);
    }
    m_paper->addItem(tr("Other sizes"), QStringLiteral("Other"));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lbProducts"));
    m_list->setMinimumWidth(320);
    m_about = new QLabel(this);
    m_about->setObjectName(QStringLiteral("lbAbout"));
    m_about->setWordWrap(true);
    m_drawing = new LabelSheetDrawing(this);

    m_first = new QSpinBox(this);
    m_first->setObjectName(QStringLiteral("seFirst"));
    // The range stays 1 to 1 until chooseRow widens it to the chosen product's label count.
    m_first->setRange(1, 1);
    m_copies = new QSpinBox(this);
    m_copies->setObjectName(QStringLiteral("seCopies"));
    m_copies->setRange(1, LabelProducts::kMaxCopies);
    m_outline = new QCheckBox(tr("Draw the outline of every label (a test print on plain paper)"),
                              this);
    m_outline->setObjectName(QStringLiteral("cbOutline"));
    m_countryForm = new QCheckBox(tr("Write each address in its country's form"), this);
    m_countryForm->setObjectName(QStringLiteral("cbCountryForm"));
    m_countryForm->setChecked(true);
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("lbNotice"));
    m_notice->setWordWrap(true);
    m_notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // An empty library gets the install hint; otherwise the count of unreadable files is shown,
    // with the first 20 of them in the tooltip.
    if (m_library.templates.isEmpty()) {
        m_notice->setText(
            tr("No label products were found. gLabels' library of label products comes with "
               "the glabels-data package (sudo apt install glabels-data); templates of your "
               "own go in ~/.config/libglabels/templates."));
    } else if (!m_library.problems.isEmpty()) {
        m_notice->setText(tr("Template files or products that could not be read are left out "
                             "(%1); the tooltip names them.")
                              .arg(m_library.problems.size()));
        m_notice->setToolTip(m_library.problems.mid(0, 20).join(QLatin1Char('\n')));
    }
    // Hidden when neither case set a text.
    m_notice->setVisible(!m_notice->text().isEmpty());

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *previewButton = buttons->addButton(tr("&Preview"), QDialogButtonBox::AcceptRole);
    previewButton->setObjectName(QStringLiteral("btnPreview"));
    QPushButton *closeButton = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("btnClose"));

    auto *left = new QVBoxLayout;
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_paper);
    left->addLayout(searchRow);
    left->addWidget(m_list, 1);
    left->addWidget(m_about);
    left->addWidget(m_notice);
    auto *options = new QFormLayout;
    options->addRow(tr("&First free label:"), m_first);
    options->addRow(tr("Labels for &each person:"), m_copies);
    left->addLayout(options);
    left->addWidget(m_outline);
    left->addWidget(m_countryForm);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(m_drawing, 1);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(columns, 1);
    outer->addWidget(buttons);

    connect(m_search, &QLineEdit::textChanged, this, &TfmLabelSheets::fillList);
    connect(m_paper, &QComboBox::currentIndexChanged, this, &TfmLabelSheets::fillList);
    connect(m_list, &QListWidget::currentRowChanged, this, &TfmLabelSheets::chooseRow);
    connect(m_drawing, &LabelSheetDrawing::labelClicked, this, &TfmLabelSheets::setFirst);
    connect(m_first, &QSpinBox::valueChanged, m_drawing, &LabelSheetDrawing::setFirstLabel);
    connect(previewButton, &QPushButton::clicked, this, [this] { guarded(this, [this] { preview(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this] { guarded(this, [this] { preview(); }); });
    // Fills the list and selects a row, which runs chooseRow through currentRowChanged.
    fillList();
    resize(760, 520);
}

TfmLabelSheets::~TfmLabelSheets() = default;

void TfmLabelSheets::fillList()
{
    // The current product is remembered by name, so the same product is selected again after the
    // refill.
    const QString keep = m_product ? m_product->name() : QString();
    // Signals are off so that clearing and refilling do not run chooseRow part way through.
    m_list->blockSignals(true);
    m_list->clear();
    const QVector<const LabelTemplate *> found =
        m_library.search(m_search->text(), m_paper->currentData().toString());
    // The products used last head the list while nothing is searched for.
    QVector<const LabelTemplate *> shown;
    // Recent sheets head the list only while the search is empty, and only those the paper filter
    // also lets through.
    if (m_search->text().trimmed().isEmpty()) {
        for (const QString &name : PaperSettings::recentSheets())
            if (const LabelTemplate *t = m_library.find(name))
                if (found.contains(t))
                    shown << t;
    }
    // The first recent rows are set in bold below.
    const int recent = int(shown.size());
    for (const LabelTemplate *t : found)
        if (!shown.contains(t))
            shown << t;
    // A long list is cut: a search narrows it.
    constexpr int kShown = 2000;
    // No more than 2000 rows are shown.
    for (int i = 0; i < shown.size() && i < kShown; ++i) {
        const LabelTemplate *t = shown[i];
        QString text = QStringLiteral("%1  —  %2 (%3, %4 a sheet)")
                           .arg(t->name(), t->description, t->paperName)
                           .arg(t->labelCount());
        auto *item = new QListWidgetItem(text, m_list);
        // The template's address goes into the item as quintptr, and chooseRow and the loop below
        // turn it back into a pointer.
        item->setData(Qt::UserRole, QVariant::fromValue(quintptr(t)));
        if (i < recent) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
            item->setToolTip(tr("Used lately"));
        }
    }
    m_list->blockSignals(false);
    // Falls back to the first row when the kept product is no longer listed.
    int row = 0;
    for (int i = 0; i < m_list->count(); ++i)
        if (reinterpret_cast<const LabelTemplate *>(
                m_list->item(i)->data(Qt::UserRole).value<quintptr>())
                ->name() == keep)
            row = i;
    // After the silent clear the current row is -1, so choosing a row emits currentRowChanged. An
    // empty list makes no change, so chooseRow is called by hand.
    m_list->setCurrentRow(m_list->count() ? row : -1);
    if (!m_list->count())
        chooseRow();
}

void TfmLabelSheets::chooseRow()
{
    QListWidgetItem *item = m_list->currentItem();
    m_product = item ? reinterpret_cast<const LabelTemplate *>(
                           item->data(Qt::UserRole).value<quintptr>())
                     : nullptr;
    m_drawing->setProduct(m_product);
    // At least 1, even for a product with no labels; setting the value to 1 also redraws the
    // drawing through valueChanged.
    m_first->setRange(1, m_product ? std::max(1, m_product->labelCount()) : 1);
    m_first->setValue(1);
    if (!m_product) {
        // With an empty library the notice explains already, so this stays blank.
        m_about->setText(m_library.templates.isEmpty() ? QString() : tr("No product matches."));
        return;
    }
    const LabelTemplate &t = *m_product;
    const QString shape = t.shape == LabelTemplate::Round     ? tr("round, %1 mm across")
                          : t.shape == LabelTemplate::Ellipse ? tr("oval, %1 x %2 mm")
                                                              : tr("%1 x %2 mm");
    // %n takes the plural from the label count; %4 is the sentence naming an equivalent product,
    // or nothing.
    m_about->setText(tr("%1: %n label(s), %2, on %3.%4", nullptr, t.labelCount())
                         .arg(t.name())
                         .arg(shape.arg(t.width, 0, 'f', 1).arg(t.height, 0, 'f', 1))
                         .arg(t.paperName)
                         .arg(t.equivOf.isEmpty() ? QString()
                                                  : tr(" The same as %1 %2.").arg(t.brand, t.equivOf)));
}

void TfmLabelSheets::setFirst(int first)
{
    m_first->setValue(first);
}

void TfmLabelSheets::preview()
{
    // One preview at a time: its report lives until the preview closes.
    if (!m_product || m_inPreview)
        return;
    LabelPrintOptions options;
    options.firstLabel = m_first->value();
    options.copies = m_copies->value();
    options.outline = m_outline->isChecked();
    options.address.countryForm = m_countryForm->isChecked();
    options.address.homeCode = PaperSettings::homeCountry();
    const QString name = m_product->name();
    m_report = LabelProducts::make(*m_product, m_data, options);
    // Set after make, because buildLayout gives the memo the default font.
    LabelLayouts::addressMemo(*m_report)->setFont(m_font);
    // Recorded before the preview opens, so this sheet heads the list the next time the search is
    // empty.
    PaperSettings::noteSheetUsed(name);
    m_inPreview = true;
    // Done's destructor clears m_inPreview when preview returns, also when Preview leaves by an
    // exception.
    const struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_inPreview};
    m_report->Preview();
}
