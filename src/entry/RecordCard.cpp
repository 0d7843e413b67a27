/*
 * Shows one record of the query as a ruled index card, with data-aware edits laid on the card's
 * rules, a notes memo in the upper right, and a cream bar of six click panels that step through,
 * add, delete, cancel or leave records through the DataSource's dataset. ruledCard draws the
 * picture and ruleY gives the same rules in face coordinates, so addField can stand each edit and
 * its blue label on a rule. The window's place is restored on each showing that is not spontaneous
 * and saved on close, both through the settings file. Every data action runs inside guarded.
 */
#include "entry/RecordCard.h"

#include "dbaware/DBEdit.h"
#include "dbaware/DBMemo.h"
#include "dbaware/DataSource.h"

#include "entry/MailtoLink.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/Platform.h"
#include "widgets/ClickPanel.h"
#include "widgets/WindowFont.h"
#include "widgets/WindowPlacement.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

namespace {

// The card face's measures, in pixels.
constexpr int kClientWidth = 574;
constexpr int kClientHeight = 358;
constexpr int kBarHeight = 25;
// The face is the client area above the bar: 358 - 25 = 333 pixels.
constexpr int kFaceHeight = kClientHeight - kBarHeight;
// The picture is placed 4 pixels above the face, so ruleY subtracts 4 from every rule drawn in
// ruledCard.
constexpr int kImageTop = -4;       // the picture starts just above the face
constexpr double kFirstRule = 26.0; // from the picture's top edge
constexpr double kRuleSpacing = 23.6;
constexpr int kRules = 14;
constexpr int kMarginLine = 93;  // red line between the left labels and fields
constexpr int kLowerLineX = 368; // red line in the lower right column
constexpr int kLowerLineTop = 185;
constexpr int kFieldHeight = 17;
// Left fields start 6 pixels right of the margin line: 93 + 6 = 99.
constexpr int kLeftFieldX = kMarginLine + 6;
constexpr int kLeftFieldWidth = 196;
constexpr int kRightLabelX = 300;
constexpr int kRightFieldX = kLowerLineX + 6;
// 574 - 374 - 4 = 196, the same width as the left fields.
constexpr int kRightFieldWidth = kClientWidth - kRightFieldX - 4;

const QColor kLabelBlue(0, 0, 255);
const QColor kRuleBlue(160, 200, 240);
const QColor kRed(255, 0, 0);
const QColor kCream(255, 251, 240);

// A plain child widget filled red through its palette's Window role with autoFillBackground. The
// parent owns it.
QWidget *redLine(QWidget *parent, const char *name, const QRect &r)
{
    auto *line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(r);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, kRed);
    line->setPalette(pal);
    return line;
}

} // namespace

QImage TfmRecCard::ruledCard()
{
    // The picture is larger than the 574 x 333 face, so the label showing it is clipped at the
    // face's edges.
    QImage img(583, 413, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(kRuleBlue, 1));
    for (int i = 0; i < kRules; ++i) {
        // Rule i lies at round(26 + i * 23.6) in picture pixels: 26, 50, 73, and so on. Shifted by
        // kImageTop this is ruleY(i + 1), so the two functions must change together.
        const int y = qRound(kFirstRule + i * kRuleSpacing);
        p.drawLine(0, y, img.width() - 1, y);
    }
    return img;
}

double TfmRecCard::ruleY(int line)
{
    return kImageTop + kFirstRule + (line - 1) * kRuleSpacing;
}

