#include "entry/HomeFormView.h"
#include "widgets/Pictures.h"

#include "dbaware/DBEdit.h"
#include "dbaware/DBMemo.h"
#include "dbaware/DBNavigator.h"
#include "dbaware/DataSource.h"

#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/Platform.h"
#include "widgets/Hints.h"
#include "widgets/WindowFont.h"
#include "widgets/WindowPlacement.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The client area's size; setFixedSize pins the window to it, and restorePlace lifts only the
// maximum when it restores a maximized window.
constexpr int kClientWidth = 329;
constexpr int kClientHeight = 435;

// Gives each label an object name so it can be found by name later, as the Village label is below.
QLabel *label(QWidget *parent, const QString &text, const char *name)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

TfmHomeForm::TfmHomeForm(BookQuery *query, const QWidget *frameStandIn, QWidget *parent)
    : QWidget(parent), m_frameStandIn(frameStandIn)
{
    setObjectName(QStringLiteral("fmHomeForm"));
    setWindowTitle(tr("Varnel 3 Form View"));
    // CustomizeWindowHint drops the default frame buttons, so only the title, system menu,
    // minimize and close buttons listed here are asked for.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Set before charWidth is measured from fontMetrics, so the field widths follow this font.
    setFont(windowFont(8, false, QStringLiteral("Arial")));
    setFixedSize(kClientWidth, kClientHeight);

    m_source = new DataSource(query, this);
    m_source->setObjectName(QStringLiteral("dsFormView"));
    using namespace AddressFields;
    // Every DBEdit is made through this lambda so that it is bound to m_source and named.
    auto edit = [this](QWidget *parent, int field, const char *name) {
        auto *e = new DBEdit(m_source, field, parent);
        e->setObjectName(QLatin1String(name));
        return e;
    };

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Top band: the three name fields, each under its label.
    auto *nameBand = new QWidget(this);
    nameBand->setObjectName(QStringLiteral("Panel3"));
    nameBand->setFixedHeight(46);
    auto *names = new QGridLayout(nameBand);
    names->setContentsMargins(6, 3, 6, 3);
    names->setHorizontalSpacing(6);
    names->setVerticalSpacing(1);
    DBEdit *firstName = edit(nameBand, Firstname, "DBEdit2");
    DBEdit *middleName = edit(nameBand, Midname, "DBEdit3");
    DBEdit *surname = edit(nameBand, Surname, "DBEdit1");
    setHint(surname, tr("You must complete this field"));
    const std::pair<QString, DBEdit *> top[] = {{tr("Firstname"), firstName},
                                                {tr("Midname"), middleName},
                                                {tr("Surname"), surname}};
    // Label1 to Label3 go in row 0 over their edits in row 1, one column per name, and setBuddy
    // ties each label to its field.
    for (int i = 0; i < 3; ++i) {
        QLabel *l = label(nameBand, top[i].first, ("Label" + std::to_string(i + 1)).c_str());
        l->setBuddy(top[i].second);
        names->addWidget(l, 0, i);
        names->addWidget(top[i].second, 1, i);
    }
    outer->addWidget(nameBand);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));

    auto *firstPage = new QWidget;
    firstPage->setObjectName(QStringLiteral("TabSheet1"));
    auto *p1 = new QGridLayout(firstPage);
    p1->setContentsMargins(8, 10, 8, 8);
    p1->setHorizontalSpacing(8);
    p1->setVerticalSpacing(5);
    struct Row
    {
        const char *text;
        int field;
        const char *name;
        int chars; // width of the field, in characters
    };
    // The texts are only marked for translation here; tr is applied when each label is made. chars
    // sets a field's fixed width, and 0 lets Email fill the stretched column.
    const Row page1[] = {
        {QT_TR_NOOP("Address1"), Address1, "DBEdit4", 30},  {QT_TR_NOOP("Address2"), Address2, "DBEdit5", 30},
        {QT_TR_NOOP("Village"), A3_Village, "DBEdit6", 24}, {QT_TR_NOOP("Town"), Town, "DBEdit7", 24},
        {QT_TR_NOOP("County"), County, "DBEdit8", 24},      {QT_TR_NOOP("PostCode"), PostCode, "DBEdit9", 12},
        {QT_TR_NOOP("Country"), Country, "DBEdit10", 30},   {QT_TR_NOOP("Tel"), Tel, "DBEdit11", 18},
        {QT_TR_NOOP("Cell"), Cell, "DBEdit12", 18},         {QT_TR_NOOP("Email"), Email, "DBEdit13", 0},
    };
    QList<QWidget *> pageOneFields;
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('n'));
    int r = 0;
    // When i reaches 7 an empty 8-pixel row is put in first, so Address1 to Country sit in rows 0
    // to 6, Tel and Cell in 8 and 9, Email in 10, and r ends at 11, the row that takes the spare
    // height.
    for (int i = 0; i < 10; ++i) {
        if (i == 7) { // a small gap before the telephone numbers
            p1->setRowMinimumHeight(r, 8);
            ++r;
        }
        // Each label is named lb plus its edit's name, for example lbDBEdit6 for the Village row;
        // the findChild call after the loop depends on that name, and if it finds nothing the call
        // chained on it gets a null pointer.
        QLabel *l = label(firstPage, tr(page1[i].text),
                          (std::string("lb") + page1[i].name).c_str());
        DBEdit *e = edit(firstPage, page1[i].field, page1[i].name);
        pageOneFields << e;
        l->setBuddy(e);
        p1->addWidget(l, r, 0);
        if (page1[i].chars > 0) {
            // The width is chars times the width of 'n' plus 8: with an 'n' of 6 pixels, a
            // 30-character address field is 30 * 6 + 8 = 188 pixels wide.
            e->setFixedWidth(page1[i].chars * charWidth + 8);
            p1->addWidget(e, r, 1, Qt::AlignLeft);
        } else {
            p1->addWidget(e, r, 1); // the widest field
        }
        ++r;
    }
    // A hint for the status bar only.
    firstPage->findChild<QLabel *>(QStringLiteral("lbDBEdit6"))
        ->setStatusTip(tr("Suburb, ward, extra address line"));
    p1->setColumnStretch(1, 1);
    p1->setRowStretch(r, 1);
    m_pages->addTab(firstPage, tr("Name Address Phones"));

    auto *secondPage = new QWidget;
    secondPage->setObjectName(QStringLiteral("TabSheet2"));
    auto *p2 = new QGridLayout(secondPage);
    p2->setContentsMargins(8, 10, 8, 8);
    p2->setHorizontalSpacing(8);
    p2->setVerticalSpacing(5);
    QLabel *notesLabel = label(secondPage, tr("Notes"), "lbDBMemo1");
    auto *notes = new DBMemo(m_source, Notes, secondPage);
    notes->setObjectName(QStringLiteral("DBMemo1"));
    // Tab moves on to the next field instead of typing a tab character into the notes.
    notes->setTabChangesFocus(true);
    notes->setFixedHeight(150);
    notesLabel->setBuddy(notes);
    p2->addWidget(notesLabel, 0, 0, Qt::AlignTop);
    // The notes span columns 1 to 3 of row 0, and their label is aligned to the top of that tall
    // row.
    p2->addWidget(notes, 0, 1, 1, 3);
    DBEdit *birthday = edit(secondPage, Birthday, "DBEdit14");
    DBEdit *workplace = edit(secondPage, Workplace, "DBEdit15");
    DBEdit *workTel = edit(secondPage, WorkTel, "DBEdit16");
    DBEdit *flag = edit(secondPage, Flag, "DBEdit17");
    DBEdit *flag2 = edit(secondPage, Flag2, "DBEdit18");
    setHint(flag, tr("Use to select records for lists etc."));
    birthday->setFixedWidth(18 * charWidth);
    workTel->setFixedWidth(18 * charWidth);
    for (DBEdit *e : {flag, flag2})
        e->setFixedWidth(8 * charWidth);
    const std::pair<QString, DBEdit *> page2[] = {{tr("Birthday"), birthday},
                                                  {tr(" Workplace"), workplace},
                                                  {tr(" Work Tel"), workTel}};
    for (int i = 0; i < 3; ++i) {
        QLabel *l = label(secondPage, page2[i].first,
                          ("lb" + page2[i].second->objectName().toStdString()).c_str());
        l->setBuddy(page2[i].second);
        p2->addWidget(l, i + 1, 0);
        // Rows 1 to 3 span columns 1 to 3; Workplace, the second, keeps the default alignment and
        // fills the span, while the other two stay to the left at their fixed widths.
        p2->addWidget(page2[i].second, i + 1, 1, 1, 3, i == 1 ? Qt::Alignment() : Qt::AlignLeft);
    }
    QLabel *flagLabel = label(secondPage, tr("Flags 1"), "lbDBEdit17");
    QLabel *flag2Label = label(secondPage, tr("Flag 2"), "lbDBEdit18");
    flagLabel->setBuddy(flag);
    flag2Label->setBuddy(flag2);
    // The first flag, a 12-pixel gap, the second flag's label and field, then a stretch keep the
    // pair at the left of row 4.
    auto *flags = new QHBoxLayout;
    flags->setSpacing(8);
    flags->addWidget(flag);
    flags->addSpacing(12);
    flags->addWidget(flag2Label);
    flags->addWidget(flag2);
    flags->addStretch(1);
    p2->addWidget(flagLabel, 4, 0);
    p2->addLayout(flags, 4, 1, 1, 3);
    // Column 3 and row 5 take the spare width and height, so the columns and rows before them keep
    // their natural size.
    p2->setColumnStretch(3, 1);
    p2->setRowStretch(5, 1);
    m_pages->addTab(secondPage, tr("More Info"));
    outer->addWidget(m_pages, 1);

    auto *buttonBand = new QWidget(this);
    buttonBand->setObjectName(QStringLiteral("Panel2"));
    buttonBand->setFixedHeight(39);
    auto *bottom = new QHBoxLayout(buttonBand);
    bottom->setContentsMargins(6, 6, 6, 6);
    // Nine buttons, without Refresh; the hints pair with the buttons by position, so both lists
    // must keep the same order.
    auto *navigator = new DBNavigator(
        m_source,
        {DBNavigator::First, DBNavigator::Prior, DBNavigator::Next, DBNavigator::Last,
         DBNavigator::Insert, DBNavigator::Delete, DBNavigator::Edit, DBNavigator::Post,
         DBNavigator::Cancel},
        {tr("First record"), tr("Prior record"),
         tr("Next record"), tr("Last record"),
         tr("Insert record"), tr("Delete record"),
         tr("Edit record"), tr("Post edit"), tr("Cancel edit")},
        buttonBand);
    navigator->setObjectName(QStringLiteral("DBNavigator1"));
    // 24 pixels for each of the nine buttons.
    navigator->setFixedWidth(9 * 24);
    // The record is deleted only when this confirm message returns true.
    navigator->confirmDelete = [this] {
        return Platform::dialogs().message(this, MsgKind::Confirm, tr("Delete record?"),
                                           true);
    };
    bottom->addWidget(navigator);
    bottom->addStretch(1);
    auto *closeButton = new QPushButton(Pictures::standard(QStyle::SP_DialogCloseButton, this),
                                        tr("&Close"), buttonBand);
    closeButton->setObjectName(QStringLiteral("BitBtn1"));
    // close sends a close event, so closing with this button also saves the window's place.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(closeButton);
    outer->addWidget(buttonBand);

    // Tab order: the page tabs, the fields of the pages, the close button,
    // then the name fields at the top.
    const QList<QWidget *> order =
        QList<QWidget *>{m_pages} + pageOneFields +
        QList<QWidget *>{notes, birthday,    workplace, workTel,    flag,
                         flag2, closeButton, firstName, middleName, surname};
    // Each widget is linked to the one before it, so Tab goes from every widget in the list to the
    // next one.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

