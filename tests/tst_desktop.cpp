// The main window as a desktop user expects it: the keys of other programs
// (Ctrl+F, Delete), access letters that act at once, a title that names the
// book, a list of recent books, and books dropped onto the window.
#include "TestSupport.h"

#include "app/HomeGrid.h"
#include "app/RecentBooks.h"
#include "dbaware/DBEdit.h"
#include "platform/ContactChecks.h"
#include "platform/DateText.h"
#include "platform/IniFile.h"
#include "platform/LetterGroups.h"
#include "platform/ProgramFolder.h"
#include "platform/Translations.h"
#include "store/BookConnection.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QToolBar>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QTimer>
#include <QUrl>
#include <QtTest>

namespace {

QAction *action(const char *name) { return named<QAction>(mainWindow(), name); }

// The letter after the "&" of a caption, in capitals; none for "&&".
QChar accessLetter(const QString &caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return {};
}

// Every control of the window that an Alt+letter reaches, with its caption:
// buttons, labels of fields, group boxes, tabs and the menu bar's entries.
QMultiMap<QChar, QString> accessLetters(QWidget *window)
{
    QMultiMap<QChar, QString> letters;
    const auto add = [&](const QString &caption) {
        const QChar c = accessLetter(caption);
        if (!c.isNull())
            letters.insert(c, caption);
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            add(b->text());
        else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy())
            add(l->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            add(g->title());
        else if (auto *t = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < t->count(); ++i)
                add(t->tabText(i));
        else if (auto *m = qobject_cast<QMenuBar *>(w))
            for (QAction *a : m->actions())
                add(a->text());
    }
    return letters;
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void ctrlFGoesToTheSearchBox();
    void optionsShowsNoKey();
    void deleteKeyNamesThePerson();
    void accessLettersActAtOnce();
    void buttonsReachedAndNamed();
    void titleNamesTheBook();
    void recentBooks();
    void recentBooksKeepEight();
    void droppedBookOpens();
    void shippedTranslations_data();
    void shippedTranslations();
    void windowsInTheUsersLanguage_data();
    void windowsInTheUsersLanguage();
    void germanCaptionsFit();
    void lettersAsTheLanguageFilesThem_data();
    void lettersAsTheLanguageFilesThem();
    void contactWarnings_data();
    void contactWarnings();
    void warnedRecordIsSaved();
    void datesAsTyped_data();
    void datesAsTyped();
    void birthdayTypedShort();
};

void TestDesktop::ctrlFGoesToTheSearchBox()
{
    RunningProgram program;
    auto *box = named<QLineEdit>(mainWindow(), "edQuickSearch");
    box->setText("abbot");
    named<DBGrid>(mainWindow(), "dbGrid1")->setFocus();
    QTest::keyClick(mainWindow(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    // What was typed before is picked, so the next word replaces it.
    QCOMPARE(box->selectedText(), QString("abbot"));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(program.log(), QStringList());
    // F3 stays the key of the search dialog.
    QCOMPARE(action("miOpenSearch")->shortcut(), QKeySequence(Qt::Key_F3));
    QCOMPARE(action("miQuickSearch")->shortcut(), QKeySequence(QKeySequence::Find));
}

void TestDesktop::optionsShowsNoKey()
{
    RunningProgram program;
    QCOMPARE(action("miOptions")->text(), QString("Options"));
    QVERIFY(action("miOptions")->shortcut().isEmpty());
    QCOMPARE(action("miOpenFile")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
}

void TestDesktop::deleteKeyNamesThePerson()
{
    RunningProgram program;
    const QString book = program.folder.file("Varnel.vdf");
    const int before = rowsInFile(book);
    auto *grid = named<DBGrid>(mainWindow(), "dbGrid1");
    BookQuery *q = mainWindow()->book()->query();
    q->first();
    const QString who = (q->fieldValue(AddressFields::Firstname).toString().trimmed() + ' ' +
                         q->fieldValue(AddressFields::Surname).toString().trimmed())
                            .trimmed();
    QVERIFY(!who.isEmpty());
    grid->setFocus();
    program.platform.dialogs.answers << "Cancel";
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(program.log(), QStringList{"Confirm: Delete " + who + " from the address book? -> Cancel"});
    QCOMPARE(rowsInFile(book), before);

    // In a cell being edited the key deletes a character, not the person.
    grid->edit(grid->model()->index(0, 1));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->setCursorPosition(0);
    QTest::keyClick(editor, Qt::Key_Delete);
    QCOMPARE(program.log().size(), 1);
    grid->discardEditor();
    q->cancel();

    program.platform.dialogs.answers << "OK";
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(program.log().last(), "Confirm: Delete " + who + " from the address book? -> OK");
    QCOMPARE(rowsInFile(book), before - 1);
}

void TestDesktop::accessLettersActAtOnce()
{
    // No two controls of one window share a letter, so that Alt+letter acts
    // instead of only moving the focus between them.
    RunningProgram program;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName().isEmpty() || qobject_cast<QMenu *>(w))
            continue;
        const QMultiMap<QChar, QString> letters = accessLetters(w);
        for (const QChar c : letters.uniqueKeys())
            QVERIFY2(letters.count(c) == 1,
                     qPrintable(QStringLiteral("%1: Alt+%2 is %3").arg(w->objectName(), QString(c),
                                                                     letters.values(c).join(", "))));
    }
    const QMultiMap<QChar, QString> main = accessLetters(mainWindow());
    QCOMPARE(main.value('R'), QString("&Record"));
    QCOMPARE(main.value('C'), QString("&Cancel"));
    QCOMPARE(main.value('S'), QString("&Search"));
}

void TestDesktop::buttonsReachedAndNamed()
{
    // Every button of every window is reached by Tab and has a name for a
    // screen reader. A tool bar's buttons are the exception the desktop
    // makes: what they do is in the menus.
    RunningProgram program;
    QApplication::topLevelWidgets(); // every window exists by now
    int buttons = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName().isEmpty() || qobject_cast<QMenu *>(w))
            continue;
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            if (!b->isVisibleTo(w) || qobject_cast<QToolBar *>(b->parentWidget()) ||
                b->parent()->inherits("QTabBar") || b->parent()->inherits("QAbstractScrollArea") ||
                b->parent()->inherits("QHeaderView") || b->inherits("QLineEditIconButton") ||
                b->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QString where = w->objectName() + '/' + b->objectName();
            QVERIFY2(b->focusPolicy() & Qt::TabFocus, qPrintable(where + " is not reached by Tab"));
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(b);
            QVERIFY(a);
            QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(where + " has no name"));
            const QAccessible::Role role = a->role();
            QVERIFY2(role == QAccessible::Button || role == QAccessible::RadioButton ||
                         role == QAccessible::CheckBox || role == QAccessible::ButtonMenu ||
                         role == QAccessible::ButtonDropDown,
                     qPrintable(where + " is no button to a screen reader"));
            ++buttons;
        }
    }
    QVERIFY(buttons > 40);
    QAccessibleInterface *next = QAccessible::queryAccessibleInterface(named<QWidget>(mainWindow(), "nbNext"));
    QCOMPARE(next->text(QAccessible::Name), QString("Next record"));
    QAccessibleInterface *back = QAccessible::queryAccessibleInterface(named<QWidget>(topLevel("fmRecCard"), "Panel5"));
    QCOMPARE(back->text(QAccessible::Name), QString("<< Back"));
}