TfmRecCard::TfmRecCard(BookQuery *query, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fmRecCard"));
    setWindowTitle(tr("Record Card"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(windowFont());
    // Every child is placed in absolute pixels, so the window keeps one size.
    setFixedSize(kClientWidth, kClientHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // Every edit and the memo bind through this source, and the bar's actions reach the dataset
    // through it.
    m_source = new DataSource(query, this);
    m_source->setObjectName(QStringLiteral("dsRecCard"));

    m_face = new QWidget(this);
    m_face->setObjectName(QStringLiteral("Panel1"));
    m_face->setGeometry(0, 0, kClientWidth, kFaceHeight);
    auto *picture = new QLabel(m_face);
    picture->setObjectName(QStringLiteral("Image1"));
    const QImage card = ruledCard();
    picture->setPixmap(QPixmap::fromImage(card));
    picture->setGeometry(0, kImageTop, card.width(), card.height());
    // The margin line runs the face's full height. The lower line runs from y 185 to the face's
    // bottom, 148 pixels, under the notes.
    redLine(m_face, "Panel2", QRect(kMarginLine, 0, 3, kFaceHeight));
    redLine(m_face, "Panel10", QRect(kLowerLineX, kLowerLineTop, 3, kFaceHeight - kLowerLineTop));

    using namespace AddressFields;
    // The fields, in their tab order.
    QList<QWidget *> order;
    m_firstNameEdit = addField(Firstname, 1, false, tr("First name"), "DBEdit1");
    order << m_firstNameEdit;
    order << addField(Midname, 2, false, tr("Middle name"), "DBEdit2");
    order << addField(Surname, 3, false, tr("Surname"), "DBEdit3");
    order << addField(Address1, 4, false, tr("Address"), "DBEdit4");
    // An empty label makes addField skip the label, so this line reads as the address's second
    // line.
    order << addField(Address2, 5, false, QString(), "DBEdit5");
    order << addField(A3_Village, 6, false, tr("Village"), "DBEdit6");
    order << addField(Town, 7, false, tr("Town"), "DBEdit7");
    order << addField(County, 8, false, tr("County / State"), "DBEdit8");
    order << addField(PostCode, 9, false, tr("PostCode"), "DBEdit9");
    order << addField(Tel, 11, false, tr("Phone"), "DBEdit10");
    order << addField(Cell, 12, false, tr("Mobile"), "DBEdit11");
    m_emailEdit = addField(Email, 13, false, tr("Email"), "DBEdit12");
    order << m_emailEdit;

    auto *notesLabel = new QLabel(tr("Notes:"), m_face);
    notesLabel->setObjectName(QStringLiteral("lbNotes"));
    // The label sits on the first rule: round(22) - 17 = 5.
    notesLabel->setGeometry(kRightLabelX, qRound(ruleY(1)) - kFieldHeight, 42, kFieldHeight);
    QPalette blue = notesLabel->palette();
    blue.setColor(QPalette::WindowText, kLabelBlue);
    notesLabel->setPalette(blue);
    auto *notes = new DBMemo(m_source, Notes, m_face);
    notes->setObjectName(QStringLiteral("DBMemo2"));
    // Tab leaves the memo instead of typing a tab, so the tab chain runs on into the right column.
    notes->setTabChangesFocus(true);
    // Over the first eight lines of the right column.
    notes->setGeometry(kRightLabelX + 44, 3, kClientWidth - kRightLabelX - 48,
                       qRound(ruleY(8)) - 6);
    notesLabel->setBuddy(notes);
    // Part of the white card: dark text on white under any desktop palette.
    QPalette paper = notes->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    notes->setPalette(paper);
    order << notes;

    order << addField(Flag, 9, true, tr("Flag"), "DBEdit20");
    order << addField(Flag2, 10, true, tr("Flag 2"), "DBEdit13");
    order << addField(Birthday, 11, true, tr("Birthday"), "DBEdit21");
    order << addField(Workplace, 13, true, tr("Work place"), "DBEdit19");
    order << addField(WorkTel, 14, true, tr("Work Tel"), "DBEdit17");

    // The e-mail address behaves like a link.
    QFont link = m_emailEdit->font();
    link.setUnderline(true);
    m_emailEdit->setFont(link);
    QPalette linkPal = m_emailEdit->palette();
    linkPal.setColor(QPalette::Text, kLabelBlue);
    m_emailEdit->setPalette(linkPal);
    m_emailEdit->setCursor(Qt::PointingHandCursor);
    connect(m_emailEdit, &DBEdit::doubleClicked, this, &TfmRecCard::startMessage);

    // Each widget is chained to the one before it: first name through e-mail, then notes, then the
    // right column.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel3"));
    bar->setGeometry(0, kFaceHeight, kClientWidth, kBarHeight);
    bar->setAutoFillBackground(true);
    // The cream bar keeps dark captions under a dark desktop palette too.
    QPalette cream = bar->palette();
    cream.setColor(QPalette::Window, kCream);
    cream.setColor(QPalette::WindowText, Qt::black);
    cream.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    bar->setPalette(cream);
    struct Button
    {
        const char *name;
        const char *caption;
        void (TfmRecCard::*handler)();
    };
    const Button buttons[] = {
        {"Panel5", QT_TR_NOOP("<< Back"), &TfmRecCard::back},
        {"Panel7", QT_TR_NOOP("+ New Record"), &TfmRecCard::newRecord},
        {"Panel8", QT_TR_NOOP("- Delete Record"), &TfmRecCard::deleteRecord},
        {"Panel9", QT_TR_NOOP("Cancel"), &TfmRecCard::cancelChanges},
        {"Panel4", QT_TR_NOOP("Next >>"), &TfmRecCard::next},
        {"Panel6", QT_TR_NOOP("Close"), &TfmRecCard::closeCard},
    };
    // Six 90-pixel panels with 4-pixel gaps take 560 pixels; (574 - 560) / 2 = 7 centres them, the
    // last ending at 567.
    const int width = 90, gap = 4, left = (kClientWidth - 6 * width - 5 * gap) / 2;
    for (int i = 0; i < 6; ++i) {
        auto *p = new ClickPanel(tr(buttons[i].caption), bar);
        p->setObjectName(QLatin1String(buttons[i].name));
        p->setGeometry(left + i * (width + gap), 2, width, kBarHeight - 4);
        // Each panel's clicked signal is connected to the member function named in its row of the
        // table.
        connect(p, &ClickPanel::clicked, this, buttons[i].handler);
    }
}

DBEdit *TfmRecCard::addField(int field, int line, bool rightColumn, const QString &label,
                             const char *name)
{
    const int bottom = qRound(ruleY(line)); // the rule lies just under the field
    const int top = bottom - kFieldHeight;
    auto *edit = new DBEdit(m_source, field, m_face);
    edit->setObjectName(QLatin1String(name));
    edit->setFrame(false);
    // The card shows through: the text stands on the rule.
    QPalette pal = edit->palette();
    // A transparent base lets the ruled picture show through the edit.
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, Qt::black);
    edit->setPalette(pal);
    edit->setTextMargins(0, 0, 0, 0);
    if (rightColumn)
        edit->setGeometry(kRightFieldX, top, kRightFieldWidth, kFieldHeight);
    else
        edit->setGeometry(kLeftFieldX, top, kLeftFieldWidth, kFieldHeight);
    if (!label.isEmpty()) {
        auto *l = new QLabel(label, m_face);
        // The label's object name is the edit's with "lb" in front.
        l->setObjectName(QStringLiteral("lb") + QLatin1String(name));
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, kLabelBlue);
        l->setPalette(lp);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Right labels span x 300 to 363, ending 5 pixels short of the lower red line. Left labels
        // span x 2 to 88, ending before the margin line at 93.
        if (rightColumn)
            l->setGeometry(kRightLabelX, top, kLowerLineX - kRightLabelX - 5, kFieldHeight);
        else
            l->setGeometry(2, top, kMarginLine - 7, kFieldHeight);
        // The buddy lets the label's shortcut move focus to its edit.
        l->setBuddy(edit);
    }
    return edit;
}

void TfmRecCard::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // A spontaneous show comes from the window system, such as restoring from the task bar.
    if (e->spontaneous())
        return; // coming back from the task bar is no new showing
    // Placement is restored on every new showing, but first-name focus is given only the first
    // time.
    guarded(this, [this] { restorePlace(); });
    if (!m_shownBefore) {
        m_shownBefore = true;
        m_firstNameEdit->setFocus(Qt::OtherFocusReason);
    }
}

