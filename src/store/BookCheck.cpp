/*
 * Decides whether a book file needs a full check again by comparing a fresh stamp of the file with
 * the stamp saved after its last clean check. stampOf gathers eight numbers from stat, the
 * header's change counter and any "-wal" beside the file. known compares them with the one
 * process-wide Records table, and record stores them only when the file was not written near the
 * start of the check. Records is read from its file lazily, at the first lookup after
 * keepRecordsIn or forget, and is written back whole after each change, keeping the newest 64
 * entries; every access holds its mutex. headerProblem stands apart: it reads only the first 100
 * bytes and the file size.
 */
#include "store/BookCheck.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QTextStream>
#include <array>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file's timestamps come from a clock that lags by up to a scheduler tick:
// a write that began after a check can carry a time up to a tick before it.
// A book written this close to its check is checked again next time.
constexpr qint64 kRacyMs = 100;
// The most entries save keeps; beyond this, the oldest in order are dropped first.
constexpr int kMostRecords = 64;

// Two stamps are equal only when all eight numbers match, so any change to one of them, such as a
// wal appearing or vanishing, makes the book unknown again. Times are held in nanoseconds.
struct Stamp
{
    std::array<qint64, 8> fields{}; // device, inode, size, mtime, ctime, counter, wal size, wal mtime

    bool operator==(const Stamp &o) const { return fields == o.fields; }
    // These give milliseconds to compare with checkedSince: 5123456789 ns gives 5123 ms.
    qint64 mtimeMs() const { return fields[3] / 1000000; }
    qint64 ctimeMs() const { return fields[4] / 1000000; }
};

