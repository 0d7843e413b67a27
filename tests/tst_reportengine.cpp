/*
 * Tests the report engine in Qt Test slots, from unit arithmetic up to painted pixels and exported
 * PDFs. Most rows build a small report on a FakeDataSet and run it. They then read the prepared
 * pages back as text lines, boxes and frame lines with their rectangles in 0.1 mm units. Other
 * slots drive single pieces directly: the paginator, the expression parser, the line breaker, the
 * width fitter, the prepared-report file format, the painter and the PDF writer. GroupedReport and
 * the file helpers in the unnamed namespaces are shared by several slots, and each slot builds its
 * own data, so slots can run in any order.
 */
#include "FakeDataSet.h"
#include "platform/VarnelError.h"
#include "reports/PreparedReport.h"
#include "reports/Report.h"
#include "reports/ReportExpression.h"
#include "reports/ReportPagination.h"
#include "reports/ReportPainter.h"
#include "reports/ReportRichText.h"
#include "reports/ReportText.h"
#include "reports/ReportUnits.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <cstring>

namespace {

// Builds a font value for controls' setFont. The point size is set as a real number, so fractional
// sizes such as 10.1 survive.
FontValue fontOf(const QString &family, qreal pt, bool bold = false)
{
    FontValue f;
    f.font = QFont(family);
    f.font.setPointSizeF(pt);
    f.font.setBold(bold);
    return f;
}

// The same font turned into the engine's own font record, which is the key the metrics cache and
// the fitting functions take.
ReportFont reportFont(const QString &family, qreal pt, bool bold = false)
{
    return ReportFont::fromQFont(fontOf(family, pt, bold).font);
}

// Collects only the text lines of a page, in the order they were added, dropping boxes, frames,
// rich text and outlines. Comparisons of whole pages therefore check both content and print order.
QStringList textsOf(const PreparedPage &page)
{
    QStringList out;
    for (const PreparedItem &item : page.items())
        if (item.kind == PreparedItem::TextLine)
            out << item.text;
    return out;
}

// Returns the first text line whose text matches exactly, or nullptr when none does. Callers that
// only test presence compare the result with nullptr; callers that read rect first check it with
// QVERIFY.
const PreparedItem *findText(const PreparedPage &page, const QString &text)
{
    for (const PreparedItem &item : page.items())
        if (item.kind == PreparedItem::TextLine && item.text == text)
            return &item;
    return nullptr;
}

// The 21-per-sheet label page: three columns of seven labels.
PageGeometry labelSheet()
{
    // Margins are in millimetres. The paper size stays at PageGeometry's default, which the column
    // rows below take as 210 mm wide. That leaves 210 - 12 - 10 - 2 * 5 = 178 mm for three columns
    // of 59.333 mm each.
    PageGeometry g;
    g.topMargin = 18;
    g.bottomMargin = 10;
    g.leftMargin = 12;
    g.rightMargin = 10;
    g.columns = 3;
    g.columnSpace = 5;
    return g;
}

// A small report with a group on the surname's initial and one detail line,
// as the phone list has them, with the page footer numbering the pages.
struct GroupedReport
{
    // Owns the bands and controls that the pointers below point into. The struct must therefore
    // outlive every use of group, detail and footer.
    TReport report;
    TRpGroup *group;
    TRpBand *detail;
    TRpBand *footer;

    // The data set is not owned and must stay alive for every run. Band heights and control boxes
    // are in millimetres, and the group breaks whenever the first character of Surname changes.
    explicit GroupedReport(ReportDataSet *data)
    {
        report.setDataSet(data);
        auto *title = report.addBand(rbTitle, 7.938);
        title->addControl<TRpLabel>(64.558, 0.265, 60.854, 6.085)->setCaption("Title");
        auto *header = report.addBand(rbColumnHeader, 5.821);
        header->addControl<TRpLabel>(0.529, 0, 26.194, 4.498)->setCaption("Surname");
        // The same COPY expression as the group's key, so the header prints the initial that
        // started the group.
        group = report.addGroup("COPY(HomeQuery.Surname,1,1)", 4.763);
        auto *initial = group->addControl<TRpExpr>(0.529, 0.529, 46.302, 3.969);
        initial->setExpression("COPY(HomeQuery.Surname,1,1)");
        initial->setAutoSize(true);
        detail = report.addBand(rbDetail, 6.615);
        auto *surname = detail->addControl<TRpDBText>(0.529, 1.058, 20, 4.498);
        surname->setDataField("Surname");
        surname->setAutoSize(true);
        // The footer's system-data control is right-justified against the band rather than its own
        // box. Its right edge is expected at the page's right margin, 2000 units on the default
        // page.
        footer = report.addBand(rbPageFooter, 6.085);
        auto *number = footer->addControl<TRpSysData>(0, 0, 10, 3.969);
        number->setText("Page ");
        number->setAutoSize(true);
        number->setAlignment(taRightJustify);
        number->setAlignToBand(true);
    }
};

} // namespace

// Registered so QTest::addColumn and QFETCH can carry these engine types in data rows.
Q_DECLARE_METATYPE(PageGeometry)
Q_DECLARE_METATYPE(ReportFont)

class tst_reportengine : public QObject
{
    Q_OBJECT
private slots:
    // pageItemsReadBackExactly runs first and uses no report or data set, only PreparedPage
    // storage.
    void pageItemsReadBackExactly();
    void columnStarts_data();
    void columnStarts();
    void placement_data();
    void placement();
    void pageEvents();

    void expressions_data();
    void expressions();
    void expressionErrors_data();
    void expressionErrors();
    void memoMerge_data();
    void memoMerge();

    void wordWrap_data();
    void wordWrap();
    void lineCell();
    void metricsPerFont();
    void linesThatFit_data();
    void linesThatFit();
    void fitToWidth_data();
    void fitToWidth();
    void fitToWidthCuts();

    void groupsAndLastRow();
    void phoneListPagination();
    void printIfEmpty_data();
    void printIfEmpty();
    void pageFooterOnLastPage_data();
    void pageFooterOnLastPage();
    void stopBeforeNextRow();
    void streamedRunHandsOverEachPage();
    void secondRunRefused();
    void unknownFieldStopsTheRun();
    void textControlPlacement();
    void labelMemoLosesLinesThatDoNotFit();
    void fencedTextKeepsInside();
    void richTextCutAtBoxFoot();

    void saveLoadRoundTrip();
    void damagedFilesAreRefused();
    void reportsMadeElsewhere_data();
    void reportsMadeElsewhere();
    void richTextReadsNoFileItNames();
    void paintScalesAndSubtractsPrinterOffset();
    void pdfTextLandsWhereItWasPlaced();
    void pdfWriterLeavesNoHalfFile();
    void textTheFontLacksComesFromAFaceThatHas_data();
    void textTheFontLacksComesFromAFaceThatHas();
};

// Each row gives paper width, margins and gap in millimetres, and the expected left edges in whole
// 0.1 mm units.
void tst_reportengine::columnStarts_data()
{
    QTest::addColumn<qreal>("pageWidth");
    QTest::addColumn<qreal>("left");
    QTest::addColumn<qreal>("right");
    QTest::addColumn<int>("columns");
    QTest::addColumn<qreal>("space");
    QTest::addColumn<QList<int>>("starts");
    QTest::newRow("21 per sheet, 59.333 mm columns")
        << 210.0 << 12.0 << 10.0 << 3 << 5.0 << QList<int>{120, 120 + 643, 120 + 1286};
    // (210 - 15 - 10 - 25) / 2 = 80 mm columns, so column 2 starts at 15 + 80 + 25 = 120 mm = 1200
    // units.
    QTest::newRow("16 per sheet") << 210.0 << 15.0 << 10.0 << 2 << 25.0 << QList<int>{150, 1200};
    QTest::newRow("A5 diary, landscape")
        << 297.0 << 10.0 << 10.0 << 4 << 5.0 << QList<int>{100, 805, 1510, 2215};
    QTest::newRow("one column") << 210.0 << 10.0 << 10.0 << 1 << 0.0 << QList<int>{100};
}

void tst_reportengine::columnStarts()
{
    QFETCH(qreal, pageWidth);
    QFETCH(qreal, left);
    QFETCH(qreal, right);
    QFETCH(int, columns);
    QFETCH(qreal, space);
    QFETCH(QList<int>, starts);
    PageGeometry g;
    g.paperWidth = pageWidth;
    g.leftMargin = left;
    g.rightMargin = right;
    g.columns = columns;
    g.columnSpace = space;
    // Columns are numbered from 1, matching the column field of a placement.
    for (int c = 1; c <= columns; ++c)
        QCOMPARE(g.columnLeft(c), starts[c - 1]);
}

