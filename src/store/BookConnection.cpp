/*
 * Wraps one address book. It keeps the connection string, opens a BookEngine for its Data Source
 * and sends every read and write through that engine. After a successful open it attaches the
 * record UIDs and the trash. From then on, each write keeps them and the optional history in step:
 * inserts, updates and deletions tell RecordIds of their keys, and recordWrite reports them to the
 * history unless it is replaying. Reads open the book lazily through requireConnected; writes go
 * through requireWritable, which also refuses a read-only book. Transaction counts open scopes in
 * m_transactions, groups history entries and rolls back when dropped uncommitted.
 */
#include "store/BookConnection.h"

#include "platform/VarnelError.h"
#include "store/AddressFields.h"
#include "store/BookAddress.h"
#include "store/EngineWait.h"
#include "store/RowFeed.h"
#include "store/SqliteEngine.h"

#include <QCoreApplication>

namespace {

// Each constructor bumps this, so every object gets a name of its own within the process:
// varnel-1, varnel-2 and so on.
int instanceCounter = 0;

// A row without a key arrives as -1 (Row::key), so any negative key is refused before the engine
// is asked.
void requireKey(qint64 key)
{
    if (key < 0)
        throw VarnelError(QCoreApplication::translate(
            "BookConnection", "This record cannot be changed: the selection holds no row key"));
}

} // namespace

BookConnection::BookConnection(QObject *parent)
    : QObject(parent), m_name(QStringLiteral("varnel-%1").arg(++instanceCounter))
{
}

// Closing here sends aboutToDisconnect, so results on the book close before it goes.
BookConnection::~BookConnection()
{
    if (m_connected)
        close();
}

// Take the path /home/a;b=c.db. The plain string reads back as /home/a, because ";b=" looks like a
// new part, so it goes in quoted as "/home/a;b=c.db" instead. display() is what drops a server
// address's password.
QString BookConnection::connectionStringFor(const QString &address)
{
    const QString path = BookAddress::display(address);
    // A file book's string keeps the form the program has always written;
    // a server book's names its address and nothing else (no provider: the
    // engine is picked from the address).
    const bool server = BookAddress::isServer(address);
    const QString head = server ? QStringLiteral("Data Source=")
                                : QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=");
    const QString tail = server ? QString() : QStringLiteral(";Persist Security Info=False");
    // A path that reads back as it is goes in as it is; any other (a ";x=y"
    // in it, blanks at an end, a leading quote) goes in double quotes, with
    // its own double quotes doubled, as connection strings quote a value.
    const QString plain = head + path + tail;
    if (dataSource(plain) == path)
        return plain;
    QString quoted = path;
    quoted.replace('"', QLatin1String("\"\""));
    return head + '"' + quoted + '"' + tail;
}

void BookConnection::setBook(const QString &address)
{
    setConnectionString(connectionStringFor(address));
    // The password is taken from the full address, because the connection string no longer holds
    // it. A file path leaves none.
    m_password = BookAddress::isServer(address) ? BookAddress::parse(address).password : QString();
}

void BookConnection::setConnectionString(const QString &text)
{
    if (m_connected)
        throw VarnelError(tr("Cannot change the connection string of an open connection"));
    // A backup name belongs to the book it was made for, so a new string forgets it. Setting the
    // same text keeps it.
    if (text != m_connectionString)
        m_journalBackup.clear();
    m_connectionString = text;
}

QString BookConnection::fileName() const
{
    return dataSource(m_connectionString);
}

