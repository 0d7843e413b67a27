#include "store/SqliteEngine.h"

#include "platform/VarnelError.h"
#include "store/AddressFields.h"
#include "store/BookCheck.h"
#include "store/EngineErrors.h"
#include "store/EngineWait.h"
#include "store/QuickSearch.h"
#include "store/RecordIds.h"
#include "store/RowFeed.h"
#include "store/TextMatch.h"
#include "store/TextOrder.h"
#include "platform/LetterGroups.h"

#include <QCoreApplication>
#include <cstring>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QUrl>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

const char *const kKeyColumn = "ID";
const char *const kTable = "HomeAd";

int collate(void *, int alen, const void *a, int blen, const void *b)
{
    return TextOrder::compareUtf8(static_cast<const char *>(a), alen, static_cast<const char *>(b),
                                  blen);
}

// varnel_like(pattern, text [, escape]): the program's LIKE, which folds the
// case of every letter and not only A to Z. It has a name of its own: SQLite's
// built-in LIKE and NOCASE stay as every other tool knows them, so an index
// that another tool built stays in order whatever the program writes.
void like(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return; // the result stays null: a null field never matches
    int escape = -1;
    if (argc == 3) {
        const QString e = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[2])),
                                            sqlite3_value_bytes(argv[2]));
        const QList<uint> code = e.toUcs4();
        if (code.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = int(code.first());
    }
    const char *pattern = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const int plen = sqlite3_value_bytes(argv[0]);
    const char *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[1]));
    const int tlen = sqlite3_value_bytes(argv[1]);
    sqlite3_result_int(ctx, TextMatch::likeUtf8(pattern, plen, text, tlen, escape) ? 1 : 0);
}

// varnel_quick(words, field, ...): the search box's match (QuickSearch), the
// words joined by '\x01', the fields in QuickSearch::fields()' order. The
// words are read once for the whole statement.
void quick(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (argc != 1 + int(QuickSearch::fields().size())) {
        sqlite3_result_error(ctx, "varnel_quick takes the words and the searched fields", -1);
        return;
    }
    std::string_view values[32];
    for (int i = 1; i < argc; ++i) {
        const char *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[i]));
        values[i - 1] = text ? std::string_view(text, size_t(sqlite3_value_bytes(argv[i]))) : std::string_view();
    }
    auto *matcher = static_cast<QuickSearch::Matcher *>(sqlite3_get_auxdata(ctx, 0));
    if (!matcher) {
        const QString words = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[0])),
                                                sqlite3_value_bytes(argv[0]));
        auto made = std::make_unique<QuickSearch::Matcher>(words.split(QChar(1), Qt::SkipEmptyParts));
        const bool found = made->matches(values);
        // Kept for the statement's next rows; SQLite may also drop it at once.
        sqlite3_set_auxdata(ctx, 0, made.release(), [](void *m) { delete static_cast<QuickSearch::Matcher *>(m); });
        sqlite3_result_int(ctx, found ? 1 : 0);
        return;
    }
    sqlite3_result_int(ctx, matcher->matches(values) ? 1 : 0);
}

// varnel_letter(text): the letter button a surname is found under, as the
// user's language files it ("Élie" under E); null for none.
void letterOf(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[0])),
                                           sqlite3_value_bytes(argv[0]));
    const QByteArray letter = LetterGroups::buttonOf(name).toUtf8();
    sqlite3_result_text(ctx, letter.constData(), int(letter.size()), SQLITE_TRANSIENT);
}

// The collation and the functions the program's statements use, on every
// connection to a book (the reading thread's too).
void addOwnFunctions(sqlite3 *h)
{
    sqlite3_create_collation(h, "VARNEL_NOCASE", SQLITE_UTF8, nullptr, collate);
    for (int args : {2, 3})
        sqlite3_create_function(h, "varnel_like", args,
                                SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY, nullptr,
                                like, nullptr, nullptr);
    sqlite3_create_function(h, "varnel_quick", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                            nullptr, quick, nullptr, nullptr);
    // Not deterministic: the user's language decides it.
    sqlite3_create_function(h, "varnel_letter", 1, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, letterOf, nullptr,
                            nullptr);
}

QString engineMessage(const QSqlError &e)
{
    const QString db = e.databaseText().trimmed();
    return db.isEmpty() ? e.text().trimmed() : db;
}

} // namespace
namespace {

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(handle.constData());
    return nullptr;
}

struct Failure
{
    int code = SQLITE_OK;
    QString text;
};

