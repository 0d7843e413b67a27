/*
 * GUI tests for record entry: the record card, the record form view, the placement both keep in
 * the settings file, and the county pick list with its editor and list file. Each test builds
 * either a RunningProgram or a OneWindow. It drives widgets looked up by object name with QTest
 * mouse and key events. It then checks the query's state and record number, rows in the book file
 * through rowsInFile, the sounds played, the log of scripted dialogs, and the settings or list
 * files. Answers for confirmation dialogs are queued in platform.dialogs.answers before the click
 * that asks.
 */
#include "TestSupport.h"

#include "app/HomeGrid.h"
#include "browse/CountLook.h"
#include "dbaware/DBEdit.h"
#include "dbaware/DBMemo.h"
#include "dbaware/DBNavigator.h"
#include "entry/HomeFormView.h"
#include "entry/RecordCard.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "widgets/ClickPanel.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// The exact message logged when a card button is used while the query is closed;
// closedQueryMessages compares the last log entry against it.
const QString kClosed =
    QStringLiteral("Varnel: Cannot perform this operation on a closed dataset.");

// Looked up again on every call, so the helpers below always reach the windows and query that are
// live in the current test.
BookQuery *query()
{
    return mainWindow()->book()->query();
}

// Found as a top-level window by object name, so it also finds a card the test built on its own
// with TfmRecCard cardAlone.
TfmRecCard *card()
{
    return topLevel<TfmRecCard>("fmRecCard");
}

DBEdit *cardField(const char *name)
{
    return named<DBEdit>(card(), name);
}

DBMemo *cardNotes()
{
    return named<DBMemo>(card(), "DBMemo2");
}

TfmHomeForm *form()
{
    return topLevel<TfmHomeForm>("fmHomeForm");
}

DBEdit *formField(const char *name)
{
    return named<DBEdit>(form(), name);
}

QTabWidget *formPages()
{
    return named<QTabWidget>(form(), "PageControl1");
}

TfmCountyListEdit *countyEditor()
{
    return topLevel<TfmCountyListEdit>("fmCountyListEdit");
}

QLineEdit *newCountyBox()
{
    return named<QLineEdit>(countyEditor(), "edCountyList");
}

QPushButton *countyButton(const char *name)
{
    return named<QPushButton>(countyEditor(), name);
}

QPushButton *mainButton(const char *name)
{
    return named<QPushButton>(mainWindow(), name);
}

// The main window's grid; in the tests below, column 5 shows the town and column 6 the county.
DBGrid *mainGrid()
{
    return named<DBGrid>(mainWindow(), "dbGrid1");
}

// A copy of the sample book with the desktop's dialogs, sound and shell
// scripted, and a scratch program folder for the settings file: enough to
// build one window on its own.
struct OneWindow
{
    ScratchProgramFolder folder;
    ScriptedPlatform platform;
    SampleBook sample;
    // Points ProgramFolder at the scratch folder, so the settings and list files a window writes
    // land there and not beside the real program.
    OneWindow() { ProgramFolder::set(folder.path()); }
    QStringList &log() { return platform.dialogs.log; }
    BookQuery *query() const { return sample.query(); }
};

// With no position given, QTest clicks at the panel's centre, which is enough for panels that act
// on any click.
void click(ClickPanel *panel)
{
    QTest::mouseClick(panel, Qt::LeftButton);
}

ClickPanel *cardPanel(const char *name)
{
    return named<ClickPanel>(card(), name);
}

// The navigator's buttons are looked up inside DBNavigator1 on the form by names such as nbNext
// and nbPost.
QToolButton *navButton(const char *name)
{
    return named<QToolButton>(named<DBNavigator>(form(), "DBNavigator1"), name);
}

// QVERIFY here returns only from this helper, so a window that never becomes active fails the test
// but does not stop the caller.
void showActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Runs `inside` once the modal county editor is up, then lets the main
// window's button open it.
void withCountyEditor(const std::function<void()> &inside)
{
    // The modal editor opened by the click below runs its own event loop, and the zero timer fires
    // inside it. That is why the timer is queued before the click, which does not return until the
    // editor closes. If the lambda leaves the editor open, reject() closes it so the click
    // returns. A failed QCOMPARE inside the lambda returns only from the lambda.
    QTimer::singleShot(0, countyEditor(), [inside] {
        inside();
        if (countyEditor()->isVisible())
            countyEditor()->reject();
    });
    QTest::mouseClick(mainButton("btEditCounty"), Qt::LeftButton);
}

QStringList listItems()
{
    return countyEditor()->entries();
}

// Where Tab goes from `w`: the next widget in the focus chain that takes Tab.
QWidget *nextTabStop(QWidget *w)
{
    // Walks the focus chain past widgets whose policy lacks Tab focus; if it comes back to w, w
    // itself is returned.
    QWidget *n = w->nextInFocusChain();
    while (n != w && !(n->focusPolicy() & Qt::TabFocus))
        n = n->nextInFocusChain();
    return n;
}

// The offscreen test platform cannot raise windows and says so each time.
void quietRaise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Set once, on the first call: installing nullptr puts back the default handler and returns
    // the handler that was in place. That handler is kept here so every other message is passed on
    // to it.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    if (message.contains(QLatin1String("does not support raise()")))
        return;
    if (previous)
        previous(type, context, message);
}

} // namespace

