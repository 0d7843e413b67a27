/*
 * Runs the sync command line: reads the options, opens the book (read-only for a dry run), settles
 * the user and password, links the book when a URL is given, runs SyncEngine and prints its
 * report. A usage mistake ends with the usage line and code 2; a VarnelError or a failed report
 * ends with code 1; otherwise the code is 0.
 */
#include "sync/SyncCommand.h"

#include "platform/VarnelError.h"
#include "store/BookConnection.h"
#include "sync/SyncEngine.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("SyncCommand", text);
}

// Thrown only while reading the arguments, so a usage mistake is told apart from a VarnelError and
// answered with the usage line and code 2.
struct Usage
{
    QString message;
};

// The password typed on the terminal, not shown; null when there is none.
QString prompt(const QString &question)
{
    // The terminal is opened directly, so the prompt works even when standard input and output are
    // redirected; without one, the caller is told there is no password.
    FILE *tty = fopen("/dev/tty", "r+");
    if (!tty)
        return QString();
    fputs(question.toLocal8Bit().constData(), tty);
    fflush(tty);
    termios old{}, quiet{};
    const bool term = tcgetattr(fileno(tty), &old) == 0;
    if (term) {
        quiet = old;
        quiet.c_lflag &= tcflag_t(~ECHO);
        // Echo is off while typing; TCSAFLUSH also drops input typed before the prompt. The old
        // settings go back right after the read.
        tcsetattr(fileno(tty), TCSAFLUSH, &quiet);
    }
    // A line longer than the buffer is cut at 1023 bytes and the rest left unread.
    char buf[1024];
    const bool got = fgets(buf, sizeof buf, tty) != nullptr;
    if (term)
        tcsetattr(fileno(tty), TCSAFLUSH, &old);
    fputs("\n", tty);
    fclose(tty);
    if (!got)
        return QString();
    QString p = QString::fromLocal8Bit(buf);
    while (p.endsWith('\n') || p.endsWith('\r'))
        p.chop(1);
    // The buffer is cleared so the typed password does not stay on the stack.
    memset(buf, 0, sizeof buf);
    return p;
}

void list(QTextStream &out, const QString &title, const QStringList &names)
{
    // title carries %1 for the count: "Came in: 3" and then the three names, each indented.
    out << title.arg(names.size()) << '\n';
    for (const QString &n : names)
        out << "  " << n << '\n';
}

} // namespace