// One statement's first column, or the engine's refusal.
QVariant scalar(sqlite3 *h, const char *sql, Failure *failure)
{
    sqlite3_stmt *st = nullptr;
    QVariant value;
    int rc = EngineWait::retry([&] { return sqlite3_prepare_v2(h, sql, -1, &st, nullptr); });
    if (rc == SQLITE_OK) {
        rc = EngineWait::retry([st] {
            sqlite3_reset(st);
            return sqlite3_step(st);
        });
        if (rc == SQLITE_ROW) {
            value = sqlite3_column_type(st, 0) == SQLITE_INTEGER
                        ? QVariant(qint64(sqlite3_column_int64(st, 0)))
                        : QVariant(QString::fromUtf8(
                              reinterpret_cast<const char *>(sqlite3_column_text(st, 0))));
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK && failure) {
        failure->code = sqlite3_extended_errcode(h);
        failure->text = QString::fromUtf8(sqlite3_errmsg(h));
    }
    sqlite3_finalize(st);
    return value;
}

QStringList columnsOf(sqlite3 *h, bool *uniqueKey)
{
    QStringList names;
    *uniqueKey = false;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT name, type, pk FROM pragma_table_info('HomeAd')", -1, &st,
                           nullptr) == SQLITE_OK) {
        int pkColumns = 0;
        bool idIsRowid = false;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString name =
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            const QString type =
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
            names << name;
            if (sqlite3_column_int(st, 2) > 0) {
                ++pkColumns;
                idIsRowid = name.compare(QLatin1String(kKeyColumn), Qt::CaseInsensitive) == 0 &&
                            type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
            }
        }
        *uniqueKey = pkColumns == 1 && idIsRowid;
    }
    sqlite3_finalize(st);
    if (*uniqueKey)
        return names;
    // Otherwise a unique index on ID alone will do.
    if (sqlite3_prepare_v2(
            h,
            "SELECT count(*) FROM pragma_index_list('HomeAd') AS l WHERE l.\"unique\" "
            "AND (SELECT count(*) FROM pragma_index_info(l.name)) = 1 AND "
            "(SELECT lower(name) FROM pragma_index_info(l.name)) = 'id'",
            -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        *uniqueKey = sqlite3_column_int(st, 0) > 0;
    sqlite3_finalize(st);
    return names;
}

} // namespace
bool SqliteEngine::connectFile(Mode mode, QString *problem)
{
    // SQLite keeps a count of its memory by default, behind a lock taken at
    // every allocation; the program never reads it. Said before SQLite's
    // first use (later, SQLite ignores it).
    static const bool noMemoryCount = [] { return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK; }();
    Q_UNUSED(noMemoryCount);
    const QString &path = m_path;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=0");
    if (mode != ReadWrite) {
        // An immutable book is read with no lock and no -shm file: the only
        // way to read a WAL book in a folder we may not write.
        QUrl url = QUrl::fromLocalFile(path);
        url.setQuery(mode == Immutable ? QStringLiteral("mode=ro&immutable=1")
                                       : QStringLiteral("mode=ro"));
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        options += QStringLiteral(";QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY");
    } else {
        db.setDatabaseName(path);
    }
    db.setConnectOptions(options);
    *problem = QString();
    if (!db.open()) {
        *problem = EngineErrors::explain(SQLITE_CANTOPEN, engineMessage(db.lastError()), path);
        return false;
    }
    sqlite3 *h = handleOf(db);
    if (!h) {
        *problem = QCoreApplication::translate("BookConnection", "The address book engine is not available");
        return false;
    }
    sqlite3_extended_result_codes(h, 1);
    EngineWait::install(h);
    // What a book's own schema holds (a trigger, a view, a rule) is not the
    // program's: it may not call functions with side effects, and the
    // program's own function may be called only from the program's statements.
    sqlite3_db_config(h, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    addOwnFunctions(h);
    return true;
}

void SqliteEngine::dropFile()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

void SqliteEngine::open(const Settings &settings, bool)
{
    if (m_connected)
        return;
    const QString &path = m_path;
    if (path.isEmpty())
        throw VarnelError(tr("No address book file is named in the connection string"));
    const QFileInfo info(path);
    if (!info.exists())
        throw VarnelError(tr("Could not find file '%1'").arg(path));
    if (!info.isFile())
        throw VarnelError(tr("'%1' is not an address book file").arg(path));
    if (!info.isReadable())
        throw VarnelError(tr("'%1' cannot be opened: you are not allowed to read it").arg(path));

    const EngineWait::Scope wait;
    m_readOnlyReason.clear();
    Mode mode = ReadWrite;
    if (settings.readOnlyUse)
        mode = ReadOnly;
    else if (!info.isWritable()) {
        mode = ReadOnly;
        m_readOnlyReason = tr("the file is read-only");
    }
    const bool journalApplied = strayJournal(&mode, settings);
    try {
        openFile(mode);
    } catch (const VarnelError &e) {
        if (!journalApplied)
            throw;
        // The book was changed by the journal: a message must not say it was not.
        const QString engine = e.message().section('\n', 1);
        throw VarnelError(tr("'%1' cannot be used after the journal beside it was applied. The "
                             "book as it was before is kept as '%2': open that copy")
                              .arg(path, m_journalBackup) +
                          (engine.isEmpty() ? QString() : '\n' + engine));
    }
}

void SqliteEngine::openFile(Mode mode)
{
    const QString &path = m_path;
    for (;;) {
        QString problem;
        Failure failure;
        if (connectFile(mode, &problem)) {
            sqlite3 *h = handleOf(QSqlDatabase::database(m_name, false));
            // Reading the schema is the first read of the file: a file that is
            // not a database fails here, before anything could be written.
            const QVariant tables = scalar(h,
                                           "SELECT count(*) FROM sqlite_master WHERE type IN "
                                           "('table', 'view') AND lower(name) = 'homead'",
                                           &failure);
            if (failure.code == SQLITE_OK && tables.toInt() == 0)
                problem = tr("'%1' is not an address book file: it holds no table %2")
                              .arg(path, QLatin1String(kTable));
            else if (failure.code == SQLITE_OK)
                problem = inspect(h, mode, &failure);
        }
        if (problem.isEmpty() && failure.code == SQLITE_OK)
            break;
        dropFile();
        const int primary = failure.code & 0xFF;
        // A book we may read but not write (a WAL book whose folder we may not
        // write) is opened read-only rather than refused.
        const bool writeRefused =
            primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
        if (writeRefused && mode == ReadWrite) {
            mode = ReadOnly;
            m_readOnlyReason = tr("its folder cannot be written");
            continue;
        }
        if (writeRefused && mode == ReadOnly &&
            !QFileInfo(QFileInfo(path).absolutePath()).isWritable() &&
            QFileInfo(path + QStringLiteral("-wal")).size() == 0) {
            mode = Immutable;
            m_readOnlyReason = tr("its folder cannot be written");
            continue;
        }
        if (!problem.isEmpty())
            throw VarnelError(problem);
        // The first reads only look at the file's own structure: an error
        // there means a schema that no longer parses.
        if (primary == SQLITE_ERROR || primary == SQLITE_CORRUPT)
            throw VarnelError(EngineErrors::explain(SQLITE_CORRUPT, failure.text, path));
        if (primary == SQLITE_NOTADB)
            throw VarnelError(tr("'%1' is not an address book file\n%2").arg(path, failure.text));
        throw VarnelError(EngineErrors::explain(failure.code, failure.text, path));
    }
    m_readOnly = mode != ReadWrite || !m_readOnlyReason.isEmpty();
    m_mode = mode;
    m_hasTable = true;
    m_connected = true;
    if (m_checkedSince >= 0)
        BookCheck::recordClean(path, m_checkedSince);
}

// The records' UIDs: their table is made and filled at an open for writing,
namespace {

// The locks that programs hold on a file, as the system lists them: read
// from /proc/locks, so that no file of the book is opened (closing a file
// drops every lock this program holds on it).
bool lockedByAnyone(const QString &path)
{
    struct stat st
    {
    };
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return true; // cannot tell: taken as in use, as SQLite would decide
    // Matched on the inode alone: a lock on another file that happens to
    // share the number only makes the journal count as in use, and then it is
    // left to SQLite as any journal of a book in use is.
    const QByteArray want = ':' + QByteArray::number(qulonglong(st.st_ino)) + ' ';
    for (const QByteArray &line : locks.readAll().split('\n'))
        if (line.contains(want))
            return true;
    return false;
}

bool holdsPages(const QString &journal, bool wal)
{
    QFile f(journal);
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0)
        return false;
    const QByteArray head = f.read(8);
    if (wal)
        return f.size() > 32;
    // A journal whose header is zeroed or gone was finished with.
    return head.size() == 8 && head != QByteArray(8, '\0');
}

QString backupName(const QString &path)
{
    const QFileInfo info(path);
    const QString base = info.absolutePath() + '/' + info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
    QString name = base + QStringLiteral(" (before journal)") + suffix;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QStringLiteral(" (before journal %1)").arg(n) + suffix;
    return name;
}

} // namespace

