/*
 * Stores what sync needs inside the book: one link row and one state row per synced card, in two
 * tables reached through SQL text with each value quoted by literal(), and the people themselves
 * through the connection's row inserts, updates and deletes. Tables and the ctag column are found
 * by probing queries, and setLink makes them when missing. A Batch opens a transaction and
 * switches insert() and saveState() to queueing; commit() writes the queues with flush() and then
 * commits, while a Batch dropped without commit clears them. lock() keeps two syncs of one book
 * file apart with a file lock.
 */
#include "sync/SyncBook.h"

#include "store/AddressFields.h"
#include "store/BookConnection.h"
#include "store/RecordIds.h"
#include "platform/VarnelError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// Table names, put into every statement with %1 rather than bound as values.
const QString kLink = QStringLiteral("varnel_sync_link");
const QString kCard = QStringLiteral("varnel_sync_card");

// Quotes a value for the SQL text by doubling each single quote and wrapping the whole in quotes:
// O'Neil becomes 'O''Neil'. An empty string becomes '' and never NULL.
QString literal(const QString &v)
{
    QString s = v;
    s.replace('\'', QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString literal(const QByteArray &v)
{
    return literal(QString::fromUtf8(v));
}

// An empty field becomes a null QVariant, so the row holds NULL rather than an empty string.
QVector<QVariant> valuesOf(const CardPatch::Fields &f)
{
    QVector<QVariant> v;
    v.reserve(AddressFields::StoredCount);
    for (const QString &s : f)
        v << (s.isEmpty() ? QVariant() : QVariant(s));
    return v;
}
} // namespace

// Keeps the transaction out of the header; it is opened on the same connection the SyncBook writes
// through, so every write made while the Batch lives falls inside it.
struct SyncBook::Batch::Impl
{
    explicit Impl(BookConnection &b) : t(b) {}
    BookConnection::Transaction t;
};

// m is declared before m_book, so the transaction is open before batching is switched on.
SyncBook::Batch::Batch(SyncBook &book) : m(std::make_unique<Impl>(book.m_book)), m_book(book)
{
    m_book.m_batching = true;
}

// Clearing the queues here keeps anything gathered in this Batch from being written by a later
// flush or dropState.
SyncBook::Batch::~Batch()
{
    // Uncommitted: what was gathered goes with the transaction.
    m_book.m_batching = false;
    m_book.m_pendingStates.clear();
    m_book.m_pendingInserts.clear();
}

// The queued rows are written while the transaction is still open, and batching is switched off
// before the commit so that later writes go straight to the book.
void SyncBook::Batch::commit()
{
    m_book.flush();
    m_book.m_batching = false;
    m->t.commit();
}

// Writes the queued inserts, then the queued states. Each queue is moved out and emptied before
// its write, so a write that throws leaves nothing queued to be written a second time.
void SyncBook::flush()
{
    if (!m_pendingInserts.isEmpty()) {
        qsizetype next = 0;
        const QVector<QPair<QString, CardPatch::Fields>> rows = std::move(m_pendingInserts);
        m_pendingInserts.clear();
        // insertRows pulls rows through the callback until it returns false: three queued inserts
        // give three rows, and the fourth call ends the list.
        m_book.insertRows(AddressFields::storedNames(), [&](QVector<QVariant> &v, QString &u) {
            if (next >= rows.size())
                return false;
            v = valuesOf(rows.at(next).second);
            u = rows.at(next).first;
            ++next;
            return true;
        });
    }
    if (!m_pendingStates.isEmpty()) {
        const QVector<State> states = std::move(m_pendingStates);
        m_pendingStates.clear();
        writeStates(states);
    }
}

void SyncBook::writeStates(const QVector<State> &states)
{
    // Many rows a statement: the statement's text is read once for them all.
    constexpr qsizetype kRows = 200;
    // Example: 450 states go as rows 0..199, 200..399 and 400..449, each chunk a DELETE of its
    // UIDs followed by one INSERT, which replaces any state already kept for those UIDs.
    for (qsizetype start = 0; start < states.size(); start += kRows) {
        const qsizetype end = qMin(states.size(), start + kRows);
        QStringList uids, rows;
        for (qsizetype i = start; i < end; ++i) {
            const State &s = states.at(i);
            uids << literal(s.uid);
            rows << QStringLiteral("(%1, %2, %3, %4, %5, %6)")
                        .arg(literal(s.uid), literal(s.href), literal(s.etag), literal(s.card),
                             literal(CardPatch::joined(s.fields)), literal(s.hash));
        }
        m_book.execute(QStringLiteral("DELETE FROM %1 WHERE uid IN (%2)").arg(kCard, uids.join(',')));
        m_book.execute(QStringLiteral("INSERT INTO %1 (uid, href, etag, card, fields, hash) VALUES %2")
                           .arg(kCard, rows.join(',')));
    }
}

SyncBook::SyncBook(BookConnection &book) : m_book(book) {}

QString SyncBook::normalUid(const QString &uid)
{
    return RecordIds::normalized(uid);
}

// A select that can return no row succeeds only when the table exists. Any exception counts as
// absent, whatever its cause.
bool SyncBook::hasTable(const QString &name)
{
    // Portable between the file and the server engine: the table answers, or not.
    try {
        m_book.select(QStringLiteral("SELECT 1 AS one FROM %1 WHERE 1 = 0").arg(name), {QStringLiteral("one")});
        return true;
    } catch (...) {
        return false;
    }
}

// The same probe for one column, used for link tables made before the ctag column.
bool SyncBook::hasColumn(const QString &table, const QString &column)
{
    try {
        m_book.select(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(column, table), {column});
        return true;
    } catch (...) {
        return false;
    }
}

// A link table whose row has an empty book URL counts as not linked.
bool SyncBook::linked()
{
    return hasTable(kLink) && !link().bookUrl.isEmpty();
}

// Returns an empty Link when the table or its row is missing. Sets m_hasCtag as it reads, which
// setLink relies on.
SyncBook::Link SyncBook::link()
{
    Link l;
    if (!hasTable(kLink))
        return l;
    // Books linked before the collection tag was kept have no column for it.
    m_hasCtag = hasColumn(kLink, QStringLiteral("ctag"));
    const QStringList cols{QStringLiteral("server"), QStringLiteral("user_name"), QStringLiteral("book_url"),
                           QStringLiteral("sync_token"), QStringLiteral("fingerprint"), QStringLiteral("ctag")};
    const BookConnection::Result r = m_book.select(
        QStringLiteral("SELECT server, user_name, book_url, sync_token, fingerprint%1 FROM %2 WHERE id = 1")
            .arg(m_hasCtag ? QStringLiteral(", ctag") : QString(), kLink),
        cols);
    if (r.rows.empty())
        return l;
    const QVector<QVariant> &v = r.rows.front().values;
    l.server = v.value(0).toString();
    l.user = v.value(1).toString();
    l.bookUrl = v.value(2).toString();
    l.token = v.value(3).toString();
    l.fingerprint = v.value(4).toString();
    // Without the ctag column the select yields five values, so v.value(5) is an empty QVariant
    // and ctag reads empty.
    l.ctag = v.value(5).toString().toUtf8();
    return l;
}

// hasTable and link() run before the transaction opens; link() also sets m_hasCtag, which decides
// below whether an older link table gets the ctag column.
void SyncBook::setLink(const Link &l)
{
    const bool haveLink = hasTable(kLink), haveCard = hasTable(kCard);
    const Link old = haveLink ? link() : Link();
    BookConnection::Transaction t(m_book);
    if (!haveLink)
        m_book.execute(QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, server TEXT, user_name TEXT, "
                                      "book_url TEXT, sync_token TEXT, fingerprint TEXT, ctag TEXT)").arg(kLink));
    else if (!m_hasCtag)
        m_book.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN ctag TEXT").arg(kLink));
    m_hasCtag = true;
    if (!haveCard)
        m_book.execute(QStringLiteral("CREATE TABLE %1 (uid TEXT PRIMARY KEY, href TEXT NOT NULL, etag TEXT, "
                                      "card TEXT, fields TEXT, hash TEXT)").arg(kCard));
    // States kept for another address book mean nothing for the new one, so all are dropped; the
    // people in HomeAd stay.
    if (haveCard && old.bookUrl != l.bookUrl)
        m_book.execute(QStringLiteral("DELETE FROM %1").arg(kCard));
    // Token and tag carry over only to the same book URL: a link to another address book keeps
    // empty ones, so the next sync lists everything.
    const bool same = old.bookUrl == l.bookUrl;
    // The link is a single row with id 1, replaced whole.
    m_book.execute(QStringLiteral("DELETE FROM %1").arg(kLink));
    m_book.execute(QStringLiteral("INSERT INTO %1 (id, server, user_name, book_url, sync_token, fingerprint, ctag) "
                                  "VALUES (1, %2, %3, %4, %5, %6, %7)")
                       .arg(kLink, literal(l.server), literal(l.user), literal(l.bookUrl),
                            literal(same ? l.token : QString()), literal(l.fingerprint),
                            literal(same ? l.ctag : QByteArray())));
    t.commit();
}

