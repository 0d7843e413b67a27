/*
 * Connects the address book to a PostgreSQL server through Qt's QPSQL driver under a named
 * connection and runs the book's reads and writes as SQL on the table findTable() locates as
 * HomeAd. open() retries connectServer() with a password prompt; connectServer() sets session
 * options, listens on a notification channel and calls findTable(). select and the writes first
 * call ensureConnected(), which reconnects once refuse() has marked the connection lost. refuse()
 * turns a failed query into a VarnelError in the user's words. Writes match the row's old values
 * in their WHERE and send NOTIFY through announce(), which a transaction holds back until commit.
 */
#include "store/ServerBook.h"

#include "platform/VarnelError.h"
#include "store/AddressFields.h"
#include "store/EngineErrors.h"
#include "store/StatementTranslator.h"
#include "store/TextMatch.h"
#include "store/TextOrder.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <memory>

namespace {

// The notification channel: announce() sends NOTIFY on it and connectServer() subscribes to it, so
// other connections hear of changes.
const char *const kChannel = "varnel_homead";

// Makes an SQL identifier by doubling each embedded double quote and wrapping the name in double
// quotes: a"b becomes "a""b".
QString quoted(const QString &name)
{
    QString q = name;
    q.replace('"', QLatin1String("\"\""));
    return '"' + q + '"';
}

// Prefers the server's own message; when the driver gives none, Qt's text is used.
QString engineText(const QSqlError &e)
{
    const QString db = e.databaseText().trimmed();
    return db.isEmpty() ? e.text().trimmed() : db;
}

// Recognises a dropped connection by its SQLSTATE: class 08 holds the connection exceptions, and
// 57P01 to 57P03 mean the server is shutting down or not accepting connections. The text checks
// catch driver errors that carry no code.
bool connectionLost(const QSqlError &e)
{
    const QString code = e.nativeErrorCode();
    const QString text = engineText(e);
    return code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") ||
           code == QLatin1String("57P02") || code == QLatin1String("57P03") ||
           text.contains(QLatin1String("server closed the connection"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("no connection to the server"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("terminating connection"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("connection to server"), Qt::CaseInsensitive);
}

// Text the server holds as text: bytes another tool left in a file book are
// read as Latin-1, the one reading that cannot fail.
QVariant forServer(const QVariant &v)
{
    // A null becomes a null QString, so the bound value is a text null.
    if (v.isNull())
        return QVariant(QMetaType::fromType<QString>());
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromLatin1(v.toByteArray());
    return v.toString();
}

// The server cannot store a NUL character inside text. A value that holds
// one is refused before anything is sent, with the record and the field named.
void refuseNul(const QStringList &columns, const QVector<QVariant> &values, qint64 key)
{
    // Only columns that have a value are checked. A byte array is searched for a zero byte;
    // anything else is searched for a zero character in its text form.
    for (int i = 0; i < columns.size() && i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        const bool nul = v.typeId() == QMetaType::QByteArray ? v.toByteArray().contains('\0')
                                                              : v.toString().contains(QChar(0));
        if (v.isNull() || !nul)
            continue;
        // The person is named from Firstname and Surname, if those columns are among those given
        // and not empty. Any NUL is removed from the name shown.
        QStringList name;
        for (const int field : {int(AddressFields::Firstname), int(AddressFields::Surname)}) {
            const int at = int(columns.indexOf(AddressFields::all().at(field).name));
            if (at >= 0 && at < values.size() && !values.at(at).toString().isEmpty())
                name << values.at(at).toString().remove(QChar(0));
        }
        const QString who = name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name.join(' '));
        // insertRow passes key -1 because a new record has no number yet, so the message says "The
        // record" instead.
        const QString record =
            key >= 0 ? QCoreApplication::translate("ServerBook", "Record %1%2").arg(QString::number(key), who)
                     : QCoreApplication::translate("ServerBook", "The record%1").arg(who);
        throw VarnelError(QCoreApplication::translate(
                              "ServerBook",
                              "%1 holds a NUL character in its field %2, which the server cannot "
                              "store; nothing was written. Type the field's value anew in the book "
                              "and try again")
                              .arg(record, columns.at(i)));
    }
}

// Every non-null value is read back as text, matching the text columns createTable makes; a null
// stays an invalid QVariant.
QVariant fromServer(const QVariant &v)
{
    return v.isNull() ? QVariant() : QVariant(v.toString());
}

} // namespace

// m_address keeps the display form used in messages; m_server holds the parsed parts used to
// connect.
ServerBook::ServerBook(const QString &address, const QString &connectionName, QObject *parent)
    : QObject(parent), m_address(BookAddress::display(address)),
      m_server(BookAddress::parse(address)), m_name(connectionName)
{
}

// close() removes the named connection from Qt's registry; it returns at once if none is
// registered.
ServerBook::~ServerBook()
{
    close();
}

QString ServerBook::describe() const
{
    return m_address;
}

// A non-empty password replaces the one parsed from the address. The prompt appears only after a
// failure that set m_passwordWanted. A null string from the prompt rethrows the last error, while
// an empty string is tried as the password.
void ServerBook::open(const QString &password, const PasswordPrompt &prompt)
{
    if (!password.isEmpty())
        m_server.password = password;
    for (;;) {
        try {
            connectServer();
            break;
        } catch (const VarnelError &) {
            if (!m_passwordWanted || !prompt)
                throw;
            const QString typed = prompt(m_address);
            if (typed.isNull())
                throw;
            m_server.password = typed;
        }
    }
    m_open = true;
}

void ServerBook::connectServer()
{
    // Cleared first, so only this attempt's failure decides whether open() prompts again.
    m_passwordWanted = false;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        throw VarnelError(tr("Server books need Qt's PostgreSQL driver, which is not "
                             "installed (Debian package libqt6sql6-psql)"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        db.setHostName(m_server.host);
        if (m_server.port > 0)
            db.setPort(m_server.port);
        db.setDatabaseName(m_server.database);
        db.setUserName(m_server.user);
        db.setPassword(m_server.password);
        // connect_timeout limits a connection attempt to ten seconds. Options from the address
        // come after the program's own, separated by ';'.
        QString options = QStringLiteral("connect_timeout=10;application_name=varnel");
        if (!m_server.options.isEmpty())
            options += ';' + m_server.options;
        db.setConnectOptions(options);
        // The engine's text is matched against known phrases to choose a plain message. Only the
        // two password cases set m_passwordWanted, so only they lead open() to prompt.
        if (!db.open()) {
            const QString why = engineText(db.lastError());
            QString plain;
            const QString who = m_server.user.isEmpty() ? tr("you") : m_server.user;
            if (why.contains(QLatin1String("no password supplied"))) {
                m_passwordWanted = true;
                plain = tr("The server of %1 asks for the password of %2").arg(describe(), who);
            } else if (why.contains(QLatin1String("password authentication failed"))) {
                m_passwordWanted = true;
                plain = tr("The server of %1 refused the password of %2; type it "
                           "again")
                            .arg(describe(), who);
            } else if (why.contains(QLatin1String("does not exist")) &&
                       why.contains(QLatin1String("database"))) {
                plain = tr("The server has no database '%1' (%2). Ask whoever keeps "
                           "the server to create it, or check its name")
                            .arg(m_server.database, describe());
            } else if (why.contains(QLatin1String("role")) &&
                       why.contains(QLatin1String("does not exist"))) {
                plain = tr("The server of %1 knows no user %2").arg(describe(), who);
            } else {
                plain = tr("The server of %1 cannot be reached: check that it is "
                           "running and that the host and port are right")
                            .arg(describe());
            }
            // The password never goes into a message, even when the engine
            // repeats the connection's words.
            QString detail = why;
            if (!m_server.password.isEmpty())
                detail.replace(m_server.password, QLatin1String("****"));
            // The handle is dropped before removeDatabase, because Qt removes a connection cleanly
            // only when no QSqlDatabase copy of it is still alive.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            throw VarnelError(plain + '\n' + detail);
        }
        QSqlQuery q(db);
        // A row another user holds is waited for as long as a file lock is.
        q.exec(QStringLiteral("SET lock_timeout = '5s'"));
        // Notifications from other sessions arrive as OtherSource and are passed on as
        // changedElsewhere; this session's own NOTIFYs are ignored.
        db.driver()->subscribeToNotification(QLatin1String(kChannel));
        connect(db.driver(), &QSqlDriver::notification, this,
                [this](const QString &, QSqlDriver::NotificationSource source, const QVariant &) {
                    if (source == QSqlDriver::OtherSource)
                        emit changedElsewhere();
                });
    }
    // m_lost is cleared only once the connection is open; findTable then reads the schema over it.
    m_lost = false;
    findTable();
}

// Looks in the current schema for a table named homead in any letter case, preferring the exact
// lower-case name when there are several. m_table stays empty when there is none, and select() and
// createTable() test for that.
void ServerBook::findTable()
{
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                             "table_schema = current_schema() AND lower(table_name) = 'homead' "
                             "ORDER BY table_name = 'homead' DESC"));
    if (!q.exec())
        refuse(q, false);
    // The name is kept quoted, ready to go into statements.
    m_table = q.next() ? quoted(q.value(0).toString()) : QString();
    m_readOnlyReason.clear();
    if (m_table.isEmpty())
        return;
    QSqlQuery c(db);
    c.prepare(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE "
                             "table_schema = current_schema() AND table_name = ?"));
    // The quotes are taken off again for the bound value: "HomeAd" with its quotes gives HomeAd.
    c.addBindValue(
        m_table.mid(1, m_table.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\"")));
    if (!c.exec())
        refuse(c, false);
    QStringList present;
    while (c.next())
        present << c.value(0).toString();
    QStringList missing;
    for (const QString &wanted : AddressFields::storedNames())
        if (!present.contains(wanted))
            missing << wanted;
    // A missing ID outranks missing fields as the reason. The reason stays empty only when ID and
    // every stored field are present. With two fields missing the text reads "columns".
    if (!present.contains(QLatin1String("ID")))
        m_readOnlyReason = tr("its table HomeAd has no record number (ID)");
    else if (!missing.isEmpty())
        m_readOnlyReason =
            tr("its table HomeAd lacks the column%1 %2")
                .arg(missing.size() > 1 ? "s" : "", missing.join(QStringLiteral(", ")));
}

