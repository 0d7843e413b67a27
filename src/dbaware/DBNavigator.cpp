/*
 * Builds a row of tool buttons that drive the query behind a DataSource: one button per entry in
 * the list given, in that order, each with a drawn glyph and an optional hint. A click runs the
 * matching query call inside guarded, so a failure is reported to the window, and then the enabled
 * states are worked out again. updateButtons also runs on each of the query's four change signals,
 * so the row follows moves and state changes made anywhere else.
 */
#include "dbaware/DBNavigator.h"

#include "widgets/Hints.h"
#include "platform/Guard.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {
// Indexed by a Button value to name each button "nb" plus its name, so the order here must follow
// the order of the Button enum.
const char *const kNames[] = {"First", "Prior", "Next", "Last", "Insert", "Delete", "Edit", "Post", "Cancel", "Refresh"};
}

DBNavigator::DBNavigator(DataSource *source, const QList<Button> &buttons, const QStringList &hints,
                         QWidget *parent)
    : QWidget(parent), m_source(source)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < buttons.size(); ++i) {
        const Button b = buttons.at(i);
        auto *tb = new QToolButton(this);
        tb->setObjectName(QStringLiteral("nb") + QLatin1String(kNames[b]));
        tb->setIcon(glyph(b));
        tb->setIconSize(QSize(16, 16));
        tb->setAutoRaise(false);
        // Reached by Tab; a click leaves the focus where it was.
        tb->setFocusPolicy(Qt::TabFocus);
        tb->setMinimumSize(25, 25);
        tb->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Hints pair with buttons by position, and a button past the end of the list gets none;
        // the accessible name is the hint's text before its first '|', or the whole hint if it has
        // none.
        if (i < hints.size()) {
            setHint(tb, hints.at(i));
            // A screen reader names the picture button by what it does.
            tb->setAccessibleName(hints.at(i).section(QLatin1Char('|'), 0, 0));
        }
        // b is captured by value, so each button runs its own action.
        connect(tb, &QToolButton::clicked, this, [this, b] { click(b); });
        row->addWidget(tb);
        m_buttons.insert(b, tb);
    }
    BookQuery *q = source->dataSet();
    connect(q, &BookQuery::stateChanged, this, &DBNavigator::updateButtons);
    connect(q, &BookQuery::currentChanged, this, &DBNavigator::updateButtons);
    connect(q, &BookQuery::dataSetChanged, this, &DBNavigator::updateButtons);
    connect(q, &BookQuery::recordChanged, this, &DBNavigator::updateButtons);
    updateButtons();
}

// Null for a button that was not in the list given to the constructor.
QToolButton *DBNavigator::button(Button b) const { return m_buttons.value(b); }

void DBNavigator::updateButtons()
{
    BookQuery *q = m_source->dataSet();
    const bool active = q->active();
    const bool editing = q->state() == DataSetState::Edit || q->state() == DataSetState::Insert;
    // First and Prior need a record before the current one: at the first record bof() is true and
    // both go grey; Next and Last mirror this with eof().
    const bool up = active && !q->bof();
    const bool down = active && !q->eof();
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        // Insert and Refresh fall to the default and follow only whether the query is open.
        bool on = active;
        switch (Button(it.key())) {
        case First:
        case Prior:
            on = up;
            break;
        case Next:
        case Last:
            on = down;
            break;
        case Post:
        case Cancel:
            // Post and Cancel are live only while a record is being edited or inserted, and Edit
            // only outside that, so the two groups are never on together.
            on = active && editing;
            break;
        case Edit:
            on = active && !editing;
            break;
        case Delete:
            // An open but empty query leaves nothing to delete.
            on = active && !q->isEmpty();
            break;
        default:
            break;
        }
        it.value()->setEnabled(on);
    }
}

void DBNavigator::click(Button b)
{
    BookQuery *q = m_source->dataSet();
    guarded(window(), [&] {
        switch (b) {
        case First: q->first(); break;
        case Prior: q->prior(); break;
        case Next: q->next(); break;
        case Last: q->last(); break;
        case Insert: q->insert(); break;
        case Delete:
            // With no confirmDelete set the record is deleted at once; otherwise only when it
            // returns true.
            if (!confirmDelete || confirmDelete())
                q->deleteRecord();
            break;
        case Edit: q->edit(); break;
        case Post: q->post(); break;
        case Cancel: q->cancel(); break;
        case Refresh:
            q->checkBrowseMode();
            q->reopen();
            break;
        }
    });
    // Runs even when the action failed, so the buttons match whatever state the query was left in.
    updateButtons();
}

QIcon DBNavigator::glyph(Button b)
{
    // Each glyph is drawn in dark grey on a 16 by 16 transparent pixmap; tri fills a triangle 6
    // pixels wide from y 3 to 13 with its point at y 8, pointing left or right from x.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    auto tri = [&](qreal x, bool left) {
        QPainterPath path;
        if (left) {
            path.moveTo(x + 6, 3);
            path.lineTo(x, 8);
            path.lineTo(x + 6, 13);
        } else {
            path.moveTo(x, 3);
            path.lineTo(x + 6, 8);
            path.lineTo(x, 13);
        }
        path.closeSubpath();
        p.drawPath(path);
    };
    switch (b) {
    // First is a bar at x 3 to 5, then a left triangle spanning x 6 to 12; Last mirrors it with
    // the triangle at x 4 to 10 and the bar at x 11 to 13.
    case First: p.drawRect(3, 3, 2, 10); tri(6, true); break;
    case Prior: tri(5, true); break;
    case Next: tri(5, false); break;
    case Last: tri(4, false); p.drawRect(11, 3, 2, 10); break;
    case Insert: p.drawRect(7, 3, 2, 10); p.drawRect(3, 7, 10, 2); break;
    case Delete: p.drawRect(3, 7, 10, 2); break;
    case Edit: p.drawRect(3, 11, 10, 2); p.drawRect(11, 3, 2, 8); break;
    case Post: {
        QPen pen(QColor(0x10, 0x80, 0x10), 2.2);
        p.setPen(pen);
        // The tick is only stroked in green, so the brush is cleared before the polyline is drawn.
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(6.5, 12), QPointF(13, 4)}));
        break;
    }
    case Cancel: {
        QPen pen(QColor(0xb0, 0x10, 0x10), 2.2);
        p.setPen(pen);
        p.drawLine(4, 4, 12, 12);
        p.drawLine(12, 4, 4, 12);
        break;
    }
    case Refresh: p.drawEllipse(QRectF(4, 4, 8, 8)); break;
    }
    // The painter is ended before the pixmap is handed to QIcon, so the drawing is complete.
    p.end();
    return QIcon(pm);
}
