// The duplicates window as a user works it: a group side by side, a value
// picked with the mouse, Merge.
#include "TestSupport.h"
#include "app/HomeGrid.h"
#include "browse/BirthdaysWindow.h"
#include "browse/DuplicatesWindow.h"
#include "store/AddressBook.h"
#include "store/BookQuery.h"
#include "store/AddressFields.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QAction>
#include <QTreeWidget>
#include <QtTest>

// Checks the duplicates window on its own, fed a book through a function, and then two windows the
// running program opens from its menu.
class tst_duplicateswindow : public QObject
{
    Q_OBJECT
private slots:
    void mergeAGroup();
    void mergedInTheBookFromTheSearchMenu();
    void birthdaysFromTheSearchMenu();
};

void tst_duplicateswindow::mergeAGroup()
{
    using namespace AddressFields;
    auto record = [](std::initializer_list<std::pair<int, QString>> values) {
        QVector<QString> r(StoredCount);
        for (const auto &[f, v] : values)
            r[f] = v;
        return r;
    };
    // keys and values run in parallel. Keys 7 and 9 hold the same name in different case, and key
    // 8 someone else.
    DuplicatesWindow::Book book;
    book.keys = {7, 8, 9};
    book.values = {record({{Surname, "Lee"}, {Firstname, "Ann"}, {Town, "Bath"}, {Tel, "01225 1234"}}),
                   record({{Surname, "Stone"}, {Firstname, "Bob"}, {Town, "Wells"}}),
                   record({{Surname, "LEE"}, {Firstname, "Ann"}, {Town, "Bath Spa"}, {Tel, "012251234"},
                           {Notes, "From the phone"}})};
    // The window reads the book through this function, so a later read sees whatever the handler
    // below has changed in book.
    DuplicatesWindow w([&book] { return book; });
    QVector<std::tuple<qint64, QVector<QString>, QVector<qint64>>> asked;
    // mergeRequested passes the kept key, a string vector the test ignores, the merged values, the
    // removed keys and the group's records; asked keeps the first, third and fourth.
    connect(&w, &DuplicatesWindow::mergeRequested, &w,
            [&](qint64 kept, const QVector<QString> &, const QVector<QString> &values, const QVector<qint64> &removed,
                const QVector<QVector<QString>> &) {
                asked.append({kept, values, removed});
                // The book as the store leaves it: the kept record changed, the other gone.
                book.values[2] = values;
                book.keys.removeAt(0);
                book.values.removeAt(0);
            });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Only keys 7 and 9 form a group; key 8 shares nothing with them.
    QCOMPARE(w.groupCount(), 1);
    auto *table = w.findChild<QTableWidget *>("tbMerge");
    // One column per record in the group. Column 0 is key 9, the record with notes and the longer
    // town.
    QCOMPARE(table->columnCount(), 2);
    // The fuller record first, as the one kept. Rows: Surname, Firstname,
    // Town, Tel, Notes; the fuller Town is ticked.
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("Bath Spa"));
    QCOMPARE(table->item(2, 0)->checkState(), Qt::Checked);
    QCOMPARE(table->item(2, 1)->checkState(), Qt::Unchecked);
    // The user keeps the other record's spelling of the surname.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 1)).center());
    QCOMPARE(table->item(0, 1)->checkState(), Qt::Checked);
    QCOMPARE(table->item(0, 0)->checkState(), Qt::Unchecked);
    QVERIFY(w.findChild<QLabel *>("lbSummary")->text().contains("other 1 record;"));
    QTest::mouseClick(w.findChild<QPushButton *>("btnMerge"), Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    const auto &[kept, values, removed] = asked.first();
    // Key 9 is kept and key 7 removed, whichever column's values were ticked.
    QCOMPARE(kept, 9);
    QCOMPARE(removed, QVector<qint64>{7});
    QCOMPARE(values[Surname], QStringLiteral("Lee"));
    QCOMPARE(values[Town], QStringLiteral("Bath Spa"));
    // The phone with the space has ten characters against nine, so it was ticked by default and
    // kept.
    QCOMPARE(values[Tel], QStringLiteral("01225 1234"));
    // The kept record's notes come first, then each value not kept as "Field: value".
    QCOMPARE(values[Notes], QStringLiteral("From the phone\nSurname: LEE\nTown: Bath\nTel: 012251234"));
    // Read again: no group is left.
    QCOMPARE(w.groupCount(), 0);
    QVERIFY(!w.findChild<QPushButton *>("btnMerge")->isEnabled());
}

