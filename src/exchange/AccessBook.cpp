/*
 * Reads Access (Jet 3 and Jet 4) files with libmdb in a forked process, so a crash, hang or
 * runaway memory in the library ends only that process. The AccessBook constructor checks the
 * file's signature and page length, then forks listTables to get the user tables. Table forks
 * readTable for one table and takes all its rows at once. The child sends framed QDataStream
 * messages on one pipe, and the library's output on another. watch polls both, collects frames,
 * counts warning lines before and after a marker, and kills the child when time, memory, data or
 * warning limits are passed. The outcome becomes a VarnelError with detail, or rows served by
 * nextRow and next through a ColumnMapping.
 */
#include "exchange/AccessBook.h"

#include "platform/VarnelError.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mdbtools.h>

// Shared by every reading; watch reads it each time it starts.
AccessBook::Limits AccessBook::limits;

namespace {

// ---------------------------------------------------------------------------
// What the reading process sends: frames of a kind letter, a length and a
// QDataStream payload.

enum Kind : char {
    Tables = 'T',  // QStringList: the user tables
    Columns = 'C', // QStringList titles, QList<int> types
    Row = 'R',     // QStringList values
    // The payload is the MB limit readTable computed, not the value's length.
    Note = 'N',    // int: a value longer than this many MB could not be read whole
    Failed = 'E',  // int: one of Failure
    Done = 'D',
};

// Codes start at 1, so 0 from failureOf means no Failed frame came.
enum Failure { OpenFailed = 1, LaterVersion, CatalogDamaged, NoSuchTable, TooManyRows };

// Written to standard error by the reading process once the list of tables is
// read, so the watcher tells the warnings of the table from those of the list.
const char kTableMarker[] = "\x01varnel: table\n";

// Loops over partial writes and retries writes cut by a signal. Any other error, or a write of
// nothing, returns false.
bool sendAll(int fd, const char *p, qsizetype n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, size_t(n));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= w;
    }
    return true;
}

void send(int fd, Kind kind, const QByteArray &payload = QByteArray())
{
    // A frame is one kind byte, a 4-byte length in the machine's own byte order, then the payload.
    // Both ends are the same program after fork, so the order agrees. A Done frame is 5 bytes.
    QByteArray frame;
    frame.reserve(payload.size() + 5);
    frame += char(kind);
    const quint32 n = quint32(payload.size());
    frame += QByteArray(reinterpret_cast<const char *>(&n), 4);
    frame += payload;
    if (!sendAll(fd, frame.constData(), frame.size()))
        _exit(3); // the watcher has gone
}

template <typename... T> QByteArray pack(const T &...values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    (out << ... << values);
    return bytes;
}

// ---------------------------------------------------------------------------
// The reading process. It is a fork of a program that may run other threads,
// so it takes no lock those may have held: no translations, no Qt file
// system calls, only libmdb, memory and the pipes.

struct Catalog
{
    // The destructor closes the handle on every return path of the functions using it.
    MdbHandle *mdb = nullptr;
    ~Catalog()
    {
        if (mdb)
            mdb_close(mdb);
    }
};

// Opens the file and reads its list of tables; false after sending why not.
bool openCatalog(int fd, const QByteArray &path, Catalog &c)
{
    // Three checks in order, each sending one Failed frame: open, Jet 3 or Jet 4 only, then the
    // catalog of tables.
    c.mdb = mdb_open(path.constData(), MDB_NOFLAGS);
    if (!c.mdb) {
        send(fd, Failed, pack(int(OpenFailed)));
        return false;
    }
    if (c.mdb->f->jet_version != MDB_VER_JET3 && c.mdb->f->jet_version != MDB_VER_JET4) {
        send(fd, Failed, pack(int(LaterVersion)));
        return false;
    }
    if (!mdb_read_catalog(c.mdb, MDB_TABLE)) {
        send(fd, Failed, pack(int(CatalogDamaged)));
        return false;
    }
    // Dates come out of libmdb as text in this form.
    mdb_set_date_fmt(c.mdb, "%Y-%m-%d %H:%M:%S");
    return true;
}

