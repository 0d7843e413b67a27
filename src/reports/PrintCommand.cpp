/*
 * Prints a report layout over an address book from the command line. parse turns the arguments
 * into Options and throws UsageError on misuse. run checks those options against the chosen layout
 * before touching any file, loads the letter body when the layout takes one, and opens the book
 * read-only with the selection as its query. It then streams the report's pages either into one
 * PDF or, through writeSeparately, into one PDF per letter. Misuse ends with BadUsage and the
 * usage text on err, and a VarnelError ends with Failed and only its message.
 */
#include "reports/PrintCommand.h"

#include "mailmerge/MailMergeRp.h"
#include "mailmerge/MergedLetter.h"
#include "mailmerge/SeparatePdfs.h"
#include "mailmerge/rtf/RichTextFile.h"
#include "mailmerge/rtf/RtfError.h"
#include "mailmerge/rtf/RtfReader.h"
#include "platform/InputFile.h"
#include "platform/VarnelError.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportPainter.h"
#include "store/AddressFields.h"
#include "store/BookAddress.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "store/SelectionStatements.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <QTextStream>

namespace {

// Kept apart from VarnelError so that run shows the usage text only after an argument mistake,
// never after a failure while printing.
struct UsageError
{
    QString message;
};

// Filled by parse; book, layout and output come from the positional arguments, and output stays
// empty with --split.
struct Options
{
    QString book, layout, output, body;
    QString split, namePattern; // one PDF per letter into the folder split
    // Starts as the whole book, so without --letter or --search every record is selected.
    QStringList statement = SelectionStatements::all();
    bool help = false;
    // Tells whether --font was given; font is applied only when this is set.
    bool hasFont = false;
    FontValue font;
};

// "Arial,12" or "Times New Roman,10.5": the face, then the size in points
// after the last comma.
FontValue parseFont(const QString &text)
{
    // The last comma splits face from size: "Times New Roman,10.5" gives the face "Times New
    // Roman" and the size 10.5.
    const int comma = text.lastIndexOf(QLatin1Char(','));
    bool ok = false;
    // Without a comma ok stays false, so the check below refuses the text.
    const qreal size = comma < 0 ? 0 : text.mid(comma + 1).trimmed().toDouble(&ok);
    const QString family = comma < 0 ? QString() : text.left(comma).trimmed();
    // Written as !(size > 0) so that a NaN size fails as well; sizes from just above 0 up to 1000
    // points pass.
    if (!ok || family.isEmpty() || !(size > 0) || size > 1000)
        throw UsageError{QCoreApplication::translate(
            "PrintCommand", "--font takes a face and a size in points, such as \"Arial,12\"")};
    FontValue f;
    f.font = QFont(family);
    f.font.setPointSizeF(size);
    return f;
}

// Walks the arguments once: options with values take the following arguments, and anything not
// starting with "--" is positional. The checks that involve several options run only after the
// loop, so options can come in any order.
Options parse(const QStringList &args)
{
    Options o;
    QStringList positional;
    bool letter = false, search = false, exclude = false;
    QString searchField, searchWord;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Consumes the next argument by advancing i; when there is none it throws, e.g. "--font
        // needs a face and a size". QT_TRANSLATE_NOOP only marks the texts, and they are
        // translated here.
        auto value = [&](const char *what) {
            if (i + 1 >= args.size())
                throw UsageError{QCoreApplication::translate("PrintCommand", "%1 needs %2")
                                     .arg(a, QCoreApplication::translate("PrintCommand", what))};
            return args[++i];
        };
        // --help does not end the loop, so an unknown option after it is still refused.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (a == QLatin1String("--letter")) {
            const QString x = value(QT_TRANSLATE_NOOP("PrintCommand", "a letter"));
            // "All" in any case resets the selection to the whole book.
            if (x.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0) {
                o.statement = SelectionStatements::all();
            } else {
                if (x.size() != 1)
                    throw UsageError{QCoreApplication::translate(
                        "PrintCommand", "--letter takes one letter from A to Z, or All")};
                // A VarnelError from the selection becomes a usage error, so it is shown with the
                // usage text.
                try {
                    o.statement = SelectionStatements::letter(x[0]);
                } catch (const VarnelError &e) {
                    throw UsageError{e.message()};
                }
            }
            // Set for "All" too, so "--letter All" together with --search is refused as well.
            letter = true;
        } else if (a == QLatin1String("--search")) {
            const QString field =
                value(QT_TRANSLATE_NOOP("PrintCommand", "a field name and a word"));
            const QString word =
                value(QT_TRANSLATE_NOOP("PrintCommand", "a word after the field name"));
            // The field is checked against the book's field names here, before any book is opened.
            if (AddressFields::indexOf(field) < 0)
                throw UsageError{
                    QCoreApplication::translate("PrintCommand", "The book has no field \"%1\"")
                        .arg(field)};
            // A second --search replaces the first.
            searchField = field;
            searchWord = word;
            search = true;
        } else if (a == QLatin1String("--font")) {
            o.font = parseFont(value(QT_TRANSLATE_NOOP("PrintCommand", "a face and a size")));
            o.hasFont = true;
        } else if (a == QLatin1String("--body")) {
            o.body = value(QT_TRANSLATE_NOOP("PrintCommand", "a letter file"));
            if (o.body.isEmpty())
                throw UsageError{
                    QCoreApplication::translate("PrintCommand", "--body needs a letter file")};
        } else if (a == QLatin1String("--split")) {
            o.split = value(QT_TRANSLATE_NOOP("PrintCommand", "a folder"));
            if (o.split.isEmpty())
                throw UsageError{
                    QCoreApplication::translate("PrintCommand", "--split needs a folder")};
        } else if (a == QLatin1String("--name")) {
            o.namePattern = value(QT_TRANSLATE_NOOP("PrintCommand", "a pattern of fields"));
        } else if (a == QLatin1String("--not")) {
            exclude = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            throw UsageError{
                QCoreApplication::translate("PrintCommand", "Unknown option %1").arg(a)};
        } else {
            positional << a;
        }
    }
    // With --help the checks on combinations and on the positional count are skipped.
    if (o.help)
        return o;
    if (letter && search)
        throw UsageError{QCoreApplication::translate(
            "PrintCommand", "--letter and --search cannot be used together")};
    if (exclude && !search)
        throw UsageError{QCoreApplication::translate("PrintCommand", "--not goes with --search")};
    // Built after the loop, so --not may come before or after --search.
    if (search)
        o.statement = SelectionStatements::search(searchField, searchWord, exclude);
    // isNull tells whether --name was given at all, not whether its value is empty.
    if (!o.namePattern.isNull() && o.split.isEmpty())
        throw UsageError{QCoreApplication::translate("PrintCommand", "--name goes with --split")};
    if (!o.split.isEmpty()) {
        // With --split there are only BOOK and the layout; value(2) below then yields an empty
        // output.
        if (positional.size() != 2)
            throw UsageError{QCoreApplication::translate(
                "PrintCommand", "Expected BOOK letters --split FOLDER, without OUT.pdf")};
        // The default pattern is used only when --name was not given.
        if (o.namePattern.isNull())
            o.namePattern = SeparatePdfs::defaultPattern();
    } else if (positional.size() != 3) {
        throw UsageError{
            QCoreApplication::translate("PrintCommand", "Expected BOOK LAYOUT OUT.pdf")};
    }
    o.book = positional[0];
    o.layout = positional[1];
    o.output = positional.value(2);
    return o;
}

