#pragma once

#include <QIODevice>
#include <QString>
#include <cstdio>
#include <memory>

// The line a command-line run keeps on standard error while it works, as
// long runs of other tools do: shown only where standard error is a terminal,
// only once the run has taken a second, rewritten in place ("varnel-print:
// 40%", or the seconds so far where the share done is not known) and wiped
// when the run ends. A script that reads standard error never sees it.
class ProgressLine
{
public:
    // Nothing is shown when `quiet` or when standard error is no terminal.
    ProgressLine(const QString &program, bool quiet);
    // The same on a file descriptor of one's own (tests give a terminal).
    ProgressLine(const QString &program, bool quiet, int fd, int afterMs = 1000);
    ~ProgressLine();
    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;

    // The share of the work done, 0 to 100, from wherever the work is; safe
    // from any thread, and a no-op while no line is kept.
    static void report(int percent);
    // Whether an argument list asks for quiet (--quiet or -q).
    static bool quietIn(const QStringList &args);
    // Wipes the line, if one is shown, before other text goes to the
    // terminal; it comes back below that text.
    static void wipe();

    // Standard output or error for a QTextStream, which wipes the line
    // before each write.
    class Output : public QIODevice
    {
    public:
        explicit Output(FILE *file) : m_file(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    protected:
        qint64 readData(char *, qint64) override { return -1; }
        qint64 writeData(const char *data, qint64 size) override;

    private:
        FILE *m_file;
    };

private:
    struct Worker;
    std::unique_ptr<Worker> m_worker;
};
