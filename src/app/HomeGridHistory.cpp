// The main window's Edit menu: Undo and Redo of the changes made to the book.
#include "app/HomeGrid.h"

#include "dbaware/DBEdit.h"
#include "dbaware/DBMemo.h"
#include "platform/Guard.h"
#include "store/BookHistory.h"
#include "widgets/Hints.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

const QKeySequence kUndo(QStringLiteral("Ctrl+Z"));
const QKeySequence kRedo(QStringLiteral("Ctrl+Shift+Z"));

// Ctrl+Z and Ctrl+Shift+Z belong to a record field only while it holds
// typing of its own that the record has not saved: then they take back
// letters. Anywhere else in a record window (a field just saved, one not
// typed in) they go on to the book's Undo and Redo. Other text boxes (a
// cell being edited in the grid, the letter editor, a search box) keep them
// as they always do.
class RecordFieldKeys : public QObject
{
public:
    RecordFieldKeys(BookQuery *query, QObject *parent) : QObject(parent), m_query(query) {}

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::ShortcutOverride)
            return false;
        auto *key = static_cast<QKeyEvent *>(e);
        const QKeySequence pressed(key->keyCombination());
        const bool undo = pressed == kUndo;
        if (!undo && pressed != kRedo)
            return false;
        bool own = false;
        if (auto *edit = qobject_cast<DBEdit *>(watched))
            own = !edit->isReadOnly() && (undo ? edit->isUndoAvailable() : edit->isRedoAvailable());
        else if (auto *memo = qobject_cast<DBMemo *>(watched))
            own = !memo->isReadOnly() &&
                  (undo ? memo->document()->isUndoAvailable() : memo->document()->isRedoAvailable());
        else
            return false;
        const DataSetState state = m_query->state();
        if (own && (state == DataSetState::Edit || state == DataSetState::Insert))
            return false;
        e->ignore();
        return true;
    }

private:
    BookQuery *m_query;
};

} // namespace

void TfmHomeAddMain::buildEditMenu()
{
    m_editMenu = menuBar()->addMenu(tr("Ed&it"));
    m_editMenu->setObjectName(QStringLiteral("Edit1"));
    m_undoAction = m_editMenu->addAction(tr("&Undo"));
    m_undoAction->setObjectName(QStringLiteral("miUndo"));
    m_redoAction = m_editMenu->addAction(tr("&Redo"));
    m_redoAction->setObjectName(QStringLiteral("miRedo"));
    m_undoAction->setShortcut(kUndo);
    m_redoAction->setShortcut(kRedo);
    // Like every menu key, from every window of the program that is not modal.
    m_undoAction->setShortcutContext(Qt::ApplicationShortcut);
    m_redoAction->setShortcutContext(Qt::ApplicationShortcut);
    connect(m_undoAction, &QAction::triggered, this, &TfmHomeAddMain::undoStep);
    connect(m_redoAction, &QAction::triggered, this, &TfmHomeAddMain::redoStep);
    connect(m_book->history(), &BookHistory::changed, this, &TfmHomeAddMain::followHistory);
    connect(query(), &BookQuery::stateChanged, this, &TfmHomeAddMain::followHistory);
    connect(query(), &BookQuery::recordChanged, this, &TfmHomeAddMain::followHistory);
    qApp->installEventFilter(new RecordFieldKeys(query(), this));
    followHistory();
}

void TfmHomeAddMain::followHistory()
{
    const BookHistory *h = m_book->history();
    const DataSetState state = query()->state();
    const bool typing = (state == DataSetState::Edit || state == DataSetState::Insert) && query()->modified();
    m_undoAction->setEnabled(typing || h->canUndo());
    m_redoAction->setEnabled(h->canRedo());
    const QString undone = typing ? tr("Typing") : h->undoText();
    m_undoAction->setText(undone.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undone));
    m_redoAction->setText(h->canRedo() ? tr("&Redo %1").arg(h->redoText()) : tr("&Redo"));
    setHint(m_undoAction, undone.isEmpty() ? tr("Nothing to undo") : tr("Undo: %1").arg(undone));
    setHint(m_redoAction, h->canRedo() ? tr("Redo: %1").arg(h->redoText()) : tr("Nothing to redo"));
}

void TfmHomeAddMain::undoStep()
{
    m_grid->discardEditor();
    guarded(this, [this] { m_book->undo(); });
    followHistory();
}

void TfmHomeAddMain::redoStep()
{
    m_grid->discardEditor();
    guarded(this, [this] { m_book->redo(); });
    followHistory();
}
