/*
 * Speaks WebDAV and CardDAV for the sync: it finds a user's address books, lists a book's cards by
 * sync token or by ETag, fetches cards in batches, and writes or deletes single cards under ETag
 * conditions. Every server call goes through request, which blocks on a local event loop until the
 * reply finishes, falls silent too long, grows past the size limit, is cancelled or fails the
 * certificate check. Multistatus answers are flattened by readMultistatus into one Response per
 * resource, which the callers filter by status, resource type and href. Failures are thrown as
 * VarnelError with text from describe. request also records whether the last answer was too big
 * and which fingerprint it refused, and list reads the first of these right after its own call.
 */
#include "sync/DavClient.h"

#include "platform/VarnelError.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslError>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

// Namespace URIs are compared with the URI the reader resolves, so whatever prefixes the server
// chooses do not matter.
const QString kDav = QStringLiteral("DAV:");
const QString kCard = QStringLiteral("urn:ietf:params:xml:ns:carddav");
// Only getctag is looked for in this namespace, and it is accepted under DAV: as well.
const QString kCs = QStringLiteral("http://calendarserver.org/ns/");

// Every message is translated under the one context "DavClient".
QString tr(const char *text)
{
    return QCoreApplication::translate("DavClient", text);
}

// One <response> of a multistatus.
struct Response
{
    // The href as the server wrote it; callers turn it into a key with hrefKey.
    QString href;
    int status = 0; // the response's own status (a sync report's 404), 0 without
    bool ok = false; // a propstat with 2xx came
    // Or-ed over all of the response's 2xx propstats.
    bool collection = false, addressbook = false;
    QString displayName, principal, home, syncToken;
    // Values from a later 2xx propstat replace earlier ones only when they are non-empty.
    QByteArray etag, addressData, ctag;
};

struct Multistatus
{
    QList<Response> responses;
    // The sync-token that stands outside every response, as a sync report puts it.
    QString syncToken;
};

// The second word of a status line, e.g. "HTTP/1.1 404 Not Found" gives 404; a line of one word or
// a non-numeric second word gives 0.
int statusOf(const QString &line)
{
    const QStringList parts = line.simplified().split(' ');
    return parts.size() >= 2 ? parts.at(1).toInt() : 0;
}

