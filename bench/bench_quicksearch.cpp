// The search box at 100,000 people: for each key of a person typing a name
// and a town (and a phone number without its blanks), the time from the
// text to the grid showing the people found, on a file book and, when run
// under scripts/pgserver, on the same book on a server. Each figure is
// printed beside its floor: the same words looked for by the engine alone
// in plain SQL (every field LIKE each word, no accents folded, no phone
// blanks dropped), through the SQLite C API (bench/floor_open) and by psql
// inside its session (\timing).
//
//   build/bench/bench_quicksearch [PEOPLE]
//   scripts/pgserver run build/bench/bench_quicksearch [PEOPLE]

#include "BenchSupport.h"
#include "BookGenerator.h"

#include "app/HomeGrid.h"
#include "dbaware/DBGrid.h"
#include "store/AddressFields.h"
#include "store/BookAddress.h"
#include "store/BookTransfer.h"
#include "store/QuickSearch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <limits>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>

namespace {

// The typed texts, one a key, as a person finds Mills in Leeds and then a
// number whose blanks they leave out.
QStringList keys(const QString &phone)
{
    QStringList out;
    const QString name = QStringLiteral("mills leeds");
    for (int i = 1; i <= name.size(); ++i)
        if (name.at(i - 1) != QLatin1Char(' '))
            out << name.left(i);
    // Then a digit taken back, and the box emptied.
    out << phone.left(5) << phone << phone.left(phone.size() - 1) << QString();
    return out;
}

// The same words in the engine's own plain SQL: each word in some field,
// compared as the engine compares text.
QString plainStatement(const QString &typed, bool server)
{
    QStringList each;
    for (const QString &w : QuickSearch::words(typed)) {
        QStringList any;
        for (const int f : QuickSearch::fields()) {
            const QString column = QLatin1Char('"') + AddressFields::all().at(f).name + QLatin1Char('"');
            any << QStringLiteral("%1 %2 '%%3%'").arg(column, server ? QStringLiteral("ILIKE") : QStringLiteral("LIKE"), w);
        }
        each << QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    return QStringLiteral("SELECT * FROM %1%2 ORDER BY \"Surname\"")
        .arg(server ? QStringLiteral("homead") : QStringLiteral("HomeAd"),
             each.isEmpty() ? QString() : QStringLiteral(" WHERE ") + each.join(QStringLiteral(" AND ")));
}

bool psql(const QString &database, const QString &command)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-d"), database,
                                    QStringLiteral("-c"), command});
    p.waitForFinished(-1);
    return p.exitCode() == 0;
}

// Best of three inside one psql session: the server's work and the rows'
// way to psql, without psql's start.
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

