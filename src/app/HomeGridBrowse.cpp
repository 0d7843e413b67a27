// The main window's browsing: the letter group, the reset, the column sort,
// the search box and the rows picked by hand.
#include "app/HomeGrid.h"
#include "store/AddressBook.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "store/Selection.h"

#include "platform/Guard.h"
#include "platform/Platform.h"
#include "widgets/Hints.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

void TfmHomeAddMain::enableBrowsing()
{
    // Runs when the selection changes, by a click or by a command; a click on
    // the button already selected changes nothing.
    connect(m_letterGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            selectLetter(id);
    });
    connect(m_resetButton, &QPushButton::clicked, this, &TfmHomeAddMain::resetSelection);
    connect(m_clearFilterAction, &QAction::triggered, this, &TfmHomeAddMain::resetSelection);
    connect(m_grid, &DBGrid::titleClicked, this, &TfmHomeAddMain::sortByColumn);
    m_letterGroupBox->setEnabled(true);
    m_resetButton->setEnabled(true);
    m_clearFilterAction->setEnabled(true);

    connect(m_quickSearch, &QLineEdit::textChanged, this, &TfmHomeAddMain::scheduleQuickSearch);
    connect(m_quickTimer, &QTimer::timeout, this, &TfmHomeAddMain::runQuickSearch);
    // Every other way of choosing people (a letter, the search dialog, the
    // reset, a file opened, the picked rows) replaces the quick search: the
    // box no longer says what the grid shows.
    connect(query(), &BookQuery::dataSetChanged, this, [this] {
        // Closing on the way to the next selection says nothing yet.
        if (!query()->active() || query()->selection().isQuickSearch() || m_quickSearch->text().isEmpty())
            return;
        m_quickTimer->stop();
        const QSignalBlocker quiet(m_quickSearch);
        m_quickSearch->clear();
    });
    m_quickSearch->setEnabled(true);
}

void TfmHomeAddMain::buildQuickSearch(QWidget *parent)
{
    m_quickSearch = new QLineEdit(parent);
    m_quickSearch->setObjectName(QStringLiteral("edQuickSearch"));
    m_quickSearch->setPlaceholderText(tr("Find people: type part of a name, place, phone or e-mail"));
    setHint(m_quickSearch, tr("Shows the people whose fields hold every word typed|Shows the people whose "
                              "fields hold every word typed; Esc shows everyone again"));
    m_quickSearch->setAccessibleName(tr("Find people"));
    m_quickSearch->setClearButtonEnabled(true);
    // The box's own clear button is named for screen readers.
    for (QToolButton *clear : m_quickSearch->findChildren<QToolButton *>())
        clear->setAccessibleName(tr("Clear the search"));
    m_quickSearch->setEnabled(false);
    m_quickSearch->installEventFilter(this);
    m_quickTimer = new QTimer(this);
    m_quickTimer->setSingleShot(true);
}

bool TfmHomeAddMain::quickSearchKey(QEvent *e)
{
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    if (k->key() != Qt::Key_Escape || k->modifiers() != Qt::NoModifier || m_quickSearch->text().isEmpty())
        return false;
    // Esc empties the box rather than running the window's Cancel.
    e->accept();
    if (e->type() == QEvent::KeyPress)
        m_quickSearch->clear();
    return true;
}

bool TfmHomeAddMain::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_quickSearch && quickSearchKey(e))
        return true;
    // The box taking the cursor readies the rows' text for the first key.
    if (watched == m_quickSearch && e->type() == QEvent::FocusIn && m_book && query()->active())
        guarded(this, [this] { query()->prepareSearch(); });
    // Left empty for another control, it gives that text's memory back.
    if (watched == m_quickSearch && e->type() == QEvent::FocusOut && m_quickSearch->text().isEmpty() &&
        !m_quickTimer->isActive() && m_book) {
        const Qt::FocusReason why = static_cast<QFocusEvent *>(e)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
            query()->forgetSearch();
    }
    return QMainWindow::eventFilter(watched, e);
}

void TfmHomeAddMain::scheduleQuickSearch()
{
    // Keys typed while a search runs wait in the queue; a zero wait lets
    // them all in before the next search, which then looks for the latest
    // text only. On a book that takes long to search the wait follows what
    // the last search took, so a typist is not held up at every key.
    m_quickTimer->start(int(std::min<qint64>(m_quickSearchCost, 250)));
}

