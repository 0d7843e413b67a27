#pragma once

#include "store/AddressFields.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

// One contact as a CardDAV server keeps it, read and changed at the level of
// its properties. Reading gives the nineteen fields the book holds (by the
// same rules as an import: the home address, else the preferred, else the
// first; the home, cell and work numbers by type; the preferred e-mail);
// patching rewrites only the properties those fields came from, and every
// other line of the card (photos, more numbers and addresses, categories,
// X- properties, UID, REV) goes back byte for byte.
namespace CardPatch {

using Fields = std::array<QString, AddressFields::StoredCount>;

struct Card
{
    struct Line
    {
        QByteArray raw;   // as the card holds it: folds and line end included
        QByteArray name;  // upper case, without its group
        QByteArray head;  // everything before the value's colon, unfolded
        QByteArray value; // the raw value, unfolded and still escaped
        QByteArray param(const char *upperName) const;
        QList<QByteArray> types() const; // lower case
    };
    std::vector<Line> lines; // BEGIN and END included
    int version = 3;
    QString uid;
};

// False (with *why) for bytes that are not one vCard.
bool parse(const QByteArray &bytes, Card &card, QString *why = nullptr);
Fields fields(const Card &card);
// The card with the fields in `changed` (bit i: field i) set to `values`; the
// rest of the card as it stands.
QByteArray patch(const Card &card, quint32 changed, const Fields &values);
QByteArray bytes(const Card &card);

// The mapped fields as one text, and its hash, as the sync state keeps them.
QString joined(const Fields &f);
Fields split(const QString &joined);
QByteArray hash(const Fields &f);
// Which fields differ (bit i: field i).
quint32 differing(const Fields &a, const Fields &b);

} // namespace CardPatch
