// Contacts in and out for 100,000 people: export to CSV and vCard 3.0 (with
// the peak memory of each), and import of each into a blank book (read once
// to count, fit and check, the records spooled; then written from the spool
// in one transaction), beside the sqlite3 shell's own .import of the same
// CSV, measured in the same run. Then the reading of a 100 MB vCard file
// holding one 75 MB photo. `--read FILE [--write]` and `--export BOOK FILE`
// do one part alone, for a profiler; `--dump FILE...` prints everything the
// vCard reader makes of each file (records, problems, lines skipped, values
// cut), so that two builds' readings can be compared byte for byte.

#include "BenchSupport.h"
#include "BookGenerator.h"

#include "exchange/Exchange.h"
#include "exchange/ImportPlan.h"
#include "store/AddressFields.h"
#include "store/BookConnection.h"
#include "store/Selection.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <limits>

namespace {
const char *const kSchema = VARNEL_BOOK_SCHEMA;

QString blank(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile::remove(path);
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {path, QStringLiteral(".read ") + QString::fromUtf8(kSchema)});
    p.waitForFinished(-1);
    return path;
}

struct ImportTimes
{
    double readMs = 0;  // the reading: counted, fitted, checked, spooled
    double writeMs = 0; // written from the spool in one transaction
    qint64 count = 0;
    double cpuMs = 0;   // CPU time of reading and writing, the steadier figure on a shared machine
};

// Best of three, each into a fresh blank book.
ImportTimes importTimes(const QTemporaryDir &dir, const QString &file, Exchange::Format format)
{
    ImportTimes best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 0,
                     std::numeric_limits<double>::max()};
    for (int run = 0; run < 3; ++run) {
        const QString book = blank(dir, QStringLiteral("in.vdf"));
        BookConnection c;
        c.setConnectionString(BookConnection::connectionStringFor(book));
        c.open();
        auto source = Exchange::open(file, format);
        ImportPlan plan(*source);
        QElapsedTimer t;
        const double cpuStart = Bench::cpuMs();
        t.start();
        plan.scan(0);
        const double read = t.nsecsElapsed() / 1e6;
        t.restart();
        best.count = plan.apply(c);
        const double write = t.nsecsElapsed() / 1e6;
        const double cpu = Bench::cpuMs() - cpuStart;
        if (read + write < best.readMs + best.writeMs)
            best = ImportTimes{read, write, best.count, std::min(cpu, best.cpuMs)};
        else
            best.cpuMs = std::min(cpu, best.cpuMs);
    }
    return best;
}

// The sqlite3 shell's CPU time (user and system) running `script` on a
// fresh blank book; best of three.
double shellCpuMs(const QTemporaryDir &dir, const QString &script)
{
    double best = std::numeric_limits<double>::max();
    const QString file = dir.filePath(QStringLiteral("script.sql"));
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(script.toUtf8());
    }
    for (int run = 0; run < 3; ++run) {
        const QString target = blank(dir, QStringLiteral("shell.vdf"));
        best = std::min(best, Bench::timed(QStringLiteral("sqlite3"), {target, QStringLiteral(".read ") + file}).cpuSeconds * 1e3);
    }
    return best;
}