void TfmHomeAddMain::runQuickSearch()
{
    const Selection typed = Selection::quickSearch(m_quickSearch->text());
    const bool everyone = typed.choosesEveryone();
    QElapsedTimer took;
    took.start();
    const bool done = guarded(this, [&] {
        // The rows held answer where they can (a key that narrows the text,
        // one taken back, the box emptied); any other key asks the engine.
        m_book->finishRecord();
        BookQuery *q = query();
        const Selection chosen = everyone ? Selection::all() : typed;
        if (!q->active() || !q->searchHeld(chosen))
            m_book->select(chosen);
    });
    m_quickSearchCost = took.elapsed();
    if (!done)
        return;
    if (everyone)
        checkLetterGroupAll();
    else
        showNoLetter();
}

void TfmHomeAddMain::showNoLetter()
{
    m_letterShown = -1;
    QAbstractButton *shown = m_letterGroup->checkedButton();
    if (!shown)
        return;
    const QSignalBlocker quiet(m_letterGroup);
    const QSignalBlocker buttonQuiet(shown);
    m_letterGroup->setExclusive(false);
    shown->setChecked(false);
    m_letterGroup->setExclusive(true);
}

void TfmHomeAddMain::onlySelectedPeople()
{
    QVector<qint64> keys;
    for (const int row : m_grid->selectedRows())
        if (const qint64 key = query()->keyOf(row); key >= 0)
            keys << key;
    if (keys.isEmpty() && query()->keyOf(query()->recNo()) >= 0)
        keys << query()->keyOf(query()->recNo());
    if (keys.isEmpty())
        return;
    const bool done = guarded(this, [&] { m_book->select(Selection::people(keys)); });
    if (!done)
        return;
    showNoLetter();
    // They stay picked: a delete, or another narrowing, takes them all.
    if (query()->recordCount() > 1)
        m_grid->selectAll();
}

bool TfmHomeAddMain::deleteSeveral()
{
    const QVector<int> rows = m_grid->selectedRows();
    if (rows.size() < 2)
        return false;
    if (!Platform::dialogs().message(this, MsgKind::Confirm,
                                     tr("Delete %1 people from the address book?").arg(rows.size()),
                                     true))
        return true;
    m_grid->discardEditor();
    QVector<qint64> keys;
    for (const int row : rows)
        keys << query()->keyOf(row);
    const bool done = guarded(this, [&] {
        // One transaction: all of them go or none, and Undo brings them all
        // back at once. Each by its record key: a save of the record being
        // edited, or another user's change, may move the rows in between.
        BookConnection::Transaction together(*m_book->connection());
        for (const qint64 key : keys) {
            for (int row = 0; row < query()->recordCount(); ++row)
                if (query()->keyOf(row) == key) {
                    query()->moveTo(row);
                    query()->deleteRecord();
                    break;
                }
        }
        together.commit();
    });
    // A refused delete took the others back: the grid shows the book again.
    if (!done)
        guarded(this, [&] { m_book->select(query()->selection()); });
    return true;
}

void TfmHomeAddMain::selectLetter(int index)
{
    const bool done = guarded(this, [this, index] {
        m_book->select(index < kLetterGroupAll ? Selection::letter(QChar('A' + index))
                                               : Selection::all());
    });
    if (done) {
        m_letterShown = index;
        return;
    }
    // The record being edited could not be saved, so the selection stayed:
    // so does the letter that names it.
    const QSignalBlocker quiet(m_letterGroup);
    if (m_letterShown >= 0) {
        const QSignalBlocker buttonQuiet(m_letterGroup->button(m_letterShown));
        m_letterGroup->button(m_letterShown)->setChecked(true);
    } else if (QAbstractButton *clicked = m_letterGroup->button(index)) {
        const QSignalBlocker buttonQuiet(clicked);
        m_letterGroup->setExclusive(false);
        clicked->setChecked(false);
        m_letterGroup->setExclusive(true);
    }
}

void TfmHomeAddMain::resetSelection()
{
    guarded(this, [this] {
        m_book->select(Selection::all());
        // Selecting "All" runs the letter group's own handler when it was not
        // selected already.
        m_letterGroup->button(kLetterGroupAll)->setChecked(true);
        emit selectionReset();
    });
}

void TfmHomeAddMain::sortByColumn(int column)
{
    guarded(this, [this, column] {
        GridModel *model = m_grid->gridModel();
        if (m_lastSortColumn >= 0)
            model->setBoldColumn(-1);
        model->setBoldColumn(column);
        m_lastSortColumn = column;
        const QString field = AddressFields::all().at(model->columns().at(column).field).name;
        const QString sort = query()->sort();
        // Ascending first, then each further click on the same column turns
        // the order round.
        if (sort.startsWith(field + QLatin1Char(' ')) && !sort.contains(QLatin1String(" DESC")))
            query()->setSort(field + QStringLiteral(" DESC"));
        else
            query()->setSort(field + QStringLiteral(" ASC"));
    });
}
