/*
 * Tests cover the book's record selections and the SQL search dialog: the text each Selection
 * shows and the bound statement it runs, the LIKE matcher, sorting, and how letters, reset, F4,
 * the dialog and column titles combine in the running program. The helpers find the program's
 * widgets by object name and drive them with clicks and keys as a user would. Many checks reread
 * the book file through a separate BookConnection to see what was actually saved. Tests either
 * start the whole program with RunningProgram or build one dialog over a SampleBook; dialog()
 * finds either kind the same way.
 */
#include "TestSupport.h"

#include "app/HomeGrid.h"
#include "browse/HelponSearch.h"
#include "browse/JSQLSEARCH.h"
#include "platform/VarnelError.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "store/Selection.h"
#include "store/SqliteEngine.h"
#include "store/TextMatch.h"
#include "store/TextOrder.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

using Lines = QStringList;

// Every row of the file, in the file's order: its surname and one other field.
QList<QPair<QString, QVariant>> everyone(const QString &path, const QString &field)
{
    // A separate connection reads the file as stored, not the program's in-memory query. Rows are
    // ordered by ID, so two reads can be compared element by element.
    BookConnection c;
    c.setConnectionString(BookConnection::connectionStringFor(path));
    QList<QPair<QString, QVariant>> rows;
    for (const BookConnection::Row &r :
         c.select("SELECT * FROM HomeAd ORDER BY ID", {"Surname", field}).rows)
        rows << qMakePair(r.values.at(0).toString(), r.values.at(1));
    return rows;
}

void addPerson(const QString &path, const QString &surname, const QString &notes)
{
    BookConnection c;
    c.setConnectionString(BookConnection::connectionStringFor(path));
    // Only Surname and Notes are set; every other field of the new row is left to the file's
    // defaults.
    c.insertRow({"Surname", "Notes"}, {surname, notes});
}

// The surnames of the selected records, in their order: the running
// program's, or those of `q`.
QStringList surnamesShown(BookQuery *q = nullptr)
{
    QStringList names;
    if (!q)
        q = mainWindow()->book()->query();
    // displayText by row reads without moving the current record.
    for (int r = 0; r < q->recordCount(); ++r)
        names << q->displayText(r, AddressFields::Surname);
    return names;
}

TfmSQLSearchDialog *dialog()
{
    // The dialog is found as a top-level widget by object name, so it is found whether the program
    // or the test created it.
    return topLevel<TfmSQLSearchDialog>("fmSQLSearchDialog");
}

ToggleListBox *fieldList()
{
    return named<ToggleListBox>(dialog(), "sqListBox");
}

QLineEdit *wordBox()
{
    return named<QLineEdit>(dialog(), "sqEditBox");
}

QCheckBox *notBox()
{
    return named<QCheckBox>(dialog(), "cboxNot");
}

QPushButton *dialogButton(const char *name)
{
    return named<QPushButton>(dialog(), name);
}

BookQuery *mainQuery()
{
    return mainWindow()->book()->query();
}

DBGrid *grid()
{
    return named<DBGrid>(mainWindow(), "dbGrid1");
}

void clickTitle(int column)
{
    // The signal is emitted directly, so the grid's handler runs exactly as for a click on that
    // title.
    emit grid()->horizontalHeader()->sectionClicked(column);
}

void clickEntry(const QString &name)
{
    ToggleListBox *list = fieldList();
    const auto items = list->findItems(name, Qt::MatchExactly);
    // QVERIFY here returns only from this helper, so a missing or duplicated entry fails the test
    // without stopping the caller's steps.
    QVERIFY2(items.size() == 1, qPrintable(name));
    // A click on an entry toggles its highlight rather than replacing the selection, as
    // lowestHighlightedEntryWins shows.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.first()).center());
}

// The search as a person makes it: open the dialog, pick the field, type the
// word, press OK.
void searchFor(const QString &field, const QString &word, bool exclude = false)
{
    dialog()->show();
    ToggleListBox *list = fieldList();
    // Clicking each highlighted entry clears it, so after the next click exactly the chosen field
    // is highlighted.
    for (QListWidgetItem *item : list->selectedItems())
        clickEntry(item->text());
    clickEntry(field);
    wordBox()->setText(word);
    // The NOT box is set on every search because the dialog keeps its state between openings.
    notBox()->setChecked(exclude);
    QTest::mouseClick(dialogButton("sqOKBtn"), Qt::LeftButton);
}

// The letter group's button `id`: 0 to 25 are A to Z, 26 is "All".
QRadioButton *letter(int id)
{
    // The id 1 gives 'B' and the name "RadioGroup1_B"; 26 gives "RadioGroup1_All".
    const QString text = id < 26 ? QString(QChar('A' + id)) : QStringLiteral("All");
    return named<QRadioButton>(mainWindow(), "RadioGroup1_" + text);
}

// The letter group's checked button, -1 for none.
int checkedLetter()
{
    // All 27 buttons are checked, the 26 letters and "All", returning the first that is checked.
    for (int id = 0; id < 27; ++id)
        if (letter(id)->isChecked())
            return id;
    return -1;
}

// Types into a cell of the grid as a person does: Enter opens the cell's
// editor, and the keys go into it; nothing saves it yet.
void typeIntoCell(int row, int column, const QString &text)
{
    DBGrid *g = grid();
    g->setFocus();
    // The model index for the cell becomes current so Return opens that cell's editor.
    g->setCurrentIndex(g->model()->index(row, column));
    QTest::keyClick(g, Qt::Key_Return);
    // openEditor returns the open editor, and the test fails unless it is a line edit.
    auto *line = qobject_cast<QLineEdit *>(g->openEditor());
    QVERIFY(line);
    // Everything is selected first so the typed text replaces the cell's value instead of adding
    // to it.
    line->selectAll();
    QTest::keyClicks(line, text);
}

