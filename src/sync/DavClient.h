#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>
#include <atomic>
#include <functional>

// A CardDAV client of one server, used synchronously (each request waits in
// a local event loop): discovery of the user's address books, the listing of
// an address book (by sync token where the server offers one, else by
// ETags), fetching cards in batches and writing them conditionally.
//
// Every answer is held to limits: a body larger than maxBody is cut off and
// refused, XML with a document type declaration is refused (no entity of any
// kind is expanded), and a request that takes longer than timeout is given
// up. A certificate the system does not trust is refused, with its SHA-256
// fingerprint in the message, unless it is the one certificate the link
// trusts by that fingerprint.
class DavClient
{
public:
    DavClient();
    ~DavClient();

    void setCredentials(const QString &user, const QString &password);
    // "AB:CD:..." as openssl prints a SHA-256 fingerprint; empty: none.
    void setTrustedCertificate(const QString &fingerprint) { m_trusted = fingerprint; }
    void setTimeout(int ms) { m_timeoutMs = ms; }
    void setMaxBody(qint64 bytes) { m_maxBody = bytes; }
    // The last answer was refused for its size (a batch of cards to ask
    // for in smaller batches).
    bool lastTooBig() const { return m_lastTooBig; }
    // The SHA-256 fingerprint of the last certificate refused; empty when
    // the last answer came over a trusted connection or plain HTTP.
    QString refusedFingerprint() const { return m_refused; }
    // Watched while a request waits, and set from any thread: the request
    // under way is given up and it and every later one throw VarnelError
    // ("The sync was cancelled").
    void setCancelFlag(const std::atomic_bool *flag) { m_cancel = flag; }
    bool cancelled() const { return m_cancel && m_cancel->load(); }
    static QString cancelledMessage();
    // How many requests with `method` this client has sent.
    int sent(const QByteArray &method) const { return m_sent.value(method); }

    struct Reply
    {
        int status = 0;       // HTTP status; 0 when no answer came
        QByteArray body;
        QByteArray etag;
        QUrl location;
        QString error;        // empty on any answer the server gave
        QString fingerprint;  // of a refused certificate
    };
    Reply request(const QByteArray &method, const QUrl &url, const QByteArray &body = {},
                  const QList<QPair<QByteArray, QByteArray>> &headers = {});

    struct AddressBook
    {
        QUrl url;
        QString name;
    };
    // The address books behind what a user typed: a bare host name, a
    // server's address or a collection's. Throws VarnelError.
    QList<AddressBook> discover(const QString &address);

    // What changed in an address book since `token` (empty: everything).
    struct Listing
    {
        bool full = false;                // every card listed: any other is gone
        QHash<QString, QByteArray> etags; // href path → ETag of the cards listed
        QStringList removed;              // href paths gone (sync token only)
        QString token;                    // the new sync token; empty without one
        QHash<QString, QByteArray> cards; // href path → card, of those the listing brought
    };
    // `withCards`: the cards themselves are asked for in the same listing
    // (by sync token only), in one request rather than a listing and then
    // batches of multiget; a server may leave some or all of them out, and
    // an answer too large for maxBody is asked again without them.
    Listing list(const QUrl &book, const QString &token, bool useToken = true, bool withCards = false);
    // The address book's collection tag (getctag), which changes whenever
    // any card in it does: asked by a PROPFIND of the collection alone,
    // which costs a server far less than a listing. Empty when the server
    // keeps none.
    QByteArray collectionTag(const QUrl &book);

    struct Fetched
    {
        QByteArray etag;
        QByteArray card;
    };
    // The cards at `hrefs`, fetched by addressbook-multiget; a card the
    // server no longer has is left out.
    QHash<QString, Fetched> multiget(const QUrl &book, const QStringList &hrefs);

    // Throws VarnelError on anything but an answer in 200..299 or 412; 412
    // (the card changed or exists) returns false.
    bool put(const QUrl &card, const QByteArray &bytes, const QByteArray &ifMatch, QByteArray *etag);
    bool remove(const QUrl &card, const QByteArray &ifMatch);

    // A message for a failed answer ("The server refused the user name or password").
    static QString describe(const Reply &r, const QUrl &url);
    // The path of an href as the client compares them: absolute, decoded.
    static QString hrefKey(const QUrl &base, const QString &href);
    static QUrl urlOf(const QUrl &base, const QString &hrefKey);

private:
    QNetworkAccessManager m_net;
    QString m_user, m_password, m_trusted, m_refused;
    int m_timeoutMs = 90000; // of silence: a large address book takes a slow server a while
    qint64 m_maxBody = 64LL * 1024 * 1024;
    bool m_lastTooBig = false;
    QHash<QByteArray, int> m_sent;
    const std::atomic_bool *m_cancel = nullptr;
    void require(const Reply &r, const QUrl &url, std::initializer_list<int> ok = {207});
};
