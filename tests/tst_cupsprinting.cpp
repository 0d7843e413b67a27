// Reports printed as the preview's Print button prints them, to a real CUPS
// queue: the private server that scripts/cupsserver starts for the test run
// (ctest's cupsserver fixture), whose queue turns each job into a PDF file.
// What comes out of the queue is what a printer would have been sent.
#include "TestSupport.h"

#include "rtf/RtfReader.h"
#include "reports/Envelope.h"
#include "reports/LabelProduct.h"
#include "reports/LabelTemplate.h"
#include "reports/PreparedReport.h"
#include "reports/ReportPainter.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportPrinting.h"
#include "store/BookQuery.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

namespace {

QString stateDir()
{
    const QString fromEnv = qEnvironmentVariable("VARNEL_CUPS_STATE");
    return fromEnv.isEmpty() ? QStringLiteral(VARNEL_CUPS_STATE) : fromEnv;
}

// The reason the server is not there, or empty when it is.
QString unavailable()
{
    const QString state = stateDir();
    QFile reason(state + QStringLiteral("/unavailable"));
    if (reason.open(QIODevice::ReadOnly))
        return QString::fromUtf8(reason.readAll()).trimmed();
    if (!QFile::exists(state + QStringLiteral("/server.env")))
        return QStringLiteral("no server was started in %1 (run the test through ctest, or start "
                              "one with scripts/cupsserver start %1)")
            .arg(state);
    return {};
}

QHash<QString, QString> serverEnv()
{
    QHash<QString, QString> env;
    QFile f(stateDir() + QStringLiteral("/server.env"));
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : f.readAll().split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0)
                env.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
    }
    return env;
}

struct PdfFacts
{
    int pages = -1;
    QStringList pageSizes; // "595 x 842 pts (A4)" per page
};

PdfFacts readPdf(const QString &path)
{
    PdfFacts facts;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                           QStringLiteral("-l"), QStringLiteral("9999"), path});
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        return facts;
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    const auto m = pages.match(out);
    if (m.hasMatch())
        facts.pages = m.captured(1).toInt();
    const QRegularExpression size(QStringLiteral("^Page\\s+\\d+ size:\\s+(.*)$"),
                                  QRegularExpression::MultilineOption);
    for (auto it = size.globalMatch(out); it.hasNext();)
        facts.pageSizes << it.next().captured(1).trimmed();
    return facts;
}

// A4 as the PDF writer of the queue rounds it: 595 x 842 points. A page laid
// out across comes out of a printer queue on upright paper, turned.
bool isA4(const QString &size)
{
    const QRegularExpression re(QStringLiteral("^([\\d.]+) x ([\\d.]+) pts"));
    const auto m = re.match(size);
    if (!m.hasMatch())
        return false;
    qreal w = m.captured(1).toDouble(), h = m.captured(2).toDouble();
    if (w > h)
        std::swap(w, h);
    return qAbs(w - 595.3) < 1.5 && qAbs(h - 841.9) < 1.5;
}

// Each page of a PDF drawn small in grey, to tell pages apart by their looks:
// the queue's PDF keeps the drawing but not the text as text.
QList<QImage> pageImages(const QString &pdf, const QString &dir)
{
    const QString prefix = dir + QLatin1Char('/') + QFileInfo(pdf).completeBaseName();
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("40"), pdf, prefix});
    QList<QImage> images;
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return images;
    QStringList files = QDir(dir).entryList({QFileInfo(prefix).fileName() + QStringLiteral("-*.pgm")},
                                            QDir::Files, QDir::Name);
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    for (const QString &f : files)
        images << QImage(dir + QLatin1Char('/') + f).convertToFormat(QImage::Format_Grayscale8);
    return images;
}

// How far apart two small page images are: the mean difference of their grey
// levels, the printed one turned back where it came out turned.
double difference(const QImage &printed, const QImage &wanted)
{
    double best = 1e9;
    for (int turn : {0, 90, 270}) {
        QImage a = turn ? printed.transformed(QTransform().rotate(turn)) : printed;
        a = a.convertToFormat(QImage::Format_Grayscale8);
        // Each glyph is drawn a little differently by the queue's PDF writer:
        // blocks of about 2.5 mm are compared, not single dots.
        const QSize small(wanted.width() / 4, wanted.height() / 4);
        a = a.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage b =
            wanted.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_Grayscale8);
        if (qAbs(printed.width() - (turn ? wanted.height() : wanted.width())) > 2)
            continue;
        const int w = b.width(), h = b.height();
        double sum = 0;
        for (int y = 0; y < h; ++y) {
            const uchar *p = a.constScanLine(y), *q = b.constScanLine(y);
            for (int x = 0; x < w; ++x)
                sum += qAbs(int(p[x]) - int(q[x]));
        }
        best = std::min(best, sum / (w * h));
    }
    return best;
}

