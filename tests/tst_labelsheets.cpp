// Label products from gLabels' template library, envelopes and addresses in
// their country's form: the template reader on real products and on damaged
// files, the sheets and envelopes as varnel-print writes them (positions read
// back from the PDF), and the address forms.
#include "TestSupport.h"

#include "app/HomeGrid.h"
#include "reports/AddressFormat.h"
#include "reports/AddressFormatDialog.h"
#include "reports/EnvelopesDialog.h"
#include "reports/LabelSheets.h"
#include "reports/RpLabels.h"
#include "reports/RpPreview.h"
#include "reports/Envelope.h"
#include "reports/LabelProduct.h"
#include "reports/LabelSheet.h"
#include "reports/LabelTemplate.h"
#include "reports/PreparedReport.h"
#include "reports/PaperSettings.h"
#include "app/PrintCommand.h"
#include "reports/ReportControls.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportUnits.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "reports/BookQueryDataSet.h"
#include "store/Selection.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QtTest>

namespace {

// Points per millimetre, about 2.835. PDF sizes come in points, so dividing by this gives mm: a US
// Letter page of 612 × 792 pt becomes 215.9 × 279.4 mm.
constexpr qreal kPtPerMm = 72.0 / 25.4;

// gLabels' library, or the reason the tests that need it skip (they fail
// instead under CI, which installs it).
const LabelLibrary &library()
{
    // Every test reads this one library, and REQUIRE_LIBRARY takes an empty templates list to mean
    // gLabels' data is not installed.
    return LabelLibrary::standard();
}

// The do/while(false) wrapper makes the macro a single statement, so it can follow an unbraced if,
// as in printCommandRefusals. QFAIL and QSKIP return from the function they are written in, so the
// macro only works directly inside a test slot. With CI set to anything non-empty, a missing
// library fails the test instead of skipping it.
#define REQUIRE_LIBRARY()                                                                          \
    do {                                                                                           \
        if (library().templates.isEmpty()) {                                                       \
            const char *why = "gLabels' template library is not installed (Debian package "       \
                              "glabels-data, which scripts/setup installs)";                       \
            if (!qEnvironmentVariableIsEmpty("CI"))                                                \
                QFAIL(why);                                                                        \
            QSKIP(why);                                                                            \
        }                                                                                          \
    } while (false)

// Books made by makeBook have these columns in this order, and addressForms maps a Person onto
// PostalAddress by the same order, so every Person row gives its nine values in this order.
const QStringList kColumns{"Firstname", "Surname",  "Address1", "Address2", "A3_Village",
                           "Town",      "County",   "PostCode", "Country"};
using Person = QStringList;

// Builds the book of these people inside the temporary directory through bookOfPeople. Callers
// pass the returned string on as the book path.
QString makeBook(const QTemporaryDir &dir, const QList<Person> &people)
{
    return bookOfPeople(dir, kColumns, people);
}

// P01 Person01, P02 Person02, ...: the surname order is the order made, and
// each label's first word says whose it is.
QList<Person> numbered(int count)
{
    QList<Person> out;
    for (int i = 1; i <= count; ++i) {
        // Zero-padded to two digits, so 7 gives "07", and the words P07, Person07 and "07 Long
        // Street". Up to 99 the text order of the surnames matches the numeric order, and each
        // label's first word can be found exactly with wordOn.
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        out << Person{"P" + n, "Person" + n, n + " Long Street", "", "", "Oxford", "",
                      "OX1 1AA",   "United Kingdom"};
    }
    return out;
}

// varnel-print run as a script runs it; its words, and the page size in mm.
struct Printed
{
    // Stays -1 when varnel-print does not finish within two minutes, so a hang shows as a failed
    // exit code rather than a stalled test.
    int exitCode = -1;
    // Standard error of the run, kept whatever the exit code.
    QString err;
    // words, pageMm and pages are filled only when the exit code is 0; otherwise they keep their
    // empty defaults.
    QList<PdfWord> words;
    QSizeF pageMm;
    int pages = 0;
};

Printed print(const QTemporaryDir &dir, const QString &book, const QStringList &args)
{
    Printed p;
    const QString pdf = dir.filePath("out.pdf");
    // An out.pdf left by an earlier call in the same directory is removed first, so a run that
    // writes nothing cannot be passed off as a success by stale words.
    QFile::remove(pdf);
    QProcess program;
    // The layout, args[0], goes between the book and the output path, and any options follow. So
    // {"labels", "--sheet", X} runs: book labels out.pdf --sheet X. args must therefore hold at
    // least the layout.
    program.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-print"),
                  QStringList{book, args[0], pdf} + args.mid(1));
    if (!program.waitForFinished(120000))
        return p;
    p.exitCode = program.exitCode();
    p.err = QString::fromUtf8(program.readAllStandardError());
    if (p.exitCode == 0) {
        QSizeF size;
        p.words = pdfWords(pdf, &size, &p.pages);
        // pdfWords reports the page size in points; dividing by kPtPerMm turns it into mm to match
        // the paper sizes in the test data.
        p.pageMm = size / kPtPerMm;
    }
    return p;
}