void listTables(int fd, const QByteArray &path)
{
    Catalog c;
    if (!openCatalog(fd, path, c))
        return;
    QStringList names;
    for (unsigned i = 0; i < c.mdb->num_catalog; ++i) {
        auto *e = static_cast<MdbCatalogEntry *>(g_ptr_array_index(c.mdb->catalog, i));
        // Only tables that libmdb counts as user tables are listed.
        if (e->object_type == MDB_TABLE && mdb_is_user_table(e))
            names << QString::fromUtf8(e->object_name);
    }
    send(fd, Tables, pack(names));
    send(fd, Done);
}

// Beyond this a value is not text a person typed; it is refused, not cut.
constexpr std::size_t kLongestValue = std::size_t(256) << 20;
// The buffers of all columns together stay below this.
constexpr std::size_t kAllBuffers = std::size_t(512) << 20;

struct Bound
{
    MdbHandle *mdb = nullptr;
    MdbTableDef *table = nullptr;
    // libmdb writes a value into its column's buffer and silently cuts what
    // does not fit (a long memo); the buffers grow when a value fills one.
    std::size_t bindSize = 0;
    std::vector<std::vector<char>> bound;
    std::vector<int> lengths;
    std::vector<int> types;

    ~Bound()
    {
        if (table)
            mdb_free_tabledef(table);
    }
    // Each column gets size + 1 zeroed bytes. libmdb numbers columns from 1, hence i + 1.
    void bind(std::size_t size)
    {
        bindSize = size;
        for (std::size_t i = 0; i < bound.size(); ++i) {
            bound[i].assign(size + 1, '\0');
            mdb_bind_column(table, int(i) + 1, bound[i].data(), &lengths[i]);
        }
    }
    bool filled() const
    {
        for (std::size_t i = 0; i < bound.size(); ++i)
            if (types[i] != MDB_OLE && types[i] != MDB_BINARY && std::size_t(lengths[i]) + 1 >= bindSize)
                return true;
        return false;
    }
    bool fetch()
    {
        // The buffer size is the handle's, shared by every table read from it.
        mdb_set_bind_size(mdb, bindSize);
        return mdb_fetch_row(table);
    }
};

void readTable(int fd, const QByteArray &path, qint64 fileSize, const QByteArray &name,
               std::size_t firstBuffer)
{
    Catalog c;
    if (!openCatalog(fd, path, c))
        return;
    // Warnings buffered by stdio during the catalog read are flushed first, so they arrive before
    // the marker written straight to the descriptor.
    fflush(stderr);
    sendAll(STDERR_FILENO, kTableMarker, sizeof kTableMarker - 1);

    Bound b;
    b.mdb = c.mdb;
    // Reading a table reads the catalog again, which wants the library's own
    // buffer size.
    mdb_set_bind_size(c.mdb, MDB_BIND_SIZE);
    // A copy, because the call takes a non-const pointer.
    QByteArray n = name;
    b.table = mdb_read_table_by_name(c.mdb, n.data(), MDB_TABLE);
    if (!b.table) {
        send(fd, Failed, pack(int(NoSuchTable)));
        return;
    }
    mdb_read_columns(b.table);
    const unsigned cols = b.table->num_cols;
    b.bound.resize(cols);
    b.lengths.assign(cols, 0);
    QStringList titles;
    QList<int> types;
    for (unsigned i = 0; i < cols; ++i) {
        auto *col = static_cast<MdbColumn *>(g_ptr_array_index(b.table->columns, i));
        titles << QString::fromUtf8(col->name);
        b.types.push_back(col->col_type);
        types << col->col_type;
    }
    // Titles and types go out before any row, so the watcher sees the Columns frame first.
    send(fd, Columns, pack(titles, types));
    b.bind(firstBuffer);
    mdb_rewind_table(b.table);

    // A page holds fewer rows than this; more means libmdb reads pages again.
    const qint64 pages = fileSize / qMax<qint64>(1, c.mdb->fmt->pg_size);
    // A 4 MB file of 4096-byte pages has 1024 pages, giving 1025 * 2048 = 2,099,200 rows at most.
    const qint64 mostRows = (pages + 1) * 2048;
    qint64 row = 0;
    while (b.fetch()) {
        if (++row > mostRows) {
            send(fd, Failed, pack(int(TooManyRows)));
            return;
        }
        while (b.filled()) {
            // A value may have been cut: read the row again with room to spare.
            // The buffers only grow, so a table is read again a few times at most.
            if (b.bindSize * 2 > kLongestValue || b.bindSize * 2 * cols > kAllBuffers) {
                send(fd, Note, pack(int(qMin(kLongestValue, kAllBuffers / qMax(1u, cols)) >> 20)));
                break;
            }
            // Rebinding empties the buffers, so the table is rewound and the same number of rows
            // fetched again, to land on the same row.
            b.bind(b.bindSize * 2);
            mdb_rewind_table(b.table);
            for (qint64 i = 0; i < row; ++i)
                if (!b.fetch()) {
                    send(fd, Failed, pack(int(TooManyRows)));
                    return;
                }
        }
        QStringList values;
        for (std::size_t i = 0; i < cols; ++i) {
            const int type = b.types[i];
            if (type == MDB_OLE || type == MDB_BINARY) {
                // Binary values are not sent: a non-empty one becomes a placeholder text.
                values << (b.lengths[i] > 0 ? QStringLiteral("(binary data)") : QString());
                continue;
            }
            // The length is clamped to 0 to bindSize, so a cut value reads only what the buffer
            // holds.
            const int length = qBound(0, b.lengths[i], int(b.bindSize));
            QString v = QString::fromUtf8(b.bound[i].data(), length);
            if (type == MDB_BOOL)
                v = length > 0 || b.bound[i][0] == '1' ? v : QString();
            // CRLF line ends become LF.
            values << v.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        }
        send(fd, Row, pack(values));
    }
    send(fd, Done);
}

