/*
 * Adds the File menu's server and sync actions and the status bar widgets for syncing, and runs
 * each sync on a SyncRunner. A sync starts from Sync Now (ask = true, which may prompt or throw),
 * from the periodic timer, when a linked book is opened, after a new link, and before the main
 * window closes. syncNow finds the password and starts the runner; finished reports the result in
 * the status bar. When a close is pending, finished closes the window again. State kept across
 * calls: m_bookSeen, so each opened file syncs once; m_declined, the password prompts refused this
 * session; m_entry, the keyring entry of the running sync; m_closing and m_closedSynced for the
 * close handshake.
 */
#include "app/ContactsSync.h"

#include "app/ContactsServerDialog.h"
#include "app/HomeGrid.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/Platform.h"
#include "platform/VarnelError.h"
#include "store/AddressBook.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "sync/SyncPasswords.h"
#include "sync/SyncRunner.h"
#include "widgets/Hints.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

ContactsSync::ContactsSync(TfmHomeAddMain *main, AddressBook *book)
    : QObject(main), m_main(main), m_book(book), m_runner(new SyncRunner(this))
{
    setObjectName(QStringLiteral("contactsSync"));

    // File > "Contacts Server..." and "Sync Now", after Import and Export.
    QMenu *file = main->findChild<QMenu *>(QStringLiteral("File1"));
    QAction *before = nullptr;
    // Both actions go before the last action named "N3"; with none, before stays null and
    // insertAction appends them at the menu's end.
    for (QAction *a : file->actions())
        if (a->objectName() == QLatin1String("N3"))
            before = a;
    m_serverAction = new QAction(tr("Contacts Server..."), file);
    m_serverAction->setObjectName(QStringLiteral("miContactsServer"));
    setHint(m_serverAction, tr("Keep this book in step with the contacts on a phone or in the cloud (CardDAV)"));
    m_syncAction = new QAction(tr("Sync Now"), file);
    m_syncAction->setObjectName(QStringLiteral("miSyncNow"));
    m_syncAction->setShortcut(QKeySequence(Qt::Key_F9));
    // Menu keys act from every window of the program that is not modal.
    m_syncAction->setShortcutContext(Qt::ApplicationShortcut);
    setHint(m_syncAction, tr("Sync this book with its contacts server now"));
    file->insertAction(before, m_serverAction);
    file->insertAction(before, m_syncAction);
    connect(m_serverAction, &QAction::triggered, this, [this] { guarded(m_main, [this] { showDialog(); }); });
    // Only Sync Now passes ask = true: an unlinked book then raises an error, and a missing
    // password is always prompted for.
    connect(m_syncAction, &QAction::triggered, this, [this] { guarded(m_main, [this] { syncNow(true); }); });

    QStatusBar *bar = main->statusBar();
    m_statusLabel = new QLabel(bar);
    m_statusLabel->setObjectName(QStringLiteral("syncStatus"));
    m_progress = new QProgressBar(bar);
    m_progress->setObjectName(QStringLiteral("syncProgress"));
    m_progress->setMaximumWidth(140);
    m_progress->setMaximumHeight(16);
    m_progress->setTextVisible(false);
    m_progress->setVisible(false);
    m_cancelButton = new QToolButton(bar);
    m_cancelButton->setObjectName(QStringLiteral("syncCancel"));
    m_cancelButton->setText(tr("Cancel"));
    m_cancelButton->setAutoRaise(true);
    m_cancelButton->setMaximumHeight(18);
    setHint(m_cancelButton, tr("Stop the sync; what was done so far stays done on both sides"));
    m_cancelButton->setVisible(false);
    bar->addPermanentWidget(m_statusLabel);
    bar->addPermanentWidget(m_progress);
    bar->addPermanentWidget(m_cancelButton);
    connect(m_cancelButton, &QToolButton::clicked, this, [this] {
        // Cancelling only asks the runner to stop; the widgets stay until finished reports the
        // end.
        m_runner->cancel();
        setStatus(tr("Cancelling the sync..."));
    });

    m_showProgress = new QTimer(this);
    m_showProgress->setSingleShot(true);
    m_showProgress->setInterval(1000);
    // The bar and the Cancel button appear only if the sync still runs after one second, so a
    // quick sync shows only the status text.
    connect(m_showProgress, &QTimer::timeout, this, [this] {
        if (!m_runner->running())
            return;
        m_progress->setVisible(true);
        m_cancelButton->setVisible(true);
    });
    connect(m_runner, &SyncRunner::progress, this, [this](int done, int total) {
        // A total of 0 or less gives the range 0..0, a busy bar, and the value is clamped to the
        // total: done 5 of total 0 sets value 0.
        m_progress->setRange(0, qMax(total, 0));
        m_progress->setValue(qMin(done, total));
        // While cancelling, the "Cancelling the sync..." text is kept rather than overwritten by
        // progress.
        if (m_runner->cancelling())
            return;
        setStatus(total > 0 ? tr("Syncing: %1 of %2").arg(done).arg(total) : tr("Syncing..."));
    });
    connect(m_runner, &SyncRunner::finished, this, &ContactsSync::finished);

    m_periodic = new QTimer(this);
    connect(m_periodic, &QTimer::timeout, this, [this] { syncNow(false); });
    scheduleTimer();

    // A record being edited is left for the next sync, which finds it saved.
    BookQuery *query = m_book->query();
    connect(query, &BookQuery::stateChanged, this, [this, query](DataSetState state) {
        // While a record is in Edit, the runner is given its key so the sync leaves it alone; -1
        // clears that.
        m_runner->setBusyRecord(state == DataSetState::Edit ? query->keyOf(query->recNo()) : -1);
        // Returning to Browse with a different file than the last one seen means another book was
        // opened; bookOpened is deferred to the event loop.
        if (state == DataSetState::Browse && m_book->fileInUse() != m_bookSeen)
            QTimer::singleShot(0, this, &ContactsSync::bookOpened);
    });
    // A book already open when this object is built is handled the same way.
    if (query->active())
        QTimer::singleShot(0, this, &ContactsSync::bookOpened);

    main->addCloseCheck([this] { return mayClose(); });
}

