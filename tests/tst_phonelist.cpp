/*
 * Builds throwaway address books from the program's blank book and runs the phone list report over
 * them, checking how many pages it makes, where each text, heading and rule lands and what the
 * query and report cursors are left on. It also checks the SQL that each Selection produces, the
 * `PrintCommand` arguments, exit codes and messages, and the `varnel-print` program's PDF as
 * `pdftotext` reads it back. `makeBook` feeds `PhoneListRun`, which owns the connection, query,
 * dataset and report for one run. `textItems`, `findText` and `rowsOn` read its prepared pages.
 * Layout positions are in 0.1 mm from the paper's corner; PDF positions are in points.
 */
#include "TestSupport.h"

#include "reports/PreparedReport.h"
#include "app/PrintCommand.h"
#include "reports/ReportPainter.h"
#include "reports/RpPhoneList.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "store/Selection.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>
#include <QtTest>

namespace {

// One address-book row; an empty string stands for a field left blank.
struct Person
{
    QString surname, firstname, tel, cell, workTel, email;
};

// A fresh book holding the given people, made from the program's blank book.
QString makeBook(const QTemporaryDir &dir, const QList<Person> &people,
                 const QString &name = "book.vdf")
{
    const QString path = dir.filePath(name);
    // The copy keeps the blank book's permissions, so the next line makes it readable and writable
    // by the owner.
    QFile::copy(QStringLiteral(VARNEL_PROGRAM_DIR "/NewFile.vdf"), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    BookConnection c;
    c.setConnectionString(BookConnection::connectionStringFor(path));
    c.open();
    // These column names pair in order with the six values given to `insertRow` below.
    const QStringList columns{"Surname", "Firstname", "Tel", "Cell", "Work Tel", "Email"};
    for (const Person &p : people) {
        // Blank fields are stored as null values rather than empty strings.
        auto v = [](const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); };
        c.insertRow(columns,
                    {v(p.surname), v(p.firstname), v(p.tel), v(p.cell), v(p.workTel), v(p.email)});
    }
    c.close();
    return path;
}

// Surnames carry a three-digit, zero-padded number (Smith001 … Smith080), so alphabetical order
// matches numeric order and each row's text is unique.
QList<Person> numbered(const QString &stem, int count)
{
    QList<Person> out;
    for (int i = 1; i <= count; ++i)
        out << Person{QStringLiteral("%1%2").arg(stem).arg(i, 3, 10, QLatin1Char('0')),
                      "Ann",
                      "01234 5678",
                      "",
                      "",
                      ""};
    return out;
}

// The phone list run over a book, as the program runs it: the main query on
// the book with the given statement.
struct PhoneListRun
{
    // Member order matters: the connection, query and dataset are built in this order because each
    // refers to the one before it, and they are destroyed in reverse.
    BookConnection connection;
    BookQuery query{&connection};
    BookQueryDataSet rows{&query};
    std::unique_ptr<TReport> report;
    std::shared_ptr<const PreparedReport> pages;

    PhoneListRun(const QString &book, const Selection &statement = Selection::all())
    {
        connection.setConnectionString(BookConnection::connectionStringFor(book));
        // The run gives the query the name the program's main query carries.
        query.setObjectName("HomeQuery");
        query.setSelection(statement);
        query.open();
        report = RpPhoneList::makeReport(&rows);
        report->run();
        // The prepared pages are shared, so they stay valid for as long as the test holds them.
        pages = report->preparedReport();
    }
};

// Returns pointers into the page's own items, in drawing order; they are valid only while the page
// lives.
QList<const PreparedItem *> textItems(const PreparedPage &page)
{
    QList<const PreparedItem *> out;
    for (const PreparedItem &item : page.items())
        if (item.kind == PreparedItem::TextLine)
            out << &item;
    return out;
}

// Finds the first text line, in drawing order, whose text is exactly `text`; null if there is
// none.
const PreparedItem *findText(const PreparedPage &page, const QString &text)
{
    for (const PreparedItem *item : textItems(page))
        if (item->text == text)
            return item;
    return nullptr;
}

int rowsOn(const PreparedPage &page, const QString &stem)
{
    int n = 0;
    // Adds one for each match; a one-letter text, such as a group heading, never counts even when
    // the stem is a single letter.
    for (const PreparedItem *item : textItems(page))
        n += item->text.startsWith(stem) && item->text.size() > 1;
    return n;
}

// Points per millimetre, for turning layout millimetres into the point positions that `pdftotext`
// reports.
constexpr qreal kPtPerMm = 72.0 / 25.4;

} // namespace