// Placements come out as "page.column@y" in 0.1 mm.
void tst_reportengine::placement_data()
{
    QTest::addColumn<PageGeometry>("geometry");
    QTest::addColumn<QList<qreal>>("heights");
    QTest::addColumn<QStringList>("expected");

    // The default page puts its first band at y 0 with 297 mm paper, so a 97 mm bottom margin
    // leaves a lower limit of exactly 200 mm.
    PageGeometry plain; // one column, lower limit 200 mm
    plain.bottomMargin = 97;
    // 150 + 50 = 200 mm ends exactly on the limit, and a band that ends on the limit stays on the
    // page.
    QTest::newRow("band exactly as tall as the space left stays")
        << plain << QList<qreal>{150, 50} << QStringList{"1.1@0", "1.1@1500"};
    QTest::newRow("0.1 mm taller moves on")
        << plain << QList<qreal>{150, 50.1} << QStringList{"1.1@0", "2.1@0"};
    // The lower limit of 200.04 mm leaves 50.04 mm after a 150 mm band. Only 50.0 mm of it counts,
    // so a 50.03 mm band no longer fits and moves on.
    PageGeometry offGrid = plain; // lower limit 200.04 mm
    offGrid.bottomMargin = 96.96;
    QTest::newRow("space left is taken on the 0.1 mm grid")
        << offGrid << QList<qreal>{150, 50.03} << QStringList{"1.1@0", "2.1@0"};
    // Each height is rounded to the 0.1 mm grid before y advances: 38.365 mm becomes 384 units and
    // 38.34 mm becomes 383, so the third band starts at 384 + 383 = 767.
    QTest::newRow("a band moves y by its height on the 0.1 mm grid")
        << plain << QList<qreal>{38.365, 38.34, 10} << QStringList{"1.1@0", "1.1@384", "1.1@767"};
    // A 250 mm band starting at 500 cannot fit on any page, so it is placed where y stands rather
    // than moved. The next band then goes to page 2.
    QTest::newRow("band taller than a page prints where it stands")
        << plain << QList<qreal>{50, 250, 10} << QStringList{"1.1@0", "1.1@500", "2.1@0"};

    PageGeometry twoColumns = plain;
    twoColumns.columns = 2;
    twoColumns.columnSpace = 10;
    // The 15 mm band fits between 1800 and 1950 in column 1 and stays there. The paginator keeps
    // no band with the one after it, so the next 60 mm band opens column 2 alone.
    QTest::newRow("group header alone at a column foot")
        << twoColumns << QList<qreal>{60, 60, 60, 15, 60}
        << QStringList{"1.1@0", "1.1@600", "1.1@1200", "1.1@1800", "1.2@0"};

    // The 18 mm top margin puts row 1 at 180, and each 38.365 mm row advances 384 units.
    QTest::newRow("five rows on a 3x7 sheet all in column 1")
        << labelSheet() << QList<qreal>(5, 38.365)
        << QStringList{"1.1@180", "1.1@564", "1.1@948", "1.1@1332", "1.1@1716"};
    // Seven rows fill a column: the seventh starts at 180 + 6 * 384 = 2484 and ends at 2868, and
    // an eighth would pass the 2870 limit. Row i therefore goes to page i / 21 + 1, column i % 21
    // / 7 + 1.
    QStringList sheet;
    for (int i = 0; i < 22; ++i)
        sheet << QStringLiteral("%1.%2@%3")
                     .arg(i / 21 + 1)
                     .arg(i % 21 / 7 + 1)
                     .arg(180 + i % 7 * 384);
    QTest::newRow("22 rows on a 3x7 sheet") << labelSheet() << QList<qreal>(22, 38.365) << sheet;

    // The lower limit is 297 - 10 - 227.277 = 59.723 mm. A 40.217 mm row starting at 10 mm ends at
    // 502 units, and a second would end near 904, so each row takes its own page.
    PageGeometry letter; // one letter per page: the footer takes most of it
    letter.topMargin = letter.bottomMargin = letter.leftMargin = letter.rightMargin = 10;
    letter.footerHeight = 227.277;
    QTest::newRow("a detail band and a tall footer: one row a page")
        << letter << QList<qreal>{40.217, 40.217} << QStringList{"1.1@100", "2.1@100"};
}

void tst_reportengine::placement()
{
    QFETCH(PageGeometry, geometry);
    QFETCH(QList<qreal>, heights);
    QFETCH(QStringList, expected);
    ReportPaginator pages(geometry, 0, 0);
    QStringList got;
    for (qreal h : heights) {
        const auto p = pages.placeBand(h);
        QCOMPARE(p.x, geometry.columnLeft(p.column));
        got << QStringLiteral("%1.%2@%3").arg(p.page).arg(p.column).arg(p.y);
    }
    QCOMPARE(got, expected);
}

// Title on page 1 only and above every column of it; column headers at the top
// of every column but the first of page 1; the footer at the lower limit.
void tst_reportengine::pageEvents()
{
    // The lower limit is 297 - 10 - 6.085 = 280.915 mm. The footer therefore starts at 2809, the
    // limit taken down onto the grid.
    PageGeometry g;
    g.topMargin = g.bottomMargin = 10;
    g.columns = 2;
    g.footerHeight = 6.085;
    QStringList log;
    ReportPaginator::Listener l;
    // The listener's callbacks append to one log, so the test checks both what the paginator
    // reports and the order of its events interleaved with the placements.
    l.pageBegun = [&](int page) { log << QStringLiteral("begin %1").arg(page); };
    // footer is the flag passed for that page. For the last page it is the value handed to finish,
    // which is why page 2 logs 0.
    l.pageFinished = [&](int page, int top, bool footer) {
        log << QStringLiteral("finish %1 footer@%2 %3").arg(page).arg(top).arg(footer);
    };
    l.columnHeader = [&](const ReportPaginator::Placement &p) {
        log << QStringLiteral("header %1.%2@%3").arg(p.page).arg(p.column).arg(p.y);
    };
    // The two heights reserve room for the title and column header. The paginator itself reports a
    // column header only for columns after the first on page 1 and for every column of later
    // pages. The test places page 1's first header as an ordinary band.
    ReportPaginator pages(g, 7.938, 5.821, l);
    auto place = [&](qreal h) {
        const auto p = pages.placeBand(h);
        log << QStringLiteral("band %1.%2@%3").arg(p.page).arg(p.column).arg(p.y);
    };
    place(7.938); // title
    place(5.821); // column header, page 1 column 1
    // The title rounds to 79 units and the header to 58, so this band starts at 100 + 79 + 58 =
    // 237 and ends at 2237.
    place(200);
    // 2237 + 2000 passes 2809, so the band moves to column 2. There the header goes under the
    // title at 179, and the band follows at 237.
    place(200); // column 2 of page 1: below the title, under its header
    place(200); // page 2
    // Closes the last page. Passing false is what makes page 2's finish event carry no footer.
    pages.finish(false);
    QCOMPARE(log,
             (QStringList{"begin 1", "band 1.1@100", "band 1.1@179", "band 1.1@237",
                          "header 1.2@179", "band 1.2@237", "finish 1 footer@2809 1", "begin 2",
                          "header 2.1@100", "band 2.1@158", "finish 2 footer@2809 0"}));
}

void tst_reportengine::expressions_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("value");
    // The fake row has a null Cell and a 300-character Notes, so the null-to-empty and the
    // 255-character cut rows both have data to work on.
    QTest::newRow("field") << "Surname"
                           << "Allen";
    QTest::newRow("field in other case") << "sUrNaMe"
                                         << "Allen";
    QTest::newRow("data set prefix") << "HomeQuery.Surname"
                                     << "Allen";
    QTest::newRow("prefix in other case") << "homequery.surname"
                                          << "Allen";
    QTest::newRow("brackets with a blank") << "[Work Tel]"
                                           << "0123";
    QTest::newRow("prefix and brackets") << "HomeQuery.[work tel]"
                                         << "0123";
    QTest::newRow("null field is empty") << "Cell"
                                         << "";
    QTest::newRow("literal") << "', '"
                             << ", ";
    // Blanks around the operands and around the whole expression are ignored.
    QTest::newRow("join with blanks around") << " Surname +', '+ Firstname "
                                             << "Allen, Ann";
    QTest::newRow("join with a null") << "'T: '+Cell+'; Cel: '"
                                      << "T: ; Cel: ";
    // COPY counts from 1: start 1, count 1 on "Allen" gives "A".
    QTest::newRow("COPY first char") << "COPY(HomeQuery.Surname,1,1)"
                                     << "A";
    QTest::newRow("copy in lower case") << "copy(Surname, 2, 3)"
                                        << "lle";
    // Start 4 with count 10 runs past the end of "Allen" and keeps only the remaining "en".
    QTest::newRow("COPY past the end") << "COPY(Surname,4,10)"
                                       << "en";
    QTest::newRow("COPY start beyond text") << "COPY(Surname,9,1)"
                                            << "";
    QTest::newRow("COPY count 0") << "COPY(Surname,1,0)"
                                  << "";
    QTest::newRow("COPY of empty") << "COPY(Cell,1,1)"
                                   << "";
    // COPY works on the joined "AnnAllen": three characters from the third give "nAl".
    QTest::newRow("COPY of a join") << "COPY(Firstname+Surname,3,3)"
                                    << "nAl";
    QTest::newRow("255 cut of a field") << "Notes" << QString(255, 'x');
    // The cut applies to the joined result, not each operand: 2 + 300 characters are cut to "ab"
    // plus 253.
    QTest::newRow("255 cut of a join") << "'ab'+Notes"
                                       << "ab" + QString(253, 'x');
}

void tst_reportengine::expressions()
{
    QFETCH(QString, expression);
    QFETCH(QString, value);
    FakeDataSet data({"Surname", "Firstname", "Work Tel", "Cell", "Notes"},
                     {{"Allen", "Ann", "0123", QVariant(), QString(300, 'x')}});
    // Evaluation reads the current row, so the data set must be positioned on it first.
    data.first();
    const ReportExpression e = ReportExpression::parse(expression);
    // Field names are checked against the data set before evaluation, the same order a run uses.
    e.checkFields(data);
    QCOMPARE(e.evaluate(&data), value);
    // Without a data set every field yields empty. Only expressions holding a quoted literal then
    // give non-empty text; for example, "'T: '+Cell+'; Cel: '" still gives "T: ; Cel: ".
    QCOMPARE(e.evaluate(nullptr).isEmpty(), !expression.contains('\''));
}

void tst_reportengine::expressionErrors_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("message");
    // Only a substring of the message is compared, so the data set's name and any wording around
    // it may vary.
    QTest::newRow("unknown field") << "Surnam"
                                   << "HomeQuery: Field 'Surnam' not found";
    QTest::newRow("other data set") << "Other.Surname"
                                    << "Unknown data set 'Other'";
    QTest::newRow("unterminated literal") << "'abc"
                                          << "unterminated string";
    QTest::newRow("unknown function") << "UPPER(Surname)"
                                      << "unknown function 'UPPER'";
    QTest::newRow("missing operand") << "Surname +"
                                     << "operand expected";
    QTest::newRow("COPY short of arguments") << "COPY(Surname,1)"
                                             << "',' expected";
    QTest::newRow("empty") << ""
                           << "empty expression";
    QTest::newRow("COPY start not a number") << "COPY(Surname,Surname,1)"
                                             << "'Allen' is not a valid integer value";
}

