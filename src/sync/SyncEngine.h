#pragma once

#include "sync/DavClient.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class BookConnection;

// Two-way sync of a book with the CardDAV address book it is linked to.
//
// Changes go both ways: people new, changed or deleted on either side since
// the last sync. A local change is found by comparing each record with its
// mapped fields at the last sync, so a change any program made to the file
// is found. A change goes up as the server's own card with only the
// properties our fields map to rewritten. The same person changed on both
// sides is merged field by field; a field changed on both keeps the
// server's value, and ours goes into Notes as a line. A person deleted on
// one side and changed on the other is kept. A sync that would delete more
// than a tenth of either side, or everyone, is refused unless allowed.
//
// Every server step is written to the book's sync state as soon as the
// server confirmed it, with the record change that goes with it, so that a
// sync cut off anywhere is finished by the next one without losing or
// doubling anybody.
class SyncEngine
{
public:
    SyncEngine(BookConnection &book, DavClient &client);

    struct Options
    {
        bool dryRun = false;
        bool allowMassDelete = false;
        bool useSyncToken = true; // false: always list by ETags
        QDate today;              // for the Notes line of a conflict; null: today
        int batch = 2000;         // cards per addressbook-multiget; fewer when they are large
        // Told how far the sync has come: cards fetched of those to fetch,
        // then changes sent of those to send. Called on the sync's thread.
        std::function<void(int done, int total)> progress;
        // A record someone is editing at this moment (its key): the server's
        // change to it waits for the next sync, which merges it with the edit
        // as saved. Called on the sync's thread; may be asked from any.
        std::function<bool(qint64 key)> busy;
    };
    struct Report
    {
        QStringList in, out, deletedHere, deletedThere, conflicts, problems;
        int held = 0; // people left for the next sync, being edited here
        bool failed() const { return !problems.isEmpty(); }
    };
    // Throws VarnelError when the sync cannot go on (the server refused, the
    // book cannot be written, a mass delete refused); what was confirmed
    // before stays done.
    Report run(const Options &options);

    // The Notes line that keeps our value of a field the server also changed.
    static QString conflictLine(int field, const QString &ours, const QDate &day);

private:
    BookConnection &m_book;
    DavClient &m_client;
};

// The link of a book to one address book on a server: found from what the
// user typed (a host, a server's address, a collection's), and kept with
// the book; the password never is.
namespace SyncLink {
struct Info
{
    QString server, user, bookUrl, fingerprint;
};
Info of(BookConnection &book);
// The address books behind `address`; when exactly one, the book is linked
// to it (a new link forgets the state of the old one). `dryRun`: nothing is
// written.
QList<DavClient::AddressBook> link(BookConnection &book, DavClient &client, const QString &address,
                                   const QString &user, const QString &fingerprint, bool dryRun);
// Keeps a certificate's fingerprint with the link.
void trust(BookConnection &book, const QString &fingerprint);
// Undoes the link: the book keeps its people, the server its cards.
void unlink(BookConnection &book);
} // namespace SyncLink
