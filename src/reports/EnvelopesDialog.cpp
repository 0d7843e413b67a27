/*
 * Dialog that builds envelope reports. It collects a size, which is either a standard one or a
 * custom width and height, plus an optional return address, the address style and a font. On
 * Preview it saves the choices in PaperSettings, builds the report with Envelopes::make and shows
 * it. The constructor restores the last saved return address, check box and size. The "Custom
 * size" entry is marked by empty item data, and sizeChosen enables the spin boxes only for it.
 * m_report keeps the last report after its preview closes, so report() can return it.
 */
#include "reports/EnvelopesDialog.h"

#include "platform/Guard.h"
#include "platform/Platform.h"
#include "reports/Envelope.h"
#include "reports/PaperSettings.h"
#include "reports/Report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmEnvelopes::TfmEnvelopes(ReportDataSet *data, QWidget *parent)
    : QDialog(parent), m_data(data), m_font(Envelopes::defaultFont())
{
    setObjectName(QStringLiteral("fmEnvelopes"));
    setWindowTitle(tr("Envelopes"));

    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("cbSize"));
    // Each item's data is the size's name, which preview hands back to Envelopes::find; the text
    // also shows the sides, as in "DL (220.0 x 110.0 mm)".
    for (const EnvelopeSize &s : Envelopes::sizes())
        m_size->addItem(tr("%1 (%2 x %3 mm)")
                            .arg(s.name)
                            .arg(s.longSide, 0, 'f', 1)
                            .arg(s.shortSide, 0, 'f', 1),
                        s.name);
    // Empty data marks the custom entry, so findData on a saved empty name selects it again.
    m_size->addItem(tr("Custom size"), QString());
    m_width = new QDoubleSpinBox(this);
    m_width->setObjectName(QStringLiteral("seWidth"));
    m_height = new QDoubleSpinBox(this);
    m_height->setObjectName(QStringLiteral("seHeight"));
    for (QDoubleSpinBox *b : {m_width, m_height}) {
        // The same 80 to 400 mm range that Envelopes::find accepts for a typed custom size.
        b->setRange(80, 400);
        b->setDecimals(1);
        b->setSuffix(tr(" mm"));
    }
    // Custom width and height are not saved, so they start here each time the dialog opens.
    m_width->setValue(220);
    m_height->setValue(110);
    auto *custom = new QHBoxLayout;
    custom->addWidget(m_width);
    custom->addWidget(new QLabel(tr("by"), this));
    custom->addWidget(m_height);
    custom->addStretch();

    m_printReturn = new QCheckBox(tr("Print my &return address at the top left:"), this);
    m_printReturn->setObjectName(QStringLiteral("cbReturnAddress"));
    m_returnAddress = new QPlainTextEdit(this);
    m_returnAddress->setObjectName(QStringLiteral("meReturnAddress"));
    m_returnAddress->setTabChangesFocus(true);
    m_returnAddress->setPlaceholderText(tr("Your name\nStreet\nTown and post code"));
    // Six text lines high.
    m_returnAddress->setFixedHeight(m_returnAddress->fontMetrics().lineSpacing() * 6);
    m_countryForm = new QCheckBox(tr("Write each address in its country's form"), this);
    m_countryForm->setObjectName(QStringLiteral("cbCountryForm"));
    m_countryForm->setChecked(true);
    m_fontName = new QLabel(this);
    m_fontName->setObjectName(QStringLiteral("lbFont"));
    auto *fontButton = new QPushButton(tr("&Font..."), this);
    fontButton->setObjectName(QStringLiteral("btnFont"));
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(m_fontName, 1);
    fontRow->addWidget(fontButton);
    auto *feed = new QLabel(
        tr("The envelopes are printed laid across, one a page. Most printers take them in the "
           "manual or envelope feed, printed side up and the short edge first, the flap on the "
           "left; your printer's manual says how it wants them. A test on plain paper, held "
           "against an envelope, shows where the address will fall."),
        this);
    feed->setObjectName(QStringLiteral("lbFeed"));
    feed->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *previewButton = buttons->addButton(tr("&Preview"), QDialogButtonBox::AcceptRole);
    previewButton->setObjectName(QStringLiteral("btnPreview"));
    QPushButton *closeButton = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("btnClose"));

    auto *form = new QFormLayout;
    form->addRow(tr("&Size:"), m_size);
    form->addRow(tr("Custom size:"), custom);
    form->addRow(tr("Address font:"), fontRow);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(form);
    outer->addWidget(m_printReturn);
    outer->addWidget(m_returnAddress);
    outer->addWidget(m_countryForm);
    outer->addWidget(feed);
    outer->addStretch();
    outer->addWidget(buttons);

    // What was typed and chosen last time.
    m_returnAddress->setPlainText(PaperSettings::returnAddress());
    m_printReturn->setChecked(PaperSettings::printReturnAddress());
    // A saved name that is no longer in the list gives -1, and the first entry is chosen instead.
    const int known = m_size->findData(PaperSettings::envelopeSize());
    m_size->setCurrentIndex(known >= 0 ? known : 0);

    connect(m_size, &QComboBox::currentIndexChanged, this, &TfmEnvelopes::sizeChosen);
    connect(fontButton, &QPushButton::clicked, this, &TfmEnvelopes::chooseFont);
    connect(previewButton, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { preview(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // setCurrentIndex ran before the signal was connected, so the spin boxes' enabled state is set
    // here by hand.
    sizeChosen();
    m_fontName->setText(QStringLiteral("%1 %2").arg(m_font.font.family()).arg(m_font.font.pointSizeF()));
    // 480 pixels wide, with the layout's own preferred height.
    resize(480, sizeHint().height());
}

TfmEnvelopes::~TfmEnvelopes() = default;

void TfmEnvelopes::sizeChosen()
{
    // Only the custom entry has empty data.
    const bool custom = m_size->currentData().toString().isEmpty();
    m_width->setEnabled(custom);
    m_height->setEnabled(custom);
}

void TfmEnvelopes::chooseFont()
{
    // The font dialog works on a copy, so a cancel leaves m_font and the label unchanged.
    FontValue chosen = m_font;
    if (!Platform::dialogs().chooseFont(this, chosen))
        return;
    m_font = chosen;
    m_fontName->setText(QStringLiteral("%1 %2").arg(m_font.font.family()).arg(m_font.font.pointSizeF()));
}

void TfmEnvelopes::preview()
{
    // Preview returns only when the preview closes. Without this flag, a second click while it is
    // open would rebuild and replace m_report under the running preview.
    if (m_inPreview)
        return;
    EnvelopeSize size;
    const QString name = m_size->currentData().toString();
    // Custom: the long side is the larger spin box value, so 110 by 220 gives the same envelope as
    // 220 by 110; the name is "220 x 110 mm" as typed.
    if (name.isEmpty())
        size = {tr("%1 x %2 mm").arg(m_width->value()).arg(m_height->value()),
                std::max(m_width->value(), m_height->value()),
                std::min(m_width->value(), m_height->value())};
    else
        Envelopes::find(name, &size);
    EnvelopeOptions options;
    options.font = m_font;
    // Unchecked leaves returnAddress empty, and make then adds no return label.
    if (m_printReturn->isChecked())
        options.returnAddress = Envelopes::returnAddressLines(m_returnAddress->toPlainText());
    options.address.countryForm = m_countryForm->isChecked();
    options.address.homeCode = PaperSettings::homeCountry();
    // Typed once, kept for the next time.
    PaperSettings::setReturnAddress(m_returnAddress->toPlainText().trimmed());
    PaperSettings::setPrintReturnAddress(m_printReturn->isChecked());
    // A custom size is saved as an empty name, so the dialog reopens at "Custom size".
    PaperSettings::setEnvelopeSize(name);
    // The previous report is destroyed only here, while no preview is open.
    m_report = Envelopes::make(size, m_data, options);
    m_inPreview = true;
    // Done's destructor clears m_inPreview when preview returns, also when Preview leaves by an
    // exception.
    const struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_inPreview};
    // Blocks until the preview closes.
    m_report->Preview();
}
