#pragma once

#include "store/RowStore.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <deque>
#include <vector>

class BookConnection;

// The changes made to the open book, a step at a time, so that the last
// ones can be taken back (undo) and done again (redo) for as long as the
// book stays open.
//
// The connection tells the history of every row it writes. What one
// transaction writes is one step (an import, a merge of duplicates);
// a write outside a transaction (a record saved from the grid, the card or
// the form; a delete) is a step of its own. A step is taken back in one
// transaction, with the same checks as any save: a record another user
// changed since is not overwritten, and the step stays as it was.
//
// Records are named by their record number; a person brought back takes
// their old number where it is free, and keeps their UID either way.
class BookHistory : public QObject
{
    Q_OBJECT
public:
    explicit BookHistory(BookConnection *book, QObject *parent = nullptr);
    ~BookHistory() override;

    // Steps kept; older ones are forgotten.
    static constexpr int kMaxSteps = 100;

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    int undoCount() const { return int(m_undo.size()); }
    int redoCount() const { return int(m_redo.size()); }
    // What the step undo or redo would act on ("Delete of Ann Smith");
    // empty when there is none.
    QString undoText() const;
    QString redoText() const;

    // Takes the last step back, or does the last step taken back again.
    // Gives the record the step leaves in the book to be shown (-1 when
    // none). Throws VarnelError, with the book and the history unchanged,
    // when the book refuses it.
    qint64 undo();
    qint64 redo();
    void clear();

    // The connection's hooks, after a row was written. `columns` and the
    // values name HomeAd's columns as the write named them.
    enum class Kind
    {
        Insert,  // a new person
        Restore, // a person brought back from the trash
        Update,
        Delete
    };
    void written(Kind kind, qint64 key, const QStringList &columns, const QVector<QVariant> &before,
                 const QVector<QVariant> &after, const QString &uid = QString(), qint64 trashId = -1,
                 bool toTrash = false);
    // A transaction begins and ends: its writes become one step when it
    // is committed, none when it is rolled back.
    void beginGroup();
    void endGroup(bool committed);
    // True while a step is being undone or redone: its writes are not new steps.
    bool replaying() const { return m_replaying; }

signals:
    void changed();

private:
    struct Change
    {
        Kind kind;
        qint64 key;
        QString uid;
        qint64 trashId = -1;
        bool toTrash = false; // a delete that kept the person in the trash
        int before = -1, after = -1; // rows of the step's stores
    };
    struct Step
    {
        std::vector<Change> changes;
        RowStore before{0}, after{0};
        QString text() const;
    };
    Step *openStep();
    void push(Step step);
    // Replays a step one way; `back` undoes it. Gives the record to show.
    qint64 replay(Step &step, bool back);
    void renumber(qint64 from, qint64 to);

    BookConnection *m_book;
    std::deque<Step> m_undo, m_redo;
    std::vector<Step> m_group; // the open transaction's step; empty when none
    bool m_replaying = false;
    bool m_broken = false; // a write the history could not keep: nothing before it can be undone
};
