// The readers of outside files take a path: each input is written to one
// scratch file of the fuzzing process, rewritten for every input.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdlib>
#include <unistd.h>

inline QString fuzzFile(const uint8_t *data, size_t size, const char *suffix)
{
    static const QString path = QDir::temp().filePath(
        QStringLiteral("varnel-fuzz-%1%2").arg(getpid()).arg(QString::fromLatin1(suffix)));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(reinterpret_cast<const char *>(data), qsizetype(size)) != qsizetype(size))
        std::abort(); // the fuzzer itself cannot go on
    return path;
}
