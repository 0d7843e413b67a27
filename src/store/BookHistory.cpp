/*
 * Records each row write the connection reports as a Change inside a Step, keeps Steps on bounded
 * undo and redo stacks, and replays them against the book. beginGroup opens a step that written
 * fills until endGroup pushes it, if it was committed and is not empty; a write with no open group
 * becomes a step of its own at once. Each Change points at rows in its Step's before and after
 * RowStores, which hold every stored column. undo and redo move a Step between the stacks only
 * after replay succeeds, and replay sets m_replaying so that the book's own writes during it are
 * not recorded again.
 */
#include "store/BookHistory.h"

#include "platform/VarnelError.h"
#include "store/AddressFields.h"
#include "store/BookConnection.h"
#include "store/Trash.h"

#include <algorithm>

namespace {

// Joins the trimmed, non-empty first, middle and surnames with single spaces: "Ann", "" and "
// Smith " give "Ann Smith". A negative row, a side the change does not have, gives an empty name.
QString nameIn(const RowStore &rows, int row)
{
    if (row < 0)
        return QString();
    QStringList parts;
    for (int f : {AddressFields::Firstname, AddressFields::Midname, AddressFields::Surname}) {
        const QString s = rows.text(row, f).trimmed();
        if (!s.isEmpty())
            parts << s;
    }
    return parts.join(QLatin1Char(' '));
}

// A write's values in the order of AddressFields::stored(); false when the
// write did not name every column (nothing the program writes does that).
bool inStoredOrder(const QStringList &columns, const QVector<QVariant> &values, QVector<QVariant> &out,
                   bool utf8Bytes)
{
    // Sized first so that the by-name path below can fill each slot where its column belongs.
    out = QVector<QVariant>(AddressFields::StoredCount);
    const QStringList names = AddressFields::storedNames();
    // When the write named exactly the stored columns in order, its values are taken as they are.
    if (columns == names) {
        out = values;
    } else {
        int found = 0;
        // Columns that are not stored are skipped, and the walk stops at the shorter of the two
        // lists.
        for (int i = 0; i < columns.size() && i < values.size(); ++i) {
            const int at = names.indexOf(columns.at(i));
            if (at >= 0) {
                out[at] = values.at(i);
                ++found;
            }
        }
        // Every stored column must have been matched; otherwise the caller drops the write.
        if (found != AddressFields::StoredCount)
            return false;
    }
    // An import hands a file book its text as UTF-8 bytes, which the book
    // keeps as text: so does the history.
    if (utf8Bytes)
        for (QVariant &v : out)
            if (v.typeId() == QMetaType::QByteArray)
                v = QString::fromUtf8(v.toByteArray());
    return true;
}

} // namespace

BookHistory::BookHistory(BookConnection *book, QObject *parent) : QObject(parent), m_book(book) {}

BookHistory::~BookHistory() = default;

// Restore counts with Insert because both bring a person into the book; any kind other than
// Insert, Restore or Update counts as a delete.
QString BookHistory::Step::text() const
{
    int inserts = 0, updates = 0, deletes = 0;
    for (const Change &c : changes) {
        if (c.kind == Kind::Insert || c.kind == Kind::Restore)
            ++inserts;
        else if (c.kind == Kind::Update)
            ++updates;
        else
            ++deletes;
    }
    // A lone change is named after its person, from the after row when it has one (insert,
    // restore, update) and from the before row for a delete; trimmed() drops the trailing space
    // left by an empty name.
    if (changes.size() == 1) {
        const Change &c = changes.front();
        const QString who = nameIn(c.after >= 0 ? after : before, c.after >= 0 ? c.after : c.before);
        switch (c.kind) {
        case Kind::Insert: return BookHistory::tr("New Record %1").arg(who).trimmed();
        case Kind::Restore: return BookHistory::tr("Restore of %1").arg(who).trimmed();
        case Kind::Update: return BookHistory::tr("Change to %1").arg(who).trimmed();
        case Kind::Delete: return BookHistory::tr("Delete of %1").arg(who).trimmed();
        }
    }
    // From here on a step holds two changes or more.
    if (updates == 1 && deletes > 0 && inserts == 0)
        return BookHistory::tr("Merge of %1 people").arg(deletes + 1);
    // An import counts its updates too: 3 inserts and 2 updates give "Import of 5 people". The
    // merge above counts the kept person as well, so 2 deletes and 1 update give "Merge of 3
    // people".
    if (deletes == 0 && inserts > 0)
        return BookHistory::tr("Import of %1 people").arg(inserts + updates);
    if (inserts == 0 && updates == 0)
        return BookHistory::tr("Delete of %1 people").arg(deletes);
    // Any other mix, such as inserts alongside deletes, is only counted.
    return BookHistory::tr("%1 changes").arg(changes.size());
}