void TestDesktop::titleNamesTheBook()
{
    RunningProgram program;
    QCOMPARE(mainWindow()->windowTitle(), QString("Varnel — Varnel 3"));
    action("miClose")->trigger();
    QCOMPARE(mainWindow()->windowTitle(), QString("Varnel 3"));

    // A book that may only be read says so.
    QTemporaryDir dir;
    const QString friends = copyOfSample(dir, "Friends.vdf");
    QFile::setPermissions(friends, QFile::ReadOwner | QFile::ReadGroup);
    program.platform.dialogs.answers << friends;
    action("miOpenFile")->trigger();
    AddressBook *book = mainWindow()->book();
    if (!book->connection()->readOnly()) {
        // Root may write any file: the book is opened for reading only instead.
        book->disconnect();
        book->connection()->setReadOnlyUse(true);
        book->reconnect();
    }
    QVERIFY(book->connection()->readOnly());
    QCOMPARE(mainWindow()->windowTitle(), QString("Friends [read only] — Varnel 3"));
}

void TestDesktop::recentBooks()
{
    RunningProgram program;
    QTemporaryDir dir;
    const QString friends = copyOfSample(dir, "Friends.vdf");
    const QString club = copyOfSample(dir, "Club.vdf");
    for (const QString &book : {friends, club}) {
        program.platform.dialogs.answers << book;
        action("miOpenFile")->trigger();
    }
    auto *menu = named<QMenu>(mainWindow(), "miRecentBooks");
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QCOMPARE(action("miRecentBook1")->text(), "&1 " + club);
    QCOMPARE(action("miRecentBook2")->text(), "&2 " + friends);
    QCOMPARE(action("miRecentBook3")->data().toString(), program.folder.file("Varnel.vdf"));
    QVERIFY(!mainWindow()->findChild<QAction *>("miForgetGoneBooks"));

    // A book chosen from the list opens and comes first again.
    action("miRecentBook2")->trigger();
    QCOMPARE(mainWindow()->book()->fileInUse(), friends);
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QCOMPARE(action("miRecentBook1")->data().toString(), friends);

    // One that is gone is greyed, and can be taken off the list.
    QFile::remove(club);
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QVERIFY(!action("miRecentBook2")->isEnabled());
    QVERIFY(action("miRecentBook1")->isEnabled());
    action("miForgetGoneBooks")->trigger();
    QCOMPARE(RecentBooks::read(IniFile(IniFile::settingsPath())),
             (QStringList{friends, program.folder.file("Varnel.vdf")}));

    // The server dialog starts from the server book used last.
    {
        IniFile ini(IniFile::settingsPath());
        RecentBooks::remember(ini, "postgresql://ann@db.example.org:5433/friends");
    }
    QString host, database;
    int port = 0;
    QTimer::singleShot(0, [&] {
        auto *dialog = topLevel<QDialog>("fmServerBook");
        host = named<QLineEdit>(dialog, "edHost")->text();
        database = named<QLineEdit>(dialog, "edDatabase")->text();
        port = named<QSpinBox>(dialog, "edPort")->value();
        dialog->reject();
    });
    action("miOpenServer")->trigger();
    QCOMPARE(host, QString("db.example.org"));
    QCOMPARE(database, QString("friends"));
    QCOMPARE(port, 5433);
}

