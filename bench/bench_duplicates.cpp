// Finding likely duplicates among everyone in a book, beside SQLite grouping
// the same rows by a lower-case name and a phone number, the plainest form
// of the same question.
#include "BenchSupport.h"
#include "BookGenerator.h"

#include "store/AddressFields.h"
#include "store/Duplicates.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("%8s | %9s %9s %7s | %9s | %6s\n", "people", "read ms", "find ms", "groups", "floor ms",
                "ratio");
    // One table row per book size, each size using a cached book.
    for (int people : Bench::sizesFrom(argc, argv, {10000, 100000})) {
        const QString file = BookGenerator::cached(people);
        QVector<Duplicates::Person> everyone;
        // One timed run that opens the book and copies every row into Person records.
        const double readMs = Bench::bestMs(1, [&] {
            OpenedBook book(file);
            BookQuery &q = book.query;
            everyone.resize(q.recordCount());
            using namespace AddressFields;
            for (int row = 0; row < q.recordCount(); ++row) {
                Duplicates::Person &p = everyone[row];
                p.surname = q.displayText(row, Surname);
                p.firstname = q.displayText(row, Firstname);
                p.midname = q.displayText(row, Midname);
                // All three phone fields go in, empty ones included.
                p.phones = QStringList{q.displayText(row, Tel), q.displayText(row, Cell),
                                       q.displayText(row, WorkTel)};
                p.emails = QStringList{q.displayText(row, Email)};
                p.postcode = q.displayText(row, PostCode);
                p.address = q.displayText(row, Address1) + ' ' + q.displayText(row, Town);
            }
        });
        int groups = 0;
        // Best of three runs of the grouping alone, over the same records.
        const double findMs = Bench::bestMs(3, [&] { groups = int(Duplicates::find(everyone).size()); });
        // The floor: rows sharing a lower-case surname-and-first-name and a non-null Tel, counting
        // groups of two or more.
        const double floorMs = Bench::sqliteShellMs(
            file, QStringLiteral("SELECT count(*) FROM (SELECT lower(Surname || Firstname) AS n, Tel FROM "
                                 "HomeAd WHERE Tel IS NOT NULL GROUP BY n, Tel HAVING count(*) > 1);"));
        // Ratio of read plus find to the floor, e.g. 800 and 400 ms against 600 ms gives 2.00.
        std::printf("%8d | %9.1f %9.1f %7d | %9.1f | %6.2f\n", people, readMs, findMs, groups, floorMs,
                    (readMs + findMs) / floorMs);
        // Flushing shows each size's line as soon as it is measured, even when output is piped.
        std::fflush(stdout);
    }
    std::printf("read: the book's rows through the main query; find: the grouping alone; floor: the "
                "sqlite3 shell's GROUP BY of the same rows, started included. goal: read and find "
                "within 5 s at 100,000 people\n");
    return 0;
}
