/*
 * Parses the varnel-book command line and carries out import, export, duplicates and convert
 * against books given as file paths or server addresses. run answers help and version, warns about
 * a password in an address, checks the verb, then has parse turn the remaining arguments into
 * Options. Each verb opens a BookConnection through openBook, writes what it did to a stream run
 * picks, and returns Done. Bad arguments are thrown as Usage and failures as VarnelError; run
 * catches both and turns them into exit status 2 or 1.
 */
#include "exchange/BookCommand.h"

#include "exchange/Exchange.h"
#include "exchange/Csv.h"
#include "exchange/ImportMatch.h"
#include "exchange/ImportPlan.h"
#include "platform/ProgressLine.h"
#include "platform/ProgramFolder.h"
#include "platform/StandardStreams.h"
#include "platform/VarnelError.h"
#include "store/BookAddress.h"
#include "store/BookTransfer.h"
#include "store/BookConnection.h"
#include "store/AddressFields.h"
#include "store/Duplicates.h"
#include "store/Selection.h"

#include <QCoreApplication>
#include <algorithm>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

// The text is translated. run prints it to standard error after a usage mistake or an empty
// command line, and to standard output for --help.
QString BookCommand::usage()
{
    return QCoreApplication::translate(
        "BookCommand",
        "Usage:\n"
        "  varnel-book import BOOK.vdf FILE [--format vcard|csv|ldif|access] [--table NAME]\n"
        "                     [--map FIELD=COLUMN,...] [--dates dmy|mdy]\n"
        "                     [--on-match skip|update|add] [--dry-run]\n"
        "                     (a person the book has already, but different, is skipped,\n"
        "                     or updates the book's record, or is added as new; one\n"
        "                     that is identical is always left out)\n"
        "  varnel-book export BOOK.vdf OUT [--format vcard|csv|ldif|ics] [--vcard-version 3|4]\n"
        "                     [--letter X | --search FIELD WORD [--not]]\n"
        "                     (ics: the birthdays, as yearly events a calendar takes in)\n"
        "  varnel-book duplicates BOOK\n"
        "                     (the likely duplicates, a person a line, a blank line\n"
        "                     between groups)\n"
        "  varnel-book convert OLD.vdf NEW.vdf\n"
        "  varnel-book convert FROM TO   (a book file and a server book\n"
        "                     postgresql://user@host:port/database, either way)\n"
        "  varnel-book trash BOOK   (the people deleted in the last 30 days: number,\n"
        "                     time, name, town and UID, one a line)\n"
        "  varnel-book restore BOOK NUMBER...   (brings those people back)\n"
        "  varnel-book sync BOOK [URL] [--user NAME] [--password-file FILE]\n"
        "                     [--trust FINGERPRINT] [--dry-run] [--allow-mass-delete]\n"
        "                     [--no-sync-token]\n"
        "                     (with URL, links the book to a CardDAV address book; always\n"
        "                     syncs it both ways; the password comes from the file, else\n"
        "                     VARNEL_DAV_PASSWORD, else is asked for)\n"
        "  varnel-book --version | --help\n"
        "FILE \"-\" reads standard input, OUT \"-\" writes standard output.\n"
        "--quiet says nothing but errors. Exit status: 0 done, 1 refused or failed,\n"
        "2 bad usage.\n");
}

