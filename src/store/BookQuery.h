#pragma once

#include "store/BookConnection.h"
#include "store/AddressFields.h"
#include "store/Selection.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class RowFeed;

enum class DataSetState { Inactive, Browse, Edit, Insert };

// The program's one view of the address table: the rows of its statement, the
// current record and the edit state. Every grid, record window and report
// works on the same object, so a selection or an edit made anywhere is seen
// everywhere.
//
// Opening reads the first screen of rows at once; the rest of a large
// selection is read on in a thread of its own (RowFeed) and added as it comes
// (rowsAppended). Whatever needs the whole selection (the record count, the
// last row, a sort, a save, a report) first waits for the rest of it
// (completeRead), so nothing ever works on half a selection. The current record is
// finished (saved when something was typed, otherwise dropped) before every
// move and insert. Each save, insert and delete goes to the file at once.
class BookQuery : public QObject
{
    Q_OBJECT
public:
    explicit BookQuery(BookConnection *connection, QObject *parent = nullptr);
    ~BookQuery() override;

    BookConnection *connection() const { return m_connection; }

    // Which people the query holds, in which order; taken at the next open.
    const Selection &selection() const { return m_selection; }
    void setSelection(const Selection &selection) { m_selection = selection; }
    // The selection's statement as the windows show it, in lines.
    QStringList sql() const { return m_selection.statement(); }

    bool active() const { return m_state != DataSetState::Inactive; }
    bool isActive() const { return active(); }
    QString name() const { return objectName(); }
    bool hasField(const QString &fieldName) const { return AddressFields::indexOf(fieldName) >= 0; }
    DataSetState state() const { return m_state; }
    void open();
    void close();
    // Closes and opens again on the same statement: the rows as the book
    // holds them now, from the first.
    void reopen()
    {
        close();
        open();
    }

    // The fixed field list, available while closed.
    const QVector<FieldDef> &fields() const { return AddressFields::all(); }

    // How many people the selection holds: waits for the whole of it.
    int recordCount()
    {
        completeRead();
        return m_rows.size();
    }
    // The rows read so far (a grid shows them while the rest is read).
    int rowsRead() const { return m_rows.size(); }
    // Every row of the selection has been read.
    bool readComplete() const { return !m_feed; }
    // Waits for the rest of the selection, the windows kept painted. Throws
    // the engine's refusal when the read failed on the way.
    void completeRead();
    // A window shows the rows: the rest of a selection is read once it has
    // painted the first screen (firstScreenPainted), not against that paint;
    // at the latest a moment later should it not paint (hidden, minimized).
    void setShownInWindow() { m_shownInWindow = true; }
    void firstScreenPainted();
    bool isEmpty() const { return m_rows.empty(); }
    int recNo() const { return m_cur; } // 0-based current row, -1 when none
    // The record number (HomeAd's ID) of a row; -1 for a row not saved yet.
    qint64 keyOf(int row) const { return row >= 0 && row < m_rows.size() ? m_rows.key(row) : -1; }
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }

    void first();
    void prior();
    void next();
    void last();
    // Moves to a row by position (the grid's click); finishes the record first.
    void moveTo(int row);

    void insert();
    void edit();
    void post();
    void cancel();
    void cancelUpdates();
    void deleteRecord();
    // Saves a changed record, drops an untouched one.
    void checkBrowseMode();
    // Controls that hold typed text not yet handed to its field (a date being
    // typed) hand it over here, before the record is saved or finished. A
    // value the field refuses raises, and the save or move does not happen.
    void addPendingEditor(const QObject *owner, std::function<void()> handOver);
    void removePendingEditor(const QObject *owner);
    void updateRecord();
    bool modified() const { return m_modified; }

    // Field values of the current record (the edit buffer while editing).
    // Text fields give a QString or a null QVariant, Birthday a QDateTime.
    QVariant fieldValue(const QString &name) const;
    QVariant fieldValue(int field) const;
    // The same for any row, for whoever reads the whole selection.
    QVariant value(int row, int field) const;
    // What a control shows for the field; Birthday in the user's date format.
    QString displayText(const QString &name) const;
    QString displayText(int field) const;
    QString displayText(int row, int field) const; // any row, for grids
    // Sets a field, starting an edit when browsing. Empty text stores null.
    void setFieldValue(const QString &name, const QVariant &value);
    void setFieldValue(int field, const QVariant &value);
    // Sets a field from typed text; Birthday is read in the user's date format.
    void setFieldText(int field, const QString &text);
    void setFieldText(const QString &name, const QString &text);

    // In-place sort of the open result: "Field ASC" or "Field DESC"; empty
    // keeps the fetched order. Reading gives the text last set.
    QString sort() const { return m_sort; }
    void setSort(const QString &sortText);

    // While disabled no change is signalled; enabling signals one full refresh.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disabled > 0; }

    // Runs before every save, before anything is written.
    void setBeforePost(std::function<void()> hook) { m_beforePost = std::move(hook); }

    // The search box at each key: shows the people a quick search chooses
    // (or, for a selection of everyone, everyone again) from the rows held
    // since the box began, without reading the book again. A key that
    // narrows the text keeps the rows shown that still match; a key taken
    // back, a changed word or the box emptied goes back to the rows shown
    // for an earlier, wider text of the same typing, as far back as the rows
    // held when the box began. Each row's text as the search compares it is
    // made once and kept with the rows. Gives false, changing nothing, when
    // the rows held cannot answer (the engine must), while a record is being
    // edited, the rows are sorted in place, or the rest of them is still
    // being read.
    bool searchHeld(const Selection &selection);
    // Makes the rows' text for searchHeld ahead of the first key (the box
    // took the cursor), where the rows held are ones it can search.
    void prepareSearch();
    // Gives back what searchHeld kept (the box was left empty); the rows
    // shown stay as they are.
    void forgetSearch() { rowsChanged(); }

    // Reads the rows anew (another user saved a change) and stays on the same
    // person while the selection still holds them, with the in-place sort
    // kept. Does nothing and gives false while a record is being edited or
    // inserted: a refresh never drops typed values.
    bool refresh();

    // What a control shows for a field of a row as read from the book: Cap
    // worked out, Birthday in the user's date format.
    static QString textOfRow(const RowStore &rows, int row, int field);
    static QString dateTimeText(const QDateTime &value);
    static QDateTime parseDateTime(const QString &text, bool *ok);

