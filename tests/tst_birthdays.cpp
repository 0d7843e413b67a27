// Who has a birthday when, and the birthdays as a calendar file that another
// calendar reads back.
#include "TestSupport.h"

#include "browse/BirthdaysWindow.h"
#include "exchange/ICalendar.h"
#include "platform/VarnelError.h"
#include "reports/RpBirthdayList.h"
#include "store/Birthdays.h"

#include "app/HomeGrid.h"
#include "store/AddressBook.h"
#include "store/AddressFields.h"
#include "store/BookQuery.h"
#include "reports/PreparedReport.h"
#include "reports/Report.h"
#include "reports/RpPreview.h"

#include <QAction>
#include <QComboBox>
#include <QRadioButton>
#include <QProcess>
#include <QTreeWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs each private slot as one test, and a slot ending in _data supplies the named rows
// that the slot of the same name without the suffix is run once for.
class tst_birthdays : public QObject
{
    Q_OBJECT
private slots:
    void upcoming_data();
    void upcoming();
    void monthOfALeapDay();
    void calendarFile();
    void calendarReadByAnotherReader();
    void window();
    void windowFollowsTheBook();
    void birthdayListByMonthDayAndName();
    void birthdayListPrintsTheSelection();
    void birthdayListFollowsTheGrid();
};

namespace {

// Ann and Abe share 31 December so equal days are ordered by name, and Cy is born on 29 February.
// Person 7 has an invalid date and person 8 is born after every "today" used here; the expected
// results leave both out.
QVector<Birthdays::Person> people()
{
    return {{1, "Ann Able", QDate(1970, 12, 31)},  {2, "Bob Best", QDate(1980, 1, 2)},
            {3, "Cy Leap", QDate(1972, 2, 29)},    {4, "Dee Day", QDate(1990, 12, 13)},
            {5, "Abe Able", QDate(1971, 12, 31)},  {6, "Eve Early", QDate(2000, 3, 1)},
            {7, "No Date", QDate()},               {8, "Not Born", QDate(2030, 1, 1)}};
}

// Each date becomes "name day age +inDays", for example "Dee Day 2026-12-13 36 +0". An empty list
// joins to an empty string, which is what the last upcoming row expects.
QString summary(const QVector<Birthdays::Date> &dates)
{
    QStringList out;
    for (const Birthdays::Date &d : dates)
        out << QStringLiteral("%1 %2 %3 +%4").arg(d.name, d.day.toString(Qt::ISODate)).arg(d.age).arg(d.inDays);
    return out.join(QStringLiteral(", "));
}

} // namespace

// Rows give a today, a window length in days and the expected summary of upcoming(). Across the
// rows a birthday is inside the window only when inDays is below the length: from 2028-02-28 with
// 2 days, Eve's 1 March is +2 and is not listed.
void tst_birthdays::upcoming_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("expected");
    // Over the end of a year, today's own birthday first, equal days by name.
    QTest::newRow("year end") << QDate(2026, 12, 13) << 30
                              << "Dee Day 2026-12-13 36 +0, Abe Able 2026-12-31 55 +18, "
                                 "Ann Able 2026-12-31 56 +18, Bob Best 2027-01-02 47 +20";
    // 29 February on the 28th in a year without one, and on the 29th in a leap year.
    QTest::newRow("leap day, common year") << QDate(2027, 2, 20) << 10
                                           << "Cy Leap 2027-02-28 55 +8, Eve Early 2027-03-01 27 +9";
    // 2028 is a leap year, so Cy's birthday stays on the 29th, one day ahead, and he turns 2028 -
    // 1972 = 56.
    QTest::newRow("leap day, leap year") << QDate(2028, 2, 28) << 2
                                         << "Cy Leap 2028-02-29 56 +1";
    // From 14 December, 31 December is +17, which equals the window and is excluded. Dee's 13
    // December has already passed and falls outside the window.
    QTest::newRow("the last day is out") << QDate(2026, 12, 14) << 17 << "";
}

