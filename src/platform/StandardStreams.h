#pragma once

#include <QString>

class QTemporaryDir;

// "-" in place of a file name on the command line: standard input where a
// file is read, standard output where one is written. The readers and writers
// work on named files (they look at a file's name and seek in it), so the
// stream goes through a file of a temporary folder that the caller owns.
namespace StandardStreams {

inline bool isDash(const QString &name) { return name == QLatin1String("-"); }

// Copies all of standard input into `dir`/`name` and returns that path.
// Throws VarnelError when it cannot be written.
QString saveInput(const QTemporaryDir &dir, const QString &name);

// A path in `dir` for output meant for standard output.
QString outputPath(const QTemporaryDir &dir, const QString &name);

// Writes the file's bytes to standard output. Throws VarnelError.
void copyToOutput(const QString &path);

} // namespace StandardStreams