class tst_phonelist : public QObject
{
    Q_OBJECT
private slots:
    void firstPageAndLaterPages();
    void groupHeaderLeftAloneAtPageFoot();
    void headingsAsTheLanguageFilesNames();
    void rowFieldsInTheirColumns();
    void emptySelectionHasNoPage();
    void statements_data();
    void statements();
    void printCommand_data();
    void printCommand();
    void printProgramWritesTheLayoutsPdf();
};

// 80 people of one initial: 38 rows under the title, column titles and the
// group header; 40 on the next page; the rest on the last. Positions as the
// layout gives them, from the paper's corner in 0.1 mm.
void tst_phonelist::firstPageAndLaterPages()
{
    QTemporaryDir dir;
    PhoneListRun run(makeBook(dir, numbered("Smith", 80)));
    // 80 rows give 38 + 40 + 2 across the three pages.
    QCOMPARE(run.pages->pages.size(), 3);
    const PreparedPage &p1 = run.pages->pages[0];
    QCOMPARE(rowsOn(p1, "Smith"), 38);
    QCOMPARE(rowsOn(run.pages->pages[1], "Smith"), 40);
    QCOMPARE(rowsOn(run.pages->pages[2], "Smith"), 2);

    const PreparedItem *title = findText(p1, "Varnel Phone List");
    QVERIFY(title);
    // The top margin is 100 (10 mm); the title text sits 2.65 below it.
    QCOMPARE(title->rect.top(), 100 + 2.65);
    QVERIFY(qAbs(title->rect.center().x() - 1050) < 0.5); // centred between the margins
    QCOMPARE(findText(p1, "Surname")->rect.top(), 179.0);
    // The group heading's band starts at 237, with its letter 5.29 down; the first row's band
    // starts at 285, with its text 10.58 down.
    QCOMPARE(findText(p1, "S")->rect.top(), 237 + 5.29);
    QCOMPARE(findText(p1, "Smith001")->rect.top(), 285 + 10.58);
    for (int p = 1; p < 3; ++p) {
        // On later pages the column titles move up to the top margin, and the first row's band
        // starts at 158.
        QCOMPARE(findText(run.pages->pages[p], "Surname")->rect.top(), 100.0);
        QVERIFY(!findText(run.pages->pages[p], "S")); // the group header is not repeated
    }
    QCOMPARE(findText(run.pages->pages[1], "Smith039")->rect.top(), 158 + 10.58);
    // Rows are 66 apart: Smith078 is the 40th row on page 2, so its band starts at 158 + 39 × 66.
    // The last band ends at 158 + 40 × 66 = 2798, above the footer at 2809; page 1's 38 rows end
    // at 285 + 38 × 66 = 2793.
    QCOMPARE(findText(run.pages->pages[1], "Smith078")->rect.top(), 158 + 39 * 66 + 10.58);

    for (int p = 0; p < 3; ++p) {
        const PreparedPage &page = run.pages->pages[p];
        // Footers count pages from 1, as "Page 1", "Page 2", "Page 3".
        const PreparedItem *footer = findText(page, QStringLiteral("Page %1").arg(p + 1));
        QVERIFY(footer);
        QCOMPARE(footer->rect.top(), 2809.0);
        // The footer is right-aligned at 2000, the right margin (200 mm).
        QVERIFY(qAbs(footer->rect.right() - 2000) < 1e-6);
        // Nothing but the footer reaches below the footer's top.
        for (const PreparedItem &item : page.items())
            if (item.rect.bottom() > 2809 + 1e-6)
                QVERIFY2(item.rect.top() >= 2809 - 1e-6, qPrintable(item.text));
        // Every row has a rule of one point along the top of its band, 190 mm long.
        int rules = 0;
        for (const PreparedItem &item : page.items()) {
            if (item.kind != PreparedItem::FrameLine)
                continue;
            ++rules;
            QCOMPARE(item.edge, PreparedItem::EdgeTop);
            QCOMPARE(item.rect.left(), 100.0);
            QCOMPARE(item.rect.width(), 1900.0);
            // A rule's height is one point in 0.1 mm: 254 / 72 ≈ 3.53.
            QVERIFY(qAbs(item.rect.height() - 254.0 / 72) < 1e-6);
        }
        // Each row draws exactly one rule, and headings, titles and footers draw none.
        QCOMPARE(rules, rowsOn(page, "Smith"));
    }
    // The run walks the rows by a cursor of its own, to the last row; the
    // query stays on the record it was on.
    QCOMPARE(run.rows.row(), 79);
    // The dataset's cursor is 0-based, so 79 is the 80th and last row.
    QCOMPARE(run.query.recNo(), 0);
}