QPageRanges ranges(const QList<QPair<int, int>> &runs)
{
    QPageRanges r;
    for (const auto &run : runs)
        r.addRange(run.first, run.second);
    return r;
}

} // namespace

class TestCupsPrinting : public QObject
{
    Q_OBJECT

    QString m_queue, m_out;
    QStringList m_seen; // files the queue had written before the current job

    QStringList outFiles() const
    {
        return QDir(m_out).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    // Waits for the one new file the job gives, once the queue has finished
    // writing it (its size stops changing and it ends as a PDF does).
    QString waitForJob()
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 60000) {
            QStringList now = outFiles();
            for (const QString &s : std::as_const(m_seen))
                now.removeAll(s);
            if (!now.isEmpty()) {
                const QString path = m_out + QLatin1Char('/') + now.first();
                qint64 size = -1;
                while (t.elapsed() < 60000) {
                    QTest::qWait(300);
                    QFile f(path);
                    if (f.size() == size && f.open(QIODevice::ReadOnly)) {
                        f.seek(qMax<qint64>(0, size - 64));
                        if (f.readAll().contains("%%EOF")) {
                            m_seen << now.first();
                            return path;
                        }
                    }
                    size = QFile(path).size();
                }
            }
            QTest::qWait(200);
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        const QString why = unavailable();
        if (!why.isEmpty()) {
            if (!qEnvironmentVariableIsEmpty("CI"))
                QFAIL(qPrintable("No CUPS server: " + why));
            QSKIP(qPrintable("No CUPS server: " + why));
        }
        const auto env = serverEnv();
        m_queue = env.value(QStringLiteral("VARNEL_PDF_QUEUE"));
        m_out = env.value(QStringLiteral("VARNEL_PDF_OUT"));
        // The print support reads where the server is when it first asks.
        qputenv("CUPS_SERVER", env.value(QStringLiteral("CUPS_SERVER")).toLocal8Bit());
        QVERIFY(!m_queue.isEmpty());
        QVERIFY(QPrinterInfo::availablePrinterNames().contains(m_queue));
        m_seen = outFiles();
    }

