#include "store/RecordIds.h"

#include "store/BookCheck.h"
#include "store/CopyText.h"

#include <QDateTime>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QUuid>
#include <atomic>
#include <cstring>
#include <libpq-fe.h>
#include <optional>
#include <sqlite3.h>

namespace {

// The statements an import or a save runs once per record, made once.
const QString &sql(const char *pattern)
{
    static QHash<const char *, QString> made;
    QString &s = made[pattern];
    if (s.isEmpty())
        s = QString::fromLatin1(pattern).arg(RecordIds::tableName());
    return s;
}
const char *const kUpsert = "INSERT INTO %1 (record_id, uid, rev) VALUES (?, ?, ?) ON CONFLICT "
                            "(record_id) DO UPDATE SET uid = excluded.uid, rev = excluded.rev";
const char *const kUpsertFree =
    "INSERT INTO %1 (record_id, uid, rev) SELECT CAST(? AS bigint), CAST(? AS text), CAST(? AS "
    "text) WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE uid = ? AND record_id <> ?) ON CONFLICT "
    "(record_id) DO UPDATE SET uid = excluded.uid, rev = excluded.rev";
const char *const kInsertNew =
    "INSERT INTO %1 (record_id, uid, rev) VALUES (?, ?, ?) ON CONFLICT DO NOTHING";
const char *const kTouch = "UPDATE %1 SET rev = ? WHERE record_id = ?";
const char *const kForget = "DELETE FROM %1 WHERE record_id = ?";

// The namespace of the name-based UIDs: a record's number and name, hashed.
const QUuid kRecordNamespace(QStringLiteral("{6f6c2c3e-52a4-4c7a-9d0e-7a61726e656c}"));

// Records a statement names at a time.
constexpr int kBatch = 256;
// Records from which identify() reads the whole table.
constexpr int kWholeTable = 4096;

QByteArray bytesOf(const QVariant &v)
{
    if (v.isNull())
        return QByteArray();
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    return v.toString().toUtf8();
}

// "?,?,?"
QString placeholders(int count)
{
    QString s;
    s.reserve(count * 2);
    for (int i = 0; i < count; ++i)
        s += i ? QLatin1String(",?") : QLatin1String("?");
    return s;
}

// "(?,?,?),(?,?,?)"
QString marks(int rows, int perRow)
{
    const QString tuple = '(' + placeholders(perRow) + ')';
    QStringList all;
    for (int i = 0; i < rows; ++i)
        all << tuple;
    return all.join(',');
}

sqlite3 *sqliteOf(const QString &connection)
{
    const QVariant handle = QSqlDatabase::database(connection, false).driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(handle.constData());
    return nullptr;
}

// varnel_derived_uid(ID, Surname, Firstname, Midname): RecordIds::derived()
// for SQLite, so that a whole book gets its UIDs in one statement. The
// values as their bytes: text another tool stored in another encoding names
// the record as an export reads it.
QByteArray sqliteBytes(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return QByteArray();
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return QByteArray(reinterpret_cast<const char *>(sqlite3_value_text(v)));
    default:
        return QByteArray(static_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    }
}

void derivedUid(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const QByteArray uid = RecordIds::derived(sqlite3_value_int64(argv[0]), sqliteBytes(argv[1]),
                                              sqliteBytes(argv[2]), sqliteBytes(argv[3]))
                               .toLatin1();
    sqlite3_result_text(ctx, uid.constData(), int(uid.size()), SQLITE_TRANSIENT);
}

} // namespace