// Walks the name=value parts from left to right; each name is trimmed and matched without regard
// to case. Returns empty when no Data Source part is found or no '=' is left.
QString BookConnection::dataSource(const QString &connectionString)
{
    const QString &t = connectionString;
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype eq = t.indexOf('=', i);
        if (eq < 0)
            return QString();
        const bool wanted = t.mid(i, eq - i).trimmed().compare(QLatin1String("data source"),
                                                               Qt::CaseInsensitive) == 0;
        qsizetype v = eq + 1;
        while (v < n && t.at(v).isSpace())
            ++v;
        // A quote counts only when it is closed and followed by blanks and then ';' or the end.
        // Otherwise the value is read as unquoted, quote included. Data Source="a""b" gives a"b.
        if (v < n && (t.at(v) == '"' || t.at(v) == '\'')) {
            // A quoted value runs to its closing quote; a doubled quote stands
            // for itself.
            const QChar q = t.at(v);
            QString value;
            qsizetype k = v + 1;
            bool closed = false;
            while (k < n) {
                if (t.at(k) == q) {
                    if (k + 1 < n && t.at(k + 1) == q) {
                        value += q;
                        k += 2;
                        continue;
                    }
                    closed = true;
                    ++k;
                    break;
                }
                value += t.at(k++);
            }
            if (closed) {
                while (k < n && t.at(k).isSpace())
                    ++k;
                if (k == n || t.at(k) == ';') {
                    if (wanted)
                        return value;
                    // Moves past the ';' that ends a quoted part that was not wanted.
                    i = k + 1;
                    continue;
                }
            }
        }
        // Unquoted, "Data Source" runs to the next ";Name=" part, so that a
        // path holding a semicolon on its own still works; other values run to
        // the next semicolon.
        qsizetype end = n;
        // Take Data Source=C:\x;y;Mode=1. At the first ';' the next '=' lies beyond the next ';',
        // so y stays in the path. At the second ';' the next '=' comes first, so the value ends
        // there as C:\x;y.
        for (qsizetype k = v; k < n; ++k) {
            if (t.at(k) != ';')
                continue;
            if (!wanted) {
                end = k;
                break;
            }
            const qsizetype nextEq = t.indexOf('=', k);
            const qsizetype nextSemi = t.indexOf(';', k + 1);
            if (nextEq > k && (nextSemi < 0 || nextEq < nextSemi)) {
                end = k;
                break;
            }
        }
        if (wanted)
            return t.mid(v, end - v).trimmed();
        // end is n when no ';' ends the part, which stops the loop.
        i = end + 1;
    }
    return QString();
}

QString BookConnection::journalBeside(const QString &path)
{
    return SqliteEngine::journalBeside(path);
}

// Before an open there is no engine, so the answer is judged from the named address.
bool BookConnection::livesInFile() const
{
    return m_engine ? m_engine->isFile() : BookEngine::isFileAddress(fileName());
}

// After an open, the engine's password is the one that worked, which may be one typed at a prompt.
QString BookConnection::password() const
{
    return m_engine ? m_engine->password() : m_password;
}

BookEngine::Settings BookConnection::settings() const
{
    BookEngine::Settings s;
    s.readOnlyUse = m_readOnlyUse;
    s.password = m_password;
    s.passwordPrompt = m_passwordPrompt;
    s.journalPrompt = m_journalPrompt;
    return s;
}

// Returns at once when already open. The engine's signals are joined before its open, so a journal
// notice sent during the open reaches this object's listeners.
void BookConnection::open(bool requireTable)
{
    if (m_connected)
        return;
    if (fileName().isEmpty())
        throw VarnelError(tr("No address book file is named in the connection string"));
    std::unique_ptr<BookEngine> engine = BookEngine::create(fileName(), m_name);
    connect(engine.get(), &BookEngine::journalFound, this, &BookConnection::journalFound);
    connect(engine.get(), &BookEngine::changedElsewhere, this, &BookConnection::changedElsewhere);
    m_passwordWanted = false;
    try {
        engine->open(settings(), requireTable);
    } catch (const VarnelError &) {
        m_passwordWanted = engine->passwordWanted();
        if (!engine->journalBackup().isEmpty())
            m_journalBackup = engine->journalBackup();
        throw;
    }
    if (!engine->journalBackup().isEmpty())
        m_journalBackup = engine->journalBackup();
    // Kept so that a later open of the same book is given it again.
    m_password = engine->password();
    // m_engine is set only here, after a successful open, so a failed open leaves the object
    // disconnected.
    m_engine = std::move(engine);
    m_connected = true;
    // attachRecordIds uses m_engine, so it runs after the engine is set.
    attachRecordIds();
    if (m_engine->readOnly() && !m_engine->readOnlyReason().isEmpty())
        emit openedReadOnly(readOnlyNotice());
}

// The records' UIDs: their table is made and filled at an open for writing,
// only looked for at an open for reading.
void BookConnection::attachRecordIds()
{
    // The previous open's UIDs and trash go first. A database opened without a table gets neither,
    // leaving recordIds() and trash() null.
    m_ids.reset();
    m_trash.reset();
    if (!m_engine->hasTable())
        return;
    m_ids = m_engine->makeRecordIds();
    m_trash = std::make_unique<Trash>(m_name, m_engine->isFile() ? Trash::Engine::File : Trash::Engine::Server);
    if (m_engine->readOnly()) {
        m_ids->attach();
        m_trash->attach();
    } else {
        m_ids->prepare();
        m_trash->prepare();
    }
}

