/*
 * Tests IniFile, the reader and writer of the program's settings, and the start-up sweep of
 * temporary files it can leave. Each test builds a settings file byte for byte with putFile, calls
 * readInteger, readBool, writeInteger or writeBool, and checks the result or the exact bytes left
 * on disk with fileContents. The tests expect every call to go back to the file itself, so several
 * IniFile objects on one path agree. They also expect a write to change only its one value, keep
 * the file's line endings and BOM, and fail whole when the path, its owner or the disk will not
 * allow it. m_dir and m_path are shared by all slots, and init clears the path before each one.
 */
#include "TestSupport.h"
#include "platform/IniFile.h"
#include "app/VarnelApp.h"
#include "platform/ProgramFolder.h"
#include "platform/VarnelError.h"

#include <QApplication>
#include <QDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>


class tst_settings : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before every test slot; removing the file there means each test starts
    // with no settings file, while m_dir lives as long as the test object and so is shared by all
    // slots.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The file name is the one settingsFileIsInTheProgramFolder expects settingsPath to give,
        // so every test works on a file named as the program's own.
        m_path = m_dir.filePath(QStringLiteral("VarnIni.ini"));
        QFile::remove(m_path);
    }

    void settingsFileIsInTheProgramFolder()
    {
        // ProgramFolder::set is process-wide state; settingsPath is that folder joined with the
        // fixed name, so "/tmp/x" gives "/tmp/x/VarnIni.ini".
        ProgramFolder::set(m_dir.path());
        QCOMPARE(IniFile::settingsPath(), m_dir.path() + QStringLiteral("/VarnIni.ini"));
    }

    // A value is read whole or not at all: every row expecting -7 gets the default passed to
    // readInteger. For example "12px" gives -7 rather than 12, "2147483648", one past the largest
    // int, gives -7 rather than a wrapped number, and "1F" is refused because hex is taken only
    // after a 0x or 0X prefix. Blanks around the value are dropped before reading.
    void readInteger_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("decimal") << QByteArray("1234") << 1234;
        QTest::newRow("negative, a window left of the main screen") << QByteArray("-1280") << -1280;
        QTest::newRow("hex 0x") << QByteArray("0x1F") << 31;
        QTest::newRow("hex 0X lower digits") << QByteArray("0X1f") << 31;
        QTest::newRow("blanks round the value") << QByteArray("  42 ") << 42;
        QTest::newRow("largest int") << QByteArray("2147483647") << 2147483647;
        QTest::newRow("empty") << QByteArray("") << -7;
        QTest::newRow("word") << QByteArray("yes") << -7;
        QTest::newRow("trailing text") << QByteArray("12px") << -7;
        QTest::newRow("hex prefix alone") << QByteArray("0x") << -7;
        QTest::newRow("hex digits without prefix") << QByteArray("1F") << -7;
        QTest::newRow("fraction") << QByteArray("1.5") << -7;
        QTest::newRow("beyond int") << QByteArray("2147483648") << -7;
        QTest::newRow("two signs") << QByteArray("--3") << -7;
    }
    void readInteger()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, expected);
        // The value is spliced into the file as raw bytes, so blanks and empty text reach the
        // parser unchanged.
        putFile(m_path, "[MainForm]\r\nTop=" + value + "\r\n");
        // A new IniFile for each row; -7 differs from every accepted value in the table, so a
        // default can never be mistaken for a parsed number.
        QCOMPARE(IniFile(m_path).readInteger("MainForm", "Top", -7), expected);
    }

    // A boolean is read as an integer first: any nonzero number is true, zero in any spelling
    // (0x0) is false, and text that is no number gives the default. The two "yes" rows try both
    // defaults to show that the default itself comes back, not a fixed answer.
    void readBool_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("expected");
        QTest::newRow("1") << QByteArray("1") << false << true;
        QTest::newRow("0") << QByteArray("0") << true << false;
        QTest::newRow("any other number is true") << QByteArray("-2") << false << true;
        QTest::newRow("0x0 is false") << QByteArray("0x0") << true << false;
        QTest::newRow("yes gives the default true") << QByteArray("yes") << true << true;
        QTest::newRow("yes gives the default false") << QByteArray("yes") << false << false;
        QTest::newRow("empty gives the default") << QByteArray("") << true << true;
    }
    void readBool()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, defaultValue);
        QFETCH(bool, expected);
        putFile(m_path, "[Options]\r\nChecked=" + value + "\r\n");
        QCOMPARE(IniFile(m_path).readBool("Options", "Checked", defaultValue), expected);
    }

    void missingPiecesGiveTheDefault()
    {
        // One IniFile serves the whole test while the file is missing, then written, then emptied,
        // so each read must look at the file as it is at that moment.
        IniFile ini(m_path);
        QCOMPARE(ini.readInteger("MainForm", "Status", 5), 5); // no file
        QCOMPARE(ini.readBool("Options", "Show Form", true), true);
        // "Top=1" stands before any section header and "Top=3" in another section, so neither
        // counts as MainForm's Top.
        putFile(m_path, "Top=1\r\n[MainForm]\r\nLeft=2\r\n[Other]\r\nTop=3\r\n");
        QCOMPARE(ini.readInteger("MainForm", "Top", 5), 5);  // only in another section
        QCOMPARE(ini.readInteger("FormView", "Left", 5), 5); // no such section
        putFile(m_path, "");
        QCOMPARE(ini.readInteger("MainForm", "Left", 5), 5);
    }

    void namesMatchWithoutCaseAndKeepInnerBlanks()
    {
        // Section and key names are trimmed and matched without regard to case, but blanks inside
        // a name count: "show form" matches "Show Form" while "ShowForm" falls back to the
        // default. The ";" line is a comment, and the two DBGrid headers differ only in case, so
        // they name one section.
        putFile(m_path, "; kept by hand\r\n[ OPTIONS ]\r\n  show form = 0\r\nchecked=0\r\n"
                    "[dbgrid]\r\nWSURNAME=88\r\n[DBGrid]\r\nWSurname=99\r\n");
        const IniFile ini(m_path);
        QCOMPARE(ini.readBool("Options", "Show Form", true), false);
        QCOMPARE(ini.readBool("Options", "Checked", true), false);
        QCOMPARE(ini.readBool("Options", "ShowForm", true), true);
        // Of two sections of one name the first is the one read and written.
        QCOMPARE(ini.readInteger("DBGrid", "WSurname", 0), 88);
    }

    void readsFilesWithBomAndAnyLineEnding_data()
    {
        QTest::addColumn<QByteArray>("file");
        // The three rows hold the same settings; the LF row also lacks an ending on its last line
        // and the BOM row starts with the byte-order mark, and each must still read as 3 and 9.
        QTest::newRow("CR LF") << QByteArray("[FormView]\r\nStatus=3\r\nTop=9\r\n");
        QTest::newRow("LF") << QByteArray("[FormView]\nStatus=3\nTop=9");
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF[FormView]\r\nStatus=3\r\nTop=9\r\n");
    }
    void readsFilesWithBomAndAnyLineEnding()
    {
        QFETCH(QByteArray, file);
        putFile(m_path, file);
        const IniFile ini(m_path);
        QCOMPARE(ini.readInteger("FormView", "Status", 0), 3);
        QCOMPARE(ini.readInteger("FormView", "Top", 0), 9);
    }

    void firstWriteCreatesTheFileWithCrLf()
    {
        // With no file, the first write makes it; sections appear in the order first written, keys
        // follow in the order written, and every line ends in CRLF.
        IniFile ini(m_path);
        ini.writeBool("Options", "Show Form", false);
        ini.writeBool("Options", "Checked", true);
        ini.writeInteger("MainForm", "Left", -20);
        QCOMPARE(fileContents(m_path),
                 QByteArray("[Options]\r\nShow Form=0\r\nChecked=1\r\n[MainForm]\r\nLeft=-20\r\n"));
    }

    // Writing a key touches its own value and nothing else of the file.
    void writeKeepsEverythingElse_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("after");

        // Shared by the first three rows: a comment line, a key with blanks around the equals sign
        // and after the value, a key with a text value, and a blank line that ends the section.
        const QByteArray file = "; Varnel settings\r\n"
                                "[Options]\r\n"
                                "Checked=1\r\n"
                                "Show Form = 1 \r\n"
                                "Colour=blue\r\n"
                                "\r\n"
                                "[MainForm]\r\n"
                                "Status=3\r\n";
        // Section and key are given in other cases and still found; everything up to and including
        // the equals sign stays as the file spells it and everything after it is replaced,
        // trailing blank too, so "Show Form = 1 " becomes "Show Form =640".
        QTest::newRow("value replaced in place, spelling of the file kept")
            << file << "options" << "SHOW FORM"
            << QByteArray(file).replace("Show Form = 1 ", "Show Form =640");
        // A new key goes after the last key of its section, before the blank line that follows it.
        QTest::newRow("missing key goes to the end of its section")
            << file << "Options" << "Top"
            << QByteArray(file).replace("Colour=blue\r\n", "Colour=blue\r\nTop=640\r\n");
        QTest::newRow("missing section goes to the end of the file")
            << file << "DBGrid" << "WTown" << file + "[DBGrid]\r\nWTown=640\r\n";
        // This file uses LF only, so the new line ends in LF as well.
        QTest::newRow("LF endings kept")
            << QByteArray("[MainForm]\nTop=1\n[DBGrid]\nWTel=5\n") << "MainForm" << "Left"
            << QByteArray("[MainForm]\nTop=1\nLeft=640\n[DBGrid]\nWTel=5\n");
        QTest::newRow("BOM kept")
            << QByteArray("\xEF\xBB\xBF[MainForm]\r\nTop=1\r\n") << "MainForm" << "Top"
            << QByteArray("\xEF\xBB\xBF[MainForm]\r\nTop=640\r\n");
        // The last line first gets a CRLF ending, then the new line follows with CRLF of its own.
        QTest::newRow("no ending on the last line")
            << QByteArray("[MainForm]\r\nTop=1") << "MainForm" << "Width"
            << QByteArray("[MainForm]\r\nTop=1\r\nWidth=640\r\n");
        // A header with no ending and no keys: the file's LF ends both the header and the new key.
        QTest::newRow("header is the last line")
            << QByteArray("[A]\nx=1\n[MainForm]") << "MainForm" << "Width"
            << QByteArray("[A]\nx=1\n[MainForm]\nWidth=640\n");
        QTest::newRow("empty value filled")
            << QByteArray("[MainForm]\r\nTop=\r\n") << "MainForm" << "Top"
            << QByteArray("[MainForm]\r\nTop=640\r\n");
    }
    void writeKeepsEverythingElse()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QByteArray, after);
        putFile(m_path, before);
        IniFile ini(m_path);
        // Every row writes 640 so that the expected bytes in the data rows can spell the value
        // out.
        ini.writeInteger(section, key, 640);
        QCOMPARE(fileContents(m_path), after);
        // Reading back through the same object proves the written line is the one a read finds.
        QCOMPARE(ini.readInteger(section, key, 0), 640);
    }

    // Two windows, or two running copies, each with its own IniFile: every
    // read sees the latest write of any of them and any change made by hand.
    void everyReadSeesTheFileAsItIsNow()
    {
        // card only writes and form only reads; form is const, so a read needs no change to the
        // object.
        IniFile card(m_path);
        const IniFile form(m_path);
        QCOMPARE(form.readInteger("FormView", "Status", 0), 0);
        card.writeInteger("FormView", "Status", 2);
        QCOMPARE(form.readInteger("FormView", "Status", 0), 2);
        putFile(m_path, "[FormView]\r\nStatus=1\r\n");
        QCOMPARE(form.readInteger("FormView", "Status", 0), 1);
        // Once the file is gone the read gives the default again, not the last value it saw.
        QFile::remove(m_path);
        QCOMPARE(form.readInteger("FormView", "Status", 0), 0);
    }

    void refusedWriteRaisesUnableToWrite_data()
    {
        QTest::addColumn<QString>("path");
        // A missing folder and a path that is itself a folder; neither can be opened as a file for
        // writing.
        QTest::newRow("folder missing") << QStringLiteral("/no/such/folder/VarnIni.ini");
        QTest::newRow("the path is a folder") << m_dir.path();
    }
    void refusedWriteRaisesUnableToWrite()
    {
        QFETCH(QString, path);
        // Constructing an IniFile for such a path raises nothing; only the write does.
        IniFile ini(path);
        try {
            ini.writeBool("Options", "Checked", false);
            QFAIL("the write was not refused");
        } catch (const VarnelError &e) {
            // For these two paths the message is exactly "Unable to write to " and the path, with
            // no reason after it.
            QCOMPARE(e.message(), "Unable to write to " + path);
        }
    }

    // The settings are never written through a link in their place, nor into
    // a file or folder of another user (a root shell that kept a user's HOME).
    void notWrittenThroughLinksOrForOthers_data()
    {
        // reason is the text expected right after the path in the message; "@other" is replaced
        // with the path of the linked file, and the two owner rows end where the owner's name
        // would begin, since that name is not checked.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a link") << "link" << ": it is a link to @other";
        QTest::newRow("another user's file") << "other's file" << ": it belongs to the user ";
        QTest::newRow("another user's folder") << "other's folder" << ": its folder belongs to the user ";
    }
    void notWrittenThroughLinksOrForOthers()
    {
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        // Only the link case can run as any user; handing a file or folder to another user with
        // chown needs the superuser.
        if (setup != "link" && geteuid() != 0)
            QSKIP("only the superuser can give a file to another user");
        // A file in the temporary folder with a line in the layout of a system password file; it
        // is the target that must stay unchanged.
        const QString other = m_dir.filePath("passwd");
        putFile(other, "root:x:0:0:root:/root:/bin/bash\n");
        QString path = m_path;
        if (setup == "link") {
            // The settings path becomes a symbolic link to that file.
            QVERIFY(QFile::link(other, m_path));
        } else if (setup == "other's file") {
            putFile(m_path, "[Options]\r\nChecked=1\r\n");
            // The file is given to user and group 65534, which differ from the superuser this case
            // runs as.
            QCOMPARE(chown(QFile::encodeName(m_path).constData(), 65534, 65534), 0);
        } else {
            QVERIFY(QDir(m_dir.path()).mkpath("theirs"));
            QCOMPARE(chown(QFile::encodeName(m_dir.filePath("theirs")).constData(), 65534, 65534), 0);
            // In the folder case the settings file does not exist yet and would have to be made
            // inside a folder owned by another user.
            path = m_dir.filePath("theirs/VarnIni.ini");
        }
        const QByteArray before = fileContents(path);
        IniFile ini(path);
        try {
            ini.writeInteger("MainForm", "Status", 1);
            QFAIL("the write was not refused");
        } catch (const VarnelError &e) {
            QVERIFY2(e.message().startsWith("Unable to write to " + path +
                                            QString(reason).replace("@other", other)),
                     qPrintable(e.message()));
        }
        // The linked target and the settings path keep their bytes, and in the link case the link
        // is still a link rather than replaced by a new file.
        QCOMPARE(fileContents(other), QByteArray("root:x:0:0:root:/root:/bin/bash\n"));
        QCOMPARE(fileContents(path), before);
        QCOMPARE(QFileInfo(path).isSymLink(), setup == "link");
        // failedWriteLeavesTheOldFile later expects VarnIni.ini to be the only file in this shared
        // folder, so both files are removed here.
        QFile::remove(m_path);
        QFile::remove(other);
    }

    void readOnlyFileIsNotReplaced()
    {
        if (geteuid() == 0)
            QSKIP("the superuser may write to read-only files");
        putFile(m_path, "[Options]\r\nChecked=1\r\n");
        // Only the owner's read permission is left; the skip above keeps the superuser, who could
        // write anyway, out of this test.
        QFile::setPermissions(m_path, QFile::ReadOwner);
        IniFile ini(m_path);
        QVERIFY_THROWS_EXCEPTION(VarnelError, ini.writeBool("Options", "Checked", false));
        // Write permission comes back before the check, so the folder is left as other tests
        // expect; the bytes must still be those from before the refused write.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(fileContents(m_path), QByteArray("[Options]\r\nChecked=1\r\n"));
    }

    // A disk that fills up during the write must leave the old settings whole.
    void failedWriteLeavesTheOldFile()
    {
        QByteArray before = "[Options]\r\nChecked=1\r\n[DBGrid]\r\n";
        while (before.size() < 4000)
            before += "Comment=" + QByteArray(60, 'x') + "\r\n";
        putFile(m_path, before);
        IniFile ini(m_path);
        {
            // While limit lives, files may grow to 2000 bytes only, less than the 4022 that
            // rewriting this file needs, so the write fails part way.
            const FileSizeLimit limit(2000);
            QVERIFY_THROWS_EXCEPTION(VarnelError, ini.writeBool("Options", "Checked", false));
        }
        QCOMPARE(fileContents(m_path), before);
        // Besides the old bytes, no temporary file may be left in the folder.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"VarnIni.ini"});
    }

    // A write cut short when the program was killed leaves its temporary file
    // beside the settings; the next start removes those of the program's own
    // pattern that are older than the run, and nothing else.
    void staleTemporariesAreRemovedAtStart()
    {
        ScratchProgramFolder folder;
        putFile(folder.file("VarnIni.ini"), RunningProgram::quietStart());
        // An hour before now, so these files are older than the run that starts below.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-3600);
        // Stale names: the settings file's exact name, a dot, and six letters or digits in any
        // case.
        const QStringList stale{"VarnIni.ini.aB3dE9", "VarnIni.ini.ZZZZZZ", "VarnIni.ini.000000"};
        // Each kept name breaks that pattern in one way: seven characters, an underscore, three or
        // five characters, another base name, the base name in other case, or a further suffix;
        // "Fresh1" fits the pattern but is dated a minute ahead, newer than the run.
        const QStringList kept{"VarnIni.ini.bak123x",    "VarnIni.ini.ab_de1",
                               "VarnIni.ini.abc",        "VarnIni.ini.aB3dE",
                               "ListFile.txt.aB3dE9",    "varnini.ini.aB3dE9",
                               "VarnIni.ini.aB3dE9.txt", "VarnIni.ini.Fresh1"};
        for (const QString &name : stale + kept) {
            QFile f(folder.file(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Options]\r\n");
            f.flush(); // so that closing writes nothing after the time is set
            // One written by another copy of the program while this one starts.
            QVERIFY(f.setFileTime(name.endsWith("Fresh1") ? QDateTime::currentDateTime().addSecs(60)
                                                          : before,
                                  QFileDevice::FileModificationTime));
        }
        // A folder whose name fits the pattern must survive too; only files of that pattern are
        // removed.
        QVERIFY(QDir(folder.path()).mkdir("VarnIni.ini.Dir123"));

        {
            // The start runs inside this block so that VarnelApp and ScriptedPlatform are
            // destroyed before the folder is listed; processEvents first lets work queued during
            // start-up run.
            ScriptedPlatform platform;
            ProgramFolder::set(folder.path());
            VarnelApp program;
            QApplication::processEvents();
        }
        // The two patterns cover every name made above, the folder included.
        QStringList left =
            QDir(folder.path())
                .entryList({"*.ini*", "*.txt.*"}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        QStringList expected = kept + QStringList{"VarnIni.ini", "VarnIni.ini.Dir123"};
        // Both lists are sorted because entryList order need not match the order written here;
        // joining them shows any difference on one line.
        left.sort();
        expected.sort();
        QCOMPARE(left.join(' '), expected.join(' '));
    }

private:
    // One temporary folder for every test, removed with the test object.
    QTemporaryDir m_dir;
    QString m_path;
};

// QTEST_MAIN makes the application object and runs the private slots in declaration order.
QTEST_MAIN(tst_settings)
#include "tst_settings.moc"
