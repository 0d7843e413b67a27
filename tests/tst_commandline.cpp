// The three programs as a shell user meets them: --help and --version
// everywhere (the window program's without a display), "-" for standard input
// and output, --quiet, and the exit codes 0, 1 and 2.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Ends in a slash, so the program's name is simply appended to it.
const QString kBin = QStringLiteral(VARNEL_PROGRAM_DIR "/");

// The outcome of one run. Code stays -1 when the program did not start within ten seconds, did not
// finish within a minute, or ended by a crash, so none of these can pass for exit code 0, 1 or 2.
struct Run
{
    int code = -1;
    QByteArray out, err;
};

// Runs a program from `dir` with `input` on its standard input. `noDisplay`
// takes every way to a screen away, as on a terminal logged in remotely.
Run run(const QString &program, const QStringList &args, const QByteArray &input = {},
        const QString &dir = QDir::tempPath(), bool noDisplay = false)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // As in a desktop session: Qt says so on standard error where it is unset.
    static const QTemporaryDir runtime;
    // The static directory is made at the first call and then serves every later run, for as long
    // as the test program lives.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (noDisplay) {
        // QT_QPA_PLATFORM goes too, so Qt cannot be pointed at a platform that needs no screen.
        for (const char *v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(v));
    }
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir);
    p.start(kBin + program, args);
    if (!p.waitForStarted(10000))
        return {};
    // Closing the write channel even when the input is empty gives the program end of file, so one
    // that reads "-" never waits for more.
    p.write(input);
    p.closeWriteChannel();
    // A run that hangs is killed and reaped before returning, so no child outlives its test.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// One vCard 3.0 with CRLF line ends, whose surname starts with Q so that "--letter Q" selects it.
const QByteArray kCard = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Quennell;Orla;;;\r\nFN:Orla Quennell\r\n"
                         "TEL;TYPE=HOME:01632 960111\r\nEND:VCARD\r\n";
} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void helpAndVersion_data();
    void helpAndVersion();
    void badUsage_data();
    void badUsage();
    void bookThroughStandardStreams();
    void quietImport();
    void printToStandardOutput();
    void progressLineOnATerminal_data();
    void progressLineOnATerminal();
};

void TestCommandLine::helpAndVersion_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("says");
    // Each program gets three rows, nine in all. For example, varnel-book --version must print
    // "varnel-book", a space and VARNEL_VERSION.
    for (const char *program : {"varnel", "varnel-book", "varnel-print"}) {
        for (const char *option : {"--help", "-h"})
            QTest::addRow("%s %s", program, option) << program << option << QByteArray("Usage");
        QTest::addRow("%s --version", program)
            << program << "--version" << QByteArray(program) + " " + QByteArray(VARNEL_VERSION);
    }
}

void TestCommandLine::helpAndVersion()
{
    QFETCH(QString, program);
    QFETCH(QString, option);
    QFETCH(QByteArray, says);
    // Every program answers without a display, the window program included.
    const Run r = run(program, {option}, {}, QDir::tempPath(), true);
    QVERIFY2(r.code == 0, r.err.constData());
    QVERIFY2(r.out.contains(says), r.out.constData());
    // An empty standard error also shows that the XDG_RUNTIME_DIR set in run() keeps Qt quiet.
    QVERIFY2(r.err.isEmpty(), r.err.constData());
}

void TestCommandLine::badUsage_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("varnel-book unknown option") << "varnel-book" << QStringList{"export", "a.vdf", "-", "--loud"};
    // Convert cannot read its source from "-"; asking it to is a usage error, not a bad file.
    QTest::newRow("varnel-book convert from stdin") << "varnel-book" << QStringList{"convert", "-", "b.vdf"};
    QTest::newRow("varnel-print unknown option") << "varnel-print" << QStringList{"--loud"};
    QTest::newRow("varnel unknown option") << "varnel" << QStringList{"--loud"};
}

