/*
 * Holds one selection of the book's rows in memory as a RowStore, with a current row, a
 * browse/edit/insert state and bof/eof flags in the manner of a dataset. open reads a first batch
 * of rows, and a RowFeed brings the rest later through takeRows; anything that needs every row
 * calls completeRead first. Edits collect in m_buffer until post writes them through the
 * connection. A HeldSearch of folded row text lets a quick search narrow the held rows without
 * asking the engine. Signals are sent only while m_disabled is zero, and enableControls sends the
 * summary signals again.
 */
#include "store/BookQuery.h"

#include "platform/DateText.h"
#include "platform/VarnelError.h"
#include "store/QuickSearch.h"
#include "store/RowFeed.h"
#include "store/TextOrder.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <string>

namespace {

// Only marked for translation here; tr translates them where they are thrown.
const char *const kClosed =
    QT_TRANSLATE_NOOP("BookQuery", "Cannot perform this operation on a closed dataset");
const char *const kEmpty =
    QT_TRANSLATE_NOOP("BookQuery", "Cannot perform this operation on an empty dataset");

// Birthdays are kept in the file as ISO text; a time is kept only when set.
QString storedDate(const QDateTime &dt)
{
    // Midnight counts as no time, so the date alone is stored, e.g. "1970-03-05".
    if (dt.time() == QTime(0, 0))
        return dt.date().toString(Qt::ISODate);
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime dateFromStored(const QString &s)
{
    QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Last, the first ten characters are read as a date, so a stored value whose time cannot be
    // read still gives its day at midnight.
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

// The user's short date format, always with a four-digit year so that what is
// shown can be typed back unchanged.
QString shortDateFormat()
{
    QString f = QLocale::system().dateFormat(QLocale::ShortFormat);
    // A two-digit year is widened, e.g. "dd/MM/yy" becomes "dd/MM/yyyy".
    if (!f.contains(QLatin1String("yyyy")))
        f.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return f;
}

// The single-byte form of one character, as the code page 1252 holds it; '?'
// for a character it cannot hold.
QString singleByte(QChar c)
{
    // Characters below 0x80 and from 0xA0 to 0xFF have the same code in that page; the other
    // characters it holds are listed in extra.
    static const char16_t extra[] = {u'€', u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š', u'‹',
                                     u'Œ', u'Ž', u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'˜', u'™',
                                     u'š', u'›', u'œ', u'ž', u'Ÿ'};
    const char16_t u = c.unicode();
    // A surrogate half is only part of a character, so no single byte can hold it.
    if (c.isSurrogate())
        return QStringLiteral("?");
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return QString(c);
    for (char16_t e : extra)
        if (e == u)
            return QString(c);
    return QStringLiteral("?");
}

} // namespace

BookQuery::BookQuery(BookConnection *connection, QObject *parent)
    : QObject(parent), m_connection(connection)
{
    // The rows are dropped before the connection goes, so no read outlives it.
    connect(m_connection, &BookConnection::aboutToDisconnect, this, &BookQuery::close);
}

BookQuery::~BookQuery() = default;

void BookQuery::checkActive() const
{
    if (m_state == DataSetState::Inactive)
        throw VarnelError(tr(kClosed));
}

void BookQuery::setState(DataSetState s)
{
    // Setting the same state again sends no signal.
    if (m_state == s)
        return;
    m_state = s;
    if (!m_disabled)
        emit stateChanged(s);
}

void BookQuery::emitIfEnabled(void (BookQuery::*signal)(int), int arg)
{
    if (!m_disabled)
        (this->*signal)(arg);
}

void BookQuery::setCurrent(int row, bool signal)
{
    // The row is set even when no signal is wanted.
    m_cur = row;
    if (signal)
        emitIfEnabled(&BookQuery::currentChanged, row);
}

// About two screens of a tall window: what shows at once, and the first
// moves in it, need nothing of the rest.
constexpr int kHeadRows = 128;
// How long the rest waits for a window's first paint at most.
constexpr int kLatestRestMs = 250;

// Lets the rest of the rows be read as soon as the first screen is up, without waiting for the
// timer set in open.
void BookQuery::firstScreenPainted()
{
    if (m_feed)
        m_feed->release();
}

void BookQuery::open()
{
    if (active())
        return;
    RowStore fetched(AddressFields::StoredCount);
    // Reads up to kHeadRows rows into fetched at once; whenever m_feed is null, the rest of this
    // code treats the selection as fully read.
    std::unique_ptr<RowFeed> rest =
        m_connection->feed(m_selection, AddressFields::storedNames(), kHeadRows, &fetched);
    // The held search text indexes the old rows, so it goes before they are replaced.
    rowsChanged();
    m_rows.clear();
    m_rows = std::move(fetched);
    m_feed = std::move(rest);
    m_readError.clear();
    if (m_feed) {
        // The timer's context is the feed, so a feed destroyed first is never released by it;
        // otherwise the release comes after 250 ms when shown in a window, or on the next pass of
        // the event loop.
        connect(m_feed.get(), &RowFeed::rowsReady, this, &BookQuery::takeRows);
        // The rest is read once the windows have had their turn to paint the
        // first screen, not against them.
        QTimer::singleShot(m_shownInWindow ? kLatestRestMs : 0, m_feed.get(),
                           [feed = m_feed.get()] { feed->release(); });
    }
    m_sort.clear();
    m_buffer.clear();
    m_modified = false;
    // The first row is current, or -1 when the selection is empty.
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    setState(DataSetState::Browse);
    if (!m_disabled) {
        emit dataSetChanged();
        emit currentChanged(m_cur);
    }
}

// The rows held when the search box began, each with its text as the search
// compares it, and the rows each text typed since chose, widest first: each
// level's people are among the people of the level below it.
struct BookQuery::HeldSearch
{
    struct Level
    {
        // The selection whose rows this level holds.
        Selection selection;
        std::vector<int> rows; // of `rows`, in order
    };
    RowStore::Rows rows;
    std::string text;          // each row's folded fields, then its phones
    std::vector<quint32> ends; // per row: the end of its fields, of its phones
    std::vector<Level> levels;

    // Folds every held row once, keeping a copy of the rows so the levels can index them after
    // m_rows changes.
    HeldSearch(const RowStore &held, const Selection &selection) : rows(held.rows())
    {
        const int n = held.size();
        // Room for the text made at once: folded ASCII is as long as the
        // text, a stripped phone no longer; only other letters may grow.
        size_t room = 0;
        const QVector<int> &fields = QuickSearch::fields();
        for (int r = 0; r < n; ++r)
            for (int i = 0; i < fields.size(); ++i) {
                bool isText = true;
                const size_t size = size_t(held.bytes(r, fields.at(i), &isText).size()) + 1;
                // The last PhoneCount fields are phones and are counted at twice their size.
                room += i >= fields.size() - QuickSearch::PhoneCount ? 2 * size : size;
            }
        // One sixty-fourth is added for the letters whose folded form grows.
        text.reserve(room + room / 64);
        ends.reserve(size_t(n) * 2);
        std::vector<int> all(static_cast<size_t>(n));
        std::string phones;
        for (int r = 0; r < n; ++r) {
            phones.clear();
            QuickSearch::foldRow(held, r, text, phones);
            // Two ends per row: if row 0's fields end at 30 and its phones at 42, row 1's fields
            // start at 42.
            ends.push_back(quint32(text.size()));
            text += phones;
            ends.push_back(quint32(text.size()));
            all[size_t(r)] = r;
        }
        // The spare room is given back only when it is more than an eighth of the text.
        if (text.capacity() - text.size() > text.size() / 8)
            text.shrink_to_fit();
        // The widest level holds the selection the rows were read for, with every row.
        levels.push_back({selection, std::move(all)});
    }
    bool matches(const QuickSearch::Matcher &matcher, int r) const
    {
        // Row r's fields run from the previous row's phone end to ends[2r], and its phones to
        // ends[2r+1]: with ends {30, 42, 70, 75}, row 1 has fields 42 to 70 and phones 70 to 75.
        const size_t begin = r ? ends[size_t(r) * 2 - 1] : 0, middle = ends[size_t(r) * 2],
                     end = ends[size_t(r) * 2 + 1];
        const std::string_view all(text);
        return matcher.matchesFolded(all.substr(begin, middle - begin), all.substr(middle, end - middle));
    }
};

void BookQuery::rowsChanged()
{
    // Any change to m_rows drops the held text, whose level rows index the rows as they were.
    m_held.reset();
}

bool BookQuery::holdSearchText()
{
    m_held = std::make_unique<HeldSearch>(m_rows, m_selection);
    // The ends are 32-bit, so text reaching that size cannot be indexed and the search is left to
    // the engine.
    if (m_held->text.size() >= std::numeric_limits<quint32>::max()) {
        m_held.reset();
        return false;
    }
    return true;
}

void BookQuery::prepareSearch()
{
    // Held only while browsing, unsorted, fully read and not yet held, and only for the selections
    // searchHeld can start from: a quick search, or everyone ordered by surname.
    if (m_held || m_state != DataSetState::Browse || !m_sort.isEmpty() || m_feed)
        return;
    if (m_selection.isQuickSearch() ||
        (m_selection.choosesEveryone() && m_selection.orderField() == AddressFields::Surname))
        holdSearchText();
}

bool BookQuery::searchHeld(const Selection &selection)
{
    // Rows still coming would not be searched: the engine answers then.
    if (m_state != DataSetState::Browse || !m_sort.isEmpty() || m_feed)
        return false;
    const bool everyone = selection.choosesEveryone();
    // A level can answer when both choose everyone in the same order, or when the new selection
    // narrows the level's.
    const auto answers = [&](const Selection &held) {
        return everyone ? held.choosesEveryone() && held.orderField() == selection.orderField()
                        : selection.narrows(held);
    };
    if (!m_held) {
        if (!answers(m_selection) || !holdSearchText())
            return false;
    }
    std::vector<HeldSearch::Level> &levels = m_held->levels;
    int at = int(levels.size()) - 1;
    // Levels narrower than the new text are dropped, so deleting typed letters reuses the rows of
    // a shorter text rather than searching again.
    while (at >= 0 && !answers(levels[size_t(at)].selection))
        --at;
    if (at < 0)
        return false;
    levels.resize(size_t(at) + 1);
    HeldSearch::Level &wider = levels.back();
    // Same words, or everyone: the rows stay as they are and only the selection is updated.
    if (everyone || selection.words() == wider.selection.words()) {
        wider.selection = selection;
    } else {
        // Only the wider level's rows are tested, since each level's people are among those of the
        // level below.
        const QuickSearch::Matcher matcher(selection.words());
        std::vector<int> kept;
        for (const int r : wider.rows)
            if (m_held->matches(matcher, r))
                kept.push_back(r);
        levels.push_back({selection, std::move(kept)});
    }
    // m_rows now shows the chosen level's rows of the held copy, in its order.
    m_rows.setRows(m_held->rows, levels.back().rows);
    m_selection = selection;
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    if (!m_disabled) {
        emit dataSetChanged();
        emit currentChanged(m_cur);
    }
    return true;
}

void BookQuery::takeRows()
{
    if (!m_feed)
        return;
    RowStore more(AddressFields::StoredCount);
    try {
        // Takes the batch the feed has ready.
        more = m_feed->take();
    } catch (const VarnelError &e) {
        // Half a selection would pass for the whole: none is kept.
        m_feed.reset();
        m_readError = e.message();
        close();
        // Told at once, unless a wait for the rows is there to throw it.
        if (!m_completing)
            emit readFailed(std::exchange(m_readError, QString()));
        return;
    }
    // A finished feed is dropped, which marks the selection as fully read.
    if (m_feed->finished())
        m_feed.reset();
    if (more.empty())
        return;
    rowsChanged();
    const int first = m_rows.size();
    m_rows.append(more);
    // After the last batch, spare room is released.
    if (!m_feed)
        m_rows.squeeze();
    emit rowsAppended(first, m_rows.size() - 1);
}

void BookQuery::completeRead()
{
    // Blocks until the feed finishes, and only layout and paint events are sent every 50 ms
    // meanwhile; then the remaining batches are taken.
    if (m_feed) {
        // While set, takeRows keeps a read error so that it is thrown here rather than sent by
        // readFailed.
        const QScopedValueRollback<bool> completing(m_completing, true);
        emit waitingForRows(true);
        // Only what repaints the windows runs meanwhile: no input, no timer.
        while (!m_feed->waitFor(50) && QCoreApplication::instance()) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        }
        // takeRows drops m_feed when the feed finishes or fails, which ends this loop.
        while (m_feed)
            takeRows();
        emit waitingForRows(false);
    }
    if (!m_readError.isEmpty())
        throw VarnelError(std::exchange(m_readError, QString()));
}

void BookQuery::close()
{
    // The feed is dropped even for a closed view, so no more rows arrive.
    m_feed.reset();
    if (!active())
        return;
    rowsChanged();
    m_rows.clear();
    m_buffer.clear();
    m_modified = false;
    m_cur = -1;
    m_bof = m_eof = true;
    m_sort.clear();
    setState(DataSetState::Inactive);
    if (!m_disabled) {
        emit dataSetChanged();
        emit currentChanged(-1);
    }
}

void BookQuery::addPendingEditor(const QObject *owner, std::function<void()> handOver)
{
    // Each hand-over pushes text a control holds into the query; owner identifies the entries to
    // remove later.
    m_pendingEditors.emplace_back(owner, std::move(handOver));
}

void BookQuery::removePendingEditor(const QObject *owner)
{
    // Removes every entry the owner added.
    m_pendingEditors.erase(std::remove_if(m_pendingEditors.begin(), m_pendingEditors.end(),
                                          [owner](const auto &e) { return e.first == owner; }),
                           m_pendingEditors.end());
}

void BookQuery::updateRecord()
{
    // Also while browsing: a control may hold typed text that has not yet
    // started the edit; handing it over starts it.
    if (m_state == DataSetState::Inactive)
        return;
    const auto editors = m_pendingEditors; // a hand-over may add or remove editors
    for (const auto &e : editors)
        e.second();
}

void BookQuery::checkBrowseMode()
{
    checkActive();
    updateRecord();
    // Any edit ends before moving: a modified buffer is posted, and a failing post throws with the
    // edit still open; an unmodified one is cancelled.
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) {
        if (m_modified)
            post();
        else
            cancel();
    }
}

