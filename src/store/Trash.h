#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

// People deleted from the book, kept for a while so that any of them can be
// brought back. They live in a table of the book's own beside HomeAd, never
// in HomeAd itself:
//
//   varnel_trash (id: the entry's number, record_id: HomeAd's ID the person
//                 had, uid: their UID, deleted_at: UTC, ISO 8601,
//                 fields: the stored fields as a JSON object)
//
// An entry is written in the transaction that deletes the person, so the
// person is either in the book or in the trash. Entries older than
// keptDays are forgotten when the book is next opened for writing.
//
// Works on the book's open Qt SQL connection, SQLite or PostgreSQL, by its
// name, as RecordIds does.
class Trash
{
public:
    enum class Engine
    {
        File,
        Server
    };
    Trash(const QString &connection, Engine engine);

    static QString tableName() { return QStringLiteral("varnel_trash"); }
    static constexpr int keptDays = 30;

    // At an open for writing: makes the table where the book has none and
    // forgets the entries older than keptDays before `now`. A book that
    // will not take the table (a server role without the right) keeps no
    // trash: deletes are then final, as they always were.
    void prepare(const QDateTime &now = QDateTime::currentDateTimeUtc());
    // At an open for reading: only looks whether the book has the table.
    void attach();
    bool present() const { return m_present; }
    bool writable() const { return m_present && m_writable; }

    struct Entry
    {
        qint64 id = -1;
        qint64 key = -1; // the record number the person had
        QString uid;
        QDateTime deletedAt; // UTC
        QVector<QVariant> values; // AddressFields::stored() order; null where empty
        // "Firstname Midname Surname", as the lists show a person.
        QString name() const;
    };

    // Keeps a person who is being deleted; inside the caller's transaction.
    // `values` in AddressFields::stored() order. Throws VarnelError when the
    // entry cannot be written, so that the delete does not happen either.
    qint64 put(qint64 key, const QString &uid, const QVector<QVariant> &values,
               const QDateTime &when = QDateTime::currentDateTimeUtc());
    // Every entry, the latest deleted first.
    QVector<Entry> entries();
    std::optional<Entry> entry(qint64 id);
    // The entry is gone from the trash (its person restored).
    void drop(qint64 id);
    // Forgets the entries deleted before `before`; gives how many.
    int purge(const QDateTime &before);

    // The record that holds this UID now, -1 when none does (the book's
    // record UIDs; -1 too when it keeps none).
    qint64 keyOfUid(const QString &uid);

private:
    bool run(const QString &sql, const QVariantList &values = {});
    bool tableExists();
    Entry entryOf(const class QSqlQuery &q) const;

    QString m_connection;
    Engine m_engine;
    bool m_present = false;
    bool m_writable = false;
};
