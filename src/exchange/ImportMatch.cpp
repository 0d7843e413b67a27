/*
 * Matches records from an import file against the people already in a book and applies what is
 * decided for each. BookIndex loads every stored row once, indexes the rows by a folded name key
 * and by UID, and keeps the set of UIDs in use. find looks up an incoming record by UID first,
 * then by name together with a shared email or telephone number. Matches keeps, in the order
 * records are noted, each one's kind and matched row, counts per kind and capped lists for
 * showing. take then acts on one entry, and keep or undo settle the updates and UIDs given since
 * the last settle.
 */
#include "exchange/ImportMatch.h"

#include "exchange/TextInput.h"
#include "platform/VarnelError.h"
#include "store/BookConnection.h"
#include "store/RecordIds.h"
#include "store/Selection.h"

#include <QCoreApplication>

using namespace AddressFields;

namespace ImportMatch {

namespace {

QString folded(const QString &s)
{
    // simplified trims and collapses inner whitespace before case folding, so " Ann  SMITH" and
    // "ann smith" are equal.
    return s.simplified().toCaseFolded();
}

// A telephone number by its digits; the last nine where there are more, so
// that "+44 (0)20 7946 0958" and "020 7946 0958" are one number.
QString phoneKey(const QString &number)
{
    QString digits;
    for (const QChar c : number)
        if (c.isDigit())
            digits += c;
    return digits.size() > 9 ? digits.right(9) : digits;
}

QStringList phoneKeys(const BookRecord &r)
{
    QStringList keys;
    for (int f : {Tel, Cell, WorkTel}) {
        const QString k = phoneKey(r[f]);
        // Numbers with fewer than five digits are left out of matching.
        if (k.size() >= 5)
            keys << k;
    }
    return keys;
}

bool sharesContact(const BookRecord &a, const BookRecord &b)
{
    // A blank email never matches, not even another blank one. Phone keys from all three fields
    // are compared with one another, so a home number can match a mobile.
    if (!a[Email].trimmed().isEmpty() && folded(a[Email]) == folded(b[Email]))
        return true;
    const QStringList theirs = phoneKeys(b);
    for (const QString &k : phoneKeys(a))
        if (theirs.contains(k))
            return true;
    return false;
}

QStringList notesLines(const QString &notes)
{
    QString n = notes;
    // CRLF is replaced first, so each pair becomes one break rather than two.
    n.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    n.replace('\r', '\n');
    QStringList lines;
    // Lines are kept trimmed and blank lines are dropped, so spacing alone never makes a new line.
    for (const QString &l : n.split('\n'))
        if (!l.trimmed().isEmpty())
            lines << l.trimmed();
    return lines;
}

// The Notes lines of `incoming` that `book` lacks.
QStringList newNotes(const QString &book, const QString &incoming)
{
    const QStringList have = notesLines(book);
    QStringList lacking;
    for (const QString &l : notesLines(incoming))
        if (!have.contains(l))
            lacking << l;
    return lacking;
}

bool sameValue(int field, const QString &book, const QString &incoming)
{
    switch (field) {
    case Email:
        return folded(book) == folded(incoming);
    case Tel:
    case Cell:
    case WorkTel:
        // Phones are the same when their trimmed text matches, or when their digit keys agree and
        // have at least five digits.
        return book.trimmed() == incoming.trimmed() ||
               (!phoneKey(incoming).isEmpty() && phoneKey(book) == phoneKey(incoming) &&
                phoneKey(incoming).size() >= 5);
    case Birthday:
        // Birthdays are compared after BookDates::toStored, so two spellings that store alike are
        // the same.
        return BookDates::toStored(book) == BookDates::toStored(incoming);
    default:
        return book.trimmed() == incoming.trimmed();
    }
}

} // namespace

OnMatch onMatchNamed(const QString &name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("skip"))
        return OnMatch::Skip;
    if (n == QLatin1String("update"))
        return OnMatch::Update;
    if (n == QLatin1String("add"))
        return OnMatch::Add;
    throw VarnelError(
        QCoreApplication::translate("ImportMatch", "--on-match is skip, update or add, not '%1'")
            .arg(name));
}