void BookQuery::moveTo(int row)
{
    checkBrowseMode();
    if (m_rows.empty())
        return;
    // Clamped to the rows read so far: with 120 rows, 500 becomes 119.
    row = std::clamp(row, 0, m_rows.size() - 1);
    m_bof = m_eof = false;
    if (row != m_cur)
        setCurrent(row);
}

void BookQuery::first()
{
    checkBrowseMode();
    m_bof = true;
    m_eof = m_rows.empty();
    if (!m_rows.empty() && m_cur != 0)
        setCurrent(0);
}

void BookQuery::last()
{
    checkBrowseMode();
    // Everything is read first, so the last row is really the last.
    completeRead();
    m_eof = true;
    m_bof = m_rows.empty();
    const int lastRow = m_rows.size() - 1;
    if (lastRow >= 0 && m_cur != lastRow)
        setCurrent(lastRow);
}

void BookQuery::next()
{
    checkBrowseMode();
    // Waits for more rows only at the end of those read so far.
    if (m_cur + 1 >= m_rows.size())
        completeRead();
    m_bof = false;
    if (m_cur + 1 >= m_rows.size()) {
        m_eof = true;
        return;
    }
    m_eof = false;
    setCurrent(m_cur + 1);
}

void BookQuery::prior()
{
    checkBrowseMode();
    m_eof = false;
    if (m_cur <= 0) {
        m_bof = true;
        return;
    }
    m_bof = false;
    setCurrent(m_cur - 1);
}