// ---------------------------------------------------------------------------
// The watcher.

struct Frame
{
    char kind;
    QByteArray payload;
};

struct Outcome
{
    QList<Frame> frames;
    bool done = false;       // the reading process sent its end and left
    QString stopped;         // why the watcher stopped it, or how it died
    int listWarnings = 0;    // libmdb's warnings before the table marker
    int tableWarnings = 0;   // and after it
    QString firstTableWarning;
    QString firstWarning;
    bool tooManyWarnings = false;
};

qint64 residentMB(pid_t pid)
{
    // The second field of statm is resident pages, multiplied by the page size and given in MB. An
    // unreadable file gives 0, which never passes the memory limit.
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    return fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

Outcome watch(const QString &path, const std::function<void(int)> &work)
{
    Outcome o;
    const AccessBook::Limits &lim = AccessBook::limits;
    // With no set limit, 10 seconds plus one second per 2 MB: a 20 MB file gets 20 seconds.
    const int seconds =
        lim.seconds > 0 ? lim.seconds : 10 + int(QFileInfo(path).size() / (2 * 1024 * 1024));

    int data[2], err[2];
    // O_CLOEXEC keeps the pipes from being passed to any program the process starts.
    if (pipe2(data, O_CLOEXEC) != 0)
        throw VarnelError(QCoreApplication::translate("AccessBook", "Cannot start reading %1").arg(QFileInfo(path).fileName()));
    if (pipe2(err, O_CLOEXEC) != 0) {
        ::close(data[0]);
        ::close(data[1]);
        throw VarnelError(QCoreApplication::translate("AccessBook", "Cannot start reading %1").arg(QFileInfo(path).fileName()));
    }
    // Buffered output is flushed before fork, so the child does not write it a second time.
    fflush(stdout);
    fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) {
        for (int f : {data[0], data[1], err[0], err[1]})
            ::close(f);
        throw VarnelError(QCoreApplication::translate("AccessBook", "Cannot start reading %1").arg(QFileInfo(path).fileName()));
    }
    if (pid == 0) {
        // The reading process: whatever libmdb prints goes to the watcher.
        ::close(data[0]);
        ::close(err[0]);
        // Both stderr and stdout go into the err pipe, so whatever libmdb prints is counted as a
        // warning line.
        dup2(err[1], STDERR_FILENO);
        dup2(err[1], STDOUT_FILENO);
        const int nothing = open("/dev/null", O_RDONLY);
        if (nothing >= 0)
            dup2(nothing, STDIN_FILENO);
        // The CPU limit backs up the watcher's clock: SIGXCPU after seconds + 5 CPU seconds,
        // SIGKILL after seconds + 10.
        rlimit cpu{rlim_t(seconds + 5), rlim_t(seconds + 10)};
        setrlimit(RLIMIT_CPU, &cpu);
        rlimit core{0, 0};
        // A crashing child writes no core file.
        setrlimit(RLIMIT_CORE, &core);
        work(data[1]);
        _exit(0);
    }
    ::close(data[1]);
    ::close(err[1]);

    QByteArray pending;
    QByteArray errLine;
    qint64 received = 0;
    bool afterMarker = false;
    bool dataOpen = true, errOpen = true;
    QElapsedTimer clock;
    clock.start();
    // Only the first reason is kept; the child is killed each time.
    auto stop = [&](const QString &why) {
        if (o.stopped.isEmpty())
            o.stopped = why;
        kill(pid, SIGKILL);
    };
    auto countLine = [&](const QByteArray &line) {
        // The marker is compared with its newline put back, since lines arrive without it.
        if (line + '\n' == QByteArray(kTableMarker)) {
            afterMarker = true;
            return;
        }
        // Blank lines are not counted. Warning text is kept to 200 bytes.
        if (line.trimmed().isEmpty())
            return;
        const QString text = QString::fromUtf8(line.left(200)).trimmed();
        if (o.firstWarning.isEmpty())
            o.firstWarning = text;
        if (afterMarker) {
            if (o.firstTableWarning.isEmpty())
                o.firstTableWarning = text;
            ++o.tableWarnings;
        } else {
            ++o.listWarnings;
        }
    };

    char buf[65536];
    // Limits are checked before each poll. The 100 ms timeout lets the clock and memory checks run
    // even when the child is silent.
    while ((dataOpen || errOpen) && o.stopped.isEmpty()) {
        if (o.listWarnings + o.tableWarnings > lim.warnings) {
            o.tooManyWarnings = true;
            stop(QCoreApplication::translate("AccessBook", "the Access library reported more than %1 problems").arg(lim.warnings));
        } else if (received > lim.dataMB * 1024 * 1024)
            stop(QCoreApplication::translate("AccessBook", "it gave more than %1 MB of text").arg(lim.dataMB));
        else if (clock.elapsed() > qint64(seconds) * 1000)
            stop(QCoreApplication::translate("AccessBook", "reading it took more than %1 seconds").arg(seconds));
        else if (residentMB(pid) > lim.memoryMB)
            stop(QCoreApplication::translate("AccessBook", "reading it took more than %1 MB of memory").arg(lim.memoryMB));
        if (!o.stopped.isEmpty())
            break;
        pollfd fds[2] = {{data[0], short(dataOpen ? POLLIN : 0), 0},
                         {err[0], short(errOpen ? POLLIN : 0), 0}};
        const int ready = poll(fds, 2, 100);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t n = ::read(data[0], buf, sizeof buf);
            if (n <= 0) {
                dataOpen = false;
            } else {
                pending.append(buf, n);
                received += n;
                // A frame is taken only once its 5-byte header and whole payload are in; a partial
                // one waits in pending for the next read.
                while (pending.size() >= 5) {
                    quint32 len;
                    memcpy(&len, pending.constData() + 1, 4);
                    if (pending.size() < 5 + qsizetype(len))
                        break;
                    o.frames.append(Frame{pending.at(0), pending.mid(5, len)});
                    if (pending.at(0) == Done)
                        o.done = true;
                    pending.remove(0, 5 + len);
                }
            }
        }
        if (ready > 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t n = ::read(err[0], buf, sizeof buf);
            if (n <= 0) {
                errOpen = false;
            } else {
                for (ssize_t i = 0; i < n; ++i) {
                    if (buf[i] == '\n') {
                        countLine(errLine);
                        errLine.clear();
                    } else if (errLine.size() < 4096) {
                        errLine += buf[i];
                    }
                }
            }
        }
    }
    // A last line without a newline is still counted.
    if (!errLine.isEmpty())
        countLine(errLine);
    // The last read may have passed the data limit after the loop's final check.
    if (o.stopped.isEmpty() && received > lim.dataMB * 1024 * 1024)
        o.stopped = QCoreApplication::translate("AccessBook", "it gave more than %1 MB of text").arg(lim.dataMB);
    ::close(data[0]);
    ::close(err[0]);
    int status = 0;
    // Waits for the child, retrying when a signal interrupts, so no zombie is left.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // When nothing stopped it and no Done came, the exit status gives the reason: a signal, or a
    // non-zero exit.
    if (o.stopped.isEmpty() && !o.done) {
        if (WIFSIGNALED(status))
            o.stopped = QCoreApplication::translate("AccessBook", "the Access library failed on it (signal %1)").arg(WTERMSIG(status));
        else if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            o.stopped = QCoreApplication::translate("AccessBook", "the Access library failed on it");
    }
    // A stopped reading never counts as done, even if its Done frame arrived.
    if (!o.stopped.isEmpty())
        o.done = false;
    return o;
}

