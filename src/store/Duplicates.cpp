/*
 * Finds groups of likely duplicate people and merges a group into one record. find() folds each
 * person's first name and surname, then links people through a union-find in two passes. People
 * with the same folded name are linked when they share a phone, e-mail or post code key, adding 3
 * per key. People at the same folded address and post code are linked when their names are equal
 * or one letter apart, adding 2. Groups of two or more come back sorted. personOf() builds the
 * compared Person from a record. fullerChoices() and merged() then build the kept record, moving
 * every other differing value into Notes.
 */
#include "store/Duplicates.h"

#include "store/AddressFields.h"

#include <QCoreApplication>

#include <QHash>
#include <algorithm>
#include <numeric>

namespace Duplicates {

// Two paths give the same kind of result. A pure-ASCII text keeps only digits and letters,
// lowering A–Z ("O'Neil 2" gives "oneil2"). Any other text is decomposed first.
QString folded(const QString &text)
{
    // Most names and addresses are plain ASCII: no need to decompose them.
    bool ascii = true;
    for (const QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) {
        // Sized for the whole input and cut back to the written length after the loop, since
        // dropped characters leave the string shorter.
        QString out(text.size(), Qt::Uninitialized);
        QChar *to = out.data();
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u >= 'A' && u <= 'Z')
                *to++ = QChar(u + ('a' - 'A'));
            else if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))
                *to++ = c;
        }
        out.truncate(to - out.constData());
        return out;
    }
    // Decomposed, so that an accent is a mark of its own and can be left out.
    const QString d = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(d.size());
    for (const QChar c : d) {
        if (c.isLetterOrNumber())
            out += c.toCaseFolded();
    }
    // Letters that do not decompose into a base letter and a mark.
    out.replace(QChar(0x00DF), QLatin1String("ss")); // ß
    out.replace(QChar(0x00F8), QLatin1Char('o'));    // ø
    out.replace(QChar(0x00E6), QLatin1String("ae")); // æ
    out.replace(QChar(0x0153), QLatin1String("oe")); // œ
    out.replace(QChar(0x0142), QLatin1Char('l'));    // ł
    out.replace(QChar(0x0111), QLatin1Char('d'));    // đ
    out.replace(QChar(0x00F0), QLatin1Char('d'));    // ð
    out.replace(QChar(0x00FE), QLatin1String("th")); // þ
    return out;
}

// digitValue() also maps digits of other scripts to ASCII "0".."9". "+44 (0)20" gives "44020".
QString digitsOf(const QString &phone)
{
    QString out(phone.size(), Qt::Uninitialized);
    QChar *to = out.data();
    for (const QChar c : phone)
        if (c.isDigit())
            *to++ = QChar(QLatin1Char(char('0' + c.digitValue())));
    out.truncate(to - out.constData());
    return out;
}

// Skips the common prefix, then compares what follows with one character skipped: in both texts
// when the lengths match, else in the longer one. For "anna" and "ana" the first mismatch is at 2;
// "a" then equals "a", so the result is true.
bool oneApart(const QString &a, const QString &b)
{
    const qsizetype la = a.size(), lb = b.size();
    if (qAbs(la - lb) > 1 || a == b)
        return false;
    qsizetype i = 0;
    while (i < la && i < lb && a.at(i) == b.at(i))
        ++i;
    if (la == lb)
        return QStringView(a).mid(i + 1) == QStringView(b).mid(i + 1);
    if (la > lb)
        return QStringView(a).mid(i + 1) == QStringView(b).mid(i);
    return QStringView(a).mid(i) == QStringView(b).mid(i + 1);
}

namespace {

// The root of a set is always its lowest index, and the set's strength is kept at that root.
class Union
{
public:
    explicit Union(int n) : m_parent(n), m_strength(n, 0)
    {
        std::iota(m_parent.begin(), m_parent.end(), 0);
    }
    int root(int i)
    {
        // Path halving: each step points a node at its grandparent, shortening later searches.
        while (m_parent[i] != i)
            i = m_parent[i] = m_parent[m_parent[i]];
        return i;
    }
    void join(int a, int b, int strength)
    {
        a = root(a);
        b = root(b);
        if (a != b) {
            if (b < a)
                std::swap(a, b);
            m_parent[b] = a;
            m_strength[a] += m_strength[b];
        }
        // Strength is added even when both people already share a root, so every further shared
        // key raises the group.
        m_strength[a] += strength;
    }
    int strength(int i) { return m_strength[root(i)]; }

private:
    std::vector<int> m_parent;
    std::vector<int> m_strength;
};

// Beyond this many people at one address (a block of flats, an address left
// empty in some other way), the names there are not compared pair by pair.
constexpr int kMostAtOneAddress = 400;

} // namespace