void ServerBook::close()
{
    // Returns when no connection of that name is registered, so a second call, or the destructor
    // after a failed open, does nothing.
    if (!QSqlDatabase::contains(m_name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    // The handle of the inner block is already gone by this point, as removeDatabase needs.
    QSqlDatabase::removeDatabase(m_name);
    m_open = false;
}

void ServerBook::ensureConnected()
{
    // Reconnects only after refuse() has set m_lost. m_reconnected lets the next updateRow know
    // its save may be a retry.
    if (!m_lost)
        return;
    close();
    connectServer();
    m_open = true;
    m_reconnected = true;
}

// Always throws; writing only changes the wording. A lost connection is marked so the next call
// reconnects. SQLSTATE 55P03, 40P01 and 40001 (lock not available, deadlock, serialization
// failure) are told as another user's change, and 42501 as a refused permission.
void ServerBook::refuse(const QSqlQuery &q, bool writing)
{
    const QSqlError e = q.lastError();
    const QString why = engineText(e);
    const QString code = e.nativeErrorCode();
    if (connectionLost(e)) {
        m_lost = true;
        throw VarnelError(
            tr("The connection to the server of %1 was lost%2. Try again: the "
               "program connects anew")
                .arg(describe(), writing ? tr(", so the change was not saved") : QString()) +
            '\n' + why);
    }
    if (code == QLatin1String("55P03") || code == QLatin1String("40P01") ||
        code == QLatin1String("40001"))
        throw VarnelError(tr("This record of %1 is being changed by another user; "
                             "try again")
                              .arg(describe()) +
                          '\n' + why);
    if (code == QLatin1String("23514")) {
        // The table's own rule, named in the user's words.
        static const QRegularExpression named(QStringLiteral("check constraint \"([^\"]+)\""));
        // The constraint's name becomes the whole message: createTable names each check in words,
        // such as "<field> holds at most <n> characters". A check whose name cannot be found falls
        // through to the later cases.
        const QRegularExpressionMatch m = named.match(why);
        if (m.hasMatch())
            throw VarnelError(m.captured(1));
    }
    if (code == QLatin1String("42501"))
        throw VarnelError(tr("The server does not let %1 %2 %3")
                              .arg(m_server.user.isEmpty() ? tr("you") : m_server.user,
                                   writing ? tr("change") : tr("read"), describe()) +
                          '\n' + why);
    throw VarnelError(why);
}

// A statement StatementTranslator recognises asks the server only for ID and every stored column,
// ordered by ID. The WHERE and ORDER are then applied here with TextMatch and TextOrder, so the
// rows match and sort as on a file book. Any other statement runs as given and returns the asked
// columns.
BookConnection::Result ServerBook::select(const QString &statement, const QStringList &columns)
{
    ensureConnected();
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    const StatementTranslator::Selection s = StatementTranslator::parse(statement);
    BookConnection::Result result;
    result.columns = columns;
    // Without a table, only the program's own selections are refused; any other statement still
    // goes to the server.
    if (s.recognised && m_table.isEmpty())
        throw VarnelError(tr("%1 holds no table HomeAd").arg(describe()));

    QSqlQuery q(db);
    q.setForwardOnly(true);
    QString sql = statement;
    // The program's own selections read every column, so that the match and
    // the order can look at any field; the asked columns are kept at the end.
    const QStringList wanted = columns;
    const QStringList fetched = s.recognised ? AddressFields::storedNames() : columns;
    if (s.recognised) {
        QStringList names{QStringLiteral("\"ID\"")};
        for (const QString &c : fetched)
            names << quoted(c);
        sql = QStringLiteral("SELECT %1 FROM %2").arg(names.join(','), m_table);
        // The Cap field is read from Surname. Only rows whose field is not null are fetched, since
        // the filter below drops a null anyway.
        const int whereColumn =
            s.whereField == AddressFields::Cap ? AddressFields::Surname : s.whereField;
        if (whereColumn >= 0)
            sql += QStringLiteral(" WHERE %1 IS NOT NULL")
                       .arg(quoted(AddressFields::all().at(whereColumn).name));
        sql += QStringLiteral(" ORDER BY \"ID\"");
    }
    if (!q.exec(sql))
        refuse(q, false);
    const QSqlRecord record = q.record();
    // map[i] is the first result column whose name equals fetched[i] in any letter case; -1 leaves
    // that value null.
    QVector<int> map(fetched.size(), -1);
    for (int i = 0; i < fetched.size(); ++i)
        for (int j = 0; j < record.count(); ++j)
            if (map.at(i) < 0 &&
                record.fieldName(j).compare(fetched.at(i), Qt::CaseInsensitive) == 0)
                map[i] = j;
    const int keyIndex = record.indexOf(QStringLiteral("ID"));
    while (q.next()) {
        BookConnection::Row row;
        // Without an ID column every row gets key -1.
        row.key = keyIndex >= 0 ? q.value(keyIndex).toLongLong() : -1;
        row.values.resize(fetched.size());
        for (int i = 0; i < map.size(); ++i)
            if (map.at(i) >= 0)
                row.values[i] = fromServer(q.value(map.at(i)));
        result.rows.push_back(std::move(row));
    }
    // An error that ends the fetch early shows up as lastError after the loop.
    if (q.lastError().isValid())
        refuse(q, false);
    if (!s.recognised)
        return result;

    // The book's own match and order, as a file book applies them.
    auto fieldText = [&](const BookConnection::Row &row, int field, bool *isNull) {
        // Values here are in storedNames() order, so a field index is also the value's index. For
        // Cap the text is cut to its first character.
        const int source = field == AddressFields::Cap ? AddressFields::Surname : field;
        const int at = int(source);
        const QVariant v = at >= 0 ? row.values.at(at) : QVariant();
        *isNull = v.isNull();
        const QString text = v.toString();
        return field == AddressFields::Cap ? text.left(1) : text;
    };
    if (s.whereField >= 0) {
        std::vector<BookConnection::Row> kept;
        for (BookConnection::Row &row : result.rows) {
            bool isNull = false;
            const QString text = fieldText(row, s.whereField, &isNull);
            // A row is kept if it is not null and its match result differs from negated. For
            // pattern "A%" without negation, "Adams" is kept, while "Brown" and a null are
            // dropped.
            if (!isNull && TextMatch::like(s.pattern, text) != s.negated)
                kept.push_back(std::move(row));
        }
        result.rows = std::move(kept);
    }
    // The sort runs on an index array, so each TextOrder key is computed only once. Because the
    // sort is stable, rows that tie fully stay in ID order.
    if (s.orderField >= 0) {
        std::vector<std::pair<QString, bool>> keys;
        keys.reserve(result.rows.size());
        std::vector<size_t> order(result.rows.size());
        for (size_t i = 0; i < result.rows.size(); ++i) {
            bool isNull = false;
            const QString text = fieldText(result.rows[i], s.orderField, &isNull);
            keys.emplace_back(TextOrder::key(text), isNull);
            order[i] = i;
        }
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            if (keys[a].second != keys[b].second)
                return keys[a].second; // empty fields first, as on a file
            // Rows whose TextOrder keys tie are ordered by their raw text, compared
            // case-sensitively.
            const int c = QString::compare(keys[a].first, keys[b].first, Qt::CaseSensitive);
            if (c != 0)
                return c < 0;
            bool n = false;
            return QString::compare(fieldText(result.rows[a], s.orderField, &n),
                                    fieldText(result.rows[b], s.orderField, &n),
                                    Qt::CaseSensitive) < 0;
        });
        std::vector<BookConnection::Row> sorted;
        sorted.reserve(order.size());
        for (size_t i : order)
            sorted.push_back(std::move(result.rows[i]));
        result.rows = std::move(sorted);
    }
    // Rows are cut back to the asked columns, in the asked order; a column that is not a stored
    // field stays null.
    QVector<int> pick;
    for (const QString &c : wanted)
        pick << AddressFields::indexOf(c);
    for (BookConnection::Row &row : result.rows) {
        QVector<QVariant> values(pick.size());
        for (int i = 0; i < pick.size(); ++i)
            if (pick.at(i) >= 0 && pick.at(i) < AddressFields::StoredCount)
                values[i] = row.values.at(pick.at(i));
        row.values = std::move(values);
    }
    return result;
}