void TestDesktop::recentBooksKeepEight()
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath("VarnIni.ini"));
    for (int i = 0; i < 10; ++i)
        RecentBooks::remember(ini, dir.filePath(QStringLiteral("b%1.vdf").arg(i)));
    RecentBooks::remember(ini, dir.filePath("b5.vdf"));
    // A password is never kept.
    RecentBooks::remember(ini, "postgresql://ann:secret@db.example.org:5432/friends");
    const QStringList books = RecentBooks::read(ini);
    QCOMPARE(books.size(), 8);
    QCOMPARE(books.at(0), QString("postgresql://ann@db.example.org:5432/friends"));
    QCOMPARE(books.at(1), dir.filePath("b5.vdf"));
    QCOMPARE(books.at(2), dir.filePath("b9.vdf"));
    QVERIFY(!books.contains(dir.filePath("b1.vdf")));
    QVERIFY(!RecentBooks::isGone(books.at(0)));
    QVERIFY(RecentBooks::isGone(books.at(1)));
}

void TestDesktop::droppedBookOpens()
{
    RunningProgram program;
    QTemporaryDir dir;
    const QString friends = copyOfSample(dir, "Friends.vdf");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(friends)});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mainWindow(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mainWindow(), &drop);
    QVERIFY(drop.isAccepted());
    QTRY_COMPARE(mainWindow()->book()->fileInUse(), friends);
    QCOMPARE(mainWindow()->windowTitle(), QString("Friends — Varnel 3"));
}

void TestDesktop::shippedTranslations_data()
{
    QTest::addColumn<QString>("language");
    for (const char *l : {"de", "fr", "es"})
        QTest::newRow(l) << l;
}