// Keeps the token and tag after a sync, outside any transaction of its own. The column is checked
// here too, as this SyncBook may never have run link().
void SyncBook::setToken(const QString &token, const QByteArray &ctag)
{
    if (!m_hasCtag && hasTable(kLink) && !hasColumn(kLink, QStringLiteral("ctag")))
        m_book.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN ctag TEXT").arg(kLink));
    m_hasCtag = true;
    m_book.execute(QStringLiteral("UPDATE %1 SET sync_token = %2, ctag = %3 WHERE id = 1")
                       .arg(kLink, literal(token), literal(ctag)));
}

// Only rows are deleted; the tables remain, so a later setLink reuses them.
void SyncBook::unlink()
{
    const bool haveLink = hasTable(kLink), haveCard = hasTable(kCard);
    BookConnection::Transaction t(m_book);
    if (haveCard)
        m_book.execute(QStringLiteral("DELETE FROM %1").arg(kCard));
    if (haveLink)
        m_book.execute(QStringLiteral("DELETE FROM %1").arg(kLink));
    t.commit();
}

// Empty when no card table exists, as in a book never linked. Rows carry no card or fields, and
// hasFields false tells callers to read them with card() and fields().
QHash<QString, SyncBook::State> SyncBook::states()
{
    QHash<QString, State> out;
    if (!hasTable(kCard))
        return out;
    const QStringList cols{QStringLiteral("uid"), QStringLiteral("href"), QStringLiteral("etag"),
                           QStringLiteral("hash")};
    const BookConnection::Result r =
        m_book.select(QStringLiteral("SELECT uid, href, etag, hash FROM %1").arg(kCard), cols);
    out.reserve(qsizetype(r.rows.size()));
    for (const BookConnection::Row &row : r.rows) {
        State s;
        s.hasFields = false;
        s.uid = row.values.value(0).toString();
        s.href = row.values.value(1).toString();
        s.etag = row.values.value(2).toString().toUtf8();
        s.hash = row.values.value(3).toString().toUtf8();
        out.insert(s.uid, s);
    }
    return out;
}