// Reads the multistatus in `xml`; a document type declaration (and with it
// any entity) is refused.
Multistatus readMultistatus(const QByteArray &xml)
{
    Multistatus m;
    QXmlStreamReader r(xml);
    // Without namespace processing namespaceUri would stay empty and no comparison with kDav or
    // kCard could match.
    r.setNamespaceProcessing(true);
    // Points into m.responses at the response being read, and is null outside one; it is set again
    // right after each append, so it never outlives a reallocation of the list.
    Response *cur = nullptr;
    // True between a propstat's start and end, whatever that propstat's status; it decides whether
    // a status element belongs to the propstat or to the response.
    bool inOkPropstat = false;
    QList<Response> pendingProps;
    Response props; // the props of the propstat being read
    // Set to 200 when a propstat opens, so a propstat without a status element counts as
    // successful.
    int propstatStatus = 0;
    // Local names from the root down to the current element, used to tell which element an href
    // sits in. readElementText consumes an element's end tag, so each branch that calls it pops
    // its own name at once.
    QStringList stack;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType t = r.readNext();
        // Checked on every token before anything is read, so no declared entity can be expanded
        // into the values.
        if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference)
            throw VarnelError(tr("The server's answer declares a document type or entities, which are refused"));
        if (t == QXmlStreamReader::StartElement) {
            const QString ns = r.namespaceUri().toString();
            const QString name = r.name().toString();
            stack << name;
            if (ns == kDav && name == QLatin1String("response")) {
                m.responses << Response();
                cur = &m.responses.last();
            } else if (!cur && ns == kDav && name == QLatin1String("sync-token")) {
                m.syncToken = r.readElementText().trimmed();
                stack.removeLast();
            } else if (cur && ns == kDav && name == QLatin1String("propstat")) {
                props = Response();
                propstatStatus = 200;
                inOkPropstat = true;
            } else if (cur && ns == kDav && name == QLatin1String("status")) {
                // Inside a propstat the status decides whether its props are kept; outside one it
                // is the response's own status, such as the 404 a sync report gives a removed
                // card.
                const int s = statusOf(r.readElementText());
                stack.removeLast();
                if (inOkPropstat)
                    propstatStatus = s;
                else
                    cur->status = s;
            } else if (cur && ns == kDav && name == QLatin1String("href")) {
                const QString h = r.readElementText().trimmed();
                stack.removeLast();
                // After the pop the top of the stack is the enclosing element: <response><href>
                // gives the resource's href, <current-user-principal><href> the principal. Only
                // the first home-set href is kept.
                const QString parent = stack.value(stack.size() - 1);
                if (parent == QLatin1String("response"))
                    cur->href = h;
                else if (parent == QLatin1String("current-user-principal"))
                    props.principal = h;
                else if (parent == QLatin1String("addressbook-home-set") && props.home.isEmpty())
                    props.home = h;
            } else if (cur && inOkPropstat) {
                if (ns == kDav && name == QLatin1String("getetag")) {
                    props.etag = r.readElementText().trimmed().toUtf8();
                    stack.removeLast();
                } else if ((ns == kCs || ns == kDav) && name == QLatin1String("getctag")) {
                    props.ctag = r.readElementText().trimmed().toUtf8();
                    stack.removeLast();
                } else if (ns == kDav && name == QLatin1String("displayname")) {
                    props.displayName = r.readElementText().trimmed();
                    stack.removeLast();
                } else if (ns == kDav && name == QLatin1String("collection")) {
                    props.collection = true;
                } else if (ns == kCard && name == QLatin1String("addressbook")) {
                    props.addressbook = true;
                } else if (ns == kCard && name == QLatin1String("address-data")) {
                    // Not trimmed, so the card's bytes, line ends included, reach the caller as
                    // sent.
                    props.addressData = r.readElementText().toUtf8();
                    stack.removeLast();
                }
            }
        } else if (t == QXmlStreamReader::EndElement) {
            const QString name = r.name().toString();
            // The guard keeps a stray end tag from popping an empty stack.
            if (!stack.isEmpty())
                stack.removeLast();
            if (cur && name == QLatin1String("propstat") && r.namespaceUri() == kDav) {
                inOkPropstat = false;
                if (propstatStatus >= 200 && propstatStatus < 300) {
                    cur->ok = true;
                    cur->collection = cur->collection || props.collection;
                    cur->addressbook = cur->addressbook || props.addressbook;
                    if (!props.displayName.isEmpty())
                        cur->displayName = props.displayName;
                    if (!props.principal.isEmpty())
                        cur->principal = props.principal;
                    if (!props.home.isEmpty())
                        cur->home = props.home;
                    if (!props.etag.isEmpty())
                        cur->etag = props.etag;
                    if (!props.addressData.isEmpty())
                        cur->addressData = props.addressData;
                    if (!props.ctag.isEmpty())
                        cur->ctag = props.ctag;
                }
            } else if (name == QLatin1String("response") && r.namespaceUri() == kDav) {
                // Clearing cur stops hrefs and statuses that follow a response from being written
                // into it.
                cur = nullptr;
            }
        }
    }
    // Errors such as a premature end surface only after the loop; a DTD has already thrown inside
    // it.
    if (r.hasError())
        throw VarnelError(tr("The server's answer is not readable XML: %1 (line %2)")
                              .arg(r.errorString())
                              .arg(r.lineNumber()));
    return m;
}

// The SHA-256 digest as upper-case hex in colon-separated pairs, e.g. the bytes 0xAB 0x01 give
// "AB:01".
QString fingerprintOf(const QSslCertificate &c)
{
    const QByteArray hex = c.digest(QCryptographicHash::Sha256).toHex().toUpper();
    QStringList pairs;
    for (qsizetype i = 0; i < hex.size(); i += 2)
        pairs << QString::fromLatin1(hex.mid(i, 2));
    return pairs.join(':');
}

// Drops colons and spaces and upper-cases, so "ab:01", "AB 01" and "AB01" compare equal.
QString normalFingerprint(QString f)
{
    return f.remove(':').remove(' ').toUpper();
}

} // namespace