QString BookHistory::undoText() const
{
    // The top of the undo stack is the step undo would replay next.
    return m_undo.empty() ? QString() : m_undo.back().text();
}

QString BookHistory::redoText() const
{
    return m_redo.empty() ? QString() : m_redo.back().text();
}

void BookHistory::clear()
{
    // Signals only when a stack held something, so clearing an empty history is silent. The open
    // group is dropped as well, and later writes become single steps until the next beginGroup.
    const bool had = !m_undo.empty() || !m_redo.empty();
    m_undo.clear();
    m_redo.clear();
    m_group.clear();
    if (had)
        emit changed();
}

BookHistory::Step *BookHistory::openStep()
{
    // m_group holds at most one step, and written keeps this pointer only while it appends to that
    // step.
    return m_group.empty() ? nullptr : &m_group.front();
}

void BookHistory::beginGroup()
{
    // Writes made while a step is replayed belong to that step, so no group is opened for them.
    if (m_replaying)
        return;
    // Starts afresh even when an earlier group was never ended, discarding that group's changes.
    m_group.clear();
    m_group.emplace_back();
    // Both stores are sized to the stored columns so that insertRow takes the full value vectors.
    m_group.front().before = RowStore(AddressFields::StoredCount);
    m_group.front().after = RowStore(AddressFields::StoredCount);
}

void BookHistory::endGroup(bool committed)
{
    if (m_replaying || m_group.empty())
        return;
    Step step = std::move(m_group.front());
    m_group.clear();
    // A rolled-back or empty transaction leaves both stacks as they were and emits nothing.
    if (committed && !step.changes.empty())
        push(std::move(step));
}

void BookHistory::push(Step step)
{
    m_undo.push_back(std::move(step));
    // The oldest steps go from the front, so at most kMaxSteps (100) remain: the 101st push
    // forgets the first.
    while (int(m_undo.size()) > kMaxSteps)
        m_undo.pop_front();
    // A new change ends what could be redone.
    m_redo.clear();
    emit changed();
}

void BookHistory::written(Kind kind, qint64 key, const QStringList &columns, const QVector<QVariant> &before,
                          const QVector<QVariant> &after, const QString &uid, qint64 trashId, bool toTrash)
{
    // A negative key names no record, so nothing is kept for that write.
    if (m_replaying || key < 0)
        return;
    QVector<QVariant> was, now;
    // Either side may be empty (an insert has no before, a delete no after); a side that cannot be
    // put in stored order drops the whole write.
    if (!before.isEmpty() && !inStoredOrder(columns, before, was, false))
        return;
    if (!after.isEmpty() && !inStoredOrder(columns, after, now, kind == Kind::Insert))
        return;
    Step single;
    Step *step = openStep();
    if (!step) {
        single.before = RowStore(AddressFields::StoredCount);
        single.after = RowStore(AddressFields::StoredCount);
        step = &single;
    }
    // A Restore is always marked toTrash, so undoing it sends the person back to the trash instead
    // of erasing them.
    Change c{kind, key, uid, trashId, toTrash || kind == Kind::Restore};
    if (!was.isEmpty()) {
        // Rows are appended at the stores' current ends, so each change points at its own rows
        // within the step.
        c.before = step->before.size();
        step->before.insertRow(c.before, key, was);
    }
    if (!now.isEmpty()) {
        c.after = step->after.size();
        step->after.insertRow(c.after, key, now);
    }
    step->changes.push_back(std::move(c));
    // With no transaction open, the write is a complete step at once.
    if (step == &single)
        push(std::move(single));
}