// One statement on either engine: on a file its SQLite statement, made once
// and kept for the next call (an import asks for one per person); on a
// server a Qt query.
class RecordIds::Statement
{
public:
    Statement(RecordIds &ids, const QString &sql) : m_ids(ids)
    {
        if (ids.m_sqlite) {
            sqlite3_stmt *&cached = ids.m_statements[sql];
            if (!cached) {
                const QByteArray text = sql.toUtf8();
                if (sqlite3_prepare_v2(ids.m_sqlite, text.constData(), int(text.size()), &cached,
                                       nullptr) != SQLITE_OK)
                    cached = nullptr;
            }
            m_st = cached;
            if (m_st) {
                sqlite3_reset(m_st);
                sqlite3_clear_bindings(m_st);
            }
            m_ok = m_st != nullptr;
        } else {
            m_query.emplace(QSqlDatabase::database(ids.m_connection, false));
            m_query->setForwardOnly(true);
            m_ok = m_query->prepare(sql);
        }
    }
    ~Statement()
    {
        if (m_st)
            sqlite3_reset(m_st);
    }
    Statement &operator<<(const QVariant &v)
    {
        ++m_bound;
        if (!m_ok)
            return *this;
        if (!m_st) {
            m_query->addBindValue(v);
            return *this;
        }
        if (v.isNull()) {
            sqlite3_bind_null(m_st, m_bound);
        } else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
            sqlite3_bind_int64(m_st, m_bound, v.toLongLong());
        } else {
            const QByteArray text = v.toString().toUtf8();
            sqlite3_bind_text(m_st, m_bound, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        return *this;
    }
    // Runs it; the rows it gives come with next().
    bool exec()
    {
        if (!m_ok)
            return false;
        if (!m_st)
            return m_ok = m_query->exec();
        m_rc = sqlite3_step(m_st);
        m_pendingRow = m_rc == SQLITE_ROW;
        return m_ok = (m_rc == SQLITE_ROW || m_rc == SQLITE_DONE);
    }
    bool next()
    {
        if (!m_ok)
            return false;
        if (!m_st)
            return m_query->next();
        if (m_pendingRow) {
            m_pendingRow = false;
            return true;
        }
        if (m_rc != SQLITE_ROW)
            return false;
        m_rc = sqlite3_step(m_st);
        return m_rc == SQLITE_ROW;
    }
    QVariant value(int column) const
    {
        if (!m_st)
            return m_query->value(column);
        switch (sqlite3_column_type(m_st, column)) {
        case SQLITE_NULL:
            return QVariant();
        case SQLITE_INTEGER:
            return qint64(sqlite3_column_int64(m_st, column));
        default:
            return QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(m_st, column)),
                sqlite3_column_bytes(m_st, column));
        }
    }
    // Rows the statement inserted, changed or deleted.
    int changes() const
    {
        if (!m_ok)
            return 0;
        return m_st ? sqlite3_changes(m_ids.m_sqlite) : m_query->numRowsAffected();
    }

private:
    RecordIds &m_ids;
    sqlite3_stmt *m_st = nullptr;
    std::optional<QSqlQuery> m_query;
    bool m_ok = false, m_pendingRow = false;
    int m_rc = SQLITE_OK;
    int m_bound = 0;
};

RecordIds::RecordIds(const QString &connection, Engine engine, const QString &homeTable)
    : m_connection(connection), m_engine(engine), m_home(homeTable)
{
    if (engine == Engine::File) {
        m_sqlite = sqliteOf(connection);
        if (m_sqlite)
            sqlite3_create_function_v2(m_sqlite, "varnel_derived_uid", 4,
                                       SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                                       nullptr, derivedUid, nullptr, nullptr, nullptr);
    }
}

RecordIds::~RecordIds()
{
    if (m_add)
        sqlite3_finalize(m_add);
    for (sqlite3_stmt *st : std::as_const(m_statements))
        sqlite3_finalize(st);
    if (m_sqlite)
        sqlite3_create_function_v2(m_sqlite, "varnel_derived_uid", 4, SQLITE_UTF8, nullptr, nullptr,
                                   nullptr, nullptr, nullptr);
}