signals:
    void dataSetChanged();          // opened, closed, sorted, or a full refresh
    void rowsAppended(int first, int last); // more of the selection read
    void waitingForRows(bool waiting);      // completeRead waits, and is done
    // The rest of the selection could not be read: the query is closed.
    void readFailed(const QString &message);
    void rowInserted(int row);
    void rowRemoved(int row);
    void recordChanged(int row);    // values of a row changed
    void currentChanged(int row);
    void stateChanged(DataSetState state);

private:
    void checkActive() const;
    void takeRows();
    void setState(DataSetState s);
    void setCurrent(int row, bool signal = true);
    void removeCurrentRow();
    bool editing() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }
    // A row's field as stored; the edit buffer for the current row while editing.
    QVariant stored(int row, int field) const;
    QVariant storedToValue(int field, const QVariant &stored) const;
    QVariant valueToStored(int field, const QVariant &value) const;
    QString textOf(int row, int field) const;
    void emitIfEnabled(void (BookQuery::*signal)(int), int arg);
    // The rows changed other than by the search box: what it kept of them goes.
    void rowsChanged();
    bool holdSearchText();

    BookConnection *m_connection;
    Selection m_selection;
    DataSetState m_state = DataSetState::Inactive;
    RowStore m_rows{AddressFields::StoredCount}; // as fetched: text or null
    bool m_shownInWindow = false;
    std::unique_ptr<RowFeed> m_feed;             // the rest, while it is read
    QString m_readError;
    bool m_completing = false;
    int m_cur = -1;
    bool m_bof = true, m_eof = true;
    QVector<QVariant> m_buffer;
    bool m_modified = false;
    QString m_sort;
    int m_disabled = 0;
    std::function<void()> m_beforePost;
    std::vector<std::pair<const QObject *, std::function<void()>>> m_pendingEditors;
    struct HeldSearch;
    std::unique_ptr<HeldSearch> m_held; // the search box's, while it answers from the rows held
};
