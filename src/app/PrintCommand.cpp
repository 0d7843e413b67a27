/*
 * Command-line printing: parse turns the arguments into Options, and each option is then checked
 * against the chosen layout before the address book is opened read-only, a report is built for the
 * layout and its pages are written to one PDF (or to one PDF per letter with --split). run sets
 * the order: parse, then help or version, then misplacedOption. After that, labels and envelopes
 * go through printOnStationery, and every other layout is looked up in ReportLayouts, checked for
 * --font, --split and --body, and handed to printBook with a factory. The factory makes the report
 * once its rows exist. A UsageError ends in BadUsage, with the usage text only when parse throws
 * it, and a VarnelError ends in Failed.
 */
#include "app/PrintCommand.h"

#include "rtf/RichTextFile.h"
#include "rtf/RtfError.h"
#include "rtf/RtfReader.h"
#include "mailmerge/MailMergeRp.h"
#include "mailmerge/MergedLetter.h"
#include "mailmerge/SeparatePdfs.h"
#include "platform/ProgressLine.h"
#include "platform/InputFile.h"
#include "platform/StandardStreams.h"
#include "platform/VarnelError.h"
#include "reports/BookQueryDataSet.h"
#include "reports/StreamedRows.h"
#include "reports/Envelope.h"
#include "reports/LabelProduct.h"
#include "reports/LabelSheet.h"
#include "reports/LabelTemplate.h"
#include "reports/ReportControls.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportPainter.h"
#include "store/AddressFields.h"
#include "store/BookAddress.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "store/Selection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextStream>

namespace {

// A mistake in the arguments, carrying only its message; each place that catches it returns
// BadUsage rather than Failed.
struct UsageError
{
    QString message;
};

// Everything parse gathers; zero, false and empty mean an option was not given, and
// misplacedOption relies on that to tell which options came with which layout.
struct Options
{
    QString book, layout, output, body;
    // namePattern stays a null string while --name is absent, so parse can tell an absent --name
    // from a given one and fill in the default only then.
    QString split, namePattern; // one PDF per letter into the folder split
    // Every record unless --letter or --search replaces it.
    Selection statement = Selection::all();
    bool help = false;
    bool version = false;
    bool quiet = false;
    // Set together with font; the layouts are given the font only when this is true.
    bool hasFont = false;
    FontValue font;
    // labels and envelopes
    QString sheet, envelopeSize, returnAddress, addressFormat;
    // 0 means not given; parse keeps given values within 1..1000 and 1..kMaxCopies, and
    // printOnStationery raises 0 to 1.
    int first = 0, copies = 0;
    bool outline = false;
};

// Accepts text only if it parses as a whole integer within low..high inclusive; for example
// "--first 0" or "--first abc" throws a UsageError naming the option and its range.
int number(const QString &option, const QString &text, int low, int high)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < low || n > high)
        throw UsageError{QCoreApplication::translate("PrintCommand",
                                                     "%1 takes a number from %2 to %3")
                             .arg(option)
                             .arg(low)
                             .arg(high)};
    return n;
}

// "Arial,12" or "Times New Roman,10.5": the face, then the size in points
// after the last comma.
FontValue parseFont(const QString &text)
{
    // The last comma splits face from size, so a face that holds commas still works: "A, B,10"
    // gives the face "A, B" and the size 10.
    const int comma = text.lastIndexOf(QLatin1Char(','));
    bool ok = false;
    // Without a comma, ok stays false and the text is refused below.
    const qreal size = comma < 0 ? 0 : text.mid(comma + 1).trimmed().toDouble(&ok);
    const QString family = comma < 0 ? QString() : text.left(comma).trimmed();
    // Written as !(size > 0) so that a value comparing false, such as NaN, is refused along with
    // zero and negatives; sizes above 1000 points are refused too.
    if (!ok || family.isEmpty() || !(size > 0) || size > 1000)
        throw UsageError{QCoreApplication::translate(
            "PrintCommand", "--font takes a face and a size in points, such as \"Arial,12\"")};
    FontValue f;
    f.font = QFont(family);
    f.font.setPointSizeF(size);
    return f;
}