namespace {

// Usage is thrown by parse and by the verbs for mistakes in the arguments. It is kept apart from
// VarnelError so that run can add the usage text and return BadUsage (2) rather than Failed (1).
struct Usage
{
    QString message;
};

struct Options
{
    // These are the arguments that do not start with "--", in the order given, so "-" lands here.
    // Index 0 is the book, and index 1, when there is one, is the other file or book.
    QStringList plain;
    QString format, table, map, letter, searchField, searchWord, dates;
    // When --on-match is not given, a differing person is skipped.
    ImportMatch::OnMatch onMatch = ImportMatch::OnMatch::Skip;
    int version = 3;
    // exclude is set by --not, and exportBook reads it only together with --search.
    bool dryRun = false, exclude = false, search = false, quiet = false;
};

// The loop starts at 1 to pass over the verb, and files is how many plain arguments must remain.
// For example, "import b.vdf in.csv --dry-run" gives plain [b.vdf, in.csv] with dryRun set. If an
// option is repeated, the last value wins.
Options parse(const QStringList &args, int files = 2)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        // The value is the next argument, and i is advanced past it so it is not read again as an
        // option or a plain argument. An option standing last has no value and is a usage error. A
        // value that begins with "--" is still taken as the value.
        auto value = [&]() {
            if (i + 1 >= args.size())
                throw Usage{a + QCoreApplication::translate("BookCommand", " needs a value")};
            return args.at(++i);
        };
        if (a == QLatin1String("--format"))
            o.format = value();
        else if (a == QLatin1String("--table"))
            o.table = value();
        else if (a == QLatin1String("--map"))
            o.map = value();
        else if (a == QLatin1String("--dates")) {
            o.dates = value();
            if (o.dates != QLatin1String("dmy") && o.dates != QLatin1String("mdy"))
                throw Usage{QCoreApplication::translate("BookCommand", "--dates is dmy or mdy")};
        } else if (a == QLatin1String("--on-match")) {
            const QString v = value();
            // An unknown name makes onMatchNamed throw VarnelError. It is rethrown as Usage so
            // that it is reported with the usage text and status 2.
            try {
                o.onMatch = ImportMatch::onMatchNamed(v);
            } catch (const VarnelError &e) {
                throw Usage{e.message()};
            }
        } else if (a == QLatin1String("--letter"))
            o.letter = value();
        else if (a == QLatin1String("--vcard-version")) {
            const QString v = value();
            if (v != QLatin1String("3") && v != QLatin1String("4"))
                throw Usage{
                    QCoreApplication::translate("BookCommand", "--vcard-version is 3 or 4")};
            o.version = v.toInt();
        } else if (a == QLatin1String("--search")) {
            // --search consumes two arguments in turn: first the field, then the word.
            o.searchField = value();
            o.searchWord = value();
            o.search = true;
        } else if (a == QLatin1String("--not"))
            o.exclude = true;
        else if (a == QLatin1String("--dry-run"))
            o.dryRun = true;
        else if (a == QLatin1String("--quiet") || a == QLatin1String("-q"))
            o.quiet = true;
        else if (a.startsWith(QLatin1String("--")))
            throw Usage{QCoreApplication::translate("BookCommand", "Unknown option %1").arg(a)};
        else
            o.plain << a;
    }
    // The count is checked only after every argument has been read. For example, "import b.vdf"
    // gives the message "import takes two files".
    if (o.plain.size() != files)
        throw Usage{files == 1 ? QCoreApplication::translate("BookCommand", "%1 takes one book")
                                     .arg(args.first())
                               : QCoreApplication::translate("BookCommand", "%1 takes two files")
                                     .arg(args.first())};
    return o;
}

QString addressOf(const QString &book)
{
    // A server address passes unchanged. A file path is made absolute against the current
    // directory.
    return BookAddress::isServer(book) ? book : QFileInfo(book).absoluteFilePath();
}

// A book named by a file path or a server address. A book that is only read
// is opened read-only and never changed; anything found beside it that the
// open leaves alone (a journal) is said first, on standard error.
void openBook(BookConnection &book, const QString &path, bool readOnly, QTextStream &err)
{
    // This is connected before open so that a journal reported during the open is printed. The
    // flush makes the notice come before anything written later.
    QObject::connect(&book, &BookConnection::journalFound, [&err](const QString &notice) {
        err << notice << '\n';
        err.flush();
    });
    // Read-only use must be set before setBook and open for it to apply to this open.
    book.setReadOnlyUse(readOnly);
    book.setBook(addressOf(path));
    book.open();
}