void tst_birthdays::upcoming()
{
    QFETCH(QDate, today);
    QFETCH(int, days);
    QFETCH(QString, expected);
    // The people are read fresh for each row, so no state carries between rows.
    QCOMPARE(summary(Birthdays::upcoming(people(), today, days)), expected);
}

// For ofMonth, inDays counts from the first of the month and age is the age reached that year.
// February 2027 gives Cy 28 Feb, 27 days after 1 Feb; February 2028 gives 29 Feb, +28.
void tst_birthdays::monthOfALeapDay()
{
    QCOMPARE(summary(Birthdays::ofMonth(people(), 2, 2027)), QStringLiteral("Cy Leap 2027-02-28 55 +27"));
    QCOMPARE(summary(Birthdays::ofMonth(people(), 2, 2028)), QStringLiteral("Cy Leap 2028-02-29 56 +28"));
    QCOMPARE(summary(Birthdays::ofMonth(people(), 12, 2026)),
             QStringLiteral("Dee Day 2026-12-13 36 +12, Abe Able 2026-12-31 55 +30, Ann Able 2026-12-31 56 +30"));
}

void tst_birthdays::calendarFile()
{
    // The name holds a comma, a semicolon, quotes and a newline, all of which must be escaped. The
    // 40 é characters take two UTF-8 bytes each, so the line is too long and has to be folded
    // across multibyte characters.
    const QString longName = QStringLiteral("Ødegaard, Åsa; \"the tall one\"\nof Ålesund ") + QString(40, QChar(0x00E9));
    // The third person has no valid date. The stamp is a fixed UTC time so DTSTAMP can be compared
    // exactly.
    const QByteArray ics = ICalendar::birthdays(
        {{"uid-1", "Ann Able", QDate(1970, 3, 5)}, {"uid-2", longName, QDate(1972, 2, 29)}, {"uid-3", "x", QDate()}},
        QDateTime(QDate(2026, 12, 13), QTime(9, 30), Qt::UTC));
    // Splitting on LF alone leaves the CR on each line. The piece after the final CRLF is empty,
    // which the loop allows.
    const QList<QByteArray> lines = ics.split('\n');
    QVERIFY(ics.endsWith("END:VCALENDAR\r\n"));
    QCOMPARE(ics.count("BEGIN:VEVENT"), 2); // no event without a date
    for (const QByteArray &line : lines) {
        QVERIFY2(line.isEmpty() || line.endsWith('\r'), line.constData());
        QVERIFY2(line.size() <= 76, line.constData()); // 75 and the CR
        // Decoding and re-encoding gives back the same bytes only if no fold split a UTF-8
        // sequence.
        QVERIFY2(QString::fromUtf8(line).toUtf8() == line, line.constData()); // no character cut in two
    }
    QVERIFY(ics.contains("DTSTART;VALUE=DATE:19700305\r\nRRULE:FREQ=YEARLY\r\n"));
    // The last day of February falls on the 28th in common years and the 29th in leap years, so a
    // leap-day birth still recurs every year.
    QVERIFY(ics.contains("DTSTART;VALUE=DATE:19720229\r\nRRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1\r\n"));
    // The UID is the person's id with "-birthday" appended. The stamp of 09:30 UTC on 2026-12-13
    // is written as 20261213T093000Z.
    QVERIFY(ics.contains("UID:uid-1-birthday\r\nDTSTAMP:20261213T093000Z\r\n"));
    // Unfolded, the summary is the name escaped.
    QString unfolded = QString::fromUtf8(ics);
    // A CRLF followed by one space marks a folded continuation, so deleting that sequence rebuilds
    // the logical line.
    unfolded.replace(QStringLiteral("\r\n "), QString());
    // Commas and semicolons get a backslash and the newline becomes a literal backslash-n, while
    // double quotes stay as they are.
    QVERIFY(unfolded.contains(QStringLiteral("SUMMARY:Birthday: Ødegaard\\, Åsa\\; \"the tall one\"\\nof Ålesund ") +
                              QString(40, QChar(0x00E9)) + QStringLiteral("\r\n")));
}