// A "-wal" with no program using it (none holds its "-shm"), or a "-journal"
// with pages in it and no program writing the book, would be applied to the
// book by the first open: it may be the end of a write cut short, or a file
// left by another book. It is said before the book is used, and applied only
// when the user agrees, after a backup copy of the book as the file holds it.
bool SqliteEngine::strayJournal(Mode *mode, const Settings &settings)
{
    const QString &path = m_path;
    const QString journal = journalBeside(path);
    if (journal.isEmpty())
        return false;
    const QString found =
        tr("A journal '%1' lies beside '%2'. It holds changes that were not finished: the end of "
           "a save cut short, or a file from another book copied there. Applied, it may change or "
           "lose records")
            .arg(QFileInfo(journal).fileName(), path);
    if (*mode == ReadWrite && settings.journalPrompt) {
        const QString backup = backupName(path);
        if (settings.journalPrompt(tr("%1.\n\nApply it? A backup copy of the book as the file holds it "
                               "is made first, as '%2'. No opens the book read-only without it")
                                .arg(found, backup))) {
            if (!QFile::copy(path, backup))
                throw VarnelError(tr("The backup copy '%1' could not be made, so the journal "
                                     "beside '%2' was not applied and the book was not opened")
                                      .arg(backup, path));
            m_journalBackup = backup;
            return true;
        }
    }
    // Read as the file holds it: SQLite opens an immutable file without
    // looking at any journal beside it, and changes nothing.
    *mode = Immutable;
    m_readOnlyReason =
        tr("the journal '%1' beside it was not applied").arg(QFileInfo(journal).fileName());
    const QString notice = tr("%1. It is left alone: the book is read as the file holds it "
                              "and is not changed")
                               .arg(found);
    if (!settings.journalPrompt)
        emit journalFound(notice);
    return false;
}

QString SqliteEngine::journalBeside(const QString &path)
{
    const QString wal = path + QStringLiteral("-wal");
    const QString hot = path + QStringLiteral("-journal");
    if (holdsPages(wal, true) && !lockedByAnyone(path + QStringLiteral("-shm")))
        return wal;
    if (holdsPages(hot, false) && !lockedByAnyone(path))
        return hot;
    return QString();
}
QString SqliteEngine::inspect(sqlite3 *h, Mode mode, void *failureOut)
{
    const QString &path = m_path;
    Failure &failure = *static_cast<Failure *>(failureOut);
    // The full check reads every page; a book that is as it was at its last
    // clean check gets a look at its header only.
    m_checkedSince = -1;
    if (BookCheck::knownClean(path) && BookCheck::headerProblem(path).isEmpty())
        return inspectSchema(h, mode, &failure);
    const qint64 since = QDateTime::currentMSecsSinceEpoch();
    BookCheck::countFullCheck();
    const QVariant check = scalar(h, "PRAGMA quick_check", &failure);
    // A check that cannot even run (a schema whose rules no longer parse) is
    // damage too; only a lock or a refused read is told as what it is.
    if (failure.code != SQLITE_OK) {
        const int primary = failure.code & 0xFF;
        if (EngineErrors::isBusy(failure.code) || primary == SQLITE_READONLY ||
            primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_IOERR ||
            primary == SQLITE_NOTADB)
            return QString();
        const QString why = failure.text;
        failure = Failure();
        return EngineErrors::explain(SQLITE_CORRUPT, why, path);
    }
    if (check.toString() != QLatin1String("ok"))
        return EngineErrors::explain(SQLITE_CORRUPT, check.toString(), path);
    m_checkedSince = since;
    return inspectSchema(h, mode, &failure);
}

