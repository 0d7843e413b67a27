// The search box above the grid, and several people picked in the grid at
// once: what they find, how they combine with the other selections, and what
// a delete and a report do with the people picked.
#include "TestSupport.h"

#include "app/HomeGrid.h"
#include "browse/JSQLSEARCH.h"
#include "reports/PreparedReport.h"
#include "reports/Report.h"
#include "reports/RpPreview.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "store/QuickSearch.h"
#include "store/Selection.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// The people of the matching table: who they are, and the field that holds
// what a row of the table looks for.
const QStringList kColumns = {"Surname", "Firstname", "Address1", "Town",  "PostCode", "Tel",
                              "Cell",    "Email",     "Notes",    "Flag2", "Work Tel", "Birthday"};
const QList<QStringList> kPeople = {
    {"Müller", "Hans", "3 Quay Street", "Gloucester", "GL1 2AB", "01452 123 456"},
    {"Muller", "Ann", "", "Leeds", "LS1 4DY", "", "", "", "", "", "", "1970-05-01"},
    {"Ødegaard", "Kari", "", "Oslo", "", "", "", "kari@example.no"},
    {"Smith", "Anne", "", "Bath", "BA1 1AA", "", "07700900123", "", "Christmas card sent"},
    {"Wałęsa", "Łukasz", "", "Gdańsk"},
    {"Strauß", "Eva", "", "Köln", "", "", "", "", "", "XMAS"},
    {"O'Brien", "Sean", "12 High St.", "Cork", "", "", "", "", "", "", "(021) 555-0199"},
    {"", "Nameless"},
    // Notes longer than a short field, ending in the words looked for.
    {"Longfellow", "Ada", "", "", "", "", "", "", QString(300, 'x') + " Quixotic Zoë"},
};

QStringList surnames(const RowStore &rows)
{
    QStringList out;
    for (int r = 0; r < rows.size(); ++r)
        out << rows.text(r, 0);
    return out;
}

DBGrid *grid()
{
    return named<DBGrid>(mainWindow(), "dbGrid1");
}

QLineEdit *box()
{
    return named<QLineEdit>(mainWindow(), "edQuickSearch");
}

BookQuery *mainQuery()
{
    return mainWindow()->book()->query();
}

QStringList surnamesShown()
{
    QStringList names;
    for (int r = 0; r < mainQuery()->recordCount(); ++r)
        names << mainQuery()->displayText(r, AddressFields::Surname);
    return names;
}

// The people a selection gives on the book file, as the grid would list them.
QStringList onFile(const QString &path, const Selection &s)
{
    BookConnection c;
    c.setBook(path);
    return surnames(c.fetch(s, {QStringLiteral("Surname")}));
}

QPoint cellCentre(int row, int column = 1)
{
    return grid()->visualRect(grid()->model()->index(row, column)).center();
}

void clickRow(int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, modifiers, cellCentre(row));
}

} // namespace

class tst_quicksearch : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString book;