// A book copied whole between a file and a server, either way, in one
// transaction and counted; a server database without the table gets it.
int copyBook(const QString &from, const QString &to, QTextStream &out, QTextStream &err)
{
    // Only a file source is looked at for a journal. The journal is named on standard error but
    // not applied, so the copy holds what the file itself holds.
    if (!BookAddress::isServer(from)) {
        const QString journal = BookConnection::journalBeside(addressOf(from));
        if (!journal.isEmpty())
            err << QCoreApplication::translate(
                       "BookCommand", "A journal '%1' lies beside '%2'; it is left alone, and the "
                                      "book is copied as its file holds it\n")
                       .arg(QFileInfo(journal).fileName(), addressOf(from));
    }
    // The returned counts are printed separately, because records read and records written are
    // counted apart.
    const BookTransfer::Counts n = BookTransfer::copy(
        addressOf(from), addressOf(to), true, ProgramFolder::file(QStringLiteral("NewFile.vdf")));
    out << QCoreApplication::translate("BookCommand",
                                       "Records read: %1 from %2\nRecords written: %3 to %4\n")
               .arg(QString::number(n.read), BookAddress::display(from),
                    QString::number(n.written), BookAddress::display(to));
    return BookCommand::Done;
}

// The people the book has already: how many, and each different one with
// what differs and what becomes of it.
void reportMatches(const ImportMatch::Matches &m, QTextStream &out)
{
    using ImportMatch::Kind;
    out << QCoreApplication::translate("BookCommand", "New: %1\n").arg(m.count(Kind::New));
    out << QCoreApplication::translate("BookCommand", "Already here and identical, left out: %1\n")
               .arg(m.count(Kind::Same));
    out << QCoreApplication::translate("BookCommand", "Already here but different: %1\n")
               .arg(m.count(Kind::Differs));
    // differing holds only the people chosen to be shown. The rest are summed up below, so if 25
    // differ and 20 are shown, "... and 5 more" is printed.
    for (const ImportMatch::Matches::Shown &d : m.differing) {
        // The action comes from the matches, which import fills after setting onDiffering from
        // --on-match.
        const ImportMatch::OnMatch action = m.action(d.index);
        const QString what = action == ImportMatch::OnMatch::Update
                                 ? QCoreApplication::translate("BookCommand", "updated")
                             : action == ImportMatch::OnMatch::Add
                                 ? QCoreApplication::translate("BookCommand", "added as new")
                                 : QCoreApplication::translate("BookCommand", "skipped");
        out << QCoreApplication::translate("BookCommand", "  %1: %2 (differs in %3): %4\n")
                   .arg(d.where, d.incoming, d.fields.join(QStringLiteral(", ")), what);
    }
    if (m.count(Kind::Differs) > m.differing.size())
        out << QCoreApplication::translate("BookCommand", "  ... and %1 more\n")
                   .arg(m.count(Kind::Differs) - m.differing.size());
}