void TfmRecCard::closeEvent(QCloseEvent *e)
{
    // A settings file that cannot be written is reported; the card closes all the same.
    guarded(this, [this] { savePlace(); });
    // The close is accepted whether or not savePlace succeeded.
    e->accept();
}

void TfmRecCard::restorePlace()
{
    IniFile ini(IniFile::settingsPath());
    // The status, read under the form view's key, is 0 when absent. savePlace writes 1 or 2 there,
    // so 0 leaves the card where it was created.
    if (ini.readInteger(SettingsKeys::Window::FormView, SettingsKeys::Place::Status, 0) == 0)
        return;
    // Only the position is taken from the settings: the stored size is not read and the current
    // size is kept, as the window has a fixed size. The current outer geometry is the default.
    WindowPlacement::placeOuter(
        this,
        WindowPlacement::storedPlace(ini, SettingsKeys::Window::RecordCard,
                                     WindowPlacement::outerGeometry(this),
                                     WindowPlacement::StoredSize::No),
        WindowPlacement::SizeRule::Keep);
}

void TfmRecCard::savePlace()
{
    IniFile ini(IniFile::settingsPath());
    // Read before storing, so the status records whether the card was the active window when it
    // closed.
    const bool active = isActiveWindow();
    WindowPlacement::storePlace(ini, SettingsKeys::Window::RecordCard, this,
                                WindowPlacement::StoredSize::No);
    ini.writeInteger(SettingsKeys::Window::FormView, SettingsKeys::Place::Status, active ? 1 : 2);
}