void tst_birthdays::calendarReadByAnotherReader()
{
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import icalendar")});
    // This branch is taken both when python3 cannot be started and when the icalendar module fails
    // to import. With CI set, the missing module fails the run instead of skipping it.
    if (!probe.waitForFinished() || probe.exitCode() != 0) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("python3-icalendar is missing (scripts/setup installs it)");
        QSKIP("python3-icalendar is missing (Debian package python3-icalendar)");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("birthdays.ics"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The comma in the second name must come back unescaped from the other reader's SUMMARY.
    f.write(ICalendar::birthdays({{"uid-1", "Ann Able", QDate(1970, 3, 5)},
                                  {"uid-2", QString::fromUtf8("Åsa Ødegaard, Jr."), QDate(1972, 2, 29)}},
                                 QDateTime(QDate(2026, 12, 13), QTime(9, 30), Qt::UTC)));
    // Closing flushes the file before the Python process opens it.
    f.close();
    QProcess reader;
    // For each event, the script expands RRULE from DTSTART and prints the first occurrence after
    // 1 January of 2027 and of 2028. It then prints UID, start and summary, separated by '|'.
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral(R"(
import sys, datetime, icalendar
from dateutil.rrule import rrulestr
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
for e in cal.walk('VEVENT'):
    start = e['DTSTART'].dt
    rule = rrulestr(e['RRULE'].to_ical().decode(), dtstart=datetime.datetime(start.year, start.month, start.day))
    days = [rule.after(datetime.datetime(y, 1, 1)).date().isoformat() for y in (2027, 2028)]
    print(e['UID'], start.isoformat(), *days, str(e['SUMMARY']), sep='|')
)"),
                  path});
    QVERIFY(reader.waitForFinished());
    QCOMPARE(reader.exitCode(), 0);
    // The leap-day event must land on 2027-02-28 in the common year and on 2028-02-29 in the leap
    // year.
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()),
             QString::fromUtf8("uid-1-birthday|1970-03-05|2027-03-05|2028-03-05|Birthday: Ann Able\n"
                               "uid-2-birthday|1972-02-29|2027-02-28|2028-02-29|Birthday: Åsa Ødegaard, Jr.\n"));
}

void tst_birthdays::window()
{
    int reads = 0;
    // The window reads people only through this function, and the counter shows how often that
    // happens.
    BirthdaysWindow w([&reads] {
        ++reads;
        return people();
    });
    // The date is fixed before show so the lists are built for 13 December 2026.
    w.setToday(QDate(2026, 12, 13));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A single read fills every list in the window.
    QCOMPARE(reads, 1);
    // Column 1 holds the name and column 2 the age of each top-level row.
    const auto rows = [&w](const char *name) {
        auto *list = w.findChild<QTreeWidget *>(name);
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(1) + ' ' + list->topLevelItem(i)->text(2);
        return out.join(", ");
    };
    // These are the same four people, in the same order, as the "year end" row of upcoming_data.
    QCOMPARE(rows("tvNext"), QStringLiteral("Dee Day 36, Abe Able 55, Ann Able 56, Bob Best 47"));
    auto *next = w.findChild<QTreeWidget *>("tvNext");
    QVERIFY(next->topLevelItem(0)->text(0).startsWith("Today, "));
    QCOMPARE(rows("tvThisMonth"), QStringLiteral("Dee Day 36, Abe Able 55, Ann Able 56"));
    // Another month, as the user picks it.
    auto *month = w.findChild<QComboBox *>("cbMonth");
    // The month box is zero-based and starts on today's month, so December is index 11 and index 1
    // is February.
    QCOMPARE(month->currentIndex(), 11);
    month->setCurrentIndex(1);
    // February of 2026 is a common year: Cy turns 2026 - 1972 = 54.
    QCOMPARE(rows("tvMonth"), QStringLiteral("Cy Leap 54"));
    // Choosing a person asks for them in the grid.
    QSignalSpy chosen(&w, &BirthdaysWindow::personChosen);
    // Row 3 is Bob Best, whose id is 2. Return on the current row emits personChosen with that id
    // as its first argument.
    next->setCurrentItem(next->topLevelItem(3));
    QTest::keyClick(next, Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toLongLong(), 2);
}