void BookHistory::renumber(qint64 from, qint64 to)
{
    // Both stacks are searched, so every kept step follows a record whose number changed on
    // reinsert.
    for (auto *stack : {&m_undo, &m_redo})
        for (Step &s : *stack)
            for (Change &c : s.changes)
                if (c.key == from)
                    c.key = to;
}

qint64 BookHistory::replay(Step &step, bool back)
{
    const QStringList columns = AddressFields::storedNames();
    // Works on a copy, so new keys, uids and trash ids reach the step only after the transaction
    // commits; on a throw, the step keeps its old changes.
    std::vector<Change> changes = step.changes;
    std::vector<std::pair<qint64, qint64>> moved;
    qint64 shown = -1;
    m_replaying = true;
    try {
        BookConnection::Transaction transaction(*m_book);
        const auto one = [&](Change &c) {
            const QVector<QVariant> before = c.before >= 0 ? step.before.values(c.before) : QVector<QVariant>();
            const QVector<QVariant> after = c.after >= 0 ? step.after.values(c.after) : QVector<QVariant>();
            const bool added = c.kind == Kind::Insert || c.kind == Kind::Restore;
            // Going back swaps the sides: the after values are the ones expected in the book, and
            // the before values are written.
            if (c.kind == Kind::Update) {
                if (back)
                    m_book->updateRow(c.key, columns, after, before);
                else
                    m_book->updateRow(c.key, columns, before, after);
                shown = c.key;
            } else if (added == back) {
                // Out of the book again: a person who came from the trash, or
                // whose delete is done again, goes back to it.
                const QVector<QVariant> &values = back ? after : before;
                // A uid the change lacks is looked up before the row goes, so that a later
                // reinsert can keep it.
                if (c.uid.isEmpty())
                    c.uid = m_book->uidOf(c.key, columns, values);
                // The returned trash id is kept so that a later reinsert can drop that trash
                // entry.
                c.trashId = m_book->removeRow(c.key, columns, values,
                                              c.toTrash ? BookConnection::Removal::ToTrash
                                                        : BookConnection::Removal::Gone);
            } else {
                // An undone delete, or a redone insert or restore, comes back; reinsert gives the
                // number used, which may differ from c.key.
                const qint64 key = m_book->reinsert(c.key, back ? before : after, c.uid);
                // Dropping the trash entry keeps the person from being both in the book and in the
                // trash.
                if (c.trashId >= 0 && m_book->trash())
                    m_book->trash()->drop(c.trashId);
                c.trashId = -1;
                // Later changes in this step that name the old number follow it at once; other
                // steps are renumbered only after the commit.
                if (key != c.key) {
                    moved.emplace_back(c.key, key);
                    for (Change &other : changes)
                        if (other.key == c.key)
                            other.key = key;
                }
                shown = key;
            }
        };
        // Going back runs the newest change first, so an update made after an insert is undone
        // before the insert is removed.
        if (back)
            std::for_each(changes.rbegin(), changes.rend(), one);
        else
            std::for_each(changes.begin(), changes.end(), one);
        transaction.commit();
    } catch (...) {
        // The flag is cleared before rethrowing, so later writes are recorded again.
        m_replaying = false;
        throw;
    }
    m_replaying = false;
    step.changes = std::move(changes);
    for (const auto &[from, to] : moved)
        renumber(from, to);
    // The last record updated or reinserted; -1 when the step only removed people.
    return shown;
}

qint64 BookHistory::undo()
{
    if (m_undo.empty())
        return -1;
    // Taken off the stack first; if replay throws, the step goes back onto the same stack, so the
    // history is left as it was.
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    qint64 shown = -1;
    try {
        shown = replay(step, true);
    } catch (...) {
        m_undo.push_back(std::move(step));
        throw;
    }
    m_redo.push_back(std::move(step));
    emit changed();
    return shown;
}

qint64 BookHistory::redo()
{
    if (m_redo.empty())
        return -1;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    qint64 shown = -1;
    try {
        shown = replay(step, false);
    } catch (...) {
        m_redo.push_back(std::move(step));
        throw;
    }
    m_undo.push_back(std::move(step));
    emit changed();
    return shown;
}