ContactsSync::~ContactsSync() = default;

bool ContactsSync::running() const
{
    return m_runner->running();
}

QString ContactsSync::statusText() const
{
    return m_statusLabel->text();
}

int ContactsSync::minutes() const
{
    // Read from the settings each time; a negative value counts as 0 (sync only when asked).
    return qMax(0, IniFile(IniFile::settingsPath()).readInteger(settingsSection(), minutesKey(), kDefaultMinutes));
}

void ContactsSync::scheduleTimer()
{
    const int m = minutes();
    // Minutes to milliseconds, e.g. 15 gives 900000; start() restarts a running timer with the new
    // interval.
    if (m > 0)
        m_periodic->start(m * 60 * 1000);
    else
        m_periodic->stop();
}

void ContactsSync::setStatus(const QString &text, const QString &details)
{
    m_statusLabel->setText(text);
    m_statusLabel->setToolTip(details.isEmpty() ? text : details);
}

void ContactsSync::bookOpened()
{
    // Each opened file is synced once on opening; m_bookSeen is set first, so a repeated call does
    // nothing.
    if (m_book->fileInUse() == m_bookSeen)
        return;
    m_bookSeen = m_book->fileInUse();
    setStatus(QString());
    try {
        // Only linked books are synced. syncNow(false) neither throws for an unlinked book nor
        // prompts again for a declined password.
        if (!SyncLink::of(*m_book->connection()).bookUrl.isEmpty())
            syncNow(false);
    } catch (const VarnelError &) {
        // A book that cannot be read for its link is not synced; its other
        // troubles are told where the book is used.
    }
}

void ContactsSync::showDialog()
{
    const SyncLink::Info before = SyncLink::of(*m_book->connection());
    ContactsServerDialog dialog(*m_book->connection(), minutes(), m_main);
    dialog.exec();
    // The interval is saved and the timer rescheduled after every exec, whether or not the value
    // changed.
    IniFile(IniFile::settingsPath()).writeInteger(settingsSection(), minutesKey(), dialog.minutes());
    scheduleTimer();
    if (dialog.unlinked()) {
        // After an unlink, a sync still running for the old link is cancelled.
        m_runner->cancel();
        setStatus(tr("Not linked to a contacts server"));
    }
    if (dialog.linkedAnew()) {
        // A new link clears every declined prompt, so the automatic sync below may ask for a
        // password again.
        m_declined.clear();
        syncNow(false);
    }
}

