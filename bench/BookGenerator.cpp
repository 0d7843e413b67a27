/*
 * Builds a reproducible SQLite address book of made-up people and hands out paths to such books
 * for the benchmarks. make() creates the tables from the schema file, then fills HomeAd in one
 * transaction from a single prepared statement. Each column value is drawn from the name and place
 * lists through one seed that every draw advances. cached() keeps one file per people count under
 * the temporary folder and calls make() only when that file is missing. OpenedBook opens a file
 * through BookConnection and BookQuery with every row selected.
 */
#include "BookGenerator.h"

#include "platform/VarnelError.h"
#include "store/Selection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

const char *const kSurnames[] = {
    "Abbot", "adams", "Ahmed", "Allen", "Atkinson", "Bailey", "Baker", "Barnes", "Bell", "Bennett",
    "Brown", "Butler", "Campbell", "Carter", "Chapman", "Clark", "Clarke", "Collins", "Cook", "Cooper",
    "Cox", "Davies", "Davis", "Dawson", "Dixon", "Edwards", "Élie", "Ellis", "Evans", "Fisher",
    "Fletcher", "Foster", "Fox", "Gibson", "Graham", "Gray", "Green", "Griffiths", "Hall", "Harris",
    "Harrison", "Hill", "Holmes", "Hughes", "Hunt", "Hussain", "Jackson", "James", "Jenkins", "Johnson",
    "Jones", "Kaur", "Kelly", "Kennedy", "King", "Knight", "Lee", "Lewis", "Lloyd", "Marshall",
    "Martin", "Mason", "Matthews", "McDonald", "Mills", "Mitchell", "Moore", "Morgan", "Morris", "Murphy",
    "Murray", "Owen", "Palmer", "Parker", "Patel", "Pearson", "Phillips", "Powell", "Price", "Quinn",
    "Reid", "Richards", "Roberts", "Robinson", "Rogers", "Rose", "Russell", "Scott", "Shaw", "Simpson",
    "Smith", "Stevens", "Stewart", "Taylor", "Thomas", "Thompson", "Turner", "Underwood", "Vaughan",
    "Walker", "Ward", "Watson", "White", "Williams", "Wilson", "Wood", "Wright", "Young", "Zielinski",
    "Østergaard"};
const char *const kFirst[] = {"Alan", "Alice", "Amelia", "Anne", "Ben", "Brian", "Carol", "Chloe", "Daniel",
                              "David", "Eleri", "Emily", "Fiona", "George", "Grace", "Hamish", "Harry",
                              "Helen", "Ian", "Imran", "Jack", "James", "Jane", "Julia", "Katie", "Lars",
                              "Liam", "Lucy", "Mark", "Mary", "Megan", "Nora", "Oliver", "Owen", "Peter",
                              "Priya", "Rachel", "Rhys", "Ruth", "Sarah", "Simon", "Siobhan", "Tom",
                              "Victoria", "William", "Zoe"};
const char *const kStreets[] = {"Mill Lane", "High Street", "Church Road", "Station Road", "Park Avenue",
                                "Victoria Road", "Queen Street", "The Green", "Kingsway", "Oak Drive",
                                "Orchard Close", "Manor Way", "Riverside", "Castle Street", "Elm Grove"};
// The three empty entries make a village absent in about a quarter of rows, since empty values are
// stored as NULL.
const char *const kVillages[] = {"", "", "", "Little Marlow", "Hatch End", "Buxted", "Llanfair", "Wye",
                                 "Dedham", "Grasmere", "Kelso", "Portree"};
const char *const kTowns[] = {"Aberdeen", "Bath", "Belfast", "Brighton", "Bristol", "Cardiff", "Chester",
                              "Dundee", "Edinburgh", "Ely", "Harrogate", "Ipswich", "Leeds", "Leicester",
                              "Lincoln", "London", "Manchester", "Nottingham", "Swansea", "York"};
const char *const kCounties[] = {"Avon", "Berkshire", "Cambridgeshire", "Cheshire", "Cumbria", "Devon",
                                 "East Sussex", "Essex", "Gwynedd", "Kent", "Lancashire", "Midlothian",
                                 "Norfolk", "North Yorkshire", "Somerset", "Suffolk", ""};
// Half the entries are empty, so about half the rows get no Flag.
const char *const kFlags[] = {"", "", "", "XMAS", "CLUB", "FAM"};

template <typename T, size_t N>
const char *pick(T (&list)[N], quint64 &seed)
{
    // A 64-bit linear congruential step; the low bits of such a generator cycle quickly, so the
    // index is taken from the bits above 33.
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return list[(seed >> 33) % N];
}

// Same step as pick(), giving a number in 0..n-1; each call advances the shared seed, so the order
// of draws fixes every later value.
quint64 next(quint64 &seed, quint64 n)
{
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return (seed >> 33) % n;
}