// Each key's text, from the text to the grid's first screen painted. As
// the box does it: a key that narrows what the grid shows keeps the rows
// held that still match, any other reopens the query on the engine; the
// typing starts from everyone in surname order. Beside it the engine alone
// at every key (the query reopened), and the floor.
void measure(const char *title, const QString &address, const QStringList &typed,
             const std::function<double(const QString &)> &floor)
{
    BookConnection connection;
    connection.setBook(address);
    BookQuery query(&connection);
    DataSource source(&query);
    DBGrid grid(&source, TfmHomeAddMain::gridColumns());
    grid.resize(1000, 330);
    grid.show();
    QApplication::processEvents();
    connection.open();

    const int runs = 3;
    QVector<double> typing(typed.size(), std::numeric_limits<double>::max());
    QVector<double> cpu(typed.size(), std::numeric_limits<double>::max());
    QVector<bool> narrowed(typed.size());
    double heldMiB = 0;
    double prepareWall = std::numeric_limits<double>::max(), prepareCpu = prepareWall;
    for (int run = 0; run < runs; ++run) {
        query.close();
        query.setSelection(Selection::all());
        query.open();
        // The person types once the book is open (its rows all read), into
        // the box, which readied the rows' text when it took the cursor.
        query.completeRead();
        const double before = Bench::residentMiB();
        const double p0 = Bench::cpuMs();
        QElapsedTimer pt;
        pt.start();
        query.prepareSearch();
        prepareWall = std::min(prepareWall, pt.nsecsElapsed() / 1e6);
        prepareCpu = std::min(prepareCpu, Bench::cpuMs() - p0);
        for (int k = 0; k < typed.size(); ++k) {
            const Selection s = Selection::quickSearch(typed.at(k));
            const Selection chosen = s.choosesEveryone() ? Selection::all() : s;
            QElapsedTimer t;
            t.start();
            const double c0 = Bench::cpuMs();
            narrowed[k] = query.searchHeld(chosen);
            if (!narrowed[k]) {
                query.close();
                query.setSelection(chosen);
                query.open();
            }
            grid.repaint();
            typing[k] = std::min(typing[k], t.nsecsElapsed() / 1e6);
            cpu[k] = std::min(cpu[k], Bench::cpuMs() - c0);
            // The rest of a selection the engine gave is read before the
            // next key, as it is while the person types.
            query.completeRead();
            if (k == 0)
                heldMiB = std::max(heldMiB, Bench::residentMiB() - before);
        }
    }

    std::printf("\n%s (ms, best of %d)\n%-14s %7s %9s %9s %9s %9s %7s %6s\n", title, runs, "typed", "rows",
                "typing", "cpu", "engine", "floor", "ratio", "<=50");
    double worst = 0;
    for (int k = 0; k < typed.size(); ++k) {
        const Selection quick = Selection::quickSearch(typed.at(k));
        const Selection s = quick.choosesEveryone() ? Selection::all() : quick;
        const double engine = Bench::bestMs(runs, [&] {
            query.close();
            query.setSelection(s);
            query.open();
            grid.repaint();
        });
        const double f = floor(typed.at(k));
        worst = std::max(worst, typing[k]);
        std::printf("%-14s %7d %8.1f%s %9.1f %9.1f %9.1f %6.2fx %6s\n", typed.at(k).isEmpty() ? "(emptied)" : qPrintable(typed.at(k)), query.recordCount(),
                    typing[k], narrowed[k] ? "*" : " ", cpu[k], engine, f, engine / f, typing[k] <= 50 ? "yes" : "no");
        std::fflush(stdout);
    }
    std::printf("slowest key while typing: %.1f ms (* answered from the rows held; ratio: the engine to the floor)\n"
                "the box taking the cursor (each row's text made for the search): %.1f ms wall, %.1f ms CPU;"
                " memory it and the first key added: %.1f MiB\n",
                worst, prepareWall, prepareCpu, heldMiB);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int people = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const QString file = BookGenerator::cached(people);

    QString phone;
    {
        BookConnection c;
        c.setBook(file);
        const RowStore first = c.fetch(Selection(), {QStringLiteral("Tel")});
        phone = first.text(first.size() / 2, 0).remove(QLatin1Char(' '));
    }
    const QStringList typed = keys(phone);

    measure("file book", file, typed, [&](const QString &t) {
        return Bench::floorOpen(file, plainStatement(t, false), 3).wallMs;
    });

    if (qEnvironmentVariableIsEmpty("PGHOST")) {
        std::printf("\nNo server (run under scripts/pgserver run for the server book)\n");
        return 0;
    }
    const QString db = QStringLiteral("bench_quick_%1").arg(people);
    psql(QStringLiteral("postgres"), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(db));
    psql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(db));
    BookAddress::Server s;
    s.host = qEnvironmentVariable("PGHOST");
    s.port = qEnvironmentVariableIntValue("PGPORT");
    s.user = qEnvironmentVariable("PGUSER");
    s.database = db;
    const QString server = BookAddress::uriFor(s);
    BookTransfer::copy(file, server, true, QStringLiteral(VARNEL_PROGRAM_DIR "/NewFile.vdf"));
    psql(db, QStringLiteral("VACUUM ANALYZE"));
    measure("server book", server, typed,
            [&](const QString &t) { return psqlTimedMs(db, plainStatement(t, true)); });
    return 0;
}