template <typename... T> void unpack(const QByteArray &payload, T &...values)
{
    QDataStream in(payload);
    (in >> ... >> values);
}

int failureOf(const Outcome &o)
{
    // The first Failed frame's code; 0 when there is none.
    for (const Frame &f : o.frames)
        if (f.kind == Failed) {
            int code = 0;
            unpack(f.payload, code);
            return code;
        }
    return 0;
}

// Why a reading failed, for the message: what stopped it and what libmdb
// said, in brackets, or nothing when neither is known.
QString detail(const Outcome &o, int warnings, const QString &first)
{
    QStringList parts;
    // When too many warnings stopped the reading, its own sentence below replaces the stop reason.
    if (!o.stopped.isEmpty() && !o.tooManyWarnings)
        parts << o.stopped;
    if (o.tooManyWarnings)
        parts << QCoreApplication::translate(
                     "AccessBook", "reading was stopped when the Access library had reported more "
                                   "than %1 problems, the first: \"%2\"")
                     .arg(AccessBook::limits.warnings)
                     .arg(first);
    else if (warnings == 1)
        parts << QCoreApplication::translate(
                     "AccessBook", "the Access library reported a problem: \"%1\"").arg(first);
    else if (warnings > 1)
        parts << QCoreApplication::translate(
                     "AccessBook", "the Access library reported %1 problems, the first: \"%2\"")
                     .arg(warnings)
                     .arg(first);
    // The parts are joined with "; " in brackets after a leading space, to be appended to a
    // sentence.
    return parts.isEmpty() ? QString()
                           : QStringLiteral(" (") + parts.join(QStringLiteral("; ")) + ')';
}

} // namespace