void tst_reportengine::expressionErrors()
{
    QFETCH(QString, expression);
    QFETCH(QString, message);
    FakeDataSet data = FakeDataSet::ofSurnames({"Allen"});
    data.first();
    // Parsing, checking and evaluating all sit in one try. The test accepts the error from
    // whichever step raises it, and fails only if all three pass.
    try {
        const ReportExpression e = ReportExpression::parse(expression);
        e.checkFields(data);
        e.evaluate(&data);
        QFAIL("no error");
    } catch (const VarnelError &error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
}

void tst_reportengine::memoMerge_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("removeBlank");
    QTest::addColumn<QStringList>("merged");
    // In the fake row only Address1 has a value. The first line thus merges to a single blank
    // between two empty fields, and the third to nothing.
    const QStringList address{"{Firstname +' '+Surname}", "{Address1}", "{Town}"};
    // RemoveBlankLines drops only lines that merge to the empty string. The line of one blank
    // counts as content and stays.
    QTest::newRow("two empty fields leave a blank line; an empty field goes")
        << address << true << QStringList{" ", "Lane 1"};
    QTest::newRow("without RemoveBlankLines every line stays")
        << address << false << QStringList{" ", "Lane 1", ""};
    // Adjacent expressions join with no separator, and literal text outside braces is copied as it
    // stands.
    QTest::newRow("fixed text around and between expressions")
        << QStringList{"Dear {Firstname}{Address1}, at {Town}!"} << true
        << QStringList{"Dear Lane 1, at !"};
    // An opening brace with no closing one on the same line, or a closing one before any opening,
    // stays as literal text.
    QTest::newRow("a brace without its pair is text")
        << QStringList{"{Address1} {Town", "}x{"} << true << QStringList{"Lane 1 {Town", "}x{"};
}

void tst_reportengine::memoMerge()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, removeBlank);
    QFETCH(QStringList, merged);
    FakeDataSet data({"Firstname", "Surname", "Address1", "Town"},
                     {{QVariant(), QVariant(), "Lane 1", QVariant()}});
    data.first();
    QVector<ReportMemoLine> parsed;
    for (const QString &l : lines)
        parsed << ReportMemoLine::parse(l);
    QCOMPARE(mergeMemoLines(parsed, removeBlank, &data), merged);
}

void tst_reportengine::wordWrap_data()
{
    QTest::addColumn<QString>("text");
    // The box width is the measured width of this string in the same font, so a row can say the
    // box is exactly as wide as some text.
    QTest::addColumn<QString>("boxFits"); // the box is exactly as wide as this text
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits exactly") << "aaa bbb"
                                  << "aaa bbb" << true << QStringList{"aaa bbb"};
    QTest::newRow("word that does not fit starts the next line")
        << "aaa bbb ccc"
        << "aaa bbb" << true << QStringList{"aaa bbb", "ccc"};
    // "well-known" is wider than the box, so the line breaks after the hyphen. "known" then fits
    // by itself, and "fact" starts a new line.
    QTest::newRow("break after a hyphen")
        << "well-known fact"
        << "well-kn" << true << QStringList{"well-", "known", "fact"};
    // A word wider than the box is split into the longest runs of characters that fit, here three.
    // The following word still starts its own line.
    QTest::newRow("word wider than the box breaks between characters")
        << "abcdefgh xy"
        << "abc" << true << QStringList{"abc", "def", "gh", "xy"};
    // Both "\n" and "\r\n" split, even though the box is wide enough for all three words on one
    // line.
    QTest::newRow("line breaks always split")
        << "one\ntwo\r\nthree"
        << "one two three" << true << QStringList{"one", "two", "three"};
    // With wrapping off, a box narrower than one letter still leaves the line whole.
    QTest::newRow("no word wrap keeps lines whole") << "aaa bbb ccc"
                                                    << "a" << false << QStringList{"aaa bbb ccc"};
}

void tst_reportengine::wordWrap()
{
    QFETCH(QString, text);
    QFETCH(QString, boxFits);
    QFETCH(bool, wrap);
    QFETCH(QStringList, lines);
    const ReportFontMetrics &m = ReportFontMetrics::of(reportFont("Arial", 10));
    QCOMPARE(breakTextIntoLines(text, wrap, m.width(boxFits), m), lines);
}

void tst_reportengine::lineCell()
{
    // Arial's cell is (usWinAscent 1854 + usWinDescent 434) / 2048 em.
    const ReportFontMetrics &m = ReportFontMetrics::of(reportFont("Arial", 10));
    QVERIFY(m.cellFromOs2Table());
    // Both sides are scaled by 1000 and rounded, so the cell and ascent must agree to three
    // decimals of a unit rather than to the last bit.
    QCOMPARE(qRound(m.lineHeight() * 1000),
             qRound(ReportUnits::fromPoints(10 * 2288.0 / 2048) * 1000));
    QCOMPARE(qRound(m.ascent() * 1000), qRound(ReportUnits::fromPoints(10 * 1854.0 / 2048) * 1000));
    // The measuring font is really the metric-compatible one, not a fallback:
    // "Arial" text is as wide as Liberation Sans text.
    const ReportFontMetrics &lib = ReportFontMetrics::of(reportFont("Liberation Sans", 10));
    QCOMPARE(m.width("Allen, Ann"), lib.width("Allen, Ann"));
    QVERIFY(m.width("Allen, Ann") > 0);
}

// Metrics are kept per font: a face named in another case shares them, any
// other difference gets its own.
void tst_reportengine::metricsPerFont()
{
    const ReportFont base = reportFont("Arial", 10);
    // The cache hands out references. The test compares addresses to tell a shared entry from a
    // new one.
    const ReportFontMetrics *m = &ReportFontMetrics::of(base);
    ReportFont same = base;
    same.family = "ARIAL";
    QCOMPARE(&ReportFontMetrics::of(same), m);
    // Each change must give a different entry, and looking the changed font up twice must give the
    // same entry both times.
    const auto differs = [&](const char *what, auto change) {
        ReportFont other = base;
        change(other);
        QVERIFY2(&ReportFontMetrics::of(other) != m, what);
        QCOMPARE(&ReportFontMetrics::of(other), &ReportFontMetrics::of(other));
    };
    differs("size", [](ReportFont &f) { f.pointSize = 10.1; });
    differs("weight", [](ReportFont &f) { f.weight = QFont::Bold; });
    differs("italic", [](ReportFont &f) { f.italic = true; });
    differs("underline", [](ReportFont &f) { f.underline = true; });
    differs("strike-out", [](ReportFont &f) { f.strikeOut = true; });
    differs("face", [](ReportFont &f) { f.family = "Times New Roman"; });
    // The bold face is measured as its own font and comes out wider.
    QVERIFY(ReportFontMetrics::of(reportFont("Arial", 10, true)).width("Allen") > m->width("Allen"));
}

void tst_reportengine::linesThatFit_data()
{
    QTest::addColumn<ReportFont>("font");
    QTest::addColumn<qreal>("boxHeightMm");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("fit");
    // One 10 pt line is 10 * 2288 / 2048 = 11.17 pt, about 3.94 mm. 28.840 mm holds 7.3 such
    // lines, so 7 of the 8 fit.
    QTest::newRow("Arial 10 in the 28.840 mm address block")
        << reportFont("Arial", 10) << 28.840 << 8 << 7;
    QTest::newRow("Arial 12 in the 37.571 mm label memo")
        << reportFont("Arial", 12) << 37.571 << 8 << 7;
    // 37.571 mm would hold 9 lines of 3.94 mm, but only 8 are asked for, so the count is capped at
    // 8.
    QTest::newRow("Arial 10 in the 37.571 mm label memo")
        << reportFont("Arial", 10) << 37.571 << 8 << 8;
    QTest::newRow("Arial 10 in the 47.184 mm diary memo")
        << reportFont("Arial", 10) << 47.184 << 10 << 10;
    QTest::newRow("Times New Roman 12 bold in the address block")
        << reportFont("Times New Roman", 12, true) << 28.840 << 7 << 6;
    // 3 mm is less than one 3.94 mm line, so not even the first line fits.
    QTest::newRow("a box lower than one line") << reportFont("Arial", 10) << 3.0 << 2 << 0;
}

void tst_reportengine::linesThatFit()
{
    QFETCH(ReportFont, font);
    QFETCH(qreal, boxHeightMm);
    QFETCH(int, lines);
    QFETCH(int, fit);
    const ReportFontMetrics &m = ReportFontMetrics::of(font);
    // The line height and the box height are both in units here, and the box height is converted
    // from millimetres first.
    QCOMPARE(fittingLineCount(m.lineHeight(), ReportUnits::fromMm(boxHeightMm), lines), fit);
}

void tst_reportengine::fitToWidth_data()
{
    QTest::addColumn<qreal>("points");
    // The room is the line's measured width at its own size times this share. A share of 0.9 thus
    // needs roughly 9 pt where the line was set at 10 pt.
    QTest::addColumn<qreal>("share");          // the room, as a share of the line's width
    QTest::addColumn<qreal>("expectedPoints"); // the size it is printed in
    QTest::addColumn<bool>("cut");
    QTest::newRow("fits exactly") << 10.0 << 1.0 << 10.0 << false;
    QTest::newRow("a tenth too wide") << 10.0 << 0.9 << 9.0 << false;
    QTest::newRow("set at 70%") << 10.0 << 0.7 << 7.0 << false;
    // 70% of 10 pt is the floor. At 0.69 even 7 pt is too wide, so the line stays at 7 pt and is
    // cut.
    QTest::newRow("below 70%: cut at 70%") << 10.0 << 0.69 << 7.0 << true;
    QTest::newRow("9 pt down to 6.3") << 9.0 << 0.7 << 6.3 << false;
    // 70% of 8 pt would be 5.6, but 6 pt is the floor. A share of 0.76 needs about 6.08 pt, so 6.0
    // pt fits without a cut.
    QTest::newRow("8 pt no further than 6") << 8.0 << 0.76 << 6.0 << false;
    QTest::newRow("8 pt cut at 6") << 8.0 << 0.72 << 6.0 << true;
    // A 6 pt line cannot shrink at all and is cut at its own size. A 5 pt line is not raised to
    // the 6 pt floor either.
    QTest::newRow("6 pt keeps its size") << 6.0 << 0.9 << 6.0 << true;
    QTest::newRow("5 pt keeps its size") << 5.0 << 0.9 << 5.0 << true;
}