// Walks the arguments once, so options may sit anywhere among the positional ones, and a repeated
// option overwrites its earlier value. An unknown option throws at once, even beside --help. The
// checks that span several options wait until after the loop.
Options parse(const QStringList &args)
{
    Options o;
    QStringList positional;
    bool letter = false, search = false, exclude = false;
    QString searchField, searchWord;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Takes the next argument as the option's value and moves i past it, so a value beginning
        // with -- is still taken as a value. At the end of the list it throws, naming the option
        // and what it wanted, translated only then.
        auto value = [&](const char *what) {
            if (i + 1 >= args.size())
                throw UsageError{QCoreApplication::translate("PrintCommand", "%1 needs %2")
                                     .arg(a, QCoreApplication::translate("PrintCommand", what))};
            return args[++i];
        };
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (a == QLatin1String("--version")) {
            o.version = true;
        } else if (a == QLatin1String("--quiet") || a == QLatin1String("-q")) {
            o.quiet = true;
        } else if (a == QLatin1String("--letter")) {
            const QString x = value(QT_TRANSLATE_NOOP("PrintCommand", "a letter"));
            // "All" in any case selects every record; anything else must be a single character.
            if (x.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0) {
                o.statement = Selection::all();
            } else {
                if (x.size() != 1)
                    throw UsageError{QCoreApplication::translate(
                        "PrintCommand", "--letter takes one letter from A to Z, or All")};
                // A VarnelError from Selection::letter becomes a UsageError, so a bad letter ends
                // as bad usage and prints the usage text.
                try {
                    o.statement = Selection::letter(x[0]);
                } catch (const VarnelError &e) {
                    throw UsageError{e.message()};
                }
            }
            // Only recorded here, so --letter with --search is refused after the loop, whichever
            // comes first.
            letter = true;
        } else if (a == QLatin1String("--search")) {
            const QString field =
                value(QT_TRANSLATE_NOOP("PrintCommand", "a field name and a word"));
            const QString word =
                value(QT_TRANSLATE_NOOP("PrintCommand", "a word after the field name"));
            // The field name is checked against the address fields at once; the word is taken as
            // given.
            if (AddressFields::indexOf(field) < 0)
                throw UsageError{
                    QCoreApplication::translate("PrintCommand", "The book has no field \"%1\"")
                        .arg(field)};
            searchField = field;
            searchWord = word;
            search = true;
        } else if (a == QLatin1String("--font")) {
            o.font = parseFont(value(QT_TRANSLATE_NOOP("PrintCommand", "a face and a size")));
            o.hasFont = true;
        } else if (a == QLatin1String("--body")) {
            o.body = value(QT_TRANSLATE_NOOP("PrintCommand", "a letter file"));
            // An empty value is refused here; a dash passes and run later reads the letter from
            // standard input through StandardStreams.
            if (o.body.isEmpty())
                throw UsageError{
                    QCoreApplication::translate("PrintCommand", "--body needs a letter file")};
        } else if (a == QLatin1String("--sheet")) {
            o.sheet = value(QT_TRANSLATE_NOOP("PrintCommand", "a label product or template file"));
        } else if (a == QLatin1String("--first")) {
            // 1000 is only an outer bound; printOnStationery checks the value again against the
            // sheet's own label count.
            o.first = number(a, value(QT_TRANSLATE_NOOP("PrintCommand", "a label number")), 1,
                             1000);
        } else if (a == QLatin1String("--copies")) {
            o.copies = number(a, value(QT_TRANSLATE_NOOP("PrintCommand", "a number of copies")),
                              1, LabelProducts::kMaxCopies);
        } else if (a == QLatin1String("--outline")) {
            o.outline = true;
        } else if (a == QLatin1String("--size")) {
            o.envelopeSize = value(QT_TRANSLATE_NOOP("PrintCommand", "an envelope size"));
        } else if (a == QLatin1String("--return-address")) {
            o.returnAddress = value(QT_TRANSLATE_NOOP("PrintCommand", "a file"));
        } else if (a == QLatin1String("--address-format")) {
            o.addressFormat = value(QT_TRANSLATE_NOOP("PrintCommand", "country or stored"));
            // Only these two exact lowercase words are accepted.
            if (o.addressFormat != QLatin1String("country") &&
                o.addressFormat != QLatin1String("stored"))
                throw UsageError{QCoreApplication::translate(
                    "PrintCommand", "--address-format takes country or stored")};
        } else if (a == QLatin1String("--split")) {
            o.split = value(QT_TRANSLATE_NOOP("PrintCommand", "a folder"));
            if (o.split.isEmpty())
                throw UsageError{
                    QCoreApplication::translate("PrintCommand", "--split needs a folder")};
        } else if (a == QLatin1String("--name")) {
            o.namePattern = value(QT_TRANSLATE_NOOP("PrintCommand", "a pattern of fields"));
        } else if (a == QLatin1String("--not")) {
            // Only recorded; whether it comes with --search is checked after the loop, so it may
            // come before or after --search.
            exclude = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            throw UsageError{
                QCoreApplication::translate("PrintCommand", "Unknown option %1").arg(a)};
        } else {
            positional << a;
        }
    }
    // Help and version skip every later check, including the count of positional arguments.
    if (o.help || o.version)
        return o;
    if (letter && search)
        throw UsageError{QCoreApplication::translate(
            "PrintCommand", "--letter and --search cannot be used together")};
    if (exclude && !search)
        throw UsageError{QCoreApplication::translate("PrintCommand", "--not goes with --search")};
    // Built only here, once the field, the word and --not are all known.
    if (search)
        o.statement = Selection::search(searchField, searchWord, exclude);
    // isNull tells whether --name appeared at all, which is why namePattern is left null by
    // default.
    if (!o.namePattern.isNull() && o.split.isEmpty())
        throw UsageError{QCoreApplication::translate("PrintCommand", "--name goes with --split")};
    // With --split the book and the layout are the only positional arguments, and the default
    // file-name pattern is filled in when --name was absent.
    if (!o.split.isEmpty()) {
        if (positional.size() != 2)
            throw UsageError{QCoreApplication::translate(
                "PrintCommand", "Expected BOOK letters --split FOLDER, without OUT.pdf")};
        if (o.namePattern.isNull())
            o.namePattern = SeparatePdfs::defaultPattern();
    } else if (positional.size() != 3) {
        throw UsageError{
            QCoreApplication::translate("PrintCommand", "Expected BOOK LAYOUT OUT.pdf")};
    }
    o.book = positional[0];
    o.layout = positional[1];
    // value rather than [] because with --split only two positional arguments exist; output is
    // then an empty string.
    o.output = positional.value(2);
    return o;
}

