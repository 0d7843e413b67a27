/*
 * Lets the command line use standard input and output through ordinary files. saveInput copies all
 * of stdin into a file of the caller's temporary folder before any reader opens it, outputPath
 * names a file there for a writer, and copyToOutput sends that file's bytes to stdout once writing
 * is done. Each failure throws VarnelError with a translated message.
 */
#include "platform/StandardStreams.h"

#include "platform/VarnelError.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

QString StandardStreams::saveInput(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile copy(path);
    QFile in;
    // DontCloseHandle leaves stdin itself open when `in` goes away; the folder's validity is
    // tested first, before anything is opened.
    if (!dir.isValid() || !copy.open(QIODevice::WriteOnly) ||
        !in.open(stdin, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        throw VarnelError(QCoreApplication::translate("StandardStreams",
                                                      "Cannot read standard input"));
    // Copies in 64 KiB blocks: read gives 0 at the end of input and a negative count on error, and
    // a short write counts as failure.
    char buffer[1 << 16];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0)
            throw VarnelError(QCoreApplication::translate("StandardStreams",
                                                          "Cannot read standard input"));
        if (n == 0)
            break;
        if (copy.write(buffer, n) != n)
            throw VarnelError(QCoreApplication::translate("StandardStreams",
                                                          "Cannot read standard input"));
    }
    return path;
}

QString StandardStreams::outputPath(const QTemporaryDir &dir, const QString &name)
{
    if (!dir.isValid())
        throw VarnelError(QCoreApplication::translate("StandardStreams",
                                                      "Cannot write to standard output"));
    return dir.filePath(name);
}

void StandardStreams::copyToOutput(const QString &path)
{
    QFile from(path);
    if (!from.open(QIODevice::ReadOnly))
        throw VarnelError(QCoreApplication::translate("StandardStreams",
                                                      "Cannot write to standard output"));
    // Flushing first sends whatever stdio already holds for stdout ahead of the file's bytes; the
    // final flush is where a failed write shows.
    std::fflush(stdout);
    char buffer[1 << 16];
    for (;;) {
        const qint64 n = from.read(buffer, sizeof buffer);
        if (n <= 0)
            break;
        if (std::fwrite(buffer, 1, size_t(n), stdout) != size_t(n))
            throw VarnelError(QCoreApplication::translate("StandardStreams",
                                                          "Cannot write to standard output"));
    }
    if (std::fflush(stdout) != 0)
        throw VarnelError(QCoreApplication::translate("StandardStreams",
                                                      "Cannot write to standard output"));
}