QSize TfmHomeForm::frameExtra() const
{
    // The size the desktop's frame adds; before this window has had a frame,
    // the stand-in's (same desktop, same kind of frame) is taken.
    QSize extra = WindowPlacement::outerGeometry(this).size() - size();
    if (extra.isEmpty() && m_frameStandIn && m_frameStandIn->isVisible())
        extra = WindowPlacement::outerGeometry(m_frameStandIn).size() - m_frameStandIn->size();
    // Clamped so that neither side is negative.
    return extra.expandedTo(QSize(0, 0));
}

void TfmHomeForm::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Only a show asked for by the program restores the place; a spontaneous show from the window
    // system, such as coming back from minimized, leaves the window where it is.
    if (!e->spontaneous())
        guarded(this, [this] { restorePlace(); });
}

void TfmHomeForm::closeEvent(QCloseEvent *e)
{
    // A settings file that cannot be written is reported; the window closes all the same.
    guarded(this, [this] { savePlace(); });
    // Accepted whatever guarded reports, so a failed save never keeps the window open.
    e->accept();
}

void TfmHomeForm::changeEvent(QEvent *e)
{
    // The base class runs first; then each activation of the window sets the first page again,
    // whatever page was left open.
    QWidget::changeEvent(e);
    // Every activation starts on the first page.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        m_pages->setCurrentIndex(0);
}

