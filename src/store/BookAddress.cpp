#include "store/BookAddress.h"

#include "platform/VarnelError.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <libpq-fe.h>
#include <memory>

bool BookAddress::isServer(const QString &address)
{
    const QString a = address.trimmed();
    return a.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           a.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

namespace {

// An address is read by libpq's own parser, so that the program reads it
// exactly as the server's library will: a password wherever it stands (in
// the user part, as ?password=, the last of several), a socket folder
// written either way, and a "/" or "?" inside a password.
bool readByLibpq(const QString &address, BookAddress::Server *server, QString *why)
{
    // libpq ends the user part at the first "/", so a password holding a
    // raw "/" would be read as host, port and database, and shown as them.
    const QString trimmed = address.trimmed();
    const qsizetype start = trimmed.indexOf(QLatin1String("://")) + 3;
    qsizetype end = trimmed.indexOf('?', start);
    if (end < 0)
        end = trimmed.size();
    const qsizetype at = trimmed.lastIndexOf('@', end - 1);
    const qsizetype slash = trimmed.indexOf('/', start);
    if (at >= start && slash >= start && slash < at) {
        if (why)
            *why = QCoreApplication::translate(
                "BookAddress", "A \"/\" in a user name or password is written %2F in an address");
        return false;
    }
    const QByteArray text = trimmed.toUtf8();
    char *error = nullptr;
    PQconninfoOption *parsed = PQconninfoParse(text.constData(), &error);
    const std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption *)> options(
        parsed, PQconninfoFree);
    if (!parsed) {
        if (why && error)
            *why = QString::fromUtf8(error).trimmed();
        PQfreemem(error);
        return false;
    }
    QStringList further;
    for (PQconninfoOption *o = parsed; o->keyword; ++o) {
        if (!o->val)
            continue;
        const QString key = QString::fromUtf8(o->keyword);
        const QString value = QString::fromUtf8(o->val);
        if (key == QLatin1String("user"))
            server->user = value;
        else if (key == QLatin1String("password"))
            server->password = value;
        else if (key == QLatin1String("host") || key == QLatin1String("hostaddr"))
            server->host = server->host.isEmpty() || key == QLatin1String("host") ? value
                                                                                   : server->host;
        else if (key == QLatin1String("port"))
            server->port = value.isEmpty() ? -1 : value.toInt();
        else if (key == QLatin1String("dbname"))
            server->database = value;
        else if (value.contains(';')) {
            // The further parameters travel to the driver joined by ";".
            if (why)
                *why = QCoreApplication::translate("BookAddress",
                                                   "The value of %1 may not hold a \";\"")
                           .arg(key);
            return false;
        } else
            further << key + '=' + value;
    }
    server->options = further.join(';');
    return true;
}

} // namespace

BookAddress::Server BookAddress::parse(const QString &uri)
{
    Server s;
    QString why;
    const bool read = isServer(uri) && readByLibpq(uri, &s, &why);
    // libpq's words may quote a piece of the address: they are left out of
    // the message of an address that holds a password.
    if (!read && !why.isEmpty()) {
        const QString text = uri.trimmed();
        const qsizetype start = text.indexOf(QLatin1String("://")) + 3;
        const qsizetype at = text.lastIndexOf('@');
        QStringList secrets;
        if (at > start)
            secrets << text.mid(start, at - start).section(':', 1);
        for (const QString &item : text.section('?', 1).split('&'))
            if (item.section('=', 0, 0).contains(QLatin1String("password"), Qt::CaseInsensitive))
                secrets << item.section('=', 1);
        for (const QString &secret : secrets)
            if (!secret.isEmpty())
                why.clear();
    }
    if (!read)
        throw VarnelError(QCoreApplication::translate("BookAddress",
                                                      "'%1' is not a server address; write it as "
                                                      "postgresql://user@host:port/database")
                              .arg(display(uri)) +
                          (why.isEmpty() ? QString() : '\n' + why));
    return s;
}

QString BookAddress::uriFor(const Server &s)
{
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(s.user);
    QUrlQuery query;
    if (s.host.startsWith('/'))
        query.addQueryItem(QStringLiteral("host"), s.host);
    else
        url.setHost(s.host);
    if (s.port > 0)
        url.setPort(s.port);
    url.setPath('/' + s.database);
    for (const QString &o : s.options.split(';', Qt::SkipEmptyParts))
        query.addQueryItem(o.section('=', 0, 0), o.section('=', 1));
    url.setQuery(query);
    QString text = url.toString(QUrl::FullyEncoded);
    // QUrl writes "postgresql:/db" for an empty authority; libpq wants "///".
    if (!text.startsWith(QLatin1String("postgresql://")))
        text.replace(0, int(sizeof("postgresql:") - 1), QStringLiteral("postgresql://"));
    return text;
}

QString BookAddress::display(const QString &address)
{
    if (!isServer(address))
        return address;
    Server s;
    if (readByLibpq(address, &s, nullptr))
        return uriFor(s);
    // An address libpq cannot read is shown as little as can be shown without
    // a password: the scheme, what follows the last "@" of the part before
    // the parameters, and the parameters other than a password in any case.
    const QString text = address.trimmed();
    const qsizetype start = text.indexOf(QLatin1String("://")) + 3;
    qsizetype queryAt = text.indexOf('?', start);
    if (queryAt < 0)
        queryAt = text.size();
    const qsizetype at = text.lastIndexOf('@', queryAt - 1);
    QString shown = text.left(start) + text.mid(at >= start ? at + 1 : start, queryAt - (at >= start ? at + 1 : start));
    QStringList kept;
    for (const QString &item : text.mid(queryAt + 1).split('&', Qt::SkipEmptyParts)) {
        const QString key = QUrl::fromPercentEncoding(item.section('=', 0, 0).toUtf8()).trimmed();
        static const QRegularExpression plainKey(QStringLiteral("^[A-Za-z_]+$"));
        const QString value = QUrl::fromPercentEncoding(item.section('=', 1).toUtf8());
        if (item.contains('=') && plainKey.match(key).hasMatch() &&
            key.compare(QLatin1String("password"), Qt::CaseInsensitive) != 0 &&
            !value.contains(QLatin1String("password"), Qt::CaseInsensitive))
            kept << item;
    }
    if (!kept.isEmpty())
        shown += '?' + kept.join('&');
    return shown;
}

QString BookAddress::passwordWarning(const QStringList &arguments)
{
    for (const QString &a : arguments) {
        if (!isServer(a))
            continue;
        Server s;
        bool given = readByLibpq(a, &s, nullptr) ? !s.password.isEmpty() : display(a) != a.trimmed();
        if (given)
            return QCoreApplication::translate(
                "BookAddress",
                "A password typed into an address on the command line can be seen by other "
                "users of this computer (for example with ps). Keep it in ~/.pgpass instead, "
                "and leave it out of the address");
    }
    return QString();
}