// Import works in stages: it reads the file, matches each person against the book, reports, and
// then either stops (on problems or a dry run) or writes.
int import(const Options &o, QTextStream &out, QTextStream &err)
{
    // Standard input is read whole first: the readers look at a file's
    // beginning to tell its kind and read it more than once.
    QTemporaryDir stdinCopy;
    // For "-", the input is saved to a file inside stdinCopy. stdinCopy is declared before source,
    // so source is destroyed first and the file outlives every read of it.
    const QString file = StandardStreams::isDash(o.plain.at(1))
                             ? StandardStreams::saveInput(stdinCopy, QStringLiteral("standard input"))
                             : o.plain.at(1);
    // An explicit --format wins. Without it, Exchange tells the format from the file.
    const Exchange::Format format = o.format.isEmpty() ? Exchange::formatOf(file) : Exchange::formatNamed(o.format);
    std::unique_ptr<RecordSource> source = Exchange::open(file, format, o.table, o.map);
    // Only a CsvReader has a date order, so --dates is accepted but has no effect for other
    // formats.
    if (auto *csv = dynamic_cast<CsvReader *>(source.get())) {
        if (!o.dates.isEmpty())
            csv->setDateOrder(o.dates == QLatin1String("dmy") ? BookDates::Order::DayFirst
                                                              : BookDates::Order::MonthFirst);
        const bool dayFirst = csv->dateOrder() == BookDates::Order::DayFirst;
        // The line names the order that was used and where it came from: --dates first, then dates
        // found in the file, else the locale.
        out << QCoreApplication::translate("BookCommand", "Dates such as 03/04/1970 read as %1 (%2)\n")
                   .arg(dayFirst ? QStringLiteral("day/month/year") : QStringLiteral("month/day/year"),
                        csv->dateOrderChosen()     ? QCoreApplication::translate("BookCommand", "--dates")
                        : csv->dateOrderFromFile() ? QCoreApplication::translate("BookCommand", "the file's own dates")
                                                   : QCoreApplication::translate("BookCommand", "your locale; --dates changes it"));
    }
    // The people are met with the book's own before anything is written, so
    // that a file imported twice does not double the book.
    BookConnection book;
    // A dry run opens the book read-only, so nothing in it can change.
    openBook(book, o.plain.at(0), o.dryRun, err);
    ImportPlan plan(*source);
    plan.matchAgainst(std::make_shared<ImportMatch::BookIndex>(book));
    // This is set before scan so that each differing person is given its action when matched.
    plan.matches().onDiffering = o.onMatch;
    plan.scan(0);
    out << QCoreApplication::translate("BookCommand", "Records read: %1\n")
               .arg(QString::number(plan.count()));
    reportMatches(plan.matches(), out);
    for (const ImportNote &c : plan.cuts())
        out << QCoreApplication::translate("BookCommand", "Cut, kept whole in Notes: %1: %2\n")
                   .arg(c.where, c.message);
    if (plan.cutCount() > plan.cuts().size())
        out << QCoreApplication::translate("BookCommand", "... and %n more value(s) cut\n", nullptr,
                                              int(plan.cutCount() - plan.cuts().size()));
    for (const ImportNote &k : plan.skipped())
        out << QCoreApplication::translate("BookCommand", "Skipped: %1: %2\n").arg(k.where, k.message);
    for (const ImportNote &p : plan.problems())
        err << p.where << ": " << p.message << '\n';
    // Any problem refuses the whole import before a single record is written, and the exit status
    // is 1.
    if (!plan.problems().isEmpty()) {
        err << QCoreApplication::translate("BookCommand",
                                           "Nothing was imported: %1 cannot be read as it stands\n")
                   .arg(QFileInfo(file).fileName());
        return BookCommand::Failed;
    }
    if (o.dryRun) {
        // The figures are what apply would add and update, taken from the matches without writing
        // anything.
        out << QCoreApplication::translate("BookCommand", "Dry run: nothing written (%n record(s) would be added,",
                                           nullptr, plan.matches().toAdd())
            << ' '
            << QCoreApplication::translate("BookCommand", "%n updated)", nullptr, plan.matches().toUpdate())
            << '\n';
        return BookCommand::Done;
    }
    // The floor of 1 keeps an empty plan from dividing by zero. For example, 50 written of 200
    // reports 25 percent.
    const qint64 total = std::max<qint64>(1, plan.count());
    const qint64 n = plan.apply(book, [total](qint64 written) {
        ProgressLine::report(int(written * 100 / total));
        return true;
    });
    out << QCoreApplication::translate("BookCommand", "Records written: %1\n").arg(QString::number(n));
    // Updates are counted apart from the records written.
    out << QCoreApplication::translate("BookCommand", "Records updated: %1\n")
               .arg(QString::number(plan.updated()));
    return BookCommand::Done;
}