// Reads the letter body as the editor opens a file: RTF, or plain text when it
// is not RTF. A file that starts as RTF but is damaged is refused here, where
// the editor would show its raw codes: nobody would want those in every letter.
void loadBody(const QString &path, QTextDocument *doc)
{
    // The outer handler prefixes "Letter body:" to every VarnelError, whether it comes from
    // reading the file or from damaged RTF.
    try {
        const QByteArray data =
            InputFile::read(path, RichTextFile::kSizeLimit,
                            QCoreApplication::translate("PrintCommand", "a letter"));
        // Only the first 16 bytes decide whether the file is treated as RTF.
        if (RtfReader::looksLikeRtf(data.left(16))) {
            try {
                RtfReader::read(data, doc);
                return;
            } catch (const RtfError &e) {
                // The message gives the absolute path and the byte offset at which the RTF reader
                // stopped.
                throw VarnelError(
                    QCoreApplication::translate("PrintCommand", "%1 is damaged RTF (byte %2: %3)")
                        .arg(QFileInfo(path).absoluteFilePath(), QString::number(e.offset()),
                             e.reason()));
            }
        }
        // Anything not recognised as RTF is loaded as plain text.
        RichTextFile::loadBytes(data, doc);
    } catch (const VarnelError &e) {
        throw VarnelError(
            QCoreApplication::translate("PrintCommand", "Letter body: %1").arg(e.message()));
    }
}

