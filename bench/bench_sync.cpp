// The first sync of a large address book from Radicale into an empty book,
// and a sync with nothing changed, by varnel-book sync (wall, CPU, peak
// memory), beside the floor: one addressbook-multiget REPORT of the same
// cards fetched by curl; and beside Radicale's answers to a sync-collection
// REPORT with the sync's token and to a PROPFIND of the collection's tag.
// Radicale is started by scripts/davserver; the cards are written straight
// into its storage folder.
//
//   bench_sync [SIZE...]     (default 2500 10000)
#include "BenchSupport.h"

#include "exchange/BookRecord.h"
#include "exchange/VCard.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(-1);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QMap<QString, QString> envOf(const QString &file)
{
    QMap<QString, QString> m;
    QFile f(file);
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &line : f.readAll().split('\n'))
            if (line.contains('='))
                m.insert(QString::fromUtf8(line.left(line.indexOf('='))),
                         QString::fromUtf8(line.mid(line.indexOf('=') + 1)));
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QList<int> sizes = Bench::sizesFrom(argc, argv, {2500, 10000});
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("dav"));
    const QString script = QStringLiteral(VARNEL_SOURCE_DIR "/scripts/davserver");
    run(script, {QStringLiteral("start"), state});
    const QMap<QString, QString> env = envOf(state + QStringLiteral("/radicale.env"));
    const QString storage = envOf(state + QStringLiteral("/server.state")).value(QStringLiteral("DAVSERVER_DIR")) +
                            QStringLiteral("/radicale/collections/collection-root/varnel/");
    if (env.isEmpty() || !QDir(storage).exists()) {
        std::fprintf(stderr, "no Radicale: %s\n", qPrintable(run(QStringLiteral("cat"), {state + QStringLiteral("/unavailable")})));
        return 1;
    }
    const QString user = env.value(QStringLiteral("DAV_USER")), password = env.value(QStringLiteral("DAV_PASSWORD"));
    qputenv("VARNEL_DAV_PASSWORD", password.toUtf8());
    const QString program = QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book");

    std::printf("%-8s %-34s %9s %9s %9s\n", "people", "run", "wall s", "CPU s", "peak MiB");
    for (int size : sizes) {
        // The address book: one card per person, as another client wrote them.
        const QString name = QStringLiteral("bench%1").arg(size);
        QDir().mkpath(storage + name);
        {
            QFile props(storage + name + QStringLiteral("/.Radicale.props"));
            props.open(QIODevice::WriteOnly);
            props.write("{\"tag\": \"VADDRESSBOOK\"}");
        }
        QByteArray multiget = "<?xml version=\"1.0\"?><c:addressbook-multiget xmlns:d=\"DAV:\" "
                              "xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:prop><d:getetag/><c:address-data/></d:prop>";
        for (int i = 0; i < size; ++i) {
            BookRecord r;
            r[AddressFields::Surname] = QStringLiteral("Surname%1").arg(i);
            r[AddressFields::Firstname] = QStringLiteral("Given%1").arg(i % 97);
            r[AddressFields::Address1] = QStringLiteral("%1 High Street").arg(i % 300);
            r[AddressFields::Town] = QStringLiteral("Town%1").arg(i % 50);
            r[AddressFields::PostCode] = QStringLiteral("AB%1 2CD").arg(i % 90);
            r[AddressFields::Tel] = QStringLiteral("01632 %1").arg(100000 + i);
            r[AddressFields::Email] = QStringLiteral("person%1@example.org").arg(i);
            r[AddressFields::Notes] = QStringLiteral("Met at the club in %1").arg(1990 + i % 30);
            r.uid = QStringLiteral("bench-%1-%2").arg(size).arg(i);
            QFile f(storage + name + QStringLiteral("/card%1.vcf").arg(i));
            f.open(QIODevice::WriteOnly);
            f.write(VCardWriter::card(r, 3));
            multiget += "<d:href>/varnel/" + name.toUtf8() + "/card" + QByteArray::number(i) + ".vcf</d:href>";
        }
        multiget += "</c:addressbook-multiget>";
        const QString body = dir.filePath(name + QStringLiteral(".xml"));
        {
            QFile f(body);
            f.open(QIODevice::WriteOnly);
            f.write(multiget);
        }
        const QString url = env.value(QStringLiteral("DAV_URL")) + QStringLiteral("/varnel/") + name + '/';
        const QStringList curl{QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                               QStringLiteral("-u"), user + ':' + password, QStringLiteral("-X"), QStringLiteral("REPORT"),
                               QStringLiteral("-H"), QStringLiteral("Depth: 1"), QStringLiteral("-H"),
                               QStringLiteral("Content-Type: application/xml"), QStringLiteral("--data-binary"),
                               '@' + body, url};
        // Radicale reads new cards into its cache, and starts their history
        // for sync tokens, at the first listing: done once before measuring.
        Bench::timed(QStringLiteral("curl"), curl);
        QStringList report = curl;
        report.replaceInStrings('@' + body, QStringLiteral(
            "<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token/><d:sync-level>1</d:sync-level>"
            "<d:prop><d:getetag/></d:prop></d:sync-collection>"));
        Bench::timed(QStringLiteral("curl"), report);
        Bench::Measure floor = Bench::timed(QStringLiteral("curl"), curl);
        const Bench::Measure again = Bench::timed(QStringLiteral("curl"), curl);
        if (again.seconds < floor.seconds)
            floor = again;

        const QString book = dir.filePath(name + QStringLiteral(".vdf"));
        run(QStringLiteral("sqlite3"), {book, QStringLiteral(".read " VARNEL_BOOK_SCHEMA)});
        QString out;
        const Bench::Measure first = Bench::timed(program, {QStringLiteral("sync"), book, url, QStringLiteral("--user"), user}, &out);
        const Bench::Measure none = Bench::timed(program, {QStringLiteral("sync"), book}, &out);
        // The floor of a sync with nothing changed: the server's answer to a
        // sync-collection REPORT with the token the sync keeps.
        const QString token = run(QStringLiteral("sqlite3"), {book, QStringLiteral("SELECT sync_token FROM varnel_sync_link")}).trimmed();
        QStringList since = curl;
        since.replaceInStrings('@' + body, QStringLiteral(
            "<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>%1</d:sync-token><d:sync-level>1</d:sync-level>"
            "<d:prop><d:getetag/></d:prop></d:sync-collection>").arg(token.toHtmlEscaped()));
        const Bench::Measure noneFloor = Bench::timed(QStringLiteral("curl"), since);
        // What the sync asks first: the collection's tag alone.
        QStringList tag = curl;
        tag.replaceInStrings(QStringLiteral("REPORT"), QStringLiteral("PROPFIND"));
        tag.replaceInStrings(QStringLiteral("Depth: 1"), QStringLiteral("Depth: 0"));
        tag.replaceInStrings('@' + body, QStringLiteral(
            "<d:propfind xmlns:d=\"DAV:\" xmlns:cs=\"http://calendarserver.org/ns/\"><d:prop><cs:getctag/></d:prop></d:propfind>"));
        const Bench::Measure tagFloor = Bench::timed(QStringLiteral("curl"), tag);
        const bool settled = out.contains(QLatin1String("Came in: 0")) && out.contains(QLatin1String("Went out: 0"));
        std::printf("%-8d %-34s %9.2f %9.2f %9.1f\n", size, "floor: curl, one multiget", floor.seconds, floor.cpuSeconds, floor.peakMiB);
        std::printf("%-8d %-34s %9.2f %9.2f %9.1f   %.2fx the floor%s\n", size, "first sync", first.seconds,
                    first.cpuSeconds, first.peakMiB, first.seconds / std::max(floor.seconds, 0.001),
                    first.ok ? "" : "  FAILED");
        std::printf("%-8d %-34s %9.2f %9.2f %9.1f\n", size, "floor: curl, sync-collection", noneFloor.seconds,
                    noneFloor.cpuSeconds, noneFloor.peakMiB);
        std::printf("%-8d %-34s %9.2f %9.2f %9.1f\n", size, "curl, the collection's tag", tagFloor.seconds,
                    tagFloor.cpuSeconds, tagFloor.peakMiB);
        std::printf("%-8d %-34s %9.2f %9.2f %9.1f   %.2fx the floor%s\n", size, "sync, nothing changed", none.seconds,
                    none.cpuSeconds, none.peakMiB, none.seconds / std::max(noneFloor.seconds, 0.001),
                    none.ok && settled ? "" : "  FAILED");
        std::fflush(stdout);
    }
    run(script, {QStringLiteral("stop"), state});
    return 0;
}