// The sqlite3 shell running `script` on a fresh blank book; best of three.
double shellMs(const QTemporaryDir &dir, const QString &script)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < 3; ++run) {
        const QString target = blank(dir, QStringLiteral("shell.vdf"));
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral("sqlite3"), {target});
        p.write(script.toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(-1);
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}
// The peak resident memory since the last reset, in MiB.
double peakMiB()
{
    QFile s(QStringLiteral("/proc/self/status"));
    if (!s.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : s.readAll().split('\n'))
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

void resetPeak()
{
    QFile c(QStringLiteral("/proc/self/clear_refs"));
    if (c.open(QIODevice::WriteOnly))
        c.write("5");
}

// A 100 MB vCard file: one card with a 75 MB photo folded at 74 bytes as
// phones write it, then ordinary cards from `cards` up to the size.
QString photoFile(const QTemporaryDir &dir, const QString &cards)
{
    const QString path = dir.filePath(QStringLiteral("photo.vcf"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Photo;Phil;;;\r\nPHOTO;ENCODING=b;TYPE=JPEG:");
    QByteArray block;
    for (int i = 0; i < 10000; ++i)
        block += "\r\n " + QByteArray(73, 'Q');
    while (f.size() < 75'000'000)
        f.write(block);
    f.write("\r\nEND:VCARD\r\n");
    QFile in(cards);
    in.open(QIODevice::ReadOnly);
    const QByteArray all = in.readAll();
    while (f.size() < 100'000'000) {
        const QByteArray part = all.left(qsizetype(100'000'000 - f.size()));
        const qsizetype end = part.lastIndexOf("END:VCARD\r\n");
        if (end < 0)
            break;
        f.write(part.left(end + 11));
    }
    return path;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--dump") {
        for (int a = 2; a < argc; ++a) {
            std::printf("== %s\n", argv[a]);
            try {
                auto source = Exchange::open(QString::fromLocal8Bit(argv[a]), Exchange::Format::VCard);
                ImportPlan plan(*source);
                plan.scan(1 << 30);
                for (const BookRecord &r : plan.preview()) {
                    std::printf("R uid=[%s]\n", r.uid.toUtf8().toHex().constData());
                    for (int i = 0; i < AddressFields::StoredCount; ++i)
                        std::printf(" %d=[%s]\n", i, r[i].toUtf8().toHex().constData());
                }
                for (const ImportNote &n : plan.problems())
                    std::printf("P %s: %s\n", qPrintable(n.where), qPrintable(n.message));
                for (const ImportNote &n : plan.skipped())
                    std::printf("S %s: %s\n", qPrintable(n.where), qPrintable(n.message));
                for (const ImportNote &n : plan.cuts())
                    std::printf("C %s: %s\n", qPrintable(n.where), qPrintable(n.message));
            } catch (const std::exception &e) {
                std::printf("E %s\n", e.what());
            }
        }
        return 0;
    }
    if (argc > 2 && QByteArray(argv[1]) == "--read") {
        // Only the reading of one file, for looking at it with a profiler.
        auto source = Exchange::open(QString::fromLocal8Bit(argv[2]), Exchange::formatOf(QString::fromLocal8Bit(argv[2])));
        ImportPlan plan(*source);
        QElapsedTimer t;
        const double cpuStart = Bench::cpuMs();
        t.start();
        plan.scan(0);
        std::printf("read %lld records in %.1f ms\n", plan.count(), t.nsecsElapsed() / 1e6);
        if (argc > 3 && QByteArray(argv[3]) == "--write") {
            // And written from the spool into a blank book, for the profiler too.
            QTemporaryDir dir;
            BookConnection c;
            c.setConnectionString(BookConnection::connectionStringFor(blank(dir, QStringLiteral("in.vdf"))));
            c.open();
            t.restart();
            const qint64 n = plan.apply(c);
            std::printf("wrote %lld records in %.1f ms\n", n, t.nsecsElapsed() / 1e6);
        }
        std::printf("CPU %.1f ms\n", Bench::cpuMs() - cpuStart);
        return 0;
    }
    if (argc > 3 && QByteArray(argv[1]) == "--export") {
        // Only the export of one book to a vCard file, for a profiler too.
        BookConnection c;
        c.setConnectionString(BookConnection::connectionStringFor(QString::fromLocal8Bit(argv[2])));
        QElapsedTimer t;
        const double cpuStart = Bench::cpuMs();
        t.start();
        const qint64 n = Exchange::exportSelection(c, Selection::all(), QString::fromLocal8Bit(argv[3]),
                                                   Exchange::Format::VCard, 3);
        std::printf("wrote %lld cards in %.1f ms, CPU %.1f ms\n", n, t.nsecsElapsed() / 1e6,
                    Bench::cpuMs() - cpuStart);
        return 0;
    }
    const int people = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const QString file = BookGenerator::cached(people);
    QTemporaryDir dir;
    BookConnection book;
    book.setConnectionString(BookConnection::connectionStringFor(file));
    const QString csv = dir.filePath(QStringLiteral("people.csv"));
    const QString vcf = dir.filePath(QStringLiteral("people.vcf"));

    const double startMiB = Bench::residentMiB();
    resetPeak();
    const double csvOutMs = Bench::bestMs(3, [&] {
        Exchange::exportSelection(book, Selection::all(), csv, Exchange::Format::Csv);
    });
    const double csvOutPeak = peakMiB();
    resetPeak();
    double vcfOutCpuMs = std::numeric_limits<double>::max(); // the steadier figure on a shared machine
    const double vcfOutMs = Bench::bestMs(3, [&] {
        const double cpuStart = Bench::cpuMs();
        Exchange::exportSelection(book, Selection::all(), vcf, Exchange::Format::VCard, 3);
        vcfOutCpuMs = std::min(vcfOutCpuMs, Bench::cpuMs() - cpuStart);
    });
    const double vcfOutPeak = peakMiB();
    if (qEnvironmentVariableIsSet("VARNEL_BENCH_KEEP")) // the files, for --read under a profiler
        for (const QString &f : {csv, vcf})
            QFile::copy(f, qEnvironmentVariable("VARNEL_BENCH_KEEP") + '/' + QFileInfo(f).fileName());
    const ImportTimes csvIn = importTimes(dir, csv, Exchange::Format::Csv);
    const double rssBefore = Bench::residentMiB();
    const ImportTimes vcfIn = importTimes(dir, vcf, Exchange::Format::VCard);
    const double rssAfter = Bench::residentMiB();

    // The floor: the sqlite3 shell's own .import of the same file, started
    // the same way on a blank book each time. Bare, into a new table of
    // plain text columns; and on into HomeAd, with its checks, empty values
    // as no value as the program stores them.
    const double shellStartMs = shellMs(dir, QString());
    const double shellBareMs = shellMs(dir, QStringLiteral(".import --csv '%1' Staging\n").arg(csv)) - shellStartMs;
    QStringList names, values;
    for (const QString &c : AddressFields::storedNames()) {
        names << '"' + c + '"';
        values << QStringLiteral("NULLIF(\"%1\", '')").arg(c);
    }
    const QString homeAdScript = QStringLiteral(".import --csv '%1' Staging\nBEGIN;\nINSERT INTO HomeAd (%2) SELECT %3 FROM "
                                                "Staging;\nDROP TABLE Staging;\nCOMMIT;\n")
                                     .arg(csv, names.join(','), values.join(','));
    const double shellHomeAdMs = shellMs(dir, homeAdScript) - shellStartMs;
    const double shellHomeAdCpuMs = shellCpuMs(dir, homeAdScript) - shellCpuMs(dir, QString());

    // The peer for the vCard export: abook (a terminal address book, Debian
    // package abook) writing the same people from its own file as vCards,
    // timed as a whole command; its own file is made from ours first.
    double abookMs = -1, abookCpuMs = -1;
    const QString abookFile = dir.filePath(QStringLiteral("people.abook"));
    if (!QStandardPaths::findExecutable(QStringLiteral("abook")).isEmpty() &&
        Bench::timed(QStringLiteral("abook"), {QStringLiteral("--convert"), QStringLiteral("--informat"),
                                               QStringLiteral("vcard"), QStringLiteral("--infile"), vcf,
                                               QStringLiteral("--outformat"), QStringLiteral("abook"),
                                               QStringLiteral("--outfile"), abookFile})
                .ok) {
        for (int i = 0; i < 3; ++i) {
            const Bench::Measure m = Bench::timed(
                QStringLiteral("abook"), {QStringLiteral("--convert"), QStringLiteral("--informat"),
                                          QStringLiteral("abook"), QStringLiteral("--infile"), abookFile,
                                          QStringLiteral("--outformat"), QStringLiteral("vcard"),
                                          QStringLiteral("--outfile"),
                                          dir.filePath(QStringLiteral("abook-%1.vcf").arg(i))}); // it will not overwrite
            if (abookMs < 0 || m.seconds * 1e3 < abookMs)
                abookMs = m.seconds * 1e3;
            if (abookCpuMs < 0 || m.cpuSeconds * 1e3 < abookCpuMs)
                abookCpuMs = m.cpuSeconds * 1e3;
        }
    }

    const QString photo = photoFile(dir, vcf);
    qint64 photoCards = 0;
    const double photoMs = Bench::bestMs(1, [&] {
        auto source = Exchange::open(photo, Exchange::Format::VCard);
        ImportPlan plan(*source);
        plan.scan(1);
        photoCards = plan.count();
    });

    std::printf("people                                       %d\n", people);
    std::printf("CSV file (MB)                                %.1f\n", QFile(csv).size() / 1e6);
    std::printf("vCard 3.0 file (MB)                          %.1f\n", QFile(vcf).size() / 1e6);
    std::printf("export CSV (ms)                              %.1f\n", csvOutMs);
    std::printf("export vCard 3.0 (ms)                        %.1f\n", vcfOutMs);
    if (abookMs >= 0) {
        std::printf("peer: abook --convert to vCard (ms)          %.1f wall, %.1f CPU\n", abookMs, abookCpuMs);
        std::printf("ratio vCard export / abook                   %.2f\n", vcfOutMs / abookMs);
        std::printf("CPU: export vCard 3.0 (ms)                   %.1f\n", vcfOutCpuMs);
        if (abookCpuMs > 0)
            std::printf("CPU ratio vCard export / abook               %.2f\n", vcfOutCpuMs / abookCpuMs);
    } else {
        std::printf("peer: abook                                  not installed (apt-get install abook)\n");
    }
    std::printf("resident at start (MiB)                      %.1f\n", startMiB);
    std::printf("peak memory, export CSV (MiB)                %.1f\n", csvOutPeak);
    std::printf("peak memory, export vCard (MiB)              %.1f\n", vcfOutPeak);
    std::printf("import CSV: reading (ms)                     %.1f\n", csvIn.readMs);
    std::printf("import CSV: write from spool (ms)            %.1f  (%lld records)\n", csvIn.writeMs, csvIn.count);
    std::printf("import CSV in all (ms)                       %.1f\n", csvIn.readMs + csvIn.writeMs);
    std::printf("import vCard: reading (ms)                   %.1f\n", vcfIn.readMs);
    std::printf("import vCard: write from spool (ms)          %.1f  (%lld records)\n", vcfIn.writeMs, vcfIn.count);
    std::printf("import vCard in all (ms)                     %.1f\n", vcfIn.readMs + vcfIn.writeMs);
    std::printf("floor: sqlite3 .import CSV, new table (ms)   %.1f\n", shellBareMs);
    std::printf("floor: sqlite3 .import CSV into HomeAd (ms)  %.1f\n", shellHomeAdMs);
    std::printf("ratio CSV import / .import into HomeAd       %.2f\n", (csvIn.readMs + csvIn.writeMs) / shellHomeAdMs);
    std::printf("ratio CSV write alone / .import into HomeAd  %.2f\n", csvIn.writeMs / shellHomeAdMs);
    std::printf("ratio vCard import / .import into HomeAd     %.2f\n", (vcfIn.readMs + vcfIn.writeMs) / shellHomeAdMs);
    std::printf("CPU: CSV import / vCard import (ms)          %.1f / %.1f\n", csvIn.cpuMs, vcfIn.cpuMs);
    std::printf("CPU: floor .import into HomeAd (ms)          %.1f\n", shellHomeAdCpuMs);
    std::printf("CPU ratio CSV import / floor                 %.2f\n", csvIn.cpuMs / shellHomeAdCpuMs);
    std::printf("CPU ratio vCard import / floor               %.2f\n", vcfIn.cpuMs / shellHomeAdCpuMs);
    std::printf("memory growth over the vCard import (MiB)    %.1f\n", rssAfter - rssBefore);
    std::printf("read 100 MB vCard with a 75 MB photo (ms)    %.1f  (%lld cards, file %.1f MB)\n", photoMs,
                photoCards, QFile(photo).size() / 1e6);
    return 0;
}