class tst_entry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // This first call fills the static previous with the handler in place before quietRaise is
        // installed. Without it, the first real message would store quietRaise itself as previous
        // and call itself without end. The message passed here is the one quietRaise swallows, so
        // nothing is printed.
        quietRaise(QtDebugMsg, QMessageLogContext(), QStringLiteral("does not support raise()"));
        qInstallMessageHandler(quietRaise);
    }

    // --- Record card ---

    void cardOpensOnTheGridsRecordWithItsTextsOnTheRules()
    {
        RunningProgram program;
        // Record 2 is chosen so the card has to open on a record other than the first.
        query()->moveTo(2);
        QVERIFY(mainButton("btnRecCard")->isEnabled());
        QTest::mouseClick(mainButton("btnRecCard"), Qt::LeftButton);
        QVERIFY(card()->isVisible());
        QCOMPARE(card()->windowTitle(), QString("Record Card"));
        // The card's size is fixed; the ruled picture measured below is 583 by 413 and is larger
        // than the card.
        QCOMPARE(card()->size(), QSize(574, 358));
        QCOMPARE(cardField("DBEdit3")->text(), query()->displayText(AddressFields::Surname));
        QCOMPARE(cardField("DBEdit12")->text(), query()->displayText(AddressFields::Email));
        QCOMPARE(card()->focusWidget(), cardField("DBEdit1"));

        // A move in the grid moves the card with it.
        mainGrid()->setCurrentIndex(mainGrid()->model()->index(5, 0));
        QCOMPARE(query()->recNo(), 5);
        QCOMPARE(cardField("DBEdit1")->text(), query()->displayText(AddressFields::Firstname));

        // Every one-line field stands on one of the picture's rules.
        const QImage ruled = TfmRecCard::ruledCard();
        QCOMPARE(ruled.size(), QSize(583, 413));
        QList<int> rules;
        // Each non-white pixel in column 10 of the picture marks a rule. Its y is shifted by
        // Image1's y, so it can be compared with field positions.
        for (int y = 0; y < ruled.height(); ++y)
            if (ruled.pixelColor(10, y) != QColor(Qt::white))
                rules << y + named<QLabel>(card(), "Image1")->y();
        QCOMPARE(rules.size(), 14);
        // The 14 rules are evenly spaced, 13 gaps of about 23.6 pixels from first to last, within
        // one pixel.
        QVERIFY(qAbs(rules.at(13) - rules.at(0) - 13 * 23.6) < 1.0);
        // geometry().bottom() is the last row the field covers, so bottom + 1 is the line under
        // it, which must be within one pixel of some rule.
        for (DBEdit *e : named<QWidget>(card(), "Panel1")->findChildren<DBEdit *>()) {
            const int bottom = e->geometry().bottom() + 1;
            bool onRule = false;
            for (int r : rules)
                onRule |= qAbs(bottom - r) <= 1;
            QVERIFY2(onRule, qPrintable(e->objectName()));
        }
        const int faceHeight = named<QWidget>(card(), "Panel1")->height();
        // Panel2 is a strip 3 pixels wide at x 93, as tall as the face panel.
        QCOMPARE(named<QWidget>(card(), "Panel2")->geometry(), QRect(93, 0, 3, faceHeight));
        QCOMPARE(named<QWidget>(card(), "Panel10")->x(), 368);
        QCOMPARE(named<QWidget>(card(), "Panel10")->y(), 185);
    }

    void cardTabOrderAndFieldLengths()
    {
        OneWindow program;
        // The card is built alone on the sample book's query. card() still finds it because it is
        // a top-level window named fmRecCard.
        TfmRecCard cardAlone(program.query());
        const QList<QWidget *> order{
            cardField("DBEdit1"),  cardField("DBEdit2"),  cardField("DBEdit3"),
            cardField("DBEdit4"),  cardField("DBEdit5"),  cardField("DBEdit6"),
            cardField("DBEdit7"),  cardField("DBEdit8"),  cardField("DBEdit9"),
            cardField("DBEdit10"), cardField("DBEdit11"), cardField("DBEdit12"),
            cardNotes(),           cardField("DBEdit20"), cardField("DBEdit13"),
            cardField("DBEdit21"), cardField("DBEdit19"), cardField("DBEdit17")};
        // For each field in the list, Tab must lead to the next one, from the first names through
        // the notes to the birthday and beyond.
        for (int i = 1; i < order.size(); ++i)
            QCOMPARE(nextTabStop(order.at(i - 1))->objectName(), order.at(i)->objectName());
        // Each edit's maxLength equals its field's stored size; the birthday edit is left out of
        // the check.
        for (QWidget *w : order)
            if (auto *e = qobject_cast<DBEdit *>(w); e && e->field() != AddressFields::Birthday)
                QCOMPARE(e->maxLength(), program.query()->fields().at(e->field()).size);
        cardField("DBEdit20")->selectAll();
        // Ten letters typed into an edit whose maxLength, checked above, keeps six, and the query
        // holds the same six at once without a post.
        QTest::keyClicks(cardField("DBEdit20"), "ABCDEFGHIJ");
        QCOMPARE(cardField("DBEdit20")->text(), QString("ABCDEF"));
        QCOMPARE(program.query()->displayText(AddressFields::Flag), QString("ABCDEF"));
    }

    void nextAfterAnEditSavesWithTheSound()
    {
        RunningProgram program;
        const QString book = program.folder.file("Varnel.vdf");
        mainButton("btnRecCard")->click();
        query()->moveTo(1);
        cardField("DBEdit7")->selectAll();
        QTest::keyClicks(cardField("DBEdit7"), "Tewkesbury");
        // The first keystroke puts the query into Edit; nothing has been posted yet.
        QCOMPARE(query()->state(), DataSetState::Edit);
        // The grid shows the typing at once.
        QCOMPARE(mainGrid()->model()->index(1, 5).data().toString(), QString("Tewkesbury"));
        click(cardPanel("Panel4"));
        QCOMPARE(query()->recNo(), 2);
        QCOMPARE(query()->state(), DataSetState::Browse);
        // Next posts the edit before moving, and the post plays post.wav exactly once.
        QCOMPARE(program.platform.sound.played, QStringList{"post.wav"});
        QCOMPARE(rowsInFile(book, "WHERE Town = 'Tewkesbury'"), 1);
        // Panel5 moves back, and the town read from the book shows the saved value.
        click(cardPanel("Panel5"));
        QCOMPARE(query()->recNo(), 1);
        QCOMPARE(cardField("DBEdit7")->text(), QString("Tewkesbury"));
        QVERIFY(program.log().isEmpty());
    }

    // Two copies of the program on one book, both editing the same person:
    // the copy that saves second is refused in plain words, keeps what was
    // typed, and nothing of the first save is lost.
    void secondCopySavingTheSamePersonIsRefused()
    {
        RunningProgram program;
        const QString book = program.folder.file("Varnel.vdf");
        // A second connection and query on the same book file act as another copy of the program
        // editing the same record.
        BookConnection otherConnection;
        otherConnection.setConnectionString(BookConnection::connectionStringFor(book));
        BookQuery other(&otherConnection);
        other.setSelection(Selection::allOnOpening());
        other.open();
        other.moveTo(1);
        mainButton("btnRecCard")->click();
        query()->moveTo(1);
        QCOMPARE(query()->displayText(AddressFields::Surname),
                 other.displayText(AddressFields::Surname));

        cardField("DBEdit7")->selectAll();
        QTest::keyClicks(cardField("DBEdit7"), "Tewkesbury");
        // The other copy posts its change first, while the card's typing on record 1 is still
        // unposted.
        other.setFieldText(AddressFields::Town, "Pershore");
        other.post();
        click(cardPanel("Panel4")); // Next >> saves first
        QCOMPARE(
            program.log(),
            QStringList{"Varnel: Another program changed this record after it was read, so your "
                        "changes were not saved. Cancel them and reset the view to see the record "
                        "as it is now."});
        // The refused save leaves the card on record 1, still in Edit, with the typed town kept;
        // the file still has the other copy's town.
        QCOMPARE(query()->recNo(), 1);
        QCOMPARE(query()->state(), DataSetState::Edit);
        QCOMPARE(cardField("DBEdit7")->text(), QString("Tewkesbury"));
        QCOMPARE(rowsInFile(book, "WHERE Town = 'Pershore'"), 1);
        QCOMPARE(rowsInFile(book, "WHERE Town = 'Tewkesbury'"), 0);

        // Cancelling drops our typing; the file keeps the other copy's save.
        query()->cancel();
        QCOMPARE(rowsInFile(book, "WHERE Town = 'Pershore'"), 1);
    }

    void newRecordThenNextLeavesNothing()
    {
        OneWindow program;
        TfmRecCard cardAlone(program.query());
        const QString book = program.sample.path;
        const int before = rowsInFile(book);
        showActive(card());
        program.query()->moveTo(3);
        cardField("DBEdit3")->setFocus();
        // Panel7 starts a new record at the current position, with empty fields, and moves focus
        // to the first-name edit even though the surname had focus.
        click(cardPanel("Panel7"));
        QCOMPARE(program.query()->state(), DataSetState::Insert);
        QCOMPARE(program.query()->recNo(), 3);
        QCOMPARE(cardField("DBEdit3")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), cardField("DBEdit1"));
        // Next on an untouched new record drops it: the record count and the file's row count stay
        // as before, and no sound plays.
        click(cardPanel("Panel4"));
        QCOMPARE(program.query()->state(), DataSetState::Browse);
        QCOMPARE(program.query()->recordCount(), before);
        QCOMPARE(rowsInFile(book), before);
        QVERIFY(program.platform.sound.played.isEmpty());
    }

    void newRecordTypedIsSavedAndCancelDropsIt()
    {
        RunningProgram program;
        const QString book = program.folder.file("Varnel.vdf");
        const int before = rowsInFile(book);
        mainButton("btnRecCard")->click();
        click(cardPanel("Panel7"));
        QTest::keyClicks(cardField("DBEdit3"), "Zebedee");
        // Panel9 drops the typed new record, so the record count is back to before.
        click(cardPanel("Panel9"));
        QCOMPARE(query()->recordCount(), before);
        click(cardPanel("Panel7"));
        QTest::keyClicks(cardField("DBEdit3"), "Zebedee");
        QTest::keyClicks(cardNotes(), "line one");
        // Moving back from a new record that has a surname and a note saves it as one row.
        click(cardPanel("Panel5"));
        QCOMPARE(rowsInFile(book, "WHERE Surname = 'Zebedee' AND Notes = 'line one'"), 1);
    }

    void closeLeavesTheRecordInEditMode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("after an edit") << "Penzance";
        QTest::newRow("without editing") << "";
    }
    void closeLeavesTheRecordInEditMode()
    {
        QFETCH(QString, typed);
        RunningProgram program;
        const QString book = program.folder.file("Varnel.vdf");
        mainButton("btnRecCard")->click();
        query()->moveTo(4);
        const QString town = query()->displayText(AddressFields::Town);
        if (!typed.isEmpty()) {
            cardField("DBEdit7")->selectAll();
            QTest::keyClicks(cardField("DBEdit7"), typed);
        }
        // Panel6 closes the card, and in both data rows the post sound plays, yet the query stays
        // in Edit.
        click(cardPanel("Panel6"));
        QVERIFY(!card()->isVisible());
        QCOMPARE(query()->state(), DataSetState::Edit);
        QCOMPARE(program.platform.sound.played, QStringList{"post.wav"});
        const QString shown = typed.isEmpty() ? town : typed;
        QCOMPARE(mainGrid()->model()->index(4, 5).data().toString(), shown);
        // Nothing is written until the record is left in the grid.
        QCOMPARE(rowsInFile(book, "WHERE Town = 'Penzance'"), 0);
        // Moving to row 0 in the grid leaves the record, and only then is the typed town written;
        // with nothing typed, no such row appears.
        mainGrid()->setCurrentIndex(mainGrid()->model()->index(0, 0));
        QCOMPARE(rowsInFile(book, "WHERE Town = 'Penzance'"), typed.isEmpty() ? 0 : 1);
    }

    void deleteAsksFirst()
    {
        OneWindow program;
        TfmRecCard cardAlone(program.query());
        const QString book = program.sample.path;
        const int before = rowsInFile(book);
        showActive(card());
        program.query()->moveTo(2);
        const QString surname = program.query()->displayText(AddressFields::Surname);
        // Each queued answer is used by the next confirmation dialog. The log keeps the question
        // with the answer given after an arrow.
        program.platform.dialogs.answers << "Cancel";
        click(cardPanel("Panel8"));
        QCOMPARE(program.log(), QStringList{"Confirm: You are about to delete a record -> Cancel"});
        QCOMPARE(rowsInFile(book), before);
        QCOMPARE(program.query()->recordCount(), before);
        program.platform.dialogs.answers << "OK";
        click(cardPanel("Panel8"));
        QCOMPARE(rowsInFile(book), before - 1);
        // No row with the deleted record's surname is left, so the sample must hold that surname
        // only once.
        QCOMPARE(rowsInFile(book, "WHERE Surname = '" + surname + "'"), 0);
    }

    void closedQueryMessages_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::newRow("Back") << "Panel5";
        QTest::newRow("Next") << "Panel4";
        QTest::newRow("New Record") << "Panel7";
        QTest::newRow("Delete Record") << "Panel8";
        QTest::newRow("Close") << "Panel6";
    }
    void closedQueryMessages()
    {
        QFETCH(QString, panel);
        OneWindow program;
        TfmRecCard cardAlone(program.query());
        showActive(card());
        // With the query closed, the card's fields go empty and read-only.
        program.query()->close();
        QCOMPARE(cardField("DBEdit3")->text(), QString());
        QVERIFY(cardField("DBEdit3")->isReadOnly());
        QVERIFY(cardNotes()->isReadOnly());
        // Each of the five panels in the data logs the closed-dataset message, and the card stays
        // open even for Close.
        click(cardPanel(panel.toLatin1().constData()));
        QCOMPARE(program.log().last(), kClosed);
        QVERIFY(card()->isVisible()); // "Close" fails before it closes
        QVERIFY(program.platform.sound.played.isEmpty());
        // Cancel has nothing to cancel and says nothing.
        const int logged = program.log().size();
        click(cardPanel("Panel9"));
        QCOMPARE(program.log().size(), logged);
    }

    void emptySelection()
    {
        OneWindow program;
        TfmRecCard cardAlone(program.query());
        program.query()->close();
        program.query()->setSelection(Selection::matching("Surname", "nobody"));
        program.query()->open();
        showActive(card());
        // Back and Next on an empty selection say nothing, while Delete logs the empty-dataset
        // message.
        click(cardPanel("Panel5"));
        click(cardPanel("Panel4"));
        QVERIFY(program.log().isEmpty());
        click(cardPanel("Panel8"));
        QCOMPARE(program.log().last(),
                 QString("Varnel: Cannot perform this operation on an empty dataset."));
        // Typing into an empty selection starts a new record.
        QTest::keyClicks(cardField("DBEdit3"), "Nobody");
        QCOMPARE(program.query()->state(), DataSetState::Insert);
        QCOMPARE(cardField("DBEdit3")->text(), QString("Nobody"));
    }

    void birthdayThatIsNoDateIsRefused()
    {
        RunningProgram program;
        const QString book = program.folder.file("Varnel.vdf");
        showActive(card());
        query()->moveTo(1);
        const QString before = query()->displayText(AddressFields::Birthday);
        cardField("DBEdit21")->setFocus();
        cardField("DBEdit21")->selectAll();
        QTest::keyClicks(cardField("DBEdit21"), "notadate");
        QCOMPARE(query()->state(), DataSetState::Edit);
        cardField("DBEdit1")->setFocus(); // focus out hands the text over
        QCOMPARE(program.log().last(), QString("Varnel: 'notadate' is not a valid date and time."));
        // Focus comes back to the birthday edit after an event-loop turn, so QTRY_COMPARE polls
        // until it arrives or times out.
        QTRY_COMPARE(QApplication::focusWidget(), cardField("DBEdit21"));
        // Next hands it over again, is refused again, and stays.
        click(cardPanel("Panel4"));
        // One message from the focus change, one from Next; the query keeps its old birthday, and
        // the edit keeps the refused text.
        QCOMPARE(program.log().size(), 2);
        QCOMPARE(query()->recNo(), 1);
        QCOMPARE(query()->state(), DataSetState::Edit);
        QCOMPARE(query()->displayText(AddressFields::Birthday), before);
        QVERIFY(program.platform.sound.played.isEmpty());
        QCOMPARE(cardField("DBEdit21")->text(), QString("notadate"));

        // A real date typed there is saved by Next.
        const QString date = BookQuery::dateTimeText(QDateTime(QDate(1970, 1, 2), QTime(0, 0)));
        cardField("DBEdit21")->selectAll();
        QTest::keyClicks(cardField("DBEdit21"), date);
        click(cardPanel("Panel4"));
        QCOMPARE(query()->recNo(), 2);
        QCOMPARE(program.platform.sound.played, QStringList{"post.wav"});
        query()->moveTo(1);
        QCOMPARE(cardField("DBEdit21")->text(), date);
        // The form view's birthday edit on the same query shows the saved date as well.
        QCOMPARE(formField("DBEdit14")->text(), date);
    }

    // The link carries the address alone: whatever would add fields to the
    // message is encoded, and what is no address is refused.
    void emailDoubleClickStartsAMessage_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("link"); // empty: refused with a message
        QTest::newRow("address") << "jo@example.org"
                                 << "mailto:jo@example.org";
        QTest::newRow("empty field") << ""
                                     << "mailto:";
        QTest::newRow("blanks around") << "  jo@example.org "
                                       << "mailto:jo@example.org";
        QTest::newRow("attachment after the domain") << "x@y.z?attach=/home/me/.ssh/id_rsa"
                                                     << "";
        QTest::newRow("bcc and body after the domain") << "x@y.z?bcc=boss@y.z&body=hi"
                                                       << "";
        // Characters before the at sign that a mailto link would read as fields, '?', '=', '&' and
        // '#', are percent-encoded.
        QTest::newRow("fields in the local part are encoded")
            << "a?bcc=b&body=c#d@y.z"
            << "mailto:a%3Fbcc%3Db%26body%3Dc%23d@y.z";
        QTest::newRow("plus and percent") << "jo+list%41@example.org"
                                          << "mailto:jo%2Blist%2541@example.org";
        // Non-ASCII letters in both the local part and the domain become percent-encoded UTF-8.
        QTest::newRow("non-ASCII") << QString::fromUtf8("j\xC3\xB6ran@ex\xC3\xA4mple.se")
                                   << "mailto:j%C3%B6ran@ex%C3%A4mple.se";
        QTest::newRow("no at sign") << "call Jo first"
                                    << "";
        QTest::newRow("two addresses") << "a@b.c,d@e.f"
                                       << "";
        QTest::newRow("blank inside") << "jo @example.org"
                                      << "";
        QTest::newRow("no domain") << "jo@"
                                   << "";
        QTest::newRow("empty label") << "jo@example..org"
                                     << "";
    }
    void emailDoubleClickStartsAMessage()
    {
        QFETCH(QString, address);
        QFETCH(QString, link);
        OneWindow program;
        TfmRecCard cardAlone(program.query());
        showActive(card());
        program.query()->setFieldText(AddressFields::Email, address);
        // The e-mail edit always looks like a link, whatever it holds, even when the value is
        // refused.
        QCOMPARE(cardField("DBEdit12")->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(cardField("DBEdit12")->font().underline());
        QTest::mouseDClick(cardField("DBEdit12"), Qt::LeftButton);
        // An empty expected link means refusal: no link is opened and an error dialog is logged,
        // answered OK. Otherwise exactly one link opens and nothing is logged.
        if (link.isEmpty()) {
            QVERIFY(program.platform.shell.opened.isEmpty());
            QCOMPARE(program.log(),
                     QStringList{"Error: \"" + address +
                                 "\" is not an e-mail address, so no message is started -> OK"});
        } else {
            QCOMPARE(program.platform.shell.opened, QStringList{link});
            QVERIFY(program.log().isEmpty());
        }
    }

    // A note of one unbroken 2 MB "word" wraps anywhere, the mode whose time
    // grows only with the length, and is shown whole; ordinary notes keep
    // wrapping at word boundaries.
    void aNoteOfOneHugeWordIsShownWholeAndWrapsAnywhere()
    {
        OneWindow program;
        TfmRecCard cardAlone(program.query());
        showActive(card());
        DBMemo *notes = cardNotes();
        // The notes edit starts wrapping at word boundaries, or anywhere when a word is wider than
        // the line.
        QCOMPARE(notes->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QString word(2 * 1024 * 1024, QChar('x'));
        word[12345] = QChar('y');
        program.query()->setFieldText(AddressFields::Notes, word);
        // A note two million characters long with no break switches the mode to wrap anywhere, and
        // the text is shown in full.
        QCOMPARE(notes->wordWrapMode(), QTextOption::WrapAnywhere);
        QCOMPARE(notes->toPlainText(), word);
        QCOMPARE(notes->lineWrapMode(), QPlainTextEdit::WidgetWidth);

        const QString ordinary = "Met at the village fete; " + QString(80, 'w') + " likes roses";
        program.query()->setFieldText(AddressFields::Notes, ordinary);
        QCOMPARE(notes->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QCOMPARE(notes->toPlainText(), ordinary);
        // Drops the changes to the notes made through setFieldText.
        program.query()->cancelUpdates();
    }

    void doubleClickInTheGridOpensTheCard()
    {
        RunningProgram program;
        auto *grid = mainGrid();
        const QRect cell = grid->visualRect(grid->model()->index(3, 1));
        // Column 1 is the first name, the same field the card's DBEdit1 shows when it opens on the
        // double-clicked row.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(card()->isVisible());
        QCOMPARE(cardField("DBEdit1")->text(), grid->model()->index(3, 1).data().toString());
    }

    // --- Placement, shared between the card and the form view ---

    void cardPlacementIsSharedThroughFormViewStatus()
    {
        RunningProgram program;
        IniFile ini(IniFile::settingsPath());
        // No FormView section: both keep their places.
        card()->move(40, 50);
        mainButton("btnRecCard")->click();
        QCOMPARE(card()->frameGeometry().topLeft(), QPoint(40, 50));
        card()->move(120, 130);
        showActive(card());
        card()->close();
        // Closing the card while it is active writes status 1 and its frame's top-left under
        // RecCard.
        QCOMPARE(ini.readInteger("FormView", "Status", -1), 1);
        QCOMPARE(ini.readInteger("RecCard", "Left", -1), card()->frameGeometry().left());
        QCOMPARE(ini.readInteger("RecCard", "Top", -1), card()->frameGeometry().top());
        // Moved away, then opened again: the card goes back to the place just saved.
        card()->move(0, 0);
        mainButton("btnRecCard")->click();
        QCOMPARE(card()->frameGeometry().topLeft(), QPoint(ini.readInteger("RecCard", "Left", -1),
                                                           ini.readInteger("RecCard", "Top", -1)));
        // The card's close lets the form view restore its own keys.
        ini.writeInteger("FormView", "Left", 210);
        ini.writeInteger("FormView", "Top", 220);
        form()->show();
        QCOMPARE(form()->frameGeometry().topLeft(), QPoint(210, 220));
        // Closed while another window is active: 2.
        showActive(mainWindow());
        form()->close();
        QCOMPARE(ini.readInteger("FormView", "Status", -1), 2);
    }

    void formViewStatusThreeMaximisesAndMinimisedWritesNoPlace()
    {
        RunningProgram program;
        IniFile ini(IniFile::settingsPath());
        // Status 3 in the settings makes the menu open the form view maximised.
        ini.writeInteger("FormView", "Status", 3);
        QVERIFY(named<QAction>(mainWindow(), "miRecordForm")->isEnabled());
        named<QAction>(mainWindow(), "miRecordForm")->trigger();
        QVERIFY(form()->isVisible());
        QVERIFY(form()->windowState() & Qt::WindowMaximized);
        form()->close();
        ini.writeInteger("FormView", "Status", 1);
        ini.writeInteger("FormView", "Left", 77);
        // Closing while minimised leaves the Left written just before, 77, but still sets status
        // 2.
        form()->showMinimized();
        form()->close();
        QCOMPARE(ini.readInteger("FormView", "Left", -1), 77);
        QCOMPARE(ini.readInteger("FormView", "Status", -1), 2);
    }

    void unwritableSettingsAreReportedAndTheCardClosesAnyway()
    {
        RunningProgram program;
        QFile::remove(IniFile::settingsPath());
        // A folder where the settings file should be makes writing fail. The card closes anyway
        // and the failure is logged.
        QVERIFY(QDir().mkpath(IniFile::settingsPath())); // a folder where the file should be
        mainButton("btnRecCard")->click();
        card()->close();
        QVERIFY(!card()->isVisible());
        QVERIFY(!program.log().isEmpty());
        QCOMPARE(program.log().last(),
                 "Varnel: Unable to write to " + IniFile::settingsPath() + ".");
    }

    // --- Record form view ---

    void formViewNavigatorFollowsTheQuery()
    {
        RunningProgram program;
        named<QAction>(mainWindow(), "miRecordForm")->trigger();
        QCOMPARE(form()->windowTitle(), QString("Varnel 3 Form View"));
        const QStringList names{"nbFirst",  "nbPrior", "nbNext", "nbLast",  "nbInsert",
                                "nbDelete", "nbEdit",  "nbPost", "nbCancel"};
        const QStringList tips{"First record", "Prior record",  "Next record",
                               "Last record",  "Insert record", "Delete record",
                               "Edit record",  "Post edit",     "Cancel edit"};
        // One character per button, in the order of names: 1 when enabled, 0 when not.
        auto enabled = [&] {
            QString s;
            for (const QString &n : names)
                s += navButton(n.toLatin1().constData())->isEnabled() ? '1' : '0';
            return s;
        };
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(navButton(names.at(i).toLatin1().constData())->toolTip(), tips.at(i));
        // On the first record, First and Prior are off, Post and Cancel are off, and the rest are
        // on.
        QCOMPARE(enabled(), QString("001111100")); // at the beginning
        QTest::mouseClick(navButton("nbNext"), Qt::LeftButton);
        QCOMPARE(query()->recNo(), 1);
        QCOMPARE(formField("DBEdit1")->text(), query()->displayText(AddressFields::Surname));
        QCOMPARE(mainGrid()->currentIndex().row(), 1);
        QCOMPARE(enabled(), QString("111111100"));
        QTest::mouseClick(navButton("nbLast"), Qt::LeftButton);
        // On the last record, Next and Last turn off.
        QCOMPARE(enabled(), QString("110011100"));
        QTest::mouseClick(navButton("nbEdit"), Qt::LeftButton);
        QCOMPARE(query()->state(), DataSetState::Edit);
        // In Edit, the Edit button turns off while Post and Cancel turn on.
        QCOMPARE(enabled(), QString("110011011"));
        QTest::mouseClick(navButton("nbCancel"), Qt::LeftButton);
        query()->close();
        // With the query closed, every button is off and the fields are empty.
        QCOMPARE(enabled(), QString("000000000"));
        QCOMPARE(formField("DBEdit13")->text(), QString());
        QTest::mouseClick(named<QPushButton>(form(), "BitBtn1"), Qt::LeftButton);
        QVERIFY(!form()->isVisible());
    }

    void formViewInsertShowsEverywhereAndDeleteAsks()
    {
        RunningProgram program;
        const QString book = program.folder.file("Varnel.vdf");
        const int before = rowsInFile(book);
        named<QAction>(mainWindow(), "miRecordForm")->trigger();
        mainButton("btnRecCard")->click();
        QTest::mouseClick(navButton("nbInsert"), Qt::LeftButton);
        QTest::keyClicks(formField("DBEdit1"), "Quayle");
        QTest::keyClicks(formField("DBEdit10"), "Isle of Man");
        // Text typed in the form's new record shows at once in the card's surname and in the
        // grid's current row, before any post.
        QCOMPARE(cardField("DBEdit3")->text(), QString("Quayle"));
        QCOMPARE(mainGrid()->model()->index(query()->recNo(), 0).data().toString(),
                 QString("Quayle"));
        QTest::mouseClick(navButton("nbPost"), Qt::LeftButton);
        QCOMPARE(program.platform.sound.played, QStringList{"post.wav"});
        QCOMPARE(rowsInFile(book, "WHERE Surname = 'Quayle' AND Country = 'Isle of Man'"), 1);

        program.platform.dialogs.answers << "Cancel";
        QTest::mouseClick(navButton("nbDelete"), Qt::LeftButton);
        // The form's delete question differs in wording from the card's; the cancelled delete
        // leaves the row.
        QCOMPARE(program.log(), QStringList{"Confirm: Delete record? -> Cancel"});
        QCOMPARE(rowsInFile(book), before + 1);
        QTest::mouseClick(navButton("nbDelete"), Qt::LeftButton);
        QCOMPARE(rowsInFile(book), before);
    }

    void formViewRefusedBirthdayStaysInEdit()
    {
        OneWindow program;
        TfmHomeForm formAlone(program.query());
        showActive(form());
        formPages()->setCurrentIndex(1);
        formField("DBEdit14")->selectAll();
        // The birthday edit is on the second page, More Info.
        QTest::keyClicks(formField("DBEdit14"), "31/31/31x");
        QTest::mouseClick(navButton("nbPost"), Qt::LeftButton);
        QCOMPARE(program.log().last(),
                 QString("Varnel: '31/31/31x' is not a valid date and time."));
        QCOMPARE(program.query()->state(), DataSetState::Edit);
        QVERIFY(program.platform.sound.played.isEmpty());
        // Cancel drops the refused text, and the edit shows the stored birthday again.
        QTest::mouseClick(navButton("nbCancel"), Qt::LeftButton);
        QCOMPARE(formField("DBEdit14")->text(),
                 program.query()->displayText(AddressFields::Birthday));
    }

    void formViewShowsPageOneAtEveryActivation()
    {
        RunningProgram program;
        named<QAction>(mainWindow(), "miRecordForm")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(form()));
        QCOMPARE(formPages()->currentWidget(), named<QWidget>(form(), "TabSheet1"));
        QCOMPARE(formPages()->tabText(0), QString("Name Address Phones"));
        QCOMPARE(formPages()->tabText(1), QString("More Info"));
        // Switching pages and activating another window leaves the page as the user set it; only
        // activating the form again through the menu returns it to page 0.
        formPages()->setCurrentIndex(1);
        showActive(mainWindow());
        QCOMPARE(formPages()->currentIndex(), 1);
        named<QAction>(mainWindow(), "miRecordForm")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(form()));
        QCOMPARE(formPages()->currentIndex(), 0);
    }

    // --- County pick list ---

    // The editor on its own: "OK" hands on the working copy in its sorted
    // order and writes it; "&Close" hands on nothing.
    void countyEditorHandsOnItsListOnlyOnOk()
    {
        OneWindow program;
        TfmCountyListEdit editor;
        QSignalSpy accepted(&editor, &TfmCountyListEdit::listAccepted);
        // setEntries sorts without regard to case, so avon comes before Berks and Tyne.
        editor.setEntries({"Tyne", "avon", "Berks"});
        QCOMPARE(editor.entries(), (QStringList{"avon", "Berks", "Tyne"}));
        editor.show();
        // BitBtn1 closes without emitting listAccepted and without writing the list file.
        QTest::mouseClick(countyButton("BitBtn1"), Qt::LeftButton);
        QVERIFY(!editor.isVisible());
        QVERIFY(accepted.isEmpty());
        editor.show();
        newCountyBox()->setText("Kent");
        QTest::mouseClick(countyButton("btAddEdit"), Qt::LeftButton);
        // OK emits listAccepted once with the sorted list and writes it to ListFile.txt, one entry
        // per line, each ending in CR LF.
        QTest::mouseClick(countyButton("btOKEdit"), Qt::LeftButton);
        QVERIFY(!editor.isVisible());
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(accepted.first().first().toStringList(),
                 (QStringList{"avon", "Berks", "Kent", "Tyne"}));
        QCOMPARE(fileContents(program.folder.file("ListFile.txt")),
                 QByteArray("avon\r\nBerks\r\nKent\r\nTyne\r\n"));
        QVERIFY(program.log().isEmpty());
    }

    void pickListInFileOrderInTheGridSortedInTheEditor()
    {
        RunningProgram program;
        const QString list = program.folder.file("ListFile.txt");
        putFile(list, "Tyne\nAvon\nberks");
        mainWindow()->loadCountyPickList();
        auto *grid = mainGrid();
        // The grid keeps the entries in the order of the list file, unsorted.
        QCOMPARE(grid->pickList(6), (QStringList{"Tyne", "Avon", "berks"}));

        const QModelIndex cell = grid->model()->index(0, 6);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto *combo = grid->viewport()->findChild<QComboBox *>("pickListEditor");
        QVERIFY(combo);
        QVERIFY(combo->isEditable());
        // The drop-down shows up to 12 entries and takes up to 20 characters.
        QCOMPARE(combo->maxVisibleItems(), 12);
        QCOMPARE(combo->lineEdit()->maxLength(), 20);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        QCOMPARE(shown, (QStringList{"Tyne", "Avon", "berks"}));
        // Free text goes into the field as typed, and joins no list.
        combo->lineEdit()->selectAll();
        // Text that is only part of an entry goes into the county field as typed, and the pick
        // list keeps its 3 entries.
        QTest::keyClicks(combo->lineEdit(), "Avo");
        QTest::keyClick(combo, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(query()->displayText(AddressFields::County), QString("Avo"));
        QCOMPARE(grid->pickList(6).size(), 3);

        withCountyEditor([] {
            QCOMPARE(listItems(), (QStringList{"Avon", "berks", "Tyne"}));
            newCountyBox()->setText("avon");
            QTest::mouseClick(countyButton("btAddEdit"), Qt::LeftButton);
            QTest::mouseClick(countyButton("btAddEdit"), Qt::LeftButton);
            newCountyBox()->clear();
            QTest::mouseClick(countyButton("btAddEdit"), Qt::LeftButton);
            // Adding does not check for duplicates or empty text: an entry equal to an existing
            // one apart from case is added twice, and the empty box adds an empty entry. The whole
            // list is kept in this order.
            QCOMPARE(listItems(), (QStringList{"", "avon", "avon", "Avon", "berks", "Tyne"}));
            QTest::mouseClick(countyButton("btOKEdit"), Qt::LeftButton);
            QVERIFY(!countyEditor()->isVisible());
        });
        // After OK, the file and the grid's pick list both take the editor's sorted order.
        QCOMPARE(fileContents(list), QByteArray("\r\navon\r\navon\r\nAvon\r\nberks\r\nTyne\r\n"));
        QCOMPARE(grid->pickList(6), (QStringList{"", "avon", "avon", "Avon", "berks", "Tyne"}));
        QVERIFY(program.log().isEmpty());
    }

    // Enter and Esc in the County drop-down's open list belong to the list:
    // Enter takes the highlighted entry into the cell, and the record stays
    // in edit, unsaved; no new record is started.
    void keysInTheOpenPickListStayInTheList()
    {
        RunningProgram program;
        const QString book = program.folder.file("Varnel.vdf");
        putFile(program.folder.file("ListFile.txt"), "Avon\nKent\nTyne\n");
        mainWindow()->loadCountyPickList();
        showActive(mainWindow());
        auto *grid = mainGrid();
        const int rows = query()->recordCount();
        const QString surname = query()->displayText(AddressFields::Surname);
        const QString county = query()->displayText(AddressFields::County);
        const int before = rowsInFile(book, "WHERE County = 'Kent'");
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 6));
        QTest::keyClick(grid, Qt::Key_Return);
        auto *combo = grid->viewport()->findChild<QComboBox *>("pickListEditor");
        QVERIFY(combo);
        // Escape and Return, each pressed on the open list, must only close it; the grid's editor
        // stays open on the cell.
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            combo->showPopup();
            QTRY_VERIFY(combo->view()->isVisible());
            // Row 1 of the drop-down is highlighted before each key, so Return takes that entry.
            combo->view()->setCurrentIndex(combo->model()->index(1, 0));
            QTest::keyClick(combo->view(), key);
            QTRY_VERIFY(!combo->view()->isVisible());
            // The list closed; the cell is still being edited.
            QCOMPARE(grid->openEditor(), combo);
        }
        // Return in the open list set the combo to the highlighted entry. The record is still in
        // Edit, with no new record, nothing posted and no sound.
        QCOMPARE(combo->currentText(), QString("Kent"));
        QCOMPARE(query()->recordCount(), rows);
        QCOMPARE(query()->recNo(), 0);
        QCOMPARE(query()->displayText(AddressFields::Surname), surname);
        QCOMPARE(query()->state(), DataSetState::Edit);
        QCOMPARE(rowsInFile(book), rows);
        QCOMPARE(rowsInFile(book, "WHERE County = 'Kent'"), before);
        QVERIFY(program.platform.sound.played.isEmpty());
        // Enter in the closed drop-down takes the cell; moving on saves.
        QTest::keyClick(combo, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(query()->displayText(AddressFields::County), QString("Kent"));
        query()->next();
        // If the record's county was Kent already, the count of Kent rows stays the same after the
        // move saves it.
        QCOMPARE(rowsInFile(book, "WHERE County = 'Kent'"), before + (county == "Kent" ? 0 : 1));
        QCOMPARE(rowsInFile(book), rows);
        QVERIFY(program.log().isEmpty());
    }

    // The first key typed into a County cell replaces its text, as in every
    // other cell.
    void typingIntoACountyCellReplacesIt()
    {
        RunningProgram program;
        putFile(program.folder.file("ListFile.txt"), "Avon\nKent\n");
        mainWindow()->loadCountyPickList();
        showActive(mainWindow());
        auto *grid = mainGrid();
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 6));
        QVERIFY(!query()->displayText(AddressFields::County).isEmpty());
        // Key_R with no modifier types a lowercase r, opens the county editor and replaces the
        // cell's old text. The rest is typed into whichever widget then has focus.
        QTest::keyClick(grid, Qt::Key_R);
        auto *combo = grid->viewport()->findChild<QComboBox *>("pickListEditor");
        QVERIFY(combo);
        QTest::keyClicks(QApplication::focusWidget(), "utland");
        QCOMPARE(combo->currentText(), QString("rutland"));
    }

    void closeDiscardsTheEditorsChanges()
    {
        RunningProgram program;
        const QString list = program.folder.file("ListFile.txt");
        putFile(list, "Tyne\r\nAvon\r\nberks\r\n");
        mainWindow()->loadCountyPickList();
        withCountyEditor([] {
            // The editor shows its list sorted, so row 0 is Avon, the entry deleted here.
            named<QListWidget>(countyEditor(), "lbCountyList")->setCurrentRow(0);
            QTest::mouseClick(countyButton("btDeleteItem"), Qt::LeftButton);
            named<QListWidget>(countyEditor(), "lbCountyList")->clearSelection();
            // With nothing highlighted, Delete leaves the list as it is.
            QTest::mouseClick(countyButton("btDeleteItem"),
                              Qt::LeftButton); // nothing highlighted
            newCountyBox()->setText("Kent");
            QTest::mouseClick(countyButton("btAddEdit"), Qt::LeftButton);
            QCOMPARE(listItems(), (QStringList{"berks", "Kent", "Tyne"}));
            QTest::mouseClick(countyButton("BitBtn1"), Qt::LeftButton);
        });
        QCOMPARE(fileContents(list), QByteArray("Tyne\r\nAvon\r\nberks\r\n"));
        QCOMPARE(mainGrid()->pickList(6), (QStringList{"Tyne", "Avon", "berks"}));
        withCountyEditor([] {
            // Opened again, the editor shows the list from the file in sorted order, with none of
            // the discarded edits.
            QCOMPARE(listItems(), (QStringList{"Avon", "berks", "Tyne"}));
            QCOMPARE(newCountyBox()->text(),
                     QString("Kent")); // the entry box keeps its text
        });
    }

    void missingListFileStartsEmptyAndOkCreatesIt()
    {
        // The log checked next shows this run started with no list file.
        RunningProgram program({"ListFile.txt"});
        const QString list = program.folder.file("ListFile.txt");
        QCOMPARE(program.log(), QStringList{"Varnel: Cannot open file " + list + "."});
        auto *grid = mainGrid();
        QVERIFY(grid->pickList(6).isEmpty());
        grid->edit(grid->model()->index(0, 6));
        // With an empty pick list, editing the county cell opens no drop-down.
        QVERIFY(!grid->viewport()->findChild<QComboBox *>("pickListEditor"));
        grid->discardEditor();
        withCountyEditor([] {
            newCountyBox()->setText("Rutland");
            QTest::mouseClick(countyButton("btAddEdit"), Qt::LeftButton);
            QTest::mouseClick(countyButton("btOKEdit"), Qt::LeftButton);
        });
        QCOMPARE(fileContents(list), QByteArray("Rutland\r\n"));
    }

    // A list that was not read whole is named at start-up, and OK in the
    // editor replaces it only when the user confirms.
    void listNotReadWholeIsReplacedOnlyWhenConfirmed_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("confirmed") << "OK";
        QTest::newRow("not confirmed") << "Cancel";
    }
    void listNotReadWholeIsReplacedOnlyWhenConfirmed()
    {
        QFETCH(QString, answer);
        RunningProgram program;
        const QString list = program.folder.file("ListFile.txt");
        const QByteArray damaged("Kent\nAv\0on\nTyne\n", 16);
        putFile(list, damaged);
        mainWindow()->loadCountyPickList();
        // The line with the zero byte is skipped, the other lines are kept, and one message names
        // the line.
        QCOMPARE(mainGrid()->pickList(6), (QStringList{"Kent", "Tyne"}));
        QCOMPARE(program.log().size(), 1);
        QVERIFY2(
            program.log().first().startsWith("Varnel: Line 2 of " + list + " could not be read"),
            qPrintable(program.log().first()));
        program.log().clear();
        program.platform.dialogs.answers << answer;
        withCountyEditor([] {
            newCountyBox()->setText("Rutland");
            QTest::mouseClick(countyButton("btAddEdit"), Qt::LeftButton);
            QTest::mouseClick(countyButton("btOKEdit"), Qt::LeftButton);
            QVERIFY(!countyEditor()->isVisible());
        });
        QCOMPARE(program.log(), QStringList{"Confirm: " + list +
                                            " could not be read in full. Replace it with the "
                                            "list shown here? -> " +
                                            answer});
        // Only a confirmed OK rewrites the file, sorted and with CR LF endings; a Cancel leaves
        // the damaged bytes as they were.
        QCOMPARE(fileContents(list),
                 answer == "OK" ? QByteArray("Kent\r\nRutland\r\nTyne\r\n") : damaged);
        // The grid takes the new list whatever the answer.
        QCOMPARE(mainGrid()->pickList(6), (QStringList{"Kent", "Rutland", "Tyne"}));
    }

    void unicodeListLoadsAndIsRewrittenWithoutAQuestion()
    {
        RunningProgram program;
        const QString list = program.folder.file("ListFile.txt");
        // The explicit length keeps the zero bytes in the data. Loading gives Kent and the name
        // compared through fromUtf8.
        putFile(list, QByteArray("\xFF\xFEK\0e\0n\0t\0\r\0\n\0M\0\xF4\0n\0", 20));
        mainWindow()->loadCountyPickList();
        QCOMPARE(mainGrid()->pickList(6), (QStringList{"Kent", QString::fromUtf8("M\xC3\xB4n")}));
        withCountyEditor([] { QTest::mouseClick(countyButton("btOKEdit"), Qt::LeftButton); });
        QVERIFY(program.log().isEmpty());
        // OK rewrites the list without a question, unlike a list not read in full, in the same
        // bytes as the UTF-8 string compared above, with CR LF endings.
        QCOMPARE(fileContents(list), QByteArray("Kent\r\nM\xC3\xB4n\r\n"));
    }

    void unwritableListFileKeepsTheNewListForTheRun()
    {
        RunningProgram program;
        const QString list = program.folder.file("ListFile.txt");
        QFile::remove(list);
        // With a folder in the list file's place, OK cannot create the file and logs a message.
        QDir().mkpath(list); // a folder in the file's place cannot be written over
        withCountyEditor([] {
            newCountyBox()->setText("Rutland");
            QTest::mouseClick(countyButton("btAddEdit"), Qt::LeftButton);
            QTest::mouseClick(countyButton("btOKEdit"), Qt::LeftButton);
            QVERIFY(!countyEditor()->isVisible());
        });
        QVERIFY(program.log().last().startsWith("Varnel: Cannot create file " + list));
        // The grid still uses the new list for the rest of the run.
        QVERIFY(mainGrid()->pickList(6).contains("Rutland"));
    }
};

QTEST_MAIN(tst_entry)
#include "tst_entry.moc"