// An unknown UID gives an empty card.
QByteArray SyncBook::card(const QString &uid)
{
    const BookConnection::Result r = m_book.select(
        QStringLiteral("SELECT card FROM %1 WHERE uid = %2").arg(kCard, literal(uid)), {QStringLiteral("card")});
    return r.rows.empty() ? QByteArray() : r.rows.front().values.value(0).toString().toUtf8();
}

// With no row for the UID, an empty string is split.
CardPatch::Fields SyncBook::fields(const QString &uid)
{
    const BookConnection::Result r = m_book.select(
        QStringLiteral("SELECT fields FROM %1 WHERE uid = %2").arg(kCard, literal(uid)), {QStringLiteral("fields")});
    return CardPatch::split(r.rows.empty() ? QString() : r.rows.front().values.value(0).toString());
}

// Reads every HomeAd row, has the connection's RecordIds find each row's UID from its key and name
// fields, and returns the records by normalized UID. identify fills ids in place and in row order,
// which is why each UID is taken by index below.
QHash<QString, SyncBook::Record> SyncBook::records()
{
    const QStringList cols = AddressFields::storedNames();
    const BookConnection::Result r =
        m_book.select(QStringLiteral("SELECT * FROM HomeAd"), cols);
    QVector<RecordIds::Identity> ids;
    ids.reserve(qsizetype(r.rows.size()));
    for (const BookConnection::Row &row : r.rows) {
        RecordIds::Identity id;
        id.key = row.key;
        id.surname = row.values.value(AddressFields::Surname);
        id.firstname = row.values.value(AddressFields::Firstname);
        id.midname = row.values.value(AddressFields::Midname);
        ids << id;
    }
    // With no RecordIds on the connection, the identities keep the UIDs they were built with.
    if (RecordIds *rid = m_book.recordIds())
        rid->identify(ids);
    QHash<QString, Record> out;
    out.reserve(qsizetype(r.rows.size()));
    for (size_t i = 0; i < r.rows.size(); ++i) {
        Record rec;
        rec.key = r.rows[i].key;
        rec.uid = normalUid(ids.value(qsizetype(i)).uid);
        // The row as read is kept and handed back to updateRow and deleteRow along with the
        // change.
        rec.original = r.rows[i].values;
        for (int f = 0; f < AddressFields::StoredCount; ++f)
            rec.fields[size_t(f)] = rec.original.value(f).toString();
        out.insert(rec.uid, rec);
    }
    return out;
}

