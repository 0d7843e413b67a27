/*
 * Sets the tests up the way the installed program runs: English plural forms, report layouts
 * registered, and a scratch program folder with fresh copies of the built files. It starts the
 * whole program or a lone sample book, finds windows by name, and reads PDFs and books back. It
 * also reaches the PostgreSQL and CardDAV servers that ctest's fixtures start. Several pieces run
 * once per process through statics: the layouts at static initialisation, the translator when the
 * application is made, the message filter at the first RunningProgram, and the server state at its
 * first call. Several helpers report trouble by throwing std::runtime_error.
 */
#include "TestSupport.h"

#include "mailmerge/MailMergeRp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>

namespace {
// The tests run layouts by name as varnel-print does, the letters among them.
const bool g_printLayoutsAdded = (TfmMailRp::addPrintLayout(), true);

// The program speaks English with its plural forms ("1 record", "2 records"),
// as the installed program does in the C locale the tests run in.
void englishPlurals()
{
    // The translator is parented to the application so it lives as long as the application does;
    // when its file cannot be loaded it is not installed, and the program shows its source texts.
    auto *t = new QTranslator(QCoreApplication::instance());
    if (t->load(QStringLiteral(VARNEL_PROGRAM_DIR "/translations/varnel_en")))
        QCoreApplication::installTranslator(t);
}
} // namespace
// Runs englishPlurals as soon as the QCoreApplication or QApplication is constructed, so the
// translator is in place before any window is built.
Q_COREAPP_STARTUP_FUNCTION(englishPlurals)

ScratchProgramFolder::ScratchProgramFolder()
{
    const QDir built(QStringLiteral(VARNEL_PROGRAM_DIR));
    // Only files directly in the build folder are looked at, and only those four endings are
    // copied; m_dir is new and empty, so QFile::copy, which never writes over a file, has nothing
    // in its way.
    for (const QString &name : built.entryList(QDir::Files)) {
        if (name.endsWith(QLatin1String(".vdf")) || name.endsWith(QLatin1String(".wav"))
            || name.endsWith(QLatin1String(".txt")) || name.endsWith(QLatin1String(".pdf")))
            QFile::copy(built.filePath(name), m_dir.filePath(name));
    }
}

// The trailing slash lets file() simply append a name.
QString ScratchProgramFolder::path() const { return m_dir.path() + '/'; }

QString copyOfSample(const QTemporaryDir &dir, const QString &name)
{
    const QString target = dir.filePath(name);
    // QFile::copy will not write over an existing file, so an earlier copy of that name is removed
    // first; giving the owner read and write makes the copy writable even when the built sample is
    // read-only.
    QFile::remove(target);
    QFile::copy(QStringLiteral(VARNEL_PROGRAM_DIR "/Varnel.vdf"), target);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

#include "app/HomeGrid.h"
#include "app/VarnelApp.h"
#include "store/Selection.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QGroupBox>
#include <QRadioButton>

namespace {
// The offscreen platform says so whenever a size grip is made; it means nothing here.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Installing a null handler hands back the one in force before; being static, this runs only
    // on the first call, which RunningProgram makes before installing quietHandler, so `previous`
    // is the handler from before the tests quieted it.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (previous)
        previous(type, context, message);
}
} // namespace

