/*
 * Cells are kept in three flat arrays rather than one QVariant per cell. m_arena holds every
 * cell's bytes back to back, and m_ends holds each cell's kind in its high bits with the offset
 * where its bytes end. m_rows holds, for each row, its key, its first cell in m_ends and its first
 * byte in the arena. A cell begins where the cell before it ends, so a row's cells are written
 * together: beginRow(), then one add per column. Row order lives only in m_rows, so sorting,
 * inserting and rewriting move refs and append cells, never moving bytes already written.
 */
#include "store/RowStore.h"

#include "platform/VarnelError.h"

#include <QCoreApplication>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The leading byte of an Other cell says what follows.
enum OtherType : char { Integer = 'i', Real = 'r', Bytes = 'b' };

} // namespace

void RowStore::clear()
{
    // Swapping with empty vectors gives the memory back; clear() on a vector would keep its
    // capacity.
    std::vector<char>().swap(m_arena);
    std::vector<quint32>().swap(m_ends);
    std::vector<RowRef>().swap(m_rows);
}

void RowStore::reserve(int rows)
{
    m_rows.reserve(rows);
    m_ends.reserve(size_t(rows) * m_columns);
}

void RowStore::squeeze()
{
    m_arena.shrink_to_fit();
    m_ends.shrink_to_fit();
    m_rows.shrink_to_fit();
#ifdef __GLIBC__
    // The blocks the store grew through are free now, but the allocator keeps
    // them mapped; a whole book's worth would stay in the program's memory.
    malloc_trim(0);
#endif
}

RowStore::Span RowStore::cell(int row, int column) const
{
    const RowRef &r = m_rows[row];
    const size_t i = r.firstCell + column;
    // Column 0 takes its start from the row, because the store's first cell has no cell before it.
    // Every other cell starts at the previous cell's end, with the kind bits masked off.
    const quint32 begin = column == 0 ? r.start : (m_ends[i - 1] & kEndMask);
    return Span{m_ends[i] >> kKindShift, begin, m_ends[i] & kEndMask};
}

QByteArrayView RowStore::bytes(int row, int column, bool *text) const
{
    const Span s = cell(row, column);
    *text = s.kind == Text;
    if (s.kind == Null)
        return QByteArrayView();
    if (s.kind == Text)
        return QByteArrayView(m_arena.data() + s.begin, s.end - s.begin);
    // An Other cell: its type byte, then its bytes.
    return QByteArrayView(m_arena.data() + s.begin + 1, s.end - s.begin - 1);
}

void RowStore::append(const RowStore &other)
{
    // Every offset must stay within kEndMask, or it would run into the kind bits.
    if (m_arena.size() + other.m_arena.size() > kEndMask)
        throw VarnelError(
            QCoreApplication::translate("RowStore", "The result is too large to hold"));
    const quint32 arenaBase = quint32(m_arena.size());
    const quint32 cellBase = quint32(m_ends.size());
    m_arena.insert(m_arena.end(), other.m_arena.begin(), other.m_arena.end());
    for (const quint32 end : other.m_ends)
        m_ends.push_back((end & ~kEndMask) | ((end & kEndMask) + arenaBase));
    for (const RowRef &r : other.m_rows)
        m_rows.push_back(RowRef{r.key, r.firstCell + cellBase, r.start + arenaBase});
}

void RowStore::beginRow(qint64 key)
{
    m_rows.push_back(RowRef{key, quint32(m_ends.size()), quint32(m_arena.size())});
}

void RowStore::addCell(Kind kind, const char *bytes, qsizetype size)
{
    if (m_arena.size() + size_t(size) > kEndMask)
        throw VarnelError(
            QCoreApplication::translate("RowStore", "The result is too large to hold"));
    m_arena.insert(m_arena.end(), bytes, bytes + size);
    m_ends.push_back((quint32(kind) << kKindShift) | quint32(m_arena.size()));
}