// 37 rows of A fill page 1 down to where the B heading still fits but its
// first row does not: the heading stays alone at the foot, the row opens the
// next page under the column titles, without the heading again.
void tst_phonelist::headingsAsTheLanguageFilesNames()
{
    // One heading a letter, accents and case set aside, as English files
    // names; Swedish keeps Å as a letter of its own.
    QTemporaryDir dir;
    QList<Person> people;
    // The names pair accented and plain initials: Å with A, É with E, the lower-case "eve" with E,
    // and Ø with O.
    for (const char *surname : {"Adams", "Åberg", "Ellis", "Élie", "eve", "Ødegaard", "Olsen"})
        people << Person{QString::fromUtf8(surname), "Ann", "01234 5678", "", "", ""};
    const QString book = makeBook(dir, people);
    // Each call runs the report afresh under the current default locale and keeps the first page's
    // one-letter texts, which are the group headings.
    const auto headings = [&book] {
        PhoneListRun run(book);
        QStringList out;
        for (const PreparedItem *item : textItems(run.pages->pages.first()))
            if (item->text.size() == 1)
                out << item->text;
        return out;
    };
    QLocale::setDefault(QLocale("en_GB"));
    const QStringList english = headings();
    QLocale::setDefault(QLocale("sv_SE"));
    const QStringList swedish = headings();
    // The default locale is put back before any check, so a failed check cannot leave Swedish in
    // place for the tests that follow.
    QLocale::setDefault(QLocale::c());
    // In English, Åberg files under A, Élie and eve under E, and Ødegaard under O, which gives
    // exactly three headings.
    QCOMPARE(english, (QStringList{"A", "E", "O"}));
    QVERIFY2(swedish.contains("Å") && swedish.contains("E") && !swedish.contains("É"),
             qPrintable(swedish.join(' ')));
}

// 37 rows of A end at 285 + 37 × 66 = 2727, where the B heading's band (48 high, from 237 to 285
// on the first page) still ends above the footer at 2809, but a row after it would end at 2841.
void tst_phonelist::groupHeaderLeftAloneAtPageFoot()
{
    QTemporaryDir dir;
    PhoneListRun run(makeBook(dir, numbered("Abel", 37) + numbered("Brown", 3)));
    QCOMPARE(run.pages->pages.size(), 2);
    const auto p1 = textItems(run.pages->pages[0]);
    const PreparedItem *heading = findText(run.pages->pages[0], "B");
    QVERIFY(heading);
    // The heading's letter sits 5.29 down its band, as on the first heading.
    QCOMPARE(heading->rect.top(), 285 + 37 * 66 + 5.29);
    QCOMPARE(rowsOn(run.pages->pages[0], "Brown"), 0);
    const PreparedPage &p2 = run.pages->pages[1];
    QVERIFY(!findText(p2, "B"));
    // On page 2, Brown001 takes the first row position under the column titles, at 158.
    QCOMPARE(findText(p2, "Brown001")->rect.top(), 158 + 10.58);
}