const PdfWord *wordOn(const QList<PdfWord> &words, const QString &text)
{
    // Returns the first word whose text matches exactly, or nullptr if none does. The pointer
    // points into the caller's list and is only valid while that list lives.
    for (const PdfWord &w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

QRectF wordRectMm(const PdfWord &w)
{
    // The word's box in mm: its top-left as the word itself gives it in mm, and its bottom-right
    // from xMax and yMax, which are in points.
    return QRectF(w.topLeftMm(), QPointF(w.xMax, w.yMax) / kPtPerMm);
}

QStringList textLines(const PreparedPage &page)
{
    QStringList out;
    // Only TextLine items are kept, in the order the page holds them, so outlines and boxes drop
    // out and the result can be compared with an address's lines.
    for (const PreparedItem &item : page.items())
        if (item.kind == PreparedItem::TextLine)
            out << item.text;
    return out;
}

} // namespace

// Each private slot is a test that QtTest runs. A slot ending in _data fills the rows that QtTest
// feeds, one at a time, to the slot of the same name without the suffix.
class tst_labelsheets : public QObject
{
    Q_OBJECT

private slots:
    void realProducts_data();
    void realProducts();
    void libraryLoadsWhole();
    void searchFindsProducts_data();
    void searchFindsProducts();
    void badTemplatesArePassedOver_data();
    void badTemplatesArePassedOver();
    void lengths_data();
    void lengths();
    void sheetPositionsInThePdf_data();
    void sheetPositionsInThePdf();
    void firstLabelAndCopies();
    void outlinesForATestPrint();
    void envelopePositionsInThePdf_data();
    void envelopePositionsInThePdf();
    void printCommandRefusals_data();
    void printCommandRefusals();
    void addressForms_data();
    void addressForms();
    void addressTableIsSound();
    void builtInSheetsInCountryForm();
    void savedReportKeepsPaperAndOutlines();
    void labelSheetsWindow();
    void chooserWithoutLibrary();
    void envelopesWindow();
    void addressFormatWindow();
};

void tst_labelsheets::realProducts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QSizeF>("paperMm");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSizeF>("labelMm");
    QTest::addColumn<qreal>("corner");
    QTest::addColumn<int>("count");
    QTest::addColumn<QPointF>("first");  // mm, label 1's corner
    QTest::addColumn<QPointF>("second"); // label 2's
    QTest::addColumn<QPointF>("last");
    QTest::addColumn<QRectF>("textArea"); // in a label
    QTest::addColumn<QString>("equiv");
    // These factors turn inches and points into mm, so every expected figure is in mm. Take the
    // first row: the last of its 30 labels lies two 2.78125 in steps right of 0.15625 in, at
    // 5.71875 in (145.256 mm), and at 9.5 in down. Its text area is the label less the 0.0625 in
    // corner radius on each side, 2.5 × 0.875 in.
    const qreal in = 25.4, pt = 25.4 / 72;
    // The figures are those of the template files, worked out by hand.
    QTest::newRow("Avery 5160, US Letter, round corners")
        << "Avery 5160" << "US-Letter" << QSizeF(215.9, 279.4) << int(LabelTemplate::Rectangle)
        << QSizeF(2.625 * in, 1 * in) << 0.0625 * in << 30 << QPointF(0.15625 * in, 0.5 * in)
        << QPointF((0.15625 + 2.78125) * in, 0.5 * in)
        << QPointF((0.15625 + 2 * 2.78125) * in, 9.5 * in)
        << QRectF(0.0625 * in, 0.0625 * in, 2.5 * in, 0.875 * in) << "";
    // Same geometry as the row before, but equivOf must read "5160". The equivalent keeps its own
    // name while carrying the other product's figures.
    QTest::newRow("Avery 8160, an equivalent of 5160")
        << "Avery 8160" << "US-Letter" << QSizeF(215.9, 279.4) << int(LabelTemplate::Rectangle)
        << QSizeF(2.625 * in, 1 * in) << 0.0625 * in << 30 << QPointF(0.15625 * in, 0.5 * in)
        << QPointF((0.15625 + 2.78125) * in, 0.5 * in)
        << QPointF((0.15625 + 2 * 2.78125) * in, 9.5 * in)
        << QRectF(0.0625 * in, 0.0625 * in, 2.5 * in, 0.875 * in) << "5160";
    // Here too the text area is inset by the corner radius of 5 pt: 280.9 − 10 = 270.9 pt wide and
    // 108 − 10 = 98 pt high. Of 14 labels, the last is one column over and six rows of 108 pt
    // down, at 691 pt.
    QTest::newRow("Avery L7163, A4, lengths in points")
        << "Avery L7163" << "A4" << QSizeF(210, 297) << int(LabelTemplate::Rectangle)
        << QSizeF(280.9 * pt, 108 * pt) << 5 * pt << 14 << QPointF(9.5 * pt, 43 * pt)
        << QPointF((9.5 + 292) * pt, 43 * pt) << QPointF((9.5 + 292) * pt, (43 + 6 * 108) * pt)
        << QRectF(5 * pt, 5 * pt, 270.9 * pt, 98 * pt) << "7163";
    // With no corner radius the text area is the whole label, and label 1 starts at the very left
    // edge of the sheet, x 0.
    QTest::newRow("Zweckform 3475, square corners")
        << "Zweckform 3475" << "A4" << QSizeF(210, 297) << int(LabelTemplate::Rectangle)
        << QSizeF(198.57 * pt, 102.121 * pt) << 0.0 << 24 << QPointF(0, 12.566 * pt)
        << QPointF(198.57 * pt, 12.566 * pt)
        << QPointF(2 * 198.57 * pt, (12.566 + 7 * 102.121) * pt)
        << QRectF(0, 0, 198.57 * pt, 102.121 * pt) << "";
    // The largest rectangle in a circle of radius r is a square of r·√2.
    const qreal r = 0.75 * in - 0.0625 * in, side = r * std::sqrt(2.0);
    // r is the label's 0.75 in radius less 0.0625 in, so 0.6875 in. The side r·√2 ≈ 0.9723 in
    // makes a square centred on the label's centre at 0.75 in.
    QTest::newRow("Avery 3274.2, round")
        << "Avery 3274.2" << "US-Letter" << QSizeF(215.9, 279.4) << int(LabelTemplate::Round)
        << QSizeF(1.5 * in, 1.5 * in) << 0.0 << 20 << QPointF(0.5 * in, 0.75 * in)
        << QPointF(2.5 * in, 0.75 * in) << QPointF(6.5 * in, 8.75 * in)
        << QRectF(0.75 * in - side / 2, 0.75 * in - side / 2, side, side) << "";
    // An ellipse with semi-axes A and B holds at most an A√2 by B√2 rectangle. Here that is 1.0607
    // × 0.5303 in, centred at (0.75, 0.375) in on the label.
    const qreal a = 0.75 * in * std::sqrt(2.0), b = 0.375 * in * std::sqrt(2.0);
    // 55 labels; the last is four 1.5625 in steps right and ten 0.925 in steps down from label 1.
    QTest::newRow("Begalabel V-100, elliptical")
        << "Begalabel V-100" << "US-Letter" << QSizeF(215.9, 279.4) << int(LabelTemplate::Ellipse)
        << QSizeF(1.5 * in, 0.75 * in) << 0.0 << 55 << QPointF(0.375 * in, 0.5 * in)
        << QPointF((0.375 + 1.5625) * in, 0.5 * in)
        << QPointF((0.375 + 4 * 1.5625) * in, (0.5 + 10 * 0.925) * in)
        << QRectF(0.75 * in - a / 2, 0.375 * in - b / 2, a, b) << "";
    // Three layouts on one sheet, filled down the sheet whatever their order.
    QTest::newRow("JAC 987349-2, three layouts")
        << "JAC 987349-2" << "A4" << QSizeF(210, 297) << int(LabelTemplate::Rectangle)
        << QSizeF(70, 34) << 1.2 << 5 << QPointF(133.5, 5.5) << QPointF(133.5, 44.5)
        << QPointF(133, 255.5) << QRectF(2, 2, 66, 30) << "";
}

// Products read from the installed library come out as their files give them.
void tst_labelsheets::realProducts()
{
    REQUIRE_LIBRARY();
    QFETCH(QString, name);
    QFETCH(QString, paper);
    QFETCH(QSizeF, paperMm);
    QFETCH(int, shape);
    QFETCH(QSizeF, labelMm);
    QFETCH(qreal, corner);
    QFETCH(int, count);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QFETCH(QPointF, last);
    QFETCH(QRectF, textArea);
    QFETCH(QString, equiv);
    // Looked up by brand and part as one string; name() must give that string back unchanged.
    const LabelTemplate *t = library().find(name);
    QVERIFY2(t, qPrintable(name));
    QCOMPARE(t->name(), name);
    QCOMPARE(t->paperId, paper);
    // A 1e-6 mm tolerance, because the inch and point conversions give figures that are not exact
    // in binary.
    const auto near = [](qreal x, qreal y) { return std::abs(x - y) < 1e-6; };
    QVERIFY(near(t->paper.width(), paperMm.width()) && near(t->paper.height(), paperMm.height()));
    QCOMPARE(int(t->shape), shape);
    QVERIFY(near(t->width, labelMm.width()));
    QVERIFY(near(t->height, labelMm.height()));
    QVERIFY(near(t->cornerRadius, corner));
    QCOMPARE(t->equivOf, equiv);
    // labelRects gives each label's rectangle on the sheet in mm, in fill order, so indexes 0 and
    // 1 are labels 1 and 2. labelCount must agree with its size.
    const QVector<QRectF> labels = t->labelRects();
    QCOMPARE(labels.size(), count);
    QCOMPARE(t->labelCount(), count);
    const auto at = [&](const QRectF &r, const QPointF &p) {
        return near(r.left(), p.x()) && near(r.top(), p.y());
    };
    QVERIFY(at(labels[0], first));
    QVERIFY(at(labels[1], second));
    // On failure the message shows where the last label actually came out.
    QVERIFY2(at(labels.last(), last),
             qPrintable(QString("%1, %2").arg(labels.last().left()).arg(labels.last().top())));
    // textArea is relative to a label's own top-left corner, not to the sheet.
    // sheetPositionsInThePdf adds the two together.
    const QRectF area = t->textArea();
    QVERIFY2(near(area.left(), textArea.left()) && near(area.top(), textArea.top()) &&
                 near(area.width(), textArea.width()) && near(area.height(), textArea.height()),
             qPrintable(QString("%1 %2 %3 %4")
                            .arg(area.left())
                            .arg(area.top())
                            .arg(area.width())
                            .arg(area.height())));
}