void BookQuery::insert()
{
    checkBrowseMode();
    // The new row goes at the current position, or at 0 when there is none; its key is -1 until
    // post.
    const int at = m_cur < 0 ? 0 : m_cur;
    m_buffer = QVector<QVariant>(AddressFields::StoredCount);
    rowsChanged();
    m_rows.insertRow(at, -1, m_buffer);
    m_modified = false;
    m_bof = m_eof = false;
    // Everything is in its new state before anyone hears of it: a listener
    // may well act on the query from inside a signal.
    m_state = DataSetState::Insert;
    m_cur = at;
    if (!m_disabled) {
        emit rowInserted(at);
        emit stateChanged(m_state);
        emit currentChanged(m_cur);
    }
}

void BookQuery::edit()
{
    checkActive();
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return;
    // Editing an empty selection inserts a record instead.
    if (m_rows.empty()) {
        insert();
        return;
    }
    // The buffer starts as a copy of the row.
    m_buffer = m_rows.values(m_cur);
    m_modified = false;
    setState(DataSetState::Edit);
}

void BookQuery::post()
{
    checkActive();
    updateRecord();
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    // The book is written only with the whole selection read: a row that the
    // reader has yet to reach would come again.
    completeRead();
    if (m_beforePost)
        m_beforePost();
    const QStringList columns = AddressFields::storedNames();
    // An insert takes the number the connection gives; an update passes the row's old values along
    // with the new ones.
    if (m_state == DataSetState::Insert)
        m_rows.setKey(m_cur, m_connection->insertRow(columns, m_buffer));
    else
        m_connection->updateRow(m_rows.key(m_cur), columns, m_rows.values(m_cur), m_buffer);
    // Reached only after the write succeeds; if it throws, the row and buffer stay in their edit.
    rowsChanged();
    m_rows.setValues(m_cur, m_buffer);
    m_buffer.clear();
    m_modified = false;
    setState(DataSetState::Browse);
    emitIfEnabled(&BookQuery::recordChanged, m_cur);
}