void TestDesktop::shippedTranslations()
{
    // Built beside the program, where it looks for them.
    QFETCH(QString, language);
    QTranslator t;
    QVERIFY(t.load(QStringLiteral(VARNEL_PROGRAM_DIR "/translations/varnel_") + language));
    QCOMPARE(t.language(), language);
    QVERIFY(!t.translate("TfmHomeAddMain", "&File").isEmpty());
}

void TestDesktop::windowsInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("qtCancel");
    QTest::newRow("German") << "de_DE" << "&Datei" << "Abbrechen";
    QTest::newRow("French") << "fr_FR" << "&Fichier" << "Annuler";
    QTest::newRow("Spanish") << "es_ES" << "&Archivo" << "Cancelar";
    QTest::newRow("English") << "en_GB" << "&File" << "Cancel";
    QTest::newRow("no translation: English") << "fi_FI" << "&File" << "Peru";
}

void TestDesktop::windowsInTheUsersLanguage()
{
    // The user's language, with Qt's own texts for the standard dialogs; the
    // captions fit their buttons, and the access letters stay one to a control.
    QFETCH(QString, locale);
    QFETCH(QString, fileMenu);
    QFETCH(QString, qtCancel);
    ProgramFolder::set(QStringLiteral(VARNEL_PROGRAM_DIR));
    Translations::install(*qApp, QLocale(locale));
    struct Undo
    {
        ~Undo() { Translations::remove(*qApp); }
    } undo;
    if (locale.startsWith("fi") && QCoreApplication::translate("QPlatformTheme", "Cancel") == "Cancel")
        QSKIP("Qt's own Finnish translation is not installed (qt6-translations-l10n)");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    RunningProgram program;
    QCOMPARE(named<QMenu>(mainWindow(), "File1")->title(), fileMenu);
    // The windows opened on demand too.
    for (const char *a : {"miBirthdays", "miDuplicates", "miOtherLabelSheet", "miEnvelopes"})
        named<QAction>(mainWindow(), a)->trigger();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName().isEmpty() || qobject_cast<QMenu *>(w))
            continue;
        const QMultiMap<QChar, QString> letters = accessLetters(w);
        for (const QChar c : letters.uniqueKeys())
            QVERIFY2(letters.count(c) == 1,
                     qPrintable(QStringLiteral("%1: Alt+%2 is %3").arg(w->objectName(), QString(c),
                                                                     letters.values(c).join(", "))));
    }
    // Every window fits a 1920 x 1080 screen at twice the size (960 x 540
    // for the program, less a title bar and a panel).
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName().isEmpty() || qobject_cast<QMenu *>(w) || w->inherits("QTipLabel"))
            continue;
        const QSize need = w->minimumSize().expandedTo(w->minimumSizeHint());
        QVERIFY2(need.width() <= 944 && need.height() <= 500,
                 qPrintable(QStringLiteral("%1 needs %2 x %3").arg(w->objectName()).arg(need.width()).arg(need.height())));
    }
    for (QWidget *window : {static_cast<QWidget *>(mainWindow()), topLevel("fmRecCard")}) {
        window->show();
        for (QLabel *l : window->findChildren<QLabel *>()) {
            if (!l->isVisibleTo(window) || l->text().isEmpty() || l->wordWrap() || l->inherits("QTipLabel") ||
                !l->parentWidget() || l->parentWidget()->inherits("QStatusBar"))
                continue;
            QVERIFY2(l->sizeHint().width() <= l->width(),
                     qPrintable(QStringLiteral("%1 \"%2\" needs %3 pixels, has %4")
                                    .arg(l->objectName(), l->text())
                                    .arg(l->sizeHint().width())
                                    .arg(l->width())));
        }
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
            if (!b->isVisibleTo(window) || b->text().isEmpty() || b->inherits("QRadioButton"))
                continue;
            QVERIFY2(b->sizeHint().width() <= b->width(),
                     qPrintable(QStringLiteral("%1 \"%2\" needs %3 pixels, has %4")
                                    .arg(b->objectName(), b->text())
                                    .arg(b->sizeHint().width())
                                    .arg(b->width())));
        }
    }
}