QString SqliteEngine::inspectSchema(sqlite3 *h, Mode mode, void *failureOut)
{
    Failure &failure = *static_cast<Failure *>(failureOut);
    bool uniqueKey = false;
    const QStringList present = columnsOf(h, &uniqueKey);
    m_uniqueKey = uniqueKey && present.contains(QLatin1String(kKeyColumn), Qt::CaseInsensitive);
    QStringList missing;
    for (const QString &wanted : AddressFields::storedNames())
        if (!present.contains(wanted, Qt::CaseInsensitive))
            missing << wanted;
    // Rules of the book's own that would run whenever the program writes:
    // a trigger may change or delete other records behind the program's back.
    QStringList triggers;
    bool view = false;
    {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(h,
                               "SELECT type, name FROM sqlite_master WHERE (type = 'trigger' AND "
                               "lower(tbl_name) = 'homead') OR (type = 'view' AND lower(name) = "
                               "'homead') ORDER BY name",
                               -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const QString type =
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
                const QString name =
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
                if (type == QLatin1String("view"))
                    view = true;
                else
                    triggers << name;
            }
        }
        sqlite3_finalize(st);
    }
    if (view)
        m_readOnlyReason = tr("its %1 is a view made of other tables, not a table of its own%2")
                               .arg(QLatin1String(kTable),
                                    triggers.isEmpty()
                                        ? QString()
                                        : tr(" (with the triggers %1)")
                                              .arg(triggers.join(QStringLiteral(", "))));
    else if (!triggers.isEmpty())
        m_readOnlyReason = tr("its table %1 has triggers of its own (%2) that would run with "
                              "every change the program makes")
                               .arg(QLatin1String(kTable), triggers.join(QStringLiteral(", ")));
    else if (!missing.isEmpty())
        m_readOnlyReason = tr("its table %1 lacks the column(s) %2", nullptr, int(missing.size()))
                               .arg(QLatin1String(kTable), missing.join(QStringLiteral(", ")));
    else if (!uniqueKey)
        m_readOnlyReason = tr("its table %1 has no unique record number (%2), so a "
                              "change to one record could reach others")
                               .arg(QLatin1String(kTable), QLatin1String(kKeyColumn));
    if (mode == ReadWrite && m_readOnlyReason.isEmpty())
        return migrate(h, &failure);
    return QString();
}

// Earlier versions compared with their own rules under SQLite's names NOCASE
// and LIKE, so an index that names NOCASE (or a column declared with it) may
// be out of order for every other tool. Rebuilt once, in one transaction, and
// checked before it is kept; user_version 1 records that it was done.
QString SqliteEngine::migrate(sqlite3 *h, void *failureOut)
{
    const QString &path = m_path;
    Failure &failure = *static_cast<Failure *>(failureOut);
    if (scalar(h, "PRAGMA user_version", &failure).toLongLong() != 0 || failure.code != SQLITE_OK)
        return QString();
    const qint64 indexes =
        scalar(h, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL",
               &failure)
            .toLongLong();
    if (failure.code != SQLITE_OK || indexes == 0)
        return QString();
    auto run = [&](const char *sql) {
        if (failure.code == SQLITE_OK)
            scalar(h, sql, &failure);
        return failure.code == SQLITE_OK;
    };
    if (!run("BEGIN IMMEDIATE"))
        return QString();
    if (run("REINDEX NOCASE") &&
        scalar(h, "PRAGMA integrity_check", &failure).toString() == QLatin1String("ok") &&
        run("PRAGMA user_version = 1") && run("COMMIT"))
        return QString();
    Failure ignored;
    scalar(h, "ROLLBACK", &ignored);
    if (failure.code == SQLITE_OK)
        return EngineErrors::explain(SQLITE_CORRUPT, QString(), path);
    return QString();
}
namespace {

bool isUtf8(const char *text, int size)
{
    int i = 0;
    while (i < size && (unsigned char)text[i] < 0x80)
        ++i;
    if (i == size)
        return true;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(QByteArrayView(text + i, size - i));
    return !utf8.hasError();
}

void addColumn(RowStore &store, sqlite3_stmt *st, int column)
{
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_NULL:
        store.addNull();
        break;
    case SQLITE_INTEGER:
        store.addValue(QVariant(qint64(sqlite3_column_int64(st, column))));
        break;
    case SQLITE_FLOAT:
        store.addValue(QVariant(sqlite3_column_double(st, column)));
        break;
    case SQLITE_BLOB:
        store.addValue(QByteArray(static_cast<const char *>(sqlite3_column_blob(st, column)),
                                  sqlite3_column_bytes(st, column)));
        break;
    default: {
        const char *text = reinterpret_cast<const char *>(sqlite3_column_text(st, column));
        const int size = sqlite3_column_bytes(st, column);
        // Text another tool stored in another encoding (a Latin-1 import) is
        // kept as its bytes, so that a save can tell it is unchanged.
        if (isUtf8(text, size))
            store.addText(text, size);
        else
            store.addValue(QByteArray(text, size));
    }
    }
}

} // namespace
SqliteEngine::SqliteEngine(const QString &path, const QString &name) : m_path(path), m_name(name) {}

SqliteEngine::~SqliteEngine()
{
    close();
}

void SqliteEngine::close()
{
    if (!m_connected)
        return;
    dropFile();
    m_connected = false;
    m_readOnly = false;
}

sqlite3 *SqliteEngine::handle() const
{
    sqlite3 *h = m_connected ? handleOf(QSqlDatabase::database(m_name, false)) : nullptr;
    if (!h)
        throw VarnelError(QCoreApplication::translate("BookConnection", "The address book engine is not available"));
    return h;
}