// In a Batch the row is only queued and written at commit, so records() called before then does
// not see it.
void SyncBook::insert(const QString &uid, const CardPatch::Fields &f)
{
    if (m_batching) {
        m_pendingInserts.append({uid, f});
        return;
    }
    bool done = false;
    const QVector<QVariant> values = valuesOf(f);
    // Outside a Batch the same insertRows call writes a one-row list: the callback gives the row
    // once and then reports the end.
    m_book.insertRows(AddressFields::storedNames(), [&](QVector<QVariant> &v, QString &u) {
        if (done)
            return false;
        v = values;
        u = uid;
        done = true;
        return true;
    });
}

// Updates and deletes are never queued: within a Batch they are written at once inside its
// transaction, ahead of any queued insert.
void SyncBook::update(const Record &r, const CardPatch::Fields &f)
{
    m_book.updateRow(r.key, AddressFields::storedNames(), r.original, valuesOf(f));
}

void SyncBook::remove(const Record &r)
{
    m_book.deleteRow(r.key, AddressFields::storedNames(), r.original);
}

// Queued in a Batch; otherwise the UID's state is replaced by a DELETE then an INSERT.
void SyncBook::saveState(const State &s)
{
    if (m_batching) {
        m_pendingStates.append(s);
        return;
    }
    m_book.execute(QStringLiteral("DELETE FROM %1 WHERE uid = %2").arg(kCard, literal(s.uid)));
    m_book.execute(QStringLiteral("INSERT INTO %1 (uid, href, etag, card, fields, hash) VALUES (%2, %3, %4, %5, %6, %7)")
                       .arg(kCard, literal(s.uid), literal(s.href), literal(s.etag), literal(s.card),
                            literal(CardPatch::joined(s.fields)), literal(s.hash)));
}

void SyncBook::dropState(const QString &uid)
{
    // Queued states are written first: a state queued for this UID would otherwise be written by a
    // later flush, after the delete, and bring it back.
    flush();
    m_book.execute(QStringLiteral("DELETE FROM %1 WHERE uid = %2").arg(kCard, literal(uid)));
}

// Releases the lock and closes the descriptor; the lock file itself stays beside the book.
SyncBook::Lock::~Lock()
{
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
}

std::unique_ptr<SyncBook::Lock> SyncBook::lock()
{
    // A book not kept in a file gets no lock.
    if (!m_book.livesInFile())
        return nullptr;
    // An advisory lock the system holds for the process: one that is killed
    // leaves no lock behind, so the next sync never waits for a dead one.
    const QByteArray path = QFile::encodeName(m_book.fileName() + QStringLiteral(".sync-lock"));
    // The lock file is made when missing, readable and writable by its owner only, and not passed
    // to child processes.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw VarnelError(QCoreApplication::translate("SyncBook", "Cannot make the sync's lock beside %1")
                              .arg(m_book.fileName()));
    QElapsedTimer waited;
    waited.start();
    // Non-blocking tries every 50 ms instead of a blocking wait, so the wait can be given up after
    // 120000 ms, two minutes. EINTR is tried again like a held lock; any other error fails at
    // once.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);
            throw VarnelError(QCoreApplication::translate("SyncBook", "Cannot lock %1 for the sync")
                                  .arg(m_book.fileName()));
        }
        if (waited.elapsed() > 120000) {
            ::close(fd);
            throw VarnelError(QCoreApplication::translate("SyncBook", "Another sync of this book is still running"));
        }
        QThread::msleep(50);
    }
    return std::make_unique<Lock>(fd);
}
