/*
 * Tests CopyWholeFile against a 20000-byte patterned source that init writes into a new temporary
 * folder before every test. Each test copies the file, then checks the copy's bytes or the exact
 * error message, and confirms the source and any unrelated paths are left as they were. The cases
 * cover sizes around the block edge, overwriting, folders as destinations, relative paths,
 * refusals to open or create, and write or read failures partway through. cleanup puts the working
 * folder back after each test, because one test changes it.
 */
#include "TestSupport.h"
#include "platform/VarnelError.h"
#include "store/FmxUtils.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Bytes that differ from block to block, so a block copied twice or skipped shows.
QByteArray pattern(int size)
{
    // Qt::Uninitialized skips the fill, since the loop below sets every byte anyway.
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + i / 8192) & 0xff);
    return b;
}

} // namespace

class tst_files : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Each test gets a new, empty folder. Resetting destroys the previous QTemporaryDir, which
        // deletes that folder and everything in it.
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        m_source = m_dir->filePath(QStringLiteral("Varnel.vdf"));
        putFile(m_source, pattern(20000));
    }
    // Only relativeDestinationIsTakenFromTheCurrentFolder changes the working folder, but
    // restoring it after every test keeps the later tests independent of test order.
    void cleanup() { QDir::setCurrent(m_startFolder); }

    // Sizes round the 8192-byte block, where a copy loop goes wrong.
    void copiesEveryByte_data()
    {
        QTest::addColumn<int>("size");
        // The sizes are 0 (empty), one short of a block, exactly one block, one over, two blocks,
        // and 100000, which is 12 full blocks plus 1696 bytes.
        for (int size : {0, 1, 8191, 8192, 8193, 16384, 100000})
            QTest::addRow("%d bytes", size) << size;
    }
    void copiesEveryByte()
    {
        QFETCH(int, size);
        // Overwrites the 20000-byte source from init with a file of this row's size.
        putFile(m_source, pattern(size));
        const QString copy = m_dir->filePath(QStringLiteral("Copy.vdf"));
        CopyWholeFile(m_source, copy);
        QCOMPARE(fileContents(copy), pattern(size));
        // The source is checked too, so a copy that damaged its input would fail.
        QCOMPARE(fileContents(m_source), pattern(size));
    }

    void replacesAnExistingFile()
    {
        const QString copy = m_dir->filePath(QStringLiteral("Old.vdf"));
        // The old file (50000 bytes) is longer than the source, so if the copy did not truncate
        // it, a leftover tail of 'o' bytes would break the comparison.
        putFile(copy, QByteArray(50000, 'o'));
        CopyWholeFile(m_source, copy);
        QCOMPARE(fileContents(copy), pattern(20000));
    }

    void folderAsDestinationTakesTheSourceName_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("no separator") << "";
        QTest::newRow("ends with separator") << "/";
    }
    void folderAsDestinationTakesTheSourceName()
    {
        QFETCH(QString, suffix);
        QVERIFY(QDir(m_dir->path()).mkdir("Backup"));
        // In both rows the destination names an existing folder, and the copy must land inside it
        // under the source's name.
        CopyWholeFile(m_source, m_dir->filePath("Backup") + suffix);
        QCOMPARE(fileContents(m_dir->filePath("Backup/Varnel.vdf")), pattern(20000));
    }

    void relativeDestinationIsTakenFromTheCurrentFolder()
    {
        QVERIFY(QDir(m_dir->path()).mkdir("work"));
        // From here on, relative paths resolve against the work folder.
        QVERIFY(QDir::setCurrent(m_dir->filePath("work")));
        CopyWholeFile(m_source, QStringLiteral("../Mine.vdf"));
        QCOMPARE(fileContents(m_dir->filePath("Mine.vdf")), pattern(20000));
        QCOMPARE(errorOf([] { CopyWholeFile(QStringLiteral("gone.vdf"), QStringLiteral("x.vdf")); }),
                 QStringLiteral("Cannot open file gone.vdf")); // as passed, not expanded
        // Unlike the open error, the create error reports the destination resolved against the
        // current folder.
        QCOMPARE(errorOf([&] { CopyWholeFile(m_source, QStringLiteral("no/x.vdf")); }),
                 "Cannot create file " + m_dir->filePath("work/no/x.vdf")); // expanded
        // A create that failed leaves no file behind.
        QVERIFY(!QFileInfo::exists(m_dir->filePath("work/x.vdf")));
    }

    // In these rows "@" stands for the scratch folder, made afresh for each row.
    void cannotOpenOrCreate_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("message");
        QTest::newRow("source missing")
            << "@/None.vdf" << "@/Copy.vdf" << "Cannot open file @/None.vdf";
        QTest::newRow("source is a folder") << "@" << "@/Copy.vdf" << "Cannot open file @";
        QTest::newRow("destination folder missing")
            << "@/Varnel.vdf" << "@/none/Copy.vdf" << "Cannot create file @/none/Copy.vdf";
        QTest::newRow("copy into its own folder is the file itself")
            << "@/Varnel.vdf" << "@" << "Cannot create file @/Varnel.vdf";
        QTest::newRow("the file itself by another spelling")
            << "@/Varnel.vdf" << "@/./x/../Varnel.vdf" << "Cannot create file @/Varnel.vdf";
        QTest::newRow("a hard link to the file itself")
            << "@/Varnel.vdf" << "@/Link.vdf" << "Cannot create file @/Link.vdf";
    }
    void cannotOpenOrCreate()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(QString, message);
        const QString d = m_dir->path();
        // The same scratch path goes into the source, the destination and the expected message, so
        // each row compares real paths.
        source.replace('@', d);
        destination.replace('@', d);
        message.replace('@', d);
        // The hard link is made in every row, and POSIX link returns 0 on success. Only the last
        // row uses it as the destination.
        QCOMPARE(link(QFile::encodeName(m_source), QFile::encodeName(m_dir->filePath("Link.vdf"))),
                 0);
        QCOMPARE(errorOf([&] { CopyWholeFile(source, destination); }), message);
        QCOMPARE(fileContents(m_source), pattern(20000));
        // Whatever the row, no Copy.vdf may appear in the scratch folder.
        QVERIFY(!QFileInfo::exists(m_dir->filePath("Copy.vdf")));
    }

    // The disk fills up in the middle of the copy: the half-written copy goes,
    // the source stays.
    void writeFailureRemovesThePartialCopy()
    {
        const QString copy = m_dir->filePath(QStringLiteral("Copy.vdf"));
        QString message;
        {
            // The cap is 10000 bytes, half the 20000-byte source, so the copy fails partway. The
            // inner block ends the limit object's life before the checks read any files.
            const FileSizeLimit limit(10000);
            message = errorOf([&] { CopyWholeFile(m_source, copy); });
        }
        // The system's reason text follows the path after a colon.
        QCOMPARE(message, "Cannot write file " + copy + ": File too large");
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(fileContents(m_source), pattern(20000));
    }

    void writeFailureOnADeviceLeavesTheDevice()
    {
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("this system has no /dev/full");
        // Every write to /dev/full fails with "No space left on device", while opening it
        // succeeds.
        QCOMPARE(errorOf([&] { CopyWholeFile(m_source, "/dev/full"); }),
                 QStringLiteral("Cannot write file /dev/full: No space left on device"));
        struct stat s {};
        QCOMPARE(stat("/dev/full", &s), 0);
        // The path must still be a character device: the failure cleanup must not delete it or
        // replace it with a regular file.
        QVERIFY(S_ISCHR(s.st_mode));
        QCOMPARE(fileContents(m_source), pattern(20000));
    }

    void readFailureRemovesThePartialCopy()
    {
        // The first page of a process's memory is never mapped, so reading
        // this file from its start fails after it opened fine.
        const QString copy = m_dir->filePath(QStringLiteral("Copy.vdf"));
        // Only the prefix is fixed; the reason text after the colon is not compared.
        QCOMPARE(errorOf([&] { CopyWholeFile("/proc/self/mem", copy); })
                     .startsWith("Cannot read file /proc/self/mem: "),
                 true);
        QVERIFY(!QFileInfo::exists(copy));
    }

private:
    // Held by pointer so init can swap in a new folder for each test.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_source;
    // Captured when the test object is built, before any test changes the working folder.
    const QString m_startFolder = QDir::currentPath();
};

QTEST_MAIN(tst_files)
#include "tst_files.moc"