namespace {

// A selection's field as a file book holds it: Cap is worked out.
QString columnExpression(int field)
{
    if (field == AddressFields::Cap)
        return QStringLiteral("substr(\"Surname\", 1, 1)");
    return BookEngine::quoted(AddressFields::all().at(field).name);
}

} // namespace

// The program's own LIKE and order, under their own names (see connectFile):
// SQLite's built-in ones fold only A to Z.
namespace {

QString whereClause(const Selection &selection, QStringList *values)
{
    if (selection.isQuickSearch() && !selection.words().isEmpty()) {
        QStringList fields;
        for (const int f : QuickSearch::fields())
            fields << columnExpression(f);
        *values << selection.words().join(QChar(1));
        return QStringLiteral(" WHERE varnel_quick(?, %1)").arg(fields.join(QStringLiteral(", ")));
    }
    if (selection.choosesByKey()) {
        QStringList keys;
        for (const qint64 k : selection.keys())
            keys << QString::number(k);
        return QStringLiteral(" WHERE \"ID\" IN (%1)").arg(keys.join(QLatin1Char(',')));
    }
    if (!selection.letter().isNull()) {
        *values << QString(selection.letter());
        return QStringLiteral(" WHERE varnel_letter(") + columnExpression(selection.field()) +
               QStringLiteral(") = ?");
    }
    if (selection.field() < 0)
        return QString();
    *values << selection.pattern();
    return QStringLiteral(" WHERE ") + (selection.excludes() ? QStringLiteral("NOT ") : QString()) +
           QStringLiteral("varnel_like(?, ") + columnExpression(selection.field()) + ')';
}

// Equal names come in the order of their record numbers where the book has
// them: the order is then the same at every read, and the same as a server's.
QString orderClause(const Selection &selection, bool byKeyToo)
{
    if (selection.orderField() < 0)
        return QString();
    return QStringLiteral(" ORDER BY ") + columnExpression(selection.orderField()) +
           QStringLiteral(" COLLATE VARNEL_NOCASE") +
           (byKeyToo ? QStringLiteral(", \"%1\"").arg(QLatin1String(kKeyColumn)) : QString());
}

} // namespace

namespace {
qint64 feedFromBytes = 2 * 1024 * 1024;
}

qint64 SqliteEngine::feedFrom() { return feedFromBytes; }
void SqliteEngine::setFeedFrom(qint64 bytes) { feedFromBytes = bytes; }

QString SqliteEngine::statementFor(const Selection &selection, QStringList *values)
{
    return QStringLiteral("SELECT * FROM HomeAd") + whereClause(selection, values) +
           orderClause(selection, false);
}

QString SqliteEngine::statementOf(const Selection &selection, QStringList *values) const
{
    return QStringLiteral("SELECT * FROM HomeAd") + whereClause(selection, values) +
           orderClause(selection, m_uniqueKey);
}

struct SqliteEngine::Prepared
{
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> statement{nullptr, sqlite3_finalize};
    QVector<int> map; // per asked column: the statement's column, or -1
    int key = -1;
};

SqliteEngine::Prepared SqliteEngine::prepare(const QString &statement, const QStringList &values)
{
    sqlite3 *h = handle();
    const QByteArray sql = statement.toUtf8();
    sqlite3_stmt *raw = nullptr;
    if (EngineWait::retry([&] { return sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &raw, nullptr); }) !=
        SQLITE_OK)
        refuse(h);
    if (!raw) // nothing but blanks or a comment
        throw VarnelError(QCoreApplication::translate("BookConnection", "The statement is empty"));
    Prepared p;
    p.statement.reset(raw);
    for (int i = 0; i < values.size(); ++i) {
        const QByteArray v = values.at(i).toUtf8();
        sqlite3_bind_text(raw, i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    }
    return p;
}

namespace {

void mapColumns(sqlite3_stmt *raw, const QStringList &columns, QVector<int> *map, int *keyIndex)
{
    const int count = sqlite3_column_count(raw);
    map->fill(-1, columns.size());
    for (int j = 0; j < count; ++j) {
        const QString name = QString::fromUtf8(sqlite3_column_name(raw, j));
        for (int i = 0; i < columns.size(); ++i)
            if (map->at(i) < 0 && name.compare(columns.at(i), Qt::CaseInsensitive) == 0)
                (*map)[i] = j;
        if (keyIndex && name.compare(QLatin1String(kKeyColumn), Qt::CaseInsensitive) == 0)
            *keyIndex = j;
    }
}

// The first step waits for another program's lock; a later one reads on
// under the lock the first took.
int firstStep(sqlite3_stmt *raw)
{
    return EngineWait::retry([raw] {
        sqlite3_reset(raw);
        return sqlite3_step(raw);
    });
}

} // namespace

RowStore SqliteEngine::selectStatement(const QString &statement, const QStringList &columns)
{
    return readRows(statement, QStringList(), columns);
}

RowStore SqliteEngine::select(const Selection &selection, const QStringList &columns)
{
    QStringList values;
    const QString sql = statementOf(selection, &values);
    return readRows(sql, values, columns);
}

RowStore SqliteEngine::readRows(const QString &statement, const QStringList &values, const QStringList &columns)
{
    const EngineWait::Scope wait;
    const TextOrder::Held order;
    Prepared p = prepare(statement, values);
    sqlite3_stmt *raw = p.statement.get();
    // Rows are read straight from SQLite: a whole address book is fetched at
    // every open, and this is the one place where that takes time.
    RowStore result(int(columns.size()));
    QVector<int> map;
    int keyIndex = -1;
    mapColumns(raw, columns, &map, &keyIndex);
    int rc;
    for (rc = firstStep(raw); rc == SQLITE_ROW; rc = sqlite3_step(raw)) {
        result.beginRow(keyIndex >= 0 ? sqlite3_column_int64(raw, keyIndex) : -1);
        for (int i = 0; i < map.size(); ++i) {
            if (map.at(i) >= 0)
                addColumn(result, raw, map.at(i));
            else
                result.addNull();
        }
    }
    if (rc != SQLITE_DONE)
        refuse(handle());
    result.squeeze();
    return result;
}