bool AccessBook::looksLikeAccess(const QString &path)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(32);
    // The file's bytes 4 to 18 hold the format's signature, Jet or ACE.
    return head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB";
}

AccessBook::AccessBook(const QString &path) : m_path(path)
{
    const QString name = QFileInfo(path).fileName();
    if (!looksLikeAccess(path))
        throw VarnelError(QCoreApplication::translate("AccessBook", "%1 is not a database in the Access format").arg(name));
    // A Jet file is whole pages (2 KB in Jet 3, 4 KB later); one that ends
    // inside a page was cut short, as a stopped download is.
    QFile head(path);
    // A file that cannot be opened here skips this check; the reading process reports it.
    if (head.open(QIODevice::ReadOnly)) {
        const QByteArray start = head.read(0x15);
        // A zero at byte 0x14 is taken as Jet 3 with 2048-byte pages, anything else as 4096. A
        // 10,240-byte file of 4096-byte pages leaves 2048 bytes and is refused.
        const qint64 page = start.size() > 0x14 && start.at(0x14) == 0 ? 2048 : 4096;
        if (head.size() % page != 0)
            throw VarnelError(QCoreApplication::translate(
                                  "AccessBook", "%1 cannot be read as it stands: it ends inside a "
                                                "page, as a file cut short does (%2 bytes)")
                                  .arg(name)
                                  .arg(head.size()));
    }
    // The name is encoded before the fork, so the child makes no Qt file system call.
    const QByteArray native = QFile::encodeName(path);
    const Outcome o = watch(path, [&](int fd) { listTables(fd, native); });
    const int failure = failureOf(o);
    if (failure == LaterVersion)
        throw VarnelError(
            QCoreApplication::translate("AccessBook", "%1 is of a later Access version than Jet 3 or 4, which cannot be read").arg(name));
    if (failure == CatalogDamaged)
        throw VarnelError(QCoreApplication::translate("AccessBook", "%1 cannot be read: its list of tables is damaged").arg(name) +
                          detail(o, o.listWarnings, o.firstWarning));
    // Warnings during the list make the file refused even when the list arrived whole.
    if (o.done && !failure && o.listWarnings > 0)
        throw VarnelError(QCoreApplication::translate("AccessBook", "%1 cannot be read as it stands: its list of tables is damaged")
                              .arg(name) +
                          detail(o, o.listWarnings, o.firstWarning));
    // Any other failure, stop or missing Done ends here, with the warnings of both stages counted.
    if (!o.done || failure)
        throw VarnelError(QCoreApplication::translate("AccessBook", "%1 cannot be read: it is damaged or of an Access version "
                             "that cannot be read")
                              .arg(name) +
                          detail(o, o.listWarnings + o.tableWarnings, o.firstWarning));
    // Only a reading that passed every check above gives the table names.
    for (const Frame &f : o.frames)
        if (f.kind == Tables)
            unpack(f.payload, m_tables);
}