// The whole installed library reads without a complaint: every file of it is
// a sound one.
void tst_labelsheets::libraryLoadsWhole()
{
    REQUIRE_LIBRARY();
    // problems holds one message per file passed over; they are joined one per line for the
    // failure text.
    QVERIFY2(library().problems.isEmpty(), qPrintable(library().problems.join('\n')));
    // gLabels' count less its CD and DVD labels, which hold no address.
    QVERIFY2(library().templates.size() > 1500,
             qPrintable(QString::number(library().templates.size())));
}

void tst_labelsheets::searchFindsProducts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("found"); // one of the results
    // An empty paper means no paper filter. The lower-case rows expect names written with capitals
    // to be found all the same.
    QTest::newRow("a part number") << "5160" << "" << "Avery 5160";
    QTest::newRow("brand and part") << "avery l7163" << "" << "Avery L7163";
    QTest::newRow("a description") << "round labels" << "US-Letter" << "Avery 3274.2";
    QTest::newRow("a brand on A4") << "zweckform 3475" << "A4" << "Zweckform 3475";
}

void tst_labelsheets::searchFindsProducts()
{
    REQUIRE_LIBRARY();
    QFETCH(QString, text);
    QFETCH(QString, paper);
    QFETCH(QString, found);
    QStringList names;
    for (const LabelTemplate *t : library().search(text, paper)) {
        names << t->name();
        // When a paper is given, every result must be on that paper. The failure text lists at
        // most the first 20 names found.
        if (!paper.isEmpty())
            QCOMPARE(t->paperId, paper);
    }
    QVERIFY2(names.contains(found), qPrintable(names.mid(0, 20).join(", ")));
    // Text that matches nothing gives an empty list, here searched with no paper argument.
    QVERIFY(library().search("no such product anywhere").isEmpty());
}

void tst_labelsheets::badTemplatesArePassedOver_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("message"); // in the problem said
    // head and tail wrap a single Template element. one() builds a whole file from a Template's
    // extra attributes and its label element, so each row breaks exactly one thing in an otherwise
    // complete file.
    const QByteArray head = "<?xml version=\"1.0\"?>\n<Glabels-templates>\n";
    const QByteArray tail = "</Glabels-templates>\n";
    const auto one = [&](const QByteArray &attrs, const QByteArray &label) {
        return head + "<Template brand=\"Bad\" part=\"1\" " + attrs + ">" + label +
               "</Template>\n" + tail;
    };
    // A sound 2 × 2 layout, reused so that the failing rows differ only in the one part they
    // break.
    const QByteArray layout = "<Layout nx=\"2\" ny=\"2\" x0=\"1mm\" y0=\"1mm\" dx=\"50mm\" dy=\"30mm\"/>";
    // Bytes that are not XML at all, and in the next row a file cut off inside a Template, both
    // expect only the general "passed over" wording.
    QTest::newRow("not XML") << QByteArray("%PDF-1.4 garbage") << "passed over";
    QTest::newRow("cut short") << head + "<Template brand=\"Bad\" part=\"1\" size=\"A4\">"
                               << "passed over";
    // Well-formed XML with a different root element is refused for its root, not for its content.
    QTest::newRow("another root") << QByteArray("<Glabels-paper-sizes/>")
                                  << "not a gLabels template file";
    // A label with no width attribute is refused with the message naming the missing width.
    QTest::newRow("no label size")
        << one("size=\"A4\"", "<Label-rectangle id=\"0\">" + layout + "</Label-rectangle>")
        << "it has no width";
    QTest::newRow("negative width")
        << one("size=\"A4\"",
               "<Label-rectangle id=\"0\" width=\"-5mm\" height=\"10mm\">" + layout +
                   "</Label-rectangle>")
        << "is not a length";
    // A height of 1e300 inches fits no sheet and is refused with the same "is not a length" as a
    // negative width or nan.
    QTest::newRow("huge height")
        << one("size=\"A4\"",
               "<Label-rectangle id=\"0\" width=\"5mm\" height=\"1e300in\">" + layout +
                   "</Label-rectangle>")
        << "is not a length";
    QTest::newRow("not a number")
        << one("size=\"A4\"",
               "<Label-rectangle id=\"0\" width=\"nan\" height=\"10mm\">" + layout +
                   "</Label-rectangle>")
        << "is not a length";
    // 100 × 100 = 10,000 labels, beyond the 1000 the message names. Each label is only 1 mm, so
    // the sizes alone would pass.
    QTest::newRow("10,000 labels a sheet")
        << one("size=\"A4\"",
               "<Label-rectangle id=\"0\" width=\"1mm\" height=\"1mm\"><Layout nx=\"100\" "
               "ny=\"100\" dx=\"1mm\" dy=\"1mm\"/></Label-rectangle>")
        << "more than 1000 labels";
    QTest::newRow("no layout")
        << one("size=\"A4\"", "<Label-rectangle id=\"0\" width=\"5mm\" height=\"10mm\"/>")
        << "no label or no layout";
    // "Z9" is not a paper the reader knows. With size "Other", the template must give its own
    // paper width, and this one gives none.
    QTest::newRow("unknown paper")
        << one("size=\"Z9\"",
               "<Label-rectangle id=\"0\" width=\"5mm\" height=\"10mm\">" + layout +
                   "</Label-rectangle>")
        << "paper size \"Z9\" is unknown";
    QTest::newRow("other paper without a size")
        << one("size=\"Other\"",
               "<Label-rectangle id=\"0\" width=\"5mm\" height=\"10mm\">" + layout +
                   "</Label-rectangle>")
        << "it has no width";
    // 5000 unknown elements, nested and never closed, which must be stopped with "nested too
    // deeply".
    QByteArray deep = head + "<Template brand=\"Bad\" part=\"1\" size=\"A4\">";
    for (int i = 0; i < 5000; ++i)
        deep += "<x>";
    QTest::newRow("deep nesting") << deep << "nested too deeply";
    // Six entity levels, each repeating the one below 16 times: fully expanded, the brand would be
    // 48 × 16^5 ≈ 50 million characters. The slot's timer holds the whole load to under five
    // seconds.
    QTest::newRow("entity bomb")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE Glabels-templates [\n"
                      "<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
                      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
                      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n"
                      "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
                      "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n"
                      "]>\n<Glabels-templates><Template brand=\"&f;\" part=\"1\"/>"
                      "</Glabels-templates>\n")
        << "passed over";
}