QString BookConnection::readOnlyNotice() const
{
    return tr("'%1' is opened read-only: %2. Its records can be read and printed but "
              "not changed; save a copy with File > Save As to change them")
        .arg(m_engine->address(), m_engine->readOnlyReason());
}

void BookConnection::close()
{
    if (!m_connected)
        return;
    // Sent first, while the engine is still there for results to close on.
    emit aboutToDisconnect();
    // The history's keys belong to this book, so the history is cleared.
    if (m_history)
        m_history->clear();
    // The UIDs and the trash are released before the engine they were made from.
    m_ids.reset();
    m_trash.reset();
    m_engine.reset();
    m_connected = false;
}

void BookConnection::requireConnected()
{
    // Opens with requireTable true; an open that fails throws from here.
    if (!m_connected)
        open();
}

void BookConnection::requireWritable()
{
    requireConnected();
    // Throws with the same notice that openedReadOnly gave.
    if (m_engine->readOnly())
        throw VarnelError(readOnlyNotice());
}

RowStore BookConnection::fetch(const Selection &selection, const QStringList &columns)
{
    const EngineWait::Scope wait;
    requireConnected();
    return m_engine->select(selection, columns);
}

std::unique_ptr<RowFeed> BookConnection::feed(const Selection &selection, const QStringList &columns,
                                               int headRows, RowStore *head)
{
    const EngineWait::Scope wait;
    requireConnected();
    // A null feed means the engine cannot read on in the background, so the whole selection goes
    // into head and no feed is returned. A feed that finished within its head rows is dropped too,
    // so null always means head holds every row. head must not be null.
    std::unique_ptr<RowFeed> rows = m_engine->feed(selection, columns, headRows);
    if (!rows) {
        *head = m_engine->select(selection, columns);
        return nullptr;
    }
    *head = rows->headRows();
    if (rows->finished())
        return nullptr;
    return rows;
}

void BookConnection::eachRow(const Selection &selection, const QStringList &columns, const RowTexts &row)
{
    const EngineWait::Scope wait;
    requireConnected();
    m_engine->eachRow(selection, columns, row);
}

qint64 BookConnection::count()
{
    const EngineWait::Scope wait;
    requireConnected();
    return m_engine->count();
}

BookConnection::Result BookConnection::select(const QString &statement, const QStringList &columns)
{
    const EngineWait::Scope wait;
    requireConnected();
    // The RowStore is copied row by row into plain Rows, each keeping the key it came with.
    const RowStore store = m_engine->selectStatement(statement, columns);
    Result result;
    result.columns = columns;
    result.rows.reserve(size_t(store.size()));
    for (int i = 0; i < store.size(); ++i)
        result.rows.push_back(Row{store.key(i), store.values(i)});
    return result;
}

qint64 BookConnection::insertRow(const QStringList &columns, const QVector<QVariant> &values)
{
    const EngineWait::Scope wait;
    requireWritable();
    const qint64 key = m_engine->insertRow(columns, values);
    // The new key gets a UID, and the history gets an insert with no values before it.
    if (m_ids)
        m_ids->added(key);
    recordWrite(BookHistory::Kind::Insert, key, columns, {}, values);
    return key;
}

qint64 BookConnection::insertRows(const QStringList &columns,
                                 const std::function<bool(QVector<QVariant> &values)> &next)
{
    // The UID stays empty, so every row written gets a new one.
    return insertRows(columns, [&next](QVector<QVariant> &values, QString &) { return next(values); });
}

qint64 BookConnection::insertRows(const QStringList &columns,
                                 const std::function<bool(QVector<QVariant> &values, QString &uid)> &next)
{
    requireWritable();
    QString uid;
    const QVector<QVariant> *last = nullptr;
    // The engine must call the second callback for a row after the first has filled it and before
    // it asks for the next row. last points at the vector the engine filled, which is read there
    // for the history. uid carries what next set to added(), and is then cleared so the next row
    // does not inherit it.
    return m_engine->insertRows(
        columns,
        [&](QVector<QVariant> &values) {
            last = &values;
            return next(values, uid);
        },
        [&](qint64 key) {
            if (m_ids)
                m_ids->added(key, uid);
            if (last)
                recordWrite(BookHistory::Kind::Insert, key, columns, {}, *last);
            uid.clear();
        });
}