namespace {

// Rows of a stepped statement into `into`, at most `limit` (-1: all); the
// statement's result code after the last step read.
int readSome(sqlite3_stmt *raw, int rc, const QVector<int> &map, int keyIndex, RowStore &into,
             int limit)
{
    for (int n = 0; rc == SQLITE_ROW && n != limit; ++n) {
        into.beginRow(keyIndex >= 0 ? sqlite3_column_int64(raw, keyIndex) : -1);
        for (int i = 0; i < map.size(); ++i) {
            if (map.at(i) >= 0)
                addColumn(into, raw, map.at(i));
            else
                into.addNull();
        }
        rc = sqlite3_step(raw);
    }
    return rc;
}

} // namespace

// The first screen comes from a statement of its own: the book's record
// numbers in order, only as many as a screen holds, which SQLite finds
// without sorting every row. The whole selection follows in the same
// transaction, so the first rows are the ones it begins with.
std::unique_ptr<RowFeed> SqliteEngine::feed(const Selection &selection, const QStringList &columns,
                                           int headRows)
{
    handle(); // connected, or the same refusal as a plain read
    // A book of a few thousand people is read whole in less time than a
    // thread takes to be of use, and is then free for other programs at once.
    if (QFileInfo(m_path).size() < feedFrom())
        return nullptr;
    QStringList values;
    const QString where = whereClause(selection, &values);
    const QString order = orderClause(selection, m_uniqueKey);
    const QString full = QStringLiteral("SELECT * FROM HomeAd") + where + order;
    QString head;
    if (!order.isEmpty() && m_uniqueKey)
        head = QStringLiteral("SELECT * FROM HomeAd WHERE \"%1\" IN (SELECT \"%1\" FROM HomeAd%2%3 "
                              "LIMIT %4)%3")
                   .arg(QLatin1String(kKeyColumn), where, order, QString::number(headRows));
    QUrl url = QUrl::fromLocalFile(m_path);
    url.setQuery(m_mode == Immutable ? QStringLiteral("mode=ro&immutable=1")
                                     : QStringLiteral("mode=ro"));
    const QByteArray uri = url.toString(QUrl::FullyEncoded).toUtf8();
    const QString path = m_path;
    const int columnCount = int(columns.size());
    return std::make_unique<RowFeed>(columnCount, [=](RowFeed &feed) {
        const TextOrder::Held order;
        sqlite3 *raw = nullptr;
        // This thread alone uses the connection (an interrupt from another
        // is safe without it): no lock taken at each of a million cells.
        const int opened = sqlite3_open_v2(uri.constData(), &raw,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                           nullptr);
        const std::unique_ptr<sqlite3, int (*)(sqlite3 *)> db(raw, sqlite3_close_v2);
        const auto fail = [&](sqlite3 *h) {
            throw VarnelError(EngineErrors::explain(sqlite3_extended_errcode(h),
                                                    QString::fromUtf8(sqlite3_errmsg(h)), path,
                                                    sqlite3_system_errno(h)));
        };
        if (opened != SQLITE_OK)
            fail(raw);
        sqlite3_extended_result_codes(raw, 1);
        // Another program's lock is waited for as long as the program's own
        // reads wait (EngineWait), without its window updates: this thread has none.
        sqlite3_busy_timeout(raw, 5000);
        sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        addOwnFunctions(raw);
        feed.setInterrupt([raw] { sqlite3_interrupt(raw); });
        struct Forget
        {
            RowFeed &feed;
            ~Forget() { feed.setInterrupt(nullptr); }
        } forget{feed};
        if (sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(raw);
        const auto run = [&](const QString &sql) {
            const QByteArray text = sql.toUtf8();
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare_v2(raw, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK)
                fail(raw);
            for (int i = 0; i < values.size(); ++i) {
                const QByteArray v = values.at(i).toUtf8();
                sqlite3_bind_text(st, i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
            }
            return std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)>(st, sqlite3_finalize);
        };
        QVector<int> map;
        int keyIndex = -1;
        int skip = 0;
        std::vector<qint64> headKeys;
        if (!head.isEmpty()) {
            const auto st = run(head);
            mapColumns(st.get(), columns, &map, &keyIndex);
            RowStore rows(columnCount);
            const int rc = readSome(st.get(), sqlite3_step(st.get()), map, keyIndex, rows, -1);
            if (rc != SQLITE_DONE)
                fail(raw);
            for (int i = 0; i < rows.size(); ++i)
                headKeys.push_back(rows.key(i));
            skip = rows.size();
            feed.deliver(std::move(rows));
            if (skip < headRows) // the selection is no longer than a screen
                return;
            feed.markHead();
        }
        const auto st = run(full);
        map.clear();
        keyIndex = -1;
        mapColumns(st.get(), columns, &map, &keyIndex);
        int rc = sqlite3_step(st.get());
        for (int i = 0; i < skip && rc == SQLITE_ROW; ++i) {
            // The same transaction gives the same rows: anything else is a book
            // that does not keep its own order, and is told as a failure.
            if (keyIndex < 0 || sqlite3_column_int64(st.get(), keyIndex) != headKeys[size_t(i)])
                throw VarnelError(QCoreApplication::translate(
                    "BookConnection", "The rows of '%1' came in another order at a second reading")
                                      .arg(path));
            rc = sqlite3_step(st.get());
        }
        // Blocks small at first, so that the scroll bar soon shows more.
        int block = head.isEmpty() ? headRows : 2048;
        while (rc == SQLITE_ROW && !feed.stopping()) {
            RowStore rows(columnCount);
            rc = readSome(st.get(), rc, map, keyIndex, rows, block);
            feed.deliver(std::move(rows));
            if (head.isEmpty() && block == headRows && rc == SQLITE_ROW)
                feed.markHead();
            block = std::min(block * 2, 32768);
        }
        if (feed.stopping())
            return;
        if (rc != SQLITE_DONE)
            fail(raw);
    });
}

void SqliteEngine::eachRow(const Selection &selection, const QStringList &columns, const RowTexts &row)
{
    const EngineWait::Scope wait;
    const TextOrder::Held order;
    QStringList bound;
    Prepared p = prepare(statementOf(selection, &bound), bound);
    sqlite3_stmt *raw = p.statement.get();
    QVector<int> map;
    mapColumns(raw, columns, &map, nullptr);
    std::vector<QByteArrayView> values(size_t(columns.size()));
    int rc;
    for (rc = firstStep(raw); rc == SQLITE_ROW; rc = sqlite3_step(raw)) {
        quint64 notUtf8 = 0;
        for (int i = 0; i < map.size(); ++i) {
            const int c = map.at(i);
            if (c < 0 || sqlite3_column_type(raw, c) == SQLITE_NULL) {
                values[size_t(i)] = QByteArrayView();
                continue;
            }
            // Numbers come as their digits; text and bytes as stored.
            const char *text = reinterpret_cast<const char *>(sqlite3_column_text(raw, c));
            const int size = sqlite3_column_bytes(raw, c);
            values[size_t(i)] = QByteArrayView(text, size);
            if (i < 64 && !isUtf8(text, size))
                notUtf8 |= quint64(1) << i;
        }
        row(values.data(), notUtf8);
    }
    if (rc != SQLITE_DONE)
        refuse(handle());
}

qint64 SqliteEngine::count()
{
    const EngineWait::Scope wait;
    Failure failure;
    const QVariant n = scalar(handle(), "SELECT count(*) FROM HomeAd", &failure);
    if (failure.code != SQLITE_OK)
        throw VarnelError(EngineErrors::explain(failure.code, failure.text, m_path));
    return n.toLongLong();
}

bool SqliteEngine::exec(QSqlQuery &q)
{
    sqlite3 *h = handle();
    return EngineWait::retry([&] { return q.exec() ? SQLITE_OK : sqlite3_extended_errcode(h); }) == SQLITE_OK;
}

void SqliteEngine::refuse(const QSqlQuery &q)
{
    sqlite3 *h = m_connected ? handleOf(QSqlDatabase::database(m_name, false)) : nullptr;
    const int code = h ? sqlite3_extended_errcode(h) : SQLITE_ERROR;
    throw VarnelError(EngineErrors::explain(code, engineMessage(q.lastError()), m_path,
                                            h ? sqlite3_system_errno(h) : 0));
}

void SqliteEngine::refuse(sqlite3 *h)
{
    throw VarnelError(EngineErrors::explain(sqlite3_extended_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)),
                                            m_path, sqlite3_system_errno(h)));
}