// A damaged or hostile file, lying in a folder of the library beside a sound
// one, is passed over with a message naming it; the sound one still loads,
// and nothing takes long.
void tst_labelsheets::badTemplatesArePassedOver()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // The sound file lies beside the bad one in the same directory, showing that one failing file
    // does not stop the others from loading.
    QFile good(dir.filePath("good-templates.xml"));
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write("<?xml version=\"1.0\"?>\n<Glabels-templates>\n"
               "<Template brand=\"Good\" part=\"1\" size=\"A4\" _description=\"Labels\">\n"
               "<Label-rectangle id=\"0\" width=\"70mm\" height=\"37mm\">\n"
               "<Layout nx=\"3\" ny=\"8\" x0=\"0\" y0=\"0.5mm\" dx=\"70mm\" dy=\"37mm\"/>\n"
               "</Label-rectangle></Template>\n</Glabels-templates>\n");
    good.close();
    // The bad file has another name and extension than the good one. The problem message must
    // still name its full path, so the loader reads it too.
    QFile bad(dir.filePath("bad.template"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(xml);
    bad.close();

    // Timing the whole load puts a five-second bound on the deep-nesting and entity rows.
    QElapsedTimer timer;
    timer.start();
    const LabelLibrary lib = LabelLibrary::load({dir.path()});
    QVERIFY(timer.elapsed() < 5000);
    QVERIFY(lib.find("Good 1"));
    QVERIFY(!lib.find("Bad 1"));
    // Exactly one template and one problem: the bad file adds no template and no more than one
    // message.
    QCOMPARE(lib.templates.size(), 1);
    QCOMPARE(lib.problems.size(), 1);
    QVERIFY2(lib.problems[0].contains(bad.fileName()), qPrintable(lib.problems[0]));
    QVERIFY2(lib.problems[0].contains(message), qPrintable(lib.problems[0]));
}

void tst_labelsheets::lengths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qreal>("mm");
    // Worked rows: 2.625 in × 25.4 = 66.675 mm; 72 pt = 1 in = 25.4 mm; a bare number counts as
    // points, so 5 gives 5 × 25.4 / 72 ≈ 1.764 mm; 6 pc = 72 pt.
    QTest::newRow("inches") << "2.625in" << true << 66.675;
    QTest::newRow("millimetres") << "3.175mm" << true << 3.175;
    QTest::newRow("centimetres") << "1.5cm" << true << 15.0;
    QTest::newRow("points") << "72pt" << true << 25.4;
    QTest::newRow("bare points") << "5" << true << 5 * 25.4 / 72;
    QTest::newRow("picas") << "6pc" << true << 25.4;
    QTest::newRow("a point first") << ".5in" << true << 12.7;
    QTest::newRow("blanks around") << " 2 mm " << true << 2.0;
    // Negative lengths, lengths no sheet has (100 m, 3000 mm), infinity, empty text and an unknown
    // unit must all make parse return false.
    QTest::newRow("negative") << "-1mm" << false << 0.0;
    QTest::newRow("too long") << "100m" << false << 0.0;
    QTest::newRow("beyond any sheet") << "3000mm" << false << 0.0;
    QTest::newRow("infinite") << "1e999" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("unknown unit") << "5ft" << false << 0.0;
}

void tst_labelsheets::lengths()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qreal, mm);
    // got starts at -1 and is checked only when parse succeeds; the value left after a failure is
    // not tested.
    qreal got = -1;
    QCOMPARE(LabelLengths::parse(text, &got), ok);
    if (ok)
        QVERIFY2(std::abs(got - mm) < 1e-9, qPrintable(QString::number(got)));
}

void tst_labelsheets::sheetPositionsInThePdf_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QSizeF>("paper"); // mm
    // Paper sizes in mm: US Letter 215.9 × 279.4, A4 210 × 297. The rows cover rectangles, square
    // corners, round labels and a sheet of three layouts.
    const QList<QPair<QString, QSizeF>> products{{"Avery 5160", QSizeF(215.9, 279.4)},
                                                 {"Avery L7163", QSizeF(210, 297)},
                                                 {"Zweckform 3475", QSizeF(210, 297)},
                                                 {"Avery 3274.2", QSizeF(215.9, 279.4)},
                                                 {"JAC 987349-2", QSizeF(210, 297)}};
    for (const auto &p : products)
        QTest::newRow(qPrintable(p.first)) << p.first << p.second;
}