QString shortLine(const BookRecord &r)
{
    QStringList name;
    for (int f : {Firstname, Midname, Surname})
        if (!r[f].isEmpty())
            name << r[f];
    QString line = name.isEmpty() ? (r[Workplace].isEmpty()
                                         ? QCoreApplication::translate("ImportMatch", "(no name)")
                                         : r[Workplace])
                                  : name.join(' ');
    if (!r[Town].isEmpty())
        line += QStringLiteral(", ") + r[Town];
    return line;
}

// m_rows holds every row of the book with the stored fields; rowOf maps each row's key to its
// position for the UID pass below.
BookIndex::BookIndex(BookConnection &book)
    : m_rows(book.fetch(Selection::all(), storedNames()))
{
    QHash<qint64, int> rowOf;
    rowOf.reserve(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i) {
        rowOf.insert(m_rows.key(i), i);
        // find walks every entry stored under a name key.
        m_byName.insert(nameKey(record(i)), i);
    }
    // Every record's UID: the stored ones, and for the others (a book the
    // program may only read) the ones their names make.
    if (RecordIds *ids = book.recordIds()) {
        const QHash<QString, qint64> stored = ids->keysByUid();
        QSet<qint64> named;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            const int row = rowOf.value(it.value(), -1);
            if (row >= 0) {
                m_byUid.insert(it.key(), row);
                named.insert(it.value());
            }
            // Every stored UID counts as taken, even one whose key is not among the fetched rows.
            m_taken.insert(it.key());
        }
        // Rows with no stored UID get the one RecordIds::derived makes from their key and names.
        for (int i = 0; i < m_rows.size(); ++i) {
            if (named.contains(m_rows.key(i)))
                continue;
            const QString uid =
                RecordIds::derived(m_rows.key(i), m_rows.value(i, Surname),
                                   m_rows.value(i, Firstname), m_rows.value(i, Midname));
            m_byUid.insert(uid, i);
            m_taken.insert(uid);
        }
    }
}

BookRecord BookIndex::record(int row) const
{
    BookRecord r;
    for (int i = 0; i < StoredCount; ++i) {
        const QVariant v = m_rows.value(row, i);
        // Values held as bytes are decoded with TextInput::decode; the rest are read as text.
        r[i] =
            v.typeId() == QMetaType::QByteArray ? TextInput::decode(v.toByteArray()) : v.toString();
    }
    return r;
}

QString BookIndex::nameKey(const BookRecord &r)
{
    const QString surname = folded(r[Surname]), first = folded(r[Firstname]);
    // The unit separator keeps surname and first name apart, so "Anna" with no first name and "An"
    // with "na" give different keys.
    if (!surname.isEmpty() || !first.isEmpty())
        return surname + QChar(0x1f) + first;
    // A company's card: its name is the company's. People with no name at
    // all are met with one another, by their addresses and numbers.
    const QString company = folded(r[Workplace]);
    // 0x1e marks a company key, keeping it apart from a person's. 0x1d alone is the key that every
    // record without a name or company shares.
    return company.isEmpty() ? QString(QChar(0x1d)) : QChar(0x1e) + company;
}

bool BookIndex::uidTaken(const QString &uid) const
{
    // UIDs are kept and compared in RecordIds::normalized form.
    return m_taken.contains(RecordIds::normalized(uid));
}

void BookIndex::takeUid(const QString &uid)
{
    // An empty UID is never claimed.
    if (!uid.isEmpty())
        m_taken.insert(RecordIds::normalized(uid));
}

void BookIndex::releaseUid(const QString &uid)
{
    m_taken.remove(RecordIds::normalized(uid));
}