RunningProgram::RunningProgram(const QStringList &without, const QByteArray &settings)
{
    static const bool quiet = [] {
        // This first call carries a matching message, so it only fetches the previous handler and
        // returns without printing anything.
        quietHandler(QtDebugMsg, QMessageLogContext(), QStringLiteral("propagateSizeHints"));
        qInstallMessageHandler(quietHandler);
        return true;
    }();
    Q_UNUSED(quiet);
    // Files are removed before the program is made, so it finds the folder as if they had never
    // been built.
    for (const QString &name : without)
        QFile::remove(folder.file(name));
    // A null array writes no settings file at all, while an empty but non-null one writes an empty
    // file.
    if (!settings.isNull()) {
        QFile ini(folder.file(QStringLiteral("VarnIni.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(settings);
    }
    // The folder is set before VarnelApp is constructed, so the program is made with the scratch
    // folder already in place.
    ProgramFolder::set(folder.path());
    m_program = std::make_unique<VarnelApp>();
    // Lets the events posted during construction be handled before the test touches any window.
    QApplication::processEvents();
}

RunningProgram::~RunningProgram()
{
    // Resetting here, rather than leaving it to member destruction, lets processEvents then handle
    // what the teardown posted, such as deferred deletions, while the scripted platform and the
    // scratch folder still exist.
    m_program.reset();
    QApplication::processEvents();
}

TfmHomeAddMain *RunningProgram::mainWindow() const
{
    return m_program->mainWindow();
}

SampleBook::SampleBook() : path(copyOfSample(m_dir))
{
    // The book opens the scratch copy, so a test may change it without touching the built sample.
    book.useFile(path);
    book.select(Selection::all());
}

TfmHomeAddMain *mainWindow()
{
    return topLevel<TfmHomeAddMain>(QStringLiteral("fmHomeAddMain"));
}

QString letterGroupChoice()
{
    // named() throws when the main window or RadioGroup1 is missing; among the group's radio
    // buttons, the first checked one found wins.
    for (QRadioButton *b : named<QGroupBox>(mainWindow(), QStringLiteral("RadioGroup1"))->findChildren<QRadioButton *>())
        if (b->isChecked())
            return b->text();
    return {};
}

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

QList<PdfWord> pdfWords(const QString &pdf, QSizeF *pageSize, int *pages)
{
    QProcess run;
    // findExecutable gives an empty path when pdftotext is not installed; the start then fails,
    // nothing is read, and the list comes back empty with *pages set to 0.
    run.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {"-bbox", pdf, "-"});
    // After 30 seconds, whatever output has been gathered so far is read anyway.
    run.waitForFinished(30000);
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    QList<PdfWord> out;
    int page = 0;
    // One pattern matches either a page tag, with width and height in groups 1 and 2, or a word
    // with its box in groups 3 to 6 and its text in group 7; being static, it is compiled once.
    static const QRegularExpression tag(QStringLiteral(
        "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
        "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Only a page match fills group 1. Each word takes the number of the last page tag seen,
        // so words of the first page get 1, and pageSize ends with the last page's size.
        if (!m.captured(1).isEmpty()) {
            ++page;
            if (pageSize)
                *pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
        } else {
            out << PdfWord{m.captured(7),          m.captured(3).toDouble(), m.captured(4).toDouble(),
                           m.captured(5).toDouble(), m.captured(6).toDouble(), page};
        }
    }
    if (pages)
        *pages = page;
    return out;
}

#include "reports/Report.h"
#include "reports/RpPreview.h"

TRpStandardPreview *openPreview()
{
    // Takes the first visible preview among the top-level widgets; hidden ones that are still
    // alive are passed over.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<TRpStandardPreview *>(w); p && p->isVisible())
            return p;
    return nullptr;
}

int previewWindows()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += qobject_cast<TRpStandardPreview *>(w) && w->isVisible();
    return n;
}

#include "reports/RpPreview.h"

#include <QAction>
#include <QTimer>

void inCompletePreview(QAction *command, const std::function<void(TRpStandardPreview *)> &step)
{
    // The command is triggered as a user choosing it would trigger it; the rest is the general
    // form below.
    inCompletePreview([command] { command->trigger(); }, step);
}

void inCompletePreview(const std::function<void()> &start, const std::function<void(TRpStandardPreview *)> &step)
{
    // The checks run only while an event loop turns inside start(); the timer is local, so polling
    // ends when this function returns.
    QTimer poll;
    poll.setInterval(0);
    // Captured by reference: poll and step live in this stack frame, which lasts as long as
    // start() is running.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        TRpStandardPreview *w = openPreview();
        if (!w || !w->complete())
            return;
        // The poll stops before step runs, so a later tick cannot enter step again while it is
        // closing the preview.
        poll.stop();
        step(w);
    });
    poll.start();
    // A preview that never completes is closed, so that the test ends.
    QTimer::singleShot(60000, [] {
        if (TRpStandardPreview *w = openPreview())
            w->close();
    });
    // start runs last, so both timers are already set when the preview opens.
    start();
}