void TfmRecCard::back()
{
    guarded(this, [this] { m_source->dataSet()->prior(); });
}

void TfmRecCard::next()
{
    guarded(this, [this] { m_source->dataSet()->next(); });
}

void TfmRecCard::newRecord()
{
    guarded(this, [this] {
        // After insert the new record is empty, and focus goes to its first field.
        m_source->dataSet()->insert();
        m_firstNameEdit->setFocus(Qt::OtherFocusReason);
    });
}

void TfmRecCard::deleteRecord()
{
    // Nothing is deleted unless the user confirms.
    if (!Platform::dialogs().message(this, MsgKind::Confirm,
                                     tr("You are about to delete a record"), true))
        return;
    guarded(this, [this] { m_source->dataSet()->deleteRecord(); });
}

void TfmRecCard::cancelChanges()
{
    // A closed query has nothing to cancel.
    guarded(this, [this] { m_source->dataSet()->cancelUpdates(); });
}

void TfmRecCard::closeCard()
{
    // The card never saves: it leaves the record in edit mode, to be saved
    // when the user moves on in the grid or saves there.
    guarded(this, [this] {
        // The record is put in edit mode, a sound is played and the window closes, all inside the
        // one guarded call.
        m_source->dataSet()->edit();
        Platform::sound().play(QStringLiteral("post.wav"));
        close();
    });
}

void TfmRecCard::startMessage()
{
    const QString text = m_emailEdit->text();
    const QString link = MailtoLink::forAddress(text);
    // An empty link means MailtoLink did not accept the text as an address.
    if (link.isEmpty()) {
        // Text over 80 characters is cut to 77 plus three dots, 80 in all, so the message stays
        // short.
        const QString shown = text.size() > 80 ? text.left(77) + QStringLiteral("...") : text;
        Platform::dialogs().message(
            this, MsgKind::Error,
            tr("\"%1\" is not an e-mail address, so no message is started").arg(shown),
            false);
        return;
    }
    // The platform shell opens the mailto link.
    Platform::shell().open(link);
}