void TestDesktop::germanCaptionsFit()
{
    // German, the longest of the languages, on every window as it opens: no
    // caption is cut or wider than its control. ctest runs this at 100% and
    // again at 200% (QT_SCALE_FACTOR=2).
    ProgramFolder::set(QStringLiteral(VARNEL_PROGRAM_DIR));
    Translations::install(*qApp, QLocale(QStringLiteral("de_DE")));
    struct Undo
    {
        ~Undo() { Translations::remove(*qApp); }
    } undo;
    RunningProgram program;
    QCOMPARE(named<QMenu>(mainWindow(), "File1")->title(), QString("&Datei"));
    QStringList cut;
    const auto check = [&](QWidget *window, QWidget *w, const QString &text, QSize need) {
        if (need.width() > w->width() || need.height() > w->height())
            cut << QStringLiteral("%1/%2 \"%3\" needs %4 x %5, has %6 x %7")
                       .arg(window->objectName(), w->objectName(), text)
                       .arg(need.width())
                       .arg(need.height())
                       .arg(w->width())
                       .arg(w->height());
    };
    const auto checkWindow = [&](QWidget *window) {
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(window) || w->window() != window || w->width() <= 0)
                continue;
            if (auto *l = qobject_cast<QLabel *>(w)) {
                if (!l->text().isEmpty() && !l->wordWrap() && l->textFormat() != Qt::RichText &&
                    !(l->parentWidget() && l->parentWidget()->inherits("QStatusBar")))
                    check(window, l, l->text(), l->sizeHint());
            }
            else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
                // The letter group's A to Z are the same in every language.
                if (b->text().size() > 1 && !qobject_cast<QToolButton *>(b))
                    check(window, b, b->text(), QSize(b->sizeHint().width(), b->fontMetrics().height()));
            }
            else if (auto *g = qobject_cast<QGroupBox *>(w)) {
                if (!g->title().isEmpty())
                    check(window, g, g->title(),
                          QSize(g->fontMetrics().horizontalAdvance(QString(g->title()).remove('&')) + 16, 0));
            }
            else if (auto *t = qobject_cast<QTabBar *>(w)) {
                for (int i = 0; i < t->count(); ++i)
                    if (t->tabRect(i).width() < t->fontMetrics().horizontalAdvance(QString(t->tabText(i)).remove('&')))
                        cut << window->objectName() + ": tab \"" + t->tabText(i) + "\" is cut";
            }
        }
    };
    // The windows opened on demand, as a user opens them.
    for (const char *a : {"miBirthdays", "miDuplicates", "miOtherLabelSheet", "miEnvelopes"})
        named<QAction>(mainWindow(), a)->trigger();
    // Address Format is modal: looked at while it is open.
    bool sawModal = false;
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (!QTest::qWaitForWindowExposed(modal))
                return;
            checkWindow(modal);
            sawModal = true;
            if (auto *d = qobject_cast<QDialog *>(modal))
                d->reject();
        }
    });
    named<QAction>(mainWindow(), "miAddressFormat")->trigger();
    QVERIFY(sawModal);
    int windows = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName().isEmpty() || qobject_cast<QMenu *>(window) || window->inherits("QTipLabel"))
            continue;
        const bool wasVisible = window->isVisible();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        ++windows;
        checkWindow(window);
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                checkWindow(window);
            }
        if (!wasVisible)
            window->hide();
    }
    QVERIFY(windows > 15);
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

