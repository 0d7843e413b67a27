/*
 * Runs one sync at a time on its own thread, which builds its own book connection and server
 * client from the job; the window's thread shares with it only the atomic cancel flag and busy
 * key. Progress and the end come back as queued calls that check through a QPointer that the
 * runner still exists.
 */
#include "sync/SyncRunner.h"

#include "platform/VarnelError.h"
#include "store/BookConnection.h"

#include <QPointer>
#include <QThread>

SyncRunner::SyncRunner(QObject *parent) : QObject(parent) {}

SyncRunner::~SyncRunner()
{
    // The thread's lambdas use this runner's members, so the thread must end first.
    cancel();
    wait();
}

bool SyncRunner::start(const Job &job)
{
    if (m_thread)
        return false;
    m_cancel.store(false);
    QPointer<SyncRunner> self(this);
    m_thread = QThread::create([this, self, job] {
        SyncEngine::Report report;
        QString error;
        SyncEngine::Options options = job.options;
        options.progress = [this, self](int done, int total) {
            // A step in fifty is enough for a progress bar.
            if (done % 50 != 0 && done != total)
                return;
            QMetaObject::invokeMethod(this, [this, self, done, total] {
                if (self)
                    emit progress(done, total);
            }, Qt::QueuedConnection);
        };
        options.busy = [this](qint64 key) { return key >= 0 && key == m_busy.load(); };
        try {
            BookConnection book;
            book.setBook(job.book);
            if (!job.bookPassword.isEmpty())
                book.setPassword(job.bookPassword);
            book.open();
            DavClient client;
            client.setCredentials(job.user, job.password);
            client.setCancelFlag(&m_cancel);
            SyncEngine engine(book, client);
            report = engine.run(options);
        } catch (const VarnelError &e) {
            error = e.message();
        } catch (const std::exception &e) {
            error = QString::fromLocal8Bit(e.what());
        }
        // A sync that completed despite a late cancel reports its result, not a cancel.
        const bool cancelled = !error.isEmpty() && m_cancel.load();
        QMetaObject::invokeMethod(this, [this, self, report, error, cancelled] {
            if (!self)
                return;
            // Null when wait() already deleted the thread; cleared before the emit so a finished
            // handler can start the next sync.
            if (m_thread) {
                m_thread->wait();
                m_thread->deleteLater();
                m_thread = nullptr;
            }
            emit finished(report, error, cancelled);
        }, Qt::QueuedConnection);
    });
    m_thread->setObjectName(QStringLiteral("sync"));
    m_thread->start();
    return true;
}

void SyncRunner::cancel()
{
    if (m_thread)
        m_cancel.store(true);
}

void SyncRunner::wait()
{
    if (!m_thread)
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}