void BookQuery::cancel()
{
    checkActive();
    if (m_state == DataSetState::Insert) {
        // The placeholder row of the insert is taken away.
        removeCurrentRow();
    } else if (m_state == DataSetState::Edit) {
        m_buffer.clear();
        m_modified = false;
        setState(DataSetState::Browse);
        emitIfEnabled(&BookQuery::recordChanged, m_cur);
    }
}

void BookQuery::removeCurrentRow()
{
    const int at = m_cur;
    rowsChanged();
    m_rows.removeRow(at);
    m_buffer.clear();
    m_modified = false;
    const int n = m_rows.size();
    m_bof = m_eof = n == 0;
    m_state = DataSetState::Browse;
    // The current row stays at the same place or the new last one: removing row 4 of 5 leaves row
    // 3 current.
    m_cur = n == 0 ? -1 : std::min(at, n - 1);
    if (!m_disabled) {
        emit rowRemoved(at);
        emit stateChanged(m_state);
        emit currentChanged(m_cur);
    }
}

void BookQuery::cancelUpdates()
{
    // Nothing is held back for later: every save is written at once. So this
    // is a cancel, and a closed view has nothing to cancel.
    if (!active())
        return;
    cancel();
    if (!m_disabled)
        emit dataSetChanged();
}

void BookQuery::deleteRecord()
{
    checkActive();
    // A record not yet written has only its placeholder row to drop.
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (m_rows.empty())
        throw VarnelError(tr(kEmpty));
    completeRead();
    m_connection->deleteRow(m_rows.key(m_cur), AddressFields::storedNames(), m_rows.values(m_cur));
    removeCurrentRow();
}