// A line too wide for its room is set smaller, in whole tenths of a point,
// down to 70% of its size and never below 6 pt; only then is it cut, as late
// as the room allows, and ended with "...".
void tst_reportengine::fitToWidth()
{
    QFETCH(qreal, points);
    QFETCH(qreal, share);
    QFETCH(qreal, expectedPoints);
    QFETCH(bool, cut);
    // A long bold line with hyphens, so cuts can land inside words and near hyphens.
    const QString line = "Christopher-Jonathan Aontgomery-Fitzwilliam";
    const ReportFont font = reportFont("Arial", points, true);
    // The room is derived from the line's own width, so the rows depend only on the share and not
    // on the installed face.
    const qreal room = ReportFontMetrics::of(font).width(line) * share;

    const FittedLine fitted = fitLineToWidth(line, font, room);
    QCOMPARE(fitted.font.pointSize, expectedPoints);
    QCOMPARE(fitted.font.family, font.family);
    QCOMPARE(fitted.font.weight, font.weight);
    const ReportFontMetrics &m = ReportFontMetrics::of(fitted.font);
    // The tolerance absorbs rounding between the width the fitter measured and the one measured
    // here.
    QVERIFY(m.width(fitted.text) <= room + 1e-6);
    if (!cut) {
        QCOMPARE(fitted.text, line);
        return;
    }
    QVERIFY2(fitted.text.endsWith("..."), qPrintable(fitted.text));
    const QString kept = fitted.text.chopped(3);
    QVERIFY(!kept.isEmpty());
    QVERIFY(line.startsWith(kept));
    // The cut is as late as the room allows: keeping one more character before "..." must no
    // longer fit.
    QVERIFY(m.width(line.left(kept.size() + 1) + "...") > room);
}

// The cut leaves no blank before the ellipsis, and a room too small even for
// "..." gets what of it fits.
void tst_reportengine::fitToWidthCuts()
{
    const ReportFont font = reportFont("Arial", 10);
    // 7 pt is 70% of 10 pt, the smallest size a 10 pt line is set in before it is cut.
    const ReportFont smallest = reportFont("Arial", 7);
    const ReportFontMetrics &m = ReportFontMetrics::of(smallest);
    const QString line = "Flat 3 Harbour View Quay Street";
    // The room just fits "Flat 3 ..." at 7 pt. The result drops the blank before the ellipsis
    // rather than fitting another character.
    FittedLine fitted = fitLineToWidth(line, font, m.width("Flat 3 ...") + 0.01);
    QCOMPARE(fitted.text, QString("Flat 3..."));
    QCOMPARE(fitted.font, smallest);

    // Room for ".." but not "..." keeps the part of the ellipsis that fits; zero room leaves an
    // empty string.
    fitted = fitLineToWidth(line, font, m.width("..") + 0.01);
    QCOMPARE(fitted.text, QString(".."));
    fitted = fitLineToWidth(line, font, 0);
    QCOMPARE(fitted.text, QString());
}

void tst_reportengine::groupsAndLastRow()
{
    // The group key is compared case for case, so "adams" forms a group of its own under "a"
    // between the A and B groups.
    FakeDataSet data = FakeDataSet::ofSurnames({"Allen", "adams", "Baker"});
    GroupedReport r(&data);
    QVERIFY(r.report.run());
    const auto out = r.report.preparedReport();
    // With one page and LastPageFooter off, that page is also the last page and gets no footer
    // text.
    QCOMPARE(out->pages.size(), 1);
    // Exact comparison: "a" is a group of its own. No footer on the last page
    // without LastPageFooter.
    QCOMPARE(textsOf(out->pages[0]),
             (QStringList{"Title", "Surname", "A", "Allen", "a", "adams", "B", "Baker"}));
    // After the run the data set stands past its last row, index 2. first was called once at the
    // start, and controls were disabled once and enabled once around the run.
    QVERIFY(data.eof());
    QCOMPARE(data.row(), 2);
    QCOMPARE(data.firstCalls, 1);
    QCOMPARE(data.disableCalls, 1);
    QCOMPARE(data.enableCalls, 1);
}

// 40 people of one initial on the phone list's page: 38 rows on page 1 under
// the title, the column header and one group header; 2 on page 2 under the
// column header alone; the footer on both, ending at the right margin.
void tst_reportengine::phoneListPagination()
{
    // Forty names with the same initial give one group header on page 1. None is printed on page
    // 2, because the group does not change there.
    QStringList names;
    for (int i = 1; i <= 40; ++i)
        names << QStringLiteral("Smith%1").arg(i, 2, 10, QLatin1Char('0'));
    FakeDataSet data = FakeDataSet::ofSurnames(names);
    GroupedReport r(&data);
    r.report.setOptions(LastPageFooter);
    QVERIFY(r.report.run());
    const auto out = r.report.preparedReport();
    QCOMPARE(out->pages.size(), 2);
    auto rows = [](const PreparedPage &p) {
        return textsOf(p).filter(QRegularExpression("^Smith")).size();
    };
    // Rows start at 285 and each 6.615 mm row advances 66 units. Thirty-eight rows end at 285 + 38
    // * 66 = 2793, within the footer top of 2809, and a thirty-ninth would pass it.
    QCOMPARE(rows(out->pages[0]), 38);
    QCOMPARE(rows(out->pages[1]), 2);
    QCOMPARE(textsOf(out->pages[1]), (QStringList{"Surname", "Smith39", "Smith40", "Page 2"}));

    // The title band starts at the 100-unit top margin, and its label sits 0.265 mm = 2.65 units
    // lower.
    QCOMPARE(findText(out->pages[0], "Title")->rect.top(), 100 + 2.65);
    QCOMPARE(findText(out->pages[0], "Surname")->rect.top(), 179.0);
    // The 58-unit column header puts the group band at 237, and its control adds 0.529 mm = 5.29
    // units.
    QCOMPARE(findText(out->pages[0], "S")->rect.top(), 237 + 5.29);
    // The group band's 4.763 mm rounds to 48 units, so the first detail band starts at 285 and its
    // text 10.58 units lower.
    QCOMPARE(findText(out->pages[0], "Smith01")->rect.top(), 285 + 10.58);
    // Page 2 has no title, so the column header takes the top margin, and rows start 58 units
    // below it at 158.
    QCOMPARE(findText(out->pages[1], "Surname")->rect.top(), 100.0);
    QCOMPARE(findText(out->pages[1], "Smith39")->rect.top(), 158 + 10.58);
    // LastPageFooter makes both pages carry the footer, each numbering its own page. The footer is
    // right-aligned to the band, so it ends at the 2000-unit right margin.
    for (int p = 0; p < 2; ++p) {
        const PreparedItem *footer = findText(out->pages[p], QStringLiteral("Page %1").arg(p + 1));
        QVERIFY(footer);
        QCOMPARE(footer->rect.top(), 2809.0);
        QVERIFY(qAbs(footer->rect.right() - 2000) < 1e-6);
    }
}

void tst_reportengine::printIfEmpty_data()
{
    QTest::addColumn<bool>("printIfEmpty");
    QTest::addColumn<bool>("closed");
    // An empty list in this column means the run must produce no page at all.
    QTest::addColumn<QStringList>("texts"); // empty: no page at all
    // The memo keeps its line of one blank and drops the empty one; the title
    // prints, the column header does not.
    const QStringList onePage{"Title", " ", "T: "};
    QTest::newRow("empty, PrintIfEmpty") << true << false << onePage;
    QTest::newRow("empty, no PrintIfEmpty") << false << false << QStringList();
    QTest::newRow("closed, PrintIfEmpty") << true << true << onePage;
    QTest::newRow("closed, no PrintIfEmpty") << false << true << QStringList();
}

void tst_reportengine::printIfEmpty()
{
    QFETCH(bool, printIfEmpty);
    QFETCH(bool, closed);
    QFETCH(QStringList, texts);
    FakeDataSet data = FakeDataSet::ofSurnames({});
    // A closed data set is made inactive rather than left without rows.
    data.active = !closed;
    TReport report;
    report.setDataSet(&data);
    report.setPrintIfEmpty(printIfEmpty);
    report.addBand(rbTitle, 8)->addControl<TRpLabel>(0, 0, 50, 5)->setCaption("Title");
    report.addBand(rbColumnHeader, 8)->addControl<TRpLabel>(0, 0, 50, 5)->setCaption("Header");
    // With PrintIfEmpty the detail band still prints once on an empty or closed data set, with
    // every field empty.
    auto *detail = report.addBand(rbDetail, 30);
    auto *memo = detail->addControl<TRpExprMemo>(0, 0, 40, 20);
    // The first line merges to "" and is dropped. The second merges to a single blank and stays,
    // which gives the " " in the expected texts.
    memo->setLines({"{Surname}", "{Surname +' '+Surname}"});
    memo->setRemoveBlankLines(true);
    memo->setAutoSize(true);
    detail->addControl<TRpLabel>(0, 25, 20, 5)->setCaption("T: ");
    QVERIFY(report.run());
    const auto out = report.preparedReport();
    QCOMPARE(out->pages.size(), texts.isEmpty() ? 0 : 1);
    if (!texts.isEmpty())
        QCOMPARE(textsOf(out->pages[0]), texts);
    // A closed data set is not touched.
    QCOMPARE(data.firstCalls, closed ? 0 : 1);
    QCOMPARE(data.disableCalls, closed ? 0 : 1);
}

void tst_reportengine::pageFooterOnLastPage_data()
{
    QTest::addColumn<bool>("lastPageFooter");
    QTest::newRow("LastPageFooter") << true;
    QTest::newRow("no LastPageFooter") << false;
}

void tst_reportengine::pageFooterOnLastPage()
{
    QFETCH(bool, lastPageFooter);
    // Forty-five identical names fill page 1 with 38 rows and leave 7 for page 2.
    FakeDataSet data = FakeDataSet::ofSurnames(QStringList(45, "Smith"));
    GroupedReport r(&data);
    r.report.setOptions(lastPageFooter ? TRpOptions(LastPageFooter) : TRpOptions());
    // pageFinished is emitted for every page whether or not the footer prints on it. Its first
    // argument is the page number.
    QSignalSpy finished(&r.report, &TCustomReport::pageFinished);
    QVERIFY(r.report.run());
    const auto out = r.report.preparedReport();
    QCOMPARE(out->pages.size(), 2);
    QVERIFY(findText(out->pages[0], "Page 1"));
    QCOMPARE(findText(out->pages[1], "Page 2") != nullptr, lastPageFooter);
    QCOMPARE(finished.size(), 2);
    QCOMPARE(finished.at(1).at(0).toInt(), 2);
}

