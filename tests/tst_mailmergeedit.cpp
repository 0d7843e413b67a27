/*
 * Drives the mail-merge text editor through Qt Test as a user would, with keys, mouse clicks, menu
 * items and toolbar buttons, and checks its commands, file handling, fonts, merge fields and
 * personalised menus. Each test either builds the editor alone inside an EditorAlone, whose
 * ScriptedPlatform answers dialogs from a queue and records one log line per dialog, or starts the
 * whole program with RunningProgram. The helpers in the anonymous namespace find the editor and
 * its widgets by object name, so they serve both setups. Answers must be queued before the command
 * that opens the dialog, and the recorded log is then compared line by line.
 */
#include "TestSupport.h"

#include "app/HomeGrid.h"
#include "mailmerge/LetterEdit.h"
#include "mailmerge/MailMergeEdit.h"
#include "rtf/RtfReader.h"
#include "mailmerge/MailMergeRp.h"
#include "mailmerge/PersonalizedMenu.h"
#include "rtf/RtfWriter.h"
#include "reports/PreparedReport.h"
#include "reports/Report.h"
#include "widgets/BringForward.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QWidgetAction>
#include <QtTest>

namespace {

// Reads a whole file for comparison against what the editor wrote.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened yields a marker rather than an empty array, so a check such as
    // startsWith("{\\rtf1") or contains("Hello") fails instead of passing by accident.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The editor alone, with the desktop's dialogs scripted.
struct EditorAlone
{
    // Declared before the window, so it is built before the window and destroyed after it.
    ScriptedPlatform platform;
    TfmMailMergeEdit window;
    // Returns a reference, so a test can clear the log between steps and compare only what the
    // next command records.
    QStringList &log() { return platform.dialogs.log; }
};

// The one editor there is, alone or in the running program.
TfmMailMergeEdit *editor()
{
    // Every helper below reaches the window through this lookup, so the helpers work the same
    // whether EditorAlone or RunningProgram created the editor.
    return topLevel<TfmMailMergeEdit>("fmMailMergeEdit");
}

QTextEdit *letter()
{
    // The editor's rich text control, which holds the letter being edited.
    return named<QTextEdit>(editor(), "RichEdit1");
}

QAction *cmd(const char *name)
{
    // Looks a command up by its object name, for example "FileSave", so a test can trigger it or
    // read its enabled and checked state without going through a menu.
    return named<QAction>(editor(), name);
}

PersonalizedMenu *editorMenu(const char *name)
{
    return named<PersonalizedMenu>(editor(), name);
}

QToolBar *toolBar()
{
    return named<QToolBar>(editor(), "ActionToolBar1");
}

bool programRuns()
{
    // The program counts as running when any top-level widget is the main window type; a bare
    // EditorAlone has none.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<TfmHomeAddMain *>(w))
            return true;
    return false;
}

// Opens the editor as the user does (from the main menu when the program
// runs), and waits until it is the active window with the caret in the text.
void openEditor()
{
    // In the running program the main menu's Notepad1 item opens the editor; alone, the window is
    // only brought forward.
    if (programRuns())
        named<QAction>(mainWindow(), "Notepad1")->trigger();
    else
        bringForward(editor());
    // QVERIFY returns from this helper on failure, and focus is set only after the window is
    // active, because focus given to a widget in an inactive window does not take effect.
    QVERIFY(QTest::qWaitForWindowActive(editor()));
    letter()->setFocus();
    // Lets the focus change and the enable updates it causes run before the test checks any
    // command state.
    QApplication::processEvents();
}

void typeText(const QString &text)
{
    // Sends one key press per character to the text control, so the text arrives as typing, at the
    // caret and in the caret's current format.
    QTest::keyClicks(letter(), text);
}

// Selects [from, to) of the editor's text.
void select(int from, int to)
{
    // The anchor stays at from and the position moves to to; with from equal to to this only
    // places the caret and selects nothing.
    QTextCursor c = letter()->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    letter()->setTextCursor(c);
}

// QTextCursor::charFormat gives the format of the character just before the position, so
// formatAt(1) reads the first character and formatAt(n) reads the character at index n - 1.
QTextCharFormat formatAt(int position)
{
    // A separate cursor on the document, so reading a format leaves the editor's caret and
    // selection as they are.
    QTextCursor c(letter()->document());
    c.setPosition(position);
    return c.charFormat();
}

QStringList visibleItems(QMenu *menu)
{
    // Lists only the visible entries, in order, as the user sees them; a widget action stands for
    // the expand button and is written as "<Expand>".
    QStringList texts;
    // The text is cut at the tab, so "&Open...\tCtrl+O" becomes "&Open..." and the lists compare
    // captions without shortcut hints.
    for (QAction *a : menu->actions())
        if (a->isVisible())
            texts << (qobject_cast<QWidgetAction *>(a) ? QStringLiteral("<Expand>")
                                                       : a->text().section('\t', 0, 0));
    return texts;
}

// Opens a menu of the editor's menu bar with the mouse, as the user does.
void openMenu(QMenu *menu)
{
    // Clicks the centre of the menu's title in the editor's own menu bar, so the menu opens
    // through the same path a mouse user takes.
    auto *bar = named<QMenuBar>(editor(), "ActionMainMenuBar1");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // Menus open asynchronously, so this polls until the popup is shown instead of checking once.
    QTRY_VERIFY(menu->isVisible());
}

// Whether text in this font shows bold. A font that names its style is matched
// by that name, and its weight is then ignored (QFont::setStyleName), which
// the offscreen platform's matcher does not do; so the name decides here.
bool showsBold(const QFont &font)
{
    if (!font.styleName().isEmpty())
        return QFontDatabase::bold(font.family(), font.styleName());
    // A font that names no style is left to the font matcher, which reports the weight actually
    // used.
    return QFontInfo(font).bold();
}

// Whether the RTF of the document turns bold on anywhere (\b, not \b0 or \blue).
bool writesBold(const QTextDocument &doc)
{
    // In the C++ literal the pattern is a backslash, then b, then a character that is not a
    // lowercase letter or digit; so "\b\i" matches, while "\b0" and "\blue" do not.
    static const QRegularExpression bold(QStringLiteral("\\\\b(?![a-z0-9])"));
    // The writer's RTF is taken as Latin-1 text so the byte-oriented pattern can be run over it
    // directly.
    return bold.match(QString::fromLatin1(RtfWriter::write(doc))).hasMatch();
}

QAction *itemOf(QMenu *menu, QAction *command)
{
    // Menu items are separate actions named after their command with "Item" appended, for example
    // "EditCopy1Item"; a null result means the menu has no item for that command.
    return menu->findChild<QAction *>(command->objectName() + "Item");
}

} // namespace

