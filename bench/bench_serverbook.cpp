// File book against server book on the same machine: opening 100,000 people,
// the letter filter, a search, a NOT search and a save, each on both; then 10
// clients saving the same few records in a loop on the server book (saves per
// second, refusals, and a check that no save was lost).
//
// Needs a server: run it as  scripts/pgserver run build/bench/bench_serverbook [PEOPLE]

#include "BenchSupport.h"
#include "BookGenerator.h"

#include "platform/VarnelError.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "store/BookAddress.h"
#include "store/BookTransfer.h"
#include "store/Selection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <memory>

namespace {

// Builds the book address of a server database from PGHOST, PGPORT and PGUSER;
// qEnvironmentVariableIntValue gives 0 when PGPORT is unset or not a number.
QString serverUri(const QString &database)
{
    BookAddress::Server s;
    s.host = qEnvironmentVariable("PGHOST");
    s.port = qEnvironmentVariableIntValue("PGPORT");
    s.user = qEnvironmentVariable("PGUSER");
    s.database = database;
    return BookAddress::uriFor(s);
}

// Drops and makes the database again through a connection named "admin" to the postgres database,
// so every run starts from an empty book; the name goes into the statements as given.
bool recreate(const QString &database)
{
    bool ok = true;
    {
        // The inner block ends db and q before removeDatabase, which Qt warns about while the
        // connection is still in use.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
        db.setHostName(qEnvironmentVariable("PGHOST"));
        db.setPort(qEnvironmentVariableIntValue("PGPORT"));
        db.setUserName(qEnvironmentVariable("PGUSER"));
        db.setDatabaseName(QStringLiteral("postgres"));
        ok = db.open();
        QSqlQuery q(db);
        // The && chain stops at the first failure; WITH (FORCE) ends other sessions on the
        // database so the drop is not refused for them.
        ok = ok &&
             q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(database)) &&
             q.exec(QStringLiteral("CREATE DATABASE %1").arg(database));
        if (!ok)
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text() + db.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    return ok;
}

// Milliseconds for each kind of work; save is the time of one save, not of the whole loop.
struct Figures
{
    double open, letter, search, notSearch, save;
};

// Times the same five kinds of work on whatever address it is given, so the file and the server
// book go through the same code and the figures compare.
Figures measure(const QString &address)
{
    Figures f{};
    BookConnection connection;
    connection.setBook(address);
    BookQuery query(&connection);
    // Each selection is closed, set and opened again on the one query, best of three.
    auto run = [&](const Selection &statement) {
        return Bench::bestMs(3, [&] {
            query.close();
            query.setSelection(statement);
            query.open();
        });
    };
    f.open = run(Selection::all());
    f.letter = run(Selection::letter('M'));
    f.search =
        run(Selection::search(QStringLiteral("Town"), QStringLiteral("ton"), false));
    f.notSearch =
        run(Selection::search(QStringLiteral("Town"), QStringLiteral("ton"), true));
    query.close();
    query.setSelection(Selection::letter('M'));
    query.open();
    // Saves cycle over the first 50 rows of letter M, each writing its own number: save 137 goes
    // to row 37 and stores "137".
    const int saves = 200;
    // One timed pass of 200 saves, divided by 200 to give milliseconds per save.
    f.save = Bench::bestMs(1,
                           [&] {
                               for (int i = 0; i < saves; ++i) {
                                   query.moveTo(i % 50);
                                   query.setFieldValue(QStringLiteral("Flag2"), QString::number(i));
                                   query.post();
                               }
                           }) /
             saves;
    return f;
}

// One client: saves a counter into one of the first five records again and
// again for `seconds`; prints its saves and refusals.
int client(const QString &address, int seconds)
{
    BookConnection connection;
    connection.setBook(address);
    BookQuery query(&connection);
    // The five records main marks "busy", in surname order, so index 0 to 4 names the same record
    // on each open.
    query.setSelection(Selection::matching(QStringLiteral("Flag"), QStringLiteral("busy%")).inSurnameOrder());
    int saved = 0, refused = 0, i = 0;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < seconds * 1000) {
        // Reopening each round reads what other clients have saved, so the counter is built on the
        // stored value.
        query.close();
        query.open();
        query.moveTo(i++ % 5);
        // Each accepted save adds exactly one to one record's Flag2, so the five counters should
        // sum to the saves all clients report.
        const int n = query.fieldValue(QStringLiteral("Flag2")).toString().toInt();
        query.setFieldValue(QStringLiteral("Flag2"), QString::number(n + 1));
        try {
            query.post();
            ++saved;
        } catch (const VarnelError &) {
            ++refused;
            query.cancel();
        }
    }
    // "saved refused" on one line, the form main splits and adds up.
    std::printf("%d %d\n", saved, refused);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Client mode: the variable holds the server address and argv[1] the seconds to run.
    if (qEnvironmentVariableIsSet("VARNEL_BENCH_CLIENT"))
        return client(qEnvironmentVariable("VARNEL_BENCH_CLIENT"), atoi(argv[1]));
    if (!qEnvironmentVariableIsSet("PGHOST")) {
        std::fprintf(stderr, "Run it with a server: scripts/pgserver run %s [PEOPLE]\n", argv[0]);
        return 1;
    }
    // A size that is not a number becomes 0.
    const int people = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const QString file = BookGenerator::cached(people);
    if (!recreate(QStringLiteral("bench_book")))
        return 1;
    const QString server = serverUri(QStringLiteral("bench_book"));
    QElapsedTimer t;
    t.start();
    BookTransfer::copy(file, server, true, QStringLiteral(VARNEL_PROGRAM_DIR "/NewFile.vdf"));
    const double copyMs = t.nsecsElapsed() / 1e6;