qint64 SqliteEngine::insertRow(const QStringList &columns, const QVector<QVariant> &values)
{
    const EngineWait::Scope wait;
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.prepare(insertStatement(QLatin1String(kTable), columns));
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!exec(q))
        refuse(q);
    return q.lastInsertId().toLongLong();
}

qint64 SqliteEngine::insertRows(const QStringList &columns, const NextRow &next,
                                const std::function<void(qint64 key)> &written)
{
    // Straight to SQLite: the statement made once, each row's text bound as
    // it stands (UTF-16, no copy) and the statement reset for the next.
    sqlite3 *h = handle();
    const QByteArray sql = insertStatement(QLatin1String(kTable), columns).toUtf8();
    sqlite3_stmt *raw = nullptr;
    {
        const EngineWait::Scope wait;
        if (EngineWait::retry([&] { return sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &raw, nullptr); }) !=
            SQLITE_OK)
            refuse(h);
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> st(raw, sqlite3_finalize);
    // Many rows in one transaction: in SQLite's own page cache (2 MiB) the
    // new pages of the table and of the UIDs' unique index are written out
    // and read back before the transaction ends. They get room for 64 MiB
    // while the rows go in; then the cache is as it was.
    int cacheBefore = 0;
    {
        sqlite3_stmt *size = nullptr;
        if (sqlite3_prepare_v2(h, "PRAGMA cache_size", -1, &size, nullptr) == SQLITE_OK &&
            sqlite3_step(size) == SQLITE_ROW)
            cacheBefore = sqlite3_column_int(size, 0);
        sqlite3_finalize(size);
    }
    // A negative size is in KiB, a positive one in pages (4 KiB in a book).
    const bool smaller = cacheBefore < 0 ? cacheBefore > -65536 : cacheBefore > 0 && cacheBefore < 16384;
    const bool roomier = smaller &&
                         sqlite3_exec(h, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr) == SQLITE_OK;
    const auto restore = qScopeGuard([&] {
        if (roomier)
            sqlite3_exec(h, QByteArray("PRAGMA cache_size = " + QByteArray::number(cacheBefore)).constData(),
                         nullptr, nullptr, nullptr);
    });
    QVector<QVariant> values(columns.size());
    qint64 count = 0;
    while (next(values)) {
        const EngineWait::Scope wait;
        for (int i = 0; i < values.size(); ++i) {
            const QVariant &v = values.at(i);
            if (v.isNull()) {
                sqlite3_bind_null(raw, i + 1);
            } else if (v.typeId() == QMetaType::QString) {
                const QString &text = *static_cast<const QString *>(v.constData());
                sqlite3_bind_text16(raw, i + 1, text.constData(), int(text.size() * 2), SQLITE_STATIC);
            } else if (v.typeId() == QMetaType::QByteArray) { // UTF-8, bound as it stands
                const QByteArray &text = *static_cast<const QByteArray *>(v.constData());
                // Text that SQLite knows ends in a NUL is read by the table's
                // checks (length()) where it lies; with only a length given,
                // SQLite copies each value to add the NUL. A QByteArray of its
                // own ends in one; one over borrowed bytes may not.
                const bool ownsItsBytes = const_cast<QByteArray &>(text).data_ptr().d_ptr() != nullptr;
                const bool ends = ownsItsBytes && !std::memchr(text.constData(), 0, size_t(text.size()));
                sqlite3_bind_text(raw, i + 1, text.constData(), ends ? -1 : int(text.size()), SQLITE_STATIC);
            } else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
                sqlite3_bind_int64(raw, i + 1, v.toLongLong());
            } else {
                const QByteArray text = v.toString().toUtf8();
                sqlite3_bind_text(raw, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
        if (firstStep(raw) != SQLITE_DONE)
            refuse(h); // the statement is finalized on the way out
        sqlite3_reset(raw);
        if (written)
            written(sqlite3_last_insert_rowid(h));
        ++count;
    }
    return count;
}

namespace {

// The row must still hold, byte for byte, what we read: compared as bytes,
// neither a column's collation nor its text encoding can make a changed
// value look unchanged or an unchanged one look changed.
QString unchangedSince(const QStringList &columns)
{
    QString where = QStringLiteral(" WHERE %1 = ?").arg(QLatin1String(kKeyColumn));
    for (const QString &c : columns)
        where += QStringLiteral(" AND CAST(%1 AS BLOB) IS CAST(? AS BLOB)").arg(BookEngine::quoted(c));
    return where;
}

void bindOriginal(QSqlQuery &q, qint64 key, const QVector<QVariant> &original)
{
    q.addBindValue(key);
    for (const QVariant &v : original)
        q.addBindValue(v);
}

} // namespace

bool SqliteEngine::rowExists(qint64 key)
{
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(QLatin1String(kTable), QLatin1String(kKeyColumn)));
    q.addBindValue(key);
    if (!exec(q))
        throw VarnelError(engineMessage(q.lastError()));
    return q.next();
}

void SqliteEngine::updateRow(qint64 key, const QStringList &columns, const QVector<QVariant> &original,
                             const QVector<QVariant> &values)
{
    const EngineWait::Scope wait;
    QVector<QVariant> changed;
    const QString sets = setList(columns, original, values, &changed);
    if (sets.isEmpty())
        return;
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.prepare(QStringLiteral("UPDATE %1 SET %2").arg(QLatin1String(kTable), sets) + unchangedSince(columns));
    for (const QVariant &v : changed)
        q.addBindValue(v);
    bindOriginal(q, key, original);
    if (!exec(q))
        refuse(q);
    if (q.numRowsAffected() == 0) {
        if (rowExists(key))
            throw VarnelError(EngineErrors::changedElsewhere());
        throw VarnelError(EngineErrors::deletedElsewhere());
    }
}

void SqliteEngine::deleteRow(qint64 key, const QStringList &columns, const QVector<QVariant> &original)
{
    const EngineWait::Scope wait;
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.prepare(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kTable)) + unchangedSince(columns));
    bindOriginal(q, key, original);
    if (!exec(q))
        refuse(q);
    // A row another program already deleted is gone either way; one it
    // changed is not ours to delete unseen.
    if (q.numRowsAffected() == 0 && rowExists(key))
        throw VarnelError(EngineErrors::changedBeforeDelete());
}