// The letters as one file each, into the folder; no file that is there
// already is replaced: nothing is written then.
int writeSeparately(const Options &o, BookQuery &query, TReport &report, QTextStream &out)
{
    // runOf returns null for a report that was not built by the letters layout; such a report
    // cannot be split.
    MergedLetterRun *run = TfmMailRp::runOf(report);
    if (!run)
        throw VarnelError(
            QCoreApplication::translate("PrintCommand", "--split goes with the letters layout"));
    // The selection is walked once before the report runs, so that every file name is known and
    // checked before anything is written.
    QList<MergeFields::Person> people;
    for (query.first(); !query.eof(); query.next())
        people << MergeFields::Person(&query);
    if (people.isEmpty())
        throw VarnelError(QCoreApplication::translate(
            "PrintCommand", "The selection is empty; no letter was written"));
    // The page callback below picks a name by letter index, so names.at(k) is the file of the k-th
    // letter.
    const QStringList names = SeparatePdfs::fileNames(people, o.namePattern, run->greeting);
    const QString folder = QFileInfo(o.split).absoluteFilePath();
    // mkpath succeeds as well when the folder is already there.
    if (!QDir().mkpath(folder))
        throw VarnelError(
            QCoreApplication::translate("PrintCommand", "Cannot create the folder %1").arg(folder));
    // Any name that already exists stops the whole run before a single page is made.
    const QStringList there = SeparatePdfs::existing(folder, names);
    if (!there.isEmpty())
        throw VarnelError(QCoreApplication::translate("PrintCommand",
                                                      "%1 holds %2 already; no letter was written")
                              .arg(folder, there.join(QLatin1String(", "))));
    std::unique_ptr<PdfPageWriter> pdf;
    int current = -1, written = 0;
    // The letter a page belongs to is the last one in run->letters when the page arrives; pages
    // with no letter, or beyond the names, are dropped.
    report.run([&](const PreparedPage &page, int) {
        const int letter = int(run->letters.size()) - 1;
        if (letter < 0 || letter >= names.size())
            return;
        // A new letter finishes the previous file and opens the next one. For example, letters
        // counts of 1, 1, 2 on three pages put pages 1 and 2 into file 0 and page 3 into file 1,
        // so written is 2.
        if (letter != current) {
            if (pdf)
                pdf->finish();
            pdf = std::make_unique<PdfPageWriter>(QDir(folder).filePath(names.at(letter)),
                                                  QString(), report.page().Orientation);
            current = letter;
            ++written;
        }
        pdf->addPage(page);
    });
    // The last file is finished only after the run, since no later letter closes it.
    if (pdf)
        pdf->finish();
    out << written
        << (written == 1 ? QCoreApplication::translate("PrintCommand", " letter")
                         : QCoreApplication::translate("PrintCommand", " letters"))
        << QCoreApplication::translate("PrintCommand", " written to ") << folder << "\n";
    out.flush();
    return PrintCommand::Done;
}

} // namespace

// Built anew at each call; each layout is listed with its name left-aligned in 20 columns (the
// negative field width) and its description translated in the ReportLayouts context.
QString PrintCommand::usage()
{
    QString text = QCoreApplication::translate(
        "PrintCommand",
        "Usage: varnel-print BOOK.vdf LAYOUT OUT.pdf [--letter X | --search FIELD WORD [--not]]\n"
        "                    [--font \"FACE,SIZE\"]\n"
        "                    [--body LETTER.rtf]\n"
        "       varnel-print BOOK.vdf letters --split FOLDER [--name PATTERN] --body LETTER.rtf\n"
        "                    [--letter X | --search FIELD WORD [--not]]\n"
        "\n"
        "Runs a report layout over an address book and writes its pages to a PDF file.\n"
        "  --letter X            the surnames beginning with X (A to Z), or All\n"
        "  --search FIELD WORD   the records whose FIELD contains WORD\n"
        "  --not                 with --search: those whose FIELD does not contain WORD\n"
        "  --font \"FACE,SIZE\"    the labels' address font, such as \"Arial,12\"\n"
        "  --body LETTER.rtf     the letter body of the letters layout (RTF or plain text)\n"
        "  --split FOLDER        the letters as one PDF file per person, in FOLDER\n"
        "  --name PATTERN        with --split: the files' names from fields, by default\n"
        "                        \"«Surname» «Firstname».pdf\"\n"
        "Without a selection every record is printed, in surname order.\n"
        "BOOK is a book file or a server book, postgresql://user@host:port/database; the\n"
        "password comes from the PostgreSQL password file (~/.pgpass) or PGPASSWORD.\n"
        "\n"
        "Layouts:\n");
    for (const ReportLayoutEntry &e : ReportLayouts::all())
        text += QStringLiteral("  %1  %2\n")
                    .arg(e.name, -20)
                    .arg(QCoreApplication::translate("ReportLayouts",
                                                     e.description.toUtf8().constData()));
    return text;
}

