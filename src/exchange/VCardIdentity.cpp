// What a card says of the record it came from: its UID, and the program
// that wrote it.
#include "exchange/VCard.h"

#include "store/RecordIds.h"

#include <QUuid>

QByteArray VCardWriter::productId()
{
    return QByteArrayLiteral("-//Varnel//Varnel 3//EN");
}

namespace {
// Whether a UID is a UUID as the book stores it (lower-case hex, hyphens at
// their places): as normalized() would give it, told without parsing it.
bool isStoredUuid(const QString &uid)
{
    if (uid.size() != 36)
        return false;
    for (int i = 0; i < 36; ++i) {
        const char16_t c = uid.at(i).unicode();
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-')
                return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}
} // namespace

QString VCardWriter::uidValue(const QString &uid, int version)
{
    // The value as it stands: the card's writer escapes it like any text.
    const QString u = isStoredUuid(uid) ? uid : RecordIds::normalized(uid);
    if (isStoredUuid(u) && u != QLatin1String("00000000-0000-0000-0000-000000000000"))
        return version == 4 ? QStringLiteral("urn:uuid:") + u : u;
    return uid;
}