int exportBook(const Options &o, QTextStream &out, QTextStream &err)
{
    // When both --letter and --search are given, --letter wins.
    Selection statement = Selection::all();
    if (!o.letter.isEmpty()) {
        // The check is for exactly one character. "--letter ab" is a usage error, and so is an
        // empty value.
        if (o.letter.size() != 1)
            throw Usage{
                QCoreApplication::translate("BookCommand", "--letter takes one letter A to Z")};
        statement = Selection::letter(o.letter.at(0));
    } else if (o.search) {
        statement = Selection::search(o.searchField, o.searchWord, o.exclude);
    }
    // Output to "-" is written to a file in stdoutCopy first, and that file is copied to standard
    // output once the export is finished.
    const bool toStdout = StandardStreams::isDash(o.plain.at(1));
    QTemporaryDir stdoutCopy;
    const QString target = toStdout ? StandardStreams::outputPath(stdoutCopy, QStringLiteral("out"))
                                    : o.plain.at(1);
    // An explicit --format wins. Otherwise the target's suffix decides, case aside: for example,
    // OUT.CSV gives CSV and .ics gives iCalendar. Any other suffix gives vCard.
    Exchange::Format format = Exchange::Format::VCard;
    if (!o.format.isEmpty())
        format = Exchange::formatNamed(o.format);
    else if (QFileInfo(target).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        format = Exchange::Format::Csv;
    else if (QFileInfo(target).suffix().compare(QLatin1String("ldif"), Qt::CaseInsensitive) == 0)
        format = Exchange::Format::Ldif;
    else if (QFileInfo(target).suffix().compare(QLatin1String("ics"), Qt::CaseInsensitive) == 0)
        format = Exchange::Format::ICalendar;
    BookConnection book;
    // An export only reads, so the book is always opened read-only.
    openBook(book, o.plain.at(0), true, err);
    // For iCalendar, n counts the birthdays written rather than the people, which is why the
    // wording below differs.
    const qint64 n = Exchange::exportSelection(book, statement, target, format, o.version);
    if (toStdout)
        StandardStreams::copyToOutput(target);
    const QString where = toStdout ? QCoreApplication::translate("BookCommand", "standard output")
                                   : target;
    if (format == Exchange::Format::ICalendar)
        out << QCoreApplication::translate("BookCommand", "Birthdays written: %1 to %2\n")
                   .arg(QString::number(n), where);
    else
        out << QCoreApplication::translate("BookCommand", "Records written: %1 to %2\n")
                   .arg(QString::number(n), where);
    return BookCommand::Done;
}

// The likely duplicates, strongest first: a person a line, a blank line
// between groups.
int duplicates(const Options &o, QTextStream &out, QTextStream &err)
{
    // Standard input holds no book, so "-" is refused.
    if (StandardStreams::isDash(o.plain.at(0)))
        throw Usage{QCoreApplication::translate("BookCommand", "duplicates takes a book, not \"-\"")};
    BookConnection book;
    openBook(book, o.plain.at(0), true, err);
    // Every person is fetched with the stored fields. Row r of rows fills entry r of people.
    const RowStore rows = book.fetch(Selection::all(), AddressFields::storedNames());
    QVector<Duplicates::Person> people;
    people.reserve(rows.size());
    // This buffer is reused: each row overwrites all StoredCount entries before personOf reads
    // them.
    QVector<QString> values(AddressFields::StoredCount);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < AddressFields::StoredCount; ++c)
            values[c] = rows.text(r, c);
        people << Duplicates::personOf(rows.key(r), values);
    }
    // A group's members are row indexes into rows; they are used below to fetch each person's key
    // and fields.
    const QVector<Duplicates::Group> groups = Duplicates::find(people);
    using namespace AddressFields;
    // A blank line goes between groups, never before the first or after the last.
    for (int g = 0; g < groups.size(); ++g) {
        if (g > 0)
            out << '\n';
        for (const int m : groups.at(g).members) {
            QStringList name, rest;
            // Empty name parts are dropped and the rest joined by spaces, then the other non-empty
            // fields follow after commas, for example "ID 7: Ann Lee, 1 High St, Leeds".
            for (int f : {Firstname, Midname, Surname})
                if (const QString v = rows.text(m, f).trimmed(); !v.isEmpty())
                    name << v;
            for (int f : {Address1, Address2, Town, PostCode, Tel, Cell, Email})
                if (const QString v = rows.text(m, f).trimmed(); !v.isEmpty())
                    rest << v;
            out << QCoreApplication::translate("BookCommand", "ID %1: %2")
                       .arg(QString::number(rows.key(m)),
                            (QStringList{name.join(QLatin1Char(' '))} + rest).join(QLatin1String(", ")))
                << '\n';
        }
    }
    // Finding no groups is still Done. The notice goes to standard error and is left out with
    // --quiet.
    if (groups.isEmpty() && !o.quiet)
        err << QCoreApplication::translate("BookCommand", "No likely duplicates in %1\n")
                   .arg(o.plain.at(0));
    return BookCommand::Done;
}

} // namespace