void ServerBook::announce()
{
    // Inside a transaction the NOTIFY is only marked pending; commit() sends it and rollback()
    // drops it, so others hear only of committed changes.
    if (m_inTransaction) {
        m_announcePending = true;
        return;
    }
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.exec(QStringLiteral("NOTIFY %1").arg(QLatin1String(kChannel)));
}

// The NUL check runs before any statement, so a refused value sends nothing. RETURNING gives the
// new ID, or -1 when no row comes back.
qint64 ServerBook::insertRow(const QStringList &columns, const QVector<QVariant> &values)
{
    ensureConnected();
    QStringList names, marks;
    for (const QString &c : columns) {
        names << quoted(c);
        marks << QStringLiteral("?");
    }
    refuseNul(columns, values, -1);
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING \"ID\"")
                  .arg(m_table, names.join(','), marks.join(',')));
    for (const QVariant &v : values)
        q.addBindValue(forServer(v));
    if (!q.exec())
        refuse(q, true);
    const qint64 key = q.next() ? q.value(0).toLongLong() : -1;
    announce();
    return key;
}

namespace {

// IS NOT DISTINCT FROM counts two nulls as equal, so a field that was null still matches. The
// placeholders take the key, then the original values in columns order.
QString unchangedSince(const QStringList &columns)
{
    QString where = QStringLiteral(" WHERE \"ID\" = ?");
    for (const QString &c : columns)
        where += QStringLiteral(" AND %1 IS NOT DISTINCT FROM ?").arg(quoted(c));
    return where;
}

} // namespace

