// Undo, Redo and the deleted people as a user reaches them: the keys from
// the grid and the record card, the Edit menu, File > "Deleted People...".
#include "TestSupport.h"

#include "app/HomeGrid.h"
#include "browse/DeletedPeopleWindow.h"
#include "dbaware/DBEdit.h"
#include "dbaware/DBGrid.h"
#include "entry/RecordCard.h"
#include "store/AddressFields.h"
#include "store/BookHistory.h"
#include "store/BookQuery.h"
#include "widgets/ClickPanel.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

BookQuery *query()
{
    return mainWindow()->book()->query();
}

DBGrid *grid()
{
    return named<DBGrid>(mainWindow(), "dbGrid1");
}

QAction *action(const char *name)
{
    return named<QAction>(mainWindow(), name);
}

void moveToSurname(const QString &surname)
{
    for (int row = 0; row < query()->recordCount(); ++row)
        if (query()->displayText(row, AddressFields::Surname) == surname) {
            query()->moveTo(row);
            return;
        }
    QFAIL(qPrintable("No " + surname));
}

void activate(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
    QApplication::setActiveWindow(w->window());
    QVERIFY(QTest::qWaitForWindowActive(w->window()));
}

void press(QWidget *w, bool redo = false)
{
    QTest::keyClick(w, Qt::Key_Z, redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
}

} // namespace

class UndoWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void keysGoToNothingElse();
    void gridCardAndFormShareOneHistory();
    void deletedPeopleWindow();
};

// Ctrl+Z and Ctrl+Shift+Z are Undo's and Redo's alone.
void UndoWindowsTest::keysGoToNothingElse()
{
    RunningProgram program;
    const QKeySequence undo(QStringLiteral("Ctrl+Z")), redo(QStringLiteral("Ctrl+Shift+Z"));
    QStringList holders;
    for (QAction *a : mainWindow()->findChildren<QAction *>())
        for (const QKeySequence &k : a->shortcuts())
            if (k == undo || k == redo)
                holders << a->objectName();
    holders.sort();
    QCOMPARE(holders, (QStringList{"miRedo", "miUndo"}));
    // Nothing to undo yet.
    QVERIFY(!action("miUndo")->isEnabled());
    QVERIFY(!action("miRedo")->isEnabled());
}