// 2 s and 5 ns give 2000000005.
qint64 nanos(const struct timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

// Fails for a missing path, for anything but a regular file, for a file that cannot be opened, and
// for one shorter than 28 bytes, since all four counter bytes at offset 24 must be read.
bool stampOf(const QString &path, Stamp *stamp)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {
    };
    if (stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    unsigned char counter[4] = {};
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool read = pread(fd, counter, 4, 24) == 4;
    ::close(fd);
    if (!read)
        return false;
    auto &f = stamp->fields;
    f[0] = qint64(st.st_dev);
    f[1] = qint64(st.st_ino);
    f[2] = qint64(st.st_size);
    f[3] = nanos(st.st_mtim);
    f[4] = nanos(st.st_ctim);
    // The counter is read big-endian: the bytes 0, 0, 1, 2 give 258.
    f[5] = (qint64(counter[0]) << 24) | (counter[1] << 16) | (counter[2] << 8) | counter[3];
    struct stat wal
    {
    };
    if (stat(QFile::encodeName(path + QStringLiteral("-wal")).constData(), &wal) == 0) {
        f[6] = qint64(wal.st_size);
        f[7] = nanos(wal.st_mtim);
    } else {
        // When there is no wal, both of its fields are -1, which no real size matches.
        f[6] = f[7] = -1;
    }
    return true;
}

// canonicalFilePath resolves links, so two paths to one file share a record, but it is empty for a
// file that does not exist; the absolute path stands in then.
QString keyOf(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

struct Records
{
    QMutex lock;
    QString file;
    bool loaded = false;
    QHash<QString, Stamp> clean;
    QStringList order; // oldest first, for the file's limit

    // Each line holds eight numbers, a tab and the key. A line without the tab, with another count
    // of numbers, with a bad number or with an empty key is skipped. Of two lines with one key,
    // the first wins, and entries already in memory win over the file's.
    void load()
    {
        if (loaded || file.isEmpty())
            return;
        // Set before the open, so a missing or unreadable file is not tried again on every lookup
        // until keepRecordsIn or forget resets the flag.
        loaded = true;
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return;
        while (!in.atEnd()) {
            const QString line = QString::fromUtf8(in.readLine()).trimmed();
            const qsizetype tab = line.indexOf('\t');
            if (tab < 0)
                continue;
            const QStringList numbers = line.left(tab).split(' ', Qt::SkipEmptyParts);
            const QString path = line.mid(tab + 1);
            if (numbers.size() != 8 || path.isEmpty())
                continue;
            Stamp s;
            bool ok = true;
            for (int i = 0; i < 8 && ok; ++i)
                s.fields[size_t(i)] = numbers.at(i).toLongLong(&ok);
            if (!ok || clean.contains(path))
                continue;
            clean.insert(path, s);
            order << path;
        }
    }

    // QSaveFile writes to a temporary file and replaces the records only on commit, so a failed
    // write leaves the old file whole.
    void save()
    {
        if (file.isEmpty())
            return;
        // The trim drops entries from memory as well, keeping clean and order in step.
        while (order.size() > kMostRecords)
            clean.remove(order.takeFirst());
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return; // the records only spare work: a folder we cannot write costs a check
        QTextStream text(&out);
        for (const QString &path : std::as_const(order)) {
            const Stamp &s = clean[path];
            for (qint64 v : s.fields)
                text << v << ' ';
            text << '\t' << path << '\n';
        }
        text.flush();
        out.commit();
    }
};

// One table for the whole process, built on first use.
Records &records()
{
    static Records r;
    return r;
}

} // namespace

// Entries already in memory stay. The next lookup merges the new file's entries under them, and
// the next save writes them all to the new file.
void BookCheck::keepRecordsIn(const QString &file)
{
    Records &r = records();
    QMutexLocker hold(&r.lock);
    r.file = file;
    r.loaded = false;
}

QString BookCheck::recordsBeside(const QString &settings)
{
    return QFileInfo(settings).absolutePath() + QStringLiteral("/VarnChecks.dat");
}

namespace {

// A fact other than the full check is kept under its name before the path:
// a path always begins with '/', so the two never meet.
QString factKey(const QString &path, const QString &fact)
{
    return fact.isEmpty() ? keyOf(path) : fact + ':' + keyOf(path);
}

// A file that cannot be stamped is never known.
bool known(const QString &path, const QString &fact)
{
    Stamp now;
    if (!stampOf(path, &now))
        return false;
    Records &r = records();
    QMutexLocker hold(&r.lock);
    r.load();
    const auto found = r.clean.constFind(factKey(path, fact));
    return found != r.clean.constEnd() && *found == now;
}

// The old entry is removed first, so a book that cannot be stamped, or was written too near the
// check, keeps no stale record. In that case the file is rewritten only when something was
// removed.
void record(const QString &path, const QString &fact, qint64 checkedSince)
{
    Stamp now;
    const QString key = factKey(path, fact);
    Records &r = records();
    QMutexLocker hold(&r.lock);
    r.load();
    const bool had = r.clean.remove(key) > 0;
    r.order.removeAll(key);
    // With a check begun at 10000 ms, a modification at 9950 ms lies within 100 ms, so nothing is
    // kept; one at 9800 ms is kept. The change time and any wal's modification time face the same
    // test.
    if (!stampOf(path, &now) || now.mtimeMs() >= checkedSince - kRacyMs ||
        now.ctimeMs() >= checkedSince - kRacyMs || (now.fields[6] >= 0 && now.fields[7] / 1000000 >= checkedSince - kRacyMs)) {
        if (had)
            r.save();
        return;
    }
    r.clean.insert(key, now);
    // Appended last, so a key recorded again becomes the newest and the last to be trimmed.
    r.order << key;
    r.save();
}

} // namespace

bool BookCheck::knownClean(const QString &path) { return known(path, QString()); }

void BookCheck::recordClean(const QString &path, qint64 checkedSince)
{
    record(path, QString(), checkedSince);
}

bool BookCheck::knownToHold(const QString &path, const QString &fact)
{
    return !fact.isEmpty() && known(path, fact);
}

void BookCheck::recordHolds(const QString &path, const QString &fact, qint64 checkedSince)
{
    if (!fact.isEmpty())
        record(path, fact, checkedSince);
}

namespace {
// Atomic, so increments from several threads are not lost.
std::atomic<int> fullCheckCount{0};
}

void BookCheck::countFullCheck() { ++fullCheckCount; }
int BookCheck::fullChecks() { return fullCheckCount; }

// Only memory is cleared. The records' file stays, and the next lookup reads it again.
void BookCheck::forget()
{
    Records &r = records();
    QMutexLocker hold(&r.lock);
    r.clean.clear();
    r.order.clear();
    r.loaded = false;
}

// A translated reason is returned for the first problem found.
QString BookCheck::headerProblem(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("BookConnection", "its header cannot be read");
    const QByteArray head = f.read(100);
    const qint64 size = f.size();
    const auto byte = [&](int i) { return uchar(head.at(i)); };
    if (head.size() < 100 || !head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return QCoreApplication::translate("BookConnection", "its header is not a database's");
    // The page size is big-endian at bytes 16 and 17, with 1 standing for 65536: 0x10 0x00 gives
    // 4096.
    const qint64 pageSize = (byte(16) << 8 | byte(17)) == 1 ? 65536 : (byte(16) << 8 | byte(17));
    // x & (x - 1) is zero only for a power of two: 4096 & 4095 is 0.
    const bool powerOfTwo = pageSize >= 512 && (pageSize & (pageSize - 1)) == 0;
    if (!powerOfTwo || byte(21) != 64 || byte(22) != 32 || byte(23) != 32 || byte(18) < 1 ||
        byte(18) > 2 || byte(19) < 1 || byte(19) > 2)
        return QCoreApplication::translate("BookConnection", "its header is damaged");
    // The page count in the header holds while the change counter and the
    // "valid for" number agree; a book cut short has fewer pages than that.
    const qint64 pages = qint64(byte(28)) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31);
    const bool countValid = head.mid(24, 4) == head.mid(92, 4) && pages > 0;
    // With 4096-byte pages and a valid count of 10, a size of 36864 passes the first test but
    // falls short of 40960, so the size is reported as not matching. Only a book whose
    // write-version byte is 1 is held to the count.
    if (size % pageSize != 0 || (countValid && byte(18) == 1 && size < pages * pageSize))
        return QCoreApplication::translate("BookConnection", "its size does not match its header");
    return QString();
}
