#pragma once

#include "exchange/BookRecord.h"
#include "exchange/TextInput.h"

#include <vector>

class QIODevice;

// vCard 2.1, 3.0 and 4.0 cards, one person each. The name (N, else FN split
// as a whole name), the home (else first) address, the home, cell and work
// telephones (by type, then preference, then order), the preferred e-mail,
// the birthday, the organisation and the note fill the fields; everything
// else a person typed (more e-mails, addresses and numbers, web addresses,
// nicknames, titles, labelled dates and names, a birthday without a year)
// becomes a readable line in Notes. A line that cannot be read (no colon, a
// comment) is skipped and listed in skipped; the other cards still come in.
// Reading is linear in the file's size: a picture's data is counted, not
// kept, however many lines it is folded over.
class VCardReader : public RecordSource
{
public:
    explicit VCardReader(const QString &path);
    bool next(BookRecord &record) override;
    void rewind() override;
    QString where() const override;

private:
    // The properties the reader knows by name, told apart once per line.
    enum Kind { K_Other, K_ADR, K_BDAY, K_BEGIN, K_EMAIL, K_END, K_FN, K_KIND, K_LABEL, K_N, K_NOTE, K_ORG, K_PRODID, K_REV, K_TEL, K_UID, K_VERSION, K_X_ABLABEL, K_X_ABSHOWAS, K_X_ABUID, K_X_VARNEL_FLAG, K_X_VARNEL_FLAG2, K_X_VARNEL_VILLAGE };
    // The first `count` of a list whose room is kept from line to line: a
    // line with fewer parameters or types than the one before frees nothing.
    template <typename T>
    struct Few
    {
        const T *b = nullptr, *e = nullptr;
        const T *begin() const { return b; }
        const T *end() const { return e; }
        bool isEmpty() const { return b == e; }
        bool contains(QByteArrayView word) const
        {
            for (const T *x = b; x != e; ++x)
                if (*x == word)
                    return true;
            return false;
        }
    };
    struct Property
    {
        QByteArray name;
        int kind = K_Other;
        QByteArray group; // "ITEM1" of item1.TEL, upper case
        QByteArray line;     // the whole logical line, which rawValue is part of
        QByteArray rawValue; // no copy: a view of line
        qint64 leftOut = -1; // bytes of a picture or other data not kept
        qsizetype colon = -1; // where the head ends in line, when logicalLine found it
        QByteArray param(const char *name) const;
        // Upper-case names, the values without their quotes.
        Few<QPair<QByteArray, QByteArray>> params() const
        {
            return {paramList.constData(), paramList.constData() + paramCount};
        }
        // Lower case, every spelling; worked out once, when the line is read.
        Few<QByteArray> types() const { return {typeList.constData(), typeList.constData() + typeCount}; }
        QList<QPair<QByteArray, QByteArray>> paramList;
        qsizetype paramCount = 0;
        QList<QByteArray> typeList;
        qsizetype typeCount = 0;
        void findTypes();
    };
    bool logicalLine(QByteArray &line, int *number, qint64 *leftOut, qsizetype *colon);
    static int kindOf(const QByteArray &name); // upper case
    bool parse(Property &p) const; // p.line, read by logicalLine
    void problem(int line, const QString &message);
    void skip(int line, const QString &message);
    void fill(const Property *first, const Property *last, BookRecord &r) const;

    TextInput m_in;
    std::vector<Property> m_props; // the card being read; its room kept, more slots than lines
    QByteArray m_raw;
    QByteArray m_pending;
    bool m_hasPending = false;
    int m_pendingLine = 0;
    // A whole line read once already and to be read again first: the BEGIN
    // of a card that began before the one before it ended.
    QByteArray m_again;
    bool m_hasAgain = false;
    int m_againLine = 0;
    int m_card = 0;
    int m_cardLine = 0;
};

namespace VCardWriter {
// One card for a record, version 3 or 4, with CRLF line ends and lines
// folded at 75 bytes; with the record's UID and REV when it has them.
QByteArray card(const BookRecord &r, int version);
// The same appended to `out`, from the nineteen stored values as UTF-8;
// each value is escaped and folded in one pass.
// The record's UID and REV go in when given.
void append(QByteArray &out, const QByteArrayView *values, int version, const QString &uid = {},
            const QString &rev = {});
// The program that wrote a card, as PRODID names it.
QByteArray productId();
// A UID as a card of the version writes it: a UUID as "urn:uuid:..." in
// 4.0, as it stands in 3.0; any other UID as it stands.
QString uidValue(const QString &uid, int version);
}