// After a conditional write matched nothing, this tells a row someone changed (it still exists)
// from one that was deleted.
bool ServerBook::rowExists(qint64 key)
{
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE \"ID\" = ?").arg(m_table));
    q.addBindValue(key);
    if (!q.exec())
        refuse(q, true);
    return q.next();
}

// Only columns whose value changed go into the SET, a switch between null and non-null counting as
// a change; with none, nothing is sent. The row is updated only while every given column still
// holds its original value. Original (Ann, Lee) and values (Ann, Low) give SET Surname = ?,
// binding Low, then the key, Ann and Lee.
void ServerBook::updateRow(qint64 key, const QStringList &columns,
                           const QVector<QVariant> &original, const QVector<QVariant> &values)
{
    ensureConnected();
    QStringList sets;
    QVector<QVariant> changed;
    for (int i = 0; i < columns.size(); ++i) {
        const QVariant &a = original.at(i), &b = values.at(i);
        if (a.isNull() != b.isNull() || (!a.isNull() && a != b)) {
            sets << quoted(columns.at(i)) + QStringLiteral(" = ?");
            changed << b;
        }
    }
    if (sets.isEmpty())
        return;
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.prepare(QStringLiteral("UPDATE %1 SET %2").arg(m_table, sets.join(',')) +
              unchangedSince(columns));
    for (const QVariant &v : changed)
        q.addBindValue(forServer(v));
    q.addBindValue(key);
    for (const QVariant &v : original)
        q.addBindValue(forServer(v));
    if (!q.exec())
        refuse(q, true);
    // Read and cleared once the update has run, so only the first save after a reconnect counts as
    // a retry.
    const bool retry = m_reconnected;
    m_reconnected = false;
    if (q.numRowsAffected() > 0) {
        announce();
        return;
    }
    // A save tried again after a lost connection may find its own change
    // already there (the first try went in before the line broke): that is
    // no conflict. Anything else that left the row unmatched is.
    QSqlQuery mine(QSqlDatabase::database(m_name, false));
    mine.prepare(QStringLiteral("SELECT 1 FROM %1").arg(m_table) + unchangedSince(columns));
    mine.addBindValue(key);
    for (const QVariant &v : values)
        mine.addBindValue(forServer(v));
    // Matching the new values instead of the originals shows whether the row already holds this
    // save.
    if (retry && mine.exec() && mine.next())
        return;
    // A row that still exists was changed by someone else; a missing row was deleted. Either way
    // the save fails.
    if (rowExists(key))
        throw VarnelError(EngineErrors::changedElsewhere());
    throw VarnelError(EngineErrors::deletedElsewhere());
}