DavClient::DavClient()
{
    // Redirects come back as a 3xx status with a Location, so discover follows them itself and can
    // refuse a move from HTTPS to HTTP.
    m_net.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

DavClient::~DavClient() = default;

void DavClient::setCredentials(const QString &user, const QString &password)
{
    m_user = user;
    m_password = password;
}

// Sends one request and waits for it; a certificate refusal, timeout or oversized answer comes
// back as status 0 with an error text instead of a throw, and only cancellation throws.
DavClient::Reply DavClient::request(const QByteArray &method, const QUrl &url, const QByteArray &body,
                                    const QList<QPair<QByteArray, QByteArray>> &headers)
{
    // Checked before anything is sent, so a cancelled sync makes no further calls.
    if (cancelled())
        throw VarnelError(cancelledMessage());
    ++m_sent[method];
    Reply out;
    QNetworkRequest req(url);
    // Always asks the network, so no cached PROPFIND or REPORT answer is reused.
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Basic credentials go with the first request instead of waiting for a 401, and only when a
    // user name or password is set.
    if (!m_user.isEmpty() || !m_password.isEmpty())
        req.setRawHeader("Authorization",
                         "Basic " + (m_user + QLatin1Char(':') + m_password).toUtf8().toBase64());
    req.setRawHeader("User-Agent", "Varnel/3");
    for (const auto &h : headers)
        req.setRawHeader(h.first, h.second);
    // XML is the default body type; put passes its own text/vcard type, which this keeps.
    if (!body.isEmpty() && !req.hasRawHeader("Content-Type"))
        req.setRawHeader("Content-Type", "application/xml; charset=utf-8");
    QNetworkReply *reply = m_net.sendCustomRequest(req, method, body);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false, tooBig = false;
    // The flag tells a timeout apart from the other reasons the reply may be aborted.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Both the bytes received and the announced total are checked, so an answer that declares
    // itself too large is dropped before it arrives.
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        if (received > m_maxBody || total > m_maxBody) {
            tooBig = true;
            reply->abort();
        }
        timer.start(m_timeoutMs); // the limit is on silence, not on a long answer
    });
    // A certificate whose fingerprint matches the pinned one is accepted despite its errors; any
    // other is refused, and its fingerprint is returned so the user can be asked to confirm it.
    QObject::connect(reply, &QNetworkReply::sslErrors, &loop, [&](const QList<QSslError> &errors) {
        QSslCertificate cert = reply->sslConfiguration().peerCertificate();
        // The peer certificate can be null when the handshake fails; the first error's certificate
        // is used instead.
        if (cert.isNull() && !errors.isEmpty())
            cert = errors.first().certificate();
        const QString fp = fingerprintOf(cert);
        if (!m_trusted.isEmpty() && !cert.isNull() && normalFingerprint(fp) == normalFingerprint(m_trusted)) {
            reply->ignoreSslErrors(errors);
            return;
        }
        out.fingerprint = fp;
        QStringList why;
        for (const QSslError &e : errors)
            why << e.errorString();
        out.error = tr("The server's certificate is not trusted (%1). Its SHA-256 fingerprint is %2; "
                       "trust that certificate only if its owner confirms that fingerprint.")
                        .arg(why.join(QStringLiteral("; ")), fp);
    });
    // Cancelling is a flag another thread sets: looked at often enough for a
    // Cancel button to feel immediate.
    QTimer watch;
    bool cancelledHere = false;
    if (m_cancel) {
        QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
            if (cancelled()) {
                cancelledHere = true;
                reply->abort();
            }
        });
        // Polled every 50 ms while the request runs.
        watch.start(50);
    }
    timer.start(m_timeoutMs);
    // A reply that has already finished will not signal again, so the loop is entered only while
    // it is still running.
    if (!reply->isFinished())
        loop.exec();
    timer.stop();
    watch.stop();
    // A cancelled request leaves m_lastTooBig and m_refused as the previous call left them.
    if (cancelledHere) {
        reply->deleteLater();
        throw VarnelError(cancelledMessage());
    }
    m_lastTooBig = tooBig;
    // Cleared by any request without a refused certificate, so it always describes the latest
    // call.
    m_refused = out.fingerprint;
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A refused certificate outranks a timeout, which outranks a size refusal; each zeroes the
    // status so require fails with the error text rather than the HTTP status.
    if (!out.fingerprint.isEmpty()) {
        out.status = 0;
    } else if (timedOut) {
        out.status = 0;
        out.error = tr("The server did not answer within %1 seconds").arg(m_timeoutMs / 1000);
    } else if (tooBig) {
        out.status = 0;
        out.error = tr("The server's answer is larger than %1 MiB and was refused").arg(m_maxBody >> 20);
    } else {
        out.body = reply->readAll();
        // Rechecked after reading, which covers an answer whose size was not caught while it
        // arrived.
        if (out.body.size() > m_maxBody) {
            m_lastTooBig = true;
            out.status = 0;
            out.body.clear();
            out.error = tr("The server's answer is larger than %1 MiB and was refused").arg(m_maxBody >> 20);
        } else if (out.status == 0) {
            // Status 0 without another cause is a network-level failure such as a refused
            // connection, and the reply's own message is kept.
            out.error = reply->errorString();
        }
    }
    out.etag = reply->rawHeader("ETag");
    const QByteArray loc = reply->rawHeader("Location");
    if (!loc.isEmpty())
        out.location = url.resolved(QUrl::fromEncoded(loc));
    reply->deleteLater();
    return out;
}

