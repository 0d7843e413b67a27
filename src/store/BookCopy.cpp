#include "store/BookCopy.h"

#include "platform/VarnelError.h"
#include "store/AddressFields.h"
#include "store/BookConnection.h"
#include "store/EngineErrors.h"
#include "store/EngineWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Handle = std::unique_ptr<sqlite3, int (*)(sqlite3 *)>;

bool sameFile(const QString &a, const QString &b)
{
    struct stat sa
    {
    };
    struct stat sb
    {
    };
    return stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

Handle openBook(const QString &path, int flags)
{
    sqlite3 *h = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &h, flags, nullptr);
    Handle handle(h, sqlite3_close);
    if (rc != SQLITE_OK)
        return Handle(nullptr, sqlite3_close);
    sqlite3_extended_result_codes(h, 1);
    EngineWait::install(h);
    return handle;
}

// The copy must read back whole and hold the address book table.
bool copyIsSound(const QString &path)
{
    Handle h = openBook(path, SQLITE_OPEN_READONLY);
    if (!h)
        return false;
    bool ok = false;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(h.get(), "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        ok = qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)), "ok") == 0;
    sqlite3_finalize(st);
    if (!ok)
        return false;
    ok =
        sqlite3_prepare_v2(h.get(), "SELECT count(*) FROM HomeAd", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return ok;
}


// The address book table as a blank book holds it: a unique record number,
// and each text no longer than the program lets a person type.
QString cleanTable()
{
    QStringList parts{QStringLiteral("ID INTEGER PRIMARY KEY AUTOINCREMENT")};
    for (const FieldDef &f : AddressFields::stored()) {
        const QString name = '"' + f.name + '"';
        QString column = name + QStringLiteral(" TEXT");
        if (f.name == QLatin1String("Surname"))
            column += QStringLiteral(" COLLATE NOCASE");
        if (f.kind == FieldDef::DateTime)
            column += QStringLiteral(" CONSTRAINT \"%1 must be a date (YYYY-MM-DD)\" CHECK (%2 IS "
                                     "NULL OR %2 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]*')")
                          .arg(f.name, name);
        else if (f.size > 0)
            column += QStringLiteral(" CONSTRAINT \"%1 holds at most %2 characters\" CHECK "
                                     "(length(%3) <= %2)")
                          .arg(f.name, QString::number(f.size), name);
        parts << column;
    }
    return QStringLiteral("CREATE TABLE HomeAd (%1)").arg(parts.join(QStringLiteral(", ")));
}

// Returns the engine's words when it fails, empty when done or not a view.
QString viewToTable(sqlite3 *h)
{
    sqlite3_stmt *st = nullptr;
    bool view = false;
    if (sqlite3_prepare_v2(h, "SELECT name FROM sqlite_master WHERE type = 'view' AND lower(name) = 'homead'",
                           -1, &st, nullptr) == SQLITE_OK)
        view = sqlite3_step(st) == SQLITE_ROW;
    QString name = view ? QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)))
                        : QString();
    sqlite3_finalize(st);
    if (!view)
        return QString();
    name.replace('"', QLatin1String("\"\""));
    // The columns the view has, of those the table takes.
    QStringList present;
    if (sqlite3_prepare_v2(h, "SELECT name FROM pragma_table_info('HomeAd')", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            present << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    QStringList columns;
    for (const QString &c : AddressFields::storedNames())
        if (present.contains(c, Qt::CaseInsensitive))
            columns << '"' + c + '"';
    const QString list = columns.join(',');
    const QString sql =
        QStringLiteral("SAVEPOINT clean; CREATE TEMP TABLE varnel_rows AS SELECT %1 FROM \"%2\"; "
                       "DROP VIEW \"%2\"; %3; INSERT INTO HomeAd (%1) SELECT %1 FROM "
                       "temp.varnel_rows; DROP TABLE temp.varnel_rows; RELEASE clean;")
            .arg(list, name, cleanTable());
    if (columns.isEmpty() ||
        sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString why = columns.isEmpty() ? QStringLiteral("HomeAd has no address columns")
                                              : QString::fromUtf8(sqlite3_errmsg(h));
        sqlite3_exec(h, "ROLLBACK TO clean; RELEASE clean;", nullptr, nullptr, nullptr);
        return why;
    }
    return QString();
}

} // namespace

