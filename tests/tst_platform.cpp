/*
 * Checks the platform layer: the punctuation `Platform::errorBoxText` gives a message, that
 * `guarded` reports a thrown `VarnelError` through the dialogs and returns false, and how the
 * desktop's printer and save dialogs behave when driven by hand. The dialog tests post a
 * zero-delay timer before the blocking call, so the timer's handler runs inside the dialog's own
 * modal loop, inspects or answers it, and lets the call return. The `SafeWrite` cases build a
 * target of each kind (a file, a hard link, symbolic links, another user's file or folder) and
 * check both the result and what is left on disk. `RichTextFile` saving through a link closes the
 * file.
 */
#include "rtf/RichTextFile.h"
#include "TestSupport.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/SafeWrite.h"
#include "platform/ScriptedPlatform.h"
#include "platform/VarnelError.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class tst_platform : public QObject
{
    Q_OBJECT
private slots:
    // The message as raised, against its text in the error box.
    void errorBoxText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Cannot open file" << "Cannot open file.";
        QTest::newRow("digit") << "Error 42" << "Error 42.";
        QTest::newRow("full stop") << "Done." << "Done.";
        // A message already ending in "!", "." or a blank gains nothing, while one ending in a
        // letter, digit, quote or colon gains a full stop.
        QTest::newRow("bang sorts before the stop") << "Stop!" << "Stop!";
        QTest::newRow("closing quote sorts after") << "'x' is not a valid date and time"
                                                   << "'x' is not a valid date and time.";
        QTest::newRow("trailing blank") << "Text " << "Text ";
        QTest::newRow("colon sorts after") << "Reason:" << "Reason:.";
        QTest::newRow("empty") << "" << "";
        // Each line is finished on its own, and a later line's first letter is capitalised.
        QTest::newRow("the engine's words after ours")
            << "'/b/x.vdf' is not an address book file\nfile is not a database"
            << "'/b/x.vdf' is not an address book file.\nFile is not a database.";
        QTest::newRow("each part keeps its own stop") << "Refused.\nWhy." << "Refused.\nWhy.";
        // A colon ending an earlier line stays bare and does not capitalise the next line; only
        // the last line gains the stop.
        QTest::newRow("a colon announces what follows") << "Cannot read:\nline 3" << "Cannot read:\nline 3.";
    }
    void errorBoxText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(Platform::errorBoxText(message), shown);
    }

    void guardShowsTheErrorAndEndsTheAction()
    {
        ScriptedPlatform platform;
        bool after = false;
        // The line after the throw can never run; `after` proves the action ended at the throw.
        const bool ok = guarded(nullptr, [&] {
            throw VarnelError(QStringLiteral("Cannot perform this operation on a closed dataset"));
            after = true;
        });
        QVERIFY(!ok);
        QVERIFY(!after);
        // The scripted dialogs log the box's text: the program's name, then the message with its
        // stop added.
        QCOMPARE(platform.dialogs.log,
                 QStringList{"Varnel: Cannot perform this operation on a closed dataset."});
        // An action that throws nothing returns true and shows no box.
        QVERIFY(guarded(nullptr, [] {}));
        QCOMPARE(platform.dialogs.log.size(), 1);
    }
    // File > Printer Setup is the desktop's printer dialog: a choice of
    // printer, closed with OK, from which nothing is printed.
    void printerSetupOffersTheChoiceOfPrinter()
    {
        // With no dialogs set, the calls below open the desktop's real dialogs.
        Platform::setDialogs(nullptr);
        QPrinter printer;
        bool seen = false;
        // Runs once the dialog's modal loop has started; a failing check here only leaves the
        // handler, and `seen` then stays false.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // The printer list is found by its object name.
            QVERIFY(dialog->findChild<QComboBox *>(QStringLiteral("printers")));
            QStringList buttons;
            for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>())
                for (QAbstractButton *b : box->buttons())
                    buttons << b->text();
            QVERIFY2(buttons.contains("OK"), qPrintable(buttons.join(',')));
            // Printing to a file is not offered.
            QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintToFile));
            seen = true;
            // Rejecting closes the dialog, so `printerSetup` returns false.
            dialog->reject();
        });
        QVERIFY(!Platform::dialogs().printerSetup(nullptr, &printer));
        QVERIFY(seen);
    }

    // The desktop's save dialog, answered as a user would: a name typed
    // without an ending gets the ending of the type picked in the dialog.
    void aBareNameTakesTheEndingOfThePickedType_data()
    {
        // A negative count means Down and then Up, ending on the first type again.
        QTest::addColumn<int>("typeDown");     // presses of Down on the type list
        QTest::addColumn<QString>("bareName"); // the request's ending for bare names
        QTest::addColumn<QString>("saved");
        QTest::newRow("first type, the default") << 0 << ""
                                                 << "letter.txt";
        QTest::newRow("Rich Text Format") << 1 << ""
                                          << "letter.rtf";
        QTest::newRow("All Files keeps the default") << 2 << ""
                                                     << "letter.txt";
        // Moving to another type and back keeps the default ending.
        QTest::newRow("back to the first type") << -1 << ""
                                                << "letter.txt";
        // With a bare-name ending of "rtf", a bare name gets ".rtf" on the first type and also
        // after moving there and back.
        QTest::newRow("RTF content, first type") << 0 << "rtf"
                                                 << "letter.rtf";
        QTest::newRow("RTF content, text type picked") << -1 << "rtf"
                                                       << "letter.rtf";
    }
    void aBareNameTakesTheEndingOfThePickedType()
    {
        QFETCH(int, typeDown);
        QFETCH(QString, bareName);
        QFETCH(QString, saved);
        Platform::setDialogs(nullptr);
        QTemporaryDir dir;
        FileDialogRequest r;
        r.caption = QStringLiteral("Save As");
        r.folder = dir.path();
        r.filters = {QStringLiteral("Text Files (*.txt)"),
                     QStringLiteral("Rich Text Format (*.rtf)"), QStringLiteral("All Files (*)")};
        r.defaultSuffix = QStringLiteral("txt");
        r.bareNameSuffix = bareName;
        r.confirmOverwrite = false;
        bool answered = false;
        // Runs inside the save dialog's modal loop; if the dialog or its widgets cannot be found,
        // the handler leaves without setting `answered`, so the test fails.
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!d)
                return;
            auto *types = d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!types || !name) {
                d->reject();
                return;
            }
            if (typeDown < 0) { // there and back again
                QTest::keyClick(types, Qt::Key_Down);
                QTest::keyClick(types, Qt::Key_Up);
            }
            for (int i = 0; i < typeDown; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            name->setText(QStringLiteral("letter"));
            // Return accepts the typed name; if the dialog is still open afterwards, it is
            // rejected so `saveFile` can return.
            QTest::keyClick(name, Qt::Key_Return);
            answered = true;
            if (d->isVisible())
                d->reject();
        });
        const QString chosen = Platform::dialogs().saveFile(nullptr, r);
        QVERIFY(answered);
        QCOMPARE(QFileInfo(chosen).fileName(), saved);
    }

    // What stands at the target before a safe write, and what the write does.
    void safeWrite_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("links");    // SafeWrite::Links
        QTest::addColumn<int>("folders");  // SafeWrite::Folders
        QTest::addColumn<int>("problem");  // SafeWrite::Problem
        QTest::addColumn<bool>("asRoot");  // needs root to give a file away
        // The enums pass through the data table as ints and are cast back in the test.
        const int refuse = int(SafeWrite::Links::Refuse), follow = int(SafeWrite::Links::FollowOwn);
        const int own = int(SafeWrite::Folders::Own), any = int(SafeWrite::Folders::Any);
        using P = SafeWrite::Problem;
        QTest::newRow("new file") << "nothing" << refuse << own << int(P::None) << false;
        QTest::newRow("own file") << "file" << refuse << own << int(P::None) << false;
        // A hard link is not a symbolic link, so it is written like a file of one's own.
        QTest::newRow("hard link") << "hard link" << refuse << own << int(P::None) << false;
        QTest::newRow("link, refused") << "link" << refuse << own << int(P::Link) << false;
        // A link is followed only with `FollowOwn`; `Any` lets the folder check pass.
        QTest::newRow("link, followed") << "link" << follow << any << int(P::None) << false;
        QTest::newRow("dangling link") << "dangling link" << follow << any << int(P::Link) << false;
        QTest::newRow("link to a folder") << "link to folder" << follow << any << int(P::NotAFile) << false;
        // Rows marked for root hand a file, link or folder to the user `nobody`, which only the
        // superuser can do.
        QTest::newRow("another user's file") << "other's file" << refuse << own << int(P::OtherUser) << true;
        QTest::newRow("link to another user's file") << "link to other's" << follow << any << int(P::OtherUser) << true;
        QTest::newRow("another user's link") << "other's link" << follow << any << int(P::OtherUser) << true;
        // With `Own`, a folder of another user is refused; with `Any` the write goes ahead.
        QTest::newRow("another user's folder") << "other's folder" << refuse << own << int(P::OtherUserFolder) << true;
        QTest::newRow("another user's folder, named") << "other's folder" << follow << any << int(P::None) << true;
    }
    void safeWrite()
    {
        QFETCH(QString, setup);
        QFETCH(int, links);
        QFETCH(int, folders);
        QFETCH(int, problem);
        QFETCH(bool, asRoot);
        // Root rows are skipped unless the test runs as the superuser.
        if (asRoot && geteuid() != 0)
            QSKIP("only the superuser can give a file to another user");
        const uid_t nobody = 65534;
        QTemporaryDir dir;
        const QString target = dir.filePath("target"), other = dir.filePath("other");
        auto put = [](const QString &path, const QByteArray &bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        auto contents = [](const QString &path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
        };
        QString path = dir.filePath("file.txt");
        // `other` is the file that links point to; unless a link is followed, its content must
        // stay "keep me".
        put(other, "keep me");
        if (setup == "file" || setup == "other's file") {
            put(path, "old");
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            if (setup == "other's file")
                QCOMPARE(chown(QFile::encodeName(path).constData(), nobody, nobody), 0);
        } else if (setup == "hard link") {
            // The hard link shares `other`'s data, so keeping "keep me" in `other` shows that the
            // write replaced the name rather than writing into the shared file.
            QCOMPARE(link(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
        } else if (setup == "link" || setup == "link to other's" || setup == "other's link") {
            QVERIFY(QFile::link(other, path));
            if (setup == "link to other's")
                QCOMPARE(chown(QFile::encodeName(other).constData(), nobody, nobody), 0);
            if (setup == "other's link")
                QCOMPARE(lchown(QFile::encodeName(path).constData(), nobody, nobody), 0);
        } else if (setup == "dangling link") {
            QVERIFY(QFile::link(dir.filePath("gone"), path));
        } else if (setup == "link to folder") {
            QVERIFY(QFile::link(dir.path(), path));
        } else if (setup == "other's folder") {
            QVERIFY(QDir(dir.path()).mkdir("theirs"));
            QCOMPARE(chown(QFile::encodeName(dir.filePath("theirs")).constData(), nobody, nobody), 0);
            // For this row the target moves inside the other user's folder.
            path = dir.filePath("theirs/file.txt");
        }
        // Taken before the write, so the check after it can tell whether a link was kept or
        // replaced.
        const bool wasLink = QFileInfo(path).isSymLink();

        const SafeWrite::Result r = SafeWrite::write(path, "new", SafeWrite::Links(links),
                                                    SafeWrite::Folders(folders));
        QCOMPARE(int(r.problem), problem);
        // A link is never written through unless followed, and then it stays.
        const bool followed = wasLink && r.ok();
        // A symbolic link is never replaced by a plain file, and no plain file becomes a link.
        QCOMPARE(QFileInfo(path).isSymLink(), wasLink);
        // `other` changes only when the write succeeded through a link.
        QCOMPARE(contents(other), followed ? QByteArray("new") : QByteArray("keep me"));
        if (r.ok()) {
            QCOMPARE(contents(path), QByteArray("new"));
            struct stat st;
            QCOMPARE(stat(QFile::encodeName(path).constData(), &st), 0);
            // Rewriting an existing file keeps its 0600 mode.
            if (setup == "file") // the permissions stay
                QCOMPARE(st.st_mode & 07777, mode_t(0600));
        } else {
            // Every refusal gives a reason, except `NotAFile`, which may give none.
            QVERIFY(!r.reason().isEmpty() || problem == int(SafeWrite::Problem::NotAFile));
            if (setup == "other's file")
                QCOMPARE(contents(path), QByteArray("old"));
        }
        // Nothing is left beside it.
        const QStringList left = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::System | QDir::Hidden);
        // No file whose name contains ".txt." is left in the target's folder after the write.
        for (const QString &name : left)
            QVERIFY2(!name.contains(".txt."), qPrintable(name));
    }

    // A letter is saved where the user's own link points, and the link stays;
    // a link of the user's own to another user's file is refused.
    void letterThroughALink()
    {
        QTemporaryDir dir;
        const QString real = dir.filePath("real.rtf"), link = dir.filePath("letter.rtf");
        {
            QFile f(real);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        QVERIFY(QFile::link(real, link));
        QTextDocument doc;
        doc.setPlainText("Dear Sir");
        // Saving through the link writes the file it points to and leaves the link in place.
        RichTextFile::save(link, doc);
        QVERIFY(QFileInfo(link).isSymLink());
        QTextDocument back;
        RichTextFile::load(real, &back);
        QCOMPARE(back.toPlainText(), QStringLiteral("Dear Sir"));
        // The rest needs root to give `real` to the user `nobody`.
        if (geteuid() != 0)
            return;
        QCOMPARE(chown(QFile::encodeName(real).constData(), 65534, 65534), 0);
        // The save now refuses to write through the link; `errorOf` gives the error's text, which
        // names the link and its owner.
        const QString said = errorOf([&] { RichTextFile::save(link, doc); });
        QVERIFY2(said.startsWith("Cannot create file " + link + ": it belongs to the user "), qPrintable(said));
    }
};

QTEST_MAIN(tst_platform)
#include "tst_platform.moc"