void TfmHomeForm::restorePlace()
{
    IniFile ini(IniFile::settingsPath());
    // A missing Status reads as 0, and then nothing more is restored. A status of 3 means
    // maximized; any other status first takes a maximized window back to normal.
    const int status = ini.readInteger(SettingsKeys::Window::FormView, SettingsKeys::Place::Status, 0);
    if (status != 3 && (windowState() & Qt::WindowMaximized))
        setWindowState(windowState() & ~Qt::WindowMaximized);
    if (status == 0)
        return;
    // The frame size is worked out once and used both for the default outer rectangle and for
    // placing the window, so the stored outer size maps back to the same client size.
    const QSize extra = frameExtra();
    // Outer size in the file; the frame's share is the desktop's.
    const QRect outer = WindowPlacement::storedPlace(
        ini, SettingsKeys::Window::FormView,
        QRect(WindowPlacement::outerGeometry(this).topLeft(), size() + extra),
        WindowPlacement::StoredSize::Yes);
    WindowPlacement::placeOuter(this, outer, WindowPlacement::SizeRule::Fixed, extra,
                                QSize(100, 100));
    if (status == 3) {
        // setFixedSize capped the maximum at 329 by 435; the cap is lifted first, or the window
        // could not grow when maximized.
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TfmHomeForm::savePlace()
{
    IniFile ini(IniFile::settingsPath());
    const bool active = isActiveWindow();
    // The size stored is the outer one, client size plus frame, which matches what restorePlace
    // reads back.
    WindowPlacement::storePlace(ini, SettingsKeys::Window::FormView, this,
                                WindowPlacement::StoredSize::Yes, size() + frameExtra());
    // Status is 1 if the window was active when it closed and 2 if not; either value is nonzero,
    // so restorePlace applies the stored place next time.
    ini.writeInteger(SettingsKeys::Window::FormView, SettingsKeys::Place::Status, active ? 1 : 2);
}
