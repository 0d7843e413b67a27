#include "store/PostgresEngine.h"

#include "store/CopyText.h"

#include "platform/VarnelError.h"
#include "store/AddressFields.h"
#include "store/EngineErrors.h"
#include "store/QuickSearch.h"
#include "store/RecordIds.h"
#include "store/TextMatch.h"
#include "store/TextOrder.h"
#include "platform/LetterGroups.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <deque>
#include <libpq-fe.h>
#include <string>
#include <string_view>
#include <unordered_map>
#include <memory>
#include <poll.h>

namespace {

const char *const kChannel = "varnel_homead";

QString engineText(const QSqlError &e)
{
    const QString db = e.databaseText().trimmed();
    return db.isEmpty() ? e.text().trimmed() : db;
}

bool isUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(bytes);
    return !utf8.hasError();
}

// Text the server holds as text: bytes are UTF-8 when they read as UTF-8 (an
// import's), else bytes another tool left in a file book, read as Latin-1,
// the one reading that cannot fail.
QVariant forServer(const QVariant &v)
{
    if (v.isNull())
        return QVariant(QMetaType::fromType<QString>());
    if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = v.toByteArray();
        return isUtf8(bytes) ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    }
    return v.toString();
}

// The server cannot store a NUL character inside text. A value that holds
// one is refused before anything is sent, with the record and the field named.
void refuseNul(const QStringList &columns, const QVector<QVariant> &values, qint64 key)
{
    for (int i = 0; i < columns.size() && i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        const bool nul = v.typeId() == QMetaType::QByteArray ? v.toByteArray().contains('\0')
                                                              : v.toString().contains(QChar(0));
        if (v.isNull() || !nul)
            continue;
        QStringList name;
        for (const int field : {int(AddressFields::Firstname), int(AddressFields::Surname)}) {
            const int at = int(columns.indexOf(AddressFields::all().at(field).name));
            if (at >= 0 && at < values.size() && !values.at(at).toString().isEmpty())
                name << values.at(at).toString().remove(QChar(0));
        }
        const QString who = name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name.join(' '));
        const QString record =
            key >= 0 ? QCoreApplication::translate("PostgresEngine", "Record %1%2").arg(QString::number(key), who)
                     : QCoreApplication::translate("PostgresEngine", "The record%1").arg(who);
        throw VarnelError(QCoreApplication::translate(
                              "PostgresEngine",
                              "%1 holds a NUL character in its field %2, which the server cannot "
                              "store; nothing was written. Type the field's value anew in the book "
                              "and try again")
                              .arg(record, columns.at(i)));
    }
}

// The driver's handle is libpq's connection (its type spelled either way).
bool isConnectionHandle(const QVariant &handle)
{
    return handle.isValid() &&
           (qstrcmp(handle.typeName(), "PGconn*") == 0 || qstrcmp(handle.typeName(), "pg_conn*") == 0);
}

QVariant fromServer(const QVariant &v)
{
    return v.isNull() ? QVariant() : QVariant(v.toString());
}