QStringList BookIndex::differences(const BookRecord &book, const BookRecord &incoming)
{
    QStringList fields;
    for (int i = 0; i < StoredCount; ++i) {
        const QString &theirs = incoming[i];
        // Only fields the incoming record fills are compared, so a blank in the file is never a
        // difference.
        if (theirs.trimmed().isEmpty())
            continue;
        const bool same =
            i == Notes ? newNotes(book[i], theirs).isEmpty() : sameValue(i, book[i], theirs);
        if (!same)
            fields << stored().at(i).name;
    }
    return fields;
}

BookRecord BookIndex::merged(const BookRecord &book, const BookRecord &incoming)
{
    BookRecord r = book;
    for (int i = 0; i < StoredCount; ++i) {
        const QString &theirs = incoming[i];
        if (theirs.trimmed().isEmpty())
            continue;
        // Notes are added to, not replaced: book "a\nb" with incoming "b\nc" becomes "a\nb\nc".
        if (i == Notes) {
            const QStringList lacking = newNotes(book[i], theirs);
            if (lacking.isEmpty())
                continue;
            // Empty book notes take the incoming text as it stands.
            if (book[i].trimmed().isEmpty()) {
                r[i] = theirs;
            } else {
                QString &notes = r[i];
                if (!notes.endsWith('\n'))
                    notes += '\n';
                notes += lacking.join('\n');
            }
        } else if (!sameValue(i, book[i], theirs)) {
            // Other fields take the incoming value only when sameValue finds a difference, so "020
            // 7946 0958" does not replace "+44 20 7946 0958".
            r[i] = theirs;
        }
    }
    return r;
}

BookIndex::Found BookIndex::find(const BookRecord &incoming) const
{
    Found found;
    auto settle = [&](int row) {
        found.row = row;
        found.fields = differences(record(row), incoming);
        found.kind = found.fields.isEmpty() ? Kind::Same : Kind::Differs;
    };
    // A UID match is taken without regard to name or contact details, and sets found.byUid.
    if (!incoming.uid.isEmpty()) {
        const int row = m_byUid.value(RecordIds::normalized(incoming.uid), -1);
        if (row >= 0) {
            found.byUid = true;
            settle(row);
            return found;
        }
    }
    const QString name = nameKey(incoming);
    // The same name with a shared address or number; an identical record
    // is preferred to one that differs. Without either, only a record that
    // already holds everything the file gives.
    int differing = -1, identical = -1;
    for (auto it = m_byName.constFind(name); it != m_byName.cend() && it.key() == name; ++it) {
        const BookRecord candidate = record(it.value());
        const bool same = differences(candidate, incoming).isEmpty();
        // Among candidates of one sort, the lowest row wins.
        if (same && (identical < 0 || it.value() < identical))
            identical = it.value();
        else if (!same && sharesContact(incoming, candidate) &&
                 (differing < 0 || it.value() < differing))
            differing = it.value();
    }
    // An identical record is preferred to a differing one; with neither, found keeps its default
    // kind and row.
    if (identical >= 0)
        settle(identical);
    else if (differing >= 0)
        settle(differing);
    return found;
}

namespace {
constexpr int kMostShown = 500;
}

void Matches::note(const BookIndex &book, const BookRecord &incoming,
                   const std::function<QString()> &where)
{
    const BookIndex::Found found = book.find(incoming);
    add(found);
    // Only Same and Differs entries are listed, up to 500 in each list. The entry's position is
    // m_kind.size() - 1 once add has run.
    QVector<Shown> *list = found.kind == Kind::Same      ? &same
                           : found.kind == Kind::Differs ? &differing
                                                         : nullptr;
    // where() is called only for an entry that is listed.
    if (list && list->size() < kMostShown)
        *list << Shown{qint64(m_kind.size()) - 1, where(), shortLine(incoming),
                       shortLine(book.record(found.row)), found.fields};
}