    // Each layout printed whole and with chosen pages: the queue gets A4
    // pages, as many as were chosen, and the pages are the chosen ones.
    void printsReportsToTheQueue_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QPageRanges>("pages");
        QTest::addColumn<QList<int>>("expected"); // page numbers of the whole run; empty: all
        QTest::newRow("phone list, all") << "phone-list" << QPageRanges() << QList<int>();
        QTest::newRow("phone list, 2") << "phone-list" << ranges({{2, 2}}) << QList<int>{2};
        QTest::newRow("labels 21, all") << "labels-21" << QPageRanges() << QList<int>();
        QTest::newRow("labels 21, 2-3") << "labels-21" << ranges({{2, 3}}) << QList<int>{2, 3};
        QTest::newRow("letters, 1,3,5-6")
            << "letters" << ranges({{1, 1}, {3, 3}, {5, 6}}) << QList<int>{1, 3, 5, 6};
        QTest::newRow("filofax, all") << "filofax" << QPageRanges() << QList<int>();
        QTest::newRow("a5 diary, all") << "a5-diary" << QPageRanges() << QList<int>();
    }

    void printsReportsToTheQueue()
    {
        QFETCH(QString, layout);
        QFETCH(QPageRanges, pages);
        QFETCH(QList<int>, expected);

        SampleBook sample;
        const ReportLayoutEntry *entry = ReportLayouts::find(layout);
        QVERIFY(entry);
        QTextDocument body;
        if (entry->takesBody()) {
            QFile letter(QStringLiteral(VARNEL_TEST_DATA "/rtf/lo-made-letter.rtf"));
            QVERIFY(letter.open(QIODevice::ReadOnly));
            RtfReader::read(letter.readAll(), &body);
        }
        std::unique_ptr<TReport> report =
            entry->takesBody() ? entry->makeWithBody(sample.reportData(), &body)
                               : entry->make(sample.reportData());

        // The whole run written straight to a PDF file, as varnel-print
        // writes it: the pages the queue gives back are matched against it.
        QTemporaryDir scratch;
        const QString direct = scratch.filePath(QStringLiteral("direct.pdf"));
        {
            PdfPageWriter writer(direct, report->reportTitle(), report->page().Orientation);
            QVERIFY(report->run([&](const PreparedPage &page, int) { writer.addPage(page); }));
            writer.finish();
        }
        const QList<QImage> wanted = pageImages(direct, scratch.path());
        const int whole = wanted.size();
        QVERIFY2(whole >= 2, qPrintable(QStringLiteral("%1 pages").arg(whole)));
        if (expected.isEmpty())
            for (int i = 1; i <= whole; ++i)
                expected << i;
        QVERIFY(expected.last() <= whole);

        report->printerSettings().PrinterName = m_queue;
        report->printerSettings().Pages = pages;
        if (!pages.isEmpty()) {
            report->printerSettings().FirstPage = pages.firstPage();
            report->printerSettings().LastPage = pages.lastPage();
        }
        const int sent = ReportPrinting::printReport(*report, nullptr);
        QCOMPARE(sent, expected.size());

        const QString pdf = waitForJob();
        QVERIFY2(!pdf.isEmpty(), "the queue wrote no PDF within a minute");
        const PdfFacts facts = readPdf(pdf);
        QCOMPARE(facts.pages, expected.size());
        QCOMPARE(facts.pageSizes.size(), expected.size());
        for (const QString &size : facts.pageSizes)
            QVERIFY2(isA4(size), qPrintable(size));

        // Each printed page looks like the page of that number, and like no
        // other page more.
        const QList<QImage> printed = pageImages(pdf, scratch.path());
        QCOMPARE(printed.size(), expected.size());
        for (int i = 0; i < printed.size(); ++i) {
            // The page it should be is nearer than any other page.
            double own = 1e9, other = 1e9;
            int nearest = 0;
            for (int n = 1; n <= whole; ++n) {
                const double d = difference(printed[i], wanted[n - 1]);
                if (n == expected[i]) {
                    own = d;
                } else if (d < other) {
                    other = d;
                    nearest = n;
                }
            }
            QVERIFY2(own < 3 && own < other,
                     qPrintable(QStringLiteral("printed page %1 differs from page %2 by %3, and "
                                               "from page %4 by %5")
                                    .arg(i + 1)
                                    .arg(expected[i])
                                    .arg(own)
                                    .arg(nearest)
                                    .arg(other)));
        }
    }

    // A label product or an envelope asks the printer for its own paper: a
    // US Letter sheet for Letter, not for the A4 of the other layouts.
    void asksForTheLayoutsPaper_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QSizeF>("points"); // the page, upright
        QTest::newRow("Avery 5160") << "Avery 5160" << QSizeF(612, 792);
        QTest::newRow("Avery L7163") << "Avery L7163" << QSizeF(595.3, 841.9);
        QTest::newRow("DL envelopes") << "DL" << QSizeF(311.8, 623.6);
    }

    void asksForTheLayoutsPaper()
    {
        QFETCH(QString, layout);
        QFETCH(QSizeF, points);
        SampleBook sample;
        std::unique_ptr<TReport> report;
        if (layout == "DL") {
            EnvelopeSize size;
            QVERIFY(Envelopes::find(layout, &size));
            report = Envelopes::make(size, sample.reportData(), EnvelopeOptions());
        } else {
            const LabelTemplate *product = LabelLibrary::standard().find(layout);
            if (!product) {
                if (!qEnvironmentVariableIsEmpty("CI"))
                    QFAIL("gLabels' template library is not installed");
                QSKIP("gLabels' template library is not installed (Debian package glabels-data)");
            }
            report = LabelProducts::make(*product, sample.reportData());
        }
        report->printerSettings().PrinterName = m_queue;
        report->printerSettings().Pages = ranges({{1, 1}});
        report->printerSettings().FirstPage = report->printerSettings().LastPage = 1;
        QCOMPARE(ReportPrinting::printReport(*report, nullptr), 1);
        const QString pdf = waitForJob();
        QVERIFY(!pdf.isEmpty());
        const PdfFacts facts = readPdf(pdf);
        QCOMPARE(facts.pageSizes.size(), 1);
        const QRegularExpression re(QStringLiteral("^([\\d.]+) x ([\\d.]+) pts"));
        const auto m = re.match(facts.pageSizes[0]);
        QVERIFY2(m.hasMatch(), qPrintable(facts.pageSizes[0]));
        qreal w = m.captured(1).toDouble(), h = m.captured(2).toDouble();
        if (w > h)
            std::swap(w, h);
        QVERIFY2(qAbs(w - points.width()) < 1.5 && qAbs(h - points.height()) < 1.5,
                 qPrintable(facts.pageSizes[0]));
    }

    // Two copies asked of the printer reach the queue as two copies.
    void copiesReachTheQueue()
    {
        SampleBook sample;
        std::unique_ptr<TReport> report = ReportLayouts::find(QStringLiteral("phone-list"))->make(sample.reportData());
        report->printerSettings().PrinterName = m_queue;
        report->printerSettings().Copies = 2;
        report->printerSettings().Pages = ranges({{1, 1}});
        report->printerSettings().FirstPage = report->printerSettings().LastPage = 1;
        QCOMPARE(ReportPrinting::printReport(*report, nullptr), 1);
        const QString pdf = waitForJob();
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(readPdf(pdf).pages, 2);
    }
};

QTEST_MAIN(TestCupsPrinting)
#include "tst_cupsprinting.moc"