void CopyBook(const QString &source, const QString &destination)
{
    const VarnelError cannotOpen(
        QCoreApplication::translate("BookCopy", "Cannot open file %1").arg(source));
    const VarnelError cannotCreate(
        QCoreApplication::translate("BookCopy", "Cannot create file %1").arg(destination));
    if (!QFileInfo(source).isFile())
        throw cannotOpen;
    // The file in use copied onto itself would be replaced by its own copy
    // while it is open: refused, and the file is left as it is.
    if (sameFile(source, destination) || QFileInfo(destination).isDir())
        throw cannotCreate;

    const EngineWait::Scope wait;
    // A journal another program left beside the source is not copied into
    // the new book: the copy is the book as its file holds it.
    Handle from = BookConnection::journalBeside(source).isEmpty()
                      ? openBook(source, SQLITE_OPEN_READONLY)
                      : openBook(QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath())
                                         .toString(QUrl::FullyEncoded) +
                                     QStringLiteral("?mode=ro&immutable=1"),
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (!from)
        throw cannotOpen;

    // A passing name in the destination's folder, so that the last step is a
    // rename on one disk.
    QTemporaryFile passing(QFileInfo(destination).absolutePath() +
                           QStringLiteral("/.varnel-copy-XXXXXX"));
    if (!passing.open())
        throw cannotCreate;
    passing.close();
    const QString passingName = passing.fileName();
    auto removePassing = [&] {
        for (const char *suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(passingName + QLatin1String(suffix));
    };

    {
        Handle to = openBook(passingName, SQLITE_OPEN_READWRITE);
        if (!to) {
            removePassing();
            throw cannotCreate;
        }
        sqlite3_backup *backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
        if (!backup) {
            const QString why = QString::fromUtf8(sqlite3_errmsg(to.get()));
            const int code = sqlite3_extended_errcode(to.get());
            to.reset();
            removePassing();
            throw VarnelError(EngineErrors::explain(code, why, destination));
        }
        // One step copies every page under one read lock: a consistent picture
        // of the book as its last finished change left it.
        int rc = EngineWait::retry([backup] { return sqlite3_backup_step(backup, -1); });
        sqlite3_backup_finish(backup);
        int code = rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(to.get());
        const int systemError = sqlite3_system_errno(to.get());
        const QString why = QString::fromUtf8(sqlite3_errmsg(to.get()));
        if (rc != SQLITE_DONE) {
            to.reset();
            removePassing();
            if (EngineErrors::isBusy(rc) || EngineErrors::isBusy(code))
                throw VarnelError(EngineErrors::inUse(source));
            if ((rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_NOTADB)
                throw VarnelError(EngineErrors::explain(rc, why, source));
            if ((code & 0xFF) == SQLITE_FULL || (code & 0xFF) == SQLITE_IOERR)
                throw VarnelError(EngineErrors::explain(code, why, destination, systemError));
            throw VarnelError(QCoreApplication::translate("BookCopy", "Cannot write file %1: %2")
                                  .arg(destination, why));
        }
        // The copy is a clean book: triggers of the source's own, which the
        // program will not run, are left out of it.
        {
            QStringList triggers;
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare_v2(to.get(),
                                   "SELECT name FROM sqlite_master WHERE type = 'trigger' AND "
                                   "lower(tbl_name) = 'homead'",
                                   -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW)
                    triggers << QString::fromUtf8(
                        reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
            for (QString name : triggers) {
                name.replace('"', QLatin1String("\"\""));
                const QByteArray drop = "DROP TRIGGER \"" + name.toUtf8() + '"';
                if (sqlite3_exec(to.get(), drop.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                    const QString why = QString::fromUtf8(sqlite3_errmsg(to.get()));
                    to.reset();
                    removePassing();
                    throw VarnelError(QCoreApplication::translate("BookCopy", "Cannot write file %1: %2")
                                          .arg(destination, why));
                }
            }
        }
        // A HomeAd that is a view becomes a table of the program's own, with
        // the rows the view shows.
        if (const QString why = viewToTable(to.get()); !why.isEmpty()) {
            to.reset();
            removePassing();
            throw VarnelError(QCoreApplication::translate("BookCopy", "Cannot write file %1: %2")
                                  .arg(destination, why));
        }
        if (sqlite3_close(to.release()) != SQLITE_OK) {
            removePassing();
            throw VarnelError(
                QCoreApplication::translate("BookCopy", "Cannot write file %1").arg(destination));
        }
    }
    // The passing file was made private; the copy gets a new file's usual rights.
    const mode_t mask = umask(0);
    umask(mask);
    chmod(QFile::encodeName(passingName).constData(), 0666 & ~mask);
    if (!copyIsSound(passingName)) {
        removePassing();
        throw VarnelError(QCoreApplication::translate(
                              "BookCopy", "The copy of %1 did not read back whole, so it was not "
                                          "kept. Try again")
                              .arg(source));
    }
    // An old book of that name may have left its journal beside it; it must
    // not be rolled back into the new copy.
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(destination + QLatin1String(suffix));
    if (::rename(QFile::encodeName(passingName).constData(),
                 QFile::encodeName(destination).constData()) != 0) {
        removePassing();
        throw cannotCreate;
    }
    passing.setAutoRemove(false);
}

NewBook::NewBook(const QString &target, const QString &blankBook)
    : m_target(QFileInfo(target).absoluteFilePath())
{
    if (QFileInfo::exists(m_target) || QFileInfo(m_target).isSymLink())
        throw VarnelError(QCoreApplication::translate(
                              "BookCopy", "'%1' exists already; choose a new file name")
                              .arg(m_target));
    QTemporaryFile passing(QFileInfo(m_target).absolutePath() +
                           QStringLiteral("/.varnel-new-XXXXXX"));
    if (!passing.open())
        throw VarnelError(
            QCoreApplication::translate("BookCopy", "Cannot create file %1").arg(m_target));
    passing.setAutoRemove(false);
    m_passing = passing.fileName();
    passing.close();
    try {
        CopyBook(blankBook, m_passing);
    } catch (...) {
        QFile::remove(m_passing);
        throw;
    }
}

NewBook::~NewBook()
{
    if (m_placed)
        return;
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(m_passing + QLatin1String(suffix));
}

void NewBook::place()
{
    if (!copyIsSound(m_passing))
        throw VarnelError(QCoreApplication::translate(
                              "BookCopy", "The new book %1 did not read back whole, so it was not "
                                          "kept. Try again")
                              .arg(m_target));
    const QByteArray from = QFile::encodeName(m_passing);
    const QByteArray to = QFile::encodeName(m_target);
    // A link fails when the target appeared meanwhile: nothing is replaced.
    if (::link(from.constData(), to.constData()) != 0) {
        if (errno == EEXIST)
            throw VarnelError(QCoreApplication::translate(
                                  "BookCopy", "'%1' exists already; choose a new file name")
                                  .arg(m_target));
        if (QFileInfo::exists(m_target) || ::rename(from.constData(), to.constData()) != 0)
            throw VarnelError(
                QCoreApplication::translate("BookCopy", "Cannot create file %1").arg(m_target));
    } else {
        ::unlink(from.constData());
    }
    m_placed = true;
}