// varnel-print on a product: the PDF has the product's paper, each person's
// name begins where the template puts the label's text area (within 0.1 mm),
// persons fill the labels in their order, and no word lies outside the text
// area of a label.
void tst_labelsheets::sheetPositionsInThePdf()
{
    REQUIRE_LIBRARY();
    // Skips when pdftotext is not on the path.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext is not installed");
    QFETCH(QString, sheet);
    QFETCH(QSizeF, paper);
    const LabelTemplate *t = library().find(sheet);
    QVERIFY(t);
    const QVector<QRectF> labels = t->labelRects();
    // Two more people than labels, so the PDF must have exactly two pages. On a 30-label sheet,
    // P31 and P32 land on page 2 in labels 1 and 2, since i % labels.size() gives 0 and 1.
    const int people = int(labels.size()) + 2; // onto a second sheet
    QTemporaryDir dir;
    const Printed p = print(dir, makeBook(dir, numbered(people)), {"labels", "--sheet", sheet});
    QCOMPARE(p.exitCode, 0);
    QCOMPARE(p.pages, 2);
    // The page may differ from the paper by up to 0.2 mm in each direction.
    QVERIFY(std::abs(p.pageMm.width() - paper.width()) < 0.2);
    QVERIFY(std::abs(p.pageMm.height() - paper.height()) < 0.2);
    const QRectF area = t->textArea();
    for (int i = 0; i < people; ++i) {
        const QString first = QStringLiteral("P%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        const PdfWord *w = wordOn(p.words, first);
        QVERIFY2(w, qPrintable(first));
        QCOMPARE(w->page, i < labels.size() ? 1 : 2);
        // Where person i's first word should start: the label's corner on the sheet plus the text
        // area's offset inside a label. For label 1 of the 30-label Letter sheet that is (0.15625
        // + 0.0625, 0.5 + 0.0625) in = (5.556, 14.288) mm.
        const QPointF want = labels[int(i % labels.size())].topLeft() + area.topLeft();
        const QPointF got = w->topLeftMm();
        QVERIFY2(std::abs(got.x() - want.x()) < 0.1 && std::abs(got.y() - want.y()) < 0.1,
                 qPrintable(QString("%1 at %2, %3 mm; its label's text at %4, %5 mm")
                                .arg(first)
                                .arg(got.x())
                                .arg(got.y())
                                .arg(want.x())
                                .arg(want.y())));
    }
    // Every word of the PDF, on either page, must lie in some label's text area. Pages are not
    // told apart here, since both sheets have the same label positions.
    for (const PdfWord &w : p.words) {
        const QRectF word = wordRectMm(w);
        bool inside = false;
        // Each area is widened by 0.01 mm on the left, top and right and by 0.11 mm below, as
        // slack for word boxes measured from the PDF.
        for (const QRectF &label : labels)
            inside = inside || area.translated(label.topLeft())
                                   .adjusted(-0.01, -0.01, 0.01, 0.11)
                                   .contains(word);
        QVERIFY2(inside, qPrintable(QString("\"%1\" at %2, %3 to %4, %5 mm lies on no label")
                                        .arg(w.text)
                                        .arg(word.left())
                                        .arg(word.top())
                                        .arg(word.right())
                                        .arg(word.bottom())));
    }
}

// A partly used sheet of 5160 starting at label 7, two labels a person: the
// first person takes labels 7 and 8, the next 9 and 10, and a second sheet
// starts at label 1.
void tst_labelsheets::firstLabelAndCopies()
{
    REQUIRE_LIBRARY();
    const LabelTemplate *t = library().find("Avery 5160");
    QVERIFY(t);
    QTemporaryDir dir;
    const QString book = makeBook(dir, numbered(13));
    // The report is built directly, not through varnel-print, so its prepared pages can be
    // inspected. Connection, query over all rows and data set are set up in that order and stay
    // alive on this stack frame while the report runs.
    BookConnection connection;
    connection.setConnectionString(BookConnection::connectionStringFor(book));
    BookQuery query(&connection);
    query.setSelection(Selection::all());
    query.open();
    BookQueryDataSet data(&query);
    LabelPrintOptions options;
    // firstLabel counts from 1: 7 is the seventh label, index 6 of labelRects.
    options.firstLabel = 7;
    options.copies = 2;
    auto report = LabelProducts::make(*t, &data, options);
    QVERIFY(report->run());
    const auto pages = report->preparedReport();
    // 26 labels from label 7: 24 on the first sheet, 2 on the second.
    QCOMPARE(pages->pages.size(), 2);
    const QVector<QRectF> labels = t->labelRects();
    // Collects every TextLine equal to text on the page, converting its top-left from report units
    // to mm for comparison with labelRects.
    const auto firstLineAt = [&](const PreparedPage &page, const QString &text) {
        QList<QPointF> at;
        for (const PreparedItem &item : page.items())
            if (item.kind == PreparedItem::TextLine && item.text == text)
                at << item.rect.topLeft() / ReportUnits::kUnitsPerMm;
        return at;
    };
    const QPointF inLabel = t->textArea().topLeft();
    const auto near = [](const QPointF &a, const QPointF &b) {
        // Points within 1e-6 mm of each other, summed over x and y, count as equal.
        return (a - b).manhattanLength() < 1e-6;
    };
    // Two copies of P01, in labels 7 and 8 (indexes 6 and 7), so P02 starts at label 9, index 8.
    const QList<QPointF> first = firstLineAt(pages->pages[0], "P01 Person01");
    QCOMPARE(first.size(), 2);
    QVERIFY(near(first[0], labels[6].topLeft() + inLabel));
    QVERIFY(near(first[1], labels[7].topLeft() + inLabel));
    const QList<QPointF> second = firstLineAt(pages->pages[0], "P02 Person02");
    QVERIFY(near(second[0], labels[8].topLeft() + inLabel));
    // P13's labels are the 25th and 26th printed, past the 24 the first sheet holds, so they fall
    // in labels 1 and 2 of page 2.
    const QList<QPointF> last = firstLineAt(pages->pages[1], "P13 Person13");
    QCOMPARE(last.size(), 2);
    QVERIFY(near(last[0], labels[0].topLeft() + inLabel));
    QVERIFY(near(last[1], labels[1].topLeft() + inLabel));
    // Out of range, the first label and the copies are brought within it.
    options.firstLabel = 31;
    options.copies = 500;
    report = LabelProducts::make(*t, &data, options);
    QCOMPARE(report->placesUse().FirstPlace, 29);
    QCOMPARE(report->placesUse().Copies, LabelProducts::kMaxCopies);
}

// --outline draws each label of every sheet, its corners as the product's,
// beneath the addresses; without it there is none.
void tst_labelsheets::outlinesForATestPrint()
{
    REQUIRE_LIBRARY();
    // One sheet with rounded rectangles and one with round labels, because the outline radius is
    // worked out differently for each.
    for (const QString &name : {QStringLiteral("Avery 5160"), QStringLiteral("Avery 3274.2")}) {
        const LabelTemplate *t = library().find(name);
        QVERIFY(t);
        SampleBook sample;
        for (const bool outline : {true, false}) {
            LabelPrintOptions options;
            options.outline = outline;
            auto report = LabelProducts::make(*t, sample.reportData(), options);
            QVERIFY(report->run());
            for (const PreparedPage &page : report->preparedReport()->pages) {
                QList<const PreparedItem *> outlines;
                for (const PreparedItem &item : page.items())
                    if (item.kind == PreparedItem::Outline)
                        outlines << &item;
                // Each page gets one outline per label on the sheet, not one per address printed,
                // so a part-filled last page still has a full set.
                QCOMPARE(outlines.size(), outline ? t->labelCount() : 0);
                if (!outline)
                    continue;
                // An outline comes first among the page's items, so it is drawn before the text
                // and lies beneath it.
                QCOMPARE(page.items().first().kind, PreparedItem::Outline);
                const QRectF first = outlines[0]->rect;
                // Outline rectangles are in tenths of a millimetre here: dividing by 10 matches
                // labelRects' mm.
                QCOMPARE(first.topLeft() / 10, t->labelRects()[0].topLeft());
                // A round label's outline radius is half its drawn width; a rectangle's is the
                // corner radius in mm times 10. Only radiusX is compared.
                const qreal radius = t->shape == LabelTemplate::Round ? first.width() / 2
                                                                      : t->cornerRadius * 10;
                QVERIFY(std::abs(outlines[0]->radiusX - radius) < 1e-6);
            }
        }
    }
}

void tst_labelsheets::envelopePositionsInThePdf_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QSizeF>("paper"); // as it lies, across
    QTest::addColumn<QPointF>("address");
    QTest::addColumn<bool>("returnAddress");
    // DL is 220 × 110 mm laid across. The address's first word starts at x 92.4 mm and y 55 mm,
    // half the height.
    QTest::newRow("DL with a return address") << "DL" << QSizeF(220, 110)
                                              << QPointF(92.4, 55) << true;
    QTest::newRow("C5") << "c5" << QSizeF(229, 162) << QPointF(99, 81) << false;
    // #10 is 241.3 × 104.775 mm. Its address starts 130 mm in from the right edge and half-way
    // down. "c5" in lower case must still find C5.
    QTest::newRow("US #10") << "#10" << QSizeF(241.3, 104.775)
                            << QPointF(241.3 - 130, 104.775 / 2) << true;
    // A custom size is written as width x height in mm; its address starts at 84, 50.
    QTest::newRow("custom") << "200x100" << QSizeF(200, 100) << QPointF(84, 50) << false;
}

// One envelope a person, laid across: the recipient below the middle and
// left of the stamp, the return address top left, every word inside its
// area.
void tst_labelsheets::envelopePositionsInThePdf()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext is not installed");
    QFETCH(QString, size);
    QFETCH(QSizeF, paper);
    QFETCH(QPointF, address);
    QFETCH(bool, returnAddress);
    QTemporaryDir dir;
    QStringList args{"envelopes", "--size", size};
    if (returnAddress) {
        QFile from(dir.filePath("from.txt"));
        QVERIFY(from.open(QIODevice::WriteOnly));
        // The return file begins with a blank line, indents its first line and ends with blank
        // lines. The check that "Sender" starts at 10, 10 mm expects those to leave no mark.
        from.write("\n  Sender Ltd\n1 High Street\nOxford OX1 1AA\n\n");
        from.close();
        args << "--return-address" << from.fileName();
    }
    const Printed p = print(dir, makeBook(dir, numbered(3)), args);
    QCOMPARE(p.exitCode, 0);
    // One envelope a page, so the three people give three pages, person i on page i.
    QCOMPARE(p.pages, 3);
    QVERIFY2(std::abs(p.pageMm.width() - paper.width()) < 0.2 &&
                 std::abs(p.pageMm.height() - paper.height()) < 0.2,
             qPrintable(QString("%1 x %2").arg(p.pageMm.width()).arg(p.pageMm.height())));
    EnvelopeSize envelope;
    // find reads the same size text the command got, giving the address and return areas that the
    // words must lie in.
    QVERIFY(Envelopes::find(size, &envelope));
    const QRectF area = Envelopes::addressArea(envelope);
    const QRectF from = Envelopes::returnArea(envelope);
    for (int i = 1; i <= 3; ++i) {
        const PdfWord *w = wordOn(p.words, QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(w);
        QCOMPARE(w->page, i);
        QVERIFY2(std::abs(w->topLeftMm().x() - address.x()) < 0.1 &&
                     std::abs(w->topLeftMm().y() - address.y()) < 0.1,
                 qPrintable(QString("%1, %2").arg(w->topLeftMm().x()).arg(w->topLeftMm().y())));
    }
    const PdfWord *sender = wordOn(p.words, "Sender");
    // "Sender" must appear exactly when a return address was given.
    QCOMPARE(bool(sender), returnAddress);
    if (sender) {
        QVERIFY(std::abs(sender->topLeftMm().x() - 10) < 0.1);
        QVERIFY(std::abs(sender->topLeftMm().y() - 10) < 0.1);
    }
    for (const PdfWord &w : p.words) {
        const QRectF word = wordRectMm(w);
        // Every word lies in the address area or the return area, with the same slack as on the
        // sheets.
        QVERIFY2(area.adjusted(-0.01, -0.01, 0.01, 0.11).contains(word) ||
                     from.adjusted(-0.01, -0.01, 0.01, 0.11).contains(word),
                 qPrintable(w.text));
    }
}