bool isAscii(const char *text, int size)
{
    for (int i = 0; i < size; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}

// A selection's field as the server holds it: Cap is worked out as a file
// book works it out (the surname's first character).
QString columnExpression(int field)
{
    if (field == AddressFields::Cap)
        return QStringLiteral("substr(\"Surname\", 1, 1)");
    return BookEngine::quoted(AddressFields::all().at(field).name);
}

// The SQLSTATE in a message libpq wrote in its verbose form
// ("SEVERITY:  XXXXX: text"), whatever the language of the words.
QString sqlStateIn(const QString &message)
{
    static const QRegularExpression state(QStringLiteral(":  ([0-9A-Z]{5}): "));
    const QRegularExpressionMatch m = state.match(message);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

PostgresEngine::PostgresEngine(const QString &address, const QString &name)
    : m_address(BookAddress::display(address)), m_params(BookAddress::parse(address)), m_name(name)
{
}

PostgresEngine::~PostgresEngine()
{
    close();
}

QString PostgresEngine::describe() const
{
    return m_address;
}

void PostgresEngine::open(const Settings &settings, bool requireTable)
{
    if (!settings.password.isEmpty())
        m_params.password = settings.password;
    for (;;) {
        try {
            connectServer();
            break;
        } catch (const VarnelError &) {
            if (!m_passwordWanted || !settings.passwordPrompt)
                throw;
            const QString typed = settings.passwordPrompt(m_address);
            if (typed.isNull())
                throw;
            m_params.password = typed;
        }
    }
    m_open = true;
    if (requireTable && m_table.isEmpty()) {
        close();
        throw VarnelError(tr("%1 holds no table %2").arg(describe(), QStringLiteral("HomeAd")));
    }
}

PostgresEngine::Refusal PostgresEngine::classify(const QString &sqlState, bool needsPassword,
                                                 bool usedPassword)
{
    // libpq: the server asked for a password and none was given.
    if (needsPassword)
        return Refusal::PasswordNeeded;
    if (sqlState == QLatin1String("28P01"))
        return Refusal::PasswordRefused;
    if (sqlState == QLatin1String("28000"))
        return usedPassword ? Refusal::PasswordRefused : Refusal::NoUser;
    if (sqlState == QLatin1String("3D000"))
        return Refusal::NoDatabase;
    if (sqlState.isEmpty() || sqlState.startsWith(QLatin1String("08")))
        return Refusal::Unreachable;
    return Refusal::Other;
}

// The driver says only that it could not connect. The same connection is
// tried once more through libpq, asking for the server's SQLSTATE with its
// message, to tell why.
PostgresEngine::Refusal PostgresEngine::probe(QString *detail)
{
    QList<QByteArray> keys, values;
    auto add = [&](const char *key, const QString &value) {
        if (value.isEmpty())
            return;
        keys << key;
        values << value.toUtf8();
    };
    add("host", m_params.host);
    add("port", m_params.port > 0 ? QString::number(m_params.port) : QString());
    add("dbname", m_params.database);
    add("user", m_params.user);
    add("password", m_params.password);
    add("connect_timeout", QStringLiteral("10"));
    add("application_name", QStringLiteral("varnel"));
    for (const QString &o : m_params.options.split(';', Qt::SkipEmptyParts)) {
        keys << o.section('=', 0, 0).toUtf8();
        values << o.section('=', 1).toUtf8();
    }
    std::vector<const char *> k, v;
    for (int i = 0; i < keys.size(); ++i) {
        k.push_back(keys.at(i).constData());
        v.push_back(values.at(i).constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    PGconn *c = PQconnectStartParams(k.data(), v.data(), 0);
    if (!c)
        return Refusal::Unreachable;
    PQsetErrorVerbosity(c, PQERRORS_VERBOSE);
    if (PQstatus(c) != CONNECTION_BAD) {
        PostgresPollingStatusType st = PGRES_POLLING_WRITING;
        QElapsedTimer clock;
        clock.start();
        while (st != PGRES_POLLING_OK && st != PGRES_POLLING_FAILED && clock.elapsed() < 15000) {
            pollfd p{PQsocket(c), short(st == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
            ::poll(&p, 1, 1000);
            st = PQconnectPoll(c);
        }
    }
    const bool connected = PQstatus(c) == CONNECTION_OK;
    const QString message = QString::fromUtf8(PQerrorMessage(c)).trimmed();
    const bool needs = PQconnectionNeedsPassword(c);
    const bool used = PQconnectionUsedPassword(c);
    PQfinish(c);
    if (detail && !message.isEmpty())
        *detail = message;
    if (connected)
        return Refusal::Other;
    return classify(sqlStateIn(message), needs, used);
}

void PostgresEngine::connectServer()
{
    m_passwordWanted = false;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        throw VarnelError(tr("Server books need Qt's PostgreSQL driver, which is not "
                             "installed (Debian package libqt6sql6-psql)"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        db.setHostName(m_params.host);
        if (m_params.port > 0)
            db.setPort(m_params.port);
        db.setDatabaseName(m_params.database);
        db.setUserName(m_params.user);
        db.setPassword(m_params.password);
        QString options = QStringLiteral("connect_timeout=10;application_name=varnel");
        if (!m_params.options.isEmpty())
            options += ';' + m_params.options;
        db.setConnectOptions(options);
        if (!db.open()) {
            QString why = engineText(db.lastError());
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            QString plain;
            const QString who = m_params.user.isEmpty() ? tr("you") : m_params.user;
            switch (probe(nullptr)) {
            case Refusal::PasswordNeeded:
                m_passwordWanted = true;
                plain = tr("The server of %1 asks for the password of %2").arg(describe(), who);
                break;
            case Refusal::PasswordRefused:
                m_passwordWanted = true;
                plain = tr("The server of %1 refused the password of %2; type it "
                           "again")
                            .arg(describe(), who);
                break;
            case Refusal::NoDatabase:
                plain = tr("The server has no database '%1' (%2). Ask whoever keeps "
                           "the server to create it, or check its name")
                            .arg(m_params.database, describe());
                break;
            case Refusal::NoUser:
                plain = tr("The server of %1 knows no user %2").arg(describe(), who);
                break;
            case Refusal::Unreachable:
            case Refusal::Other:
                plain = tr("The server of %1 cannot be reached: check that it is "
                           "running and that the host and port are right")
                            .arg(describe());
                break;
            }
            // The password never goes into a message, even when the engine
            // repeats the connection's words.
            if (!m_params.password.isEmpty())
                why.replace(m_params.password, QLatin1String("****"));
            throw VarnelError(plain + '\n' + why);
        }
        QSqlQuery q(db);
        // A row another user holds is waited for as long as a file lock is.
        q.exec(QStringLiteral("SET lock_timeout = '5s'"));
        db.driver()->subscribeToNotification(QLatin1String(kChannel));
        connect(db.driver(), &QSqlDriver::notification, this,
                [this](const QString &, QSqlDriver::NotificationSource source, const QVariant &) {
                    if (source == QSqlDriver::OtherSource)
                        emit changedElsewhere();
                });
    }
    m_lost = false;
    findTable();
}

void PostgresEngine::findTable()
{
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                             "table_schema = current_schema() AND lower(table_name) = 'homead' "
                             "ORDER BY table_name = 'homead' DESC"));
    if (!q.exec())
        refuse(q, false);
    m_table = q.next() ? quoted(q.value(0).toString()) : QString();
    m_hasTable = !m_table.isEmpty();
    m_readOnlyReason.clear();
    m_readOnly = false;
    if (m_table.isEmpty())
        return;
    QSqlQuery c(db);
    c.prepare(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE "
                             "table_schema = current_schema() AND table_name = ?"));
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
    if (!present.contains(QLatin1String("ID")))
        m_readOnlyReason = tr("its table HomeAd has no record number (ID)");
    else if (!missing.isEmpty())
        m_readOnlyReason =
            tr("its table HomeAd lacks the column(s) %1", nullptr, int(missing.size()))
                .arg(missing.join(QStringLiteral(", ")));
    m_readOnly = !m_readOnlyReason.isEmpty();
}

void PostgresEngine::close()
{
    if (!QSqlDatabase::contains(m_name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_open = false;
}

void PostgresEngine::ensureConnected()
{
    if (!m_lost)
        return;
    close();
    connectServer();
    m_open = true;
    m_reconnected = true;
}

pg_conn *PostgresEngine::connection()
{
    const QVariant handle = QSqlDatabase::database(m_name, false).driver()->handle();
    if (handle.isValid() && isConnectionHandle(handle))
        return *static_cast<PGconn *const *>(handle.constData());
    throw VarnelError(tr("The connection to the server of %1 is not open").arg(describe()));
}

void PostgresEngine::refuse(const QSqlQuery &q, bool writing)
{
    const QSqlError e = q.lastError();
    refuse(e.nativeErrorCode(), engineText(e), writing);
}

void PostgresEngine::refuse(const QString &code, const QString &why, bool writing)
{
    // A connection the server or the network closed: libpq's own status, or
    // the server's codes for it.
    bool lost = code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") ||
                code == QLatin1String("57P02") || code == QLatin1String("57P03");
    if (!lost && QSqlDatabase::contains(m_name)) {
        const QVariant handle = QSqlDatabase::database(m_name, false).driver()->handle();
        if (handle.isValid() && isConnectionHandle(handle)) {
            PGconn *c = *static_cast<PGconn *const *>(handle.constData());
            lost = !c || PQstatus(c) == CONNECTION_BAD;
        }
    }
    if (lost) {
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
        // The table's own rule, named in the user's words: its name is the
        // last one quoted in the message's first line, in whatever quotes the
        // server's language uses.
        static const QRegularExpression named(QStringLiteral("[\"»“„«]([^\"»“„«”]+)[\"«”“»]"));
        QRegularExpressionMatchIterator it = named.globalMatch(why.section('\n', 0, 0));
        QString last;
        while (it.hasNext())
            last = it.next().captured(1);
        if (!last.isEmpty())
            throw VarnelError(last);
    }
    if (code == QLatin1String("42501"))
        throw VarnelError(tr("The server does not let %1 %2 %3")
                              .arg(m_params.user.isEmpty() ? tr("you") : m_params.user,
                                   writing ? tr("change") : tr("read"), describe()) +
                          '\n' + why);
    throw VarnelError(why);
}

void PostgresEngine::stream(const QByteArray &sql, const QList<QByteArray> &params, int columns,
                            const RawRow &row, bool oneByOne)
{
    PGconn *c = connection();
    std::vector<const char *> values;
    for (const QByteArray &p : params)
        values.push_back(p.constData());
    if (!PQsendQueryParams(c, sql.constData(), int(values.size()), nullptr, values.data(), nullptr,
                           nullptr, 0))
        refuse(QString(), QString::fromUtf8(PQerrorMessage(c)).trimmed(), false);
    // For a stream, one row at a time: the server's rows go straight to the
    // caller, never all at once into libpq's memory. Rows fetched whole for
    // the main query come in one result, which costs the program far less.
    if (oneByOne)
        PQsetSingleRowMode(c);
    std::vector<const char *> cells(size_t(columns), nullptr);
    std::vector<int> sizes(size_t(columns), 0);
    QString failedState, failedText;
    std::exception_ptr thrown;
    while (PGresult *r = PQgetResult(c)) {
        const ExecStatusType status = PQresultStatus(r);
        if ((status == PGRES_SINGLE_TUPLE || status == PGRES_TUPLES_OK) && !thrown && failedText.isEmpty()) {
            const int n = std::min(columns, PQnfields(r));
            const int tuples = PQntuples(r);
            try {
                for (int t = 0; t < tuples; ++t) {
                    for (int i = 0; i < n; ++i) {
                        const bool null = PQgetisnull(r, t, i);
                        cells[size_t(i)] = null ? nullptr : PQgetvalue(r, t, i);
                        sizes[size_t(i)] = null ? 0 : PQgetlength(r, t, i);
                    }
                    row(cells.data(), sizes.data());
                }
            } catch (...) {
                // The rest is read and dropped, so that the connection is
                // ready for the next statement.
                thrown = std::current_exception();
            }
        } else if (status != PGRES_SINGLE_TUPLE && status != PGRES_TUPLES_OK &&
                   status != PGRES_COMMAND_OK) {
            const char *state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
            failedState = QString::fromLatin1(state ? state : "");
            failedText = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
            if (failedText.isEmpty())
                failedText = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        }
        PQclear(r);
    }
    if (thrown)
        std::rethrow_exception(thrown);
    if (!failedText.isEmpty())
        refuse(failedState, failedText, false);
}

// The order of a selection's rows worked out in the program, from the order
// text of each row as it came: no text first, then TextOrder's order (the
// user's language's key, then the exact text), then the record number: the
// order of a file book, which the server, not knowing the language, cannot
// give. Plain letters go by their key too: they are not in byte order in
// every language (Danish "Aa" after "Z", punctuation in its own order).
//
// A book names the same surname many times over: each different text is
// kept once, given its key once, and the different texts are put in order
// among themselves; a row then goes by its text's place in that order and
// its record number, two numbers. Texts the language and the exact
// comparison both hold equal share a place, so the order is the one a
// comparison of every row's key and text would give.
class PostgresEngine::ProgramOrder
{
public:
    void add(qint64 key, const char *text, int size)
    {
        Entry e;
        e.key = key;
        if (text) {
            const std::string_view bytes(text, size_t(size));
            auto found = m_seen.find(bytes);
            if (found == m_seen.end()) {
                m_texts.emplace_back(bytes);
                found = m_seen.emplace(std::string_view(m_texts.back()), int(m_texts.size() - 1)).first;
            }
            e.text = found->second;
        }
        m_entries.push_back(e);
    }
    // Row i of the sorted rows is the row that came in as order[i].
    std::vector<int> order() const
    {
        const std::vector<quint32> place = places();
        struct Sorted
        {
            quint32 place; // 0: no text; else the text's place + 1
            qint64 key;
            int row;
        };
        std::vector<Sorted> sorted(m_entries.size());
        for (size_t i = 0; i < sorted.size(); ++i) {
            const Entry &e = m_entries[i];
            sorted[i] = {e.text < 0 ? 0 : place[size_t(e.text)] + 1, e.key, int(i)};
        }
        std::sort(sorted.begin(), sorted.end(), [](const Sorted &a, const Sorted &b) {
            return a.place != b.place ? a.place < b.place : a.key < b.key;
        });
        std::vector<int> order(sorted.size());
        for (size_t i = 0; i < sorted.size(); ++i)
            order[i] = sorted[i].row;
        return order;
    }

private:
    struct Entry
    {
        qint64 key = -1;
        int text = -1; // index in m_texts; -1: no text
    };
    struct Keyed
    {
        QString text, key;
        // The key's first eight units, a byte each, the first highest:
        // never in the wrong order, so only an equal prefix needs the
        // whole comparison.
        quint64 prefix = 0;
    };

    // Each different text's place in the order, equal texts sharing one.
    std::vector<quint32> places() const
    {
        std::vector<Keyed> keyed(m_texts.size());
        for (size_t i = 0; i < keyed.size(); ++i) {
            Keyed &k = keyed[i];
            k.text = QString::fromUtf8(m_texts[i].data(), qsizetype(m_texts[i].size()));
            k.key = TextOrder::key(k.text);
            // A unit beyond one byte ends the prefix (as 0xFF): what
            // follows it is left to the whole comparison.
            int taken = 0;
            for (; taken < 8 && taken < k.key.size(); ++taken) {
                const char16_t u = k.key.at(taken).unicode();
                k.prefix = (k.prefix << 8) | std::min<char16_t>(u, 0xFF);
                if (u >= 0xFF) {
                    ++taken;
                    break;
                }
            }
            if (taken < 8)
                k.prefix <<= 8 * (8 - taken);
        }
        auto compare = [&keyed](size_t a, size_t b) {
            const Keyed &ka = keyed[a];
            const Keyed &kb = keyed[b];
            if (ka.prefix != kb.prefix)
                return ka.prefix < kb.prefix ? -1 : 1;
            const int c = QString::compare(ka.key, kb.key, Qt::CaseSensitive);
            return c != 0 ? c : QString::compare(ka.text, kb.text, Qt::CaseSensitive);
        };
        std::vector<size_t> byOrder(keyed.size());
        for (size_t i = 0; i < byOrder.size(); ++i)
            byOrder[i] = i;
        std::sort(byOrder.begin(), byOrder.end(), [&](size_t a, size_t b) { return compare(a, b) < 0; });
        // Bytes that are not UTF-8 can read as the same text: those share a place.
        std::vector<quint32> place(keyed.size());
        quint32 at = 0;
        for (size_t i = 0; i < byOrder.size(); ++i) {
            if (i > 0 && compare(byOrder[i - 1], byOrder[i]) != 0)
                ++at;
            place[byOrder[i]] = at;
        }
        return place;
    }

    std::vector<Entry> m_entries;
    // The different texts, each once (a deque: what a view names stays put).
    std::deque<std::string> m_texts;
    std::unordered_map<std::string_view, int> m_seen;
};

// A selection on the server. Text made only of ASCII characters is matched by
// the server exactly as the program does it: lower() under the "C" collation
// folds A to Z and nothing else, so LIKE on it matches as TextMatch does. A
// field holding any other character is matched by the server loosely (every
// such row comes back) and by the program exactly (TextMatch). The order is
// the user's language's, which the server does not know: the program puts
// the rows in order.
//
// With `order` given, every row comes in one statement as the server finds
// it, and its order text goes to `order`, which puts the rows in their place
// afterwards; without, the rows are read whole, ordered and then handed on.
void PostgresEngine::runSelection(
    const Selection &selection, const QStringList &columns,
    const std::function<void(qint64 key, const char *const *values, const int *sizes)> &row, bool oneByOne,
    ProgramOrder *order)
{
    ensureConnected();
    if (m_table.isEmpty())
        throw VarnelError(tr("%1 holds no table HomeAd").arg(describe()));
    QStringList names{QStringLiteral("\"ID\"")};
    for (const QString &c : columns) {
        const int field = AddressFields::indexOf(c);
        names << (field >= 0 && field < AddressFields::StoredCount
                      ? quoted(AddressFields::all().at(field).name)
                      : QStringLiteral("NULL"));
    }
    const int n = int(columns.size());
    QList<QByteArray> params;
    QString where;
    QString from = m_table;
    bool matchAll = false; // every row the server gives is matched by the program
    const QByteArray pattern = selection.pattern().toUtf8();
    // The matched field's text: a column already asked for is not sent twice.
    int matchAt = -1;
    int quickAt = -1; // the quick search's joined fields, then its phones
    const QuickSearch::Matcher quick(selection.isQuickSearch() ? selection.words() : QStringList());
    if (!quick.isEmpty()) {
        // The searched fields joined, each ended by chr(1), as the matcher
        // takes them; a row of plain ASCII is decided here, any other row
        // comes back with its fields for the program to decide.
        QStringList plain, phones;
        const QVector<int> &fields = QuickSearch::fields();
        for (int i = 0; i < fields.size(); ++i) {
            const QString part = columnExpression(fields.at(i)) + QStringLiteral(", chr(1)");
            plain << part;
            if (i >= fields.size() - QuickSearch::PhoneCount)
                phones << part;
        }
        from += QStringLiteral(", LATERAL (SELECT concat(%1) AS plain, concat(%2) AS phones) AS quick")
                    .arg(plain.join(QStringLiteral(", ")), phones.join(QStringLiteral(", ")));
        const QString wide = QStringLiteral("octet_length(quick.plain) <> char_length(quick.plain)");
        quickAt = int(names.size());
        names << QStringLiteral("CASE WHEN %1 THEN quick.plain END").arg(wide)
              << QStringLiteral("CASE WHEN %1 THEN quick.phones END").arg(wide);
        QStringList each;
        for (int i = 0; i < quick.words().size(); ++i) {
            const QByteArray &w = quick.words().at(i);
            if (!isAscii(w.constData(), int(w.size()))) {
                each << wide; // only a row holding other letters can hold it
                continue;
            }
            params << w;
            QString found = QStringLiteral("%1 OR strpos(lower(quick.plain COLLATE \"C\"), $%2) > 0")
                                .arg(wide)
                                .arg(params.size());
            const QByteArray &p = quick.phoneWords().at(i);
            if (!p.isEmpty()) {
                params << p;
                found += QStringLiteral(" OR strpos(translate(lower(quick.phones COLLATE \"C\"), "
                                        "E' \\t-./()', ''), $%1) > 0")
                             .arg(params.size());
            }
            each << '(' + found + ')';
        }
        where = QStringLiteral(" WHERE ") + each.join(QStringLiteral(" AND "));
    } else if (selection.choosesByKey()) {
        QByteArray keys = "{";
        for (const qint64 k : selection.keys())
            keys += QByteArray::number(k) + ',';
        if (keys.endsWith(','))
            keys.chop(1);
        params << keys + '}';
        where = QStringLiteral(" WHERE \"ID\" = ANY($1::bigint[])");
    } else if (selection.field() >= 0) {
        const QString e = columnExpression(selection.field());
        matchAt = int(names.indexOf(e));
        if (matchAt < 0) {
            matchAt = int(names.size());
            names << e;
        }
        matchAll = !isAscii(pattern.constData(), int(pattern.size()));
        where = QStringLiteral(" WHERE %1 IS NOT NULL").arg(e);
        if (!matchAll) {
            // lower() under "C" folds A to Z only; so does the pattern here,
            // which holds nothing else. An index on the folded column serves
            // a letter.
            params << pattern.toLower();
            where += QStringLiteral(" AND (octet_length(%1) <> char_length(%1) OR %2(lower(%1 COLLATE \"C\") "
                                    "COLLATE \"C\" LIKE $1 ESCAPE ''))")
                         .arg(e, selection.excludes() ? QStringLiteral("NOT ") : QString());
        }
    }
    const bool matched = selection.field() >= 0;
    auto keep = [&](const char *const *cells, const int *sizes) {
        if (!quick.isEmpty()) {
            if (!cells[quickAt])
                return true;
            return quick.matchesJoined(std::string_view(cells[quickAt], size_t(sizes[quickAt])),
                                       std::string_view(cells[quickAt + 1], size_t(sizes[quickAt + 1])));
        }
        if (!matched)
            return true;
        const char *text = cells[matchAt];
        const int size = sizes[matchAt];
        if (!matchAll && isAscii(text, size))
            return true;
        // A letter: the server gave the surnames that begin with it in plain
        // letters, and every one with another character; the program files those.
        if (!selection.letter().isNull())
            return LetterGroups::buttonOf(QString::fromUtf8(text, size)) == QString(selection.letter());
        return TextMatch::likeUtf8(pattern.constData(), int(pattern.size()), text, size) !=
               selection.excludes();
    };
    const QString select = QStringLiteral("SELECT %1 FROM %2").arg(names.join(','), from) + where;
    const int width = int(names.size());
    auto keyOf = [](const char *text) { return text ? std::strtoll(text, nullptr, 10) : -1; };

    if (order) {
        // One statement, no ORDER BY: the program orders what comes.
        int orderAt = -1;
        if (selection.orderField() >= 0) {
            const QString o = columnExpression(selection.orderField());
            orderAt = int(names.indexOf(o));
            if (orderAt < 0) {
                orderAt = int(names.size());
                names << o;
            }
        }
        const int sent = int(names.size());
        stream(QStringLiteral("SELECT %1 FROM %2").arg(names.join(','), from).append(where).toUtf8(), params,
               sent, [&](const char *const *cells, const int *sizes) {
                   if (!keep(cells, sizes))
                       return;
                   const qint64 key = keyOf(cells[0]);
                   if (orderAt >= 0)
                       order->add(key, cells[orderAt], sizes[orderAt]);
                   else
                       order->add(key, "", 0); // by record number alone
                   row(key, cells + 1, sizes + 1);
               },
               oneByOne);
        return;
    }

    if (selection.orderField() < 0) {
        stream((select + QStringLiteral(" ORDER BY \"ID\"")).toUtf8(), params, width,
               [&](const char *const *cells, const int *sizes) {
                   if (keep(cells, sizes))
                       row(keyOf(cells[0]), cells + 1, sizes + 1);
               },
               oneByOne);
        return;
    }

    // The order is the user's language's (TextOrder), which the server does
    // not know: the rows are read and ordered here, empty ones first, equal
    // ones in the order they were written, as a file book orders them.
    const QString o = columnExpression(selection.orderField());
    struct Ordered
    {
        qint64 key;
        bool null;
        QString orderKey, orderText;
        std::vector<QByteArray> cells;
        std::vector<bool> nulls;
    };
    std::vector<Ordered> rows;
    names << o;
    const int orderAt = width;
    const QString selectWithOrder = QStringLiteral("SELECT %1 FROM %2").arg(names.join(','), from) + where;
    stream((selectWithOrder + QStringLiteral(" ORDER BY \"ID\"")).toUtf8(), params, width + 1,
           [&](const char *const *cells, const int *sizes) {
               if (!keep(cells, sizes))
                   return;
               Ordered w;
               w.key = keyOf(cells[0]);
               w.null = cells[orderAt] == nullptr;
               w.orderText = QString::fromUtf8(cells[orderAt], sizes[orderAt]);
               w.orderKey = TextOrder::key(w.orderText);
               for (int i = 1; i <= n; ++i) {
                   w.nulls.push_back(cells[i] == nullptr);
                   w.cells.emplace_back(cells[i] ? QByteArray(cells[i], sizes[i]) : QByteArray());
               }
               rows.push_back(std::move(w));
           },
           oneByOne);
    std::stable_sort(rows.begin(), rows.end(), [](const Ordered &a, const Ordered &b) {
        if (a.null != b.null)
            return a.null;
        const int c = QString::compare(a.orderKey, b.orderKey, Qt::CaseSensitive);
        return c != 0 ? c < 0 : QString::compare(a.orderText, b.orderText, Qt::CaseSensitive) < 0;
    });
    std::vector<const char *> cells(static_cast<size_t>(n));
    std::vector<int> sizes(static_cast<size_t>(n));
    for (const Ordered &w : rows) {
        for (int i = 0; i < n; ++i) {
            cells[size_t(i)] = w.nulls[size_t(i)] ? nullptr : w.cells[size_t(i)].constData();
            sizes[size_t(i)] = int(w.cells[size_t(i)].size());
        }
        row(w.key, cells.data(), sizes.data());
    }
}

RowStore PostgresEngine::select(const Selection &selection, const QStringList &columns)
{
    RowStore store(int(columns.size()));
    ProgramOrder order;
    runSelection(
        selection, columns,
        [&](qint64 key, const char *const *cells, const int *sizes) {
            store.beginRow(key);
            for (int i = 0; i < columns.size(); ++i) {
                if (cells[i])
                    store.addText(cells[i], sizes[i]);
                else
                    store.addNull();
            }
        },
        false, &order);
    store.reorder(order.order());
    store.squeeze();
    return store;
}

void PostgresEngine::eachRow(const Selection &selection, const QStringList &columns, const RowTexts &row)
{
    std::vector<QByteArrayView> values(size_t(columns.size()));
    runSelection(
        selection, columns,
        [&](qint64, const char *const *cells, const int *sizes) {
            for (int i = 0; i < columns.size(); ++i)
                values[size_t(i)] = cells[i] ? QByteArrayView(cells[i], sizes[i]) : QByteArrayView();
            row(values.data(), 0);
        },
        true);
}

qint64 PostgresEngine::count()
{
    ensureConnected();
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    if (!q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(m_table)))
        refuse(q, false);
    return q.next() ? q.value(0).toLongLong() : 0;
}

RowStore PostgresEngine::selectStatement(const QString &statement, const QStringList &columns)
{
    ensureConnected();
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    if (!q.exec(statement))
        refuse(q, false);
    const QSqlRecord record = q.record();
    QVector<int> map(columns.size(), -1);
    for (int i = 0; i < columns.size(); ++i)
        for (int j = 0; j < record.count(); ++j)
            if (map.at(i) < 0 && record.fieldName(j).compare(columns.at(i), Qt::CaseInsensitive) == 0)
                map[i] = j;
    const int keyIndex = record.indexOf(QStringLiteral("ID"));
    RowStore store(int(columns.size()));
    while (q.next()) {
        store.beginRow(keyIndex >= 0 ? q.value(keyIndex).toLongLong() : -1);
        for (int i = 0; i < map.size(); ++i)
            store.addValue(map.at(i) >= 0 ? fromServer(q.value(map.at(i))) : QVariant());
    }
    if (q.lastError().isValid())
        refuse(q, false);
    return store;
}

void PostgresEngine::announce()
{
    if (m_inTransaction) {
        m_announcePending = true;
        return;
    }
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.exec(QStringLiteral("NOTIFY %1").arg(QLatin1String(kChannel)));
}

qint64 PostgresEngine::insertRow(const QStringList &columns, const QVector<QVariant> &values)
{
    ensureConnected();
    refuseNul(columns, values, -1);
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.prepare(insertStatement(m_table, columns) + QStringLiteral(" RETURNING \"ID\""));
    for (const QVariant &v : values)
        q.addBindValue(forServer(v));
    if (!q.exec())
        refuse(q, true);
    const qint64 key = q.next() ? q.value(0).toLongLong() : -1;
    announce();
    return key;
}

qint64 PostgresEngine::insertRows(const QStringList &columns, const NextRow &next,
                                  const std::function<void(qint64 key)> &written)
{
    ensureConnected();
    // The statement is made once; each row is bound to it.
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.prepare(insertStatement(m_table, columns) + QStringLiteral(" RETURNING \"ID\""));
    QVector<QVariant> values(columns.size());
    qint64 count = 0;
    while (next(values)) {
        refuseNul(columns, values, -1);
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, forServer(values.at(i)));
        if (!q.exec())
            refuse(q, true);
        const qint64 key = q.next() ? q.value(0).toLongLong() : -1;
        q.finish();
        if (written)
            written(key);
        ++count;
    }
    if (count > 0)
        announce();
    return count;
}

namespace {

QString unchangedSince(const QStringList &columns)
{
    QString where = QStringLiteral(" WHERE \"ID\" = ?");
    for (const QString &c : columns)
        where += QStringLiteral(" AND %1 IS NOT DISTINCT FROM ?").arg(BookEngine::quoted(c));
    return where;
}

} // namespace

bool PostgresEngine::rowExists(qint64 key)
{
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE \"ID\" = ?").arg(m_table));
    q.addBindValue(key);
    if (!q.exec())
        refuse(q, true);
    return q.next();
}

void PostgresEngine::updateRow(qint64 key, const QStringList &columns,
                               const QVector<QVariant> &original, const QVector<QVariant> &values)
{
    ensureConnected();
    QVector<QVariant> changed;
    const QString sets = setList(columns, original, values, &changed);
    if (sets.isEmpty())
        return;
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.prepare(QStringLiteral("UPDATE %1 SET %2").arg(m_table, sets) + unchangedSince(columns));
    for (const QVariant &v : changed)
        q.addBindValue(forServer(v));
    q.addBindValue(key);
    for (const QVariant &v : original)
        q.addBindValue(forServer(v));
    if (!q.exec())
        refuse(q, true);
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
    if (retry && mine.exec() && mine.next())
        return;
    if (rowExists(key))
        throw VarnelError(EngineErrors::changedElsewhere());
    throw VarnelError(EngineErrors::deletedElsewhere());
}

void PostgresEngine::deleteRow(qint64 key, const QStringList &columns,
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

void PostgresEngine::execute(const QString &statement)
{
    ensureConnected();
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    if (!q.exec(statement))
        refuse(q, true);
}

void PostgresEngine::createTable()
{
    ensureConnected();
    if (!m_table.isEmpty())
        return;
    // The columns, lengths and rules of a file book's table.
    QStringList parts{QStringLiteral("\"ID\" bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")};
    for (const FieldDef &f : AddressFields::stored()) {
        QString column = quoted(f.name) + QStringLiteral(" text");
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
    findTable();
}

// The rows go in by COPY, in large blocks: the way the server takes rows
// fastest.
void PostgresEngine::appendRows(const QStringList &columns, const RowStore &rows)
{
    ensureConnected();
    const bool own = !m_inTransaction;
    if (own)
        begin();
    try {
        QStringList names{QStringLiteral("\"ID\"")};
        for (const QString &c : columns)
            names << quoted(c);
        PGconn *c = connection();
        auto failed = [&](PGresult *r) {
            const char *state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
            const QString why = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(c)).trimmed();
            const QString code = QString::fromLatin1(state ? state : "");
            PQclear(r);
            while (PGresult *rest = PQgetResult(c))
                PQclear(rest);
            refuse(code, why.isEmpty() ? QString::fromUtf8(PQerrorMessage(c)).trimmed() : why, true);
        };
        const QByteArray copy = QStringLiteral("COPY %1 (%2) FROM STDIN").arg(m_table, names.join(',')).toUtf8();
        PGresult *r = PQexec(c, copy.constData());
        if (PQresultStatus(r) != PGRES_COPY_IN)
            failed(r);
        PQclear(r);
        QByteArray block;
        block.reserve(1 << 17);
        QString nulIn;
        QVector<QVariant> nulRow;
        qint64 nulKey = -1;
        for (int row = 0; row < rows.size() && nulIn.isEmpty(); ++row) {
            block += QByteArray::number(rows.key(row));
            for (int i = 0; i < columns.size(); ++i) {
                block += '\t';
                bool text = true;
                const QByteArrayView bytes = rows.bytes(row, i, &text);
                if (rows.isNull(row, i)) {
                    block += "\\N";
                    continue;
                }
                QByteArray converted;
                QByteArrayView value = bytes;
                if (!text) {
                    converted = forServer(rows.value(row, i)).toString().toUtf8();
                    value = converted;
                }
                if (value.contains('\0')) {
                    nulIn = columns.at(i);
                    nulRow = rows.values(row);
                    nulKey = rows.key(row);
                    break;
                }
                appendCopyText(block, value);
            }
            block += '\n';
            if (block.size() >= (1 << 16) || row + 1 == rows.size()) {
                if (nulIn.isEmpty() && PQputCopyData(c, block.constData(), int(block.size())) != 1)
                    failed(nullptr);
                block.resize(0);
            }
        }
        if (!nulIn.isEmpty()) {
            PQputCopyEnd(c, "NUL");
            while (PGresult *rest = PQgetResult(c))
                PQclear(rest);
            refuseNul(columns, nulRow, nulKey);
        }
        if (PQputCopyEnd(c, nullptr) != 1)
            failed(nullptr);
        r = PQgetResult(c);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            failed(r);
        PQclear(r);
        while (PGresult *rest = PQgetResult(c))
            PQclear(rest);
        // New records go on after the copied record numbers.
        QSqlQuery s(QSqlDatabase::database(m_name, false));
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
    announce();
}

std::unique_ptr<RecordIds> PostgresEngine::makeRecordIds()
{
    return std::make_unique<RecordIds>(m_name, RecordIds::Engine::Server, m_table);
}

void PostgresEngine::begin()
{
    ensureConnected();
    if (m_inTransaction)
        throw VarnelError(tr("A transaction on %1 is open already").arg(describe()));
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (!db.transaction())
        throw VarnelError(engineText(db.lastError()));
    m_inTransaction = true;
    m_announcePending = false;
}

void PostgresEngine::commit()
{
    if (!m_inTransaction)
        return;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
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

void PostgresEngine::rollback()
{
    if (!m_inTransaction)
        return;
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