// A run with a sink hands over each page as it is finished, footer and all,
// and keeps none: the pages it hands over are those a run that keeps them has.
void tst_reportengine::streamedRunHandsOverEachPage()
{
    // Two initials and 95 rows take three pages, so the run's middle page is both finished and
    // handed over mid-run.
    FakeDataSet data = FakeDataSet::ofSurnames(QStringList(45, "Smith") + QStringList(50, "Toms"));
    GroupedReport r(&data);
    r.report.setOptions(LastPageFooter);
    QVERIFY(r.report.run());
    // The first run keeps its pages, so the streamed run below can be compared with it page for
    // page.
    const auto kept = r.report.preparedReport();
    QCOMPARE(kept->pages.size(), 3);

    QList<PreparedPage> handed;
    QList<int> numbers, finishedBefore;
    QSignalSpy finished(&r.report, &TCustomReport::pageFinished);
    // The sink gets each page and its 1-based number. It records how many pageFinished signals
    // came before, which shows the page is handed over before its signal.
    QVERIFY(r.report.run([&](const PreparedPage &page, int number) {
        handed << page;
        numbers << number;
        finishedBefore << int(finished.size());
    }));
    QCOMPARE(numbers, (QList<int>{1, 2, 3}));
    QCOMPARE(finishedBefore, (QList<int>{0, 1, 2})); // each page before its signal
    // The streamed pages must equal those kept by the ordinary run, footers and group headers
    // included.
    QCOMPARE(handed, QList<PreparedPage>(kept->pages.begin(), kept->pages.end()));
    QVERIFY(findText(handed[2], "Page 3"));
    // A run given a sink keeps no pages of its own.
    QVERIFY(r.report.preparedReport()->pages.isEmpty());
}

// The run lets Qt deliver pending events between rows: a stop queued before it
// starts arrives after the first row, and the run prints no other.
void tst_reportengine::stopBeforeNextRow()
{
    FakeDataSet data = FakeDataSet::ofSurnames({"Allen", "Baker", "Clark", "Dent", "Eve"});
    GroupedReport r(&data);
    r.report.setOptions(LastPageFooter);
    QList<int> progress;
    connect(&r.report, &TCustomReport::progress, this, [&](int p) { progress << p; });
    // The stop is queued before the run starts. It can only reach the report while the run
    // processes pending events, which happens after a row.
    QMetaObject::invokeMethod(&r.report, "stop", Qt::QueuedConnection);
    QVERIFY(r.report.run());
    const auto out = r.report.preparedReport();
    QCOMPARE(out->pages.size(), 1);
    QCOMPARE(textsOf(out->pages[0]), (QStringList{"Title", "Surname", "A", "Allen", "Page 1"}));
    // Progress is reported before the first row and after each row as a percentage of the five
    // rows. The stop after the first row thus leaves 0 and 20.
    QCOMPARE(progress, (QList<int>{0, 20}));
    // Controls are enabled again even though the run ended early.
    QCOMPARE(data.enableCalls, 1);

    // The stop belongs to that run only.
    progress.clear();
    // A stop does not carry over, so a fresh run prints all five rows and reports 0 to 100 in
    // steps of 20.
    QVERIFY(r.report.run());
    QCOMPARE(progress, (QList<int>{0, 20, 40, 60, 80, 100}));
}

void tst_reportengine::secondRunRefused()
{
    FakeDataSet data = FakeDataSet::ofSurnames({"Allen", "Baker"});
    GroupedReport r(&data);
    QList<bool> inner;
    std::shared_ptr<const PreparedReport> during;
    // The handler runs inside the outer run, so each call tries a nested run and samples the
    // prepared report.
    connect(&r.report, &TCustomReport::progress, this, [&](int) {
        QVERIFY(r.report.isRunning());
        inner << r.report.run();
        during = r.report.preparedReport();
    });
    QVERIFY(r.report.run());
    // Two rows give three progress signals, before the first row and after each. Every nested run
    // is refused with false.
    QCOMPARE(inner, (QList<bool>{false, false, false}));
    // The prepared report handed out mid-run is the same shared object the finished run leaves.
    QCOMPARE(during, r.report.preparedReport());
    QCOMPARE(textsOf(r.report.preparedReport()->pages[0]),
             (QStringList{"Title", "Surname", "A", "Allen", "B", "Baker"}));
    QCOMPARE(data.firstCalls, 1);
    QVERIFY(!r.report.isRunning());
}

void tst_reportengine::unknownFieldStopsTheRun()
{
    FakeDataSet data = FakeDataSet::ofSurnames({"Allen"});
    GroupedReport r(&data);
    // The misspelt field sits beside the good one in the detail band. Field checking therefore
    // fails before any row is printed.
    auto *wrong = r.detail->addControl<TRpDBText>(50, 0, 20, 5);
    wrong->setDataField("Surnam");
    QVERIFY_THROWS_EXCEPTION(VarnelError, r.report.run());
    QVERIFY(!r.report.isRunning());
    // The failed run still re-enables whatever it disabled, so the two counts stay in step.
    QCOMPARE(data.disableCalls, data.enableCalls);
    // Field names match case-insensitively, so the corrected control prints "Allen" beside the
    // original.
    wrong->setDataField("SURNAME");
    QVERIFY(r.report.run());
    QCOMPARE(textsOf(r.report.preparedReport()->pages[0]).count("Allen"), 2);
}

// One band at (100, 100) units, 190 mm wide, with a control of each kind of
// placement.
void tst_reportengine::textControlPlacement()
{
    FakeDataSet data = FakeDataSet::ofSurnames({"Allen"});
    TReport report;
    report.setDataSet(&data);
    auto *band = report.addBand(rbDetail, 60);
    // With a top frame set, the band's frame line is the last item the band adds.
    band->frame().DrawTop = true;

    // The box is 5 mm wide, far narrower than its caption, so auto-size must widen it.
    auto *autoSized = band->addControl<TRpLabel>(10, 0, 5, 5);
    autoSized->setCaption("A caption much wider than its box");
    autoSized->setAutoSize(true);
    autoSized->frame().DrawLeft = true;

    auto *right = band->addControl<TRpSysData>(0, 10, 30, 5);
    right->setText("Page ");
    right->setAutoSize(true);
    right->setAlignment(taRightJustify);
    right->setAlignToBand(true);

    // The box spans 100 to 150 mm of the band, so its centre is 125 mm from the band's left edge
    // at 100 units.
    auto *centred = band->addControl<TRpLabel>(100, 20, 50, 5);
    centred->setCaption("Mid");
    centred->setAlignment(taCenter);

    // The bounds are set after the metrics are known. The width holds exactly "one two", and the
    // height holds two lines plus 0.1 mm.
    auto *wrapped = band->addControl<TRpLabel>(0, 30, 0, 0);
    wrapped->setCaption("one two three");
    const ReportFontMetrics &m = ReportFontMetrics::of(reportFont("Arial", 10));
    // Two lines high plus the 0.1 mm grace, as wide as "one two".
    wrapped->setBounds(0, 30, ReportUnits::toMm(m.width("one two")),
                       ReportUnits::toMm(2 * m.lineHeight()) + 0.1);

    QVERIFY(report.run());
    const PreparedPage &page = report.preparedReport()->pages.at(0);
    const QVector<PreparedItem> &items = page.items();

    // The band's fill comes first and its frame last.
    QCOMPARE(items.first().kind, PreparedItem::FilledBox);
    // The band sits at the 10 mm margins and is 190 mm by 60 mm: 1900 by 600 units.
    QCOMPARE(items.first().rect, QRectF(100, 100, 1900, 600));
    QCOMPARE(items.last().kind, PreparedItem::FrameLine);
    QCOMPARE(items.last().edge, PreparedItem::EdgeTop);
    // A frame line is one point thick, converted to units.
    QCOMPARE(items.last().rect.height(), ReportUnits::fromPoints(1));

    // Auto-size: the opaque box takes the text's width, keeping its left edge,
    // and the text runs past the width the layout gave; its frame follows it.
    const PreparedItem *caption = findText(page, "A caption much wider than its box");
    QVERIFY(caption);
    // The control is 10 mm into the band, so its left edge is 100 + 100 = 200 units.
    QCOMPARE(caption->rect.left(), 200.0);
    QVERIFY(caption->rect.width() > 50);
    // The index of the caption inside the same item list lets the test check the items just before
    // and after it.
    const int at = int(caption - items.constData());
    QCOMPARE(items[at - 1].kind, PreparedItem::FilledBox);
    QCOMPARE(items[at - 1].rect.width(), caption->rect.width());
    QCOMPARE(items[at + 1].kind, PreparedItem::FrameLine);
    QCOMPARE(items[at + 1].edge, PreparedItem::EdgeLeft);

    const PreparedItem *number = findText(page, "Page 1");
    QVERIFY(qAbs(number->rect.right() - 2000) < 1e-6);

    const PreparedItem *mid = findText(page, "Mid");
    QVERIFY(qAbs(mid->rect.center().x() - (100 + 1000 + 250)) < 1e-6);

    QVERIFY(findText(page, "one two"));
    const PreparedItem *three = findText(page, "three");
    QVERIFY(three);
    // The label starts 30 mm into the band, so the second line's top is one line height below 100
    // + 300. baseline is measured from the item's top, not the page.
    QCOMPARE(three->rect.top(), 100 + 300 + m.lineHeight());
    QCOMPARE(three->baseline, m.ascent());
}