QString DavClient::cancelledMessage()
{
    return tr("The sync was cancelled");
}

// An error text is preferred over the status. Otherwise, e.g., status 503 gives "<where>: the
// server failed (503); try again later". User info is removed from the address so credentials
// never appear in the message.
QString DavClient::describe(const Reply &r, const QUrl &url)
{
    const QString where = url.toDisplayString(QUrl::RemoveUserInfo);
    if (!r.error.isEmpty())
        return tr("%1: %2").arg(where, r.error);
    switch (r.status) {
    case 401:
        return tr("%1: the server refused the user name or password (401)").arg(where);
    case 403:
        return tr("%1: the server does not allow this (403)").arg(where);
    case 404:
        return tr("%1: the server has nothing at this address (404)").arg(where);
    default:
        break;
    }
    if (r.status >= 500)
        return tr("%1: the server failed (%2); try again later").arg(where).arg(r.status);
    return tr("%1: the server answered %2").arg(where).arg(r.status);
}

// Returns when the status is one of `ok`; any other status, including the 0 of a failed request,
// throws describe's text.
void DavClient::require(const Reply &r, const QUrl &url, std::initializer_list<int> ok)
{
    for (int s : ok)
        if (r.status == s)
            return;
    throw VarnelError(describe(r, url));
}

QString DavClient::hrefKey(const QUrl &base, const QString &href)
{
    return QUrl::fromPercentEncoding(base.resolved(QUrl::fromEncoded(href.toUtf8())).path(QUrl::FullyEncoded).toUtf8());
}

// The inverse of hrefKey: the decoded key is set in decoded mode so it is re-encoded, and query
// and fragment are cleared.
QUrl DavClient::urlOf(const QUrl &base, const QString &key)
{
    QUrl u = base;
    u.setPath(key, QUrl::DecodedMode);
    u.setQuery(QString());
    u.setFragment(QString());
    return u;
}