#include "platform/VarnelError.h"

QString errorOf(const std::function<void()> &action)
{
    try {
        // Only VarnelError is caught; any other exception passes on to the caller.
        action();
    } catch (const VarnelError &e) {
        return e.message();
    }
    return QString();
}

#include "store/AddressFields.h"
#include "store/BookAddress.h"
#include "store/BookConnection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

QString copyOfBlankBook(const QTemporaryDir &dir, const QString &name)
{
    const QString target = dir.filePath(name);
    QFile::copy(QStringLiteral(VARNEL_PROGRAM_DIR "/NewFile.vdf"), target);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

QString bookOfPeople(const QTemporaryDir &dir, const QStringList &columns, const QList<QStringList> &people,
                     const QString &name)
{
    const QString path = copyOfBlankBook(dir, name);
    BookConnection c;
    c.setConnectionString(BookConnection::connectionStringFor(path));
    c.open();
    for (const QStringList &p : people) {
        QVector<QVariant> values;
        for (int i = 0; i < columns.size(); ++i)
            values << (p.value(i).isEmpty() ? QVariant() : QVariant(p.value(i)));
        c.insertRow(columns, values);
    }
    c.close();
    return path;
}

QStringList rowsOfBook(const QString &address)
{
    BookConnection c;
    c.setBook(address);
    QStringList rows;
    for (const BookConnection::Row &r :
         c.select(QStringLiteral("SELECT * FROM HomeAd"), AddressFields::storedNames()).rows) {
        QStringList v;
        for (const QVariant &x : r.values)
            v << (x.isNull() ? QStringLiteral("<null>") : x.toString());
        rows << v.join('|');
    }
    rows.sort();
    return rows;
}

namespace {
// Read once: where the fixture's server listens, or why there is none.
struct ServerState
{
    QString host;
    QString unavailable;
};

const ServerState &serverState()
{
    // The lambda runs once per process: the files are read at the first call and the answer is
    // kept, so a server that starts later is not seen.
    static const ServerState state = [] {
        ServerState s;
        const QString dir = QStringLiteral(VARNEL_PG_STATE);
        QFile env(dir + QStringLiteral("/server.env"));
        // A server.env file means there is a server. Its PGHOST line gives the host, so
        // "PGHOST=db1" gives "db1", and unavailable stays empty even when no PGHOST line is there.
        if (env.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : env.readAll().split('\n'))
                if (line.startsWith("PGHOST="))
                    s.host = QString::fromUtf8(line.mid(7));
            return s;
        }
        QFile reason(dir + QStringLiteral("/unavailable"));
        // Without server.env, the unavailable file gives the reason; without either file, a fixed
        // message says how to get a server.
        if (reason.open(QIODevice::ReadOnly))
            s.unavailable = QString::fromUtf8(reason.readAll()).trimmed();
        else
            s.unavailable = QStringLiteral(
                "no server was started (run the tests through ctest, which starts "
                "one with scripts/pgserver)");
        return s;
    }();
    return state;
}
} // namespace

QString TestServer::unavailable() { return serverState().unavailable; }

QString TestServer::host() { return serverState().host; }

QString TestServer::uriFor(const QString &database, const QString &user)
{
    BookAddress::Server s;
    s.host = host();
    // The port is 5432 both here and in run().
    s.port = 5432;
    s.user = user;
    s.database = database;
    return BookAddress::uriFor(s);
}

