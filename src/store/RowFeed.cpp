/*
 * A reading thread, started by the constructor, runs the reader. The reader hands blocks of rows
 * to deliver() and may pause in markHead(). The program's thread takes the rows with take(),
 * headRows() or takeWaiting(). The pending rows, every flag and the interrupt are shared under one
 * mutex, and one condition variable wakes both sides on any change. The destructor sets the stop
 * flag, which ends each wait of the reader, and joins the thread, so the reader never outlives the
 * feed.
 */
#include "store/RowFeed.h"

#include "platform/VarnelError.h"

RowFeed::RowFeed(int columns, Reader reader)
    : m_columns(columns), m_reader(std::move(reader)), m_pending(columns)
{
    m_thread = std::thread([this] { run(); });
}

RowFeed::~RowFeed()
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_stop = true;
        // The interrupt is called under the lock. run() sets it to null under the same lock, so
        // the destructor cannot call it after the reader has returned.
        if (m_interrupt)
            m_interrupt();
        m_changed.notify_all();
    }
    m_thread.join();
}

void RowFeed::run()
{
    QString error;
    try {
        m_reader(*this);
    } catch (const VarnelError &e) {
        error = e.message();
    } catch (const std::exception &e) {
        error = QString::fromLocal8Bit(e.what());
    }
    std::lock_guard<std::mutex> hold(m_lock);
    m_interrupt = nullptr;
    m_done = true;
    // m_head is also set at the end, so headRows() returns when the read ends, or fails, before it
    // reaches a first screen.
    m_head = true;
    // A failure that comes after the stop is dropped, since nobody takes the rows any more.
    if (!m_stop)
        m_error = error;
    m_changed.notify_all();
    if (!m_told && !m_stop) {
        m_told = true;
        QMetaObject::invokeMethod(this, [this] { emit rowsReady(); }, Qt::QueuedConnection);
    }
}

void RowFeed::deliver(const RowStore &rows)
{
    RowStore copy(rows);
    deliver(std::move(copy));
}

void RowFeed::deliver(RowStore &&rows)
{
    std::unique_lock<std::mutex> hold(m_lock);
    // With a bound of 10000 and 10000 rows waiting, the reader sleeps here until take() empties
    // m_pending or the feed stops.
    m_changed.wait(hold, [this] { return m_bound <= 0 || m_pending.size() < m_bound || m_stop; });
    // Swapping hands the block over without copying its cells, and `rows` is left holding the
    // empty store.
    if (m_pending.empty())
        std::swap(m_pending, rows);
    else
        m_pending.append(rows);
    m_changed.notify_all();
    // One notice until the rows are taken: the program's thread is not
    // flooded with events while it is busy elsewhere.
    if (!m_told && !m_stop) {
        m_told = true;
        QMetaObject::invokeMethod(this, [this] { emit rowsReady(); }, Qt::QueuedConnection);
    }
}

void RowFeed::markHead()
{
    std::unique_lock<std::mutex> hold(m_lock);
    m_head = true;
    m_changed.notify_all();
    // The first screen is exactly the head: the rest waits until the program
    // lets it go on (release), once its window has had the chance to paint.
    m_changed.wait(hold, [this] { return m_headTaken || m_stop; });
}

bool RowFeed::stopping() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_stop;
}

void RowFeed::setInterrupt(std::function<void()> interrupt)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_interrupt = std::move(interrupt);
}

RowStore RowFeed::headRows()
{
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_changed.wait(hold, [this] { return m_head; });
    }
    return take();
}

RowStore RowFeed::take()
{
    std::lock_guard<std::mutex> hold(m_lock);
    RowStore rows(m_columns);
    std::swap(rows, m_pending);
    // Clearing m_told lets the next deliver() post one more rowsReady.
    m_told = false;
    m_changed.notify_all(); // a bounded reader goes on
    // m_done is read under the same lock as the swap, so the take that sees it done holds
    // everything the reader delivered.
    if (m_done) {
        m_taken = true;
        // A read cut short by a failure gives the failure, not half the rows.
        if (!m_error.isEmpty())
            throw VarnelError(std::exchange(m_error, QString()));
    }
    return rows;
}

void RowFeed::release()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_headTaken = true;
    m_changed.notify_all();
}

void RowFeed::waitAll()
{
    // Each wait releases first. Otherwise a reader held in markHead() would never set m_done, and
    // the wait would never end.
    release();
    std::unique_lock<std::mutex> hold(m_lock);
    m_changed.wait(hold, [this] { return m_done; });
}

bool RowFeed::waitFor(int ms)
{
    release();
    std::unique_lock<std::mutex> hold(m_lock);
    // The result is false when the time runs out before the reader is done.
    return m_changed.wait_for(hold, std::chrono::milliseconds(ms), [this] { return m_done; });
}

void RowFeed::setBound(int rows)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_bound = rows;
    m_changed.notify_all();
}

RowStore RowFeed::takeWaiting()
{
    release();
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_changed.wait(hold, [this] { return !m_pending.empty() || m_done; });
    }
    return take();
}

bool RowFeed::finished() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_taken;
}