QList<DavClient::AddressBook> DavClient::discover(const QString &address)
{
    QString a = address.trimmed();
    // An address without a scheme is taken as HTTPS.
    if (!a.contains(QLatin1String("://")))
        a = QStringLiteral("https://") + a;
    QUrl start(a);
    if (!start.isValid() || start.host().isEmpty())
        throw VarnelError(tr("'%1' is not a server's address").arg(address));
    if (start.path().isEmpty())
        start.setPath(QStringLiteral("/"));

    const auto propfind = [this](const QUrl &url, const QByteArray &props, int depth) {
        return request("PROPFIND", url,
                       "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propfind xmlns:d=\"DAV:\" "
                       "xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:prop>" + props + "</d:prop></d:propfind>",
                       {{"Depth", QByteArray::number(depth)}});
    };
    const QByteArray what = "<d:resourcetype/><d:displayname/><d:current-user-principal/><c:addressbook-home-set/>";

    // The address itself: an address book, or something that names the
    // user's principal.
    QUrl url = start;
    // Depth 0 asks only about the address itself.
    Reply r = propfind(url, what, 0);
    // Only a 401 or a failed request stops here; a 404, 405 or any other status falls through to
    // the well-known address.
    if (r.status == 401 || !r.error.isEmpty())
        require(r, url);
    Multistatus m;
    if (r.status == 207)
        m = readMultistatus(r.body);
    // An address that is itself an address book yields that one book alone.
    if (!m.responses.isEmpty() && m.responses.first().addressbook)
        return {AddressBook{url, m.responses.first().displayName}};
    QString principal = m.responses.isEmpty() ? QString() : m.responses.first().principal;
    if (principal.isEmpty()) {
        // RFC 6764: the server's well-known address leads to its CardDAV root.
        url = start.resolved(QUrl(QStringLiteral("/.well-known/carddav")));
        // At most five redirects are followed; a redirect without a valid Location ends the loop
        // like any other answer.
        for (int hops = 0; hops < 5; ++hops) {
            r = propfind(url, what, 0);
            if ((r.status == 301 || r.status == 302 || r.status == 307 || r.status == 308) &&
                r.location.isValid()) {
                if (url.scheme() == QLatin1String("https") && r.location.scheme() != QLatin1String("https"))
                    throw VarnelError(tr("%1: the server sends us from HTTPS to plain HTTP; refused")
                                          .arg(url.toDisplayString()));
                url = r.location;
                continue;
            }
            break;
        }
        require(r, url);
        m = readMultistatus(r.body);
        principal = m.responses.isEmpty() ? QString() : m.responses.first().principal;
        if (principal.isEmpty())
            throw VarnelError(tr("%1 does not say where the user's address books are").arg(start.toDisplayString()));
    }
    // Resolved against the URL that answered, which after redirects may differ from the starting
    // address.
    const QUrl principalUrl = url.resolved(QUrl::fromEncoded(principal.toUtf8()));
    r = propfind(principalUrl, "<c:addressbook-home-set/>", 0);
    require(r, principalUrl);
    m = readMultistatus(r.body);
    const QString home = m.responses.isEmpty() ? QString() : m.responses.first().home;
    if (home.isEmpty())
        throw VarnelError(tr("%1 keeps no address books for this user").arg(principalUrl.toDisplayString()));
    const QUrl homeUrl = principalUrl.resolved(QUrl::fromEncoded(home.toUtf8()));
    // Depth 1 lists the home's children; only those marked as address books are kept.
    r = propfind(homeUrl, "<d:resourcetype/><d:displayname/>", 1);
    require(r, homeUrl);
    QList<AddressBook> books;
    for (const Response &x : readMultistatus(r.body).responses)
        if (x.addressbook)
            books << AddressBook{homeUrl.resolved(QUrl::fromEncoded(x.href.toUtf8())), x.displayName};
    if (books.isEmpty())
        throw VarnelError(tr("%1 holds no address book").arg(homeUrl.toDisplayString()));
    return books;
}

// Lists a book's cards by sync-collection report when useToken is set, else by PROPFIND. Keys in
// etags, cards and removed all come from hrefKey.
DavClient::Listing DavClient::list(const QUrl &book, const QString &token, bool useToken, bool withCards)
{
    Listing out;
    const QString bookKey = hrefKey(book, book.path(QUrl::FullyEncoded));
    // Compares keys with trailing slashes ignored, so "/books/a/" and "/books/a" both name the
    // book itself.
    const auto isBook = [&](const QString &key) {
        QString a = key, b = bookKey;
        while (a.endsWith('/'))
            a.chop(1);
        while (b.endsWith('/'))
            b.chop(1);
        return a == b;
    };
    if (useToken) {
        // The token is HTML-escaped so it cannot break the XML it sits in.
        const QByteArray body =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:sync-collection xmlns:d=\"DAV:\" "
            "xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:sync-token>" +
            token.toHtmlEscaped().toUtf8() + "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/>" +
            (withCards ? "<c:address-data/>" : "") + "</d:prop></d:sync-collection>";
        Reply r = request("REPORT", book, body, {{"Depth", "1"}});
        // m_lastTooBig comes from the request just made. The retry asks for ETags only, and the
        // cards then have to be fetched with multiget.
        if (withCards && m_lastTooBig) {
            // The cards are too many or too large for one answer: listed
            // alone, and fetched in batches.
            return list(book, token, useToken, false);
        }
        // Applies only to a non-empty token, so the retry with an empty token cannot loop back
        // here.
        if (r.status != 207 && !token.isEmpty() && r.status != 401 && r.error.isEmpty()) {
            // A token the server no longer knows: everything again.
            return list(book, QString(), true, withCards);
        }
        // With an empty token, other statuses such as 403 or 405 are not thrown and fall through
        // to the PROPFIND listing.
        if (r.status == 401 || !r.error.isEmpty() || r.status >= 500)
            require(r, book);
        if (r.status == 207) {
            const Multistatus m = readMultistatus(r.body);
            // Only a listing that started from an empty token is marked full.
            out.full = token.isEmpty();
            out.token = m.syncToken;
            for (const Response &x : m.responses) {
                const QString key = hrefKey(book, x.href);
                if (isBook(key)) {
                    // RFC 6578: a listing cut short by the server (507) says
                    // nothing of the cards it left out; the next sync goes on
                    // from its token.
                    if (x.status == 507)
                        out.full = false;
                    continue;
                }
                // A resource counts as removed when its own status is 404, or when no propstat was
                // 2xx and its status is 400 or more.
                if (x.status == 404 || (!x.ok && x.status >= 400))
                    out.removed << key;
                else if (!x.etag.isEmpty()) {
                    out.etags.insert(key, x.etag);
                    if (!x.addressData.isEmpty())
                        out.cards.insert(key, x.addressData);
                }
            }
            // A report without a sync-token is dropped, and the PROPFIND below lists the book
            // again.
            if (!out.token.isEmpty())
                return out;
            out = Listing();
        }
    }
    // No sync token offered: every card's ETag.
    Reply r = request("PROPFIND", book,
                      "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propfind xmlns:d=\"DAV:\"><d:prop>"
                      "<d:getetag/><d:resourcetype/></d:prop></d:propfind>",
                      {{"Depth", "1"}});
    // This listing has no token, no removed entries and no card data; collections and resources
    // without an ETag are skipped.
    require(r, book);
    out.full = true;
    for (const Response &x : readMultistatus(r.body).responses) {
        const QString key = hrefKey(book, x.href);
        if (isBook(key) || x.collection || x.etag.isEmpty())
            continue;
        out.etags.insert(key, x.etag);
    }
    return out;
}