// Eight address lines in the 21-per-sheet label's memo: all fit at Arial 10;
// at Arial 12 the eighth (the country) is lost.
void tst_reportengine::labelMemoLosesLinesThatDoNotFit()
{
    FakeDataSet data(
        {"Firstname", "Surname", "Address1", "Address2", "A3_Village", "Town", "County", "PostCode",
         "Country"},
        {{"Ann", "Allen", "1 Lane", "Flat 2", "Upton", "Oxford", "Oxon", "OX1 1AA", "England"}});
    TReport report;
    report.setDataSet(&data);
    // The label band starts at the 18 mm top margin and 12 mm left margin, as on the 21-per-sheet
    // page.
    report.page().TopMargin = 18;
    report.page().LeftMargin = 12;
    auto *label = report.addBand(rbDetail, 38.365);
    auto *memo = label->addControl<TRpExprMemo>(1.058, 0.794, 38.894, 37.571);
    memo->setLines({"{Firstname +' '+Surname}", "{Address1}", "{Address2}", "{A3_Village}",
                    "{Town}", "{County}", "{PostCode}", "{Country}"});
    memo->setRemoveBlankLines(true);
    memo->setAutoSize(true);

    memo->setFont(fontOf("Arial", 10));
    QVERIFY(report.run());
    QStringList texts = textsOf(report.preparedReport()->pages.at(0));
    QCOMPARE(texts.size(), 8);
    const PreparedItem *first = findText(report.preparedReport()->pages.at(0), "Ann Allen");
    // The memo's offset of 1.058 by 0.794 mm adds to the band's origin of 120 by 180 units.
    QCOMPARE(first->rect.topLeft(), QPointF(130.58, 187.94));

    // At 12 pt only 7 lines fit in 37.571 mm, the same count linesThatFit expects. The eighth
    // line, the country, is dropped.
    memo->setFont(fontOf("Arial", 12));
    QVERIFY(report.run());
    texts = textsOf(report.preparedReport()->pages.at(0));
    QCOMPARE(texts.size(), 7);
    QVERIFY(!texts.contains("England"));
}

// A fenced text control: lines that keep inside print as they would without
// the fence; a wider line is set smaller on the same baseline and its opaque
// box shrinks with it; a right-aligned line keeps off the fence's left side;
// and lines that would end below the fence's foot are not printed.
void tst_reportengine::fencedTextKeepsInside()
{
    // The surname is wider than the 40 mm fence allows at 10 pt, but narrow enough to fit once it
    // is set smaller.
    FakeDataSet data({"Surname"}, {{"Aontgomery-Fitzwilliam-Smythe"}});
    TReport report;
    report.setDataSet(&data);
    auto *band = report.addBand(rbDetail, 60);
    auto *memo = band->addControl<TRpExprMemo>(2, 1, 20, 40);
    memo->setLines({"Ann", "{Surname}", "Oxford", "England"});
    memo->setAutoSize(true);
    memo->setFont(fontOf("Arial", 10));
    auto *right = band->addControl<TRpLabel>(0, 45, 30, 5);
    right->setCaption("Page footer wider than its room");
    right->setAutoSize(true);
    right->setAlignment(taRightJustify);

    QVERIFY(report.run());
    // The same report run without fences. Lines that need no change must come out identical to
    // this run's.
    const PreparedPage unfenced = report.preparedReport()->pages.at(0);

    const ReportFontMetrics &m = ReportFontMetrics::of(reportFont("Arial", 10));
    // The memo sits 2 mm right and 1 mm down from the band at (100, 100).
    const qreal memoLeft = 100 + 20, memoTop = 100 + 10;
    // Room for about 40 mm of text, and for three lines but not the fourth.
    const QRectF fence(100, 100, 20 + 400, 10 + 3 * m.lineHeight() + 1);
    // The right-aligned label spans 100 to 400 units. A fence starting at 250 leaves it 150 units,
    // too little for its caption even when it is set smaller, so the caption is cut.
    const QRectF rightFence(100 + 150, 0, 1000, 3000);
    // The callback returns an empty rectangle for any other box, so only the memo's own box gets
    // this fence.
    memo->setFence([&](const QRectF &box, const TRpRunContext &) {
        // The box handed over is the control's box on the page.
        return box.topLeft() == QPointF(memoLeft, memoTop) ? fence : QRectF();
    });
    right->setFence([&](const QRectF &, const TRpRunContext &) { return rightFence; });
    QVERIFY(report.run());
    const PreparedPage &page = report.preparedReport()->pages.at(0);

    QCOMPARE(*findText(page, "Ann"), *findText(unfenced, "Ann"));
    QCOMPARE(*findText(page, "Oxford"), *findText(unfenced, "Oxford"));
    QVERIFY(!findText(page, "England"));
    QVERIFY(findText(unfenced, "England"));

    const PreparedItem *wide = findText(unfenced, "Aontgomery-Fitzwilliam-Smythe");
    QVERIFY(wide->rect.right() > fence.right());
    const PreparedItem *narrowed = findText(page, "Aontgomery-Fitzwilliam-Smythe");
    QVERIFY(narrowed);
    QVERIFY(narrowed->font.pointSize < 10);
    QVERIFY(narrowed->rect.right() <= fence.right() + 1e-6);
    QCOMPARE(narrowed->rect.left(), memoLeft);
    // The smaller line keeps the wider line's baseline: its top moves by the difference in ascent.
    QVERIFY(qAbs(narrowed->rect.top() + narrowed->baseline - wide->rect.top() - wide->baseline) <
            1e-6);
    // The memo's opaque box is as wide as its widest line now is.
    const int at = int(findText(page, "Ann") - page.items().constData());
    QCOMPARE(page.items()[at - 1].kind, PreparedItem::FilledBox);
    QCOMPARE(page.items()[at - 1].rect.width(), narrowed->rect.width());

    const PreparedItem *cut = nullptr;
    // The last matching line is taken. Only the label's text starts with "Page" on this page.
    for (const PreparedItem &item : page.items())
        if (item.kind == PreparedItem::TextLine && item.text.startsWith("Page"))
            cut = &item;
    QVERIFY(cut);
    QVERIFY2(cut->text.endsWith("..."), qPrintable(cut->text));
    QVERIFY(cut->rect.left() >= rightFence.left() - 1e-6);
    // The right-aligned cut line keeps its right edge at the box's right side of 400 units.
    QVERIFY(qAbs(cut->rect.right() - 400) < 1e-6);
}