void tst_labelsheets::printCommandRefusals_data()
{
    QTest::addColumn<QStringList>("args"); // after BOOK LAYOUT OUT
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Exit code 2 for arguments the command refuses. Exit code 1 for failures met while running: a
    // product the library lacks, or a return address file that cannot be opened.
    QTest::newRow("labels without a sheet") << QStringList{"labels"} << 2 << "needs --sheet";
    QTest::newRow("an unknown product")
        << QStringList{"labels", "--sheet", "Nobody 0000"} << 1 << "glabels-data";
    // The command refuses label 31 of a 30-label sheet, while LabelProducts::make brings the same
    // 31 back to label 30 (see firstLabelAndCopies).
    QTest::newRow("first label beyond the sheet")
        << QStringList{"labels", "--sheet", "Avery 5160", "--first", "31"} << 2
        << "has 30 labels";
    // --copies takes 1 to 99, so 0 and 100 are the nearest values outside that range.
    QTest::newRow("no copies") << QStringList{"labels", "--sheet", "Avery 5160", "--copies", "0"}
                               << 2 << "--copies takes a number from 1 to 99";
    QTest::newRow("too many copies")
        << QStringList{"labels", "--sheet", "Avery 5160", "--copies", "100"} << 2
        << "from 1 to 99";
    // --sheet goes only with the labels layout, not the built-in labels-21 one.
    QTest::newRow("a sheet for the 21 layout") << QStringList{"labels-21", "--sheet", "Avery 5160"}
                                               << 2 << "--sheet goes with the labels layout";
    QTest::newRow("envelopes without a size") << QStringList{"envelopes"} << 2 << "needs --size";
    QTest::newRow("an unknown envelope")
        << QStringList{"envelopes", "--size", "Q9"} << 2 << "no envelope size";
    QTest::newRow("a missing return address")
        << QStringList{"envelopes", "--size", "DL", "--return-address", "/nonexistent/from.txt"}
        << 1 << "Cannot open file";
    QTest::newRow("a return address for labels")
        << QStringList{"labels", "--sheet", "Avery 5160", "--return-address", "x"} << 2
        << "--return-address goes with the envelopes layout";
    // --address-format takes only country or stored, and the phone-list layout takes neither.
    QTest::newRow("a bad address format")
        << QStringList{"labels-21", "--address-format", "french"} << 2
        << "--address-format takes country or stored";
    QTest::newRow("an address format for the phone list")
        << QStringList{"phone-list", "--address-format", "country"} << 2
        << "--address-format goes with";
}

void tst_labelsheets::printCommandRefusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // Only rows naming the product need the library. "an unknown product" runs without it and
    // expects the message to point at glabels-data.
    if (args.contains("Avery 5160"))
        REQUIRE_LIBRARY();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    QString outText, errText;
    // PrintCommand::run writes into these strings in-process, so the message is caught without
    // starting varnel-print.
    QTextStream o(&outText), e(&errText);
    const QString book = makeBook(dir, numbered(1));
    QCOMPARE(PrintCommand::run(QStringList{book, args[0], pdf} + args.mid(1), o, e), exitCode);
    QVERIFY2(errText.contains(message), qPrintable(errText));
    // A refused command leaves no PDF behind.
    QVERIFY(!QFile::exists(pdf));
}

void tst_labelsheets::addressForms_data()
{
    QTest::addColumn<Person>("person"); // in kColumns' order
    QTest::addColumn<QString>("home");
    QTest::addColumn<QStringList>("lines");
    // Seen from Britain, a French address puts the postcode and then the town in capitals on one
    // line, with the country in capitals at the foot.
    QTest::newRow("France, from Britain")
        << Person{"Claire", "Dubois", "12 rue de la Paix", "", "", "Paris", "", "75002", "France"}
        << "GB" << QStringList{"Claire Dubois", "12 rue de la Paix", "75002 PARIS", "FRANCE"};
    // A country named in another language is still recognised. At home in France, the country line
    // is left out.
    QTest::newRow("France at home, named in German")
        << Person{"Claire", "Dubois", "12 rue de la Paix", "", "", "Paris", "", "75002",
                  "Frankreich"}
        << "FR" << QStringList{"Claire Dubois", "12 rue de la Paix", "75002 PARIS"};
    // The foot keeps the country name the book gives, capitalised but not translated. Given by the
    // code "de", the name becomes "GERMANY".
    QTest::newRow("Germany, named in Spanish")
        << Person{"Jonas", "Becker", "Invalidenstraße 117", "", "", "Berlin", "", "10115",
                  "Alemania"}
        << "GB" << QStringList{"Jonas Becker", "Invalidenstraße 117", "10115 Berlin", "ALEMANIA"};
    QTest::newRow("Germany by its code")
        << Person{"Jonas", "Becker", "Invalidenstraße 117", "", "", "Berlin", "", "10115", "de"}
        << "GB" << QStringList{"Jonas Becker", "Invalidenstraße 117", "10115 Berlin", "GERMANY"};
    // The state "il" is capitalised and follows the town after a comma, with the ZIP code last.
    QTest::newRow("United States, in French")
        << Person{"Homer", "Jay", "742 Evergreen Terrace", "", "", "Springfield", "il", "62704",
                  "États-Unis"}
        << "GB"
        << QStringList{"Homer Jay", "742 Evergreen Terrace", "Springfield, IL 62704",
                       "ÉTATS-UNIS"};
    // With no state, the comma still follows the town. "U.S.A." with its dots is taken as the home
    // country and left off.
    QTest::newRow("United States at home, no state")
        << Person{"Homer", "Jay", "742 Evergreen Terrace", "", "", "Springfield", "", "62704",
                  "U.S.A."}
        << "US" << QStringList{"Homer Jay", "742 Evergreen Terrace", "Springfield, 62704"};
    // Written in Japanese, the address runs from the postcode with its mark down to the person,
    // family name first with an honorific. The country comes last, as written.
    QTest::newRow("Japan, in Japanese")
        << Person{"太郎", "山田", "丸の内1-1-1", "", "", "千代田区", "東京都", "100-0005", "日本"}
        << "GB" << QStringList{"〒100-0005", "東京都千代田区", "丸の内1-1-1", "山田 太郎 様", "日本"};
    // The same country in Latin letters keeps the western order: person first, town with postcode
    // near the end.
    QTest::newRow("Japan, in Latin letters")
        << Person{"Hanako", "Sato", "1-1-1 Marunouchi", "", "Chiyoda-ku", "Tokyo", "", "100-0005",
                  "Japan"}
        << "GB"
        << QStringList{"Hanako Sato", "1-1-1 Marunouchi", "Chiyoda-ku", "Tokyo, 100-0005",
                       "JAPAN"};
    // At home in Britain every filled field has its own line. Only the post town and the postcode
    // are put in capitals, and there is no country line.
    QTest::newRow("Britain at home, the post town in capitals")
        << Person{"Ann", "Allen", "1 Lane", "Flat 2", "Upton", "Oxford", "Oxon", "ox1 1aa",
                  "United Kingdom"}
        << "GB"
        << QStringList{"Ann Allen", "1 Lane", "Flat 2", "Upton", "OXFORD", "Oxon", "OX1 1AA"};
    // An empty country takes the home country's form, with no country line.
    QTest::newRow("no country: the home country's form")
        << Person{"Ann", "Allen", "1 Lane", "", "", "Oxford", "", "OX1 1AA", ""} << "GB"
        << QStringList{"Ann Allen", "1 Lane", "OXFORD", "OX1 1AA"};
    // An unknown country prints each filled field on its own line and the country as held, not in
    // capitals.
    QTest::newRow("an unknown country prints as the book holds it")
        << Person{"Zed", "Nowhere", "1 Road", "", "", "Town", "", "999", "Atlantis"} << "GB"
        << QStringList{"Zed Nowhere", "1 Road", "Town", "999", "Atlantis"};
    // In Hungary the town comes before the street, and the postcode gets its own line.
    QTest::newRow("Hungary: the town before the street")
        << Person{"Anna", "Kovács", "Fő utca 1", "", "", "Budapest", "", "1011", "Hungary"}
        << "GB" << QStringList{"Anna Kovács", "Budapest", "Fő utca 1", "1011", "HUNGARY"};
}