void BookConnection::updateRow(qint64 key, const QStringList &columns, const QVector<QVariant> &original,
                              const QVector<QVariant> &values)
{
    const EngineWait::Scope wait;
    requireWritable();
    requireKey(key);
    // The engine is asked even when values equal original; the UIDs and the history see only a
    // real change.
    m_engine->updateRow(key, columns, original, values);
    if (m_ids && values != original)
        m_ids->changed(key, columns, original);
    if (values != original)
        recordWrite(BookHistory::Kind::Update, key, columns, original, values);
}

void BookConnection::deleteRow(qint64 key, const QStringList &columns, const QVector<QVariant> &original,
                               Removal removal)
{
    removeRow(key, columns, original, removal);
}

namespace {

// The values of `columns` in the order of AddressFields::stored().
QVector<QVariant> storedOrder(const QStringList &columns, const QVector<QVariant> &values)
{
    // A stored field missing from columns stays null, and so does one whose index lies past the
    // end of values.
    QVector<QVariant> out(AddressFields::StoredCount);
    const QVector<FieldDef> &fields = AddressFields::stored();
    for (int i = 0; i < fields.size(); ++i) {
        const int at = int(columns.indexOf(fields.at(i).name));
        if (at >= 0)
            out[i] = values.value(at);
    }
    return out;
}

} // namespace

// With no UIDs attached the answer is empty. The names are read in stored order, and identify
// fills the uid of the one identity passed to it.
QString BookConnection::uidOf(qint64 key, const QStringList &columns, const QVector<QVariant> &values)
{
    if (!m_ids)
        return QString();
    const QVector<QVariant> v = storedOrder(columns, values);
    QVector<RecordIds::Identity> one(1);
    one[0].key = key;
    one[0].surname = v.at(AddressFields::Surname);
    one[0].firstname = v.at(AddressFields::Firstname);
    one[0].midname = v.at(AddressFields::Midname);
    m_ids->identify(one);
    return one[0].uid;
}

qint64 BookConnection::removeRow(qint64 key, const QStringList &columns, const QVector<QVariant> &original,
                                 Removal removal)
{
    const EngineWait::Scope wait;
    requireWritable();
    requireKey(key);
    // The trash is used only when it is asked for, present and writable. Otherwise the row is
    // deleted with no entry, and -1 is returned.
    const bool toTrash = removal == Removal::ToTrash && m_trash && m_trash->writable();
    // The UID is looked up only when the trash or a recording history needs it.
    const QString uid = toTrash || (m_history && !m_history->replaying()) ? uidOf(key, columns, original)
                                                                          : QString();
    // The person goes from the book and into the trash together.
    std::optional<BookEngine::Transaction> own;
    // Inside a caller's Transaction, the caller's commit covers both steps. Otherwise a
    // transaction of its own is begun, so a failure in either step leaves own uncommitted.
    if (toTrash && !inTransaction())
        own.emplace(*m_engine);
    m_engine->deleteRow(key, columns, original);
    const qint64 trashId = toTrash ? m_trash->put(key, uid, storedOrder(columns, original)) : -1;
    if (m_ids)
        m_ids->removed(key);
    if (own)
        own->commit();
    // The history hears whether the trash was asked for, and which entry was made (-1 when none
    // was).
    recordWrite(BookHistory::Kind::Delete, key, columns, original, {}, uid, trashId,
                removal == Removal::ToTrash);
    return trashId;
}

