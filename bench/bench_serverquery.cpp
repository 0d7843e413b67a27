// Selections on a server book against psql doing the same selection on the
// same server, in the same run: opening everyone, the letter filter, a search
// and a NOT search, at each size given (10,000 and 100,000 people unless
// sizes are named); the peak memory of a program that opens a letter; and a
// book copied to the server against psql's \copy of the same rows.
//
// Needs a server: run it as  scripts/pgserver run build/bench/bench_serverquery [PEOPLE...]

#include "BenchSupport.h"
#include "BookGenerator.h"

#include "store/AddressFields.h"
#include "store/BookAddress.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "store/BookTransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>

namespace {

QString serverUri(const QString &database)
{
    BookAddress::Server s;
    s.host = qEnvironmentVariable("PGHOST");
    s.port = qEnvironmentVariableIntValue("PGPORT");
    s.user = qEnvironmentVariable("PGUSER");
    s.database = database;
    return BookAddress::uriFor(s);
}

// psql on a database, its output thrown away; false when it failed.
bool psql(const QString &database, const QString &command)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"),
                                    QStringLiteral("-t"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                                    QStringLiteral("-d"), database, QStringLiteral("-c"), command});
    p.waitForFinished(-1);
    if (p.exitCode() != 0)
        std::fprintf(stderr, "psql: %s\n", p.readAllStandardError().constData());
    return p.exitCode() == 0;
}

double psqlMs(const QString &database, const QString &command, int runs = 3)
{
    return Bench::bestMs(runs, [&] { psql(database, command); });
}