// Reads the letter body as the editor opens a file: RTF, or plain text when it
// is not RTF. A file that starts as RTF but is damaged is refused here, where
// the editor would show its raw codes: nobody would want those in every letter.
void loadBody(const QString &path, QTextDocument *doc)
{
    try {
        // The read is capped at RichTextFile::kSizeLimit; any VarnelError it raises is wrapped by
        // the outer catch like the others.
        const QByteArray data =
            InputFile::read(path, RichTextFile::kSizeLimit,
                            QCoreApplication::translate("PrintCommand", "a letter"));
        // Only the first 16 bytes go to the RTF test; when it says no, all the bytes go to
        // RichTextFile::loadBytes instead.
        if (RtfReader::looksLikeRtf(data.left(16))) {
            try {
                RtfReader::read(data, doc);
                return;
            } catch (const RtfError &e) {
                // The byte offset and reason from RtfError stay in the message along with the
                // absolute path, so the damaged spot can be found in the file.
                throw VarnelError(
                    QCoreApplication::translate("PrintCommand", "%1 is damaged RTF (byte %2: %3)")
                        .arg(QFileInfo(path).absoluteFilePath(), QString::number(e.offset()),
                             e.reason()));
            }
        }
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
    // A null run means the report has no merged-letter run to tell which letter a page belongs to,
    // so the split is refused.
    MergedLetterRun *run = TfmMailRp::runOf(report);
    if (!run)
        throw VarnelError(
            QCoreApplication::translate("PrintCommand", "--split goes with the letters layout"));
    // All rows are read before any page is made, so that every file name is known and a clash with
    // existing files can stop everything before writing.
    QList<MergeFields::Person> people;
    BookQueryDataSet rows(&query);
    for (rows.first(); !rows.eof(); rows.next())
        people << MergeFields::Person(&rows);
    if (people.isEmpty())
        throw VarnelError(QCoreApplication::translate(
            "PrintCommand", "The selection is empty; no letter was written"));
    // One name per person, in row order; the run's greeting is passed to the naming as well.
    const QStringList names = SeparatePdfs::fileNames(people, o.namePattern, run->greeting);
    const QString folder = QFileInfo(o.split).absoluteFilePath();
    if (!QDir().mkpath(folder))
        throw VarnelError(
            QCoreApplication::translate("PrintCommand", "Cannot create the folder %1").arg(folder));
    // existing returns the names already present in the folder; a non-empty list stops the command
    // here, before the report runs.
    const QStringList there = SeparatePdfs::existing(folder, names);
    if (!there.isEmpty())
        throw VarnelError(QCoreApplication::translate("PrintCommand",
                                                      "%1 holds %2 already; no letter was written")
                              .arg(folder, there.join(QLatin1String(", "))));
    std::unique_ptr<PdfPageWriter> pdf;
    // current is the letter whose PDF is open, -1 before the first page; written counts the files
    // started.
    int current = -1, written = 0;
    report.run([&](const PreparedPage &page, int) {
        // Each page goes to the most recent letter of the run: with three letters made so far,
        // letter is 2 and the page goes to the file names.at(2).
        const int letter = int(run->letters.size()) - 1;
        // Pages before any letter, or past the end of the names list, are dropped.
        if (letter < 0 || letter >= names.size())
            return;
        // A new letter finishes the previous file and opens the next one with the report's
        // orientation and an empty title, where printBook passes the report title.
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
    // The last file is finished here, since no later letter closes it.
    if (pdf)
        pdf->finish();
    // %n picks the singular or plural form from written.
    out << QCoreApplication::translate("PrintCommand", "%n letter(s) written to %1", nullptr, written).arg(folder)
        << "\n";
    out.flush();
    return PrintCommand::Done;
}

// The option that does not go with the layout, said as a message; empty
// when all of them do.
QString misplacedOption(const Options &o, bool labels, bool envelopes)
{
    // Builds "OPTION goes with the LAYOUT layout" for the first misplaced option found.
    const auto say = [](const char *option, const char *layout) {
        return QCoreApplication::translate("PrintCommand", "%1 goes with the %2 layout")
            .arg(QLatin1String(option), QLatin1String(layout));
    };
    // For any layout other than labels, the label options are checked in a fixed order and the
    // first one given is reported; the labels layout itself needs --sheet.
    if (!labels) {
        if (!o.sheet.isEmpty())
            return say("--sheet", "labels");
        if (o.first)
            return say("--first", "labels");
        if (o.copies)
            return say("--copies", "labels");
        if (o.outline)
            return say("--outline", "labels");
    } else if (o.sheet.isEmpty()) {
        return QCoreApplication::translate(
            "PrintCommand", "The labels layout needs --sheet, such as --sheet \"Avery 5160\"");
    }
    // The same for the envelope options; the envelopes layout itself needs --size.
    if (!envelopes) {
        if (!o.envelopeSize.isEmpty())
            return say("--size", "envelopes");
        if (!o.returnAddress.isEmpty())
            return say("--return-address", "envelopes");
    } else if (o.envelopeSize.isEmpty()) {
        return QCoreApplication::translate(
            "PrintCommand", "The envelopes layout needs --size, such as --size DL");
    }
    // --address-format is allowed with labels, envelopes and any layout whose name begins with
    // "labels-": labels-21 passes, letters is refused.
    if (!o.addressFormat.isEmpty() && !labels && !envelopes && !o.layout.startsWith(QLatin1String("labels-")))
        return QCoreApplication::translate(
            "PrintCommand", "--address-format goes with the label and envelope layouts");
    // --body with labels or envelopes is caught here; for the other layouts run compares it with
    // takesBody.
    if (!o.body.isEmpty() && (labels || envelopes))
        return QCoreApplication::translate("PrintCommand", "--body goes with the letters layout");
    // An empty string means every option fits the layout.
    return {};
}

// The label product --sheet names: a product of the library by brand and
// part, or the first product of a template file.
LabelTemplate sheetNamed(const QString &sheet, QTextStream &err)
{
    // An existing file is read as a template file; any other text is looked up by name in the
    // standard library.
    if (QFileInfo(sheet).isFile()) {
        LabelLibrary file;
        file.readFile(sheet);
        // Problems found in the file go to err without stopping, unless no usable template is
        // left.
        file.resolveEquivalents();
        for (const QString &p : std::as_const(file.problems))
            err << "varnel-print: " << p << "\n";
        if (file.templates.isEmpty())
            throw VarnelError(QCoreApplication::translate(
                                  "PrintCommand", "%1 holds no label product that can be used")
                                  .arg(sheet));
        // Only the first template is used when the file holds several.
        return file.templates.first();
    }
    const LabelLibrary &library = LabelLibrary::standard();
    if (const LabelTemplate *t = library.find(sheet))
        return *t;
    // The message gives the count of known products and the folders searched, so an empty library
    // can be told apart from a wrong name.
    throw VarnelError(
        QCoreApplication::translate(
            "PrintCommand",
            "No label product \"%1\" is known (%2 products in %3). gLabels' library of label "
            "products comes with Debian's glabels-data package; a template file may be given "
            "instead")
            .arg(sheet)
            .arg(library.templates.size())
            .arg(LabelLibrary::standardFolders().join(QLatin1String(", "))));
}

// Opens the book, runs the report made for its query and writes the PDF.
int printBook(const Options &o, const std::function<std::unique_ptr<TReport>(ReportDataSet *)> &make,
              QTextStream &out, QTextStream &err)
{
    // A server address skips the file check and is passed as written; a file name is made absolute
    // before the connection gets it.
    const bool server = BookAddress::isServer(o.book);
    if (!server && !QFileInfo(o.book).isFile())
        throw VarnelError(QCoreApplication::translate("PrintCommand", "Address book \"%1\" not found")
                              .arg(o.book));
    BookConnection connection;
    // Printing only reads the book: it is opened read-only and never
    // changed, and a journal left beside it is said and left alone.
    connection.setReadOnlyUse(true);
    // Each journal notice goes to err at once and is flushed, so it shows before the pages are
    // made.
    QObject::connect(&connection, &BookConnection::journalFound, [&err](const QString &notice) {
        err << "varnel-print: " << notice << "\n";
        err.flush();
    });
    connection.setBook(server ? o.book : QFileInfo(o.book).absoluteFilePath());
    // --split takes a BookQuery opened on the selection and wraps it as a data set, because
    // writeSeparately first walks all its rows and then runs the report over them.
    if (!o.split.isEmpty()) {
        BookQuery query(&connection);
        // The same object name is given to the StreamedRows on the other path.
        query.setObjectName(QStringLiteral("HomeQuery"));
        query.setSelection(o.statement);
        query.open();
        BookQueryDataSet data(&query);
        std::unique_ptr<TReport> report = make(&data);
        // Progress is passed on to ProgressLine as percentages.
        QObject::connect(report.get(), &TReport::progress, [](int percent) { ProgressLine::report(percent); });
        return writeSeparately(o, query, *report, out);
    }
    // Nothing sorts the rows here: the report's order is the statement's, and
    // the rows are read as the pages are made, a few blocks held at a time.
    connection.open();
    StreamedRows data(&connection, o.statement, QStringLiteral("HomeQuery"));
    // make builds the report only now, over the rows it will read, which is why callers hand in a
    // factory rather than a report.
    std::unique_ptr<TReport> report = make(&data);
    QObject::connect(report.get(), &TReport::progress, [](int percent) { ProgressLine::report(percent); });
    // Holds the file that a dash output is written into before it is copied to standard output; it
    // must live until the copy is done.
    QTemporaryDir streams;
    const bool toStdout = StandardStreams::isDash(o.output);
    const QString output =
        toStdout ? StandardStreams::outputPath(streams, QStringLiteral("out.pdf")) : o.output;
    // Each page goes into the file as soon as it is finished: nothing
    // shows the pages again, so none is kept.
    PdfPageWriter pdf(output, report->reportTitle(), report->page().Orientation,
                      report->page().PaperSize);
    report->run([&pdf](const PreparedPage &page, int) { pdf.addPage(page); });
    // No page means the selection gave no rows; the error is thrown before finish is called.
    if (pdf.pageCount() == 0)
        throw VarnelError(QCoreApplication::translate(
            "PrintCommand", "The selection is empty; no page was written"));
    pdf.finish();
    // Copied only after finish, so standard output receives the whole file.
    if (toStdout)
        StandardStreams::copyToOutput(output);
    // The closing line goes to standard error when standard output carries
    // the PDF.
    if (!o.quiet) {
        QTextStream &say = toStdout ? err : out;
        say << QCoreApplication::translate("PrintCommand", "%n page(s) written to %1", nullptr, pdf.pageCount())
                   .arg(toStdout ? QCoreApplication::translate("PrintCommand", "standard output") : o.output)
            << "\n";
        say.flush();
    }
    return PrintCommand::Done;
}

// Resolves --size, listing every known name in the usage error when the size is unknown, reads the
// optional return address and prints through printBook with an envelope report.
int printEnvelopes(const Options &o, QTextStream &out, QTextStream &err)
{
    EnvelopeSize size;
    if (!Envelopes::find(o.envelopeSize, &size)) {
        QStringList names;
        for (const EnvelopeSize &s : Envelopes::sizes())
            names << s.name;
        throw UsageError{
            QCoreApplication::translate("PrintCommand",
                                        "--size: \"%1\" is no envelope size; the sizes are %2, "
                                        "or WIDTHxHEIGHT in mm")
                .arg(o.envelopeSize, names.join(QLatin1String(", ")))};
    }
    EnvelopeOptions options;
    if (!o.returnAddress.isEmpty()) {
        // The return address file is capped at 64 KiB and read as UTF-8, then split into lines by
        // Envelopes.
        const QByteArray text = InputFile::read(
            o.returnAddress, 64 * 1024,
            QCoreApplication::translate("PrintCommand", "a return address"));
        options.returnAddress = Envelopes::returnAddressLines(QString::fromUtf8(text));
    }
    if (o.hasFont)
        options.font = o.font;
    // Country form is the default: only the word "stored" turns it off, so an absent option counts
    // as "country".
    options.address.countryForm = o.addressFormat != QLatin1String("stored");
    return printBook(
        o, [&](ReportDataSet *query) { return Envelopes::make(size, query, options); }, out, err);
}

// Runs labels and envelopes. A UsageError from the --first check or the envelope size becomes
// BadUsage without the usage text, and a VarnelError becomes Failed.
int printOnStationery(const Options &o, bool labels, QTextStream &out, QTextStream &err)
{
    try {
        if (labels) {
            const LabelTemplate product = sheetNamed(o.sheet, err);
            // --first is checked against the chosen sheet: on a sheet of 30 labels, --first 31 is
            // refused.
            if (o.first > product.labelCount())
                throw UsageError{QCoreApplication::translate(
                                     "PrintCommand", "--first: %1 has %2 labels to a sheet")
                                     .arg(product.name())
                                     .arg(product.labelCount())};
            LabelPrintOptions options;
            // 0, meaning not given, becomes 1: start at the first label and print one copy per
            // person.
            options.firstLabel = std::max(1, o.first);
            options.copies = std::max(1, o.copies);
            options.outline = o.outline;
            options.address.countryForm = o.addressFormat != QLatin1String("stored");
            return printBook(
                o,
                [&](ReportDataSet *query) {
                    std::unique_ptr<TReport> report = LabelProducts::make(product, query, options);
                    // --font is applied to the label report's address memo.
                    if (o.hasFont)
                        LabelLayouts::addressMemo(*report)->setFont(o.font);
                    return report;
                },
                out, err);
        }
        return printEnvelopes(o, out, err);
    } catch (const UsageError &e) {
        err << "varnel-print: " << e.message << "\n";
        err.flush();
        return PrintCommand::BadUsage;
    } catch (const VarnelError &e) {
        err << "varnel-print: " << e.message() << "\n";
        err.flush();
        return PrintCommand::Failed;
    }
}

} // namespace

// Fixed text, followed by one line for each entry of ReportLayouts and then labels and envelopes,
// which this file handles itself rather than the layout table.
QString PrintCommand::usage()
{
    QString text = QCoreApplication::translate(
        "PrintCommand",
        "Usage: varnel-print BOOK.vdf LAYOUT OUT.pdf [--letter X | --search FIELD WORD [--not]]\n"
        "                    [--font \"FACE,SIZE\"]\n"
        "                    [--body LETTER.rtf]\n"
        "       varnel-print BOOK.vdf labels OUT.pdf --sheet \"BRAND PART\"|TEMPLATE.xml\n"
        "                    [--first N] [--copies N] [--outline] [--address-format country|stored]\n"
        "       varnel-print BOOK.vdf envelopes OUT.pdf --size SIZE [--return-address FILE]\n"
        "                    [--address-format country|stored]\n"
        "       varnel-print BOOK.vdf letters --split FOLDER [--name PATTERN] --body LETTER.rtf\n"
        "                    [--letter X | --search FIELD WORD [--not]]\n"
        "\n"
        "Runs a report layout over an address book and writes its pages to a PDF file.\n"
        "  --letter X            the surnames beginning with X (A to Z), or All\n"
        "  --search FIELD WORD   the records whose FIELD contains WORD\n"
        "  --not                 with --search: those whose FIELD does not contain WORD\n"
        "  --font \"FACE,SIZE\"    the labels' address font, such as \"Arial,12\"\n"
        "  --body LETTER.rtf     the letter body of the letters layout (RTF or plain text)\n"
        "  --sheet               the label product, as gLabels' library names it (\"Avery 5160\",\n"
        "                        \"Avery L7163\"), or a gLabels template file\n"
        "  --first N             the first free label of a partly used sheet, from 1\n"
        "  --copies N            labels for each person, 1 to 99\n"
        "  --outline             draws every label's outline, for a test print on plain paper\n"
        "  --size SIZE           DL, C4, C5, C6, C6/5, B4, B5, #10, #9, Monarch or WIDTHxHEIGHT mm\n"
        "  --return-address FILE the sender's address, printed top left on every envelope\n"
        "  --address-format      country: each address in its country's form (the labels and\n"
        "                        envelopes layouts); stored: the lines as the book holds them\n"
        "                        (the labels-21, -16 and -14 layouts)\n"
        "  --split FOLDER        the letters as one PDF file per person, in FOLDER\n"
        "  --name PATTERN        with --split: the files' names from fields, by default\n"
        "                        \"«Surname» «Firstname».pdf\"\n"
        "Without a selection every record is printed, in surname order.\n"
        "BOOK is a book file or a server book, postgresql://user@host:port/database; the\n"
        "password comes from the PostgreSQL password file (~/.pgpass) or PGPASSWORD.\n"
        "OUT.pdf \"-\" writes the PDF to standard output; --body - reads the letter from\n"
        "standard input. --quiet says nothing but errors; --version names the version.\n"
        "Exit status: 0 done, 1 refused or failed, 2 bad usage.\n"
        "\n"
        "Layouts:\n");
    // arg(e.name, -20) pads the name to 20 columns, aligned left; each description is translated
    // in the ReportLayouts context.
    for (const ReportLayoutEntry &e : ReportLayouts::all())
        text += QStringLiteral("  %1  %2\n")
                    .arg(e.name, -20)
                    .arg(QCoreApplication::translate("ReportLayouts",
                                                     e.description.toUtf8().constData()));
    text += QStringLiteral("  %1  %2\n")
                .arg(QStringLiteral("labels"), -20)
                .arg(QCoreApplication::translate(
                    "PrintCommand", "address labels on any sheet of gLabels' library (--sheet)"));
    text += QStringLiteral("  %1  %2\n")
                .arg(QStringLiteral("envelopes"), -20)
                .arg(QCoreApplication::translate("PrintCommand",
                                                 "one envelope per person, laid across (--size)"));
    return text;
}

int PrintCommand::run(const QStringList &args, QTextStream &out, QTextStream &err)
{
    Options o;
    try {
        o = parse(args);
    } catch (const UsageError &e) {
        // Only a parse error is followed by the whole usage text.
        err << "varnel-print: " << e.message << "\n" << usage();
        err.flush();
        return BadUsage;
    }
    if (o.help) {
        out << usage();
        out.flush();
        return Done;
    }
    if (o.version) {
        out << "varnel-print " << QCoreApplication::applicationVersion() << "\n";
        out.flush();
        return Done;
    }
    // labels and envelopes are matched by exact name before the layout table is consulted, so they
    // never reach ReportLayouts::find.
    const bool labels = o.layout == QLatin1String("labels");
    const bool envelopes = o.layout == QLatin1String("envelopes");
    const QString misplaced = misplacedOption(o, labels, envelopes);
    if (!misplaced.isEmpty()) {
        err << "varnel-print: " << misplaced << "\n";
        err.flush();
        return BadUsage;
    }
    if (labels || envelopes)
        return printOnStationery(o, labels, out, err);
    // An unknown name is reported together with every name in the table and the two stationery
    // layouts.
    const ReportLayoutEntry *layout = ReportLayouts::find(o.layout);
    if (!layout) {
        QStringList names;
        for (const ReportLayoutEntry &e : ReportLayouts::all())
            names << e.name;
        names << QStringLiteral("labels") << QStringLiteral("envelopes");
        err << "varnel-print: " << QCoreApplication::translate("PrintCommand", "Unknown layout \"")
            << o.layout << QCoreApplication::translate("PrintCommand", "\"; the layouts are: ")
            << names.join(QLatin1String(", ")) << "\n";
        err.flush();
        return BadUsage;
    }
    // --font needs a layout with a setFont hook; a null hook means the layout takes no font.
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
    // takesBody must match whether --body was given: with takesBody true and no body, true !=
    // false and the command is refused; a body for a layout without one is refused the same way.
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
        // Holds the letter saved from standard input while loadBody reads it.
        QTemporaryDir streams;
        // Lives outside the factory, so a report made with makeWithBody can use the letter
        // throughout printBook.
        QTextDocument body;
        if (layout->takesBody()) {
            loadBody(StandardStreams::isDash(o.body)
                         ? StandardStreams::saveInput(streams, QStringLiteral("letter"))
                         : o.body,
                     &body);
            // Fields the book lacks are a warning, not an error: printing goes on and they print
            // as their names.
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
        return printBook(
            o,
            [&](ReportDataSet *query) {
                std::unique_ptr<TReport> report = layout->takesBody()
                                                      ? layout->makeWithBody(query, &body)
                                                      : layout->make(query);
                if (o.hasFont)
                    layout->setFont(*report, o.font);
                // Only an explicit "country" sets the address style, and only on a report that has
                // an address memo; when the option is absent the report keeps its own style.
                if (o.addressFormat == QLatin1String("country"))
                    if (TRpExprMemo *memo = LabelLayouts::addressMemo(*report))
                        LabelLayouts::setAddressStyle(*memo, AddressStyle());
                return report;
            },
            out, err);
    } catch (const VarnelError &e) {
        err << "varnel-print: " << e.message() << "\n";
        err.flush();
        return Failed;
    }
}