// The letter body prints with its own formatting, laid out at the box's width,
// and stops at the last line that fits wholly in the box.
void tst_reportengine::richTextCutAtBoxFoot()
{
    QTextDocument editor;
    QTextCursor cursor(&editor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontFamilies({"Times New Roman"});
    bold.setFontPointSize(14);
    cursor.insertText("Dear reader,", bold);
    // Forty plain lines follow the bold opening, far more than a 30 mm box can hold.
    for (int i = 0; i < 40; ++i)
        cursor.insertText(QStringLiteral("\nLine %1 of a letter that is much too long").arg(i),
                          QTextCharFormat());
    // The HTML is captured before the run, to prove the run leaves the editor's document
    // untouched.
    const QString before = editor.toHtml();

    FakeDataSet data = FakeDataSet::ofSurnames({"Allen", "Baker"});
    TReport report;
    report.setDataSet(&data);
    auto *band = report.addBand(rbDetail, 250);
    // The box is 80 by 30 mm, offset 0.794 by 0.529 mm from the band at (100, 100).
    auto *body = band->addControl<TRpRichText>(0.794, 0.529, 80, 30);
    body->setParentRichEdit(&editor);
    QVERIFY(report.run());
    const auto out = report.preparedReport();
    // Each of the two rows fills a 250 mm band, so each takes its own page. The text that does not
    // fit is dropped rather than carried to the next page.
    QCOMPARE(out->pages.size(), 2); // one band a page; the text never goes on
    QCOMPARE(editor.toHtml(), before);

    const PreparedItem *rich = nullptr;
    for (const PreparedItem &item : out->pages[0].items())
        if (item.kind == PreparedItem::RichText)
            rich = &item;
    QVERIFY(rich);
    QCOMPARE(rich->rect, QRectF(107.94, 105.29, 800, 300));
    // The stored HTML keeps the bold formatting of the opening line.
    QVERIFY(rich->text.contains("font-weight:700"));
    // Cut at a line's foot within the box: more than the box less two lines.
    QVERIFY(rich->clipHeight <= 300);
    QVERIFY(rich->clipHeight >
            300 - 2 * ReportFontMetrics::of(reportFont("Arial", 12)).lineHeight());
    // The same layout at 800 units wide gives the same clip height, so the clip can be recomputed
    // from the stored text alone.
    QCOMPARE(ReportRichTextLayout(rich->text, 800).fittingHeight(300), rich->clipHeight);

    // Painted at 5 px/mm: ink inside the box, none below the cut.
    QImage image(220 * 5 / 2, 297 * 5 / 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        // The third argument is device pixels per millimetre, so 2.5 maps a 210 mm page to 525
        // pixels.
        paintPage(out->pages[0], p, 2.5);
    }
    auto inkInRows = [&](int from, int to) {
        for (int y = from; y < to; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    // Units divided by 10 give millimetres, and times 2.5 give pixels. Dividing the box top by 4
    // in the next line is the same conversion.
    const int cut = qCeil((rich->rect.top() + rich->clipHeight) / 10 * 2.5);
    QVERIFY(inkInRows(qFloor(rich->rect.top() / 4), cut));
    // The row right after the cut is skipped, because antialiasing may leave ink there.
    QVERIFY(!inkInRows(cut + 1, image.height()));
}

namespace {

PreparedReport sampleReport()
{
    // Forty-five rows of text outside ASCII give two pages and check that such text survives
    // saving.
    FakeDataSet data = FakeDataSet::ofSurnames(QStringList(45, QStringLiteral("Åsa Ñoño")));
    GroupedReport r(&data);
    r.report.setOptions(LastPageFooter);
    r.report.setReportTitle("Address Labels");
    r.detail->frame().DrawBottom = true;
    // The result of run is ignored here. Callers compare whatever pages it leaves.
    r.report.run();
    PreparedReport out = *r.report.preparedReport();
    PreparedItem rich;
    rich.kind = PreparedItem::RichText;
    rich.rect = QRectF(10, 20, 300, 400);
    rich.text = "<p><b>Bold</b> body</p>";
    rich.clipHeight = 123.5;
    // A rich text item with a fractional clip is appended to page 2 by hand, so the file carries
    // every field such items have.
    out.pages[1] << rich;
    // Landscape turns the stored paper width to 297 mm, which saveLoadRoundTrip checks.
    out.orientation = QPageLayout::Landscape;
    return out;
}

QByteArray saved(const PreparedReport &report)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The buffer writes into bytes, which are returned once the buffer is no longer needed.
    report.save(buffer);
    return bytes;
}

PreparedReport loaded(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return PreparedReport::load(buffer);
}

// Reflected CRC over the bytes: bit by bit, low bit first, starting from all ones and inverting
// the result. withHeader uses it to build headers the reader accepts.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

// A file with this body and a header that matches it.
QByteArray withHeader(const QByteArray &body)
{
    // Twelve fixed leading bytes, followed by the body's size and checksum as four bytes each with
    // the high byte first, make a 20-byte header. damagedFilesAreRefused uses this when it takes
    // the body from byte 20.
    QByteArray file("VARNELRP\0\x01\0\0", 12);
    const quint32 size = quint32(body.size()), crc = crc32(body);
    for (quint32 v : {size, crc})
        for (int shift = 24; shift >= 0; shift -= 8)
            file.append(char((v >> shift) & 0xFF));
    return file + body;
}

} // namespace

void tst_reportengine::saveLoadRoundTrip()
{
    const PreparedReport report = sampleReport();
    QCOMPARE(report.pages.size(), 2);
    // Saving to memory and reading back must give a report equal to the original.
    QCOMPARE(loaded(saved(report)), report);

    QTemporaryDir dir;
    const QString file = dir.filePath("labels.VRP");
    report.saveToFile(file);
    const PreparedReport back = PreparedReport::loadFromFile(file);
    QCOMPARE(back, report);
    QCOMPARE(back.title, QString("Address Labels"));
    // The stored width is 297 mm because the sample report is landscape.
    QCOMPARE(back.paperWidthMm(), 297.0);
    QVERIFY(findText(back.pages[0], QString::fromUtf8("Åsa Ñoño")));

    // A missing file raises the engine's error rather than returning an empty report.
    QVERIFY_THROWS_EXCEPTION(VarnelError, PreparedReport::loadFromFile(dir.filePath("none.VRP")));
}

void tst_reportengine::damagedFilesAreRefused()
{
    const QByteArray good = saved(sampleReport());
    // A changed version number may instead say the file is from a newer version.
    auto refused = [](const QByteArray &bytes) {
        try {
            loaded(bytes);
        } catch (const VarnelError &e) {
            return e.message() == QLatin1String("The file is not a saved report or is damaged") ||
                   e.message().contains(QLatin1String("newer version"));
        }
        return false;
    };
    // Every prefix shorter than 64 bytes is tried, and the step then grows by one every 64 bytes.
    // Long files are thus sampled without trying every length.
    for (int n = 0; n < good.size(); n += 1 + n / 64)
        QVERIFY2(refused(good.left(n)), qPrintable(QString("cut at %1").arg(n)));
    // One extra trailing byte must also be refused.
    QVERIFY(refused(good + 'x'));
    for (int i = 0; i < good.size(); i += 1 + i / 64) {
        QByteArray bad = good;
        // XOR with 0x5A changes several bits of a byte, never leaving it as it was.
        bad[i] = char(bad[i] ^ 0x5A);
        QVERIFY2(refused(bad), qPrintable(QString("byte %1 changed").arg(i)));
    }
    QVERIFY(refused(QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj")));
    QVERIFY(refused(QByteArray()));

    QByteArray newer = good;
    // The test writes 4 into the byte at index 9 and expects a message about a newer version
    // rather than damage.
    newer[9] = 4;
    try {
        loaded(newer);
        QFAIL("a newer file was read");
    } catch (const VarnelError &e) {
        QVERIFY(e.message().contains("newer version"));
    }

    // Bodies with a matching checksum but damaged inside: the reader's own
    // checks must refuse or read them, never crash or allocate wildly.
    QVERIFY(refused(withHeader(QByteArray("\0\0\0\0\0\xFF\xFF\xFF\xFF", 9))));
    const QByteArray body = good.mid(20);
    // A fixed seed makes every run of the test try the same 1500 damaged bodies.
    QRandomGenerator random(20240611);
    int refusedCount = 0;
    for (int round = 0; round < 1500; ++round) {
        QByteArray bad = body;
        // One to three bytes are replaced each round. The header is rebuilt for the damaged body,
        // so the checksum never catches the change.
        for (int k = random.bounded(1, 4); k > 0; --k)
            bad[random.bounded(int(bad.size()))] = char(random.bounded(256));
        try {
            loaded(withHeader(bad));
        } catch (const VarnelError &) {
            ++refusedCount;
        }
    }
    // Damaged bodies may still load. The test requires only that none crashes and that at least
    // one is refused.
    QVERIFY(refusedCount > 0);
}

// Millimetres become device pixels by the given scale; a printer's unprintable
// offset is taken off so positions stay measured from the paper's edge; a frame
// thinner than a pixel still shows.
void tst_reportengine::reportsMadeElsewhere_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("red"); // the picture the file carries is drawn

    // Each file lies in the test data folder. shown tells whether the reader accepts it, and red
    // whether painting it leaves red pixels.
    QTest::newRow("empty underlined text") << "empty-underlined-text.vrp" << true << false;
    QTest::newRow("tables nested 400 deep") << "nested-tables.vrp" << false << false;
    QTest::newRow("picture at /dev/zero") << "picture-dev-zero.vrp" << true << false;
    QTest::newRow("picture, style sheet, background by path")
        << "picture-local-file.vrp" << true << false;
    QTest::newRow("picture inside the file") << "picture-inline.vrp" << true << true;
}

// Hand-made files with a valid checksum: the reader checks every item, and the
// painter draws what it accepted without reaching any other file.
void tst_reportengine::reportsMadeElsewhere()
{
    QFETCH(QString, file);
    QFETCH(bool, shown);
    QFETCH(bool, red);
    const QString path = QStringLiteral(VARNEL_TEST_DATA "/reports/") + file;
    // A refused file must raise the exact message that quotes the path.
    if (!shown) {
        try {
            PreparedReport::loadFromFile(path);
            QFAIL("the file was read");
        } catch (const VarnelError &e) {
            QCOMPARE(e.message(), '"' + path + "\" is not a report file Varnel can show");
        }
        return;
    }
    const PreparedReport report = PreparedReport::loadFromFile(path);
    QCOMPARE(report.pages.size(), 1);
    // 4 pixels per millimetre on an A4 page.
    QImage image(210 * 4, 297 * 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        paintPage(report.pages[0], p, 4.0);
    }
    bool anyRed = false;
    // Red means strong red with little green, so black text or grey antialiasing is not mistaken
    // for the file's picture.
    for (int y = 0; y < image.height() && !anyRed; ++y)
        for (int x = 0; x < image.width() && !anyRed; ++x)
            anyRed = qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 60;
    QCOMPARE(anyRed, red);
}

void tst_reportengine::richTextReadsNoFileItNames()
{
    // A picture file on disk, named by plain path, by file: URL and relative to
    // the current folder: none of them may be read and drawn.
    QTemporaryDir dir;
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString png = dir.filePath("red.png");
    QVERIFY(picture.save(png));
    // The current folder is switched so the bare relative name would resolve, then restored after
    // drawing.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QString html =
        QStringLiteral("<p>x</p><img src=\"%1\"><img src=\"%2\"><img src=\"red.png\">"
                       "<table background=\"%1\"><tr><td>y</td></tr></table>")
            .arg(png, QUrl::fromLocalFile(png).toString());
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        // The layout is 1000 units wide and is drawn into 400 pixels.
        p.scale(0.4, 0.4);
        ReportRichTextLayout(html, 1000).draw(p, 1000);
    }
    QDir::setCurrent(previous);
    // Every pixel must be free of the strong red the picture would leave.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(qGreen(image.pixel(x, y)) > 60 || qRed(image.pixel(x, y)) < 200,
                     qPrintable(QString("red at %1,%2").arg(x).arg(y)));
}

void tst_reportengine::paintScalesAndSubtractsPrinterOffset()
{
    PreparedPage page;
    PreparedItem box;
    box.kind = PreparedItem::FilledBox;
    box.rect = QRectF(100, 100, 50, 50);
    box.color = Qt::black;
    PreparedItem hairline;
    hairline.kind = PreparedItem::FrameLine;
    // The line is a hundredth of a unit thick, far less than a pixel at this scale.
    hairline.rect = QRectF(100, 300, 500, 0.01);
    hairline.edge = PreparedItem::EdgeTop;
    page << box << hairline;

    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        // Scale 10 puts a unit at one pixel. The offset moves everything up and left by 20 pixels,
        // so the box spans pixels 80 to 129.
        paintPage(page, p, 10.0, QPointF(20, 20));
    }
    auto black = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    QVERIFY(black(80, 80));
    QVERIFY(black(129, 129));
    QVERIFY(!black(79, 80));
    QVERIFY(!black(130, 130));
    QVERIFY(black(150, 280));
    // The hairline at 300 units shows as one row at 280, and the row below stays white.
    QVERIFY(!black(150, 281));
}

// A PDF made page by page appears only when it is finished: a run that fails
// half-way or has no page leaves the file that was there, or none.
void tst_reportengine::pdfWriterLeavesNoHalfFile()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    PreparedPage page;
    TRpRunContext ctx;
    ctx.page = &page;
    // One text line is enough for a page the writer can add.
    ctx.addText(QPointF(250, 400), "Varnel", reportFont("Arial", 10), Qt::black);
    {
        PdfPageWriter writer(pdf, "Title", QPageLayout::Portrait);
        writer.addPage(page);
        QCOMPARE(writer.pageCount(), 1);
        // Pages are held back until finish. Adding one does not create the file.
        QVERIFY(!QFile::exists(pdf));
    }
    // The writer was destroyed without finish, so no file appears.
    QVERIFY(!QFile::exists(pdf));
    {
        PdfPageWriter writer(pdf, "Title", QPageLayout::Portrait);
        // Finishing with no pages raises an error and writes nothing.
        QVERIFY_THROWS_EXCEPTION(VarnelError, writer.finish());
    }
    QVERIFY(!QFile::exists(pdf));

    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    {
        PdfPageWriter writer(pdf, "Title", QPageLayout::Portrait);
        writer.addPage(page);
        writer.addPage(page);
    }
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    old.close();
    {
        // Only a finished writer replaces the old file with the PDF.
        PdfPageWriter writer(pdf, "Title", QPageLayout::Portrait);
        writer.addPage(page);
        writer.addPage(page);
        writer.finish();
    }
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(old.readAll().startsWith("%PDF"));
    // A folder that does not exist is refused when the writer is built, before any page is added.
    QVERIFY_THROWS_EXCEPTION(VarnelError, PdfPageWriter(dir.filePath("no/such/folder/out.pdf"),
                                                        "Title", QPageLayout::Portrait));
}