// One full row: each field at its column, the empty cell phone printing nothing.
void tst_phonelist::rowFieldsInTheirColumns()
{
    QTemporaryDir dir;
    // The cell phone is left empty, so it is stored as null and prints nothing.
    PhoneListRun run(makeBook(dir, {{"Fairweather-Montgomery", "Jo", "01632 960123", "",
                                     "01632 960999", "jo@example.org"}}));
    const PreparedPage &page = run.pages->pages.at(0);
    struct Expect
    {
        QString text;
        qreal left, top;
    };
    // The row band's top on page 1; the offsets below are measured from it and from the left
    // margin at 100.
    const qreal row = 285; // below the title, the column titles and the heading
    for (const Expect &e : QList<Expect>{{"Fairweather-Montgomery", 5.29, 10.58},
                                         {"Jo", 309.56, 10.58},
                                         {"01632 960123", 592.67, 13.23},
                                         {"01632 960999", 1145.65, 13.23},
                                         {"jo@example.org", 1399.65, 10.58}}) {
        const PreparedItem *item = findText(page, e.text);
        QVERIFY2(item, qPrintable(e.text));
        QCOMPARE(item->rect.left(), 100 + e.left);
        QCOMPARE(item->rect.top(), row + e.top);
    }
    QStringList texts;
    for (const PreparedItem *item : textItems(page))
        texts << item->text;
    // Every text on the page in drawing order; there is no cell phone text between the two phone
    // numbers.
    QCOMPARE(texts, (QStringList{"Varnel Phone List", "Surname", "Firstname", "Tel", "Cell Phone",
                                 "Work Tel", "email", "F", "Fairweather-Montgomery", "Jo",
                                 "01632 960123", "01632 960999", "jo@example.org", "Page 1"}));
    // The first name's opaque box, drawn after the surname, covers the part of a
    // long surname that runs under it.
    const PreparedItem *surname = findText(page, "Fairweather-Montgomery");
    // The surname is long enough to run past the first-name column's left edge.
    QVERIFY(surname->rect.right() > 100 + 309.56);
    bool covered = false;
    // Finding the surname resets the flag, so only a filled box drawn after the surname, at the
    // first-name column and inside the row, counts.
    for (const PreparedItem &item : page.items()) {
        if (&item == surname)
            covered = false;
        else if (item.kind == PreparedItem::FilledBox && item.rect.left() == 100 + 309.56 &&
                 item.rect.top() > row)
            covered = true;
    }
    QVERIFY(covered);
}

void tst_phonelist::emptySelectionHasNoPage()
{
    QTemporaryDir dir;
    // No surname in the book starts with Q, so the report prepares no page at all.
    PhoneListRun run(makeBook(dir, numbered("Smith", 3)), Selection::letter('Q'));
    QVERIFY(run.pages->pages.isEmpty());
}

void tst_phonelist::statements_data()
{
    QTest::addColumn<Selection>("statement");
    QTest::addColumn<QStringList>("expected");
    // Each statement is a list of parts; the "all" and letter statements sort by surname.
    QTest::newRow("all") << Selection::all()
                         << QStringList{"SELECT * FROM HomeAd", "Order by Surname"};
    // A lower-case letter is upper-cased in the LIKE pattern.
    QTest::newRow("letter, small")
        << Selection::letter('b')
        << QStringList{"SELECT * FROM HomeAd WHERE Surname LIKE 'B%'", "Order by Surname"};
    // A search names its field and puts the word between `%` signs inside double quotes, with no
    // ORDER BY.
    QTest::newRow("search") << Selection::search("Town", "Jo", false)
                            << QStringList{"SELECT * from HomeAd", "WHERE", "Town", "LIKE",
                                           "\"%Jo%\""};
    QTest::newRow("not search, empty word")
        << Selection::search("Flag", "", true)
        << QStringList{"SELECT * from HomeAd", "WHERE", "Flag", "NOT LIKE", "\"%%\""};
    // A double quote in the word is put into the literal as it is.
    QTest::newRow("a quote stays inside the literal")
        << Selection::search("Surname", "O\"Neil", false)
        << QStringList{"SELECT * from HomeAd", "WHERE", "Surname", "LIKE", "\"%O\"Neil%\""};
}

void tst_phonelist::statements()
{
    QFETCH(Selection, statement);
    QFETCH(QStringList, expected);
    QCOMPARE(statement.statement(), expected);
}

