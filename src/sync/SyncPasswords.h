#pragma once

#include <QString>

// Where the password of a contacts server is kept: in the desktop's keyring
// (the Secret Service, through QtKeychain), and for the rest of the session
// in this program's memory. Where no keyring answers, memory is all: the
// password is asked once a session. It is never written to the book, the
// settings file, a log or a message.
//
// Used on the window's thread: a keyring job waits in a local event loop.
class SyncPasswords
{
public:
    // The entry of one user on one address book.
    static QString entry(const QString &user, const QString &bookUrl);

    // The password remembered this session, else the keyring's; null when
    // neither has one.
    static QString find(const QString &entry);
    // Remembered for the session and handed to the keyring; false (with
    // why in keyringProblem()) when no keyring took it.
    static bool keep(const QString &entry, const QString &password);
    // Forgotten here and taken out of the keyring (a link undone, a
    // password the server refused).
    static void forget(const QString &entry);
    // What the keyring said the last time it did not answer as hoped;
    // empty when it did.
    static QString keyringProblem();

    // The keyring's service name the entries are filed under.
    static void setService(const QString &name);
    // Forgets what memory holds (a new session, for tests).
    static void clearMemory();
};
