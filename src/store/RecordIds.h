#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct sqlite3;
struct sqlite3_stmt;

// Every record's stable UID (the vCard UID of RFC 6350), with the time the
// program last changed the record (REV). They live in a table of the book's
// own beside HomeAd, varnel_record_uid, so that HomeAd keeps its columns and
// every other tool sees it unchanged:
//
//   varnel_record_uid (record_id: HomeAd's ID, uid: unique text, rev: text)
//
// The table is made the first time the program opens a book for writing, in
// one transaction that also gives every record its UID. A record the program
// adds gets a new UID (or the UID of the card it was imported from)
// as it is added; a record another tool added gets one at the next open for
// writing, or when one is first asked for (an export, an import's matching).
// Such a late UID is not random but made from the record's number and name
// (a name-based UUID), so that an export of a book the program may only read
// names each record as the book will once it is opened for writing.
//
// Works on an open Qt SQL connection, SQLite or PostgreSQL, by its name; the
// connection's owner calls the hooks where rows are inserted, changed and
// deleted. Nothing here ever stops a save: a UID that cannot be written now
// is given at the next open for writing.
class RecordIds
{
public:
    enum class Engine
    {
        File,
        Server
    };
    // `homeTable`: the table HomeAd as the statement must name it.
    RecordIds(const QString &connection, Engine engine,
              const QString &homeTable = QStringLiteral("HomeAd"));
    ~RecordIds();
    RecordIds(const RecordIds &) = delete;
    RecordIds &operator=(const RecordIds &) = delete;

    static QString tableName() { return QStringLiteral("varnel_record_uid"); }

    // At an open for writing: makes the table when the book has none, forgets
    // the UIDs of records that are gone, and gives every record without one
    // its UID, in one transaction. A book that will not take the table (a
    // server role without the right to make tables) keeps none: the UIDs are
    // then made from the records each time (derived()).
    void prepare();
    // At an open for reading: only looks whether the book has the table.
    void attach();
    // The book holds the table, and the program may write it.
    bool stored() const { return m_present; }
    bool writable() const { return m_writable; }

    // The hooks, after HomeAd was written. `uid` empty: a new one (newUid).
    void added(qint64 key, const QString &uid = QString());
    // `columns` and `before` as HomeAd held them before the change: a
    // record that had no UID yet gets the one its old name made.
    void changed(qint64 key, const QStringList &columns, const QVector<QVariant> &before);
    void removed(qint64 key);

    // One record as an export or a copy asks for its identity: the key and
    // the name fields in; uid and rev out (rev empty when not known).
    struct Identity
    {
        qint64 key = -1;
        QVariant surname, firstname, midname;
        QString uid, rev;
    };
    // Fills in every record's UID; one that the book has not stored yet is
    // derived, and stored when the book may be written.
    void identify(QVector<Identity> &records);
    // Every stored UID of the book (normalized()) and its record's key.
    QHash<QString, qint64> keysByUid();
    // Stores a UID as the one of a record (a copy keeps the UIDs of its
    // source); nothing when the book keeps no table.
    void setUid(qint64 key, const QString &uid, const QString &rev = QString());

    // A copy of a whole book takes the UIDs of its source: the table is made
    // when missing and holds exactly these, in one transaction.
    void adopt(const QVector<Identity> &records);

    // How many times an open for writing has read the whole book to see
    // that its UIDs are in step with HomeAd (tests).
    static int stepChecks();

    // A new UID: a version 7 UUID, made of the time and random bits.
    static QString newUid();
    static QString derived(qint64 key, const QVariant &surname, const QVariant &firstname,
                           const QVariant &midname);
    // The form two UIDs are compared in: "urn:uuid:" left off, a UUID in
    // lower case, anything else as it stands.
    static QString normalized(const QString &uid);
    // REV as vCard 4.0 writes a time stamp, in UTC: 20240501T123456Z.
    static QString now();

private:
    class Statement;
    friend class Statement;
    bool tableExists();
    bool inStep();
    bool inStepOrKnown();
    void checkRights();
    QString createStatement() const;
    bool run(const QString &sql, const QVariantList &values = {});
    bool begin();
    bool commitOrRollBack(bool ok);
    void storeMissing(const QVector<Identity> &records);
    bool copyIn(const QVector<Identity> &records);

    QString m_connection;
    Engine m_engine;
    QString m_home;
    bool m_present = false;
    bool m_writable = false;
    // A file book's own SQLite connection, and the statements made on it.
    sqlite3 *m_sqlite = nullptr;
    QHash<QString, sqlite3_stmt *> m_statements;
    // added()'s own statement on a file book, and the REV it last bound.
    sqlite3_stmt *m_add = nullptr;
    QString m_addRev;
    QByteArray m_addRevUtf8;
};