// A change saved from the card, a delete in the grid and a change saved from
// the form are three steps of one history, undone from any of the windows,
// newest first; a field holding typing of its own keeps Ctrl+Z for its
// letters.
void UndoWindowsTest::gridCardAndFormShareOneHistory()
{
    RunningProgram program;
    const QString book = program.folder.file("Varnel.vdf");
    const int people = query()->recordCount();

    named<QPushButton>(mainWindow(), "btnRecCard")->click();
    auto *card = topLevel<TfmRecCard>("fmRecCard");
    moveToSurname(QStringLiteral("Barnes"));
    auto *town = named<DBEdit>(card, "DBEdit7");
    activate(town);
    town->setFocus();
    town->selectAll();
    QTest::keyClicks(town, "Tewkesbury");
    QCOMPARE(query()->state(), DataSetState::Edit);
    // The field's own undo: the letters go, the book is not touched.
    press(town);
    QCOMPARE(town->text(), QStringLiteral("Cardiff"));
    QCOMPARE(query()->displayText(AddressFields::Town), QStringLiteral("Cardiff"));
    QVERIFY(!mainWindow()->book()->history()->canUndo());
    QTest::keyClick(town, Qt::Key_End);
    QTest::keyClicks(town, "-on-Sea");
    QTest::mouseClick(named<ClickPanel>(card, "Panel4"), Qt::LeftButton); // Next: saved
    QCOMPARE(rowsInFile(book, "WHERE Town = 'Cardiff-on-Sea'"), 1);

    activate(grid());
    grid()->setFocus();
    moveToSurname(QStringLiteral("Bell"));
    named<QPushButton>(mainWindow(), "btnDelete")->click(); // answered OK
    QCOMPARE(query()->recordCount(), people - 1);
    QVERIFY(action("miUndo")->text().contains(QLatin1String("Delete of Catherine Louise Bell")));

    // A third step from the form view, and taken back from there.
    action("miRecordForm")->trigger();
    auto *form = topLevel<QWidget>("fmHomeForm");
    DBEdit *flag = nullptr;
    for (DBEdit *e : form->findChildren<DBEdit *>())
        if (e->field() == AddressFields::Flag)
            flag = e;
    QVERIFY(flag);
    moveToSurname(QStringLiteral("Abbot"));
    activate(flag);
    flag->setFocus();
    flag->selectAll();
    QTest::keyClicks(flag, "FORM");
    QTest::mouseClick(named<QToolButton>(named<QWidget>(form, "DBNavigator1"), "nbPost"), Qt::LeftButton);
    QCOMPARE(rowsInFile(book, "WHERE Flag = 'FORM'"), 1);
    press(flag);
    QCOMPARE(rowsInFile(book, "WHERE Flag = 'FORM'"), 0);
    QCOMPARE(flag->text(), QStringLiteral("XMAS"));

    activate(grid());
    press(grid());
    QCOMPARE(query()->recordCount(), people);
    QCOMPARE(query()->displayText(AddressFields::Surname), QStringLiteral("Bell")); // shown again
    QCOMPARE(rowsInFile(book, "WHERE Surname = 'Bell'"), 1);

    // The second step back from the card: its field was saved, so the key
    // is the book's.
    moveToSurname(QStringLiteral("Barnes"));
    activate(town);
    town->setFocus();
    press(town);
    QCOMPARE(rowsInFile(book, "WHERE Town = 'Cardiff'"), 1);
    QCOMPARE(town->text(), QStringLiteral("Cardiff"));
    QVERIFY(!action("miUndo")->isEnabled());

    // And forward again, from the grid.
    activate(grid());
    press(grid(), true);
    QCOMPARE(rowsInFile(book, "WHERE Town = 'Cardiff-on-Sea'"), 1);
    press(grid(), true);
    QCOMPARE(rowsInFile(book, "WHERE Surname = 'Bell'"), 0);
    QCOMPARE(query()->recordCount(), people - 1);
    press(grid(), true);
    QCOMPARE(rowsInFile(book, "WHERE Flag = 'FORM'"), 1);
    QVERIFY(!action("miRedo")->isEnabled());
}

void UndoWindowsTest::deletedPeopleWindow()
{
    RunningProgram program;
    const QString book = program.folder.file("Varnel.vdf");
    const int people = query()->recordCount();
    for (const char *who : {"Carter", "Clarke"}) {
        moveToSurname(QString::fromLatin1(who));
        named<QPushButton>(mainWindow(), "btnDelete")->click();
    }
    action("miDeletedPeople")->trigger();
    auto *window = topLevel<DeletedPeopleWindow>("fmDeletedPeople");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *list = named<QTreeWidget>(window, "lvDeletedPeople");
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Peter Edward Clarke"));
    QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("Uckfield"));

    list->clearSelection();
    list->topLevelItem(1)->setSelected(true);
    QTest::mouseClick(named<QPushButton>(window, "btnRestore"), Qt::LeftButton);
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(query()->recordCount(), people - 1);
    QCOMPARE(query()->displayText(AddressFields::Surname), QStringLiteral("Carter"));
    QCOMPARE(rowsInFile(book, "WHERE Surname = 'Carter'"), 1);

    // Undo takes the restore back: Carter is in the trash again, and the
    // open window shows it.
    action("miUndo")->trigger();
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(rowsInFile(book, "WHERE Surname = 'Carter'"), 0);
    QVERIFY(program.log().filter(QStringLiteral("Error")).isEmpty());
}

QTEST_MAIN(UndoWindowsTest)
#include "tst_undowindows.moc"
