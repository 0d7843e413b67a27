/*
 * Builds the mail-merge setup window: three steps (letter, names, merge), each a label beside a
 * button that only emits a signal, then the salutation choice and a tickable recipient list that
 * stays hidden until setRecipients first fills it. The salutation widgets mirror a
 * MergeFields::Greeting: setGreeting fills them, greeting reads them back, and a user edit that
 * leaves them different from the stored settings saves them and emits greetingChanged.
 * setRecipients ticks every person; unticked then gives the keys of those the user left out, and
 * tickAll ticks them all again.
 */
#include "mailmerge/MailMergeSetup.h"

#include "widgets/Pictures.h"
#include "widgets/WindowFont.h"

#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfmMailMergeSetup::TfmMailMergeSetup(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("fmMailMergeSetup"));
    setWindowTitle(tr("Varnel Mail Merge"));
    setWindowIcon(Pictures::programIcon());
    setFont(windowFont());
    // The window's background is filled with the Midlight colour set in the palette below.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Midlight));
    setPalette(pal);
    resize(310, 231);

    auto *outer = new QVBoxLayout(this);
    // No side or top margin, so the title band spans the full width; only the bottom keeps 8
    // pixels.
    outer->setContentsMargins(0, 0, 0, 8);
    outer->setSpacing(8);

    auto *titleBand = new QWidget(this);
    titleBand->setObjectName(QStringLiteral("Panel1"));
    titleBand->setFixedHeight(34);
    auto *titleRow = new QHBoxLayout(titleBand);
    titleRow->setContentsMargins(12, 0, 8, 0);
    auto *title = new QLabel(tr("Setup Mail Merge"), titleBand);
    title->setObjectName(QStringLiteral("Label1"));
    title->setFont(windowFont(14, true));
    titleRow->addWidget(title);
    outer->addWidget(titleBand);

    auto makeLabel = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setFont(windowFont(10));
        return l;
    };
    auto makeButton = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // Buttons keep a common minimum width of 88 unless their caption needs more, e.g. a
        // caption whose hint is 70 wide still gets 88.
        b->setMinimumWidth(std::max(88, b->sizeHint().width()));
        return b;
    };
    QLabel *letterLabel = makeLabel("Label2", tr("Select, edit or create letter:"));
    // Stored as "Select names && addresses:"; a label shows one ampersand.
    QLabel *namesLabel = makeLabel("Label3", tr("Select names & addresses:"));
    QLabel *mergeLabel = makeLabel("Label4", tr("Preview Merged Report:"));
    m_documentButton = makeButton("btnDocument", tr("&Document"));
    m_selectNamesButton = makeButton("btnMAilSearch", tr("&Select Names"));
    m_mergeButton = makeButton("btnMerge", tr("&Merge"));

    auto *rows = new QGridLayout;
    rows->setContentsMargins(12, 0, 12, 0);
    rows->setVerticalSpacing(10);
    rows->addWidget(letterLabel, 0, 0);
    rows->addWidget(m_documentButton, 0, 1);
    rows->addWidget(namesLabel, 1, 0);
    rows->addWidget(m_selectNamesButton, 1, 1);
    rows->addWidget(mergeLabel, 2, 0);
    rows->addWidget(m_mergeButton, 2, 1);
    rows->setColumnStretch(0, 1);
    outer->addLayout(rows);

    // The salutation line: the standard one, the first name only, or a line
    // of the user's own with fields; and the line for people without a name.
    auto *greetingRows = new QGridLayout;
    greetingRows->setContentsMargins(12, 0, 12, 0);
    m_salutation = new QComboBox(this);
    m_salutation->setObjectName(QStringLiteral("cbSalutation"));
    // The items must stay in the order of Greeting::Form, because the combo's index and the form
    // value are converted straight into each other in greeting, setGreeting and greetingEdited.
    m_salutation->addItems({tr("Dear Firstname Surname,"), tr("Dear Firstname,"),
                            tr("A line of my own:")});
    m_ownLine = new QLineEdit(this);
    m_ownLine->setObjectName(QStringLiteral("edOwnSalutation"));
    m_ownLine->setPlaceholderText(tr("Hello «Firstname»!"));
    m_ownLine->setAccessibleName(tr("Salutation of my own"));
    m_noNameLine = new QLineEdit(this);
    m_noNameLine->setObjectName(QStringLiteral("edNoNameSalutation"));
    QLabel *salutationLabel = makeLabel("Label5", tr("Salutation:"));
    salutationLabel->setBuddy(m_salutation);
    QLabel *noNameLabel = makeLabel("Label6", tr("Without a name:"));
    noNameLabel->setBuddy(m_noNameLine);
    greetingRows->addWidget(salutationLabel, 0, 0);
    greetingRows->addWidget(m_salutation, 0, 1);
    greetingRows->addWidget(m_ownLine, 1, 1);
    greetingRows->addWidget(noNameLabel, 2, 0);
    greetingRows->addWidget(m_noNameLine, 2, 1);
    greetingRows->setColumnStretch(1, 1);
    outer->addLayout(greetingRows);

    // After Select Names: who gets a letter.
    m_recipients = new QListWidget(this);
    m_recipients->setObjectName(QStringLiteral("lstRecipients"));
    m_recipients->setAccessibleName(tr("Recipients"));
    m_recipients->setVisible(false);
    auto *listRow = new QHBoxLayout;
    listRow->setContentsMargins(12, 0, 12, 0);
    listRow->addWidget(m_recipients);
    // The list takes the stretch, so the space added when the window grows goes to the recipients.
    outer->addLayout(listRow, 1);
    outer->addStretch(0);

    m_matchFontButton = makeButton("btnChangeFont", tr("Match Font"));
    m_helpButton = makeButton("btnHelp", tr("&Help"));
    m_helpButton->setIcon(Pictures::standard(QStyle::SP_DialogHelpButton, this));
    m_closeButton = makeButton("BitBtn1", tr("&Close"));
    m_closeButton->setIcon(Pictures::standard(QStyle::SP_DialogCloseButton, this));
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(12, 0, 12, 0);
    for (QPushButton *b : {m_matchFontButton, m_helpButton, m_closeButton})
        bottom->addWidget(b);
    outer->addLayout(bottom);

    // Tab order: Select Names, Merge, Document, Help, Close, Match Font.
    setTabOrder(m_selectNamesButton, m_mergeButton);
    setTabOrder(m_mergeButton, m_documentButton);
    setTabOrder(m_documentButton, m_helpButton);
    setTabOrder(m_helpButton, m_closeButton);
    setTabOrder(m_closeButton, m_matchFontButton);

    connect(m_documentButton, &QPushButton::clicked, this, &TfmMailMergeSetup::documentRequested);
    connect(m_selectNamesButton, &QPushButton::clicked, this,
            &TfmMailMergeSetup::recipientsRequested);
    connect(m_mergeButton, &QPushButton::clicked, this, &TfmMailMergeSetup::mergeRequested);
    connect(m_matchFontButton, &QPushButton::clicked, this, &TfmMailMergeSetup::matchFontRequested);
    connect(m_helpButton, &QPushButton::clicked, this, &TfmMailMergeSetup::helpRequested);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    // The stored greeting is loaded before the edit signals are connected, so filling the widgets
    // here neither saves nor emits anything.
    setGreeting(MergeFields::Greeting::fromSettings());
    connect(m_salutation, &QComboBox::currentIndexChanged, this,
            &TfmMailMergeSetup::greetingEdited);
    connect(m_ownLine, &QLineEdit::editingFinished, this, &TfmMailMergeSetup::greetingEdited);
    connect(m_noNameLine, &QLineEdit::editingFinished, this, &TfmMailMergeSetup::greetingEdited);
}