void tst_duplicateswindow::mergedInTheBookFromTheSearchMenu()
{
    RunningProgram program;
    const QString book = program.folder.file("Varnel.vdf");
    // The row count before the two inserts; the merge keeps one of them, so afterwards the count
    // is before + 1.
    const int before = rowsInFile(book);
    // Another program left the same person in twice, once with a phone.
    sqliteShell(book, "INSERT INTO HomeAd (Surname, Firstname, PostCode, Town) VALUES ('Quill', 'Peter', 'QQ1 1QQ', 'Quarry');"
                      "INSERT INTO HomeAd (Surname, Firstname, PostCode, Tel, Notes) VALUES ('QUILL', 'Peter', 'qq11qq', '0123', 'Old card');");
    named<QAction>(mainWindow(), "miDuplicates")->trigger();
    auto *w = topLevel<DuplicatesWindow>("fmDuplicates");
    QVERIFY(w->isVisible());
    auto *groups = named<QListWidget>(w, "lvGroups");
    // Groups are listed starting with first name and surname; MatchStartsWith allows more text
    // after them.
    QList<QListWidgetItem *> quill = groups->findItems("Peter Quill", Qt::MatchStartsWith);
    QCOMPARE(quill.size(), 1);
    groups->setCurrentItem(quill.first());
    QTest::mouseClick(named<QPushButton>(w, "btnMerge"), Qt::LeftButton);
    QCOMPARE(program.log(), QStringList());
    QCOMPARE(rowsInFile(book), before + 1);
    // The selected columns come back as one line, split here on '|' into post code, town, phone
    // and notes.
    const QStringList left = sqliteShell(book, "SELECT PostCode, Town, Tel, Notes FROM HomeAd WHERE lower(Surname) = "
                                               "'quill'").trimmed().split('|');
    // The post code with the space is the longer and is kept. The town and the phone each exist in
    // one record only.
    QCOMPARE(left.mid(0, 3), (QStringList{"QQ1 1QQ", "Quarry", "0123"}));
    // Nothing lost: the other notes and the post code not kept are in Notes.
    QVERIFY2(left.value(3).startsWith("Old card\n") && left.value(3).contains("PostCode: qq11qq"), qPrintable(left.value(3)));
    // The grid shows the book as it now is.
    QCOMPARE(mainWindow()->book()->query()->recordCount(), before + 1);
    w->close();
}

void tst_duplicateswindow::birthdaysFromTheSearchMenu()
{
    RunningProgram program;
    const QString book = program.folder.file("Varnel.vdf");
    const QDate today = QDate::currentDate();
    // A birthday 40 years back and three days ahead, written as an ISO date with a midnight time.
    sqliteShell(book, QStringLiteral("INSERT INTO HomeAd (Surname, Firstname, Birthday) VALUES ('Soon', 'Sam', '%1 00:00:00')")
                          .arg(today.addDays(3).addYears(-40).toString(Qt::ISODate)));
    named<QAction>(mainWindow(), "miBirthdays")->trigger();
    auto *w = topLevel<BirthdaysWindow>("fmBirthdays");
    auto *next = named<QTreeWidget>(w, "tvNext");
    // Column 1 holds the name, column 2 the age about to be reached, and column 0 a text that
    // includes the day in the locale's "d MMMM" form.
    QList<QTreeWidgetItem *> sam = next->findItems("Sam Soon", Qt::MatchExactly, 1);
    QCOMPARE(sam.size(), 1);
    QCOMPARE(sam.first()->text(2), QStringLiteral("40"));
    QVERIFY(sam.first()->text(0).contains(QLocale().toString(today.addDays(3), QStringLiteral("d MMMM"))));
    w->close();
}

QTEST_MAIN(tst_duplicateswindow)
#include "tst_duplicateswindow.moc"