void TestDesktop::lettersAsTheLanguageFilesThem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("letter");
    QTest::newRow("plain") << "en_GB" << "Abbot" << "A";
    QTest::newRow("small") << "en_GB" << "adams" << "A";
    QTest::newRow("acute") << "en_GB" << "Élie" << "E";
    QTest::newRow("small acute") << "en_GB" << "élie" << "E";
    QTest::newRow("decomposed") << "en_GB" << QString::fromUtf8("E\xcc\x81lie") << "E";
    QTest::newRow("circumflex") << "fr_FR" << "Êtienne" << "E";
    QTest::newRow("slashed o") << "en_GB" << "Ødegaard" << "O";
    QTest::newRow("umlaut o") << "de_DE" << "Öztürk" << "O";
    QTest::newRow("ring a") << "en_GB" << "Åberg" << "A";
    QTest::newRow("ash") << "en_GB" << "Æsir" << "A";
    QTest::newRow("z caron") << "en_GB" << "Žižek" << "Z";
    QTest::newRow("Swedish ring a") << "sv_SE" << "Åberg" << "Å";
    QTest::newRow("Swedish umlaut o") << "sv_SE" << "Öberg" << "Ö";
    QTest::newRow("Swedish acute e") << "sv_SE" << "Élie" << "E";
    QTest::newRow("Danish slashed o") << "da_DK" << "Ødegaard" << "Ø";
    QTest::newRow("Danish ash") << "da_DK" << "Æsir" << "Æ";
    QTest::newRow("C locale, acute") << "C" << "Élie" << "E";
    QTest::newRow("digit") << "en_GB" << "3M" << "3";
    QTest::newRow("blank first") << "en_GB" << "  Zed" << "Z";
    QTest::newRow("empty") << "en_GB" << "" << "";
}

void TestDesktop::lettersAsTheLanguageFilesThem()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(QString, letter);
    QCOMPARE(LetterGroups::initialOf(name, QLocale(locale)), letter);
}

void TestDesktop::contactWarnings_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("country");
    QTest::newRow("address") << "email" << "ann@example.org" << "en_GB" << false << QString();
    QTest::newRow("sub-domains") << "email" << "a.b+c@mail.example.co.uk" << "en_GB" << false << QString();
    QTest::newRow("empty e-mail") << "email" << "" << "en_GB" << false << QString();
    QTest::newRow("no at") << "email" << "ann.example.org" << "en_GB" << true << QString();
    QTest::newRow("no domain") << "email" << "ann@" << "en_GB" << true << QString();
    QTest::newRow("no dot") << "email" << "ann@localhost" << "en_GB" << true << QString();
    QTest::newRow("blank inside") << "email" << "ann smith@example.org" << "en_GB" << true << QString();
    QTest::newRow("two ats") << "email" << "ann@b@example.org" << "en_GB" << true << QString();
    QTest::newRow("UK landline") << "phone" << "01628 481 220" << "en_GB" << false << QString();
    QTest::newRow("UK drama number") << "phone" << "07700 900 101" << "en_GB" << false << QString();
    QTest::newRow("French, named") << "phone" << "+33 231854012" << "en_GB" << false << QString();
    QTest::newRow("French, 00") << "phone" << "0033 231854012" << "en_GB" << false << QString();
    QTest::newRow("German at home") << "phone" << "030 1234567" << "de_DE" << false << QString();
    QTest::newRow("too short") << "phone" << "12" << "en_GB" << true << QString();
    QTest::newRow("too long") << "phone" << "01628 481 220 481 220 99" << "en_GB" << true << QString();
    QTest::newRow("words") << "phone" << "ask at the pub" << "en_GB" << true << QString();
    QTest::newRow("British number, French user") << "phone" << "01628 481 220" << "fr_FR" << true << QString();
    QTest::newRow("the record says UK") << "phone" << "01628 481 220" << "fr_FR" << false << "United Kingdom";
    QTest::newRow("the record says GB") << "phone" << "07700 900 101" << "fr_FR" << false << "gb";
    QTest::newRow("the record's country, too short") << "phone" << "0162" << "en_GB" << true << "France";
    QTest::newRow("no country to judge by") << "phone" << "0123" << "C" << false << QString();
    QTest::newRow("named country, no locale") << "phone" << "+44 12" << "C" << true << QString();
}

void TestDesktop::contactWarnings()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QFETCH(bool, warned);
    QFETCH(QString, country);
    const QString why = kind == "email" ? ContactChecks::emailWarning(text)
                                        : ContactChecks::phoneWarning(text, country, QLocale(locale));
    QCOMPARE(!why.isEmpty(), warned);
    if (warned)
        QVERIFY(why.contains(text.trimmed()));
}