QStringList TestServer::run(const QString &sql, const QString &database)
{
    QStringList out;
    QString failure;
    {
        // The named connection keeps this admin link apart from any other connection. The block
        // ends so that db and q are gone before removeDatabase, which Qt needs in order to drop
        // the connection without warning that it is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"),
                                                    QStringLiteral("testServerAdmin"));
        db.setHostName(host());
        db.setPort(5432);
        db.setUserName(QStringLiteral("varnel"));
        db.setDatabaseName(database);
        if (!db.open()) {
            failure = db.lastError().text();
        } else {
            QSqlQuery q(db);
            // A failed statement records the server's text along with the statement; the exception
            // is thrown only after the connection has been removed.
            if (!q.exec(sql))
                failure = q.lastError().text() + QStringLiteral(" in ") + sql;
            // Only the first column of each row is taken; a statement that gives no rows gives an
            // empty list.
            while (failure.isEmpty() && q.next())
                out << (q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("testServerAdmin"));
    if (!failure.isEmpty())
        throw std::runtime_error(failure.toStdString());
    return out;
}

QString TestServer::emptyDatabase(const QString &name)
{
    // WITH (FORCE) ends other sessions on the old database so that the drop does not fail on them;
    // the name goes into the SQL unquoted, so it has to be a plain identifier.
    run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    run(QStringLiteral("CREATE DATABASE %1").arg(name));
    return uriFor(name);
}

#include <QProcess>

QByteArray fileContents(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as the text <missing>, so a comparison shows it plainly
    // rather than as empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void putFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A short write counts as a failure just as a failed open does; errorString says which one
    // happened.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString() + ": "
                                 + f.errorString().toStdString());
}

int rowsInFile(const QString &path, const QString &where)
{
    BookConnection c;
    c.setConnectionString(BookConnection::connectionStringFor(path));
    // Surname is named only so that the rows can be counted; `where` is appended after a space, so
    // an empty one counts every row.
    return int(c.select("SELECT * FROM HomeAd " + where, {"Surname"}).rows.size());
}

QString sqliteShell(const QString &path, const QString &sql)
{
    QProcess p;
    // -init /dev/null keeps the user's startup file out of the run; standard output and error are
    // joined, so an error message becomes part of the answer.
    p.start("sqlite3", {"-batch", "-init", "/dev/null", path, sql});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

DavTestServer davTestServer(const QString &stateFolder, const QString &name)
{
    DavTestServer s;
    // A NAME.env file in the state folder means there is a server; otherwise NAME.unavailable
    // gives the reason, and failing that, a fixed message does.
    QFile env(stateFolder + '/' + name + QStringLiteral(".env"));
    if (!env.open(QIODevice::ReadOnly)) {
        QFile reason(stateFolder + '/' + name + QStringLiteral(".unavailable"));
        s.why = reason.open(QIODevice::ReadOnly)
                    ? QString::fromUtf8(reason.readAll()).trimmed()
                    : QStringLiteral("no server was started (run the tests through ctest, which starts "
                                     "them with scripts/davserver)");
        return s;
    }
    for (const QByteArray &line : env.readAll().split('\n')) {
        // Each line is split at its first '=', so "DAV_USER=u1" gives the key DAV_USER and the
        // value u1. A line without '=' has eq at -1, which makes the whole line both key and
        // value, and it matches none of the keys; unknown keys are ignored.
        const int eq = line.indexOf('=');
        const QString k = QString::fromUtf8(line.left(eq)), v = QString::fromUtf8(line.mid(eq + 1));
        if (k == QLatin1String("DAV_URL"))
            s.root = QUrl(v);
        else if (k == QLatin1String("DAV_USER"))
            s.user = v;
        else if (k == QLatin1String("DAV_PASSWORD"))
            s.password = v;
        else if (k == QLatin1String("DAV_FINGERPRINT"))
            s.fingerprint = v;
    }
    return s;
}
