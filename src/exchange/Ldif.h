#pragma once

#include "exchange/BookRecord.h"
#include "exchange/TextInput.h"

#include <QList>

// LDIF files (RFC 2849) as Thunderbird and LDAP address books export them:
// one entry per person, entries apart by a blank line, each line an
// attribute and its value ("cn: Ann Lee"), "::" before a value in base64,
// a line that begins with one blank continuing the one before, "#" lines
// left out. Entries without a changetype, or with "changetype: add", are
// people; an entry that changes a directory (modify, delete, modrdn) is no
// person, and the file is refused with its line named.
//
// The fields are mapped as a vCard's are (VCard.h): the name (givenName, sn,
// else cn split into its parts), the home address (Thunderbird's
// mozillaHome... attributes, else homePostalAddress), the home, mobile and
// work telephones (homePhone, mobile, telephoneNumber: the work number in
// Thunderbird and in directories alike), the first e-mail (mail), the
// birthday (Thunderbird's birthyear, birthmonth and birthday), the company
// (o) and the notes (description). A work address fills the address fields
// only when there is no home address, and Notes then says so. Everything
// else a person typed becomes a readable line in Notes; pictures and other
// binary values are noted as left out.
class LdifReader : public RecordSource
{
public:
    explicit LdifReader(const QString &path);
    bool next(BookRecord &record) override;
    void rewind() override;
    QString where() const override;

    struct Attribute
    {
        QByteArray name;  // lower case, without options (";lang-en", ";binary")
        QByteArray given; // the name as the file spells it, for Notes lines
        QByteArray value; // decoded from base64 where it was
        bool base64 = false, binary = false, url = false;
    };

private:
    bool logicalLine(QByteArray &line, int *number);
    bool parse(const QByteArray &line, int number, Attribute &a);
    void problem(int line, const QString &message);

    TextInput m_in;
    QByteArray m_pending;
    bool m_hasPending = false;
    int m_pendingLine = 0;
    int m_entry = 0;
    int m_entryLine = 0;
};

namespace LdifWriter {
// One entry for a record, as Thunderbird writes one: its object classes and
// attribute names, values that are not plain ASCII in base64, lines folded
// at 76 bytes, and a blank line after it. What Thunderbird has no attribute
// for (the village, the flags, the UID) goes in attributes of our own that
// other programs pass over.
QByteArray entry(const BookRecord &r);
} // namespace LdifWriter

namespace Ldif {
// The people of an entry's attributes, mapped as the reader maps them.
void fill(const QList<LdifReader::Attribute> &attributes, BookRecord &r);
} // namespace Ldif
