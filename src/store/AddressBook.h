#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "store/Selection.h"
#include <functional>

class BookConnection;
class BookHistory;
class BookQuery;

// The address book the program works on: the connection to its file, the
// main query whose selection every window shows, and the name of the file in
// use. The windows are handed this object; none of them owns it.
class AddressBook : public QObject
{
    Q_OBJECT
public:
    explicit AddressBook(QObject *parent = nullptr);

    BookConnection *connection() const { return m_connection; }
    BookQuery *query() const { return m_query; }
    const QString &fileInUse() const { return m_fileInUse; }
    // The changes made to the book in use since it was opened (undo, redo).
    BookHistory *history() const { return m_history; }

    // Takes back the last change: typed values not saved yet, else the last
    // saved step (BookHistory). Redo does a step taken back again. The main
    // query then shows the book as it is, on the person the step touched
    // where the selection holds them. A step the book refuses raises, with
    // nothing changed.
    void undo();
    void redo();

    // Makes the path (or server address) the book in use and points the
    // connection at it, without connecting. A password typed into a server
    // address stays with the connection; the book in use is named without it. Throws VarnelError for a file the engine cannot take; the
    // path is the file in use all the same.
    void useFile(const QString &path);
    // Connects and opens the main query on its statement.
    void reconnect();
    // Closes the main query and the connection.
    void disconnect();
    // Finishes the record being edited as a move does: saves it when
    // something was typed (which plays the before-save sound), drops it
    // otherwise. A refused save raises, with the typed values kept.
    void finishRecord();
    // Finishes the record, then closes the main query, gives it the
    // statement and opens it again. When the record cannot be saved nothing
    // is reopened.
    void select(const Selection &selection);
    // Makes another book (a file or a server address) the book in use, open
    // on `statement`. The new book is opened beside the one in use first:
    // when it cannot be opened (missing, no address book, the password
    // prompt cancelled) the error goes on to the caller and the book in use
    // stays open and current, with its selection. The record being edited is
    // finished before anything else.
    void switchTo(const QString &address, const Selection &selection);
    // Asked for a server's password (by the connection, and by switchTo's
    // trial open); `retry` says the last one typed was not accepted.
    using PasswordPrompt = std::function<QString(const QString &address, bool retry)>;
    void setPasswordPrompt(PasswordPrompt prompt);
    // How many people the address book file at `path` holds, read without
    // changing it; -1 when it is no address book that can be read.
    static qint64 peopleIn(const QString &path);
    // Copies the file in use to the target with the connection closed, which
    // stays closed. When the copy fails, the file in use is opened again (as
    // far as it opens) and the error goes on to the caller.
    void copyTo(const QString &target);

    // Another connection changed the book (a sync on its own thread): the
    // main query shows it as soon as no record is being edited here.
    void noteChangedElsewhere();

private:
    void refreshWhenIdle();
    void showAfterStep(qint64 key);

    BookConnection *m_connection;
    BookQuery *m_query;
    BookHistory *m_history;
    QString m_fileInUse;
    bool m_refreshWanted = false;
    PasswordPrompt m_passwordPrompt;
    int m_passwordsAsked = 0;
};