// Addresses in their country's form, the country named in capitals at the
// foot unless it is the user's own.
void tst_labelsheets::addressForms()
{
    QFETCH(Person, person);
    QFETCH(QString, home);
    QFETCH(QStringList, lines);
    PostalAddress a;
    // Pointers in kColumns' order, so person[i] fills the matching field; the 9 is kColumns' size.
    QString *fields[] = {&a.firstName, &a.surname, &a.address1, &a.address2, &a.village,
                         &a.town,      &a.county,  &a.postCode, &a.country};
    for (int i = 0; i < 9; ++i)
        *fields[i] = person[i];
    QCOMPARE(AddressFormats::standard().lines(a, home), lines);
}

// The data file reads without a complaint and holds at least 40 countries,
// each name leading to one country only.
void tst_labelsheets::addressTableIsSound()
{
    // Read from the source tree beside the test data. The count compared below shows that
    // standard() holds as many countries as this file.
    QFile file(QStringLiteral(VARNEL_TEST_DATA "/../../resources/addresses/address-formats.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList errors;
    const AddressFormats table = AddressFormats::parse(QString::fromUtf8(file.readAll()), &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    QVERIFY(table.countries().size() >= 40);
    QCOMPARE(AddressFormats::standard().countries().size(), table.countries().size());
    QSet<QString> codes;
    for (const CountryFormat &c : table.countries()) {
        // Country codes must be unique.
        QVERIFY2(!codes.contains(c.code), qPrintable(c.code));
        codes.insert(c.code);
        QVERIFY(!c.names.isEmpty());
        // Each name of a country must lead through forCountry to that country's own entry.
        // "England" only has to lead to some entry.
        for (const QString &name : c.names)
            QVERIFY2(table.forCountry(name) && (table.forCountry(name) == table.forCode(c.code) ||
                                                 name == "England"),
                     qPrintable(c.code + ": " + name));
    }
}

// The built-in sheets print as they always have unless the country form is
// asked for; then their addresses take it too, at the same place.
void tst_labelsheets::builtInSheetsInCountryForm()
{
    QTemporaryDir dir;
    const QString book = makeBook(
        dir, {Person{"Claire", "Dubois", "12 rue de la Paix", "", "", "Paris", "", "75002",
                     "France"}});
    BookConnection connection;
    connection.setConnectionString(BookConnection::connectionStringFor(book));
    BookQuery query(&connection);
    query.setSelection(Selection::all());
    query.open();
    BookQueryDataSet data(&query);
    // By default a built-in sheet prints each stored field on its own line, as the book holds
    // them.
    auto report = LabelLayouts::make(LabelSheet::perSheet21(), &data);
    QVERIFY(report->run());
    const PreparedPage stored = report->preparedReport()->pages[0];
    QCOMPARE(textLines(stored),
             (QStringList{"Claire Dubois", "12 rue de la Paix", "Paris", "75002", "France"}));
    AddressStyle style;
    style.homeCode = "GB";
    // The style applied has only homeCode set, yet the next run prints country form; the first
    // text line must stay where it was.
    LabelLayouts::setAddressStyle(*LabelLayouts::addressMemo(*report), style);
    QVERIFY(report->run());
    const PreparedPage country = report->preparedReport()->pages[0];
    QCOMPARE(textLines(country),
             (QStringList{"Claire Dubois", "12 rue de la Paix", "75002 PARIS", "FRANCE"}));
    const auto firstLine = [](const PreparedPage &page) {
        for (const PreparedItem &item : page.items())
            if (item.kind == PreparedItem::TextLine)
                return item.rect.topLeft();
        return QPointF();
    };
    QCOMPARE(firstLine(country), firstLine(stored));
    style.countryForm = false;
    LabelLayouts::setAddressStyle(*LabelLayouts::addressMemo(*report), style);
    QVERIFY(report->run());
    // With countryForm off, the whole page compares equal to the stored one, so turning the form
    // off undoes it entirely.
    QCOMPARE(report->preparedReport()->pages[0], stored);
}

// A report on US Letter with outlines is saved and read back whole; an A4
// report without them is still written in the form older programs read.
void tst_labelsheets::savedReportKeepsPaperAndOutlines()
{
    PreparedReport report;
    report.paper = QSizeF(215.9, 279.4);
    report.title = "Labels";
    PreparedPage page;
    PreparedItem outline;
    outline.kind = PreparedItem::Outline;
    // The first label of the 30-label Letter sheet in tenths of a millimetre: 39.6875 = 0.15625
    // in, 127 = 0.5 in, 666.75 × 254 = 2.625 × 1 in, and a radius of 15.875 = 0.0625 in.
    outline.rect = QRectF(39.6875, 127, 666.75, 254);
    outline.radiusX = outline.radiusY = 15.875;
    page << outline;
    report.pages << page;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    report.save(buffer);
    // The two bytes at offset 8 must be \0\3 for this report; the A4 report below, without
    // outlines, must give \0\2.
    QCOMPARE(buffer.data().mid(8, 2), QByteArray("\0\3", 2));
    buffer.seek(0);
    const PreparedReport back = PreparedReport::load(buffer);
    // The loaded report compares equal, paper and outline radii included.
    QCOMPARE(back, report);
    QCOMPARE(back.paperWidthMm(), 215.9);

    report.paper = QSizeF(210, 297);
    // Turning the item into a FilledBox leaves the page with no outline.
    outline.kind = PreparedItem::FilledBox;
    report.pages[0].clear();
    report.pages[0] << outline;
    QBuffer a4;
    a4.open(QIODevice::ReadWrite);
    report.save(a4);
    QCOMPARE(a4.data().mid(8, 2), QByteArray("\0\2", 2));
    a4.seek(0);
    QCOMPARE(PreparedReport::load(a4).paper, QSizeF(210, 297));
}

// Reports > Address Labels > "Other Label Sheet...": a search finds L7163, a
// click on the drawing makes label 3 the first free one, and Preview shows
// the labels on the product's paper from there, two a person. The product
// then heads the list.
void tst_labelsheets::labelSheetsWindow()
{
    REQUIRE_LIBRARY();
    RunningProgram program;
    TfmHomeAddMain *main = program.mainWindow();
    // The sample book's row count, used for the expected page count.
    const int people = main->book()->query()->recordCount();
    QAction *command = named<QAction>(main, "miOtherLabelSheet");
    QVERIFY(command->isEnabled());
    command->trigger();
    auto *window = topLevel<TfmLabelSheets>("fmLabelSheets");
    QVERIFY(window->isVisible());
    // Typing into the search box refills the list. The 14-label A4 product must come first, be
    // current and become window->product().
    QTest::keyClicks(named<QLineEdit>(window, "edSearch"), "L7163");
    auto *list = named<QListWidget>(window, "lbProducts");
    QVERIFY(list->count() >= 1);
    QVERIFY(list->currentItem()->text().startsWith("Avery L7163"));
    QCOMPARE(window->product()->name(), QString("Avery L7163"));
    auto *drawing = named<LabelSheetDrawing>(window, "pbSheet");
    // A click at the centre of the drawn label 3 makes 3 the first free label.
    QTest::mouseClick(drawing, Qt::LeftButton, {}, drawing->labelRect(3).center().toPoint());
    QCOMPARE(named<QSpinBox>(window, "seFirst")->value(), 3);
    named<QSpinBox>(window, "seCopies")->setValue(2);
    named<QCheckBox>(window, "cbOutline")->setChecked(true);

    QString caption;
    int pages = 0;
    // The first lambda presses Preview; the second gets the preview window, reads its caption and
    // page count, and closes it.
    inCompletePreview([window] { QTest::mouseClick(named<QPushButton>(window, "btnPreview"), Qt::LeftButton); },
                      [&](TRpStandardPreview *preview) {
        caption = preview->windowTitle();
        pages = preview->pageCount();
        preview->close();
    });
    QCOMPARE(caption, QString("Address Labels (Avery L7163)"));
    // Two labels a person from label 3: 12 on the first sheet, then 14 a sheet.
    QCOMPARE(pages, 1 + (2 * people - 12 + 13) / 14);
    TReport *report = window->report();
    QCOMPARE(report->page().PaperSize, QSizeF(210, 297));
    // FirstPlace counts from zero, so label 3 shows as 2.
    QCOMPARE(report->placesUse().FirstPlace, 2);
    QCOMPARE(report->placesUse().Copies, 2);
    const PreparedPage &first = report->preparedReport()->pages[0];
    QCOMPARE(first.items().first().kind, PreparedItem::Outline);

    // Used lately: first in the list when nothing is searched for.
    named<QLineEdit>(window, "edSearch")->clear();
    // With the search cleared, the product used lately heads the list in bold, and the next item
    // is not bold.
    QVERIFY(list->item(0)->text().startsWith("Avery L7163"));
    QVERIFY(list->item(0)->font().bold());
    QVERIFY(!list->item(1)->font().bold());
    named<QPushButton>(window, "btnClose")->click();
    QVERIFY(!window->isVisible());
}

// Without gLabels' library the chooser lists nothing and says where the
// products come from; Preview does nothing.
void tst_labelsheets::chooserWithoutLibrary()
{
    SampleBook sample;
    // A default LabelLibrary has no templates, as when gLabels' data is not installed.
    const LabelLibrary none;
    TfmLabelSheets window(sample.reportData(), none);
    auto *notice = named<QLabel>(&window, "lbNotice");
    QVERIFY(!notice->isHidden());
    QVERIFY2(notice->text().contains("glabels-data"), qPrintable(notice->text()));
    QCOMPARE(named<QListWidget>(&window, "lbProducts")->count(), 0);
    QVERIFY(!window.product());
    // Preview with no product chosen builds no report.
    named<QPushButton>(&window, "btnPreview")->click();
    QVERIFY(!window.report());
}

// Reports > "Envelopes...": DL with a return address typed once; the
// preview is laid across, and the window opens with the same address the
// next time the program runs.
void tst_labelsheets::envelopesWindow()
{
    RunningProgram program;
    TfmHomeAddMain *main = program.mainWindow();
    named<QAction>(main, "miEnvelopes")->trigger();
    auto *window = topLevel<TfmEnvelopes>("fmEnvelopes");
    QVERIFY(window->isVisible());
    auto *size = named<QComboBox>(window, "cbSize");
    // DL is the size chosen when the window opens.
    QCOMPARE(size->currentData().toString(), QString("DL"));
    named<QCheckBox>(window, "cbReturnAddress")->setChecked(true);
    named<QPlainTextEdit>(window, "meReturnAddress")
        ->setPlainText("Jane Sender\n1 High Street\nOxford OX1 1AA");
    QStringList lines;
    inCompletePreview([window] { QTest::mouseClick(named<QPushButton>(window, "btnPreview"), Qt::LeftButton); },
                      [&](TRpStandardPreview *preview) {
        // The return address lines come first among the first page's text lines.
        lines = textLines(window->report()->preparedReport()->pages[0]);
        preview->close();
    });
    QCOMPARE(lines.mid(0, 3), (QStringList{"Jane Sender", "1 High Street", "Oxford OX1 1AA"}));
    // The DL page is laid across: 220 mm wide, 110 mm long, landscape.
    QCOMPARE(window->report()->page().paperWidth(), 220.0);
    QCOMPARE(window->report()->page().paperLength(), 110.0);
    QCOMPARE(window->report()->page().Orientation, QPageLayout::Landscape);

    BookQueryDataSet rows(main->book()->query());
    // A second window on the same book's rows must open with the return address and its tick box
    // as they were left.
    TfmEnvelopes again(&rows);
    QCOMPARE(named<QPlainTextEdit>(&again, "meReturnAddress")->toPlainText(),
             QString("Jane Sender\n1 High Street\nOxford OX1 1AA"));
    QVERIFY(named<QCheckBox>(&again, "cbReturnAddress")->isChecked());
}

// Reports > "Address Format...": the built-in sheets print as the book holds
// the addresses until the country form is turned on for them.
void tst_labelsheets::addressFormatWindow()
{
    RunningProgram program;
    TfmHomeAddMain *main = program.mainWindow();
    auto *labels21 = topLevel<TfmLabels>("fmLabels");
    // Runs the built-in report again and returns the three lines starting at the French street,
    // from whichever page holds them; an empty list if none does.
    const auto frenchLabel = [&] {
        labels21->report()->run();
        for (const PreparedPage &page : labels21->report()->preparedReport()->pages) {
            const QStringList lines = textLines(page);
            const int at = lines.indexOf("4 Rue des Lilas");
            if (at >= 0)
                return lines.mid(at, 3);
        }
        return QStringList();
    };
    // The sample book's French address.
    QCOMPARE(frenchLabel(), (QStringList{"4 Rue des Lilas", "Caen", "14000"}));
    // Queued with a zero timeout before the action is triggered, so it runs once control reaches
    // an event loop, by which time the trigger has opened the dialog. The home country is chosen
    // by its code.
    QTimer::singleShot(0, [] {
        auto *dialog = topLevel<TfmAddressFormat>("fmAddressFormat");
        auto *home = named<QComboBox>(dialog, "cbHomeCountry");
        home->setCurrentIndex(home->findData("GB"));
        named<QCheckBox>(dialog, "cbBuiltInSheets")->setChecked(true);
        named<QCheckBox>(dialog, "cbLetters")->setChecked(true);
        named<QPushButton>(dialog, "btnOK")->click();
    });
    named<QAction>(main, "miAddressFormat")->trigger();
    // After OK, the French label takes country form with FRANCE at the foot, and both settings are
    // stored.
    QCOMPARE(frenchLabel(), (QStringList{"4 Rue des Lilas", "14000 CAEN", "FRANCE"}));
    QVERIFY(PaperSettings::countryFormOnBuiltInSheets());
    QVERIFY(PaperSettings::countryFormInLetters());

    // The dialog must open with Letters still ticked. Unticking both options brings back the
    // stored form.
    QTimer::singleShot(0, [] {
        auto *dialog = topLevel<TfmAddressFormat>("fmAddressFormat");
        QVERIFY(named<QCheckBox>(dialog, "cbLetters")->isChecked());
        named<QCheckBox>(dialog, "cbBuiltInSheets")->setChecked(false);
        named<QCheckBox>(dialog, "cbLetters")->setChecked(false);
        named<QPushButton>(dialog, "btnOK")->click();
    });
    named<QAction>(main, "miAddressFormat")->trigger();
    QCOMPARE(frenchLabel(), (QStringList{"4 Rue des Lilas", "Caen", "14000"}));
    QVERIFY(!PaperSettings::countryFormInLetters());
}

// QTEST_MAIN supplies main(), which runs these slots. The moc include gives the class declared in
// this file its Q_OBJECT meta-object.
QTEST_MAIN(tst_labelsheets)
#include "tst_labelsheets.moc"