// Returns the ctag, or empty when the server does not answer with a multistatus. Authentication,
// permission, request and 5xx failures throw.
QByteArray DavClient::collectionTag(const QUrl &book)
{
    const Reply r = request("PROPFIND", book,
                            "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propfind xmlns:d=\"DAV:\" "
                            "xmlns:cs=\"http://calendarserver.org/ns/\"><d:prop><cs:getctag/></d:prop></d:propfind>",
                            {{"Depth", "0"}});
    if (r.status == 401 || r.status == 403 || !r.error.isEmpty() || r.status >= 500)
        require(r, book);
    if (r.status != 207)
        return QByteArray(); // not offered here: the listing says what changed
    const Multistatus m = readMultistatus(r.body);
    return m.responses.isEmpty() ? QByteArray() : m.responses.first().ctag;
}

// hrefs are keys as hrefKey makes them, and urlOf re-encodes each one for the request. Cards the
// server does not return with data are absent from the result, which is keyed by the server's own
// hrefs.
QHash<QString, DavClient::Fetched> DavClient::multiget(const QUrl &book, const QStringList &hrefs)
{
    QHash<QString, Fetched> out;
    if (hrefs.isEmpty())
        return out;
    QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><c:addressbook-multiget xmlns:d=\"DAV:\" "
                      "xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:prop><d:getetag/><c:address-data/>"
                      "</d:prop>";
    for (const QString &h : hrefs)
        body += "<d:href>" + urlOf(book, h).path(QUrl::FullyEncoded).toUtf8() + "</d:href>";
    body += "</c:addressbook-multiget>";
    const Reply r = request("REPORT", book, body, {{"Depth", "1"}});
    require(r, book);
    for (const Response &x : readMultistatus(r.body).responses)
        if (x.ok && !x.addressData.isEmpty())
            out.insert(hrefKey(book, x.href), Fetched{x.etag, x.addressData});
    return out;
}

// An empty ifMatch sends If-None-Match: *, so the card is only created and never overwrites one
// already there. A 412 returns false; etag gets the reply's ETag header, which may be empty.
bool DavClient::put(const QUrl &card, const QByteArray &bytes, const QByteArray &ifMatch, QByteArray *etag)
{
    const Reply r = request("PUT", card, bytes,
                            {{"Content-Type", "text/vcard; charset=utf-8"},
                             ifMatch.isEmpty() ? qMakePair(QByteArray("If-None-Match"), QByteArray("*"))
                                               : qMakePair(QByteArray("If-Match"), ifMatch)});
    if (r.status == 412)
        return false;
    require(r, card, {200, 201, 204});
    if (etag)
        *etag = r.etag;
    return true;
}

// A 412 returns false. A 404 counts as success because the card is already gone.
bool DavClient::remove(const QUrl &card, const QByteArray &ifMatch)
{
    const Reply r = request("DELETE", card, {}, {{"If-Match", ifMatch}});
    if (r.status == 412)
        return false;
    if (r.status == 404)
        return true; // gone already
    require(r, card, {200, 204});
    return true;
}