void check(int rc, sqlite3 *db, const char *what)
{
    // SQLITE_DONE and SQLITE_ROW also count as success, so the same check serves sqlite3_step as
    // well as open, exec and prepare.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw VarnelError(QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db))));
}

} // namespace

void BookGenerator::make(const QString &path, int people)
{
    // The old file is removed so the schema is run on an empty database rather than over existing
    // tables and rows.
    QFile::remove(path);
    QFile schemaFile(QStringLiteral(VARNEL_BOOK_SCHEMA));
    if (!schemaFile.open(QIODevice::ReadOnly))
        throw VarnelError(QStringLiteral("Cannot read %1").arg(schemaFile.fileName()));
    const QByteArray schema = schemaFile.readAll();

    sqlite3 *db = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &db), db, "open");
    check(sqlite3_exec(db, schema.constData(), nullptr, nullptr, nullptr), db, "schema");
    // One transaction around all inserts; without it SQLite would commit, and sync, after every
    // row.
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
    sqlite3_stmt *ins = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO HomeAd (Surname, Firstname, Address1, A3_Village, Town, County, "
                             "PostCode, Country, Tel, Cell, Email, Birthday, Notes, Flag) "
                             "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                             -1, &ins, nullptr),
          db, "prepare");
    // A fixed starting seed, so the same people count always yields the same rows.
    quint64 seed = 20261209;
    for (int i = 0; i < people; ++i) {
        const QByteArray surname = pick(kSurnames, seed);
        const QByteArray first = pick(kFirst, seed);
        const QByteArray addr = QByteArray::number(1 + next(seed, 200)) + ' ' + pick(kStreets, seed);
        const QByteArray village = pick(kVillages, seed);
        const QByteArray town = pick(kTowns, seed);
        const QByteArray county = pick(kCounties, seed);
        // For example "AB12 3XY": area 1..30, then a digit and two capital letters.
        const QByteArray post = QByteArrayLiteral("AB") + QByteArray::number(1 + next(seed, 30)) + ' '
                                + QByteArray::number(next(seed, 10)) + char('A' + next(seed, 26))
                                + char('A' + next(seed, 26));
        const QByteArray tel = "01" + QByteArray::number(100 + next(seed, 900)) + ' '
                               + QByteArray::number(100000 + next(seed, 900000));
        // The 900000..998998 number is drawn only when the first draw is 1 or 2, so about two rows
        // in three have a mobile.
        const QByteArray cell = next(seed, 3) ? "07700 " + QByteArray::number(900000 + next(seed, 99999)) : "";
        const QByteArray email = next(seed, 2) ? first.toLower() + '.' + QByteArray::number(i) + "@example.org" : "";
        // Year 1930..2009; month 101..112 cut to its last two characters gives "01".."12"; day
        // 10..28, e.g. "1974-03-17".
        const QByteArray birthday = next(seed, 3) ? QByteArray::number(1930 + next(seed, 80)) + '-'
                                                        + QByteArray::number(101 + next(seed, 12)).right(2)
                                                        + '-' + QByteArray::number(10 + next(seed, 19))
                                                  : "";
        // Only a draw of 0 gives the note, so about one row in eight has it.
        const QByteArray notes = next(seed, 8) ? "" : "Met at the spring fair; sends a card every year.";
        const QByteArray flag = pick(kFlags, seed);
        // Same order as the 14 columns and placeholders in the INSERT.
        const QByteArray values[] = {surname, first, addr, village, town, county, post,
                                     "United Kingdom", tel, cell, email, birthday, notes, flag};
        for (int c = 0; c < 14; ++c) {
            // Empty text is stored as NULL; SQLITE_TRANSIENT makes SQLite copy the bytes, because
            // these arrays are gone at the next row.
            if (values[c].isEmpty())
                sqlite3_bind_null(ins, c + 1);
            else
                sqlite3_bind_text(ins, c + 1, values[c].constData(), int(values[c].size()), SQLITE_TRANSIENT);
        }
        check(sqlite3_step(ins), db, "insert");
        // Reset lets the prepared statement run again for the next row; every placeholder is bound
        // anew each time.
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
}

QString BookGenerator::cached(int people)
{
    const QString dir = QDir::tempPath() + QStringLiteral("/varnel-bench");
    QDir().mkpath(dir);
    // The file name carries the row count, so books of different sizes sit side by side.
    const QString path = dir + QStringLiteral("/people-%1.vdf").arg(people);
    if (!QFileInfo::exists(path))
        make(path, people);
    return path;
}

// The query member was built with a pointer to connection, which is declared before it and so
// exists first.
OpenedBook::OpenedBook(const QString &file)
{
    connection.setConnectionString(BookConnection::connectionStringFor(file));
    query.setObjectName(QStringLiteral("HomeQuery"));
    query.setSelection(Selection::all());
    query.open();
}
