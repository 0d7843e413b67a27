#pragma once

#include "store/RowStore.h"

#include <QObject>
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The rows of a selection read in a thread of their own, so that a window
// can show the first screen of a large book while the rest is still being
// read. The reading thread hands rows over in blocks; the program's thread
// takes them when it is told they are there (rowsReady), or waits for all of
// them where it needs the whole selection.
//
// The reader reads on a connection of its own and touches nothing of the
// program's; the program's thread touches nothing of the reader's but what
// this class holds under its lock.
class RowFeed : public QObject
{
    Q_OBJECT
public:
    // Runs in the reading thread; a VarnelError it throws is the read's failure.
    using Reader = std::function<void(RowFeed &feed)>;
    RowFeed(int columns, Reader reader);
    // Stops the reader (interrupting its statement) and waits for it.
    ~RowFeed() override;

    // --- the reading thread
    // Rows read, appended to what waits to be taken.
    void deliver(const RowStore &rows);
    // The same, taking the block itself where nothing waits before it.
    void deliver(RowStore &&rows);
    // The rows delivered so far are the first screen: headRows() returns
    // them, and markHead() once the program lets the reader go on (release).
    void markHead();
    // The program no longer wants the rows: the reader returns at once.
    bool stopping() const;
    // How to cut a statement short from the program's thread.
    void setInterrupt(std::function<void()> interrupt);

    // --- the program's thread
    // Waits for the first screen (or the whole read when shorter) and takes it.
    RowStore headRows();
    // The rows delivered since the last take. Throws the read's failure once
    // everything before it was taken.
    RowStore take();
    // Lets the reader go on beyond the first screen; every wait below does.
    void release();
    // Waits until the reader has read everything (or failed).
    void waitAll();
    // The same for at most `ms` milliseconds: whether the reader is done.
    bool waitFor(int ms);
    // Everything was read and taken.
    bool finished() const;
    // At most about `rows` rows wait to be taken: beyond them the reader
    // waits, so that a reader of rows one by one (a report printed as it is
    // read) holds a few blocks, not the book. 0: no bound.
    void setBound(int rows);
    // Waits for rows (or the end) and takes them; empty at the end.
    RowStore takeWaiting();

signals:
    // Rows wait to be taken (queued into the program's thread).
    void rowsReady();

private:
    void run();

    const int m_columns;
    Reader m_reader;
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    RowStore m_pending;
    int m_bound = 0;
    bool m_head = false;
    bool m_headTaken = false;
    bool m_done = false;
    bool m_stop = false;
    bool m_told = false;
    bool m_taken = false; // done, and the last rows taken
    QString m_error;
    std::function<void()> m_interrupt;
    std::thread m_thread;
};