QVariant BookQuery::stored(int row, int field) const
{
    // The edited row is read from the buffer, which holds what was typed.
    if (row == m_cur && editing())
        return m_buffer.at(field);
    if (row < 0 || row >= m_rows.size())
        return QVariant();
    return m_rows.value(row, field);
}

QVariant BookQuery::storedToValue(int field, const QVariant &stored) const
{
    // A date that cannot be read becomes null, like an empty one; every other field is text.
    if (stored.isNull())
        return QVariant();
    if (AddressFields::all().at(field).kind == FieldDef::DateTime) {
        const QDateTime dt = dateFromStored(stored.toString());
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    return stored.toString();
}

QVariant BookQuery::valueToStored(int field, const QVariant &value) const
{
    // An empty string is stored as null.
    if (value.isNull())
        return QVariant();
    if (AddressFields::all().at(field).kind == FieldDef::DateTime) {
        if (value.typeId() == QMetaType::QDateTime)
            return storedDate(value.toDateTime());
        if (value.typeId() == QMetaType::QDate)
            return storedDate(QDateTime(value.toDate(), QTime(0, 0)));
        bool ok = false;
        // Blank text reads as ok with an invalid date, which stores null; unreadable text throws
        // with the record unchanged.
        const QDateTime dt = parseDateTime(value.toString(), &ok);
        if (!ok)
            throw VarnelError(tr("'%1' is not a valid date and time").arg(value.toString()));
        return dt.isValid() ? QVariant(storedDate(dt)) : QVariant();
    }
    const QString s = value.toString();
    return s.isEmpty() ? QVariant() : QVariant(s);
}

QString BookQuery::textOfRow(const RowStore &rows, int row, int field)
{
    // Cap is not stored: it is the first letter of the surname, in its single-byte form.
    if (field == AddressFields::Cap) {
        const QString surname = rows.text(row, AddressFields::Surname);
        return surname.isEmpty() ? QString() : singleByte(surname.at(0));
    }
    if (AddressFields::all().at(field).kind != FieldDef::DateTime)
        return rows.text(row, field);
    const QVariant v = rows.value(row, field);
    return v.isNull() ? QString() : dateTimeText(dateFromStored(v.toString()));
}

QString BookQuery::textOf(int row, int field) const
{
    // Rows not under edit are read from the store; the edited row goes through stored() to reach
    // the buffer.
    if (!(row == m_cur && editing()) && row >= 0 && row < m_rows.size())
        return textOfRow(m_rows, row, field);
    if (field == AddressFields::Cap) {
        const QString surname = textOf(row, AddressFields::Surname);
        return surname.isEmpty() ? QString() : singleByte(surname.at(0));
    }
    const bool isDate = AddressFields::all().at(field).kind == FieldDef::DateTime;
    const QVariant v = stored(row, field);
    if (v.isNull())
        return QString();
    if (isDate)
        return dateTimeText(dateFromStored(v.toString()));
    return v.toString();
}

QVariant BookQuery::value(int row, int field) const
{
    // The current row goes through fieldValue, which also takes Cap; other rows take only stored
    // fields.
    if (row == m_cur)
        return fieldValue(field);
    if (field < 0 || field >= AddressFields::StoredCount)
        throw VarnelError(tr("Field index out of range"));
    return storedToValue(field, stored(row, field));
}

QVariant BookQuery::fieldValue(int field) const
{
    if (field < 0 || field >= AddressFields::Count)
        throw VarnelError(tr("Field index out of range"));
    if (field == AddressFields::Cap) {
        const QString cap = textOf(m_cur, field);
        return cap.isEmpty() ? QVariant() : QVariant(cap);
    }
    return storedToValue(field, stored(m_cur, field));
}

QVariant BookQuery::fieldValue(const QString &name) const
{
    const int i = AddressFields::indexOf(name);
    if (i < 0)
        throw VarnelError(tr("HomeQuery: Field '%1' not found").arg(name));
    return fieldValue(i);
}

QString BookQuery::displayText(int field) const
{
    if (field < 0 || field >= AddressFields::Count)
        throw VarnelError(tr("Field index out of range"));
    return textOf(m_cur, field);
}

QString BookQuery::displayText(const QString &name) const
{
    const int i = AddressFields::indexOf(name);
    if (i < 0)
        throw VarnelError(tr("HomeQuery: Field '%1' not found").arg(name));
    return displayText(i);
}

QString BookQuery::displayText(int row, int field) const
{
    if (row == m_cur)
        return displayText(field);
    if (row < 0 || row >= m_rows.size())
        return QString();
    return textOf(row, field);
}

void BookQuery::setFieldValue(int field, const QVariant &value)
{
    checkActive();
    if (field < 0 || field >= AddressFields::StoredCount)
        throw VarnelError(tr("Cannot modify a read-only field"));
    // Convert first: a value the field refuses leaves the record as it was.
    const QVariant stored = valueToStored(field, value);
    if (m_state == DataSetState::Browse) {
        // The same value again is no change and starts no edit.
        const QVariant now = this->stored(m_cur, field);
        // Nullness is compared as well as value, so a null and a non-null value never count as the
        // same.
        if (!m_rows.empty() && now.isNull() == stored.isNull() && now == stored)
            return;
        edit();
    }
    // In an edit, a value equal to the buffer's is not a change either.
    QVariant &slot = m_buffer[field];
    if (slot.isNull() == stored.isNull() && slot == stored)
        return;
    slot = stored;
    m_modified = true;
    emitIfEnabled(&BookQuery::recordChanged, m_cur);
}

void BookQuery::setFieldValue(const QString &name, const QVariant &value)
{
    const int i = AddressFields::indexOf(name);
    if (i < 0)
        throw VarnelError(tr("HomeQuery: Field '%1' not found").arg(name));
    setFieldValue(i, value);
}

void BookQuery::setFieldText(int field, const QString &text)
{
    setFieldValue(field, text.isEmpty() ? QVariant() : QVariant(text));
}

void BookQuery::setFieldText(const QString &name, const QString &text)
{
    setFieldValue(name, text.isEmpty() ? QVariant() : QVariant(text));
}

QString BookQuery::dateTimeText(const QDateTime &value)
{
    if (!value.isValid())
        return QString();
    const QString date = QLocale::system().toString(value.date(), shortDateFormat());
    // A midnight time is not shown, as it is not stored.
    if (value.time() == QTime(0, 0))
        return date;
    return date + ' ' + QLocale::system().toString(value.time(), QLocale::ShortFormat);
}

// Tries in order: the four-digit short date, that date with each time format, the locale's own
// short date, a date with fewer digits, ISO date, and ISO date and time. ok is false only when all
// of them fail.
QDateTime BookQuery::parseDateTime(const QString &text, bool *ok)
{
    *ok = true;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDateTime();
    const QLocale loc = QLocale::system();
    const QString df = shortDateFormat();
    const QStringList timeFormats = {loc.timeFormat(QLocale::ShortFormat),
                                     loc.timeFormat(QLocale::LongFormat), QStringLiteral("H:mm"),
                                     QStringLiteral("H:mm:ss")};
    QDate d = loc.toDate(t, df);
    if (d.isValid())
        return QDateTime(d, QTime(0, 0));
    for (const QString &tf : timeFormats) {
        const QDateTime dt = loc.toDateTime(t, df + ' ' + tf);
        if (dt.isValid())
            return dt;
    }
    d = loc.toDate(t, loc.dateFormat(QLocale::ShortFormat));
    if (d.isValid())
        return QDateTime(d, QTime(0, 0));
    // Typed with fewer digits than the locale writes: 5/3/70 for 05/03/1970.
    d = DateText::readNumeric(t, loc);
    if (d.isValid())
        return QDateTime(d, QTime(0, 0));
    d = QDate::fromString(t, Qt::ISODate);
    if (d.isValid())
        return QDateTime(d, QTime(0, 0));
    const QDateTime iso = QDateTime::fromString(t, Qt::ISODate);
    if (iso.isValid())
        return iso;
    *ok = false;
    return QDateTime();
}

void BookQuery::setSort(const QString &sortText)
{
    checkActive();
    checkBrowseMode();
    completeRead();
    // "Work Tel DESC" gives the field "Work Tel" going down; "Surname" alone goes up.
    const QStringList parts = sortText.simplified().split(' ', Qt::SkipEmptyParts);
    if (!parts.isEmpty()) {
        // The field name may hold a blank ("Work Tel"): the last word is the
        // direction when it is one.
        QString dir = parts.last().toUpper();
        QStringList nameParts = parts;
        if (dir == QLatin1String("ASC") || dir == QLatin1String("DESC"))
            nameParts.removeLast();
        else
            dir = QStringLiteral("ASC");
        const QString name = nameParts.join(' ');
        const int field = AddressFields::indexOf(name);
        if (field < 0)
            throw VarnelError(tr("HomeQuery: Field '%1' not found").arg(name));
        const bool desc = dir == QLatin1String("DESC");
        const qint64 currentKey = m_cur >= 0 ? m_rows.key(m_cur) : -1;
        const bool isDate = AddressFields::all().at(field).kind == FieldDef::DateTime;
        // Cap is empty exactly when the surname is.
        const int valueField = field == AddressFields::Cap ? int(AddressFields::Surname) : field;
        // Each row's text and sort key are worked out once, not at every comparison.
        const int n = m_rows.size();
        std::vector<QString> texts(n), keys(n);
        std::vector<bool> empty(n);
        for (int i = 0; i < n; ++i) {
            empty[i] = m_rows.isNull(i, valueField);
            if (empty[i])
                continue;
            // Dates are stored as ISO text, which orders as the dates do.
            texts[i] = isDate ? m_rows.text(i, field) : textOf(i, field);
            if (!isDate)
                keys[i] = TextOrder::key(texts[i]);
        }
        std::vector<int> order(n);
        for (int i = 0; i < n; ++i)
            order[i] = i;
        // A stable sort keeps read order among equal values.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            // Empty values come first going up, last going down.
            if (empty[a] != empty[b])
                return desc ? bool(empty[b]) : bool(empty[a]);
            if (empty[a])
                return false;
            // The TextOrder keys come first, with the plain text breaking ties; dates compare only
            // as text.
            int c = isDate ? 0 : QString::compare(keys[a], keys[b], Qt::CaseSensitive);
            if (c == 0)
                c = QString::compare(texts[a], texts[b], Qt::CaseSensitive);
            return desc ? c > 0 : c < 0;
        });
        rowsChanged();
        m_rows.reorder(order);
        // The same record stays current, wherever it now stands.
        if (currentKey >= 0) {
            for (int i = 0; i < m_rows.size(); ++i)
                if (m_rows.key(i) == currentKey)
                    m_cur = i;
        }
        // The current row has moved: the ends are where it now stands.
        m_bof = m_cur <= 0;
        // Set only when there was text to sort by.
        m_eof = m_cur < 0 || m_cur >= n - 1;
    }
    m_sort = sortText;
    if (!m_disabled) {
        emit dataSetChanged();
        emit currentChanged(m_cur);
    }
}

// A count, so calls nest; signals come back when it returns to zero.
void BookQuery::disableControls() { ++m_disabled; }

void BookQuery::enableControls()
{
    // An enable with no matching disable is ignored.
    if (m_disabled == 0)
        return;
    if (--m_disabled == 0) {
        emit stateChanged(m_state);
        emit dataSetChanged();
        emit currentChanged(m_cur);
    }
}

bool BookQuery::refresh()
{
    // Only a browsing view is refreshed; an edit in progress is left alone.
    if (m_state != DataSetState::Browse)
        return false;
    const qint64 key = m_cur >= 0 ? m_rows.key(m_cur) : -1;
    const QString sortText = m_sort;
    close();
    open();
    if (!sortText.isEmpty())
        setSort(sortText);
    // Returns to the same record if it is among the rows now read.
    for (int i = 0; key >= 0 && i < m_rows.size(); ++i)
        if (m_rows.key(i) == key) {
            moveTo(i);
            break;
        }
    return true;
}