void SqliteEngine::createTable()
{
    // A file book is made from a blank book, which holds the table.
}

void SqliteEngine::appendRows(const QStringList &columns, const RowStore &rows)
{
    QStringList withKey = columns;
    withKey.prepend(QLatin1String(kKeyColumn));
    int at = 0;
    insertRows(withKey,
               [&](QVector<QVariant> &values) {
                   if (at == rows.size())
                       return false;
                   values[0] = rows.key(at);
                   for (int i = 0; i < columns.size(); ++i)
                       values[i + 1] = rows.value(at, i);
                   ++at;
                   return true;
               },
               {});
}

std::unique_ptr<RecordIds> SqliteEngine::makeRecordIds()
{
    return std::make_unique<RecordIds>(m_name, RecordIds::Engine::File, QString::fromLatin1(kTable));
}

void SqliteEngine::begin()
{
    const EngineWait::Scope wait;
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    // The write lock is taken at once, so that a book another program is
    // writing is waited for here and not half-way through.
    q.prepare(QStringLiteral("BEGIN IMMEDIATE"));
    if (!exec(q))
        refuse(q);
}

void SqliteEngine::commit()
{
    const EngineWait::Scope wait;
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.prepare(QStringLiteral("COMMIT"));
    if (!exec(q))
        refuse(q);
}

void SqliteEngine::rollback()
{
    if (!m_connected)
        return;
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.exec(QStringLiteral("ROLLBACK"));
}

void SqliteEngine::execute(const QString &statement)
{
    const EngineWait::Scope wait;
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    const QString sql = statement;
    sqlite3 *h = handle();
    if (EngineWait::retry([&] { return q.exec(sql) ? SQLITE_OK : sqlite3_extended_errcode(h); }) != SQLITE_OK)
        refuse(q);
}