private slots:
    void initTestCase() { book = bookOfPeople(dir, kColumns, kPeople); }

    void wordsAreFoundInAnyField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        const QStringList everyone = {"<everyone>"};
        QTest::newRow("accents and case, two fields") << "mull gl" << QStringList{"Müller"};
        QTest::newRow("the words in any order, blanks around") << "  GL   mull " << QStringList{"Müller"};
        QTest::newRow("an accent typed finds the plain name too") << "MÜLLER" << QStringList{"Muller", "Müller"};
        QTest::newRow("ø, ł and ß spelled plainly") << "odegaard" << QStringList{"Ødegaard"};
        QTest::newRow("ł") << "lukasz gdansk" << QStringList{"Wałęsa"};
        QTest::newRow("ß as ss") << "strauss koln" << QStringList{"Strauß"};
        QTest::newRow("phone typed without its blanks") << "01452123456" << QStringList{"Müller"};
        QTest::newRow("phone typed in other groups") << "0145 21 23" << QStringList{"Müller"};
        QTest::newRow("stored without blanks, typed with dashes") << "07700-900-123" << QStringList{"Smith"};
        QTest::newRow("work phone with brackets") << "0215550199" << QStringList{"O'Brien"};
        QTest::newRow("a flag") << "xmas" << QStringList{"Strauß"};
        QTest::newRow("notes") << "christmas" << QStringList{"Smith"};
        QTest::newRow("e-mail") << "kari@example" << QStringList{"Ødegaard"};
        QTest::newRow("post code, first name") << "ls1 ann" << QStringList{"Muller"};
        QTest::newRow("a quote and a dot") << "o'brien st." << QStringList{"O'Brien"};
        QTest::newRow("words of two people: nobody") << "christmas xmas" << QStringList{};
        QTest::newRow("nothing like it") << "zzz" << QStringList{};
        QTest::newRow("the birthday is not searched") << "1970" << QStringList{};
        QTest::newRow("like-pattern characters stand for themselves") << "%" << QStringList{};
        QTest::newRow("underscore") << "m_ller" << QStringList{};
        QTest::newRow("no word: everyone") << "   " << everyone;
        QTest::newRow("a letter everybody has somewhere") << "A" << everyone;
        QTest::newRow("the end of long notes") << "QUIXOTIC zoe" << QStringList{"Longfellow"};
    }
    void wordsAreFoundInAnyField()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        if (found == QStringList{"<everyone>"})
            found = onFile(book, Selection::all());
        // In surname order, as the letter group shows them.
        const Selection s = Selection::quickSearch(typed);
        QCOMPARE(onFile(book, s), found);
        // The same people from the rows held, as the box finds them.
        BookConnection c;
        c.setBook(book);
        BookQuery q(&c);
        q.setSelection(Selection::all());
        q.open();
        QVERIFY(q.searchHeld(s.choosesEveryone() ? Selection::all() : s));
        QStringList held;
        for (int r = 0; r < q.recordCount(); ++r)
            held << q.displayText(r, AddressFields::Surname);
        QCOMPARE(held, found);
    }

    void textIsFoldedAsReadersExpect_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("plain") << "Gloucester GL1" << "gloucester gl1";
        QTest::newRow("accents") << "ÉlÈve Çà Zoë" << "eleve ca zoe";
        QTest::newRow("letters without a decomposition") << "Øre Łódź Straße Æsir Œuvre" << "ore lodz strasse aesir oeuvre";
        QTest::newRow("compatibility forms") << "ﬁle ＡＢ" << "file ab";
        QTest::newRow("other scripts keep their letters") << "Ωμέγα Москва" << "ωμεγα москва";
    }
    void textIsFoldedAsReadersExpect()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(QuickSearch::fold(text), folded);
    }

    // Which keys may narrow the rows held instead of asking the engine: only
    // those after which nobody can be found who was not shown before.
    void whenTheRowsHeldCanBeNarrowed_data()
    {
        QTest::addColumn<Selection>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("narrows");
        QTest::newRow("everyone in surname order") << Selection::all() << "m" << true;
        QTest::newRow("everyone on opening") << Selection::allOnOpening() << "m" << true;
        QTest::newRow("the next letter") << Selection::quickSearch("mil") << "mill" << true;
        QTest::newRow("another word") << Selection::quickSearch("mill") << "mill g" << true;
        QTest::newRow("a word typed before the others") << Selection::quickSearch("gl") << "mull glo" << true;
        QTest::newRow("a letter taken back") << Selection::quickSearch("mill") << "mil" << false;
        QTest::newRow("a word changed") << Selection::quickSearch("mill") << "moll" << false;
        QTest::newRow("a dash a phone drops") << Selection::quickSearch("-") << "01-2" << false;
        QTest::newRow("a letter of the letter group") << Selection::letter('M') << "mill" << false;
        QTest::newRow("the search dialog's") << Selection::search("Town", "a", false) << "a" << false;
        QTest::newRow("everyone in the book's order") << Selection() << "m" << false;
        QTest::newRow("picked people") << Selection::people({1, 2}) << "m" << false;
    }
    void whenTheRowsHeldCanBeNarrowed()
    {
        QFETCH(Selection, shown);
        QFETCH(QString, typed);
        QFETCH(bool, narrows);
        QCOMPARE(Selection::quickSearch(typed).narrows(shown), narrows);
    }

    // The rows held answer every key of a typing as the engine would: a key
    // that narrows, one taken back, a changed word, the box emptied.
    void heldRowsAreTheEnginesRows()
    {
        BookConnection c;
        c.setBook(book);
        BookQuery q(&c);
        q.setSelection(Selection::all());
        q.open();
        q.prepareSearch(); // as the box does when it takes the cursor
        const auto held = [&q] {
            QStringList out;
            for (int r = 0; r < q.recordCount(); ++r)
                out << q.displayText(r, AddressFields::Surname);
            return out;
        };
        for (const QString typed : {"m", "mu", "mul", "mull", "mull ", "mull g", "mull gl", "mull g", "mul",
                                    "mull gl", "gl", "ann", "0145 2", "ls1 ann", "ls1", "", "a", "s", "st"}) {
            const Selection quick = Selection::quickSearch(typed);
            const Selection s = quick.choosesEveryone() ? Selection::all() : quick;
            QVERIFY2(q.searchHeld(s), qPrintable(typed));
            QCOMPARE(held(), onFile(book, s));
            QCOMPARE(q.selection(), s);
        }
        // A record saved changes the rows held: a wider text is then the
        // engine's to answer (the saved values may match it), a narrower one
        // is still answered from the rows shown, with the saved values.
        q.moveTo(0);
        q.setFieldText(AddressFields::Town, "Stroud");
        q.post();
        QVERIFY(!q.searchHeld(Selection::quickSearch("s")));
        QCOMPARE(q.selection(), Selection::quickSearch("st"));
        QVERIFY(q.searchHeld(Selection::quickSearch("stro")));
        QCOMPARE(held(), onFile(book, Selection::quickSearch("stro")));
        QCOMPARE(held().size(), 1);
        // Rows sorted in place are not in the selection's order, nor are
        // another selection's: the engine is asked instead.
        q.setSort("Town DESC");
        QVERIFY(!q.searchHeld(Selection::quickSearch("strou")));
        QCOMPARE(q.selection(), Selection::quickSearch("stro"));
        q.close();
        q.setSelection(Selection::letter('M'));
        q.open();
        QVERIFY(!q.searchHeld(Selection::quickSearch("mull")));
        QVERIFY(!q.searchHeld(Selection::all()));
        QCOMPARE(q.selection(), Selection::letter('M'));
    }

    void pickedPeopleAreChosenByTheirKeys()
    {
        BookConnection c;
        c.setBook(book);
        const RowStore all = c.fetch(Selection(), {QStringLiteral("Surname")});
        const Selection two = Selection::people({all.key(4), all.key(0), all.key(4)});
        QCOMPARE(surnames(c.fetch(two, {QStringLiteral("Surname")})), (QStringList{"Müller", "Wałęsa"}));
        QCOMPARE(two.statement(), (QStringList{QString("SELECT * FROM HomeAd WHERE ID IN (%1, %2)")
                                                   .arg(all.key(0))
                                                   .arg(all.key(4)),
                                               "Order by Surname"}));
        QVERIFY(surnames(c.fetch(Selection::people({}), {QStringLiteral("Surname")})).isEmpty());
    }

    // ---- The box in the main window ----

    void theGridFollowsTheBox()
    {
        RunningProgram program;
        const QString sample = program.folder.file("Varnel.vdf");
        const int everybody = mainQuery()->recordCount();
        QTest::mouseClick(named<QRadioButton>(mainWindow(), "RadioGroup1_B"), Qt::LeftButton);
        QCOMPARE(letterGroupChoice(), QString("B"));

        // Ctrl+F puts the cursor in the box; every key narrows the grid.
        grid()->setFocus();
        QTest::keyClick(mainWindow(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), box());
        QTest::keyClicks(box(), "mill");
        QTRY_COMPARE(surnamesShown(), onFile(sample, Selection::quickSearch("mill")));
        QTest::keyClicks(box(), " marlow");
        QTRY_COMPARE(surnamesShown(), QStringList{"Abbot"});
        QCOMPARE(surnamesShown(), onFile(sample, Selection::quickSearch("mill marlow")));
        // No letter names what the grid shows; a letter chosen now drops the
        // box's words, and clicking the same letter again runs it.
        QCOMPARE(letterGroupChoice(), QString());
        QTest::mouseClick(named<QRadioButton>(mainWindow(), "RadioGroup1_B"), Qt::LeftButton);
        QCOMPARE(letterGroupChoice(), QString("B"));
        QCOMPARE(box()->text(), QString());
        QCOMPARE(surnamesShown(), onFile(sample, Selection::letter('B')));

        // Esc empties the box and shows everyone, with "All"; the window's
        // Cancel is not run.
        QTest::keyClicks(box(), "xmas");
        QTRY_COMPARE(surnamesShown(), onFile(sample, Selection::quickSearch("xmas")));
        QVERIFY(mainQuery()->recordCount() < everybody);
        QTest::keyClick(box(), Qt::Key_Escape);
        QCOMPARE(box()->text(), QString());
        QTRY_COMPARE(mainQuery()->recordCount(), everybody);
        QCOMPARE(letterGroupChoice(), QString("All"));

        // The search dialog's search replaces the box's words too.
        QTest::keyClicks(box(), "club");
        QTRY_COMPARE(surnamesShown(), onFile(sample, Selection::quickSearch("club")));
        QTimer::singleShot(0, [] {
            auto *dialog = topLevel<TfmSQLSearchDialog>("fmSQLSearchDialog");
            named<QLineEdit>(dialog, "sqEditBox")->setText("son");
            QTest::mouseClick(named<QPushButton>(dialog, "sqOKBtn"), Qt::LeftButton);
        });
        QTest::keyClick(mainWindow(), Qt::Key_F3);
        QCOMPARE(box()->text(), QString());
        QVERIFY(!mainQuery()->selection().isQuickSearch());
        QVERIFY(program.log().size() <= 1); // at most the dialog's "select a field first"
    }

    // Keys typed faster than the book is searched are all kept, and the
    // grid ends on the whole text.
    void keysTypedDuringASearchAreKept()
    {
        RunningProgram program;
        const QString sample = program.folder.file("Varnel.vdf");
        box()->setFocus();
        for (const QChar c : QStringLiteral("abbot mill")) {
            QTest::keyClick(box(), c.toLatin1());
            QCoreApplication::processEvents(); // a search may start between keys
        }
        QCOMPARE(box()->text(), QString("abbot mill"));
        QTRY_COMPARE(mainQuery()->selection(), Selection::quickSearch("abbot mill"));
        QCOMPARE(surnamesShown(), onFile(sample, Selection::quickSearch("abbot mill")));
    }

    // ---- Several people at once ----

    void rowsPickedByClicksAreWhatTheCommandsUse()
    {
        RunningProgram program;
        const QString sample = program.folder.file("Varnel.vdf");
        const int everybody = rowsInFile(sample);
        grid()->setFocus();
        clickRow(1);
        clickRow(3, Qt::ControlModifier);
        clickRow(5, Qt::ControlModifier);
        clickRow(3, Qt::ControlModifier); // a second Ctrl-click leaves it out again
        clickRow(7, Qt::ShiftModifier);   // from the last clicked to this one
        QCOMPARE(grid()->selectedRows(), (QVector<int>{1, 3, 4, 5, 6, 7}));
        clickRow(0);
        QCOMPARE(grid()->selectedRows(), QVector<int>{0});
        clickRow(2, Qt::ControlModifier);
        clickRow(4, Qt::ControlModifier);
        QCOMPARE(grid()->selectedRows(), (QVector<int>{0, 2, 4}));
        const QStringList all = surnamesShown();
        const QStringList picked = {all[0], all[2], all[4]};

        // The command is on the grid's own menu as well as the Search menu.
        QAction *only = named<QAction>(mainWindow(), "miOnlySelected");
        QCOMPARE(grid()->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(grid()->actions().contains(only));
        only->trigger();
        QCOMPARE(surnamesShown(), picked);
        QCOMPARE(letterGroupChoice(), QString());
        QCOMPARE(grid()->selectedRows(), (QVector<int>{0, 1, 2}));

        // A report prints them alone.
        QStringList printed;
        inCompletePreview(named<QAction>(mainWindow(), "miPhoneList"), [&](TRpStandardPreview *w) {
            for (const PreparedPage &page : w->pages()->pages)
                for (const PreparedItem &item : page.items())
                    printed << item.text;
            w->close();
        });
        for (const QString &name : all) {
            const bool onList = std::any_of(printed.begin(), printed.end(),
                                            [&](const QString &t) { return t.contains(name); });
            QVERIFY2(onList == picked.contains(name), qPrintable(name));
        }

        // One question names how many; a No keeps them all.
        mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        grid()->setFocus();
        program.platform.dialogs.answers << "Cancel";
        QTest::keyClick(grid(), Qt::Key_Delete);
        QCOMPARE(program.log(), QStringList{"Confirm: Delete 3 people from the address book? -> Cancel"});
        QCOMPARE(rowsInFile(sample), everybody);
        program.log().clear();
        QTest::mouseClick(named<QPushButton>(mainWindow(), "btnDelete"), Qt::LeftButton);
        QCOMPARE(program.log(), QStringList{"Confirm: Delete 3 people from the address book? -> OK"});
        QCOMPARE(rowsInFile(sample), everybody - 3);
        QCOMPARE(mainQuery()->recordCount(), 0);
        for (const QString &name : picked)
            QVERIFY(!onFile(sample, Selection::all()).contains(name));
        // The three went together and one Undo brings them all back.
        named<QAction>(mainWindow(), "miUndo")->trigger();
        QCOMPARE(rowsInFile(sample), everybody);
        for (const QString &name : picked)
            QVERIFY(onFile(sample, Selection::all()).contains(name));
    }
};

QTEST_MAIN(tst_quicksearch)
#include "tst_quicksearch.moc"