// Every check that needs only the arguments and the layout table comes first and returns BadUsage,
// so no book or letter file is opened for a misuse.
int PrintCommand::run(const QStringList &args, QTextStream &out, QTextStream &err)
{
    Options o;
    try {
        o = parse(args);
    } catch (const UsageError &e) {
        err << "varnel-print: " << e.message << "\n" << usage();
        err.flush();
        return BadUsage;
    }
    if (o.help) {
        out << usage();
        out.flush();
        return Done;
    }
    const ReportLayoutEntry *layout = ReportLayouts::find(o.layout);
    if (!layout) {
        QStringList names;
        for (const ReportLayoutEntry &e : ReportLayouts::all())
            names << e.name;
        err << "varnel-print: " << QCoreApplication::translate("PrintCommand", "Unknown layout \"")
            << o.layout << QCoreApplication::translate("PrintCommand", "\"; the layouts are: ")
            << names.join(QLatin1String(", ")) << "\n";
        err.flush();
        return BadUsage;
    }
    if (o.hasFont && !layout->setFont) {
        err << "varnel-print: "
            << QCoreApplication::translate("PrintCommand",
                                           "--font goes with the label layouts only")
            << "\n";
        err.flush();
        return BadUsage;
    }
    if (!o.split.isEmpty() && !layout->takesBody()) {
        err << "varnel-print: "
            << QCoreApplication::translate("PrintCommand", "--split goes with the letters layout")
            << "\n";
        err.flush();
        return BadUsage;
    }
    // The body must be given exactly when the layout takes one: the letters layout without --body,
    // and --body with a label layout, are both refused.
    if (layout->takesBody() != !o.body.isEmpty()) {
        err << "varnel-print: "
            << (layout->takesBody() ? QCoreApplication::translate(
                                          "PrintCommand", "The %1 layout needs --body LETTER.rtf")
                                          .arg(layout->name)
                                    : QCoreApplication::translate(
                                          "PrintCommand", "--body goes with the letters layout"))
            << "\n";
        err.flush();
        return BadUsage;
    }

    try {
        QTextDocument body;
        if (layout->takesBody()) {
            loadBody(o.body, &body);
            // Fields the book lacks are only warned about; the letters still print, with those
            // fields shown as their names.
            const QStringList unknown = MergedLetter::unknownFields(body);
            if (!unknown.isEmpty()) {
                err << "varnel-print: "
                    << QCoreApplication::translate(
                           "PrintCommand",
                           "The letter has fields the address book does not have; they print "
                           "as their names: %1")
                           .arg(unknown.join(QLatin1String(", ")))
                    << "\n";
                err.flush();
            }
        }
        // A server address skips the file check, and only a file path is made absolute.
        const bool server = BookAddress::isServer(o.book);
        if (!server && !QFileInfo(o.book).isFile())
            throw VarnelError(
                QCoreApplication::translate("PrintCommand", "Address book \"%1\" not found")
                    .arg(o.book));
        BookConnection connection;
        // Printing only reads the book: it is opened read-only and never
        // changed, and a journal left beside it is said and left alone.
        connection.setReadOnlyUse(true);
        // Connected before setBook is called, so any journal notice raised while the book opens is
        // printed.
        QObject::connect(&connection, &BookConnection::journalFound, [&err](const QString &notice) {
            err << "varnel-print: " << notice << "\n";
            err.flush();
        });
        connection.setBook(server ? o.book : QFileInfo(o.book).absoluteFilePath());
        BookQuery query(&connection);
        query.setObjectName(QStringLiteral("HomeQuery"));
        query.setSql(o.statement);
        query.open();
        // The body document lives in this try block, which also spans the report's run, so the
        // report can use it throughout.
        std::unique_ptr<TReport> report =
            layout->takesBody() ? layout->makeWithBody(&query, &body) : layout->make(&query);
        if (o.hasFont)
            layout->setFont(*report, o.font);
        // Returned from inside the try, so a VarnelError while splitting also ends with Failed.
        if (!o.split.isEmpty())
            return writeSeparately(o, query, *report, out);
        // Each page goes into the file as soon as it is finished: nothing
        // shows the pages again, so none is kept.
        PdfPageWriter pdf(o.output, report->reportTitle(), report->page().Orientation);
        report->run([&pdf](const PreparedPage &page, int) { pdf.addPage(page); });
        // The empty check comes after the run, because pages are counted as they are written; the
        // file is then not finished.
        if (pdf.pageCount() == 0)
            throw VarnelError(QCoreApplication::translate(
                "PrintCommand", "The selection is empty; no page was written"));
        pdf.finish();
        out << pdf.pageCount()
            << (pdf.pageCount() == 1 ? QCoreApplication::translate("PrintCommand", " page")
                                     : QCoreApplication::translate("PrintCommand", " pages"))
            << QCoreApplication::translate("PrintCommand", " written to ") << o.output << "\n";
        out.flush();
        return Done;
    } catch (const VarnelError &e) {
        err << "varnel-print: " << e.message() << "\n";
        err.flush();
        return Failed;
    }
}