// The window open beside the grid follows a birthday saved there, and the
// step's undo and redo.
void tst_birthdays::windowFollowsTheBook()
{
    // RunningProgram starts the whole program, and the Birthdays menu action opens the window that
    // is looked up by its object name.
    RunningProgram program;
    named<QAction>(mainWindow(), "miBirthdays")->trigger();
    auto *w = topLevel<BirthdaysWindow>("fmBirthdays");
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *next = w->findChild<QTreeWidget *>("tvNext");
    const auto soon = [next] {
        QStringList out;
        for (int i = 0; i < next->topLevelItemCount(); ++i)
            out << next->topLevelItem(i)->text(1) + ' ' + next->topLevelItem(i)->text(2);
        return out.join('|');
    };
    QVERIFY2(!soon().contains("Barnes"), qPrintable(soon()));

    BookQuery *query = mainWindow()->book()->query();
    int row = 0;
    // The Barnes record is found by scanning the shown rows by surname. The check that follows
    // fails the test if no such row exists.
    while (row < query->recordCount() && query->displayText(row, AddressFields::Surname) != "Barnes")
        ++row;
    QVERIFY(row < query->recordCount());
    query->moveTo(row);
    const QDate day = QDate::currentDate().addDays(5);
    // Five days from now, 40 years back, makes Barnes turn 40 inside the upcoming list.
    query->setFieldValue(AddressFields::Birthday, QDateTime(QDate(day.year() - 40, day.month(), day.day()), QTime(0, 0)));
    // post() saves the record. QTRY keeps polling because the window updates after the save rather
    // than at once.
    query->post();
    QTRY_VERIFY2(soon().contains("Barnes 40"), qPrintable(soon()));
    named<QAction>(mainWindow(), "miUndo")->trigger();
    QTRY_VERIFY2(!soon().contains("Barnes"), qPrintable(soon()));
    named<QAction>(mainWindow(), "miRedo")->trigger();
    QTRY_VERIFY2(soon().contains("Barnes 40"), qPrintable(soon()));
}

// The list's rows for a year: January to December, by day and then name,
// 29 February on the 28th in a common year, nobody without a birthday or
// born after it.
void tst_birthdays::birthdayListByMonthDayAndName()
{
    // The default locale is switched to UK English for month names, "Sat 2" and day/month/year
    // dates, and the earlier one is restored at the end.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    int reads = 0;
    BirthdayListData list(
        [&reads] {
            ++reads;
            return people();
        },
        2027);
    QStringList rows;
    // The list is walked as a dataset with first, eof and next, reading fields by name.
    for (list.first(); !list.eof(); list.next())
        rows << QStringList{list.displayText("Month"), list.displayText("day"), list.displayText("Name"),
                            list.displayText("Age"), list.displayText("Born")}
                    .join('|');
    // "No Date" and "Not Born" are absent. Dee is 2027 - 1990 = 37 in the list year, and Abe comes
    // before Ann on the same day.
    QCOMPARE(rows, (QStringList{"January|Sat 2|Bob Best|47|02/01/1980",
                                "February|Sun 28|Cy Leap|55|29/02/1972",
                                "March|Mon 1|Eve Early|27|01/03/2000",
                                "December|Mon 13|Dee Day|37|13/12/1990",
                                "December|Fri 31|Abe Able|56|31/12/1971",
                                "December|Fri 31|Ann Able|57|31/12/1970"}));
    QCOMPARE(list.displayText("Title"), QStringLiteral("Birthday List 2027"));
    QCOMPARE(list.recordCount(), 6);
    // Read again at every run: what the grid shows now.
    list.first();
    // The constructor made no read; the loop's first() made the first, and this first() made the
    // second.
    QCOMPARE(reads, 2);
    // A field the list does not have throws VarnelError rather than returning empty text.
    QVERIFY_THROWS_EXCEPTION(VarnelError, list.displayText("Town"));
    QLocale::setDefault(before);
}

