/*
 * Checks a target path with lstat, then replaces the file by writing a temporary beside it and
 * renaming it over the target. check decides which file would be replaced: the path itself, or,
 * for an accepted own link, the fully resolved file. It refuses links, files and folders of other
 * users, anything that is not a regular file, and read-only files. write calls check first and
 * works only on the path it yields. Result carries the problem and, for three problems, a detail
 * that reason puts into a translated sentence.
 */
#include "platform/SafeWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString userName(uid_t uid)
{
    if (const passwd *pw = getpwuid(uid))
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(uid);
}

SafeWrite::Result problem(SafeWrite::Problem p, const QString &detail = QString())
{
    return SafeWrite::Result{p, detail};
}

// umask can be read only by setting it, so it is set to a passing value and restored at once.
mode_t currentUmask()
{
    // The program runs its file writes on one thread; the mask is put back at once.
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        // An interrupted write is retried; a zero-byte write counts as a failure, so the loop
        // cannot spin.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

QString SafeWrite::Result::reason() const
{
    switch (problem) {
    case Problem::Link:
        return QCoreApplication::translate(
                   "SafeWrite", "it is a link to %1, and the program does not write through a "
                                "link it did not make; put a file of your own in its place")
            .arg(detail);
    case Problem::OtherUser:
        return QCoreApplication::translate(
                   "SafeWrite", "it belongs to the user %1, and the program changes only files of "
                                "the user running it")
            .arg(detail);
    case Problem::OtherUserFolder:
        return QCoreApplication::translate(
                   "SafeWrite", "its folder belongs to the user %1, and the program makes files "
                                "only in folders of the user running it")
            .arg(detail);
    // None, and the problems a plain message covers, give an empty string.
    default:
        return QString();
    }
}

SafeWrite::Result SafeWrite::check(const QString &path, Links links, Folders folders,
                                   QString *writtenPath)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    const QByteArray native = QFile::encodeName(full);
    const uid_t me = geteuid();
    QString target = full;

    struct stat st;
    // lstat rather than stat, so a symbolic link standing at the path is seen as a link and not as
    // its target.
    if (lstat(native.constData(), &st) != 0) {
        // Any error other than a missing file, such as no permission to search a folder on the
        // way, is a write failure.
        if (errno != ENOENT)
            return problem(Problem::WriteFailed);
        // A new file: its folder must exist, and be the user's where asked.
        const QByteArray folder = QFile::encodeName(QFileInfo(full).absolutePath());
        struct stat dir;
        if (stat(folder.constData(), &dir) != 0 || !S_ISDIR(dir.st_mode))
            return problem(Problem::NoFolder);
        if (folders == Folders::Own && dir.st_uid != me)
            return problem(Problem::OtherUserFolder, userName(dir.st_uid));
        if (writtenPath)
            *writtenPath = target;
        return {};
    }

    if (S_ISLNK(st.st_mode)) {
        char buf[PATH_MAX + 1];
        // readlink adds no terminating null, so the text is taken by its length n.
        const ssize_t n = readlink(native.constData(), buf, PATH_MAX);
        const QString pointsTo = n > 0 ? QFile::decodeName(QByteArray(buf, int(n))) : QString();
        if (links == Links::Refuse)
            return problem(Problem::Link, pointsTo);
        // The link itself must belong to the user before it is followed; its target then passes
        // the same regular-file, owner and write-bit checks below, on st from the second stat.
        if (st.st_uid != me)
            return problem(Problem::OtherUser, userName(st.st_uid));
        char *resolved = realpath(native.constData(), nullptr);
        if (!resolved)
            return problem(Problem::Link, pointsTo); // it points nowhere
        target = QFile::decodeName(resolved);
        free(resolved);
        if (stat(QFile::encodeName(target).constData(), &st) != 0)
            return problem(Problem::Link, pointsTo);
    }

    if (!S_ISREG(st.st_mode))
        return problem(Problem::NotAFile);
    if (st.st_uid != me)
        return problem(Problem::OtherUser, userName(st.st_uid));
    // Renaming over a read-only file would succeed; the user made it read-only
    // to keep it as it is.
    if (!(st.st_mode & S_IWUSR))
        return problem(Problem::ReadOnly);
    if (writtenPath)
        *writtenPath = target;
    return {};
}

SafeWrite::Result SafeWrite::write(const QString &path, const QByteArray &bytes, Links links,
                                   Folders folders)
{
    QString target;
    Result r = check(path, links, folders, &target);
    if (!r.ok())
        return r;

    const QByteArray native = QFile::encodeName(target);
    struct stat old;
    const bool replacing = stat(native.constData(), &old) == 0;
    // 07777 keeps the setuid, setgid and sticky bits along with the permissions; with a umask of
    // 022 a new file gets 0644.
    const mode_t mode = replacing ? (old.st_mode & 07777) : (0666 & ~currentUmask());

    // "<name>.XXXXXX" beside the target, as the settings' clean-up expects.
    QByteArray name = native + ".XXXXXX";
    // mkstemp replaces the six X's with a unique suffix and creates the file; fchmod then gives it
    // the final mode before any byte is written.
    const int fd = mkstemp(name.data());
    if (fd < 0)
        return problem(Problem::CannotCreate);
    // fsync comes before the rename, so the new content is on disk before it takes the target's
    // place.
    const bool written = fchmod(fd, mode) == 0 && writeAll(fd, bytes) && fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // rename() replaces whatever now stands at the target, a link included,
    // and never writes into it.
    if (!written || !closed || rename(name.constData(), native.constData()) != 0) {
        // The temporary is removed on every failure, so none is left beside the target.
        unlink(name.constData());
        return problem(Problem::WriteFailed);
    }
    return {};
}