// Deletes only while every given column holds its original value. When nothing matched, a row that
// still exists means it was changed first. A row already gone raises nothing and sends no
// notification.
void ServerBook::deleteRow(qint64 key, const QStringList &columns,
                           const QVector<QVariant> &original)
{
    ensureConnected();
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.prepare(QStringLiteral("DELETE FROM %1").arg(m_table) + unchangedSince(columns));
    q.addBindValue(key);
    for (const QVariant &v : original)
        q.addBindValue(forServer(v));
    if (!q.exec())
        refuse(q, true);
    if (q.numRowsAffected() > 0)
        announce();
    else if (rowExists(key))
        throw VarnelError(EngineErrors::changedBeforeDelete());
}

// Runs the statement as given, with errors worded as for a write; it sends no notification.
void ServerBook::execute(const QString &statement)
{
    ensureConnected();
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    if (!q.exec(statement))
        refuse(q, true);
}

void ServerBook::createTable()
{
    ensureConnected();
    // Returns at once when findTable found a table.
    if (!m_table.isEmpty())
        return;
    // The columns, lengths and rules of a file book's table.
    QStringList parts{QStringLiteral("\"ID\" bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")};
    for (const FieldDef &f : AddressFields::stored()) {
        QString column = quoted(f.name) + QStringLiteral(" text");
        // Each constraint is named by its message so refuse() can show that name. Date fields are
        // checked for a leading YYYY-MM-DD shape, and sized fields for their length.
        if (f.kind == FieldDef::DateTime)
            column += QStringLiteral(" CONSTRAINT %1 CHECK (%2 IS NULL OR %2 ~ "
                                     "'^[0-9]{4}-[0-1][0-9]-[0-3][0-9]')")
                          .arg(quoted(f.name + QStringLiteral(" must be a date (YYYY-MM-DD)")),
                               quoted(f.name));
        else if (f.size > 0)
            column += QStringLiteral(" CONSTRAINT %1 CHECK (char_length(%2) <= %3)")
                          .arg(quoted(QStringLiteral("%1 holds at most %2 characters")
                                          .arg(f.name, QString::number(f.size))),
                               quoted(f.name), QString::number(f.size));
        parts << column;
    }
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    if (!q.exec(QStringLiteral("CREATE TABLE HomeAd (%1)").arg(parts.join(QStringLiteral(", ")))))
        refuse(q, true);
    // Refreshes m_table and the read-only reason for the new table.
    findTable();
}