// varnel-print's birthday list of a selection: only the people it holds who
// have a birthday, in the order of the year.
void tst_birthdays::birthdayListPrintsTheSelection()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    // Nobody has an empty Birthday and Bob's surname is not under A, so only Abe and Ann can be
    // printed.
    const QString book = bookOfPeople(dir, {"Surname", "Firstname", "Birthday"},
                                      {{"Able", "Ann", "1970-12-31"},
                                       {"Able", "Abe", "1971-06-01"},
                                       {"Able", "Nobody", ""},
                                       {"Best", "Bob", "1980-01-02"}},
                                      QStringLiteral("people.vdf"));
    const QString pdf = dir.filePath("birthdays.pdf");
    QProcess print;
    print.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-print"),
                {book, "birthdays", pdf, "--letter", "A", "--quiet"});
    QVERIFY(print.waitForFinished(60000));
    QCOMPARE(print.exitCode(), 0);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished(30000));
    QStringList lines;
    // Blank lines are dropped and runs of spaces from the -layout output are collapsed, so
    // comparisons are by words.
    for (const QString &l : QString::fromUtf8(text.readAllStandardOutput()).split('\n'))
        if (!l.trimmed().isEmpty())
            lines << l.simplified();
    // The list is for the current year, so ages are worked out from it. For example, Abe is year -
    // 1971.
    const int year = QDate::currentDate().year();
    QCOMPARE(lines.value(0), QStringLiteral("Birthday List %1").arg(year));
    QCOMPARE(lines.value(1), QStringLiteral("Day Name Age Born"));
    QCOMPARE(lines.value(2), QStringLiteral("June"));
    QVERIFY2(lines.value(3).contains(QStringLiteral(" Abe Able %1 ").arg(year - 1971)), qPrintable(lines.join('\n')));
    QCOMPARE(lines.value(4), QStringLiteral("December"));
    QVERIFY2(lines.value(5).contains(QStringLiteral(" Ann Able %1 ").arg(year - 1970)), qPrintable(lines.join('\n')));
    QCOMPARE(lines.value(6), QStringLiteral("Page 1"));
    // Exactly seven lines means nobody else and no second page.
    QCOMPARE(lines.size(), 7);
}

// Reports > Birthday List in the running program prints the people the grid
// shows: the sample book's surnames under A, those who have a birthday.
void tst_birthdays::birthdayListFollowsTheGrid()
{
    RunningProgram program;
    // Letter A restricts the grid before the report is asked for.
    QTest::mouseClick(named<QRadioButton>(mainWindow(), "RadioGroup1_A"), Qt::LeftButton);
    QStringList printed;
    // inCompletePreview triggers the menu action and hands over the preview once it is complete.
    // Text lines are collected from every prepared page, and the preview is then closed.
    inCompletePreview(named<QAction>(mainWindow(), "miBirthdayList"), [&](TRpStandardPreview *w) {
        auto *holder = topLevel<TfmRpBirthdays>("fmRpBirthdays");
        for (const PreparedPage &page : holder->report()->preparedReport()->pages)
            for (const PreparedItem &item : page.items())
                if (item.kind == PreparedItem::TextLine)
                    printed << item.text;
        w->close();
    });
    QVERIFY2(printed.contains("Henry James Abbot"), qPrintable(printed.join('|')));
    QVERIFY2(printed.contains("Ruth adams"), qPrintable(printed.join('|')));
    for (const QString &line : printed)
        QVERIFY2(!line.endsWith("Carter") && !line.endsWith("Reid"), qPrintable(line));
}

// QTEST_MAIN supplies main and the application object. The moc include is needed because the test
// class is declared in this .cpp.
QTEST_MAIN(tst_birthdays)
#include "tst_birthdays.moc"
