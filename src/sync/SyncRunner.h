#pragma once

#include "sync/SyncEngine.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class QThread;

// Runs a sync of a book on a thread of its own, with its own connection to
// the book and its own client, so that the window goes on (and the book can
// be edited) while it runs. What it reports comes back on the thread that
// made the runner. One sync at a time; two programs syncing the same book
// take turns by the sync's lock.
class SyncRunner : public QObject
{
    Q_OBJECT
public:
    explicit SyncRunner(QObject *parent = nullptr);
    // Cancels a sync under way and waits for it to end.
    ~SyncRunner() override;

    struct Job
    {
        QString book;         // the book's address (a file, or a server book's)
        QString bookPassword; // a server book's password, kept in memory only
        QString user, password;
        SyncEngine::Options options;
    };
    bool running() const { return m_thread != nullptr; }
    // False when a sync is already running.
    bool start(const Job &job);
    // The sync under way gives up at its next step; what the server had
    // confirmed stays done on both sides.
    void cancel();
    bool cancelling() const { return m_cancel.load(); }
    // Waits for the sync under way, serving no events (the end of the program).
    void wait();

    // A record being edited in the window (its key), or -1; read by the sync
    // on its thread.
    void setBusyRecord(qint64 key) { m_busy.store(key); }

signals:
    void progress(int done, int total);
    // `error` is empty when the sync ran through; `cancelled` when the user
    // stopped it.
    void finished(const SyncEngine::Report &report, const QString &error, bool cancelled);

private:
    QThread *m_thread = nullptr;
    std::atomic_bool m_cancel{false};
    std::atomic<qint64> m_busy{-1};
};