void ContactsSync::syncNow(bool ask)
{
    // A running sync makes every trigger a no-op, the menu's included.
    if (m_runner->running())
        return;
    BookConnection *connection = m_book->connection();
    if (!connection->connected())
        return;
    const SyncLink::Info link = SyncLink::of(*connection);
    if (link.bookUrl.isEmpty()) {
        if (ask)
            throw VarnelError(tr("This book is not linked to a contacts server: link it with File > "
                                 "Contacts Server..."));
        return;
    }
    // Kept in a member so finished can forget this entry's password after a 401.
    m_entry = SyncPasswords::entry(link.user, link.bookUrl);
    QString password = SyncPasswords::find(m_entry);
    if (password.isNull()) {
        // Asked once a session where no keyring keeps it; a cancelled
        // prompt is not repeated by the timer, only by the user.
        if (!ask && m_declined.contains(m_entry)) {
            setStatus(tr("Not synced: no password for %1").arg(link.user));
            return;
        }
        password = Platform::dialogs().password(
            m_main, tr("Password of %1 on %2").arg(link.user, QUrl(link.bookUrl).host()));
        if (password.isNull()) {
            m_declined.insert(m_entry);
            setStatus(tr("Not synced: no password for %1").arg(link.user));
            return;
        }
        m_declined.remove(m_entry);
        SyncPasswords::keep(m_entry, password);
    }
    // What is typed into a record goes with this sync once it is saved; a
    // record still being edited waits for the next.
    SyncRunner::Job job;
    // A book held in a file is synced by its file name; otherwise the runner gets the name of the
    // book in use.
    job.book = connection->livesInFile() ? connection->fileName() : m_book->fileInUse();
    job.bookPassword = connection->password();
    job.user = link.user;
    job.password = password;
    BookQuery *query = m_book->query();
    // The edited record is set again at start, so a record already in Edit when the sync begins is
    // left for the next one.
    m_runner->setBusyRecord(query->state() == DataSetState::Edit ? query->keyOf(query->recNo()) : -1);
    // When the runner does not start, the UI is left untouched.
    if (!m_runner->start(job))
        return;
    m_syncAction->setEnabled(false);
    // The range 0..0 makes the bar busy until the first progress signal gives a total.
    m_progress->setRange(0, 0);
    setStatus(tr("Syncing..."));
    m_showProgress->start();
}

void ContactsSync::finished(const SyncEngine::Report &r, const QString &error, bool cancelled)
{
    m_showProgress->stop();
    m_progress->setVisible(false);
    m_cancelButton->setVisible(false);
    m_syncAction->setEnabled(true);
    const QString at = QLocale().toString(QTime::currentTime(), QStringLiteral("HH:mm"));
    if (cancelled) {
        setStatus(tr("Sync cancelled %1").arg(at));
    } else if (!error.isEmpty()) {
        // A password the server refused is asked for again next time.
        if (error.contains(QLatin1String("(401)")))
            SyncPasswords::forget(m_entry);
        setStatus(tr("Sync failed %1: %2").arg(at, error), error);
    } else {
        // Deletions count with their direction: 3 cards in and 1 deleted here give "4 in".
        const int in = int(r.in.size() + r.deletedHere.size());
        const int out = int(r.out.size() + r.deletedThere.size());
        QString text = tr("Synced %1: %2 in, %3 out").arg(at).arg(in).arg(out);
        if (!r.conflicts.isEmpty())
            text += tr(", conflicts: %1").arg(r.conflicts.size());
        if (!r.problems.isEmpty())
            text += tr(", problems: %1").arg(r.problems.size());
        QStringList details;
        // Adds a title and the names indented under it, and nothing for an empty list; the joined
        // lines become the tooltip.
        const auto list = [&details](const QString &title, const QStringList &names) {
            if (names.isEmpty())
                return;
            details << title;
            for (const QString &n : names)
                details << QStringLiteral("  ") + n;
        };
        list(tr("Came in:"), r.in);
        list(tr("Went out:"), r.out);
        list(tr("Deleted here:"), r.deletedHere);
        list(tr("Deleted on the server:"), r.deletedThere);
        list(tr("Conflicts:"), r.conflicts);
        list(tr("Problems:"), r.problems);
        setStatus(text, details.isEmpty() ? text : details.join('\n'));
        // What came in shows once nobody is typing into a record.
        if (in > 0 || !r.conflicts.isEmpty())
            m_book->noteChangedElsewhere();
    }
    emit syncEnded();
    if (m_closing) {
        m_closedSynced = true;
        // The close check returns true once m_closedSynced is set, so this deferred close goes
        // through.
        QTimer::singleShot(0, m_main, &QWidget::close);
    }
}

bool ContactsSync::mayClose()
{
    if (m_closedSynced)
        return true;
    // A second close while the sync runs cancels it and blocks until the runner ends.
    if (m_closing) {
        // Asked to close again while the last sync runs: it is given up.
        m_runner->cancel();
        m_runner->wait();
        return true;
    }
    bool linked = false;
    try {
        // An unlinked book, or one whose link cannot be read, closes without a sync.
        linked = m_book->connection()->connected() && !SyncLink::of(*m_book->connection()).bookUrl.isEmpty();
    } catch (const VarnelError &) {
    }
    if (!linked)
        return true;
    // The record being typed goes with the last sync; when it cannot be
    // saved, the window's own closing says why and stays open.
    try {
        m_book->finishRecord();
    } catch (const VarnelError &) {
        return true;
    }
    m_closing = true;
    // With no sync running, one is started. If it does not start (no link or no password), closing
    // goes ahead at once. A sync already running is waited for instead.
    if (!m_runner->running()) {
        syncNow(false);
        if (!m_runner->running()) {
            m_closing = false;
            return true;
        }
    }
    setStatus(tr("Syncing before Varnel closes..."));
    // Refusing the close keeps the window open until finished closes it.
    return false;
}