// The same statement timed by psql itself (\timing), in one session, best of
// three: the server's work and the rows' way to psql, without psql's start.
double psqlTimedMs(const QString &database, const QString &statement)
{
    QProcess p;
    QStringList args{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                     QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-d"), database,
                     QStringLiteral("-c"), QStringLiteral("\\timing on")};
    for (int i = 0; i < 3; ++i)
        args << QStringLiteral("-c") << statement;
    p.start(QStringLiteral("psql"), args);
    p.waitForFinished(-1);
    double best = -1;
    static const QRegularExpression time(QStringLiteral("Time: ([0-9.]+) ms"));
    QRegularExpressionMatchIterator it = time.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext()) {
        const double ms = it.next().captured(1).toDouble();
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

struct Row
{
    const char *name;
    Selection selection;
    QString floor; // the same selection as a person would type it into psql
};

// A program that only opens the book and the letter M: its peak memory.
int letterMemory(const QString &address)
{
    BookConnection connection;
    connection.setBook(address);
    BookQuery query(&connection);
    query.setSelection(Selection::letter('M'));
    query.open();
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            std::printf("%.1f %d\n", line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0,
                        query.recordCount());
    return 0;
}

void measure(int people)
{
    const QString file = BookGenerator::cached(people);
    const QString db = QStringLiteral("bench_query_%1").arg(people);
    const QString copyDb = db + QStringLiteral("_copy");
    psql(QStringLiteral("postgres"), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(db));
    psql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(db));
    const QString server = serverUri(db);
    const QString blank = QStringLiteral(VARNEL_PROGRAM_DIR "/NewFile.vdf");
    BookTransfer::copy(file, server, true, blank);
    psql(db, QStringLiteral("VACUUM ANALYZE"));

    // The copy, timed into a database of its own each time, beside psql's
    // \copy of the same rows (written out once, untimed) into the same table.
    const QString rows = QDir::temp().filePath(QStringLiteral("varnel-bench-rows-%1.tsv").arg(people));
    psql(db, QStringLiteral("\\copy homead TO '%1'").arg(rows));
    // A new database for each run, made before the clock starts (the floor's
    // table, too, is made before its \copy is timed).
    const auto freshDatabase = [&] {
        psql(QStringLiteral("postgres"), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(copyDb));
        psql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(copyDb));
    };
    double copyMs = std::numeric_limits<double>::max();
    double copyCpu = copyMs;
    for (int i = 0; i < 3; ++i) {
        freshDatabase();
        const double start = Bench::cpuMs();
        copyMs = std::min(copyMs, Bench::bestMs(1, [&] { BookTransfer::copy(file, serverUri(copyDb), true, blank); }));
        copyCpu = std::min(copyCpu, Bench::cpuMs() - start);
    }
    // The rows alone, through the engine (COPY), into an empty table.
    const RowStore all = [&] {
        BookConnection source;
        source.setBook(file);
        return source.fetch(Selection(), AddressFields::storedNames());
    }();
    double rowsMs = std::numeric_limits<double>::max();
    for (int i = 0; i < 3; ++i) {
        freshDatabase();
        rowsMs = std::min(rowsMs, Bench::bestMs(1, [&] {
                              BookConnection target;
                              target.setBook(serverUri(copyDb));
                              target.open(false);
                              BookConnection::Transaction t(target);
                              target.createTable();
                              target.appendRows(AddressFields::storedNames(), all);
                              t.commit();
                          }));
    }
    double copyFloorMs = std::numeric_limits<double>::max();
    for (int i = 0; i < 3; ++i) {
        psql(db, QStringLiteral("DROP TABLE IF EXISTS floor_copy"));
        psql(db, QStringLiteral("CREATE TABLE floor_copy (LIKE homead INCLUDING ALL)"));
        copyFloorMs = std::min(copyFloorMs, psqlMs(db, QStringLiteral("\\copy floor_copy FROM '%1'").arg(rows), 1));
    }
    psql(db, QStringLiteral("DROP TABLE IF EXISTS floor_copy"));
    QFile::remove(rows);

    const Row selections[] = {
        {"open, surname order", Selection::all(), QStringLiteral("SELECT * FROM homead ORDER BY \"Surname\"")},
        {"letter M", Selection::letter('M'),
         QStringLiteral("SELECT * FROM homead WHERE \"Surname\" ILIKE 'M%' ORDER BY \"Surname\"")},
        {"search Town ton", Selection::search(QStringLiteral("Town"), QStringLiteral("ton"), false),
         QStringLiteral("SELECT * FROM homead WHERE \"Town\" ILIKE '%ton%'")},
        {"NOT search Town ton", Selection::search(QStringLiteral("Town"), QStringLiteral("ton"), true),
         QStringLiteral("SELECT * FROM homead WHERE \"Town\" NOT ILIKE '%ton%'")},
    };
    std::printf("\n%d people (ms, best of 3; psql includes its start and connection)\n", people);
    std::printf("%-26s %9s %9s %7s %9s %7s %8s %9s\n", "", "program", "psql", "ratio", "\\timing", "ratio", "rows",
                "CPU");
    BookConnection connection;
    connection.setBook(server);
    BookQuery query(&connection);
    connection.open();
    // One selection opened three times (the best kept) beside psql running it.
    const auto timeRow = [&](const char *name, const Row &r) {
        double cpu = std::numeric_limits<double>::max();
        const double ms = Bench::bestMs(3, [&] {
            const double start = Bench::cpuMs();
            query.close();
            query.setSelection(r.selection);
            query.open();
            cpu = std::min(cpu, Bench::cpuMs() - start);
        });
        const double floor = psqlMs(db, r.floor);
        const double timed = psqlTimedMs(db, r.floor);
        std::printf("%-26s %9.1f %9.1f %6.2fx %9.1f %6.2fx %8d %9.1f\n", name, ms, floor, ms / floor, timed,
                    ms / timed, query.recordCount(), cpu);
    };
    for (const Row &r : selections)
        timeRow(r.name, r);
    // The same with an index on the folded surname, as a server's keeper
    // might add one: the letter and the order can then be read from it.
    query.close();
    connection.close();
    psql(db, QStringLiteral("CREATE INDEX bench_folded_surname ON homead (lower(\"Surname\" COLLATE \"C\") COLLATE \"C\")"));
    psql(db, QStringLiteral("ANALYZE homead"));
    connection.open();
    for (const Row &r : {selections[0], selections[1]})
        timeRow((QByteArray(r.name) + ", index").constData(), r);
    query.close();
    connection.close();
    psql(db, QStringLiteral("DROP INDEX bench_folded_surname"));
    std::printf("%-26s %9.1f %9.1f %6.2fx  (the whole copy: the file read, the rows, the UIDs; %.1f ms CPU here)\n",
                "copy file -> server", copyMs, copyFloorMs, copyMs / copyFloorMs, copyCpu);
    std::printf("%-26s %9.1f %9.1f %6.2fx  (the rows alone, by COPY)\n", "copy, the rows", rowsMs, copyFloorMs,
                rowsMs / copyFloorMs);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VARNEL_BENCH_LETTER"), server);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    child.waitForFinished(-1);
    const QList<QByteArray> m = child.readAllStandardOutput().simplified().split(' ');
    std::printf("%-26s %9s MiB peak for %s rows (the whole program)\n", "letter M, memory",
                m.value(0).constData(), m.value(1).constData());

    // The generated book names a hundred surnames over and over, which the
    // program's order works out once each: the same open where every
    // surname differs (the record number added to it).
    psql(db, QStringLiteral("UPDATE homead SET \"Surname\" = \"Surname\" || ' ' || \"ID\""));
    psql(db, QStringLiteral("VACUUM ANALYZE homead"));
    connection.open();
    timeRow("open, every surname new", selections[0]);
    query.close();
    connection.close();
    psql(QStringLiteral("postgres"), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(copyDb));
    psql(QStringLiteral("postgres"), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(db));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("VARNEL_BENCH_LETTER"))
        return letterMemory(qEnvironmentVariable("VARNEL_BENCH_LETTER"));
    if (!qEnvironmentVariableIsSet("PGHOST")) {
        std::fprintf(stderr, "Run it with a server: scripts/pgserver run %s [PEOPLE...]\n", argv[0]);
        return 1;
    }
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {10000, 100000};
    for (int people : sizes)
        measure(people);
    return 0;
}