QString RecordIds::newUid()
{
    // A version 7 UUID (RFC 9562): the time in milliseconds, then a counter
    // that keeps the UIDs made in one millisecond in order, then random
    // bits. UIDs made one after another sort one after another, so that an
    // import of many people adds each to the end of the table's index
    // rather than anywhere in it.
    static qint64 lastMs = -1;
    static quint32 counter = 0;
    qint64 ms = QDateTime::currentMSecsSinceEpoch();
    if (ms <= lastMs) {
        ms = lastMs;
        if (++counter > 0xFFF) {
            ++ms;
            counter = QRandomGenerator::global()->bounded(0x800u);
        }
    } else {
        counter = QRandomGenerator::global()->bounded(0x800u);
    }
    lastMs = ms;
    quint32 random[2];
    QRandomGenerator::global()->fillRange(random);
    uchar b[16];
    for (int i = 0; i < 6; ++i)
        b[i] = uchar(ms >> (8 * (5 - i)));
    b[6] = uchar(0x70 | ((counter >> 8) & 0x0F));
    b[7] = uchar(counter);
    memcpy(b + 8, random, 8);
    b[8] = uchar((b[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(QByteArrayView(b, sizeof b)).toString(QUuid::WithoutBraces);
}

QString RecordIds::derived(qint64 key, const QVariant &surname, const QVariant &firstname,
                           const QVariant &midname)
{
    const QByteArray name = QByteArray::number(key) + '\x1f' + bytesOf(surname) + '\x1f' +
                            bytesOf(firstname) + '\x1f' + bytesOf(midname);
    return QUuid::createUuidV5(kRecordNamespace, name).toString(QUuid::WithoutBraces);
}

QString RecordIds::normalized(const QString &uid)
{
    QString u = uid.trimmed();
    if (u.startsWith(QLatin1String("urn:uuid:"), Qt::CaseInsensitive))
        u = u.mid(9);
    const QUuid parsed(u);
    if (!parsed.isNull() && u.size() == 36)
        return parsed.toString(QUuid::WithoutBraces);
    return uid.trimmed();
}

QString RecordIds::now()
{
    // Made once a second at most: an import asks for it once per person.
    static qint64 second = -1;
    static QString text;
    const qint64 t = QDateTime::currentSecsSinceEpoch();
    if (t != second) {
        second = t;
        text = QDateTime::fromSecsSinceEpoch(t, Qt::UTC)
                   .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    }
    return text;
}

bool RecordIds::run(const QString &sql, const QVariantList &values)
{
    // PostgreSQL prepares no BEGIN, COMMIT or CREATE: a statement without
    // values goes as it is.
    if (values.isEmpty() && !m_sqlite)
        return QSqlQuery(QSqlDatabase::database(m_connection, false)).exec(sql);
    if (values.isEmpty())
        return sqlite3_exec(m_sqlite, sql.toUtf8().constData(), nullptr, nullptr, nullptr) ==
               SQLITE_OK;
    Statement st(*this, sql);
    for (const QVariant &v : values)
        st << v;
    return st.exec();
}

// No foreign key to HomeAd: another tool that deletes a person with foreign
// keys on must not be refused because of a table of ours.
QString RecordIds::createStatement() const
{
    return (m_engine == Engine::File
                ? QStringLiteral(
                      "CREATE TABLE %1 (record_id INTEGER PRIMARY KEY, uid TEXT NOT NULL "
                      "UNIQUE, rev TEXT)")
                : QStringLiteral("CREATE TABLE %1 (record_id bigint PRIMARY KEY, uid text NOT NULL "
                                 "UNIQUE, rev text)"))
        .arg(tableName());
}

bool RecordIds::tableExists()
{
    Statement st(*this, m_engine == Engine::File
                            ? QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                                             "lower(name) = ?")
                            : QStringLiteral("SELECT 1 FROM information_schema.tables WHERE "
                                             "table_schema = current_schema() AND table_name = ?"));
    st << tableName();
    return st.exec() && st.next();
}

bool RecordIds::begin()
{
    if (m_engine == Engine::File)
        return run(QStringLiteral("BEGIN IMMEDIATE"));
    // One at a time on a server: a lock of the program's own for this book.
    return run(QStringLiteral("BEGIN")) &&
           (run(QStringLiteral("SELECT pg_advisory_xact_lock(766172656)")) ||
            (run(QStringLiteral("ROLLBACK")), false));
}

bool RecordIds::commitOrRollBack(bool ok)
{
    if (ok && run(QStringLiteral("COMMIT")))
        return true;
    run(QStringLiteral("ROLLBACK"));
    return false;
}

void RecordIds::attach()
{
    m_writable = false;
    m_present = tableExists();
    if (m_present)
        checkRights();
}

// Whether the table names every record of HomeAd and no other: the counts
// and the sums of the record numbers agree. Cheaper than a sweep, which it
// spares at every open of a book no other tool has changed.
bool RecordIds::inStep()
{
    // Each table read once, the count and the sum together.
    Statement st(
        *this,
        QStringLiteral("SELECT * FROM (SELECT count(\"ID\"), %3(\"ID\") FROM %1) h, "
                       "(SELECT count(*), %3(record_id) FROM %2) r")
            .arg(m_home, tableName(), m_sqlite ? QStringLiteral("total") : QStringLiteral("sum")));
    if (!st.exec() || !st.next())
        return false;
    return st.value(0).toString() == st.value(2).toString() &&
           st.value(1).toString() == st.value(3).toString();
}

namespace {
std::atomic<int> stepCheckCount{0};
}

// A file book that has not changed since its UIDs were last found in step
// is not read through again: at a million people that is a quarter of a
// second at every open.
bool RecordIds::inStepOrKnown()
{
    const char *file = m_sqlite ? sqlite3_db_filename(m_sqlite, "main") : nullptr;
    const QString path = file && *file ? QString::fromUtf8(file) : QString();
    if (!path.isEmpty() && BookCheck::knownToHold(path, QStringLiteral("uids")))
        return true;
    const qint64 since = QDateTime::currentMSecsSinceEpoch();
    ++stepCheckCount;
    if (!inStep())
        return false;
    if (!path.isEmpty())
        BookCheck::recordHolds(path, QStringLiteral("uids"), since);
    return true;
}

int RecordIds::stepChecks() { return stepCheckCount; }

// On a server, what the user may do with the table another user made: read
// it, and write it. A statement refused inside an import's transaction
// would end that transaction, so a user who may not write it never tries.
void RecordIds::checkRights()
{
    if (m_sqlite)
        return;
    Statement st(*this,
                 QStringLiteral("SELECT has_table_privilege(?, 'SELECT'), has_table_privilege(?, "
                                "'INSERT') AND has_table_privilege(?, 'UPDATE') AND "
                                "has_table_privilege(?, 'DELETE')"));
    st << tableName() << tableName() << tableName() << tableName();
    if (!st.exec() || !st.next()) {
        m_present = m_writable = false;
        return;
    }
    m_present = m_present && st.value(0).toBool();
    m_writable = m_writable && st.value(1).toBool();
}

void RecordIds::prepare()
{
    m_writable = true;
    if (tableExists()) {
        m_present = true;
        checkRights();
        if (!m_present || !m_writable || inStepOrKnown())
            return;
    }
    if (!begin()) {
        m_present = tableExists();
        return;
    }
    bool ok = tableExists() || run(createStatement());
    // Records that are gone take their UIDs with them; records another tool
    // added get theirs.
    ok = ok && run(QStringLiteral("DELETE FROM %1 WHERE NOT EXISTS (SELECT 1 FROM %2 h WHERE "
                                  "h.\"ID\" = %1.record_id)")
                       .arg(tableName(), m_home));
    if (ok && m_sqlite) {
        // In one statement, SQLite working out each UID itself.
        ok = run(QStringLiteral(
                     "INSERT INTO %1 (record_id, uid, rev) SELECT h.\"ID\", "
                     "varnel_derived_uid(h.\"ID\", h.\"Surname\", h.\"Firstname\", "
                     "h.\"Midname\"), ? FROM %2 h WHERE h.\"ID\" IS NOT NULL AND NOT EXISTS "
                     "(SELECT 1 FROM %1 r WHERE r.record_id = h.\"ID\") ON CONFLICT DO NOTHING")
                     .arg(tableName(), m_home),
                 {now()});
    }
    // Whatever is left (on a server every one; on a file those whose UID
    // another record holds already) is given here.
    QVector<Identity> missing;
    if (ok) {
        Statement st(*this,
                     QStringLiteral("SELECT h.\"ID\", h.\"Surname\", h.\"Firstname\", "
                                    "h.\"Midname\" FROM %1 h WHERE h.\"ID\" IS NOT NULL AND NOT "
                                    "EXISTS (SELECT 1 FROM %2 r WHERE r.record_id = h.\"ID\")")
                         .arg(m_home, tableName()));
        ok = st.exec();
        while (ok && st.next()) {
            Identity r;
            r.key = st.value(0).toLongLong();
            r.uid = m_sqlite ? newUid() : derived(r.key, st.value(1), st.value(2), st.value(3));
            missing << r;
        }
    }
    if (ok && !missing.isEmpty())
        storeMissing(missing);
    if (ok)
        m_present = true;
    if (!commitOrRollBack(ok))
        m_present = tableExists();
}

void RecordIds::storeMissing(const QVector<Identity> &records)
{
    const QString rev = now();
    QVector<qint64> refused;
    // A UID that another record holds already (a card imported from an
    // export of this very book) leaves the record for a random one below.
    if (m_sqlite) {
        for (const Identity &r : records) {
            Statement st(*this, sql(kInsertNew));
            st << r.key << r.uid << rev;
            if (!st.exec())
                return;
            if (st.changes() == 0)
                refused << r.key;
        }
    } else {
        for (int start = 0; start < records.size(); start += kBatch) {
            const int count = int(qMin<qsizetype>(kBatch, records.size() - start));
            Statement st(*this, QStringLiteral("INSERT INTO %1 (record_id, uid, rev) VALUES %2 ON "
                                               "CONFLICT DO NOTHING RETURNING record_id")
                                    .arg(tableName(), marks(count, 3)));
            for (int i = start; i < start + count; ++i)
                st << records.at(i).key << records.at(i).uid << rev;
            if (!st.exec())
                return;
            QSet<qint64> stored;
            while (st.next())
                stored.insert(st.value(0).toLongLong());
            for (int i = start; i < start + count; ++i)
                if (!stored.contains(records.at(i).key))
                    refused << records.at(i).key;
        }
    }
    for (qint64 key : refused)
        run(sql(kInsertNew), {key, newUid(), rev});
}

void RecordIds::added(qint64 key, const QString &uid)
{
    if (!m_present || !m_writable || key < 0)
        return;
    const QString rev = now();
    // An import adds people by the hundred thousand: a file book takes each
    // one's row through one statement kept ready, with plain binds. A new
    // record's number is above every other, so only a row left by a record
    // another tool removed, or a UID another record holds, can stand in the
    // way; the statement then fails alone and the general way below sorts
    // it out.
    if (m_sqlite) {
        if (!m_add) {
            const QByteArray text = QStringLiteral("INSERT INTO %1 (record_id, uid, rev) VALUES (?, ?, ?)")
                                        .arg(tableName())
                                        .toUtf8();
            if (sqlite3_prepare_v3(m_sqlite, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                                   &m_add, nullptr) != SQLITE_OK)
                m_add = nullptr;
        }
        if (m_add) {
            if (m_addRev != rev) {
                m_addRev = rev;
                m_addRevUtf8 = rev.toUtf8();
            }
            // The book's own encoding, UTF-8, so that SQLite need not convert.
            const QByteArray given = (uid.isEmpty() ? newUid() : uid).toUtf8();
            sqlite3_bind_int64(m_add, 1, key);
            sqlite3_bind_text(m_add, 2, given.constData(), int(given.size()), SQLITE_STATIC);
            sqlite3_bind_text(m_add, 3, m_addRevUtf8.constData(), int(m_addRevUtf8.size()), SQLITE_STATIC);
            const int rc = sqlite3_step(m_add);
            sqlite3_reset(m_add);
            sqlite3_clear_bindings(m_add);
            if (rc == SQLITE_DONE)
                return;
        }
    }
    // A UID another record holds already is not taken twice: the new record
    // gets a random one instead. SQLite refuses the one statement and goes
    // on; a server, whose transaction a refused statement would end, is
    // asked first.
    if (!uid.isEmpty()) {
        Statement st(*this, sql(m_sqlite ? kUpsert : kUpsertFree));
        st << key << uid << rev;
        if (!m_sqlite)
            st << uid << key;
        if (st.exec() && st.changes() > 0)
            return;
    }
    run(sql(kUpsert), {key, newUid(), rev});
}

void RecordIds::changed(qint64 key, const QStringList &columns, const QVector<QVariant> &before)
{
    if (!m_present || !m_writable || key < 0)
        return;
    Statement st(*this, sql(kTouch));
    st << now() << key;
    if (!st.exec() || st.changes() > 0)
        return;
    // A record another tool added, changed here before it had a UID: the one
    // its name gave it until now.
    auto value = [&](const char *name) {
        for (int i = 0; i < columns.size(); ++i)
            if (columns.at(i).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return before.value(i);
        return QVariant();
    };
    Identity r;
    r.key = key;
    r.uid = derived(key, value("Surname"), value("Firstname"), value("Midname"));
    storeMissing({r});
}

void RecordIds::removed(qint64 key)
{
    if (!m_present || !m_writable || key < 0)
        return;
    run(sql(kForget), {key});
}

void RecordIds::setUid(qint64 key, const QString &uid, const QString &rev)
{
    if (!m_present || !m_writable || key < 0 || uid.isEmpty())
        return;
    run(sql(kUpsert), {key, uid, rev.isEmpty() ? QVariant(now()) : QVariant(rev)});
}

void RecordIds::identify(QVector<Identity> &records)
{
    // Many records at once (a whole book copied or exported) read the table
    // through once, where asking for them a batch at a time would look each
    // one up in its index: when they are at least a quarter of the table.
    bool whole = false;
    if (m_present && records.size() >= kWholeTable) {
        Statement count(*this, QStringLiteral("SELECT count(*) FROM %1").arg(tableName()));
        whole = count.exec() && count.next() && count.value(0).toLongLong() / 4 <= records.size();
    }
    if (whole) {
        QHash<qint64, int> at;
        at.reserve(records.size());
        for (int i = 0; i < records.size(); ++i)
            at.insert(records.at(i).key, i);
        Statement st(*this, QStringLiteral("SELECT record_id, uid, rev FROM %1").arg(tableName()));
        if (st.exec()) {
            while (st.next()) {
                const int i = at.value(st.value(0).toLongLong(), -1);
                if (i >= 0) {
                    records[i].uid = st.value(1).toString();
                    records[i].rev = st.value(2).toString();
                }
            }
        } else {
            whole = false;
        }
    }
    for (int start = 0; start < records.size(); start += kBatch) {
        const int count = int(qMin<qsizetype>(kBatch, records.size() - start));
        QHash<qint64, int> at;
        for (int i = start; i < start + count; ++i)
            at.insert(records.at(i).key, i);
        auto read = [&] {
            if (!m_present)
                return;
            // The batch's keys, the statement padded to a whole batch with a
            // key that names no record, so that one statement serves them all.
            Statement st(
                *this, QStringLiteral("SELECT record_id, uid, rev FROM %1 WHERE record_id IN (%2)")
                           .arg(tableName(), placeholders(kBatch)));
            for (int i = 0; i < kBatch; ++i)
                st << (i < count ? records.at(start + i).key : qint64(-1));
            if (!st.exec())
                return;
            while (st.next()) {
                const int i = at.value(st.value(0).toLongLong(), -1);
                if (i >= 0) {
                    records[i].uid = st.value(1).toString();
                    records[i].rev = st.value(2).toString();
                }
            }
        };
        if (!whole)
            read();
        QVector<Identity> missing;
        for (int i = start; i < start + count; ++i) {
            Identity &r = records[i];
            if (!r.uid.isEmpty() || r.key < 0)
                continue;
            r.uid = derived(r.key, r.surname, r.firstname, r.midname);
            missing << r;
        }
        if (!missing.isEmpty() && m_present && m_writable) {
            // Given now, and read back: a UID another record held already
            // made way for a random one.
            storeMissing(missing);
            read();
        }
    }
}

QHash<QString, qint64> RecordIds::keysByUid()
{
    QHash<QString, qint64> keys;
    if (!m_present)
        return keys;
    Statement st(*this, QStringLiteral("SELECT record_id, uid FROM %1").arg(tableName()));
    if (!st.exec())
        return keys;
    while (st.next())
        keys.insert(normalized(st.value(1).toString()), st.value(0).toLongLong());
    return keys;
}

bool RecordIds::copyIn(const QVector<Identity> &records)
{
    const QVariant handle = QSqlDatabase::database(m_connection, false).driver()->handle();
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return false;
    PGconn *c = *static_cast<PGconn *const *>(handle.constData());
    if (!c)
        return false;
    const auto drain = [c] {
        while (PGresult *rest = PQgetResult(c))
            PQclear(rest);
    };
    const QByteArray copy = QStringLiteral("COPY %1 (record_id, uid, rev) FROM STDIN").arg(tableName()).toUtf8();
    PGresult *r = PQexec(c, copy.constData());
    const bool started = PQresultStatus(r) == PGRES_COPY_IN;
    PQclear(r);
    if (!started) {
        drain();
        return false;
    }
    QByteArray block;
    block.reserve(1 << 17);
    bool sent = true;
    for (int i = 0; sent && i < records.size(); ++i) {
        const Identity &id = records.at(i);
        if (id.uid.contains(QChar(0)) || id.rev.contains(QChar(0))) {
            PQputCopyEnd(c, "NUL");
            drain();
            return false;
        }
        block += QByteArray::number(id.key);
        block += '\t';
        appendCopyText(block, id.uid.toUtf8());
        block += '\t';
        if (id.rev.isEmpty())
            block += "\\N";
        else
            appendCopyText(block, id.rev.toUtf8());
        block += '\n';
        if (block.size() >= (1 << 16) || i + 1 == records.size()) {
            sent = PQputCopyData(c, block.constData(), int(block.size())) == 1;
            block.resize(0);
        }
    }
    if (PQputCopyEnd(c, sent ? nullptr : "cut short") != 1)
        sent = false;
    r = PQgetResult(c);
    const bool done = sent && PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    drain();
    return done;
}

void RecordIds::adopt(const QVector<Identity> &records)
{
    m_writable = true;
    if (!begin())
        return;
    // A server takes many rows into a table faster without its indexes, which
    // it then builds once from all of them: a table made here gets its keys
    // after its rows, and ends as createStatement() makes it.
    const bool made = !tableExists();
    const bool keysAfter = made && !m_sqlite;
    bool ok = !made || run(keysAfter ? QStringLiteral("CREATE TABLE %1 (record_id bigint NOT NULL, uid text "
                                                      "NOT NULL, rev text)")
                                           .arg(tableName())
                                     : createStatement());
    ok = ok && (made || run(QStringLiteral("DELETE FROM %1").arg(tableName())));
    if (m_sqlite) {
        for (const Identity &r : records) {
            if (!ok)
                break;
            ok = run(QStringLiteral("INSERT INTO %1 (record_id, uid, rev) VALUES (?, ?, ?)")
                         .arg(tableName()),
                     {r.key, r.uid, r.rev.isEmpty() ? QVariant() : QVariant(r.rev)});
        }
    } else if (ok && copyIn(records)) {
        // In by COPY, the way a server takes many rows fastest.
    } else {
        for (int start = 0; ok && start < records.size(); start += kBatch) {
            const int count = int(qMin<qsizetype>(kBatch, records.size() - start));
            Statement st(*this, QStringLiteral("INSERT INTO %1 (record_id, uid, rev) VALUES %2")
                                    .arg(tableName(), marks(count, 3)));
            for (int i = start; i < start + count; ++i) {
                const Identity &r = records.at(i);
                st << r.key << r.uid
                   << (r.rev.isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                       : QVariant(r.rev));
            }
            ok = st.exec();
        }
    }
    ok = ok && (!keysAfter ||
                run(QStringLiteral("ALTER TABLE %1 ADD PRIMARY KEY (record_id), ADD UNIQUE (uid)").arg(tableName())));
    ok = commitOrRollBack(ok);
    m_present = ok || tableExists();
}
