#pragma once

#include "sync/SyncEngine.h"

#include <QDateTime>
#include <QObject>
#include <QSet>

class AddressBook;
class QAction;
class QLabel;
class QProgressBar;
class QTimer;
class QToolButton;
class SyncRunner;
class TfmHomeAddMain;

// Keeps the book in use in step with the contacts server it is linked to,
// as the user sees it: File > "Contacts Server..." and "Sync Now" (F9); a
// sync when a linked book is opened, every few minutes while it is open
// (the settings' [Sync] Minutes, 15 unless set; 0 only when asked) and
// before the program closes. A sync runs on a thread of its own with its
// own connection to the book: the window and the editing go on. After a
// second a progress bar with a Cancel button shows in the status bar, which
// afterwards says when the book was last synced and how it went ("Synced
// 14:05: 3 in, 1 out").
class ContactsSync : public QObject
{
    Q_OBJECT
public:
    ContactsSync(TfmHomeAddMain *main, AddressBook *book);
    ~ContactsSync() override;

    static QString settingsSection() { return QStringLiteral("Sync"); }
    static QString minutesKey() { return QStringLiteral("Minutes"); }
    static constexpr int kDefaultMinutes = 15;

    bool running() const;
    // What the status bar says of the last sync.
    QString statusText() const;

    // Starts a sync of the book in use when it is linked. `ask`: the user
    // asked (the password is asked for again even after a cancelled prompt).
    void syncNow(bool ask);

signals:
    // A sync ended, however it ended (for tests and the status bar).
    void syncEnded();

private:
    void showDialog();
    void bookOpened();
    void finished(const SyncEngine::Report &report, const QString &error, bool cancelled);
    void scheduleTimer();
    bool mayClose();
    void setStatus(const QString &text, const QString &details = QString());
    int minutes() const;

    TfmHomeAddMain *m_main;
    AddressBook *m_book;
    SyncRunner *m_runner;
    QAction *m_serverAction, *m_syncAction;
    QLabel *m_statusLabel;
    QProgressBar *m_progress;
    QToolButton *m_cancelButton;
    QTimer *m_periodic, *m_showProgress;
    QString m_bookSeen;        // the book last opened, to tell a new one
    QSet<QString> m_declined;  // links whose password prompt was cancelled this session
    QString m_entry;           // the keyring entry of the sync under way
    bool m_closing = false, m_closedSynced = false;
};
