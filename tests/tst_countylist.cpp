/*
 * Checks how the county list file is found, read, written and reported on: line endings,
 * encodings, unreadable lines, sort order, error messages, links and failed writes. Every test
 * shares one temporary folder, and init deletes its ListFile.txt first, so each test starts with
 * no list file. The data functions feed rows of raw bytes and expected entries into read and
 * unreadableLinesAreNamed. readsWhole is checked next to each read, so the two calls must agree on
 * whether a file was read in full. Helpers such as putFile, fileContents and errorOf come from
 * TestSupport.h.
 */
#include "TestSupport.h"
#include "browse/CountyListFile.h"
#include "platform/ProgramFolder.h"
#include "platform/VarnelError.h"
#include "store/TextOrder.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>


class tst_countylist : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and before every data row.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("ListFile.txt"));
        QFile::remove(m_path);
    }

    void listFileIsInTheProgramFolder()
    {
        // The folder must be set before path() is called, because path() is built from it.
        ProgramFolder::set(m_dir.path());
        QCOMPARE(CountyListFile::path(), m_dir.path() + QStringLiteral("/ListFile.txt"));
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("items");
        const QStringList three{"Tyne", "Avon", "berks"};
        QTest::newRow("CR LF, kept in file order") << QByteArray("Tyne\r\nAvon\r\nberks\r\n") << three;
        QTest::newRow("LF") << QByteArray("Tyne\nAvon\nberks\n") << three;
        QTest::newRow("lone CR") << QByteArray("Tyne\rAvon\rberks\r") << three;
        QTest::newRow("mixed") << QByteArray("Tyne\nAvon\r\nberks\r") << three;
        QTest::newRow("last line without ending") << QByteArray("Tyne\r\nAvon\r\nberks") << three;
        // A CR LF pair is one ending, but LF followed by CR is two, so an empty entry appears
        // between the names.
        QTest::newRow("LF CR is two endings")
            << QByteArray("Tyne\n\rAvon") << QStringList{"Tyne", "", "Avon"};
        QTest::newRow("blank lines are empty entries")
            << QByteArray("\r\nAvon\r\n\r\n") << QStringList{"", "Avon", ""};
        QTest::newRow("one line ending alone") << QByteArray("\r\n") << QStringList{""};
        // An empty file gives no entries at all, while a lone line ending in the row above gives
        // one empty entry.
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("nothing trimmed") << QByteArray(" Kent \t\r\n") << QStringList{" Kent \t"};
        QTest::newRow("UTF-8 with BOM")
            << QByteArray("\xEF\xBB\xBFYnys M\xC3\xB4n\r\nAvon\r\n")
            << QStringList{QString::fromUtf8("Ynys M\xC3\xB4n"), "Avon"};
        // These bytes are not valid UTF-8, so they must be read as Windows-1252 and give the same
        // text as the UTF-8 expected values.
        QTest::newRow("Windows-1252 from an older install")
            << QByteArray("Ynys M\xF4n\r\nCounty \x93X\x94\r\n")
            << QStringList{QString::fromUtf8("Ynys M\xC3\xB4n"),
                           QString::fromUtf8("County \xE2\x80\x9CX\xE2\x80\x9D")};
    }
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, items);
        putFile(m_path, file);
        // The preset text proves that a clean read clears the problem string rather than leaving
        // it untouched.
        QString problem = "<untouched>";
        QCOMPARE(CountyListFile::read(m_path, &problem), items);
        QCOMPARE(problem, QString());
        QVERIFY(CountyListFile::readsWhole(m_path));
    }

    // Nothing is cut short silently: a line that cannot be read is left out
    // and named, and the file counts as not read whole.
    void unreadableLinesAreNamed_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("lines"); // how the message starts; empty: read whole
        auto utf16 = [](const QString &text, bool little) {
            QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
            for (const QChar c : text) {
                // Splits each UTF-16 code unit into two bytes, e.g. 0x00F4 gives hi 0x00 and lo
                // 0xF4; little-endian writes lo first.
                const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
                bytes.append(little ? lo : hi).append(little ? hi : lo);
            }
            return bytes;
        };
        const QString mon = QString::fromUtf8("Ynys M\xC3\xB4n");
        QTest::newRow("NUL inside a line")
            << QByteArray("Avon\r\nBer\0ks\r\nTyne\r\n", 19) << QStringList{"Avon", "Tyne"}
            << "Line 2 of @ could not be read";
        QTest::newRow("UTF-16 little-endian with BOM")
            << utf16("Tyne\r\n" + mon + "\r\n", true) << QStringList{"Tyne", mon} << "";
        QTest::newRow("UTF-16 big-endian with BOM")
            << utf16("Tyne\n" + mon, false) << QStringList{"Tyne", mon} << "";
        QTest::newRow("UTF-16 without BOM")
            << utf16("Tyne\r\nAvon\r\n", true).mid(2) << QStringList{}
            << "Lines 1, 2, 3, 4 and 5 of @ could not be read"; // NULs end lines too
        QTest::newRow("UTF-16, a broken character")
            << utf16(QStringLiteral("Avon\r\nK") + QChar(0xDC00) + "nt\r\nTyne", true)
            << QStringList{"Avon", "Tyne"} << "Line 2 of @ could not be read";
        QTest::newRow("UTF-16 cut in a character")
            << utf16("Avon\r\nTyne", true).chopped(1) << QStringList{"Avon"}
            << "Line 2 of @ could not be read";
        QTest::newRow("many lines")
            << QByteArray("\0\n", 2).repeated(12) + "Kent" << QStringList{"Kent"}
            << "Lines 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 2 more of @ could not be read";
    }
    void unreadableLinesAreNamed()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, items);
        QFETCH(QString, lines);
        putFile(m_path, file);
        QString problem;
        QCOMPARE(CountyListFile::read(m_path, &problem), items);
        lines.replace('@', m_path);
        // An empty expected message means nothing may be reported. Otherwise only the start is
        // compared, since the message can go on after it.
        QVERIFY2(lines.isEmpty() ? problem.isEmpty() : problem.startsWith(lines),
                 qPrintable(problem));
        QCOMPARE(CountyListFile::readsWhole(m_path), lines.isEmpty());
        // Reading a bad file must leave its bytes unchanged.
        QCOMPARE(fileContents(m_path), file);
    }

    void readsWholeWhenThereIsNoFileOrItCannotBeRead()
    {
        // init removed the file, so there is none here.
        QVERIFY(CountyListFile::readsWhole(m_path)); // nothing there to lose
        QDir(m_dir.path()).mkdir("Folder");
        QVERIFY(!CountyListFile::readsWhole(m_dir.filePath("Folder")));
        QVERIFY(!CountyListFile::readsWhole("/dev/null"));
    }

    void writeSortsIgnoringCaseWithCrLf()
    {
        // Duplicates and the empty entry are kept. The empty entry sorts first, and every entry
        // gets CR LF, so the file begins with a bare line ending.
        CountyListFile::write(m_path, {"Tyne", "Avon", "berks", "", "Avon", "avon",
                                       QString::fromUtf8("Ynys M\xC3\xB4n")});
        // English puts the small letter first where the letters are the same.
        QCOMPARE(fileContents(m_path), QByteArray("\r\navon\r\nAvon\r\nAvon\r\nberks\r\nTyne\r\n"
                                              "Ynys M\xC3\xB4n\r\n"));
        // Read back it is the same list, in the written order.
        QCOMPARE(CountyListFile::read(m_path),
                 (QStringList{"", "avon", "Avon", "Avon", "berks", "Tyne",
                              QString::fromUtf8("Ynys M\xC3\xB4n")}));
        // An empty list writes an empty file, with no line ending.
        CountyListFile::write(m_path, {});
        QCOMPARE(fileContents(m_path), QByteArray());
    }

    // The list is in the grid's order: accented and stroked letters among
    // their plain forms, not after Z.
    void sortsAsTheGridDoes()
    {
        const QString ile = QString::fromUtf8("\xC3\x8Ele-de-France");
        const QString lodz = QString::fromUtf8("\xC5\x81\xC3\xB3" "dzkie");
        const QStringList sorted =
            CountyListFile::sorted({"Worcestershire", lodz, "Kent", ile, "Avon", "lincs", "Hampshire"});
        QCOMPARE(sorted, (QStringList{"Avon", "Hampshire", ile, "Kent", "lincs", lodz, "Worcestershire"}));
        // Each neighbouring pair must compare strictly lower, so the list order matches
        // TextOrder::compare with no ties among these names.
        for (int i = 0; i + 1 < sorted.size(); ++i)
            QVERIFY(TextOrder::compare(sorted.at(i), sorted.at(i + 1)) < 0);
    }

    void errors_data()
    {
        QTest::addColumn<bool>("writing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("read, no file") << false << "ListFile.txt" << "Cannot open file @/ListFile.txt";
        QTest::newRow("read, a folder") << false << "Folder" << "Cannot open file @/Folder";
        QTest::newRow("write, folder missing")
            << true << "gone/ListFile.txt" << "Cannot create file @/gone/ListFile.txt";
        QTest::newRow("write, a folder") << true << "Folder" << "Cannot create file @/Folder";
    }
    void errors()
    {
        QFETCH(bool, writing);
        QFETCH(QString, name);
        QFETCH(QString, message);
        // Made for every row; the "a folder" rows then name it as the path.
        QDir(m_dir.path()).mkdir("Folder");
        const QString path = m_dir.filePath(name);
        // '@' stands for the temporary folder in the expected messages.
        message.replace('@', m_dir.path());
        if (writing)
            QCOMPARE(errorOf([&] { CountyListFile::write(path, {"Avon"}); }), message);
        else
            QCOMPARE(errorOf([&] { CountyListFile::read(path); }), message);
    }

    // The list is never written through a link in its place: the link's
    // target stays as it was, and the message says why.
    void linkIsNotWrittenThrough()
    {
        const QString other = m_dir.filePath("elsewhere.txt");
        putFile(other, "Avon\r\n");
        // Makes m_path a symbolic link to the other file; reading then follows the link.
        QVERIFY(QFile::link(other, m_path));
        QCOMPARE(CountyListFile::read(m_path), QStringList{"Avon"});
        const QString said = errorOf([&] { CountyListFile::write(m_path, {"Avon", "Tyne"}); });
        QVERIFY2(said.startsWith("Cannot create file " + m_path + ": it is a link to " + other),
                 qPrintable(said));
        // The target keeps its old bytes, and the link itself stays in place.
        QCOMPARE(fileContents(other), QByteArray("Avon\r\n"));
        QVERIFY(QFileInfo(m_path).isSymLink());
        QFile::remove(m_path);
        QFile::remove(other);
    }

    // A disk that fills up while the list is written keeps the old list.
    void failedWriteKeepsTheOldList()
    {
        const QByteArray old = "Avon\r\nTyne\r\n";
        putFile(m_path, old);
        QStringList many;
        for (int i = 0; i < 1000; ++i)
            many << QStringLiteral("County %1").arg(i);
        {
            // The limit lives only inside this block, so the checks after it run without it. 1000
            // lines need 10×10 + 90×11 + 900×12 = 11890 bytes, far over 4000.
            const FileSizeLimit limit(4000);
            QCOMPARE(errorOf([&] { CountyListFile::write(m_path, many); }),
                     "Cannot create file " + m_path);
        }
        QCOMPARE(fileContents(m_path), old);
        // Only the list file remains, so a failed write leaves no other file behind in the folder.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"ListFile.txt"});
    }

    // The list shipped beside the program is exactly what the program itself
    // would write: sorted, CR LF, each name fitting the 20-character field.
    void shippedListIsInTheProgramsOwnForm()
    {
        // VARNEL_PROGRAM_DIR is given to the test at build time.
        const QString shipped = QStringLiteral(VARNEL_PROGRAM_DIR "/ListFile.txt");
        const QStringList items = CountyListFile::read(shipped);
        QVERIFY2(items.size() >= 80, qPrintable(QString::number(items.size())));
        for (const QString &item : items)
            QVERIFY2(!item.trimmed().isEmpty() && item.size() <= 20 && item == item.trimmed(),
                     qPrintable(item));
        // A set of the same size means no entry appears twice.
        QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), items.size());
        QVERIFY(items.contains("Antrim") && items.contains("Avon"));
        CountyListFile::write(m_path, items);
        // Writing the entries back must give identical bytes, so the shipped file is already
        // sorted and uses CR LF.
        QCOMPARE(fileContents(m_path), fileContents(shipped));
    }

private:
    // One folder for the whole test object, so files made by one test stay unless a test removes
    // them.
    QTemporaryDir m_dir;
    QString m_path;
};

// Builds main, which runs each private slot as a test.
QTEST_MAIN(tst_countylist)
#include "tst_countylist.moc"