void tst_phonelist::printCommand_data()
{
    QTest::addColumn<QStringList>("args"); // BOOK and OUT stand for the fixture's paths
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("surnames"); // printed, in order; empty: no PDF written
    QTest::addColumn<QString>("message");      // part of what goes to stderr
    // The five surnames in alphabetical order; the book itself holds them in another order.
    const QStringList all{"Adams", "Baker", "Bell", "O\"Hara", "Young"};
    QTest::newRow("everyone") << QStringList{"BOOK", "phone-list", "OUT"} << 0 << all << "";
    QTest::newRow("letter") << QStringList{"BOOK", "phone-list", "OUT", "--letter", "b"} << 0
                            << QStringList{"Baker", "Bell"} << "";
    // Options may come before the three positional arguments, and "All" means no letter filter.
    QTest::newRow("letter All") << QStringList{"--letter", "All", "BOOK", "phone-list", "OUT"} << 0
                                << all << "";
    // "ford" matches Oxford (Adams) and Stafford (Young), and they print in the book's order.
    QTest::newRow("search") << QStringList{"BOOK", "phone-list", "OUT", "--search", "Town", "ford"}
                            << 0 << QStringList{"Young", "Adams"}
                            << ""; // the file's order: no ORDER BY
    QTest::newRow("search not") << QStringList{"BOOK", "phone-list", "OUT",  "--search",
                                               "Town", "ford",       "--not"}
                                << 0 << QStringList{"Baker", "O\"Hara", "Bell"} << "";
    QTest::newRow("search for a quote")
        << QStringList{"BOOK", "phone-list", "OUT", "--search", "Surname", "\"H"} << 0
        << QStringList{"O\"Hara"} << "";
    // Exit code 1 follows a failure while running (empty selection, missing book, not a book); 2
    // follows a fault in the arguments.
    QTest::newRow("empty selection") << QStringList{"BOOK", "phone-list", "OUT", "--letter", "Q"}
                                     << 1 << QStringList() << "The selection is empty";
    QTest::newRow("missing book") << QStringList{"nowhere.vdf", "phone-list", "OUT"} << 1
                                  << QStringList() << "not found";
    QTest::newRow("not a book") << QStringList{"NOTBOOK", "phone-list", "OUT"} << 1 << QStringList()
                                << "";
    QTest::newRow("unknown layout")
        << QStringList{"BOOK", "phone-book", "OUT"} << 2 << QStringList()
        << "Unknown layout \"phone-book\"; the layouts are: phone-list";
    QTest::newRow("unknown option") << QStringList{"BOOK", "phone-list", "OUT", "--colour"} << 2
                                    << QStringList() << "Unknown option --colour";
    QTest::newRow("bad letter") << QStringList{"BOOK", "phone-list", "OUT", "--letter", "7"} << 2
                                << QStringList() << "not a letter";
    QTest::newRow("unknown field")
        << QStringList{"BOOK", "phone-list", "OUT", "--search", "Shoe", "x"} << 2 << QStringList()
        << "no field \"Shoe\"";
    QTest::newRow("not alone") << QStringList{"BOOK", "phone-list", "OUT", "--not"} << 2
                               << QStringList() << "--not goes with --search";
    QTest::newRow("letter and search")
        << QStringList{"BOOK", "phone-list", "OUT", "--letter", "A", "--search", "Town", "x"} << 2
        << QStringList() << "cannot be used together";
    QTest::newRow("missing word") << QStringList{"BOOK", "phone-list", "OUT", "--search", "Town"}
                                  << 2 << QStringList() << "--search needs";
    QTest::newRow("missing output") << QStringList{"BOOK", "phone-list"} << 2 << QStringList()
                                    << "Expected BOOK LAYOUT OUT.pdf";
}