void TestDesktop::warnedRecordIsSaved()
{
    // The mark shows beside the field, says why, and the record is saved all
    // the same.
    RunningProgram program;
    QWidget *card = topLevel("fmRecCard");
    card->show();
    auto *email = named<DBEdit>(card, "DBEdit12");
    auto *phone = named<DBEdit>(card, "DBEdit10");
    QVERIFY(email->warning().isEmpty());
    QVERIFY(phone->warning().isEmpty());
    email->setFocus();
    email->selectAll();
    QTest::keyClicks(email, "henry at home");
    phone->setFocus();
    phone->selectAll();
    // A number with its country is judged whatever the user's locale.
    QTest::keyClicks(phone, "+44 12");
    QVERIFY(email->warning().contains("henry at home"));
    QVERIFY(phone->warning().contains("+44 12"));
    BookQuery *q = mainWindow()->book()->query();
    q->post();
    QCOMPARE(q->fieldValue(AddressFields::Email).toString(), QString("henry at home"));
    QCOMPARE(rowsInFile(program.folder.file("Varnel.vdf"), "WHERE Email = 'henry at home' AND Tel = '+44 12'"), 1);
    // Put right, the mark goes.
    email->selectAll();
    QTest::keyClicks(email, "henry@example.org");
    QVERIFY(email->warning().isEmpty());
}

void TestDesktop::datesAsTyped_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    const QDate march5(1970, 3, 5);
    const int year = QDate::currentDate().year() % 100;
    QTest::newRow("GB short") << "en_GB" << "5/3/70" << march5;
    QTest::newRow("GB long") << "en_GB" << "05/03/1970" << march5;
    QTest::newRow("GB mixed") << "en_GB" << "5/03/1970" << march5;
    QTest::newRow("US short") << "en_US" << "3/5/70" << march5;
    QTest::newRow("US long") << "en_US" << "03/05/1970" << march5;
    QTest::newRow("German") << "de_DE" << "5.3.70" << march5;
    QTest::newRow("German with blanks") << "de_DE" << "5. 3. 1970" << march5;
    QTest::newRow("ISO") << "en_US" << "1970-03-05" << march5;
    QTest::newRow("ISO short") << "de_DE" << "1970-3-5" << march5;
    QTest::newRow("this year") << "en_GB" << QStringLiteral("1/1/%1").arg(year, 2, 10, QChar('0'))
                               << QDate(QDate::currentDate().year(), 1, 1);
    QTest::newRow("next year is last century") << "en_GB"
                                               << QStringLiteral("1/1/%1").arg((year + 1) % 100, 2, 10, QChar('0'))
                                               << QDate(QDate::currentDate().year() + 1 - 100, 1, 1);
    QTest::newRow("no 31st of April") << "en_GB" << "31/4/1970" << QDate();
    QTest::newRow("three-digit year") << "en_GB" << "5/3/197" << QDate();
    QTest::newRow("mixed separators") << "en_GB" << "5/3.1970" << QDate();
    QTest::newRow("words") << "en_GB" << "fifth of March" << QDate();
}

void TestDesktop::datesAsTyped()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QCOMPARE(DateText::readNumeric(typed, QLocale(locale)), date);
}

void TestDesktop::birthdayTypedShort()
{
    // Typed into the book, read in the user's order and shown back in the
    // locale's own form.
    SampleBook sample;
    BookQuery *q = sample.query();
    q->first();
    q->edit();
    // The locale's short form with the fewest digits: 5/3/70, 3/5/70, 5.3.70.
    QString fewest = QLocale::system().dateFormat(QLocale::ShortFormat);
    fewest.replace(QLatin1String("dd"), QLatin1String("d")).replace(QLatin1String("MM"), QLatin1String("M"));
    fewest.replace(QLatin1String("yyyy"), QLatin1String("yy"));
    const QString typed = QLocale::system().toString(QDate(1970, 3, 5), fewest);
    q->setFieldText(QStringLiteral("Birthday"), typed);
    q->post();
    QCOMPARE(q->fieldValue(AddressFields::Birthday).toDateTime().date(), QDate(1970, 3, 5));
    QCOMPARE(BookQuery::dateTimeText(q->fieldValue(AddressFields::Birthday).toDateTime()),
             QLocale::system().toString(QDate(1970, 3, 5), QLocale::system().dateFormat(QLocale::ShortFormat)
                                                             .replace(QRegularExpression("\\byy\\b"), "yyyy")));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
