// Browsing 100,000 people: the letter filter and a search, each from sending
// the statement to the grid being ready, against the C floor (bench/floor_open)
// running the same selection; and a title-click sort, each on freshly opened
// rows, against opening the same rows.

#include "BenchSupport.h"
#include "BookGenerator.h"

#include "app/HomeGrid.h"
#include "dbaware/DBGrid.h"

#include <QApplication>
#include <cstdio>
#include <limits>

namespace {

struct Figure
{
    double ms;
    int rows;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int people = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const QString file = BookGenerator::cached(people);

    BookConnection connection;
    connection.setConnectionString(BookConnection::connectionStringFor(file));
    BookQuery query(&connection);
    DataSource source(&query);
    DBGrid grid(&source, TfmHomeAddMain::gridColumns());
    grid.resize(1000, 330);
    grid.show();
    QApplication::processEvents();

    // Close, new statement, open, first screen painted: what the letter group
    // and the dialog's OK do.
    auto reopen = [&](const Selection &lines) {
        return Figure{Bench::bestMs(5,
                                    [&] {
                                        query.close();
                                        query.setSelection(lines);
                                        query.open();
                                        grid.repaint();
                                        // Every row in: a large selection is
                                        // read on after its first screen.
                                        query.recordCount();
                                    }),
                      query.recordCount()};
    };
    connection.open();

    const Figure letter = reopen(Selection::letter('B'));
    const double letterFloor = Bench::floorOpen(
        file, QStringLiteral("SELECT * FROM HomeAd WHERE Surname LIKE 'B%' ORDER BY Surname"), 5).wallMs;

    const Figure search =
        reopen(Selection::search(QStringLiteral("Town"), QStringLiteral("chest"), false));
    const double searchFloor = Bench::floorOpen(
        file, QStringLiteral("SELECT * FROM HomeAd WHERE Town LIKE '%chest%'"), 5).wallMs;

    const Figure notSearch = reopen(Selection::search(QStringLiteral("County"), QStringLiteral("shire"), true));
    const double notSearchFloor = Bench::floorOpen(
        file, QStringLiteral("SELECT * FROM HomeAd WHERE County NOT LIKE '%shire%'"), 5).wallMs;

    const Selection allLines = Selection::all();
    const Figure all = reopen(allLines);
    // A title click right after the open: each timed sort starts from rows in
    // the statement's order, so the rows are opened again (untimed) before it.
    auto sortAfterReopen = [&](const QString &sortText) {
        double best = std::numeric_limits<double>::max();
        for (int i = 0; i < 5; ++i) {
            query.close();
            query.setSelection(allLines);
            query.open();
            query.recordCount();
            best = std::min(best, Bench::bestMs(1, [&] {
                                query.setSort(sortText);
                                grid.repaint();
                            }));
        }
        return best;
    };
    const double sortMs = sortAfterReopen(QStringLiteral("Town ASC"));
    const double sortSurnameMs = sortAfterReopen(QStringLiteral("Surname DESC"));

    std::printf("people                                   %d\n", people);
    std::printf("letter B to grid ready (ms)              %.1f  (%d rows)\n", letter.ms,
                letter.rows);
    std::printf("  C floor, same selection                %.1f\n", letterFloor);
    std::printf("  ratio (goal <= 1.3)                    %.2f\n", letter.ms / letterFloor);
    std::printf("search Town \"chest\" to grid ready (ms)   %.1f  (%d rows)\n", search.ms,
                search.rows);
    std::printf("  C floor, same selection                %.1f\n", searchFloor);
    std::printf("  ratio (goal <= 1.3)                    %.2f\n", search.ms / searchFloor);
    std::printf("NOT search County \"shire\" (ms)          %.1f  (%d rows)\n", notSearch.ms,
                notSearch.rows);
    std::printf("  C floor, same selection                %.1f\n", notSearchFloor);
    std::printf("  ratio (goal <= 1.5)                    %.2f\n", notSearch.ms / notSearchFloor);
    std::printf("open all to grid ready (ms)              %.1f  (%d rows)\n", all.ms, all.rows);
    std::printf("title click sort, Town ASC (ms)          %.1f\n", sortMs);
    std::printf("title click sort, Surname DESC (ms)      %.1f\n", sortSurnameMs);
    std::printf("  sort / open (goal <= 1.0)              %.2f\n",
                std::max(sortMs, sortSurnameMs) / all.ms);
    return 0;
}
