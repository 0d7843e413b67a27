#include "store/EngineWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <sqlite3.h>

namespace {

std::function<void(bool)> &observer()
{
    static std::function<void(bool)> o;
    return o;
}

// Per thread: a sync's own connection waits on its thread, where there is
// no window to paint and nobody to tell.
thread_local int depth = 0;
thread_local bool noticeShown = false;

bool onWindowThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Inside the engine: a few short naps, no events, then the statement is
// handed back busy and retry() takes over.
constexpr int kEngineNaps = 10;
constexpr int kNapMs = 5;

int busyHandler(void *, int count)
{
    if (count >= kEngineNaps)
        return 0;
    QThread::msleep(kNapMs);
    return 1;
}

bool isBusy(int rc)
{
    const int primary = rc & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Only what repaints the windows: the posted paint and layout requests.
void paint()
{
    if (!onWindowThread())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

} // namespace

void EngineWait::install(sqlite3 *handle)
{
    sqlite3_busy_handler(handle, busyHandler, nullptr);
}

int EngineWait::retry(const std::function<int()> &attempt)
{
    int rc = attempt();
    if (!isBusy(rc))
        return rc;
    QElapsedTimer waited;
    waited.start();
    if (!noticeShown && observer() && onWindowThread()) {
        noticeShown = true;
        observer()(true);
    }
    for (int tries = 0; isBusy(rc) && waited.elapsed() < kTimeoutMs; ++tries) {
        QThread::msleep(tries < 10 ? 5 : 25);
        paint();
        rc = attempt();
    }
    return rc;
}

void EngineWait::setObserver(std::function<void(bool)> o)
{
    observer() = std::move(o);
}

EngineWait::Scope::Scope() : m_outer(depth++ == 0) {}

EngineWait::Scope::~Scope()
{
    --depth;
    if (m_outer && noticeShown) {
        noticeShown = false;
        if (observer())
            observer()(false);
    }
}
