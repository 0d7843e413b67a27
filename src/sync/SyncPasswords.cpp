/*
 * Keeps contact-server passwords in a process-wide hash for the session and in the desktop
 * keyring, reading the hash first. Each keyring call blocks in finish, which runs the job in a
 * local event loop and leaves in a shared string why the keyring last failed.
 */
#include "sync/SyncPasswords.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

QHash<QString, QString> &memory()
{
    static QHash<QString, QString> m;
    return m;
}

QString &service()
{
    static QString s = QStringLiteral("Varnel contacts server");
    return s;
}

QString &problem()
{
    static QString p;
    return p;
}

// Runs a keyring job to its end. A keyring that does not answer within the
// time (no daemon on the bus, a locked keyring nobody unlocks) counts as
// none.
bool finish(QKeychain::Job &job)
{
    // The job lives on the caller's stack, so the library must not delete it.
    job.setAutoDelete(false);
    // Never the fallback of a plain settings file.
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    job.start();
    // The finished signal may already have come during start; the loop would then wait the full
    // minute.
    if (!done)
        loop.exec();
    if (!done) {
        problem() = QCoreApplication::translate("SyncPasswords", "the keyring did not answer");
        return false;
    }
    if (job.error() == QKeychain::NoError) {
        problem().clear();
        return true;
    }
    // A missing entry is no keyring fault, so the last problem stays.
    if (job.error() != QKeychain::EntryNotFound)
        problem() = job.errorString();
    return false;
}

} // namespace

QString SyncPasswords::entry(const QString &user, const QString &bookUrl)
{
    // For user "ann" and book "/dav/ann/" this gives "ann@/dav/ann/".
    return user + QLatin1Char('@') + bookUrl;
}

QString SyncPasswords::find(const QString &entry)
{
    const auto m = memory().constFind(entry);
    if (m != memory().cend())
        return *m;
    QKeychain::ReadPasswordJob job(service());
    job.setKey(entry);
    if (!finish(job))
        return QString();
    const QString found = job.textData();
    // Failures and null answers are not cached, so the keyring is asked again next time.
    if (!found.isNull())
        memory().insert(entry, found);
    return found;
}

bool SyncPasswords::keep(const QString &entry, const QString &password)
{
    memory().insert(entry, password);
    QKeychain::WritePasswordJob job(service());
    job.setKey(entry);
    job.setTextData(password);
    return finish(job);
}

void SyncPasswords::forget(const QString &entry)
{
    memory().remove(entry);
    QKeychain::DeletePasswordJob job(service());
    job.setKey(entry);
    finish(job);
}

QString SyncPasswords::keyringProblem()
{
    return problem();
}

void SyncPasswords::setService(const QString &name)
{
    service() = name;
}

void SyncPasswords::clearMemory()
{
    memory().clear();
}