bool Matches::take(BookIndex &index, BookConnection &book, qint64 at, const BookRecord &incoming,
                   QString &uid, qint64 *updated)
{
    // at is the entry's position as noted; Skip changes nothing and returns false.
    switch (action(at)) {
    case OnMatch::Skip:
        return false;
    case OnMatch::Update: {
        const int row = this->row(at);
        const QVector<QVariant> before = index.values(row);
        const BookRecord now = BookIndex::merged(index.record(row), incoming);
        QVector<QVariant> values(StoredCount);
        // An empty text is stored as a null value.
        for (int i = 0; i < StoredCount; ++i)
            values[i] = now[i].isEmpty() ? QVariant() : QVariant(now[i]);
        // Unchanged values go back as they were read (text another tool
        // stored in another encoding stays its bytes).
        const BookRecord was = index.record(row);
        // Fields the merge left as they were get back the exact values read, so undecoded bytes
        // are not rewritten as text.
        for (int i = 0; i < StoredCount; ++i)
            if (now[i] == was[i])
                values[i] = before.at(i);
        book.updateRow(index.key(row), storedNames(), before, values);
        // m_undo keeps the index's old values so undo can restore the index; undo does not touch
        // the book.
        m_undo << Undo{row, before};
        // The index is updated too, so a later entry merged into the same row starts from the
        // updated values.
        index.setValues(row, values);
        // updated must point to a counter whenever an entry can be updated.
        ++*updated;
        // An update adds no person, so false is returned.
        return false;
    }
    case OnMatch::Add:
        break;
    }
    // A new person keeps the UID of its card, unless the book has it already
    // (a matched person added all the same): then it gets a new one.
    uid.clear();
    // uid stays empty when the card has none or the book already has it.
    if (!incoming.uid.isEmpty() && !index.uidTaken(incoming.uid)) {
        uid = incoming.uid;
        index.takeUid(uid);
        m_uidsGiven << uid;
    }
    return true;
}

void Matches::keep()
{
    m_undo.clear();
    m_uidsGiven.clear();
}

void Matches::undo(BookIndex &index)
{
    // Going in reverse means a row updated twice ends with the values it had before the first
    // update.
    for (auto it = m_undo.crbegin(); it != m_undo.crend(); ++it)
        index.setValues(it->row, it->values);
    for (const QString &uid : m_uidsGiven)
        index.releaseUid(uid);
    keep();
}

void Matches::clear()
{
    m_kind.clear();
    m_row.clear();
    // chosen is emptied too, while onDiffering keeps its setting.
    m_counts[0] = m_counts[1] = m_counts[2] = 0;
    m_undo.clear();
    m_uidsGiven.clear();
    chosen.clear();
    same.clear();
    differing.clear();
}

void Matches::add(const BookIndex::Found &found)
{
    m_kind.push_back(quint8(found.kind));
    m_row.push_back(found.row);
    ++m_counts[int(found.kind)];
}

OnMatch Matches::action(qint64 index) const
{
    switch (kind(index)) {
    case Kind::New:
        return OnMatch::Add;
    case Kind::Same:
        return OnMatch::Skip;
    case Kind::Differs:
        break;
    }
    // A Differs entry takes its own choice from chosen, else onDiffering.
    return chosen.value(index, onDiffering);
}

qint64 Matches::toAdd() const
{
    // New entries are always added; Differs entries are added only when their action is Add.
    qint64 n = m_counts[int(Kind::New)];
    for (size_t i = 0; i < m_kind.size(); ++i)
        if (Kind(m_kind[i]) == Kind::Differs && action(qint64(i)) == OnMatch::Add)
            ++n;
    return n;
}

qint64 Matches::toUpdate() const
{
    qint64 n = 0;
    for (size_t i = 0; i < m_kind.size(); ++i)
        if (Kind(m_kind[i]) == Kind::Differs && action(qint64(i)) == OnMatch::Update)
            ++n;
    return n;
}

} // namespace ImportMatch