QVector<Group> find(const QVector<Person> &people)
{
    const int n = int(people.size());
    Union groups(n);
    QVector<QString> names(n);
    QHash<QString, QVector<int>> byName;
    QHash<QString, QVector<int>> byAddress;
    for (int i = 0; i < n; ++i) {
        const Person &p = people.at(i);
        // A middle name is often left out (a phone keeps first and last):
        // the first name and the surname make the name compared.
        names[i] = folded(p.firstname + p.surname);
        // An empty folded name is never bucketed, so nameless records are not matched by name.
        if (!names[i].isEmpty())
            byName[names[i]].append(i);
        const QString at = folded(p.address) + QLatin1Char('|') + folded(p.postcode);
        // The key always holds the '|' separator, so a size of 1 means both the address and the
        // post code folded to nothing.
        if (at.size() > 1)
            byAddress[at].append(i);
    }
    // The same name and one shared way to reach them, or the same post code.
    for (const QVector<int> &same : std::as_const(byName)) {
        if (same.size() < 2)
            continue;
        // Holds the first person found with each key; every later holder is joined to that person.
        QHash<QString, int> seen;
        for (int i : same) {
            const Person &p = people.at(i);
            QStringList keys;
            for (const QString &phone : p.phones) {
                const QString digits = digitsOf(phone);
                if (digits.size() >= 5)
                    keys << QLatin1String("t:") + digits.right(9); // without a country or trunk prefix
            }
            for (const QString &mail : p.emails)
                if (!mail.trimmed().isEmpty())
                    keys << QLatin1String("e:") + mail.trimmed().toCaseFolded();
            const QString postcode = folded(p.postcode);
            if (!postcode.isEmpty())
                keys << QLatin1String("p:") + postcode;
            // Without this, one person listing a number twice would be joined to themselves,
            // raising the strength.
            keys.removeDuplicates();
            for (const QString &key : std::as_const(keys)) {
                const auto found = seen.constFind(key);
                if (found == seen.constEnd())
                    seen.insert(key, i);
                else
                    groups.join(*found, i, 3);
            }
        }
    }
    // Names one letter apart at the same address.
    for (const QVector<int> &here : std::as_const(byAddress)) {
        // Pairs grow with the square of the count: 400 people already make 79,800 pairs.
        if (here.size() < 2 || here.size() > kMostAtOneAddress)
            continue;
        for (int a = 0; a < here.size(); ++a)
            for (int b = a + 1; b < here.size(); ++b) {
                const QString &x = names[here[a]], &y = names[here[b]];
                if (x == y && !x.isEmpty())
                    groups.join(here[a], here[b], 2);
                else if (oneApart(x, y))
                    groups.join(here[a], here[b], 2);
            }
    }
    QHash<int, Group> byRoot;
    for (int i = 0; i < n; ++i)
        byRoot[groups.root(i)].members.append(i);
    QVector<Group> out;
    for (auto it = byRoot.begin(); it != byRoot.end(); ++it) {
        // A person joined to nobody forms a group of one and is left out.
        if (it->members.size() < 2)
            continue;
        it->strength = groups.strength(it.key());
        out.append(*it);
    }
    // Members were appended in ascending index order, so first() is the lowest index. This
    // tie-break makes the order independent of hash order.
    std::sort(out.begin(), out.end(), [](const Group &a, const Group &b) {
        if (a.strength != b.strength)
            return a.strength > b.strength;
        return a.members.first() < b.members.first();
    });
    return out;
}

// A field beyond the record's end reads as an empty string through value().
Person personOf(qint64 key, const QVector<QString> &r)
{
    using namespace AddressFields;
    Person p;
    p.key = key;
    p.surname = r.value(Surname);
    p.firstname = r.value(Firstname);
    p.midname = r.value(Midname);
    p.phones = QStringList{r.value(Tel), r.value(Cell), r.value(WorkTel)};
    p.emails = QStringList{r.value(Email)};
    p.postcode = r.value(PostCode);
    p.address = r.value(Address1) + QLatin1Char(' ') + r.value(Town);
    return p;
}

QVector<int> fullerChoices(const QVector<QVector<QString>> &records)
{
    // Each choice starts at the first member, and only a strictly longer trimmed value replaces
    // it. For towns "", "Henley" and "Henley-on-Thames", member 2 is chosen.
    QVector<int> choice(AddressFields::StoredCount, 0);
    for (int f = 0; f < AddressFields::StoredCount; ++f)
        for (int m = 1; m < records.size(); ++m)
            if (records[m].value(f).trimmed().size() > records[choice[f]].value(f).trimmed().size())
                choice[f] = m;
    return choice;
}

QVector<QString> merged(const QVector<QVector<QString>> &records, const QVector<int> &choice)
{
    const QVector<FieldDef> &fields = AddressFields::stored();
    QVector<QString> out(AddressFields::StoredCount);
    QStringList notes;
    const auto addNote = [&notes](const QString &text) {
        const QString t = text.trimmed();
        if (!t.isEmpty() && !notes.contains(t))
            notes << t;
    };
    for (int f = 0; f < AddressFields::StoredCount; ++f) {
        if (f == AddressFields::Notes)
            continue;
        // A choice that is missing or out of range is clamped to a member that exists.
        const int chosen = qBound(0, choice.value(f), int(records.size()) - 1);
        out[f] = records[chosen].value(f);
    }
    // Notes are collected first, so every member's own notes come before the lines about differing
    // values.
    for (const QVector<QString> &r : records)
        addNote(r.value(AddressFields::Notes));
    for (int f = 0; f < AddressFields::StoredCount; ++f) {
        if (f == AddressFields::Notes)
            continue;
        for (const QVector<QString> &r : records) {
            const QString v = r.value(f).trimmed();
            // Values are compared trimmed. addNote drops repeats, so two members sharing the same
            // other value give one line.
            if (!v.isEmpty() && v != out[f].trimmed())
                addNote(QCoreApplication::translate("Duplicates", "%1: %2").arg(fields[f].name, v));
        }
    }
    out[AddressFields::Notes] = notes.join(QLatin1Char('\n'));
    return out;
}

} // namespace Duplicates
