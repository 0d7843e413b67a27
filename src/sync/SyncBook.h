#pragma once

#include "sync/CardPatch.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

class BookConnection;

// Everything sync keeps in and reads from the book, in one place: the link
// to the server's address book and each synced record's state, in tables of
// their own beside HomeAd (never a column of HomeAd), and the records
// themselves through the connection's row writes, so that UIDs stay in step.
//
//   varnel_sync_link (id: always 1, server, user_name, book_url, sync_token,
//                     fingerprint: the one certificate trusted, ctag: the
//                     address book's collection tag when the sync token
//                     was kept, which says it has not changed since)
//   varnel_sync_card (uid: the record's UID, href, etag, card: the vCard as
//                     the server last sent it, fields: the record's mapped
//                     fields at the last sync, hash: of those fields)
//
// No password is ever kept here.
class SyncBook
{
public:
    explicit SyncBook(BookConnection &book);

    struct Link
    {
        QString server, user, bookUrl, token, fingerprint;
        QByteArray ctag;
    };
    bool linked();
    Link link();
    // Makes the tables when missing and keeps the link, in one transaction;
    // a link to another address book forgets every card's state.
    void setLink(const Link &link);
    void setToken(const QString &token, const QByteArray &ctag);
    // Forgets the link and every card's state; the people stay.
    void unlink();

    struct State
    {
        QString uid, href;
        QByteArray etag, card;
        CardPatch::Fields fields;
        QByteArray hash;
        bool hasFields = true; // false: `fields` not read; fields() reads them
    };
    // By UID, without the cards and fields (held for every person they are
    // most of the state): card() and fields() read one person's when wanted.
    QHash<QString, State> states();
    QByteArray card(const QString &uid);
    CardPatch::Fields fields(const QString &uid);

    struct Record
    {
        qint64 key = -1;
        QString uid; // normalized
        CardPatch::Fields fields;
        QVector<QVariant> original;
    };
    QHash<QString, Record> records(); // by UID

    // The writes, each kept with the state that goes with it: callers hold a
    // Batch so that both land together or not at all. Within a Batch, new
    // records and states are gathered and written together when it commits.
    class Batch
    {
    public:
        explicit Batch(SyncBook &book);
        ~Batch();
        void commit();

    private:
        struct Impl;
        std::unique_ptr<Impl> m;
        SyncBook &m_book;
    };
    // A new record with the given UID.
    void insert(const QString &uid, const CardPatch::Fields &f);
    void update(const Record &r, const CardPatch::Fields &f);
    void remove(const Record &r);
    void saveState(const State &s);
    void dropState(const QString &uid);

    static QString normalUid(const QString &uid);
    // Held while a sync of a book file runs: a second sync of the same file
    // waits (up to two minutes) for the first to end. The system lets go of
    // it when the program ends, killed or not. Null for a server book.
    class Lock
    {
    public:
        explicit Lock(int fd) : m_fd(fd) {}
        ~Lock();
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;

    private:
        int m_fd;
    };
    std::unique_ptr<Lock> lock();

private:
    BookConnection &m_book;
    bool hasTable(const QString &name);
    bool hasColumn(const QString &table, const QString &column);
    bool m_hasCtag = false;
    void flush();
    void writeStates(const QVector<State> &states);
    bool m_batching = false;
    QVector<State> m_pendingStates;
    QVector<QPair<QString, CardPatch::Fields>> m_pendingInserts;
};