void RowStore::addValue(const QVariant &value)
{
    if (value.isNull()) {
        addNull();
        return;
    }
    QByteArray bytes;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int: {
        const qint64 v = value.toLongLong();
        // An integer cell is the type byte plus the eight bytes of a qint64 in the machine's byte
        // order, nine bytes in all. An Int is widened, so value() gives it back as a qint64.
        bytes = QByteArray(1, Integer) + QByteArray(reinterpret_cast<const char *>(&v), sizeof v);
        break;
    }
    case QMetaType::Double: {
        const double v = value.toDouble();
        bytes = QByteArray(1, Real) + QByteArray(reinterpret_cast<const char *>(&v), sizeof v);
        break;
    }
    case QMetaType::QByteArray:
        bytes = QByteArray(1, Bytes) + value.toByteArray();
        break;
    // Every other type is stored as the UTF-8 text of its toString().
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        addText(utf8.constData(), int(utf8.size()));
        return;
    }
    }
    addCell(Other, bytes.constData(), bytes.size());
}

QVariant RowStore::value(int row, int column) const
{
    const Span s = cell(row, column);
    const char *p = m_arena.data() + s.begin;
    switch (s.kind) {
    case Null:
        return QVariant();
    case Text:
        return QString::fromUtf8(p, qsizetype(s.end - s.begin));
    default:
        break;
    }
    if (p[0] == Integer) {
        // memcpy rather than a cast, because a cell can start at any byte of the arena, unaligned
        // for a qint64.
        qint64 v;
        std::memcpy(&v, p + 1, sizeof v);
        return QVariant(v);
    }
    if (p[0] == Real) {
        double v;
        std::memcpy(&v, p + 1, sizeof v);
        return QVariant(v);
    }
    // Any Other cell whose type byte is neither Integer nor Real is read as a byte array.
    return QByteArray(p + 1, qsizetype(s.end - s.begin) - 1);
}

QString RowStore::text(int row, int column) const
{
    const Span s = cell(row, column);
    if (s.kind == Text)
        return QString::fromUtf8(m_arena.data() + s.begin, qsizetype(s.end - s.begin));
    if (s.kind == Null)
        return QString();
    // Integers, reals and byte arrays are turned into text through QVariant::toString().
    return value(row, column).toString();
}

QVector<QVariant> RowStore::values(int row) const
{
    QVector<QVariant> v(m_columns);
    for (int c = 0; c < m_columns; ++c)
        v[c] = value(row, c);
    return v;
}

void RowStore::setValues(int row, const QVector<QVariant> &values)
{
    // New cells are appended and the row is pointed at them, while its old cells stay in the arena
    // with nothing referring to them. A row's cells must be contiguous, so cells of a different
    // size cannot be rewritten in place.
    const quint32 first = quint32(m_ends.size()), start = quint32(m_arena.size());
    for (int c = 0; c < m_columns; ++c)
        addValue(c < values.size() ? values.at(c) : QVariant());
    m_rows[row].firstCell = first;
    m_rows[row].start = start;
}

void RowStore::insertRow(int at, qint64 key, const QVector<QVariant> &values)
{
    beginRow(key);
    for (int c = 0; c < m_columns; ++c)
        addValue(c < values.size() ? values.at(c) : QVariant());
    // The row is built at the end, as addValue() requires, and only its ref moves to `at`; its
    // cells stay at the end of the arena.
    const RowRef added = m_rows.back();
    m_rows.pop_back();
    m_rows.insert(m_rows.begin() + at, added);
}

void RowStore::reorder(const std::vector<int> &order)
{
    std::vector<RowRef> sorted;
    sorted.reserve(order.size());
    // `order` lists old indices by new position, so order {2, 0, 1} puts the old third row first.
    for (int i : order)
        sorted.push_back(m_rows[i]);
    m_rows = std::move(sorted);
}

RowStore::Rows RowStore::rows() const
{
    Rows r;
    // Only the row refs are copied, not the cells. Those refs point into this store's arena, so
    // setRows() only fits them back into this same store.
    r.refs = m_rows;
    return r;
}

void RowStore::setRows(const Rows &rows, const std::vector<int> &order)
{
    m_rows.clear();
    m_rows.reserve(order.size());
    for (const int i : order)
        m_rows.push_back(rows.refs[size_t(i)]);
}