void TestCommandLine::badUsage()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    // Only the window program keeps its display here; the other two run without one.
    const Run r = run(program, args, {}, dir.path(), program != QLatin1String("varnel"));
    QCOMPARE(r.code, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY(!r.err.isEmpty());
    // Bad usage must create nothing in the working directory, not even the "b.vdf" named in the
    // convert row.
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestCommandLine::bookThroughStandardStreams()
{
    // A card piped in, the book piped out: nothing called "-" is made, and the
    // contacts on standard output are not mixed with what is said about them.
    QTemporaryDir dir;
    const QString book = copyOfSample(dir);
    const Run in = run("varnel-book", {"import", book, "-"}, kCard, dir.path());
    QVERIFY2(in.code == 0, in.err.constData());
    QVERIFY2(in.out.contains("Records written: 1"), in.out.constData());

    // Standard output carries the cards, so the report moves to standard error.
    const Run out = run("varnel-book", {"export", book, "-", "--letter", "Q"}, {}, dir.path());
    QVERIFY2(out.code == 0, out.err.constData());
    QVERIFY2(out.out.startsWith("BEGIN:VCARD"), out.out.left(200).constData());
    QVERIFY(out.out.contains("FN:Orla Quennell"));
    QVERIFY(!out.out.contains("Records written"));
    QVERIFY2(out.err.contains("Records written"), out.err.constData());

    // --quiet drops the report, leaving standard error empty.
    const Run csv = run("varnel-book", {"export", book, "-", "--format", "csv", "--quiet"}, {}, dir.path());
    QCOMPARE(csv.code, 0);
    QVERIFY(csv.out.contains("Quennell"));
    QVERIFY2(csv.err.isEmpty(), csv.err.constData());

    // A piped file that is no contact file is refused with a reason.
    const Run junk = run("varnel-book", {"import", book, "-"}, "not a card\n", dir.path());
    // A bad input gives exit code 1, as against 2 for bad usage.
    QCOMPARE(junk.code, 1);
    QVERIFY(!junk.err.isEmpty());

    QVERIFY(!QFile::exists(dir.filePath("-")));
}

void TestCommandLine::quietImport()
{
    QTemporaryDir dir;
    const QString book = copyOfSample(dir);
    // Both streams stay empty because the cards come in on standard input and --quiet silences the
    // report.
    const Run r = run("varnel-book", {"import", book, "-", "--quiet"}, kCard, dir.path());
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.isEmpty(), r.out.constData());
    QVERIFY2(r.err.isEmpty(), r.err.constData());
    const Run again = run("varnel-book", {"export", book, "-", "--letter", "Q", "-q"}, {}, dir.path());
    // Exactly one Orla shows that the quiet import wrote her, and that the short "-q" still lets
    // the export print cards.
    QCOMPARE(again.out.count("FN:Orla Quennell"), 1);
}

void TestCommandLine::printToStandardOutput()
{
    QTemporaryDir dir;
    const QString book = copyOfSample(dir);
    // The PDF goes to standard output, and the line saying so goes to standard error.
    const Run r = run("varnel-print", {book, "phone-list", "-"}, {}, dir.path());
    QVERIFY2(r.code == 0, r.err.constData());
    QVERIFY(r.out.startsWith("%PDF-"));
    QVERIFY(r.out.trimmed().endsWith("%%EOF"));
    QVERIFY2(r.err.contains("written to standard output"), r.err.constData());
    QVERIFY(!QFile::exists(dir.filePath("-")));

    // With --quiet and a named file, standard output stays empty.
    const Run quiet = run("varnel-print", {book, "phone-list", dir.filePath("p.pdf"), "--quiet"}, {}, dir.path());
    QCOMPARE(quiet.code, 0);
    QVERIFY(quiet.out.isEmpty());
    QVERIFY(QFile::exists(dir.filePath("p.pdf")));

    // The letter body from standard input.
    const Run letter = run("varnel-print", {book, "letters", "-", "--body", "-", "--letter", "A"},
                           "Dear friend,\nsee you soon.\n", dir.path());
    QVERIFY2(letter.code == 0, letter.err.constData());
    QVERIFY(letter.out.startsWith("%PDF-"));
}

// No application object with a GUI is made; the three programs run as separate processes.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

void TestCommandLine::progressLineOnATerminal_data()
{
    // Row "terminal": standard error is a terminal and no --quiet, so the line is expected. The
    // other two rows expect nothing.
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<bool>("shown");
    QTest::newRow("terminal") << true << false << true;
    QTest::newRow("terminal, --quiet") << true << true << false;
    QTest::newRow("a file") << false << false << false;
}

void TestCommandLine::progressLineOnATerminal()
{
    // An import whose contacts come after a second and a half: on a terminal
    // the run keeps a line on standard error, wiped at the end; --quiet and
    // a standard error that is a file keep none.
    QFETCH(bool, terminal);
    QFETCH(bool, quiet);
    QFETCH(bool, shown);
    QTemporaryDir dir;
    const QString book = copyOfSample(dir, "book.vdf");
    // A pseudo-terminal pair: the child writes its standard error to the slave side by name, and
    // the test reads it back from the master.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    const QString terminalName = QString::fromLocal8Bit(ptsname(master));
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.setStandardErrorFile(terminal ? terminalName : dir.filePath("err.txt"));
    QStringList args{"import", book, "-", "--format", "vcard"};
    if (quiet)
        args << "--quiet";
    p.start(kBin + "varnel-book", args);
    QVERIFY(p.waitForStarted(10000));
    // The card comes only after this pause, so the import is still waiting on standard input past
    // the point where its line should appear.
    QTest::qWait(1500);
    p.write(kCard);
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QByteArray err;
    if (terminal) {
        // Non-blocking, so the read ends with -1 once the buffered output is drained instead of
        // waiting forever.
        fcntl(master, F_SETFL, O_NONBLOCK);
        char buffer[4096];
        for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
            err.append(buffer, n);
    } else {
        QFile file(dir.filePath("err.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        err = file.readAll();
    }
    close(master);
    if (shown) {
        // The line opens with a carriage return and the program's name. It ends with a carriage
        // return and an erase-to-end-of-line, which wipes it.
        QVERIFY2(err.startsWith("\rvarnel-book: ") && err.endsWith("\r\033[K"), err.constData());
    } else
        QVERIFY2(err.isEmpty(), err.constData());
    // Without --quiet the report goes to standard output, which is free because the cards come
    // from standard input.
    if (!quiet)
        QVERIFY(p.readAllStandardOutput().contains("Records written: 1"));
}