// The ways the selection is made anew, each as a person uses it.
void changeSelection(const QString &how)
{
    if (how == "F4") {
        QWidget *focus = QApplication::focusWidget();
        // F4 goes to whatever has focus, such as an open cell editor. The main window is used when
        // nothing has focus.
        QTest::keyClick(focus ? focus : mainWindow(), Qt::Key_F4);
    } else if (how == "Reset") {
        QTest::mouseClick(named<QPushButton>(mainWindow(), "sqRetryBtn"), Qt::LeftButton);
    } else if (how == "letter") {
        // B differs from both the start-up selection and the A shown in the refused-save test, so
        // this really changes the selection.
        QTest::mouseClick(letter(1), Qt::LeftButton);
    } else if (how == "search") {
        searchFor("Surname", "b");
    }
}

// This is the grid column that a title click sorts as "Town", as titleClicksSort expects.
const int kTownColumn = 5;

// The list is a copy, so sorting it lets results be compared regardless of their order.
QStringList sortedNames(QStringList names)
{
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class tst_browse : public QObject
{
    Q_OBJECT
private slots:
    // ---- Selections: the statement shown, and the file's statement ----

    void selectionsMakeTheirStatements_data()
    {
        QTest::addColumn<Selection>("selection");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("values");
        const QString all = "SELECT * FROM HomeAd";
        // The shown text and the statement differ by design: the statement binds values and orders
        // with VARNEL_NOCASE.
        QTest::newRow("opening") << Selection::allOnOpening() << "SELECT * FROM HomeAd\nORDER BY Surname"
                                 << all + " ORDER BY \"Surname\" COLLATE VARNEL_NOCASE" << QStringList{};
        // The letter is bound in upper case and compared with varnel_letter on Surname, while the
        // text keeps the LIKE 'B%' form.
        QTest::newRow("letter") << Selection::letter('b') << "SELECT * FROM HomeAd WHERE Surname LIKE 'B%'\nOrder by Surname"
                                << all + " WHERE varnel_letter(\"Surname\") = ? ORDER BY \"Surname\" COLLATE VARNEL_NOCASE"
                                << QStringList{"B"};
        QTest::newRow("dialog reset") << Selection::allOnRetry() << "SELECT * FROM HomeAd\nORDER by Surname"
                                      << all + " ORDER BY \"Surname\" COLLATE VARNEL_NOCASE" << QStringList{};
        // The typed word gets % on both sides and is bound, so only the placeholder appears in the
        // statement.
        QTest::newRow("search") << Selection::search("Town", "bury", false)
                                << "SELECT * from HomeAd\nWHERE\nTown\nLIKE\n\"%bury%\""
                                << all + " WHERE varnel_like(?, \"Town\")" << QStringList{"%bury%"};
        // A field name with a blank is quoted, and the excluding search puts NOT in front of
        // varnel_like.
        QTest::newRow("name with a blank") << Selection::search("Work Tel", "01", true)
                                           << "SELECT * from HomeAd\nWHERE\nWork Tel\nNOT LIKE\n\"%01%\""
                                           << all + " WHERE NOT varnel_like(?, \"Work Tel\")" << QStringList{"%01%"};
        // Cap has no column of its own; it is worked out as the first character of Surname.
        QTest::newRow("worked-out Cap") << Selection::search("Cap", "B", false)
                                        << "SELECT * from HomeAd\nWHERE\nCap\nLIKE\n\"%B%\""
                                        << all + " WHERE varnel_like(?, substr(\"Surname\", 1, 1))" << QStringList{"%B%"};
        // "flag2" resolves to the book's Flag2 field, not Flag.
        QTest::newRow("Flag2 is not Flag") << Selection::search("flag2", "x", false)
                                           << "SELECT * from HomeAd\nWHERE\nFlag2\nLIKE\n\"%x%\""
                                           << all + " WHERE varnel_like(?, \"Flag2\")" << QStringList{"%x%"};
        // Whatever is typed stays the word: quotes and SQL words are bound.
        QTest::newRow("quotes and SQL in the word")
            << Selection::search("Notes", "a\" OR \"\"=\"", false)
            << "SELECT * from HomeAd\nWHERE\nNotes\nLIKE\n\"%a\" OR \"\"=\"%\""
            << all + " WHERE varnel_like(?, \"Notes\")" << QStringList{"%a\" OR \"\"=\"%"};
        // Only the shown text doubles the single quote. The bound pattern keeps it as typed.
        QTest::newRow("single quote in a pattern") << Selection::matching("Surname", "O'B%")
                                                   << "SELECT * FROM HomeAd WHERE Surname LIKE 'O''B%'"
                                                   << all + " WHERE varnel_like(?, \"Surname\")" << QStringList{"O'B%"};
        // A default Selection is everyone with no WHERE and no ORDER BY, so the book's own order.
        QTest::newRow("everyone, the book's order") << Selection() << "SELECT * FROM HomeAd" << all << QStringList{};
    }
    void selectionsMakeTheirStatements()
    {
        QFETCH(Selection, selection);
        QFETCH(QString, shown);
        QFETCH(QString, sql);
        QFETCH(QStringList, values);
        QCOMPARE(selection.text(), shown);
        QStringList bound;
        QCOMPARE(SqliteEngine::statementFor(selection, &bound), sql);
        QCOMPARE(bound, values);
        // A copy must compare equal, and a different search must compare unequal.
        QCOMPARE(Selection(selection), selection);
        QVERIFY(selection != Selection::search("Surname", "zz", false));
    }
    void selectionsTakeOnlyTheBooksFields()
    {
        // Unknown names are rejected with "is not a field". The list includes near misses, a name
        // with SQL appended, and the empty string.
        for (const char *field : {"Nickname", "WorkTel", "Surname; DROP TABLE HomeAd", ""})
            QVERIFY(errorOf([&] { Selection::search(QString::fromUtf8(field), "x", false); }).contains("is not a field"));
        // Only A to Z count as letters, so an accented capital is refused.
        QVERIFY(errorOf([] { Selection::letter(QChar(0x00C9)); }).contains("is not a letter from A to Z"));
    }

    void likeMatching_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        // Letter case is ignored on both sides, including accented and Greek letters, but accents
        // themselves are not folded, as the É row shows.
        QTest::newRow("capital finds small") << "A%"
                                             << "adams" << true;
        QTest::newRow("small finds capital") << "%jo%"
                                             << "JOHN" << true;
        QTest::newRow("accented capital") << "%é%"
                                          << "ÉLIE" << true;
        QTest::newRow("accented small") << "Ø%"
                                        << "østergaard" << true;
        QTest::newRow("Greek") << "%ΩΜΈΓΑ%"
                               << "ωμέγα" << true;
        QTest::newRow("accents still count") << "e%"
                                             << "Élie" << false;
        QTest::newRow("percent: any run") << "%son"
                                          << "Robinson" << true;
        QTest::newRow("percent: nothing") << "%%"
                                          << "" << true;
        QTest::newRow("underscore: one") << "J_n%"
                                         << "Jones" << true;
        QTest::newRow("underscore: exactly one") << "J_n"
                                                 << "Jn" << false;
        // É is two bytes in UTF-8, yet _ still matches it once, so the byte matcher steps by
        // characters.
        QTest::newRow("underscore: one letter, not one byte") << "_lie"
                                                              << "Élie" << true;
        QTest::newRow("must end") << "Rob%x"
                                  << "Robinson" << false;
        // The first % must try more than one split. "ab" at index 1 fails at "x", while the later
        // "ab" lets "%c" reach the final c.
        QTest::newRow("backtracks") << "%ab%c"
                                    << "aabxabc" << true;
        // The pattern must match the whole text, so without a leading % the start is fixed.
        QTest::newRow("anchored start") << "son%"
                                        << "Robinson" << false;
        QTest::newRow("no pattern, no text") << ""
                                             << "" << true;
    }
    void likeMatching()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, matches);
        QCOMPARE(TextMatch::like(pattern, text), matches);
        const QByteArray p = pattern.toUtf8(), t = text.toUtf8();
        // The UTF-8 byte form must give the same answer as the QString form for every row.
        QCOMPARE(TextMatch::likeUtf8(p.constData(), int(p.size()), t.constData(), int(t.size())),
                 matches);
    }

    void likeEscape()
    {
        // The third argument is the escape character, so "!%" and "!_" match only a literal % and
        // _.
        QVERIFY(TextMatch::like("100!%", "100%", '!'));
        QVERIFY(!TextMatch::like("100!%", "1000", '!'));
        QVERIFY(TextMatch::like("a!_b", "a_b", '!'));
        QVERIFY(!TextMatch::like("a!_b", "axb", '!'));
    }

    // Every field the dialog offers gives rows, not an engine error, and the
    // rows are the ones whose value holds the word.
    void everyListedFieldCanBeSearched_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("word");
        QTest::newRow("Work Tel") << "Work Tel"
                                  << "01";
        QTest::newRow("Cap") << "Cap"
                             << "B";
        QTest::newRow("Birthday") << "Birthday"
                                  << "19";
        QTest::newRow("Notes") << "Notes"
                               << "card";
        QTest::newRow("Surname, accents") << "Surname"
                                          << "é";
    }
    void everyListedFieldCanBeSearched()
    {
        QFETCH(QString, field);
        QFETCH(QString, word);
        QTemporaryDir dir;
        // Each row works on a fresh copy so searches cannot change the shared sample file.
        const QString book = copyOfSample(dir);
        BookConnection c;
        c.setConnectionString(BookConnection::connectionStringFor(book));
        BookQuery q(&c);
        q.setSelection(Selection::search(field, word, false));
        q.open();
        const int f = AddressFields::indexOf(field);
        QStringList found;
        for (int r = 0; r < q.recordCount(); ++r) {
            q.moveTo(r);
            found << q.displayText("Surname");
            // Cap and Birthday are compared as the file holds them.
            const QString value = f == AddressFields::Cap ? q.displayText("Surname").left(1)
                                  : f == AddressFields::Birthday
                                      ? q.fieldValue(f).toDateTime().toString("yyyy-MM-dd")
                                      : q.displayText(f);
            // Every row found must hold the word in the value it was matched on. For Cap and
            // Birthday that is the first letter of the surname and the date as yyyy-MM-dd.
            QVERIFY2(value.contains(word, Qt::CaseInsensitive), qPrintable(value));
        }
        QVERIFY(!found.isEmpty());
        // NOT LIKE gives the others that hold a value; together they are
        // every row with the field filled.
        q.close();
        q.setSelection(Selection::search(field, word, true));
        q.open();
        int filled = 0;
        // For Cap the filled count is taken over Surname, since Cap is worked out from it.
        for (const auto &row : everyone(book, f == AddressFields::Cap ? "Surname" : field))
            filled += row.second.isNull() ? 0 : 1;
        // Rows with a null field match neither LIKE nor NOT LIKE, so the two counts add up to the
        // filled rows only.
        QCOMPARE(found.size() + q.recordCount(), filled);
    }

    // Sorting in place: the order a person expects for names, dates as dates.
    void sortOrdersNamesAndDates()
    {
        QTemporaryDir dir;
        const QString book = copyOfSample(dir);
        BookConnection c;
        c.setConnectionString(BookConnection::connectionStringFor(book));
        BookQuery q(&c);
        q.setSelection(Selection());
        q.open();
        q.setSort("Surname ASC");
        QStringList names;
        for (int r = 0; r < q.recordCount(); ++r)
            names << q.displayText(r, AddressFields::Surname);
        // "adams" directly after "Abbot" shows letter case is ignored, and Élie between Edwards
        // and Farrow shows É sorts as E.
        QVERIFY(names.indexOf("adams") == names.indexOf("Abbot") + 1);
        QVERIFY(names.indexOf("Élie") > names.indexOf("Edwards") &&
                names.indexOf("Élie") < names.indexOf("Farrow"));
        q.setSort("Birthday DESC");
        QDateTime prev;
        for (int r = 0; r < q.recordCount(); ++r) {
            q.moveTo(r);
            const QDateTime d = q.fieldValue("Birthday").toDateTime();
            // Rows without a valid date are skipped, so only the dated rows are checked to be
            // descending.
            if (!d.isValid())
                continue;
            if (prev.isValid())
                QVERIFY(prev >= d);
            prev = d;
        }
    }

    // ---- The dialog and the main window ----

    void dialogLooksAsDesigned()
    {
        SampleBook sample;
        // The dialog is made over the sample book with no parent, and dialog() still finds it as a
        // top-level widget.
        TfmSQLSearchDialog dialogAlone(&sample.book, nullptr);
        TfmSQLSearchDialog *d = dialog();
        QCOMPARE(d->windowTitle(), QString("Varnel 3 SQL Search"));
        // Equal minimum and maximum sizes fix the dialog's size.
        QCOMPARE(d->minimumSize(), QSize(333, 315));
        QCOMPARE(d->maximumSize(), QSize(333, 315));
        QVERIFY(d->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(d->windowFlags() & Qt::WindowMaximizeButtonHint));
        QStringList entries;
        for (int i = 0; i < fieldList()->count(); ++i)
            entries << fieldList()->item(i)->text();
        // The list holds 19 entries; Cap is offered even though it is worked out from Surname.
        QCOMPARE(entries, (QStringList{"Surname", "Midname", "Firstname", "Address1", "Address2",
                                       "A3_Village", "Town", "County", "PostCode", "Country", "Tel",
                                       "Cell", "Email", "Birthday", "Notes", "Workplace",
                                       "Work Tel", "Flag", "Cap"}));
        // The right column, top to bottom, and its hints.
        const QList<QWidget *> column{notBox(), dialogButton("sqRetryBtn"), dialogButton("sqOKBtn"),
                                      dialogButton("sqCancelBtn"), dialogButton("sqHelpBtn")};
        // Each widget in the right column must sit lower than the one before it.
        for (int i = 1; i < column.size(); ++i)
            QVERIFY(column.at(i)->y() > column.at(i - 1)->y());
        QCOMPARE(notBox()->text(), QString("NOT Search"));
        QCOMPARE(notBox()->toolTip(), QString("Check to EXCLUDE a word from filtered table"));
        QCOMPARE(dialogButton("sqRetryBtn")->toolTip(), QString("Shows all names"));
        QCOMPARE(dialogButton("sqOKBtn")->toolTip(), QString("Starts search"));
        QCOMPARE(dialogButton("sqCancelBtn")->toolTip(),
                 QString("Cancels entry & closes this box"));
        QVERIFY(dialogButton("sqOKBtn")->isDefault());
        // First opening starts in the list; Tab goes on to the word, OK,
        // Cancel, Reset, Help and NOT.
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d));
        QCOMPARE(QApplication::focusWidget(), fieldList());
        // Each Tab press must move focus to the next widget listed, ending back in the field list.
        const QList<QWidget *> tabs{wordBox(),
                                    dialogButton("sqOKBtn"),
                                    dialogButton("sqCancelBtn"),
                                    dialogButton("sqRetryBtn"),
                                    dialogButton("sqHelpBtn"),
                                    notBox(),
                                    fieldList()};
        for (QWidget *next : tabs) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // The next opening returns to where the focus was left.
        wordBox()->setFocus();
        // Escape hides the dialog without destroying it, so it can be shown again with its focus
        // memory.
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d));
        QCOMPARE(QApplication::focusWidget(), wordBox());
        d->hide();
    }

    void helpWindow()
    {
        SampleBook sample;
        TfmSQLSearchDialog dialogAlone(&sample.book, nullptr);
        dialog()->show();
        QTest::mouseClick(dialogButton("sqHelpBtn"), Qt::LeftButton);
        QVERIFY(dialog()->isVisible());
        auto *help = named<TfmSearchHelp>(dialog(), "fmSearchHelp");
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QString("Varnel"));
        QCOMPARE(help->size(), QSize(600, 421));
        QCOMPARE(named<QFrame>(help, "Panel1")->height(), 33);
        QCOMPARE(named<QLabel>(help, "Label1")->text(), QString("Helpful Information"));
        auto *memo = named<QPlainTextEdit>(help, "Memo1");
        QVERIFY(memo->isReadOnly());
        const QString text = memo->toPlainText();
        QVERIFY(text.startsWith("HELP FOR SEARCH BOX\n\n"));
        QVERIFY(text.contains("\"Enter the word in the box below.\""));
        // Six blank-line breaks between the paragraphs of the help text.
        QCOMPARE(text.count("\n\n"), 6);
        // It says what the program does: letter case does not matter.
        QVERIFY(!text.contains("case sensitive", Qt::CaseInsensitive));
        QVERIFY(text.contains("Capital and small letters make no difference"));
        help->close();
        QVERIFY(!help->isVisible());
    }

    // The statement each action leaves in the main query, line by line.
    void statementsOfEveryAction_data()
    {
        // An action is "letter n", "reset", "dialog reset", "search field word" or "exclude field
        // word". An empty action leaves the start-up selection.
        QTest::addColumn<QString>("action");
        QTest::addColumn<Lines>("lines");
        // Each statement's capitalisation is part of the expected text: start-up, letters and the
        // dialog's reset each write ORDER BY differently.
        QTest::newRow("start-up") << "" << Lines{"SELECT * FROM HomeAd", "ORDER BY Surname"};
        QTest::newRow("letter A") << "letter 0"
                                  << Lines{"SELECT * FROM HomeAd WHERE Surname LIKE 'A%'",
                                           "Order by Surname"};
        QTest::newRow("letter Z") << "letter 25"
                                  << Lines{"SELECT * FROM HomeAd WHERE Surname LIKE 'Z%'",
                                           "Order by Surname"};
        QTest::newRow("All") << "letter 26" << Lines{"SELECT * FROM HomeAd", "Order by Surname"};
        QTest::newRow("main reset") << "reset" << Lines{"SELECT * FROM HomeAd", "Order by Surname"};
        QTest::newRow("dialog reset")
            << "dialog reset" << Lines{"SELECT * FROM HomeAd", "ORDER by Surname"};
        QTest::newRow("search") << "search Town bury"
                                << Lines{"SELECT * from HomeAd", "WHERE", "Town", "LIKE",
                                         "\"%bury%\""};
        QTest::newRow("NOT search")
            << "exclude Work Tel 01"
            << Lines{"SELECT * from HomeAd", "WHERE", "Work Tel", "NOT LIKE", "\"%01%\""};
    }
    void statementsOfEveryAction()
    {
        QFETCH(QString, action);
        QFETCH(Lines, lines);
        RunningProgram program;
        if (action.startsWith("letter "))
            QTest::mouseClick(letter(action.mid(7).toInt()), Qt::LeftButton);
        else if (action == "reset")
            QTest::mouseClick(named<QPushButton>(mainWindow(), "sqRetryBtn"), Qt::LeftButton);
        else if (action == "dialog reset") {
            dialog()->show();
            QTest::mouseClick(dialogButton("sqRetryBtn"), Qt::LeftButton);
        } else if (action.startsWith("search ") || action.startsWith("exclude ")) {
            const QStringList words = action.split(' ');
            // The last word is the search word and the words between the verb and it form the
            // field. "exclude Work Tel 01" gives field "Work Tel" and word "01".
            searchFor(words.mid(1, words.size() - 2).join(' '), words.last(),
                      action.startsWith("exclude"));
        }
        QCOMPARE(mainQuery()->sql(), lines);
        // An empty log means the action raised no message.
        QVERIFY2(program.log().isEmpty(), qPrintable(program.log().join('\n')));
        // Browse state means the query was left open and not in edit.
        QCOMPARE(mainQuery()->state(), DataSetState::Browse);
    }

    // "How the actions combine": after a run of actions, what the letter
    // group shows, whether a column sort is left, the word box, and the rows.
    void howTheActionsCombine_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("letterShown"); // -1: none
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("firstLine");
        // A letter keeps whatever is in the word box.
        QTest::newRow("letter") << QStringList{"type son", "letter 1"} << 1 << ""
                                << "son"
                                << "SELECT * FROM HomeAd WHERE Surname LIKE 'B%'";
        // All clears the column sort.
        QTest::newRow("All") << QStringList{"letter 1", "sort 0", "letter 26"} << 26 << ""
                             << ""
                             << "SELECT * FROM HomeAd";
        // Reset from the main window checks All and clears the sort and the word box.
        QTest::newRow("reset") << QStringList{"letter 1", "search Surname son", "sort 5", "reset"}
                               << 26 << ""
                               << ""
                               << "SELECT * FROM HomeAd";
        // A search clears the sort but leaves the letter checked, even though its statement no
        // longer filters by letter.
        QTest::newRow("search keeps the letter")
            << QStringList{"letter 1", "sort 5", "search Surname son"} << 1 << ""
            << "son"
            << "SELECT * from HomeAd";
        // The dialog's reset shows everyone and clears the word, yet the letter button stays
        // checked.
        QTest::newRow("dialog reset keeps the letter")
            << QStringList{"letter 2", "search Surname son", "sort 0", "dialog reset"} << 2 << ""
            << ""
            << "SELECT * FROM HomeAd";
        // A title click sets only the sort: the search and the letter are left as they were.
        QTest::newRow("title click changes only the sort")
            << QStringList{"letter 1", "search Surname son", "sort 5"} << 1 << "Town ASC"
            << "son"
            << "SELECT * from HomeAd";
        QTest::newRow("reset with All already shown")
            << QStringList{"letter 26", "type x", "reset"} << 26 << ""
            << ""
            << "SELECT * FROM HomeAd";
    }
    // Actions run in order. "reset" and "dialog reset" are compared as whole strings because their
    // first words differ.
    void howTheActionsCombine()
    {
        QFETCH(QStringList, actions);
        QFETCH(int, letterShown);
        QFETCH(QString, sort);
        QFETCH(QString, word);
        QFETCH(QString, firstLine);
        RunningProgram program;
        for (const QString &a : actions) {
            const QStringList w = a.split(' ');
            if (w.first() == "letter")
                QTest::mouseClick(letter(w.at(1).toInt()), Qt::LeftButton);
            else if (w.first() == "sort")
                clickTitle(w.at(1).toInt());
            else if (w.first() == "type")
                wordBox()->setText(w.at(1));
            else if (w.first() == "search")
                searchFor(w.at(1), w.at(2));
            else if (a == "reset")
                QTest::mouseClick(named<QPushButton>(mainWindow(), "sqRetryBtn"), Qt::LeftButton);
            else if (a == "dialog reset") {
                dialog()->show();
                QTest::mouseClick(dialogButton("sqRetryBtn"), Qt::LeftButton);
            }
        }
        QCOMPARE(checkedLetter(), letterShown);
        QCOMPARE(mainQuery()->sort(), sort);
        QCOMPARE(wordBox()->text(), word);
        // Only the first statement line is compared, which is enough to tell a letter, everyone
        // and a search apart.
        QCOMPARE(mainQuery()->sql().value(0), firstLine);
        QVERIFY2(program.log().isEmpty(), qPrintable(program.log().join('\n')));
    }

    void lettersAndReset()
    {
        RunningProgram program;
        const QString book = program.folder.file("Varnel.vdf");
        // At start-up no letter is checked.
        QCOMPARE(checkedLetter(), -1);
        QTest::mouseClick(letter(0), Qt::LeftButton);
        QCOMPARE(surnamesShown(), (QStringList{"Abbot", "adams"}));
        QTest::mouseClick(letter(4), Qt::LeftButton);
        // Letter case and accents are set aside: "Élie" is under E.
        QCOMPARE(surnamesShown(), (QStringList{"Edwards", "Élie", "Ellis"}));
        // A letter with nobody under it gives an empty grid and no message.
        QTest::mouseClick(letter(23), Qt::LeftButton); // X: nobody, no message
        QCOMPARE(surnamesShown(), QStringList{});
        QVERIFY(program.log().isEmpty());
        // Picking the letter already shown runs nothing: the search stays.
        QTest::mouseClick(letter(1), Qt::LeftButton);
        searchFor("Surname", "son");
        const QStringList sons = surnamesShown();
        // Clicking the checked letter runs nothing, so the search's rows stay. Going to C and back
        // to B does rerun, and Baker returns.
        QTest::mouseClick(letter(1), Qt::LeftButton);
        QCOMPARE(surnamesShown(), sons);
        QTest::mouseClick(letter(2), Qt::LeftButton);
        QTest::mouseClick(letter(1), Qt::LeftButton);
        QVERIFY(surnamesShown().contains("Baker"));
        // F4 resets as the button does: everyone, in name order.
        wordBox()->setText("son");
        // F4 resets even with text in the word box: everyone in name order, All checked and the
        // word cleared.
        QTest::keyClick(mainWindow(), Qt::Key_F4);
        QCOMPARE(surnamesShown().size(), everyone(book, "Surname").size());
        QCOMPARE(surnamesShown().mid(0, 3), (QStringList{"Abbot", "adams", "Baker"}));
        QCOMPARE(checkedLetter(), 26);
        QCOMPARE(wordBox()->text(), QString());
        // The two columns: A to N, then O to Z and All.
        QCOMPARE(letter(13)->x(), letter(0)->x());
        QVERIFY(letter(14)->x() > letter(13)->x());
        QCOMPARE(letter(26)->x(), letter(14)->x());
        QCOMPARE(letter(26)->text(), QString("All"));
    }

    // What is typed and not yet saved is saved before the selection is made
    // anew, with the chime, as a move to another row would save it.
    void typedChangesAreSavedBeforeTheSelectionChanges_data()
    {
        QTest::addColumn<QString>("how");
        for (const char *how : {"F4", "Reset", "letter", "search"})
            QTest::newRow(how) << how;
    }
    void typedChangesAreSavedBeforeTheSelectionChanges()
    {
        QFETCH(QString, how);
        RunningProgram program;
        const QString book = program.folder.file("Varnel.vdf");
        // Row 0 of the start-up selection is Abbot, so the typed town belongs to that record.
        QCOMPARE(surnamesShown().first(), QString("Abbot"));
        typeIntoCell(0, kTownColumn, "Tewkesbury");
        changeSelection(how);
        QVERIFY2(program.log().filter("Varnel:").isEmpty(), qPrintable(program.log().join('\n')));
        // The chime is the post.wav sound, played once for the one save.
        QCOMPARE(program.platform.sound.played, QStringList{"post.wav"});
        int abbots = 0;
        // The file itself must hold the new town. The count also checks that the save did not add
        // a second Abbot.
        for (const auto &[surname, town] : everyone(book, "Town"))
            if (surname == "Abbot") {
                QCOMPARE(town.toString(), QString("Tewkesbury"));
                ++abbots;
            }
        QCOMPARE(abbots, 1);
        QCOMPARE(mainQuery()->state(), DataSetState::Browse);
        // No editor may remain open once the selection has been made anew.
        QVERIFY(!grid()->openEditor());
    }

    // A save that is refused (another program changed the record meanwhile)
    // says why, keeps what was typed, and leaves the selection as it was.
    void aRefusedSaveKeepsTheTypedTextAndTheSelection_data()
    {
        QTest::addColumn<QString>("how");
        for (const char *how : {"F4", "Reset", "letter", "search"})
            QTest::newRow(how) << how;
    }
    void aRefusedSaveKeepsTheTypedTextAndTheSelection()
    {
        QFETCH(QString, how);
        RunningProgram program;
        const QString book = program.folder.file("Varnel.vdf");
        QTest::mouseClick(letter(0), Qt::LeftButton);
        const QStringList shown = surnamesShown();
        QCOMPARE(shown, (QStringList{"Abbot", "adams"}));
        const QStringList statement = mainQuery()->sql();
        typeIntoCell(0, kTownColumn, "Tewkesbury");
        {
            BookConnection other;
            other.setConnectionString(BookConnection::connectionStringFor(book));
            // A separate connection changes Abbot's town in the file, so the program's save of its
            // older copy is refused.
            other.execute("UPDATE HomeAd SET Town = 'Elsewhere' WHERE Surname = 'Abbot'");
        }
        changeSelection(how);
        QCOMPARE(program.log().filter("Varnel:"),
                 QStringList{"Varnel: Another program changed this record after it was read, so your "
                             "changes were not saved. Cancel them and reset the view to see the "
                             "record as it is now."});
        // The statement, the rows, the letter, the current row and Edit state all stay as before
        // the refused change. The grid still shows the typed town.
        QCOMPARE(mainQuery()->sql(), statement);
        QCOMPARE(surnamesShown(), shown);
        QCOMPARE(checkedLetter(), 0);
        QCOMPARE(mainQuery()->recNo(), 0);
        QCOMPARE(mainQuery()->state(), DataSetState::Edit);
        QCOMPARE(mainQuery()->displayText(AddressFields::Town), QString("Tewkesbury"));
        // The file keeps the other program's value.
        for (const auto &[surname, town] : everyone(book, "Town"))
            if (surname == "Abbot")
                QCOMPARE(town.toString(), QString("Elsewhere"));
        // Cancelled, the record is as the book holds it, and the selection
        // can be made anew.
        QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn2"), Qt::LeftButton);
        changeSelection(how);
        QCOMPARE(program.log().filter("Varnel:").size(), 1);
        QVERIFY(mainQuery()->sql() != statement);
    }

    void titleClicksSort()
    {
        RunningProgram program;
        TfmHomeAddMain *w = mainWindow();
        GridModel *model = grid()->gridModel();
        // Clicking the same title toggles ASC and DESC, while a new title starts at ASC.
        const QStringList expected{"Surname ASC", "Surname DESC", "Surname ASC", "Town ASC",
                                   "A3_Village ASC"};
        const QList<int> columns{0, 0, 0, 5, 4};
        for (int i = 0; i < columns.size(); ++i) {
            clickTitle(columns.at(i));
            QCOMPARE(w->book()->query()->sort(), expected.at(i));
            // The bold title always follows the last column clicked.
            QCOMPARE(model->boldColumn(), columns.at(i));
        }
        QCOMPARE(model->headerData(4, Qt::Horizontal, Qt::FontRole).value<QFont>().bold(), true);
        QCOMPARE(model->headerData(5, Qt::Horizontal, Qt::FontRole).value<QFont>().bold(), false);
        // Town descending, then a letter: name order again, the title stays
        // bold, and the next click on Town sorts it ascending.
        clickTitle(5);
        clickTitle(5);
        QCOMPARE(w->book()->query()->sort(), QString("Town DESC"));
        // A letter clears the sort but keeps Town's title bold. The next Town click starts again
        // at ASC, not the reverse of DESC.
        QTest::mouseClick(letter(1), Qt::LeftButton);
        QCOMPARE(w->book()->query()->sort(), QString());
        QCOMPARE(model->boldColumn(), 5);
        QCOMPARE(surnamesShown().first(), QString("Baker"));
        clickTitle(5);
        QCOMPARE(w->book()->query()->sort(), QString("Town ASC"));
        // The rows follow the sort text, letter case ignored.
        const QStringList towns = [&] {
            QStringList t;
            for (int r = 0; r < w->book()->query()->recordCount(); ++r)
                t << w->book()->query()->displayText(r, AddressFields::Town);
            return t;
        }();
        // A row after an empty town is not checked. Otherwise each neighbouring pair must be in
        // TextOrder, where letter case is ignored.
        for (int r = 1; r < towns.size(); ++r)
            if (!towns.at(r - 1).isEmpty())
                QVERIFY(TextOrder::compare(towns.at(r - 1), towns.at(r)) <= 0);
        // Closed: the title turns bold, then the standard error.
        w->book()->query()->close();
        // On a closed query the title still turns bold before the error message is logged.
        clickTitle(1);
        QCOMPARE(model->boldColumn(), 1);
        QCOMPARE(program.log(),
                 QStringList{"Varnel: Cannot perform this operation on a closed dataset."});
    }

    // The highlight rule: the lowest highlighted entry is searched.
    void lowestHighlightedEntryWins()
    {
        // ScriptedPlatform records message boxes instead of showing them, so platform.dialogs.log
        // can be checked.
        ScriptedPlatform platform;
        SampleBook sample;
        TfmSQLSearchDialog dialogAlone(&sample.book, nullptr);
        dialog()->show();
        clickEntry("County");
        clickEntry("Town");
        QCOMPARE(fieldList()->selectedItems().size(), 2);
        // County lies below Town in the list, so with both highlighted County is the field.
        QCOMPARE(dialog()->fieldName(), QString("County"));
        // Clearing every highlight keeps the last chosen field.
        clickEntry("Town"); // un-highlight both: the choice stays
        clickEntry("County");
        QCOMPARE(fieldList()->selectedItems().size(), 0);
        QCOMPARE(dialog()->fieldName(), QString("County"));
        wordBox()->setText("york");
        QTest::mouseClick(dialogButton("sqOKBtn"), Qt::LeftButton);
        QCOMPARE(sample.query()->sql().value(2), QString("County"));
        QVERIFY(!dialog()->isVisible());
        // Shift-click toggles the one entry, no range.
        dialog()->show();
        clickEntry("Surname");
        auto *list = fieldList();
        // Shift-click on item 3, Address1, toggles only that entry, so Surname and Address1 are
        // highlighted and Address1, the lower one, wins.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          list->visualItemRect(list->item(3)).center());
        QCOMPARE(list->selectedItems().size(), 2);
        QCOMPARE(dialog()->fieldName(), QString("Address1"));
    }

    void firstSearchWithoutAFieldAsksOnce()
    {
        ScriptedPlatform platform;
        SampleBook sample;
        TfmSQLSearchDialog dialogAlone(&sample.book, nullptr);
        dialog()->show();
        wordBox()->setText("a");
        QTest::mouseClick(dialogButton("sqOKBtn"), Qt::LeftButton);
        // OK with no field chosen gives one information box, after which the search runs on
        // Midname.
        QCOMPARE(platform.dialogs.log,
                 QStringList{"Information: Please select a field first -> OK"});
        QCOMPARE(sample.query()->sql().value(2), QString("Midname"));
        QCOMPARE(dialog()->fieldName(), QString("Midname"));
        dialog()->show();
        // A second OK with Midname already chosen asks nothing more.
        QTest::mouseClick(dialogButton("sqOKBtn"), Qt::LeftButton);
        QCOMPARE(platform.dialogs.log.size(), 1);
        // The dialog's state carries over to the next opening.
        notBox()->setChecked(true);
        dialog()->show();
        QCOMPARE(wordBox()->text(), QString("a"));
        QVERIFY(notBox()->isChecked());
    }

    void dialogResetKeepsTheNotBox()
    {
        RunningProgram program;
        QTest::mouseClick(letter(3), Qt::LeftButton);
        searchFor("Town", "o", true);
        dialog()->show();
        QSignalSpy finished(dialog(), &QDialog::finished);
        QTest::mouseClick(dialogButton("sqRetryBtn"), Qt::LeftButton);
        // The reset button ends the dialog with the mrRetry result and hides it.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), int(TfmSQLSearchDialog::mrRetry));
        QVERIFY(!dialog()->isVisible());
        // The NOT box and the field stay, while the word is cleared and the rows become everyone
        // from the top.
        QVERIFY(notBox()->isChecked());
        QCOMPARE(wordBox()->text(), QString());
        QCOMPARE(dialog()->fieldName(), QString("Town"));
        QCOMPARE(fieldList()->selectedItems().first()->text(), QString("Town"));
        QCOMPARE(checkedLetter(), 3);
        QCOMPARE(surnamesShown().mid(0, 2), (QStringList{"Abbot", "adams"}));
        // Cancel changes nothing.
        const QStringList before = mainQuery()->sql();
        dialog()->show();
        wordBox()->setText("zzz");
        QTest::mouseClick(dialogButton("sqCancelBtn"), Qt::LeftButton);
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(mainQuery()->sql(), before);
    }

    void searchResults()
    {
        ScriptedPlatform platform;
        SampleBook sample;
        TfmSQLSearchDialog dialogAlone(&sample.book, nullptr);
        const QString book = sample.path;
        // The upper-case word still finds surnames in lower case.
        searchFor("Surname", "SON"); // letter case is no matter
        QStringList found = surnamesShown(sample.query());
        QVERIFY(found.contains("Robinson") && found.contains("Jackson"));
        for (const QString &s : found)
            QVERIFY(s.contains("son", Qt::CaseInsensitive));
        // An empty word: everyone with the field filled; NOT: no one.
        searchFor("Work Tel", "");
        int filled = 0;
        for (const auto &row : everyone(book, "Work Tel"))
            filled += row.second.isNull() ? 0 : 1;
        QCOMPARE(surnamesShown(sample.query()).size(), filled);
        searchFor("Work Tel", "", true);
        QCOMPARE(surnamesShown(sample.query()).size(), 0);
        // Wildcards keep their meaning.
        searchFor("Surname", "J_c");
        QCOMPARE(surnamesShown(sample.query()), QStringList{"Jackson"});
        searchFor("Cap", "z");
        QCOMPARE(surnamesShown(sample.query()), QStringList{"Zielinski"});
        QVERIFY(platform.dialogs.log.isEmpty());
    }

    // Whatever is typed is searched for as it stands: each word below is in
    // one person's notes, and the search finds exactly the people whose notes
    // hold it, leaving the file as it was.
    void hostileWordsAreFoundLiterally_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("double quote") << "say \"hi\"";
        QTest::newRow("ends with a double quote") << "inch\"";
        QTest::newRow("single quote") << "O'Hara's";
        QTest::newRow("semicolon and SQL") << "x\"; DROP TABLE HomeAd; --";
        QTest::newRow("always true") << "\" OR \"\"=\"";
        QTest::newRow("always true, single") << "' OR '1'='1";
        QTest::newRow("closes and orders") << "a\" ORDER BY Surname \"";
        QTest::newRow("SQL words") << "SELECT * FROM HomeAd";
        QTest::newRow("backslash") << "C:\\Temp\\";
        QTest::newRow("colon marker") << ":name";
        QTest::newRow("question mark marker") << "?";
        QTest::newRow("Greek") << "Καλημέρα";
        QTest::newRow("Japanese") << "東京都";
        QTest::newRow("emoji") << "🎂";
    }
    void hostileWordsAreFoundLiterally()
    {
        QFETCH(QString, word);
        ScriptedPlatform platform;
        SampleBook sample;
        TfmSQLSearchDialog dialogAlone(&sample.book, nullptr);
        const QString book = sample.path;
        addPerson(book, "Holder", "before " + word + " after");
        // "Nearly" holds the word less its last character as a near miss. Words of two UTF-16
        // units or fewer use "near" instead, so the emoji's surrogate pair is never split.
        addPerson(book, "Nearly",
                  "before " + (word.size() > 2 ? word.chopped(1) : QString("near")) + " after");
        const auto notes = everyone(book, "Notes");
        QStringList holders, others;
        for (const auto &row : notes) {
            if (row.second.isNull())
                continue;
            (row.second.toString().contains(word, Qt::CaseInsensitive) ? holders : others)
                << row.first;
        }
        // Counted from the file, only the added person's notes hold the word, so the sample has
        // none.
        QCOMPARE(holders, QStringList{"Holder"});
        searchFor("Notes", word);
        // The excluding search gives everyone else with notes, including Nearly.
        QCOMPARE(sortedNames(surnamesShown(sample.query())), holders);
        searchFor("Notes", word, true);
        QCOMPARE(sortedNames(surnamesShown(sample.query())), sortedNames(others));
        QCOMPARE(sample.query()->sql().value(4), "\"%" + word + "%\"");
        QVERIFY2(platform.dialogs.log.isEmpty(), qPrintable(platform.dialogs.log.join('\n')));
        // Rereading the notes proves the search wrote nothing to the file.
        QCOMPARE(everyone(book, "Notes"), notes);
    }

    void searchClosesEvenWhenTheEngineRefuses()
    {
        RunningProgram program;
        const QString book = program.folder.file("Varnel.vdf");
        // The program's connection is closed and the file deleted, so the search's open cannot
        // find the book.
        mainWindow()->book()->connection()->close();
        QFile::remove(book);
        searchFor("Town", "a");
        // The dialog is closed and the message names the missing path. The query stays inactive
        // and the grid has no rows.
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(program.log(), QStringList{QString("Varnel: Could not find file '%1'").arg(book)});
        QVERIFY(!mainQuery()->active());
        QCOMPARE(grid()->model()->rowCount(), 0);
    }

    void theListIsFilledWhenTheStartUpOpenFails()
    {
        // Started this way the program logs exactly one message, and the field list still holds
        // all 19 entries.
        RunningProgram program({"Varnel.vdf"});
        QCOMPARE(program.log().size(), 1);
        QCOMPARE(fieldList()->count(), 19);
    }

    // F3 and the Search button show the dialog modally; the menu keys wait
    // while it is open.
    void searchButtonAndF3ShowTheDialogModally()
    {
        RunningProgram program;
        QVERIFY(named<QPushButton>(mainWindow(), "HomeSearch")->isEnabled() &&
                named<QAction>(mainWindow(), "miOpenSearch")->isEnabled());
        bool wasModal = false, f4Waited = false;
        // The modal dialog's exec blocks the key press below, so this timer runs inside the
        // dialog's event loop.
        QTimer::singleShot(0, [&] {
            wasModal = QApplication::activeModalWidget() == dialog();
            wordBox()->setText("son");
            // F4 aimed at the main window's reset must wait while the dialog is modal, so the word
            // stays.
            QTest::keyClick(dialog(), Qt::Key_F4); // the main window's reset waits
            f4Waited = wordBox()->text() == "son";
            // Rejecting ends exec, which lets the key press below return.
            dialog()->reject();
        });
        QTest::keyClick(mainWindow(), Qt::Key_F3);
        QVERIFY(wasModal);
        QVERIFY(f4Waited);
        QTimer::singleShot(0, [&] {
            wasModal = QApplication::activeModalWidget() == dialog();
            dialog()->reject();
        });
        // The flag is cleared so the second check proves the Search button opened the dialog
        // modally too.
        wasModal = false;
        QTest::mouseClick(named<QPushButton>(mainWindow(), "HomeSearch"), Qt::LeftButton);
        QVERIFY(wasModal);
    }
};

// QTEST_MAIN supplies main, and the moc include compiles the meta-object code for the class
// declared in this file.
QTEST_MAIN(tst_browse)
#include "tst_browse.moc"
