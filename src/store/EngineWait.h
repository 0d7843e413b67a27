#pragma once

#include <functional>

struct sqlite3;

// Waiting for another program's lock on an address book. The engine itself
// waits only a moment, asleep; a longer wait is done between tries of the
// statement, outside the engine, where the windows are kept painted (no user
// input is taken, no timer or socket is served, nothing reaches the book
// meanwhile). An observer is told when a wait starts and when it is over, so
// that the window can show a busy cursor and say what it waits for instead
// of standing still.
namespace EngineWait {

// How long a statement waits for another program before it gives up.
constexpr int kTimeoutMs = 5000;

// The engine's own short wait, asleep and without events.
void install(sqlite3 *handle);

// Tries a statement until it is not refused for a lock or the wait is over:
// `attempt` makes one try (a statement reset and stepped again) and returns
// SQLite's result code, which retry() returns.
int retry(const std::function<int()> &attempt);

// waiting: true when a wait begins, false when the statement that waited ends.
void setObserver(std::function<void(bool waiting)> observer);

// Held around every use of the engine; ends a wait notice that began inside.
class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    bool m_outer;
};

} // namespace EngineWait