AccessBook::~AccessBook() = default;

QStringList AccessBook::tables() const { return m_tables; }

AccessBook::Table::Table(AccessBook &book, const QString &name, std::size_t firstBuffer)
{
    m_file = QFileInfo(book.path()).fileName();
    m_name = name;
    const QByteArray native = QFile::encodeName(book.path());
    const QByteArray table = name.toUtf8();
    // A firstBuffer of 0 means the class's kFirstBuffer.
    const std::size_t first = firstBuffer ? firstBuffer : kFirstBuffer;
    const qint64 size = QFileInfo(book.path()).size();
    const Outcome o =
        watch(book.path(), [&](int fd) { readTable(fd, native, size, table, first); });
    const int failure = failureOf(o);
    if (failure == NoSuchTable)
        throw VarnelError(QCoreApplication::translate("AccessBook", "%1 holds no table %2; its tables are %3")
                              .arg(m_file, name, book.tables().join(QStringLiteral(", "))));
    // Any table warning, like a failure or a missing Done, throws, so no rows are kept.
    if (!o.done || failure || o.tableWarnings > 0) {
        // Rows read before the damage showed are no part of the table anyone
        // can vouch for: nothing of it is used.
        Outcome shown = o;
        // TooManyRows gets its own reason, shown instead of the watcher's.
        if (failure == TooManyRows)
            shown.stopped = QCoreApplication::translate("AccessBook", "the Access library read its pages over and over");
        // Warnings after the marker are reported when there are any; otherwise those of the list
        // stage.
        const bool ofTable = o.tableWarnings > 0;
        throw VarnelError(
            QCoreApplication::translate("AccessBook", "%1, table %2 cannot be read as it stands").arg(m_file, name) +
            detail(shown, ofTable ? o.tableWarnings : o.listWarnings,
                   ofTable ? o.firstTableWarning : o.firstWarning) +
            QCoreApplication::translate("AccessBook", ". Nothing is read from it."));
    }
    for (const Frame &f : o.frames) {
        if (f.kind == Columns) {
            unpack(f.payload, m_titles, m_types);
        } else if (f.kind == Row) {
            QStringList values;
            unpack(f.payload, values);
            m_rows.append(values);
        } else if (f.kind == Note) {
            int megabytes = 0;
            unpack(f.payload, megabytes);
            // A value that was cut is not an error: the table is read and a note is added for the
            // user.
            problems << ImportNote{
                QCoreApplication::translate("AccessBook", "%1, table %2").arg(m_file, name),
                QCoreApplication::translate("AccessBook",
                                            "a value is longer than %1 MB and cannot be read whole")
                    .arg(megabytes)};
        }
    }
    // Columns are guessed from their titles, then binary columns are left out of the mapping.
    mapping = ColumnMapping::guess(m_titles);
    for (int i = 0; i < m_types.size(); ++i)
        if (m_types[i] == MDB_OLE || m_types[i] == MDB_BINARY)
            mapping.target[i] = ColumnMapping::LeftOut; // pictures are no text
    rewind();
}

AccessBook::Table::~Table() = default;

void AccessBook::Table::rewind() { m_row = 0; }

QString AccessBook::Table::where() const
{
    // After nextRow, m_row is the 1-based number of the row just given.
    return QCoreApplication::translate("AccessBook", "%1, table %2, row %3").arg(m_file, m_name).arg(m_row);
}

bool AccessBook::Table::nextRow(QStringList &values)
{
    // Rows are served from memory; false once all have been given, until rewind.
    if (m_row >= m_rows.size())
        return false;
    values = m_rows.at(int(m_row));
    ++m_row;
    // Every row holds as many values as there are columns.
    while (values.size() < m_titles.size())
        values << QString();
    return true;
}

bool AccessBook::Table::next(BookRecord &record)
{
    QStringList values;
    if (!nextRow(values))
        return false;
    // The mapping turns the padded row into the record's fields.
    mapping.toRecord(values, record);
    return true;
}