int BookCommand::run(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // With no arguments, the usage goes to standard error with status 2. --help or -h prints it to
    // standard output with status 0.
    if (args.isEmpty() || args.first() == QLatin1String("--help") ||
        args.first() == QLatin1String("-h")) {
        (args.isEmpty() ? err : out) << usage();
        return args.isEmpty() ? BadUsage : Done;
    }
    if (args.first() == QLatin1String("--version")) {
        out << "varnel-book " << QCoreApplication::applicationVersion() << '\n';
        return Done;
    }
    // Said once, before anything else: a password in an address on the
    // command line is there for every user of the computer to see.
    const QString warning = BookAddress::passwordWarning(args);
    if (!warning.isEmpty())
        err << warning << '\n';
    try {
        const QString verb = args.first();
        // Only these four verbs are carried out. Any other is a usage error.
        if (verb != QLatin1String("import") && verb != QLatin1String("export") &&
            verb != QLatin1String("convert") && verb != QLatin1String("duplicates"))
            throw Usage{QCoreApplication::translate("BookCommand", "Unknown command %1").arg(verb)};
        // duplicates needs one plain argument and writes its groups straight to out. --quiet
        // silences only its "none found" notice.
        if (verb == QLatin1String("duplicates")) {
            const Options o = parse(args, 1);
            return duplicates(o, out, err);
        }
        const Options o = parse(args);
        // What is said on the way goes to standard error when standard
        // output carries the contacts, and nowhere with --quiet.
        QString unsaid;
        // With --quiet, messages are written into unsaid, which is then discarded.
        QTextStream silent(&unsaid);
        const bool dataOnStdout =
            verb == QLatin1String("export") && StandardStreams::isDash(o.plain.at(1));
        // When an export writes its contacts to standard output, messages go to standard error so
        // they do not mix with the data.
        QTextStream &say = o.quiet ? silent : dataOnStdout ? err : out;
        if (verb == QLatin1String("import"))
            return import(o, say, err);
        if (verb == QLatin1String("export"))
            return exportBook(o, say, err);
        // A convert needs two real books, so "-" on either side is refused.
        if (StandardStreams::isDash(o.plain.at(0)) || StandardStreams::isDash(o.plain.at(1)))
            throw Usage{QCoreApplication::translate("BookCommand",
                                                    "convert takes two books, not \"-\"")};
        // When either side is a server address, the whole book is copied by copyBook. Two files go
        // through Exchange::convert, which also reports the values it cut.
        if (BookAddress::isServer(o.plain.at(0)) || BookAddress::isServer(o.plain.at(1)))
            return copyBook(o.plain.at(0), o.plain.at(1), say, err);
        QStringList cuts;
        const qint64 n = Exchange::convert(o.plain.at(0), o.plain.at(1), &cuts);
        for (const QString &c : cuts)
            say << QCoreApplication::translate("BookCommand", "Cut, kept whole in Notes: %1\n")
                       .arg(c);
        say << QCoreApplication::translate("BookCommand", "Records written: %1 to %2\n")
                   .arg(QString::number(n), o.plain.at(1));
        return Done;
    } catch (const Usage &u) {
        err << u.message << '\n' << usage();
        return BadUsage;
    } catch (const VarnelError &e) {
        err << e.message() << '\n';
        return Failed;
    }
}