MergeFields::Greeting TfmMailMergeSetup::greeting() const
{
    MergeFields::Greeting g;
    // Relies on the combo's index matching the Form value one to one.
    g.form = MergeFields::Greeting::Form(m_salutation->currentIndex());
    g.ownLine = m_ownLine->text();
    g.noNameLine = m_noNameLine->text();
    return g;
}

void TfmMailMergeSetup::setGreeting(const MergeFields::Greeting &greeting)
{
    // setCurrentIndex below emits currentIndexChanged, which would run greetingEdited; the flag
    // makes that call return at once, so loading a greeting is never saved back as an edit.
    m_loading = true;
    m_salutation->setCurrentIndex(greeting.form);
    m_ownLine->setText(greeting.ownLine);
    m_noNameLine->setText(greeting.noNameLine);
    // The own line is editable only while "A line of my own" is chosen; its text is kept either
    // way.
    m_ownLine->setEnabled(greeting.form == MergeFields::Greeting::OwnLine);
    m_loading = false;
}

void TfmMailMergeSetup::greetingEdited()
{
    if (m_loading)
        return;
    // Done before the settings check, so the own line's enabling follows the combo even when the
    // greeting as a whole is unchanged.
    m_ownLine->setEnabled(m_salutation->currentIndex() == MergeFields::Greeting::OwnLine);
    const MergeFields::Greeting g = greeting();
    // editingFinished also fires when focus merely leaves an unchanged field; comparing with the
    // stored greeting keeps such events from saving or emitting.
    if (g == MergeFields::Greeting::fromSettings())
        return;
    g.save();
    emit greetingChanged();
}

void TfmMailMergeSetup::setRecipients(const QList<QPair<QString, QString>> &people)
{
    m_recipients->clear();
    for (const auto &p : people) {
        // The first of each pair is the text shown; the second is the key kept under Qt::UserRole
        // and returned by unticked.
        auto *item = new QListWidgetItem(p.first, m_recipients);
        // Not editable: the user can tick, untick and select a person but not change the name.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Checked);
        item->setData(Qt::UserRole, p.second);
    }
    // Only the first fill shows the list and grows the window to at least 420 pixels high, e.g.
    // 231 becomes 420 while 500 stays 500; later fills keep the user's size.
    if (!m_recipients->isVisible()) {
        m_recipients->setVisible(true);
        resize(width(), std::max(height(), 420));
    }
}

bool TfmMailMergeSetup::showsRecipients() const
{
    // isVisibleTo(this) answers whether the list is shown within this window, so it is true once
    // recipients were set even while the window itself is hidden.
    return m_recipients->isVisibleTo(this);
}

QSet<QString> TfmMailMergeSetup::unticked() const
{
    QSet<QString> keys;
    for (int i = 0; i < m_recipients->count(); ++i)
        if (m_recipients->item(i)->checkState() != Qt::Checked)
            keys.insert(m_recipients->item(i)->data(Qt::UserRole).toString());
    return keys;
}

void TfmMailMergeSetup::tickAll()
{
    for (int i = 0; i < m_recipients->count(); ++i)
        m_recipients->item(i)->setCheckState(Qt::Checked);
}