    // The same figures on the file, then on its copy on the server.
    const Figures onFile = measure(file);
    const Figures onServer = measure(server);
    std::printf("people                         %d\n", people);
    std::printf("copy file -> server (ms)       %.0f\n", copyMs);
    std::printf("%-30s %10s %10s\n", "(ms, best of 3)", "file", "server");
    std::printf("%-30s %10.1f %10.1f\n", "open, surname order", onFile.open, onServer.open);
    std::printf("%-30s %10.1f %10.1f\n", "letter M", onFile.letter, onServer.letter);
    std::printf("%-30s %10.1f %10.1f\n", "search Town ton", onFile.search, onServer.search);
    std::printf("%-30s %10.1f %10.1f\n", "NOT search Town ton", onFile.notSearch,
                onServer.notSearch);
    std::printf("%-30s %10.2f %10.2f\n", "one save", onFile.save, onServer.save);

    // Ten clients on a small book, all saving the same five records.
    if (!recreate(QStringLiteral("bench_busy")))
        return 1;
    const QString busy = serverUri(QStringLiteral("bench_busy"));
    BookTransfer::copy(BookGenerator::cached(1000), busy, true,
                       QStringLiteral(VARNEL_PROGRAM_DIR "/NewFile.vdf"));
    {
        BookConnection c;
        c.setBook(busy);
        // The five lowest IDs are marked busy with counter 0, so their stored sum starts at zero.
        c.execute(
            QStringLiteral("UPDATE homead SET \"Flag\" = 'busy', \"Flag2\" = '0' WHERE \"ID\" IN "
                           "(SELECT \"ID\" FROM homead ORDER BY \"ID\" LIMIT 5)"));
    }
    const int clients = 10, seconds = 5;
    std::vector<std::unique_ptr<QProcess>> running;
    // Each client is this program started again with VARNEL_BENCH_CLIENT set; all are started
    // before any is waited for, so they save at the same time.
    for (int i = 0; i < clients; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VARNEL_BENCH_CLIENT"), busy);
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {QString::number(seconds)});
        running.push_back(std::move(p));
    }
    long saved = 0, refused = 0;
    for (auto &p : running) {
        p->waitForFinished(-1);
        // A client that printed nothing counts 0, from value()'s default.
        const QList<QByteArray> n = p->readAllStandardOutput().trimmed().split(' ');
        saved += n.value(0).toLong();
        refused += n.value(1).toLong();
    }
    BookConnection c;
    c.setBook(busy);
    const RowStore r =
        c.fetch(Selection::matching(QStringLiteral("Flag"), QStringLiteral("busy%")), {QStringLiteral("Flag2")});
    long stored = 0;
    // Adds the five stored counters for comparison with the saves reported.
    for (int row = 0; row < r.size(); ++row)
        stored += r.text(row, 0).toLong();
    std::printf(
        "%d clients, %d s, same 5 records: %.0f saves/s, %ld refused, %ld saved, %ld stored "
        "(%s)\n",
        clients, seconds, double(saved) / seconds, refused, saved, stored,
        stored == saved ? "nothing lost" : "SAVES LOST");
    // Exits 1 when the stored sum differs from the saves the clients counted.
    return stored == saved ? 0 : 1;
}
