// What a card says of the record it came from: its UID, and the program
// that wrote it.
#include "exchange/VCard.h"

#include "store/RecordIds.h"

#include <QUuid>

QByteArray VCardWriter::productId()
{
    return QByteArrayLiteral("-//Varnel//Varnel 3//EN");
}

QString VCardWriter::uidValue(const QString &uid, int version)
{
    const QString u = RecordIds::normalized(uid);
    if (!QUuid(u).isNull() && u.size() == 36)
        return version == 4 ? QStringLiteral("urn:uuid:") + u : u;
    QString v = uid;
    v.replace('\\', QLatin1String("\\\\"));
    v.replace(',', QLatin1String("\\,"));
    v.replace(';', QLatin1String("\\;"));
    v.replace('\n', QLatin1String("\\n"));
    v.remove('\r');
    return v;
}