int SyncCommand::run(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QStringList plain;
    QString user, passwordFile, trust;
    SyncEngine::Options options;
    try {
        // The first argument is skipped; options and the book or URL may come in any order.
        for (int i = 1; i < args.size(); ++i) {
            const QString &a = args.at(i);
            // Takes the argument after an option and moves i past it, so "--user ann" uses "ann"
            // and the loop goes on after it; an option given last throws Usage.
            const auto value = [&]() {
                if (i + 1 >= args.size())
                    throw Usage{a + tr(" needs a value")};
                return args.at(++i);
            };
            if (a == QLatin1String("--user"))
                user = value();
            else if (a == QLatin1String("--password-file"))
                passwordFile = value();
            else if (a == QLatin1String("--trust"))
                trust = value();
            else if (a == QLatin1String("--dry-run"))
                options.dryRun = true;
            else if (a == QLatin1String("--allow-mass-delete"))
                options.allowMassDelete = true;
            else if (a == QLatin1String("--no-sync-token"))
                options.useSyncToken = false;
            else if (a.startsWith(QLatin1String("--")))
                throw Usage{tr("Unknown option %1").arg(a)};
            else
                plain << a;
        }
        // One plain argument syncs a linked book; a second is the server's address to link it to.
        if (plain.isEmpty() || plain.size() > 2)
            throw Usage{tr("sync takes a book and, to link it, a server's address")};
    } catch (const Usage &u) {
        err << u.message << '\n'
            << tr("Usage: varnel-book sync BOOK [URL] [--user NAME] [--password-file FILE] "
                  "[--trust FINGERPRINT] [--dry-run] [--allow-mass-delete] [--no-sync-token]\n");
        return 2;
    }

    try {
        BookConnection book;
        QObject::connect(&book, &BookConnection::journalFound, [&err](const QString &notice) {
            err << notice << '\n';
        });
        // A sync cut short (the program killed, the power gone) leaves its
        // last transaction's journal beside the book: it is applied, as the
        // next sync must go on from a sound book, after the copy of the book
        // the connection makes first.
        if (!options.dryRun)
            book.setJournalPrompt([&err](const QString &notice) {
                err << notice << '\n' << tr("Applied, after a backup copy of the book.") << '\n';
                return true;
            });
        book.setReadOnlyUse(options.dryRun);
        // An existing path is made absolute; anything else is passed to the connection as given.
        book.setBook(QFileInfo::exists(plain.at(0)) ? QFileInfo(plain.at(0)).absoluteFilePath() : plain.at(0));
        book.open();
        SyncLink::Info link = SyncLink::of(book);
        // An explicit --user wins over the user the link keeps.
        if (user.isEmpty())
            user = link.user;
        if (plain.size() == 1 && link.bookUrl.isEmpty())
            throw VarnelError(tr("%1 is not linked to a contacts server: give the server's address "
                                 "(and --user) once to link it").arg(plain.at(0)));
        if (user.isEmpty())
            throw VarnelError(tr("Give the user name on the server with --user"));

        QString password;
        // Only the first line of the file is read, with its line ending removed.
        if (!passwordFile.isEmpty()) {
            QFile f(passwordFile);
            if (!f.open(QIODevice::ReadOnly))
                throw VarnelError(tr("Cannot read the password file %1").arg(passwordFile));
            password = QString::fromUtf8(f.readLine()).remove('\n').remove('\r');
        } else if (qEnvironmentVariableIsSet("VARNEL_DAV_PASSWORD")) {
            password = qEnvironmentVariable("VARNEL_DAV_PASSWORD");
        } else {
            password = prompt(tr("Password for %1: ").arg(user));
            if (password.isNull())
                throw VarnelError(tr("No password: give --password-file, set VARNEL_DAV_PASSWORD, "
                                     "or run on a terminal"));
        }

        DavClient client;
        client.setCredentials(user, password);
        // With a URL the book is linked again, trusting --trust when given and else the
        // fingerprint already kept. SyncLink::link keeps the link only when exactly one address
        // book is found and this is not a dry run.
        if (plain.size() == 2) {
            const QString fingerprint = trust.isEmpty() ? link.fingerprint : trust;
            const QList<DavClient::AddressBook> books =
                SyncLink::link(book, client, plain.at(1), user, fingerprint, options.dryRun);
            // With several address books none is linked and nothing is synced; running again with
            // one of the listed URLs links that one.
            if (books.size() > 1) {
                err << tr("%1 holds several address books; give the one to link:").arg(plain.at(1)) << '\n';
                for (const DavClient::AddressBook &b : books)
                    err << "  " << b.url.toString() << (b.name.isEmpty() ? QString() : QStringLiteral("  (") + b.name + ')')
                        << '\n';
                return 1;
            }
            out << tr("Linked to %1").arg(books.first().url.toDisplayString(QUrl::RemoveUserInfo)) << '\n';
            // A dry run that links stops here, before any sync.
            if (options.dryRun) {
                out << tr("Dry run: the link was not kept, and nothing was synced") << '\n';
                return 0;
            }
        } else if (!trust.isEmpty()) {
            if (!options.dryRun)
                SyncLink::trust(book, trust);
        }

        SyncEngine engine(book, client);
        const SyncEngine::Report r = engine.run(options);
        list(out, tr("Came in: %1"), r.in);
        list(out, tr("Went out: %1"), r.out);
        list(out, tr("Deleted here: %1"), r.deletedHere);
        list(out, tr("Deleted on the server: %1"), r.deletedThere);
        list(out, tr("Conflicts: %1"), r.conflicts);
        if (options.dryRun)
            out << tr("Dry run: nothing was changed on either side") << '\n';
        // Set when a journal was applied while opening the book.
        if (!book.backupOfJournal().isEmpty())
            err << tr("The book as it was before the journal was applied: %1").arg(book.backupOfJournal()) << '\n';
        for (const QString &p : r.problems)
            err << p << '\n';
        // The report's problems are printed on err before its failed() decides the code.
        return r.failed() ? 1 : 0;
    } catch (const VarnelError &e) {
        err << e.message() << '\n';
        return 1;
    }
}