void tst_reportengine::pdfTextLandsWhereItWasPlaced()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // The check needs an external PDF-to-text tool. Without it the slot is skipped, not failed.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    PreparedReport report;
    report.pages.resize(2);
    const ReportFont font = reportFont("Arial", 10);
    const ReportFontMetrics &m = ReportFontMetrics::of(font);
    TRpRunContext ctx;
    ctx.page = &report.pages[0];
    ctx.addText(QPointF(250, 400), "Varnel", font, Qt::black);
    ctx.page = &report.pages[1];
    ctx.addText(QPointF(1234.5, 2500), "Second", font, Qt::black);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    exportPdf(report, pdf);
    QProcess run;
    // -bbox prints each word with its box in PDF points, in an HTML-like listing.
    run.start(pdftotext, {"-bbox", pdf, "-"});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitCode(), 0);
    const QString html = QString::fromUtf8(run.readAllStandardOutput());

    // A unit is 0.1 mm and an inch is 254 units, so one unit is 72 / 254 points. 250 units is thus
    // about 70.87 points.
    const qreal ptPerUnit = 72.0 / 254.0;
    const qreal tolerance = 1.0 * ptPerUnit; // 0.1 mm
    // The captures are xMin, yMin, xMax, yMax and the word itself, in that order.
    QRegularExpression word("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                            "yMax=\"([\\d.]+)\">(\\w+)</word>");
    struct Expect
    {
        QString text;
        qreal x, top;
    };
    const QList<Expect> expected{{"Varnel", 250, 400}, {"Second", 1234.5, 2500}};
    int found = 0;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        for (const Expect &e : expected) {
            if (match.captured(5) != e.text)
                continue;
            ++found;
            QVERIFY2(qAbs(match.captured(1).toDouble() - e.x * ptPerUnit) < tolerance,
                     qPrintable(match.captured(0)));
            // The word's box is the font's cell: top of the line to its foot.
            QVERIFY2(qAbs(match.captured(2).toDouble() - e.top * ptPerUnit) < tolerance,
                     qPrintable(match.captured(0)));
            // The foot of the word's box must be one line height below its top.
            QVERIFY2(qAbs(match.captured(4).toDouble() - (e.top + m.lineHeight()) * ptPerUnit) <
                         tolerance,
                     qPrintable(match.captured(0)));
            QVERIFY2(qAbs(match.captured(3).toDouble() - (e.x + m.width(e.text)) * ptPerUnit) <
                         tolerance,
                     qPrintable(match.captured(0)));
        }
    }
    // Each expected word must be found exactly once.
    QCOMPARE(found, 2);
    // An A4 page is 210 mm = 595.28 points wide.
    QVERIFY(html.contains("<page width=\"595."));
}

// Japanese, Chinese and Korean addresses print in Arial's place with an
// installed face that has their characters, never as boxes, at the places
// their widths were measured, and read back from the PDF as text.
void tst_reportengine::textTheFontLacksComesFromAFaceThatHas_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Japanese") << QString::fromUtf8("\u3012100-0005 \u6771\u4eac\u90fd\u5343\u4ee3\u7530\u533a \u5c71\u7530 \u592a\u90ce \u69d8");
    QTest::newRow("Chinese") << QString::fromUtf8("\u5317\u4eac\u5e02 \u957f\u5b89\u88571\u53f7");
    QTest::newRow("Korean") << QString::fromUtf8("\uc11c\uc6b8 \uc138\uc885\ub300\ub85c 110");
}

void tst_reportengine::textTheFontLacksComesFromAFaceThatHas()
{
    QFETCH(QString, text);
    // A trailing digit is covered by the base font, so the first character is taken then. The
    // sample must be a character the base font lacks.
    const QChar sample = text.at(text.size() - 1).isDigit() ? text.at(0) : text.at(text.size() - 1);
    bool installed = false;
    for (const QString &family : QFontDatabase::families())
        installed = installed || QRawFont::fromFont(QFont(family)).supportsCharacter(sample);
    // Without a face that covers the script, the slot is skipped locally. With CI set it runs
    // anyway and fails.
    if (!installed && qEnvironmentVariableIsEmpty("CI"))
        QSKIP("no installed font has these characters (scripts/setup installs some)");

    const ReportFont font = reportFont("Arial", 10);
    const ReportFontMetrics &m = ReportFontMetrics::of(font);
    const QList<QGlyphRun> runs = m.glyphRuns(text);
    // At least two runs: one from the base font and one from the face that covers the script.
    QVERIFY(runs.size() >= 2); // Arial's digits, the other face's characters
    int glyphs = 0;
    qreal lastX = -1;
    for (const QGlyphRun &run : runs) {
        // Glyph index 0 is a font's missing-glyph box. No run may contain it.
        QVERIFY2(!run.glyphIndexes().contains(0u), qPrintable(run.rawFont().familyName()));
        // Positions keep rising across all runs, so the runs are laid out in text order along one
        // line.
        for (const QPointF &p : run.positions()) {
            QVERIFY(p.x() > lastX);
            lastX = p.x();
        }
        glyphs += run.glyphIndexes().size();
    }
    // One glyph per UTF-16 unit of the text: no character is dropped or doubled.
    QCOMPARE(glyphs, text.size());
    // The last glyph must start within the width the metrics measured for the whole text.
    QVERIFY(lastX < m.width(text));

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    PreparedReport report;
    report.pages.resize(1);
    TRpRunContext ctx;
    ctx.page = &report.pages[0];
    ctx.addText(QPointF(250, 400), text, font, Qt::black);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    exportPdf(report, pdf);
    QProcess run;
    run.start(pdftotext, {pdf, "-"});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()).trimmed(), text);
}

void tst_reportengine::pageItemsReadBackExactly()
{
    // Every kind of item, with numbers that no shorter form holds exactly,
    // texts in and beyond Latin-1 and half a surrogate pair, and a font and
    // colour that differ only in their last bits from others on the page.
    QVector<PreparedItem> added;
    PreparedItem box;
    box.kind = PreparedItem::FilledBox;
    // 1/3, 1e-300 and -0.0 have no short exact decimal form. A height of -0.0 differs from 0.0
    // only in its sign bit.
    box.rect = QRectF(0.1, 1.0 / 3, 1e-300, -0.0);
    box.color = QColor::fromRgba64(1, 2, 3, 65535);
    added << box;
    // Only the blue channel differs from the previous colour, and only by one in 16 bits.
    box.color = QColor::fromRgba64(1, 2, 4, 65535);
    added << box;
    PreparedItem line;
    line.kind = PreparedItem::FrameLine;
    line.edge = PreparedItem::EdgeRight;
    // 2000.0000000001 and 254 / 72 need all the bits of a double to read back equal.
    line.rect = QRectF(100, 2000.0000000001, 1900, 254.0 / 72);
    added << line;
    PreparedItem text;
    text.kind = PreparedItem::TextLine;
    text.rect = QRectF(107.94, 105.29, 312.5, 40.77);
    text.font.family = QStringLiteral("Times New Roman");
    // A size just above 10 pt, followed below by the same item at exactly 10 pt. The two must stay
    // distinct entries.
    text.font.pointSize = 10.000000001;
    text.font.weight = QFont::Bold;
    text.font.underline = true;
    text.baseline = 36.2;
    // Text beyond Latin-1, a lone high surrogate and an empty string must each read back
    // unchanged.
    for (const QString &t : {QString::fromUtf8("Åsa Ñoño 東京"), QString(QChar(0xD800)) + "x", QString()}) {
        text.text = t;
        added << text;
    }
    text.font.pointSize = 10;
    added << text;
    PreparedItem rich;
    rich.kind = PreparedItem::RichText;
    rich.rect = QRectF(10, 20, 300, 400);
    rich.text = QStringLiteral("<p><b>Bold</b> body</p>");
    rich.clipHeight = 123.456789;
    rich.clipTop = 0.000001;
    added << rich;
    PreparedItem outline;
    outline.kind = PreparedItem::Outline;
    outline.rect = QRectF(39.6875, 127, 666.75, 254);
    outline.radiusX = 15.875;
    outline.radiusY = 127.000001;
    added << outline;

    PreparedPage page;
    for (const PreparedItem &item : added)
        page << item;
    // Squeezing compacts the stored items. The line added afterwards must still read back like the
    // others.
    page.squeeze();
    page << line; // more after the page was squeezed share its numbers still
    added << line;
    QCOMPARE(page.size(), added.size());
    const QVector<PreparedItem> back = page.items();
    for (int i = 0; i < added.size(); ++i) {
        const PreparedItem &a = added.at(i), &b = back.at(i);
        QCOMPARE(b.kind, a.kind);
        QCOMPARE(b.edge, a.edge);
        // memcmp compares the raw bits, so -0.0 read back as 0.0 fails where == would pass.
        for (const auto &[x, y] : {std::pair{a.rect.x(), b.rect.x()}, std::pair{a.rect.y(), b.rect.y()},
                                   std::pair{a.rect.width(), b.rect.width()},
                                   std::pair{a.rect.height(), b.rect.height()},
                                   std::pair{a.baseline, b.baseline}, std::pair{a.clipHeight, b.clipHeight},
                                   std::pair{a.clipTop, b.clipTop}, std::pair{a.radiusX, b.radiusX},
                                   std::pair{a.radiusY, b.radiusY}})
            QVERIFY2(std::memcmp(&x, &y, sizeof x) == 0, qPrintable(QString::number(i)));
        QCOMPARE(b.color.rgba64(), a.color.rgba64());
        QCOMPARE(b.text, a.text);
        if (a.kind == PreparedItem::TextLine) {
            QCOMPARE(b.font.family, a.font.family);
            // The point size is compared bit for bit for the same reason, so 10.000000001 cannot
            // come back as 10.
            QVERIFY(std::memcmp(&b.font.pointSize, &a.font.pointSize, sizeof(qreal)) == 0);
            QCOMPARE(b.font.weight, a.font.weight);
            QCOMPARE(b.font.underline, a.font.underline);
        }
    }
    // The same items one by one, as the painter reads them.
    int i = 0;
    // Iterating the page directly must give the same items, in the same order, as items() does.
    for (const PreparedItem &item : page)
        QCOMPARE(item, added.at(i++));
    QCOMPARE(i, added.size());
}

QTEST_MAIN(tst_reportengine)
#include "tst_reportengine.moc"