// Copies rows with their own IDs, checking every row for NUL before anything is sent. With no
// transaction open, it opens its own and commits or rolls it back. Inside a caller's transaction,
// a failure is left to the caller to roll back.
void ServerBook::appendRows(const QStringList &columns, const std::vector<BookConnection::Row> &rows)
{
    ensureConnected();
    for (const BookConnection::Row &row : rows)
        refuseNul(columns, row.values, row.key);
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    const bool own = !m_inTransaction;
    if (own)
        begin();
    try {
        QStringList names{QStringLiteral("\"ID\"")}, marks{QStringLiteral("?")};
        for (const QString &c : columns) {
            names << quoted(c);
            marks << QStringLiteral("?");
        }
        // Rows go in a batch at a time: one round trip to the server for each
        // batch rather than for each row.
        constexpr size_t kBatch = 32;
        const QString tuple = '(' + marks.join(',') + ')';
        // One prepared statement of 32 tuples is reused for every full batch, and only a final
        // short batch gets its own. For 70 rows: two batches of 32 on the shared query, then one
        // of 6.
        auto insertFor = [&](size_t count) {
            QStringList tuples;
            for (size_t i = 0; i < count; ++i)
                tuples << tuple;
            auto q = std::make_unique<QSqlQuery>(db);
            q->prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                           .arg(m_table, names.join(','), tuples.join(',')));
            return q;
        };
        std::unique_ptr<QSqlQuery> full;
        for (size_t start = 0; start < rows.size(); start += kBatch) {
            const size_t count = std::min(kBatch, rows.size() - start);
            std::unique_ptr<QSqlQuery> rest;
            QSqlQuery *q = nullptr;
            if (count == kBatch) {
                if (!full)
                    full = insertFor(kBatch);
                q = full.get();
            } else {
                rest = insertFor(count);
                q = rest.get();
            }
            // For each row the ID is bound first, then its values in columns order, matching the
            // names list.
            for (size_t r = start; r < start + count; ++r) {
                q->addBindValue(rows[r].key);
                for (const QVariant &v : rows[r].values)
                    q->addBindValue(forServer(v));
            }
            if (!q->exec())
                refuse(*q, true);
        }
        // New records go on after the copied record numbers.
        QSqlQuery s(db);
        // setval moves the identity sequence to the highest ID, or 1 for an empty table. The table
        // name is also passed as a string literal, with its single quotes doubled, for
        // pg_get_serial_sequence.
        if (!s.exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', 'ID'), "
                                   "GREATEST((SELECT max(\"ID\") FROM %2), 1))")
                        .arg(QString(m_table).replace('\'', QLatin1String("''")), m_table)))
            refuse(s, true);
        if (own)
            commit();
    } catch (...) {
        if (own)
            rollback();
        throw;
    }
    // Sent after the block; inside a caller's transaction it stays pending until commit.
    announce();
}

