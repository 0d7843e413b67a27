/*
 * Keeps a one-line progress display on a terminal, drawn from a background thread. The constructor
 * starts the Worker thread only when output is wanted and the descriptor is a terminal. The thread
 * waits afterMs, then redraws every 200 ms from the shared g_percent, or shows elapsed seconds
 * while that is negative. The destructor sets stop under the lock, joins the thread and wipes what
 * was drawn, while wipe and Output take the same lock through Worker::active so other text never
 * lands in the middle of a redraw.
 */
#include "platform/ProgressLine.h"

#include <QStringList>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {
// The share done, written by report and read by the drawing thread; -1 means not known, so seconds
// are shown instead.
std::atomic<int> g_percent{-1};
} // namespace

struct ProgressLine::Worker
{
    // The worker that the static wipe reaches; null while no line is kept.
    static inline std::atomic<Worker *> active{nullptr};
    std::mutex lock;
    std::condition_variable wake;
    bool stop = false;
    bool shown = false;
    int fd = 2;
    std::thread thread;

    void write(const QByteArray &bytes)
    {
        const char *p = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, p, size_t(left));
            // A failed or zero-length write drops the rest of the bytes rather than looping.
            if (n <= 0)
                return;
            p += n;
            left -= n;
        }
    }
};

ProgressLine::ProgressLine(const QString &program, bool quiet) : ProgressLine(program, quiet, 2) {}

ProgressLine::ProgressLine(const QString &program, bool quiet, int fd, int afterMs)
{
    // Reset even when nothing will be shown, so a percent left from an earlier run is not drawn.
    g_percent = -1;
    if (quiet || !isatty(fd))
        return;
    m_worker = std::make_unique<Worker>();
    m_worker->fd = fd;
    Worker *w = m_worker.get();
    Worker::active = w;
    const QByteArray name = program.toLocal8Bit();
    w->thread = std::thread([w, name, afterMs] {
        using namespace std::chrono;
        const auto start = steady_clock::now();
        std::unique_lock<std::mutex> hold(w->lock);
        // A stop before afterMs ends returns without drawing: a run of 300 ms with the default
        // 1000 leaves the terminal untouched.
        if (w->wake.wait_for(hold, milliseconds(afterMs), [w] { return w->stop; }))
            return;
        do {
            const int percent = g_percent.load();
            const auto seconds = duration_cast<std::chrono::seconds>(steady_clock::now() - start).count();
            const QByteArray text = percent >= 0 ? QByteArray::number(percent) + '%'
                                                 : QByteArray::number(qint64(seconds)) + " s";
            // Back to the start of the line, the text, and the rest of the line wiped.
            w->write("\r" + name + ": " + text + "\033[K");
            w->shown = true;
        } while (!w->wake.wait_for(hold, milliseconds(200), [w] { return w->stop; }));
    });
}

ProgressLine::~ProgressLine()
{
    if (!m_worker)
        return;
    // Cleared first, so a wipe from now on no longer reaches the worker being torn down.
    Worker::active = nullptr;
    {
        std::lock_guard<std::mutex> hold(m_worker->lock);
        m_worker->stop = true;
    }
    m_worker->wake.notify_all();
    m_worker->thread.join();
    if (m_worker->shown)
        m_worker->write("\r\033[K");
    g_percent = -1;
}

void ProgressLine::report(int percent) { g_percent = std::clamp(percent, 0, 100); }

bool ProgressLine::quietIn(const QStringList &args)
{
    return args.contains(QStringLiteral("--quiet")) || args.contains(QStringLiteral("-q"));
}

void ProgressLine::wipe()
{
    Worker *w = Worker::active.load();
    if (!w)
        return;
    std::lock_guard<std::mutex> hold(w->lock);
    if (w->shown)
        w->write("\r\033[K");
    w->shown = false;
}

qint64 ProgressLine::Output::writeData(const char *data, qint64 size)
{
    wipe();
    const size_t n = std::fwrite(data, 1, size_t(size), m_file);
    std::fflush(m_file);
    return qint64(n);
}