void tst_phonelist::printCommand()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QStringList, surnames);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // Inserted out of alphabetical order, so printing in the book's order can be told apart from
    // sorted output.
    const QString book = makeBook(dir, {{"Young", "", "", "", "", ""},
                                        {"Baker", "", "", "", "", ""},
                                        {"Adams", "", "", "", "", ""},
                                        {"O\"Hara", "", "", "", "", ""},
                                        {"Bell", "", "", "", "", ""}});
    {
        BookConnection c;
        c.setConnectionString(BookConnection::connectionStringFor(book));
        c.open();
        // Adams and Young get towns ending in "ford"; every other row gets York.
        c.execute("UPDATE HomeAd SET Town = 'Oxford' WHERE Surname = 'Adams'");
        c.execute("UPDATE HomeAd SET Town = 'Stafford' WHERE Surname = 'Young'");
        c.execute(
            "UPDATE HomeAd SET Town = 'York' WHERE Surname <> 'Adams' AND Surname <> 'Young'");
    }
    // A file with the book's ending whose content is not a book, for the "not a book" row.
    QFile notBook(dir.filePath("notes.vdf"));
    QVERIFY(notBook.open(QIODevice::WriteOnly));
    notBook.write("This is not an address book.\n");
    notBook.close();
    const QString pdf = dir.filePath("out.pdf");
    // Replaces the placeholders in the arguments with this fixture's real paths.
    for (QString &a : args) {
        if (a == "BOOK")
            a = book;
        else if (a == "NOTBOOK")
            a = notBook.fileName();
        else if (a == "OUT")
            a = pdf;
    }
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    QCOMPARE(PrintCommand::run(args, out, err), exitCode);
    QVERIFY2(errText.contains(message), qPrintable(errText));
    // Success writes nothing to stderr, and every failure writes something.
    QCOMPARE(errText.isEmpty(), exitCode == 0);
    // A PDF is written only when the row expects surnames.
    QCOMPARE(QFile::exists(pdf), !surnames.isEmpty());
    if (surnames.isEmpty())
        return;
    // Five people fit on a single page.
    QVERIFY(outText.contains("1 page written to"));
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext is not installed");
    QStringList printed;
    // Keeps words whose left edge is at the surname column (10.529 mm, within 0.3 pt) and below
    // the column titles, and drops the one-letter headings. The word list carries a double quote
    // as `&quot;`.
    for (const PdfWord &w : pdfWords(pdf))
        if (qAbs(w.xMin - 10.529 * kPtPerMm) < 0.3 && w.yMin > 23.7 * kPtPerMm && w.text.size() > 1)
            printed << QString(w.text).replace("&quot;", "\"");
    QCOMPARE(printed, surnames);
}

// The program itself, as a script runs it: exit code, A4 pages, and the texts
// where the layout puts them.
void tst_phonelist::printProgramWritesTheLayoutsPdf()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    // 41 rows fill page 1 (38) and put three on page 2.
    const QString book = makeBook(dir, numbered("Smith", 41));
    const QString pdf = dir.filePath("list.pdf");
    QProcess program;
    program.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-print"), {book, "phone-list", pdf});
    // Waits up to 60 s; a run that hangs fails here instead of blocking the test.
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    QSizeF size;
    const QList<PdfWord> words = pdfWords(pdf, &size);
    // The page is A4, 210 × 297 mm, within half a point.
    QVERIFY(qAbs(size.width() - 210 * kPtPerMm) < 0.5);
    QVERIFY(qAbs(size.height() - 297 * kPtPerMm) < 0.5);
    // Positions must agree with the layout to within 0.1 mm.
    const qreal tol = 0.1 * kPtPerMm;
    auto word = [&](const QString &text, int page) -> const PdfWord * {
        for (const PdfWord &w : words)
            if (w.text == text && w.page == page)
                return &w;
        return nullptr;
    };
    const PdfWord *surname = word("Surname", 1);
    QVERIFY(surname);
    QVERIFY(qAbs(surname->xMin - 10.529 * kPtPerMm) < tol);
    QVERIFY(qAbs(surname->yMin - 17.9 * kPtPerMm) < tol);
    const PdfWord *again = word("Surname", 2);
    QVERIFY(again);
    QVERIFY(qAbs(again->yMin - 10.0 * kPtPerMm) < tol);
    const PdfWord *row = word("Smith039", 2);
    QVERIFY(row);
    // On page 2 the first row's band is at 15.8 mm, with its text 1.058 mm down, as in the
    // prepared report.
    QVERIFY(qAbs(row->yMin - (15.8 + 1.058) * kPtPerMm) < tol);
    for (int p = 1; p <= 2; ++p) {
        const PdfWord *number = word(QString::number(p), p);
        QVERIFY(number);
        // The page number is right-aligned at the 200 mm margin.
        QVERIFY(qAbs(number->xMax - 200 * kPtPerMm) < tol);
        QVERIFY(qAbs(number->yMin - 280.9 * kPtPerMm) < tol);
    }
    // The title is centred between the margins.
    const PdfWord *first = word("Varnel", 1), *last = word("List", 1);
    QVERIFY(first && last);
    // The midpoint between the first word's left edge and the last word's right edge is at 105 mm,
    // halfway between the 10 mm and 200 mm margins.
    QVERIFY(qAbs((first->xMin + last->xMax) / 2 - 105 * kPtPerMm) < tol);
}

QTEST_MAIN(tst_phonelist)
#include "tst_phonelist.moc"