void ServerBook::begin()
{
    ensureConnected();
    // Transactions do not nest. A new one starts with no pending notification.
    if (m_inTransaction)
        throw VarnelError(tr("A transaction on %1 is open already").arg(describe()));
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (!db.transaction())
        throw VarnelError(engineText(db.lastError()));
    m_inTransaction = true;
    m_announcePending = false;
}

void ServerBook::commit()
{
    if (!m_inTransaction)
        return;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    // Cleared before the commit so that the NOTIFY announce() sends afterwards goes out at once
    // rather than being held again. A refused commit is rolled back and its pending notification
    // dropped.
    m_inTransaction = false;
    if (!db.commit()) {
        const QString why = engineText(db.lastError());
        db.rollback();
        m_announcePending = false;
        throw VarnelError(tr("The change to %1 was not saved: the server refused to "
                             "finish it")
                              .arg(describe()) +
                          '\n' + why);
    }
    if (m_announcePending) {
        m_announcePending = false;
        announce();
    }
}

void ServerBook::rollback()
{
    if (!m_inTransaction)
        return;
    // The flags are cleared before the rollback. Any VarnelError from findTable is dropped, so
    // rollback itself throws none.
    m_inTransaction = false;
    m_announcePending = false;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    db.rollback();
    // What the rolled-back work read of the table (a table it made) is gone.
    if (db.isOpen()) {
        try {
            findTable();
        } catch (const VarnelError &) {
        }
    }
}