qint64 BookConnection::reinsert(qint64 wantedKey, const QVector<QVariant> &values, const QString &uid)
{
    const EngineWait::Scope wait;
    requireWritable();
    // Say the UID is held by key 7 and key 12 is wanted. If row 7 still exists the reinsert is
    // refused; if it does not, row 7's UID is released so this record can take it.
    if (!uid.isEmpty() && m_ids && m_ids->stored() && m_trash) {
        const qint64 holder = m_trash->keyOfUid(uid);
        if (holder >= 0 && holder != wantedKey) {
            if (m_engine->hasRow(holder))
                throw VarnelError(tr("%1 is in the book already: another record holds the UID %2")
                                      .arg(Trash::Entry{-1, -1, uid, {}, values}.name(), uid));
            // The UID of a record another tool deleted, not yet forgotten.
            m_ids->removed(holder);
        }
    }
    // The values are padded with nulls to the stored count. The ID column is given only when the
    // old key is free; otherwise the engine picks a new key.
    QStringList columns = AddressFields::storedNames();
    QVector<QVariant> row = values;
    row.resize(AddressFields::StoredCount);
    if (wantedKey >= 0 && !m_engine->hasRow(wantedKey)) {
        columns.prepend(QStringLiteral("ID"));
        row.prepend(wantedKey);
    }
    qint64 key = m_engine->insertRow(columns, row);
    // When the engine reports no key for an insert that named its ID, that ID is taken as the key.
    if (key < 0 && columns.first() == QLatin1String("ID"))
        key = wantedKey;
    if (m_ids)
        m_ids->added(key, uid);
    // No history is written here; restore writes its own.
    return key;
}

qint64 BookConnection::restore(qint64 trashId)
{
    requireWritable();
    if (!m_trash || !m_trash->present())
        throw VarnelError(tr("This book keeps no deleted people"));
    // Reinsert and drop go in together. An exception before commit leaves the Transaction to roll
    // both back when it is destroyed.
    Transaction transaction(*this);
    const std::optional<Trash::Entry> e = m_trash->entry(trashId);
    if (!e)
        throw VarnelError(tr("No deleted person has the number %1").arg(trashId));
    const qint64 key = reinsert(e->key, e->values, e->uid);
    m_trash->drop(trashId);
    recordWrite(BookHistory::Kind::Restore, key, AddressFields::storedNames(), {}, e->values, e->uid);
    transaction.commit();
    return key;
}

void BookConnection::recordWrite(BookHistory::Kind kind, qint64 key, const QStringList &columns,
                                 const QVector<QVariant> &before, const QVector<QVariant> &after,
                                 const QString &uid, qint64 trashId, bool toTrash)
{
    // Nothing is recorded while the history replays, so replayed writes do not record themselves.
    if (m_history && !m_history->replaying())
        m_history->written(kind, key, columns, before, after, uid, trashId, toTrash);
}

void BookConnection::execute(const QString &statement)
{
    const EngineWait::Scope wait;
    // Only a connection is needed here, not a writable book.
    requireConnected();
    m_engine->execute(statement);
}

// requireWritable may throw before anything is counted. The count and the history group start only
// once the engine's transaction exists.
BookConnection::Transaction::Transaction(BookConnection &book) : m_book(book)
{
    const EngineWait::Scope wait;
    book.requireWritable();
    m_scope.emplace(*book.m_engine);
    ++m_book.m_transactions;
    if (m_book.m_history)
        m_book.m_history->beginGroup();
}

BookConnection::Transaction::~Transaction()
{
    if (m_open)
        rollback();
}

// m_open makes this run only once, whichever of commit, rollback or the destructor comes first, so
// the count and the history group are each closed once.
void BookConnection::Transaction::ended(bool committed)
{
    if (!m_open)
        return;
    m_open = false;
    --m_book.m_transactions;
    if (m_book.m_history)
        m_book.m_history->endGroup(committed);
}

void BookConnection::Transaction::commit()
{
    try {
        // A failed commit still ends the transaction as not committed before the exception is
        // rethrown, so the destructor does not roll it back again.
        m_scope->commit();
    } catch (...) {
        ended(false);
        throw;
    }
    ended(true);
}

void BookConnection::Transaction::rollback()
{
    m_scope->rollback();
    ended(false);
}

bool BookConnection::hasTable() const
{
    // False while disconnected. Unlike the reads, this does not open the book.
    return m_engine && m_engine->hasTable();
}

void BookConnection::createTable()
{
    requireWritable();
    m_engine->createTable();
}

void BookConnection::appendRows(const QStringList &columns, const RowStore &rows)
{
    const EngineWait::Scope wait;
    requireWritable();
    m_engine->appendRows(columns, rows);
}

void BookConnection::adoptRecordIds(const QVector<RecordIds::Identity> &records)
{
    requireConnected();
    // The records go through a RecordIds made afresh from the engine, not the one attachRecordIds
    // keeps.
    m_engine->makeRecordIds()->adopt(records);
}