class tst_mailmergeedit : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test; with an empty clipboard Paste starts disabled, and nothing copied in
    // one test can be pasted in the next.
    void init() { QGuiApplication::clipboard()->clear(); }

    // One row per command: where it appears in a menu and on the toolbar, with the texts shown in
    // each place.
    void windowAndCommands_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("menu");        // menu name, "" for none
        QTest::addColumn<QString>("menuCaption"); // as the menu shows it, key included
        QTest::addColumn<int>("toolbarPlace");    // from 1, 0 for none
        QTest::addColumn<QString>("toolbarCaption");
        QTest::addColumn<QString>("tooltip"); // of the toolbar button
        QTest::addColumn<QString>("statusTip");
        QTest::newRow("New") << "FileNew"
                             << "File1"
                             << "&New" << 1 << "&New"
                             << "Create File"
                             << "Create File";
        QTest::newRow("Open") << "FileOpen1"
                              << "File1"
                              << "&Open...\tCtrl+O" << 2 << "&Open..."
                              << "Open (Ctrl+O)"
                              << "Opens an existing file";
        QTest::newRow("Save") << "FileSave"
                              << "File1"
                              << "&Save\tCtrl+S" << 3 << "&Save"
                              << "Save File (Ctrl+S)"
                              << "Save File";
        QTest::newRow("Save As") << "FileSaveAs1"
                                 << "File1"
                                 << "Save &As..." << 0 << ""
                                 << ""
                                 << "Saves the active file with a new name";
        // Close has no item in any menu but sits seventh on the toolbar.
        QTest::newRow("Close") << "FileClose"
                               << ""
                               << "" << 7 << "C&lose"
                               << ""
                               << "";
        QTest::newRow("Cut") << "EditCut1"
                             << "Edit1"
                             << "Cu&t\tCtrl+X" << 4 << "C&ut"
                             << "Cut (Ctrl+X)"
                             << "Cuts the selection and puts it on the Clipboard";
        QTest::newRow("Copy") << "EditCopy1"
                              << "Edit1"
                              << "&Copy\tCtrl+C" << 5 << "&Copy"
                              << "Copy (Ctrl+C)"
                              << "Copies the selection and puts it on the Clipboard";
        QTest::newRow("Paste") << "EditPaste1"
                               << "Edit1"
                               << "&Paste\tCtrl+V" << 6 << "&Paste"
                               << "Paste (Ctrl+V)"
                               << "Inserts Clipboard contents";
        // Font Change and the style commands are in the Format menu only, so their toolbar place
        // is 0 and their button texts stay empty.
        QTest::newRow("Font Change") << "FontChange"
                                     << "Format1"
                                     << "&Font Change" << 0 << ""
                                     << ""
                                     << "";
        QTest::newRow("Bold") << "RichEditBold1"
                              << "Format1"
                              << "&Bold\tCtrl+B" << 0 << ""
                              << ""
                              << "Bold";
        QTest::newRow("Italic") << "RichEditItalic1"
                                << "Format1"
                                << "&Italic\tCtrl+I" << 0 << ""
                                << ""
                                << "Italic";
        QTest::newRow("Underline") << "RichEditUnderline1"
                                   << "Format1"
                                   << "&Underline\tCtrl+U" << 0 << ""
                                   << ""
                                   << "Underline";
    }
    void windowAndCommands()
    {
        QFETCH(QString, name);
        QFETCH(QString, menu);
        QFETCH(QString, menuCaption);
        QFETCH(int, toolbarPlace);
        QFETCH(QString, toolbarCaption);
        QFETCH(QString, tooltip);
        QFETCH(QString, statusTip);
        // A fresh editor for each row, so no row sees tooltips or state left by another.
        EditorAlone alone;
        TfmMailMergeEdit *ed = &alone.window;
        // The editor is built hidden; nothing here opens it, and the window checks need no visible
        // window.
        QVERIFY(ed && !ed->isVisible());
        QCOMPARE(ed->windowTitle(), QString("Text Editor"));
        QCOMPARE(ed->size(), QSize(731, 382));
        QCOMPARE(letter()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(letter()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(letter()->lineWrapMode(), QTextEdit::WidgetWidth);
        QStringList menus;
        // The menu bar's titles, in order; the Insert menu has no row here because its items are
        // fields rather than commands.
        for (QAction *m : named<QMenuBar>(ed, "ActionMainMenuBar1")->actions())
            menus << m->text();
        QCOMPARE(menus, (QStringList{"&File", "&Edit", "F&ormat", "&Insert"}));

        QAction *command = ed->findChild<QAction *>(name);
        QVERIFY(command);
        // Every command carries an icon, which its menu item must share.
        QVERIFY(!command->icon().isNull());
        // A command with no menu must have no item in any of the three command menus.
        if (menu.isEmpty()) {
            for (QMenu *m : {static_cast<QMenu *>(editorMenu("File1")),
                             static_cast<QMenu *>(editorMenu("Edit1")),
                             static_cast<QMenu *>(editorMenu("Format1"))})
                QVERIFY(!itemOf(m, command));
        } else {
            QAction *item = itemOf(ed->findChild<QMenu *>(menu), command);
            QVERIFY(item);
            QCOMPARE(item->text(), menuCaption);
            QCOMPARE(item->statusTip(), statusTip);
            // Equal cache keys show that the menu item uses the command's own icon rather than a
            // second copy.
            QCOMPARE(item->icon().cacheKey(), command->icon().cacheKey());
        }
        const QList<QAction *> onBar = toolBar()->actions();
        // indexOf gives -1 for a command that is not on the toolbar, so -1 + 1 = 0 matches a place
        // of 0; FileOpen1 at index 1 gives place 2.
        QCOMPARE(onBar.indexOf(command) + 1, toolbarPlace);
        if (toolbarPlace) {
            auto *b = qobject_cast<QToolButton *>(toolBar()->widgetForAction(command));
            QCOMPARE(b->text(), toolbarCaption);
            QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
            // A command without a hint shows no tooltip at all.
            QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), b->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(b, &tip);
            // The tooltip appears asynchronously, so both outcomes are polled.
            if (tooltip.isEmpty())
                QTRY_VERIFY(QToolTip::text().isEmpty());
            else
                QTRY_COMPARE(QToolTip::text(), tooltip);
            // Hides the tooltip so the next row does not read a stale text.
            QToolTip::hideText();
        }
    }

    void hintsGoToTheMainStatusBar()
    {
        // The whole program, because the hint is meant for the main window's status bar, which
        // exists only when the program runs.
        RunningProgram program;
        openEditor();
        QWidget *open = toolBar()->widgetForAction(cmd("FileOpen1"));
        // Entering the button with the mouse is what makes a hint show; the three points are
        // local, window and screen positions.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), open->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(open, &enter);
        QCOMPARE(mainWindow()->statusPanel(0), QString("Opens an existing file"));
        // The editor's own status text keeps showing the file name rather than the hint.
        QCOMPARE(editor()->statusText(), QString("untitled.txt"));
    }

    void enablingFollowsSelectionClipboardAndFocus()
    {
        EditorAlone alone;
        openEditor();
        typeText("Dear friend");
        // Nothing is selected and init emptied the clipboard, so Cut, Copy and Paste start
        // disabled, while Bold is usable whenever the text has focus.
        QVERIFY(!cmd("EditCut1")->isEnabled());
        QVERIFY(!cmd("EditCopy1")->isEnabled());
        QVERIFY(!cmd("EditPaste1")->isEnabled());
        QVERIFY(cmd("RichEditBold1")->isEnabled());
        // Selecting "Dear", the first four characters, enables Cut and Copy, and the menu item
        // follows its command.
        select(0, 4);
        QVERIFY(cmd("EditCut1")->isEnabled());
        QVERIFY(cmd("EditCopy1")->isEnabled());
        QVERIFY(itemOf(editorMenu("Edit1"), cmd("EditCopy1"))->isEnabled());
        // Ctrl+C is sent to the text control, so the copy runs through the key, not through the
        // command.
        QTest::keyClick(letter(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Dear"));
        QVERIFY(cmd("EditPaste1")->isEnabled());
        // Moves the caret to the end, so the paste appends: "Dear friend" + "Dear".
        QTest::keyClick(letter(), Qt::Key_End);
        cmd("EditPaste1")->trigger();
        QCOMPARE(letter()->toPlainText(), QString("Dear friendDear"));
        // Cuts "Dear " (five characters, the space included), leaving "friendDear" and no
        // selection, which disables Cut again.
        select(0, 5);
        cmd("EditCut1")->trigger();
        QCOMPARE(letter()->toPlainText(), QString("friendDear"));
        QVERIFY(!cmd("EditCut1")->isEnabled());
        // The style commands work on the text control only.
        toolBar()->setFocus();
        // The focus change arrives through events, so the disabled state is polled.
        QTRY_VERIFY(!cmd("RichEditBold1")->isEnabled());
        QVERIFY(!itemOf(editorMenu("Format1"), cmd("RichEditBold1"))->isEnabled());
        letter()->setFocus();
        QTRY_VERIFY(cmd("RichEditUnderline1")->isEnabled());
    }

    // A web page on the clipboard brings its words and the pictures it holds
    // inline; a picture it names by path is not read, and tables nested
    // beyond reason arrive as plain words.
    void pasteReadsNoFileTheTextNames()
    {
        EditorAlone alone;
        openEditor();
        // The red picture is written to disk and named by a path; the blue one is embedded in the
        // HTML as PNG data, so no file is involved for it.
        QTemporaryDir dir;
        QImage red(60, 60, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString png = dir.filePath("red.png");
        QVERIFY(red.save(png));
        QImage blue(60, 60, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QByteArray inline_;
        QBuffer b(&inline_);
        b.open(QIODevice::WriteOnly);
        blue.save(&b, "PNG");

        // The clipboard takes ownership of the mime data, so it is not deleted here.
        auto *page = new QMimeData;
        // The red file is named twice, as a bare path and as a file URL, so neither way of naming
        // a file may lead to it being read.
        page->setHtml(QStringLiteral("<p>Hello</p><img src=\"%1\"><img src=\"%2\">"
                                     "<img src=\"data:image/png;base64,%3\">")
                          .arg(png, QUrl::fromLocalFile(png).toString(),
                               QString::fromLatin1(inline_.toBase64())));
        page->setText("Hello");
        QGuiApplication::clipboard()->setMimeData(page);
        letter()->setFocus();
        QTest::keyClick(letter(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(letter()->toPlainText().startsWith("Hello"));
        // Checks what the control draws, not what the document stores, since a loaded picture
        // shows only when painted.
        const QImage shown = letter()->viewport()->grab().toImage();
        int redPixels = 0, bluePixels = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb c = shown.pixel(x, y);
                // A pixel counts as red or blue only when that channel is above 200 and both
                // others below 60; a bool adds 0 or 1 to the count.
                redPixels += qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
                bluePixels += qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60;
            }
        // No red pixel shows that neither reference to the file was read; more than 1000 blue
        // pixels (of 3600 in the 60 by 60 picture) show that the embedded one was shown.
        QCOMPARE(redPixels, 0);
        QVERIFY(bluePixels > 1000);

        letter()->clear();
        auto *deep = new QMimeData;
        // 3000 tables nested one inside another, around the single word "deep".
        deep->setHtml(QString("<table><tr><td>").repeated(3000) + "deep" +
                      QString("</td></tr></table>").repeated(3000));
        deep->setText("deep");
        QGuiApplication::clipboard()->setMimeData(deep);
        QTest::keyClick(letter(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(letter()->toPlainText(), QString("deep"));
        // Tables become frames in a text document, so no child frame means the nesting arrived as
        // plain text.
        QVERIFY(letter()->document()->rootFrame()->childFrames().isEmpty());
    }

    void styleCommandsToggleAndFollowTheSelection()
    {
        EditorAlone alone;
        openEditor();
        // Selects "plain", characters 0 to 4; the last three styles are applied by two keys and
        // one command.
        typeText("plain words");
        select(0, 5);
        QTest::keyClick(letter(), Qt::Key_B, Qt::ControlModifier);
        QTest::keyClick(letter(), Qt::Key_I, Qt::ControlModifier);
        cmd("RichEditUnderline1")->trigger();
        // formatAt(1) reads the first character, which lies inside the selection.
        QVERIFY(formatAt(1).font().bold() && formatAt(1).fontItalic() &&
                formatAt(1).fontUnderline());
        // formatAt(7) reads index 6, the "w" of "words", which lies outside the selection.
        QVERIFY(!formatAt(7).font().bold());
        QVERIFY(cmd("RichEditBold1")->isChecked() && cmd("RichEditItalic1")->isChecked());
        QVERIFY(itemOf(editorMenu("Format1"), cmd("RichEditBold1"))->isChecked());
        // Moving into plain text clears the checks; back in, they return.
        select(8, 8);
        // Position 8 is inside "words", which has no styles, so every check clears when the caret
        // moves there.
        QVERIFY(!cmd("RichEditBold1")->isChecked() && !cmd("RichEditUnderline1")->isChecked());
        select(0, 5);
        QVERIFY(cmd("RichEditUnderline1")->isChecked());
        // A second use removes the style again.
        QTest::keyClick(letter(), Qt::Key_B, Qt::ControlModifier);
        // Ctrl+B on the still-bold selection removes bold only; italic stays.
        QVERIFY(!formatAt(1).font().bold());
        QVERIFY(formatAt(1).fontItalic());
        QVERIFY(!cmd("RichEditBold1")->isChecked());
        // With no selection the style applies to what is typed at the caret.
        QTest::keyClick(letter(), Qt::Key_End);
        QTest::keyClick(letter(), Qt::Key_B, Qt::ControlModifier);
        typeText("X");
        // formatAt(size) reads the last character, the "X" typed after Ctrl+B, and the character
        // before it is still plain.
        QVERIFY(formatAt(letter()->toPlainText().size()).font().bold());
        QVERIFY(!formatAt(letter()->toPlainText().size() - 1).font().bold());
    }

    void saveOnANewDocumentAsksForAName()
    {
        EditorAlone alone;
        TfmMailMergeEdit *ed = &alone.window;
        QTemporaryDir dir;
        openEditor();
        typeText("Hello");
        // Cancelled: nothing written, still untitled.
        QTest::keyClick(letter(), Qt::Key_S, Qt::ControlModifier);
        // An untitled letter has no name, so Save falls back to the Save As dialog; with no answer
        // queued the dialog is logged as cancelled.
        QCOMPARE(alone.log(), QStringList{"Save: Save As -> Cancel"});
        // The dialog for an untitled letter starts with no folder, does not confirm overwrites
        // itself, and adds "txt" to a bare name.
        QCOMPARE(alone.platform.dialogs.lastFileRequest.folder, QString());
        QVERIFY(!alone.platform.dialogs.lastFileRequest.confirmOverwrite);
        QCOMPARE(alone.platform.dialogs.lastFileRequest.defaultSuffix, QString("txt"));
        QCOMPARE(alone.platform.dialogs.lastFileRequest.filters,
                 (QStringList{"Text Files (*.txt)", "Rich Text Format (*.rtf)", "All Files (*)"}));
        QCOMPARE(ed->statusText(), QString("untitled.txt"));
        QVERIFY(QDir(dir.path()).isEmpty());

        // A .txt name still gets RTF, and the name goes to the status bar.
        const QString letter = dir.filePath("letter.txt");
        alone.platform.dialogs.answers << letter;
        cmd("FileSave")->trigger();
        QCOMPARE(ed->fileName(), letter);
        QCOMPARE(ed->statusText(), letter);
        // The file is RTF whatever its extension: it starts with the RTF header and holds the
        // typed text.
        QVERIFY(fileBytes(letter).startsWith("{\\rtf1"));
        QVERIFY(fileBytes(letter).contains("Hello"));

        // From now on Save writes without a dialog; Save As starts in the file's folder.
        alone.log().clear();
        typeText(" again");
        cmd("FileSave")->trigger();
        // The name is now known, so Save writes without showing any dialog and the log stays
        // empty.
        QVERIFY(alone.log().isEmpty());
        QVERIFY(fileBytes(letter).contains("Hello again"));
        cmd("FileSaveAs1")->trigger();
        // Save As now starts in the folder of the saved file, given with a trailing slash.
        QCOMPARE(alone.platform.dialogs.lastFileRequest.folder, dir.path() + '/');
    }

    // A name typed without an ending takes the ending of the type shown.
    void aBareNameTakesTheEndingOfTheTypeChosen_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("saved");
        QTest::newRow("text") << "Text Files (*.txt)" << "letter.txt";
        QTest::newRow("rich text") << "Rich Text Format (*.rtf)" << "letter.rtf";
        // "All Files (*)" names no single ending, so a bare name falls back to the default ending
        // "txt".
        QTest::newRow("all files") << "All Files (*)" << "letter.txt";
    }
    void aBareNameTakesTheEndingOfTheTypeChosen()
    {
        QFETCH(QString, type);
        QFETCH(QString, saved);
        EditorAlone alone;
        QTemporaryDir dir;
        openEditor();
        typeText("Hello");
        // A list answer gives the dialog's name and the file type chosen in it.
        alone.platform.dialogs.answers << QVariant(QStringList{dir.filePath("letter"), type});
        cmd("FileSaveAs1")->trigger();
        // Only one file is written, and it carries the ending of the chosen type.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{saved});
        QCOMPARE(alone.window.fileName(), dir.filePath(saved));
        QVERIFY(fileBytes(dir.filePath(saved)).startsWith("{\\rtf1"));
        // A name with an ending keeps it, whatever the type.
        alone.platform.dialogs.answers << QVariant(QStringList{dir.filePath("note.rtf"), type});
        cmd("FileSaveAs1")->trigger();
        // The second save picks the same type but keeps the ".rtf" that was typed.
        QVERIFY(QFile::exists(dir.filePath("note.rtf")));
    }

    // Save As onto a file that is there asks first; No, the default, leaves
    // the file as it was.
    void saveAsAsksBeforeReplacingAFile()
    {
        EditorAlone alone;
        QTemporaryDir dir;
        const QString target = dir.filePath("old.rtf");
        // Puts a file with known contents where Save As will try to write.
        putFile(target, "old contents");
        openEditor();
        typeText("New letter");
        alone.platform.dialogs.answers << target;
        cmd("FileSaveAs1")->trigger();
        const QString asked = "Confirm: Replace old.rtf? A file of that name is already there. -> ";
        // The editor asks its own question after the save dialog closes; with no answer queued the
        // result is No, the default, so nothing is written and the name stays untitled.
        QCOMPARE(alone.log(), (QStringList{"Save: Save As -> " + target, asked + "No"}));
        QCOMPARE(fileBytes(target), QByteArray("old contents"));
        QCOMPARE(alone.window.fileName(), QString("untitled.txt"));
        // A bare name is asked about once it has its ending.
        alone.log().clear();
        // The bare name "old" with the RTF type becomes old.rtf, which exists, so the question is
        // asked about it and answered Yes.
        alone.platform.dialogs.answers << QVariant(QStringList{dir.filePath("old"), "Rich Text Format (*.rtf)"})
                                       << "Yes";
        cmd("FileSaveAs1")->trigger();
        QCOMPARE(alone.log(), (QStringList{"Save: Save As -> " + dir.filePath("old") + " as Rich Text Format (*.rtf)",
                                           asked + "Yes"}));
        QVERIFY(fileBytes(target).contains("New letter"));
        QCOMPARE(alone.window.fileName(), target);
    }

    void openReadsRtfOrPlainTextAndSaveWritesRtfBack()
    {
        EditorAlone alone;
        TfmMailMergeEdit *ed = &alone.window;
        QTemporaryDir dir;
        const QString plain = dir.filePath("note.txt");
        // UTF-8 bytes; the comparison below expects them decoded as UTF-8, not as Latin-1.
        putFile(plain, "Caf\xc3\xa9 line one\nline two\n");
        openEditor();
        typeText("to be replaced");
        alone.platform.dialogs.answers << plain;
        // Ctrl+O opens a file over the typed text without asking, and the dialog does not require
        // the file to exist.
        QTest::keyClick(letter(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(alone.log(), QStringList{"Open: Open file -> " + plain});
        const FileDialogRequest &r = alone.platform.dialogs.lastFileRequest;
        QVERIFY(!r.mustExist);
        QCOMPARE(r.filters, (QStringList{"Test Files (*.txt)", "Rich Test Format *.rtf) (*.rtf)",
                                         "All files (*)"}));
        QCOMPARE(letter()->toPlainText(), QString::fromUtf8("Café line one\nline two\n"));
        QCOMPARE(ed->statusText(), plain);
        cmd("FileSave")->trigger();
        QVERIFY(fileBytes(plain).startsWith("{\\rtf1"));
        // The file now has a name, so Save writes RTF over the plain text file and adds no line to
        // the log.
        QCOMPARE(alone.log().size(), 1); // no dialog

        // An RTF letter keeps its formatting.
        QTextDocument doc;
        QTextCursor c(&doc);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        bold.setFontFamilies({"Arial"});
        bold.setFontPointSize(14);
        c.insertText("Bold heading", bold);
        // The ".doc" ending shows the editor reads RTF by its contents, not by the file's ending.
        const QString rtf = dir.filePath("letter.doc");
        putFile(rtf, RtfWriter::write(doc));
        alone.platform.dialogs.answers << rtf;
        cmd("FileOpen1")->trigger();
        QCOMPARE(letter()->toPlainText(), QString("Bold heading"));
        // formatAt(3) reads the third character, so weight and size come from the file.
        QVERIFY(formatAt(3).font().bold());
        QCOMPARE(formatAt(3).fontPointSize(), 14.0);
        QCOMPARE(ed->fileName(), rtf);
    }

    void openAndSaveErrorsKeepTheState()
    {
        EditorAlone alone;
        TfmMailMergeEdit *ed = &alone.window;
        QTemporaryDir dir;
        openEditor();
        typeText("precious");
        const QString missing = dir.filePath("nothere.txt");
        alone.platform.dialogs.answers << missing;
        cmd("FileOpen1")->trigger();
        // A missing file is reported as an error, and the typed text and untitled state stay as
        // they were.
        QCOMPARE(alone.log().last(), "Varnel: Cannot open file " + missing + ".");
        QCOMPARE(letter()->toPlainText(), QString("precious"));
        QCOMPARE(ed->statusText(), QString("untitled.txt"));

        // A word processor's own file: what the editor reads, and how to get there.
        const QString binary = dir.filePath("letter.docx");
        // Fourteen bytes the editor cannot read as a letter; the length is given explicitly
        // because the bytes hold zeros.
        putFile(binary, QByteArray("PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00", 14));
        alone.platform.dialogs.answers << binary;
        cmd("FileOpen1")->trigger();
        // The message names what the editor reads and how to get a word processor's letter into
        // that form.
        QCOMPARE(alone.log().last(),
                 QString("Varnel: Failed to Load Stream.\nThe Text Editor reads letters in Rich Text "
                         "Format (RTF) and plain text. A word processor can save a letter as RTF: "
                         "choose File > Save As there and the type Rich Text Format (.rtf)."));
        QCOMPARE(letter()->toPlainText(), QString("precious"));
        QCOMPARE(ed->fileName(), QString("untitled.txt"));

        // A path whose folders do not exist, so the file cannot be created.
        const QString noFolder = dir.filePath("no/such/folder/x.rtf");
        alone.platform.dialogs.answers << noFolder;
        cmd("FileSaveAs1")->trigger();
        QCOMPARE(alone.log().last(), "Varnel: Cannot create file " + noFolder + ".");
        QCOMPARE(ed->fileName(), QString("untitled.txt"));
        // A failed save keeps the window open and the letter unnamed.
        QVERIFY(ed->isVisible());
    }

    void newAndCloseDropOrKeepWithoutAsking()
    {
        EditorAlone alone;
        TfmMailMergeEdit *ed = &alone.window;
        QTemporaryDir dir;
        openEditor();
        typeText("kept");
        // Saves once so the letter has a name, then adds unsaved text.
        alone.platform.dialogs.answers << dir.filePath("a.rtf");
        cmd("FileSaveAs1")->trigger();
        typeText(" unsaved");
        // Close only hides the window, without asking about the unsaved text.
        cmd("FileClose")->trigger();
        QVERIFY(!ed->isVisible());
        openEditor();
        // Reopening shows the same text and file name, unsaved part included.
        QCOMPARE(letter()->toPlainText(), QString("kept unsaved"));
        QCOMPARE(ed->statusText(), dir.filePath("a.rtf"));
        // New empties the letter and forgets the name without asking; the log holds only the one
        // Save As.
        cmd("FileNew")->trigger();
        QCOMPARE(letter()->toPlainText(), QString());
        QCOMPARE(ed->statusText(), QString("untitled.txt"));
        QCOMPARE(alone.log().size(), 1); // only the Save As
    }

    // Closing the program with letter text that was never saved asks first;
    // Cancel, or a Save whose name is not given, keeps the program running.
    void closingTheProgramAsksAboutUnsavedText_data()
    {
        // "<saved>" at the start of typed means the letter is saved once before the rest is typed.
        QTest::addColumn<QString>("typed");       // after the file was saved once
        QTest::addColumn<QStringList>("answers"); // FILE: a new file's path
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QStringList>("log");
        // The question names the letter's file, "untitled.txt" while it has none.
        const QString ask = "Confirm: Save the changes to untitled.txt? -> ";
        QTest::newRow("discard") << "" << QStringList{"Discard"} << true
                                 << QStringList{ask + "Discard"};
        QTest::newRow("cancel") << "" << QStringList{"Cancel"} << false
                                << QStringList{ask + "Cancel"};
        QTest::newRow("save under a new name")
            << "" << QStringList{"Save", "FILE"} << true
            << QStringList{ask + "Save", "Save: Save As -> FILE"};
        // Save is chosen, but the name dialog is cancelled by the empty answer, so the program
        // stays open.
        QTest::newRow("save, name not given")
            << "" << QStringList{"Save", ""} << false
            << QStringList{ask + "Save", "Save: Save As -> Cancel"};
        // Saved and unchanged since, so closing asks nothing and queues no answers.
        QTest::newRow("saved, nothing typed since")
            << "<saved>" << QStringList{} << true << QStringList{};
        QTest::newRow("saved, then typed")
            << "<saved> more" << QStringList{"Save"} << true
            << QStringList{"Confirm: Save the changes to FILE? -> Save"};
    }
    void closingTheProgramAsksAboutUnsavedText()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, answers);
        QFETCH(bool, closes);
        QFETCH(QStringList, log);
        RunningProgram program;
        QTemporaryDir dir;
        const QString file = dir.filePath("letter.rtf");
        openEditor();
        typeText("Dear all");
        // mid(7) strips the seven characters of "<saved>", so "<saved> more" types " more" after
        // the save.
        if (typed.startsWith("<saved>")) {
            program.platform.dialogs.answers << file;
            cmd("FileSaveAs1")->trigger();
            typeText(typed.mid(7));
        }
        // The editor is hidden before the program closes; the question must come even for a hidden
        // editor.
        cmd("FileClose")->trigger(); // hidden, as the user may have left it
        // Forgets the dialogs used while preparing, so only the closing is compared.
        program.log().clear();
        // "FILE" stands for the temporary file's path in the row data and is replaced in both
        // answers and expected log lines.
        for (QString &a : answers)
            a.replace("FILE", file);
        for (QString &line : log)
            line.replace("FILE", file);
        for (const QString &a : answers)
            program.platform.dialogs.answers << a;
        // Settings are read before closing so a refused close can be shown to have left them
        // untouched.
        const QByteArray settings = fileBytes(program.folder.file("VarnIni.ini"));

        // Closing the main window triggers the question about the letter.
        mainWindow()->close();
        QCOMPARE(program.log(), log);
        QCOMPARE(mainWindow()->isVisible(), !closes);
        QCOMPARE(letter()->toPlainText(), "Dear all" + typed.mid(7));
        // When the close is refused, the settings file must be byte for byte as before.
        if (!closes) // nothing of the closing ran
            QCOMPARE(fileBytes(program.folder.file("VarnIni.ini")), settings);
        // Checks the file when the close saved under a new name, or saved over the file named by
        // the earlier Save As.
        if (answers.value(1) == file || typed == "<saved> more")
            QVERIFY(fileBytes(file).contains(("Dear all" + typed.mid(7)).toUtf8()));
    }

    void fontDialogTakesTheSelectionsFont()
    {
        RunningProgram program;
        TfmMailMergeEdit *ed = editor();
        // Never active yet: Times New Roman 12 pt bold.
        QCOMPARE(ed->dialogFont().font.family(), QString("Times New Roman"));
        QCOMPARE(ed->dialogFont().font.pointSizeF(), 12.0);
        QVERIFY(ed->dialogFont().font.bold());

        QTextCharFormat arial;
        arial.setFontFamilies({"Arial"});
        arial.setFontPointSize(12);
        // The text is inserted at the start with its own format, then the caret moves to the end,
        // after it.
        QTextCursor(letter()->document()).insertText("Arial text", arial);
        letter()->moveCursor(QTextCursor::End);
        openEditor();
        // Activation reads the font at the caret, here the inserted text's Arial 12 without bold.
        QCOMPARE(ed->dialogFont().font.family(), QString("Arial"));
        QCOMPARE(ed->dialogFont().font.pointSizeF(), 12.0);
        QVERIFY(!ed->dialogFont().font.bold());

        // Moving the caret changes nothing until the window is activated again.
        QTextCursor c(letter()->document());
        c.movePosition(QTextCursor::End);
        QTextCharFormat big;
        big.setFontFamilies({"Courier New"});
        big.setFontPointSize(20);
        c.insertText(" courier", big);
        letter()->moveCursor(QTextCursor::End);
        // Moving the caret into new text does not update the dialog font by itself.
        QCOMPARE(ed->dialogFont().font.family(), QString("Arial"));
        // Switching to the main window and back activates the editor again, and the dialog font
        // then follows the caret.
        mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        ed->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ed));
        QCOMPARE(ed->dialogFont().font.family(), QString("Courier New"));
        QCOMPARE(ed->dialogFont().font.pointSizeF(), 20.0);
    }

    void fontChange()
    {
        EditorAlone alone;
        TfmMailMergeEdit *ed = &alone.window;
        openEditor();
        QTextCharFormat italic;
        italic.setFontFamilies({"Arial"});
        italic.setFontPointSize(12);
        italic.setFontItalic(true);
        QTextCursor(letter()->document()).insertText("Hello world", italic);
        select(0, 5);

        // Cancel: the selection stays as it was, the default format becomes its font.
        alone.platform.dialogs.answers << "Cancel";
        cmd("FontChange")->trigger();
        // The log line names the font the dialog was opened with, family and size.
        QCOMPARE(alone.log(), QStringList{"Font: Arial 12 -> Cancel"});
        QCOMPARE(formatAt(2).fontFamilies().toStringList(), QStringList{"Arial"});
        QVERIFY(formatAt(2).fontItalic());
        // The default font takes all of the selection's font, italic included.
        QFont def = letter()->document()->defaultFont();
        QCOMPARE(def.family(), QString("Arial"));
        QCOMPARE(def.pointSizeF(), 12.0);
        QVERIFY(def.italic());

        // OK: the chosen font and colour go onto the selection, and become the default.
        FontValue chosen;
        chosen.font = QFont("Courier New", 16);
        chosen.font.setBold(true);
        // Strikeout and red are set so that effects and colour can be seen to travel with the
        // font.
        chosen.font.setStrikeOut(true);
        chosen.color = Qt::red;
        alone.platform.dialogs.answers << QVariant::fromValue(chosen);
        cmd("FontChange")->trigger();
        const QTextCharFormat f = formatAt(2);
        QCOMPARE(f.font().family(), QString("Courier New"));
        QCOMPARE(f.fontPointSize(), 16.0);
        // The chosen font replaces the selection's font, so italic, not set in it, is gone.
        QVERIFY(f.font().bold() && f.fontStrikeOut() && !f.fontItalic());
        QCOMPARE(f.foreground().color(), QColor(Qt::red));
        // formatAt(7) reads index 6, outside the five selected characters, which keeps the old
        // family.
        QCOMPARE(formatAt(7).fontFamilies().toStringList(),
                 QStringList{"Arial"}); // outside the selection
        QCOMPARE(letter()->document()->defaultFont().family(), QString("Courier New"));
        // The dialog's next starting value is exactly what was chosen.
        QCOMPARE(ed->dialogFont(), chosen);

        // Text that carries no format of its own takes the default format.
        cmd("FileNew")->trigger();
        typeText("fresh");
        QCOMPARE(ed->selectionFont().font.family(), QString("Courier New"));
    }

    // The desktop's font dialog hands back the chosen style by name as well as
    // by weight; what the editor shows must be what is saved, printed and
    // toggled by Ctrl+B.
    void boldFromTheFontDialogIsBoldEverywhere()
    {
        EditorAlone alone;
        openEditor();
        // All of the text: Font Change makes the chosen font the default for
        // text without a format of its own as well.
        typeText("Hello");
        select(0, 5);
        FontValue chosen;
        // Taken from the font database by style name, as a desktop dialog returns it.
        chosen.font = QFontDatabase::font("Liberation Serif", "Bold", 14);
        QCOMPARE(chosen.font.styleName(), QString("Bold")); // as the dialog gives it
        alone.platform.dialogs.answers << QVariant::fromValue(chosen);
        cmd("FontChange")->trigger();
        QTextDocument *doc = letter()->document();
        // The format is resolved against the default font, so properties the format does not set
        // come from the default as they do when shown.
        QVERIFY(showsBold(formatAt(2).font().resolve(doc->defaultFont())));
        QVERIFY(cmd("RichEditBold1")->isChecked());
        QVERIFY(writesBold(*doc));
        // The HTML export writes the weight as a number, so the style name has set a real weight.
        QVERIFY(doc->toHtml().contains("font-weight:700"));

        select(0, 5);
        // One Ctrl+B removes bold from display, the command's check and the RTF; a second one
        // restores display and RTF.
        QTest::keyClick(letter(), Qt::Key_B, Qt::ControlModifier);
        QVERIFY(!showsBold(formatAt(2).font().resolve(doc->defaultFont())));
        QVERIFY(!cmd("RichEditBold1")->isChecked());
        QVERIFY(!writesBold(*doc));
        QTest::keyClick(letter(), Qt::Key_B, Qt::ControlModifier);
        QVERIFY(showsBold(formatAt(2).font().resolve(doc->defaultFont())));
        QVERIFY(writesBold(*doc));
    }

    void fontChangeColourIsSaved_data()
    {
        // Three ways colour reaches the text: on a selection, at the caret before typing, and onto
        // older text.
        QTest::addColumn<QString>("before"); // typed before Font Change, all selected
        QTest::addColumn<QString>("after");  // typed after it, at the caret
        QTest::addColumn<int>("caretAt");    // where the caret goes before typing
        // caretAt 0 matters only in the last row, where "Red" is typed before the older " words".
        QTest::newRow("on a selection") << "Red words"
                                        << "" << 0;
        QTest::newRow("at the caret, then typed") << ""
                                                  << "Red words" << 0;
        // Typed into text without a colour of its own: the default colour shows.
        QTest::newRow("typed into older text") << " words"
                                               << "Red" << 0;
    }
    void fontChangeColourIsSaved()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, caretAt);
        SampleBook sample;
        EditorAlone alone;
        // The merge report built over the editor's document, so a run prints the letter as it
        // stands.
        TfmMailRp mergedLetters(sample.reportData(), alone.window.document());
        QTemporaryDir dir;
        openEditor();
        typeText(before);
        // Selects all of before; when something is also typed after, the caret instead goes to the
        // end with nothing selected.
        select(0, before.size());
        if (!after.isEmpty() && !before.isEmpty())
            select(before.size(), before.size()); // nothing selected
        FontValue chosen;
        chosen.font = QFont("Liberation Sans", 12);
        chosen.color = QColor(0x80, 0, 0); // maroon
        alone.platform.dialogs.answers << QVariant::fromValue(chosen);
        cmd("FontChange")->trigger();
        // Only the last row moves the caret back to the start before typing.
        if (!before.isEmpty() && !after.isEmpty())
            select(caretAt, caretAt);
        typeText(after);
        // The merged letter prints it in that colour too.
        QVERIFY(mergedLetters.report()->run());
        bool printedInColour = false;
        for (const PreparedItem &item : mergedLetters.report()->preparedReport()->pages.at(0).items())
            printedInColour = printedInColour || (item.kind == PreparedItem::RichText &&
                                                  item.text.contains("#800000"));
        QVERIFY(printedInColour);
        // The letter is untitled, so Save asks for the name answered here.
        const QString path = dir.filePath("letter.rtf");
        alone.platform.dialogs.answers << path;
        cmd("FileSave")->trigger();
        cmd("FileNew")->trigger();
        alone.platform.dialogs.answers << path;
        // The answer is queued before Open, whose dialog takes the next answer.
        cmd("FileOpen1")->trigger();
        QCOMPARE(letter()->toPlainText(), QString("Red words"));
        // formatAt(4) reads index 3, the space, which in the last row belongs to the older text,
        // so its colour after reopening is checked as well.
        QCOMPARE(formatAt(4).foreground().color(), chosen.color);
    }

    void openingALetterWithPicturesSaysSoOnce()
    {
        EditorAlone alone;
        QTemporaryDir dir;
        openEditor();
        // Two pictures in the file; one message.
        const QString path = dir.filePath("map.rtf");
        // The file holds picture groups amid the text; the pictures are left out and the text
        // around them is kept.
        putFile(path, "{\\rtf1 Map: {\\pict\\pngblip 89504e47} and {\\*\\shppict{\\pict\\pngblip "
                        "89504e47}}{\\nonshppict{\\pict\\wmetafile8 0100}} done.}");
        alone.platform.dialogs.answers << path;
        cmd("FileOpen1")->trigger();
        // Each left-out picture leaves no text, so the spaces around it meet.
        QCOMPARE(letter()->toPlainText(), QString("Map:  and  done."));
        QCOMPARE(
            alone.log(),
            (QStringList{"Open: Open file -> " + path,
                         "Information: " + TfmMailMergeEdit::picturesLeftOutText() + " -> OK"}));
        // A letter without pictures opens without a word.
        const QString plain = dir.filePath("plain.rtf");
        // A letter with text only opens without a message.
        putFile(plain, "{\\rtf1 Just text.}");
        alone.log().clear();
        alone.platform.dialogs.answers << plain;
        cmd("FileOpen1")->trigger();
        QCOMPARE(alone.log(), QStringList{"Open: Open file -> " + plain});
    }

    // Insert > Field puts a field at the caret; it is one character: the
    // caret steps over it at once, Backspace takes it whole, Bold makes it
    // bold, and copied and pasted it is a field still. Saved and opened again,
    // the letter keeps its fields.
    void fieldsAreInsertedAndBehaveAsOneCharacter()
    {
        EditorAlone alone;
        QTemporaryDir dir;
        openEditor();
        QMenu *fields = named<QMenu>(editor(), "miInsertField");
        QCOMPARE(fields->menuAction()->text(), QString("Field"));
        QStringList offered;
        for (QAction *a : fields->actions())
            offered << a->text();
        // 23 entries in all; the last four are the letter's own fields after the 19 of a record.
        QCOMPARE(offered.size(), 23); // the 19 fields of a record and the letter's own 4
        QVERIFY(offered.contains("Town") && offered.contains("Work Tel"));
        QCOMPARE(offered.mid(19),
                 (QStringList{"Full Name", "Address Block", "Salutation", "Date"}));
        // Triggers the entry whose caption equals the name, as choosing it from the menu would.
        auto insert = [&](const QString &name) {
            for (QAction *a : fields->actions())
                if (a->text() == name)
                    a->trigger();
        };
        typeText("Dear ");
        insert("Firstname");
        typeText(", in ");
        insert("Town");
        typeText("!");
        const QTextDocument *doc = letter()->document();
        // shownText shows each field as its name between guillemets, though each is a single
        // character.
        QCOMPARE(LetterEdit::shownText(*doc), QString::fromUtf8("Dear «Firstname», in «Town»!"));
        // 5 for "Dear " + 1 field + 5 for ", in " + 1 field + 1 for "!" = 13; characterCount also
        // counts the final paragraph separator, hence the minus 1.
        QCOMPARE(doc->characterCount() - 1, 13); // each field one character
        QVERIFY(letter()->hasFocus());
        // The caret steps over a field in one step.
        QTest::keyClick(letter(), Qt::Key_Left);
        QTest::keyClick(letter(), Qt::Key_Left);
        QCOMPARE(letter()->textCursor().position(), 11);
        // Bold on the field alone.
        select(5, 6);
        cmd("RichEditBold1")->trigger();
        QVERIFY(RtfReader::isField(formatAt(6)));
        QCOMPARE(formatAt(6).fontWeight(), int(QFont::Bold));
        // Copied with the comma after it and pasted at the end: a field again.
        select(5, 7);
        cmd("EditCopy1")->trigger();
        // The copy places shownText's form of the field on the clipboard, not the single
        // character.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8("«Firstname»,"));
        QTextCursor end = letter()->textCursor();
        end.movePosition(QTextCursor::End);
        letter()->setTextCursor(end);
        cmd("EditPaste1")->trigger();
        QCOMPARE(LetterEdit::shownText(*doc),
                 QString::fromUtf8("Dear «Firstname», in «Town»!«Firstname»,"));
        // After pasting at the end, 13, the pasted field is at index 13, read by formatAt(14), and
        // is still a bold field.
        QVERIFY(RtfReader::isField(formatAt(14)));
        QCOMPARE(formatAt(14).fontWeight(), int(QFont::Bold));
        // Backspace after a field takes all of it.
        QTest::keyClick(letter(), Qt::Key_Backspace);
        QTest::keyClick(letter(), Qt::Key_Backspace);
        QCOMPARE(LetterEdit::shownText(*doc), QString::fromUtf8("Dear «Firstname», in «Town»!"));

        const QString path = dir.filePath("letter.rtf");
        // Saved as RTF by a list answer, which also chooses the type.
        alone.platform.dialogs.answers << QVariant(QStringList{path, "Rich Text Format (*.rtf)"});
        cmd("FileSaveAs1")->trigger();
        // Fields are written as MERGEFIELD field groups in the RTF.
        QVERIFY(fileBytes(path).contains("{\\field{\\*\\fldinst MERGEFIELD Town}"));
        // New then Open: the fields and their bold come back from the file, not from the editor's
        // memory.
        cmd("FileNew")->trigger();
        alone.platform.dialogs.answers << path;
        cmd("FileOpen1")->trigger();
        QCOMPARE(LetterEdit::shownText(*doc), QString::fromUtf8("Dear «Firstname», in «Town»!"));
        QVERIFY(RtfReader::isField(formatAt(6)));
        QCOMPARE(formatAt(6).fontWeight(), int(QFont::Bold));
    }

    // A letter whose fields name nothing the address book has says so when it
    // opens, naming them; one whose fields are all known opens without a word.
    void openingALetterWithUnknownFieldsNamesThem()
    {
        EditorAlone alone;
        openEditor();
        // A letter whose field names include one the record does not have.
        const QString lo = QStringLiteral(VARNEL_TEST_DATA "/rtf/lo-fields.rtf");
        alone.platform.dialogs.answers << lo;
        cmd("FileOpen1")->trigger();
        QCOMPARE(alone.log(), (QStringList{"Open: Open file -> " + lo,
                                           "Information: " +
                                               TfmMailMergeEdit::unknownFieldsText({"Shoe Size"}) +
                                               " -> OK"}));
        // The message names the unknown field in guillemet form.
        QVERIFY(TfmMailMergeEdit::unknownFieldsText({"Shoe Size"})
                    .contains(QString::fromUtf8("«Shoe Size»")));
        const QString word = QStringLiteral(VARNEL_TEST_DATA "/rtf/word-fields.rtf");
        alone.log().clear();
        alone.platform.dialogs.answers << word;
        cmd("FileOpen1")->trigger();
        QCOMPARE(alone.log(), QStringList{"Open: Open file -> " + word});
    }

    void personalisedMenus()
    {
        EditorAlone alone;
        openEditor();
        // Captions as the menu shows them, shortcut hints removed by visibleItems.
        const QStringList fullFile{"&New", "&Open...", "&Save", "Save &As..."};
        openMenu(editorMenu("File1"));
        QCOMPARE(visibleItems(editorMenu("File1")), fullFile);
        // Picked with the mouse.
        QAction *newItem = itemOf(editorMenu("File1"), cmd("FileNew"));
        // The item is clicked with the mouse, which counts as a pick.
        QTest::mouseClick(editorMenu("File1"), Qt::LeftButton, {},
                          editorMenu("File1")->actionGeometry(newItem).center());
        QTRY_VERIFY(!editorMenu("File1")->isVisible());
        // Choosing closes the menu, and the menu then reports the item as picked.
        QVERIFY(editorMenu("File1")->wasPicked(newItem));

        // Shortcuts and toolbar buttons do not count as picks.
        alone.platform.dialogs.answers << ""
                                       << "";
        QTest::keyClick(letter(), Qt::Key_O, Qt::ControlModifier);
        QTest::mouseClick(toolBar()->widgetForAction(cmd("FileSave")), Qt::LeftButton);
        QCOMPARE(alone.log(),
                 (QStringList{"Open: Open file -> Cancel", "Save: Save As -> Cancel"}));
        openMenu(editorMenu("File1"));
        // Only picked items show, and the expand button stands for the rest.
        QCOMPARE(visibleItems(editorMenu("File1")), (QStringList{"&New", "<Expand>"}));
        QCOMPARE(editorMenu("File1")->expandButton()->toolTip(), QString("Expand"));
        // The expand button shows the rest, in place.
        QTest::mouseClick(editorMenu("File1")->expandButton(), Qt::LeftButton);
        QVERIFY(editorMenu("File1")->isVisible());
        QCOMPARE(visibleItems(editorMenu("File1")), fullFile);
        // Picked with the keyboard: Save's access key.
        QTest::keyClick(editorMenu("File1"), Qt::Key_S);
        QTRY_VERIFY(!editorMenu("File1")->isVisible());
        QCOMPARE(alone.log().last(), QString("Save: Save As -> Cancel"));
        openMenu(editorMenu("File1"));
        // Save, picked by its access key, now shows beside New.
        QCOMPARE(visibleItems(editorMenu("File1")), (QStringList{"&New", "&Save", "<Expand>"}));
        editorMenu("File1")->hide();

        // Each menu keeps its own picks: the others still open in full.
        openMenu(editorMenu("Format1"));
        QCOMPARE(visibleItems(editorMenu("Format1")),
                 (QStringList{"&Font Change", "&Bold", "&Italic", "&Underline"}));
        editorMenu("Format1")->hide();
    }

    // The editor's Ctrl+O and Ctrl+S are its own; keys it does not claim run
    // the main window's menu, with no clash between the two.
    void keysGoToTheEditorOrTheMainMenu_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("mainAction");
        QTest::addColumn<bool>("mainRuns");
        QTest::addColumn<QString>("editorLog");
        // Ctrl+O and Ctrl+S are the editor's own, so the main window's item stays silent and the
        // editor's dialog is logged.
        QTest::newRow("Ctrl+O") << QKeySequence("Ctrl+O") << "miOpenFile" << false
                                << "Open: Open file -> Cancel";
        QTest::newRow("Ctrl+S") << QKeySequence("Ctrl+S") << "miSaveAs" << false
                                << "Save: Save As -> Cancel";
        QTest::newRow("Ctrl+N") << QKeySequence("Ctrl+N") << "NewFile1" << true << "";
        QTest::newRow("Ctrl+L") << QKeySequence("Ctrl+L") << "miClose" << true << "";
        QTest::newRow("Ctrl+Q") << QKeySequence("Ctrl+Q") << "miPrintSetup" << true << "";
        QTest::newRow("Ctrl+E") << QKeySequence("Ctrl+E") << "Exit1" << true << "";
        QTest::newRow("F1") << QKeySequence("F1") << "Help2" << true << "";
        QTest::newRow("F3") << QKeySequence("F3") << "miOpenSearch" << true << "";
        QTest::newRow("F4") << QKeySequence("F4") << "miClearFillter" << true << "";
    }
    void keysGoToTheEditorOrTheMainMenu()
    {
        QFETCH(QKeySequence, key);
        QFETCH(QString, mainAction);
        QFETCH(bool, mainRuns);
        QFETCH(QString, editorLog);
        // Fails the row on any warning containing "mbiguous", which covers Qt's report of one
        // shortcut claimed twice.
        QTest::failOnWarning(QRegularExpression("mbiguous"));
        RunningProgram program;
        QAction *a = mainWindow()->findChild<QAction *>(mainAction);
        QVERIFY(a);
        // Only whether the key reaches the item matters here, not what the item does.
        a->setEnabled(true);
        // The item is made enabled and its handlers are cut off, so a key that reaches it only
        // counts on the spy.
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QSignalSpy spy(a, &QAction::triggered);
        openEditor();
        // The first key of the sequence, split into key and modifiers for QTest.
        const QKeyCombination k = key[0];
        QTest::keyClick(letter(), k.key(), k.keyboardModifiers());
        QCOMPARE(spy.count(), mainRuns ? 1 : 0);
        QCOMPARE(program.log(), editorLog.isEmpty() ? QStringList() : QStringList{editorLog});
        // No key may arrive at the text as typing.
        QCOMPARE(letter()->toPlainText(), QString());
        // With the main window active the same key is the main menu's.
        mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        // The same key sent to the main window always reaches its item, so the count grows by one
        // in every row.
        QTest::keyClick(mainWindow(), k.key(), k.keyboardModifiers());
        QCOMPARE(spy.count(), mainRuns ? 2 : 1);
    }

    void notepadBringsTheOneEditorForward()
    {
        RunningProgram program;
        // The main menu's entry that opens the editor is enabled and carries its hint.
        QVERIFY(named<QAction>(mainWindow(), "Notepad1")->isEnabled());
        QCOMPARE(named<QAction>(mainWindow(), "Notepad1")->statusTip(),
                 QString("Opens Text Editor"));
        openEditor();
        typeText("x");
        mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        // Opening again brings back the same editor, with the text typed before.
        openEditor();
        QCOMPARE(letter()->toPlainText(), QString("x"));
        const QWidgetList windows = QApplication::topLevelWidgets();
        // Exactly one editor among all top-level widgets, so opening again created no second
        // window.
        QCOMPARE(std::count_if(
                     windows.begin(), windows.end(),
                     [](QWidget *w) { return qobject_cast<TfmMailMergeEdit *>(w) != nullptr; }),
                 1);
    }
};

// Creates the application and runs each private slot in order, init before each; the moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_mailmergeedit)
#include "tst_mailmergeedit.moc"
