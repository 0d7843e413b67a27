/*
 * Packs each prepared item into a page's byte buffer and reads it back, so a page holds compact
 * bytes rather than PreparedItem objects. Numbers are named by their index in the page's own value
 * table, and fonts and colours by their index in a program-wide SharedTables singleton. Every
 * index is written as a varint. append() encodes an item and drops the decoded cache. The
 * const_iterator calls decode() item by item, advancing a byte offset, so items can only be read
 * back in the order they were appended.
 */
#include "reports/PreparedReport.h"

#include <QMutex>
#include <cstring>
#include <vector>

// An item in the page's bytes:
//
//   quint8   kind (bits 0-2), edge (bits 3-4), text as UTF-16 (bit 5)
//   varint   colour: its place in the colour table
//   varint×4 rect: x, y, width, height, each the place of its number
//   varint   text: its byte count, then the bytes (UTF-8, or UTF-16 where the
//            text holds half of a surrogate pair, which UTF-8 cannot)
//   TextLine: varint font (its place in the font table), varint baseline
//   RichText: varint clip height, varint clip top
//   Outline:  varint corner radius across, varint down
//
// A varint is seven bits a byte, low bits first, the top bit set on every
// byte but the last: a page's first 128 numbers take one byte each.

namespace {

// Writes the low seven bits first: 300 becomes 0xAC then 0x02, and any value below 128 takes a
// single byte.
void putVarint(QByteArray &out, quint32 v)
{
    while (v >= 0x80) {
        out.append(char(v | 0x80));
        v >>= 7;
    }
    out.append(char(v));
}

// Reads from *at and leaves it just past the number's last byte, so each call consumes exactly
// what one putVarint call wrote.
quint32 getVarint(const QByteArray &in, qsizetype *at)
{
    quint32 v = 0;
    int shift = 0;
    const char *d = in.constData();
    for (;;) {
        const quint8 b = quint8(d[(*at)++]);
        v |= quint32(b & 0x7F) << shift;
        if (!(b & 0x80))
            return v;
        shift += 7;
    }
}

// The fonts and colours of every page, each kept once for the whole program:
// a report uses a handful.
class SharedTables
{
public:
    // There is one instance for the program, so an index taken while appending to any page means
    // the same font or colour when any page decodes it.
    static SharedTables &instance()
    {
        static SharedTables tables;
        return tables;
    }

    // The key is the family, a NUL, the raw bytes of the point size, and the weight shifted above
    // three style bits. Fonts equal in all of these share one index. Entries are never removed, so
    // an index stays valid for the life of the program.
    quint32 font(const ReportFont &f)
    {
        QByteArray key = f.family.toUtf8();
        key.append('\0');
        const qreal size = f.pointSize;
        key.append(reinterpret_cast<const char *>(&size), sizeof size);
        const int flags = f.weight << 3 | (f.italic ? 1 : 0) | (f.underline ? 2 : 0) |
                          (f.strikeOut ? 4 : 0);
        key.append(reinterpret_cast<const char *>(&flags), sizeof flags);
        QMutexLocker lock(&m_mutex);
        const auto found = m_fontIndex.constFind(key);
        if (found != m_fontIndex.constEnd())
            return *found;
        m_fonts.push_back(f);
        const quint32 index = quint32(m_fonts.size() - 1);
        m_fontIndex.insert(key, index);
        return index;
    }
    ReportFont fontAt(quint32 index)
    {
        QMutexLocker lock(&m_mutex);
        return m_fonts[index];
    }

    // Colours are matched by their 64-bit RGBA value. For every later colour with that value,
    // colorAt returns the first QColor stored.
    quint32 color(const QColor &c)
    {
        const QRgba64 value = c.rgba64();
        QMutexLocker lock(&m_mutex);
        const auto found = m_colorIndex.constFind(quint64(value));
        if (found != m_colorIndex.constEnd())
            return *found;
        m_colors.push_back(c);
        const quint32 index = quint32(m_colors.size() - 1);
        m_colorIndex.insert(quint64(value), index);
        return index;
    }
    QColor colorAt(quint32 index)
    {
        QMutexLocker lock(&m_mutex);
        return m_colors[index];
    }

private:
    // Guards all four containers below, which every page reaches through instance().
    QMutex m_mutex;
    std::vector<ReportFont> m_fonts;
    QHash<QByteArray, quint32> m_fontIndex;
    std::vector<QColor> m_colors;
    QHash<quint64, quint32> m_colorIndex;
};

// The head byte holds the kind in the low three bits and the edge in the next two. Bit 5 marks
// text stored as raw UTF-16.
constexpr quint8 kKindMask = 0x07, kEdgeShift = 3, kUtf16Text = 0x20;

} // namespace

// Values are matched by bit pattern, so numbers equal bit for bit share one slot, while 0.0 and
// -0.0 get separate entries. A column x repeated on every row costs one table slot.
quint32 PreparedPage::valueIndex(qreal v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    // squeeze() throws the index away; if items are appended afterwards, it is rebuilt here from
    // the table so existing values are still reused.
    if (m_valueIndex.isEmpty() && !m_values.isEmpty()) // more items after squeeze()
        for (int i = 0; i < m_values.size(); ++i) {
            quint64 b;
            std::memcpy(&b, &m_values[i], sizeof b);
            m_valueIndex.insert(b, quint32(i));
        }
    const auto found = m_valueIndex.constFind(bits);
    if (found != m_valueIndex.constEnd())
        return *found;
    m_values.append(v);
    const quint32 index = quint32(m_values.size() - 1);
    m_valueIndex.insert(bits, index);
    return index;
}

void PreparedPage::append(const PreparedItem &item)
{
    SharedTables &tables = SharedTables::instance();
    // Text holding a lone surrogate cannot round-trip through UTF-8. It is stored as raw 16-bit
    // units in native byte order, with a byte count of twice its length.
    const bool utf16 = !item.text.isValidUtf16();
    m_data.append(char(quint8(item.kind) | quint8(item.edge) << kEdgeShift | (utf16 ? kUtf16Text : 0)));
    putVarint(m_data, tables.color(item.color));
    putVarint(m_data, valueIndex(item.rect.x()));
    putVarint(m_data, valueIndex(item.rect.y()));
    putVarint(m_data, valueIndex(item.rect.width()));
    putVarint(m_data, valueIndex(item.rect.height()));
    if (utf16) {
        putVarint(m_data, quint32(item.text.size() * 2));
        m_data.append(reinterpret_cast<const char *>(item.text.utf16()), item.text.size() * 2);
    } else {
        const QByteArray text = item.text.toUtf8();
        putVarint(m_data, quint32(text.size()));
        m_data.append(text);
    }
    // Only these three kinds write a tail; decode() checks the same kinds in the same order, which
    // keeps the offsets aligned.
    if (item.kind == PreparedItem::TextLine) {
        putVarint(m_data, tables.font(item.font));
        putVarint(m_data, valueIndex(item.baseline));
    } else if (item.kind == PreparedItem::RichText) {
        putVarint(m_data, valueIndex(item.clipHeight));
        putVarint(m_data, valueIndex(item.clipTop));
    } else if (item.kind == PreparedItem::Outline) {
        putVarint(m_data, valueIndex(item.radiusX));
        putVarint(m_data, valueIndex(item.radiusY));
    }
    ++m_count;
    // Drops the cached items() copy so it cannot go stale.
    m_decoded.reset();
}

void PreparedPage::decode(qsizetype *at, PreparedItem *item) const
{
    SharedTables &tables = SharedTables::instance();
    const quint8 head = quint8(m_data.at((*at)++));
    item->kind = PreparedItem::Kind(head & kKindMask);
    item->edge = PreparedItem::Edge((head >> kEdgeShift) & 0x03);
    item->color = tables.colorAt(getVarint(m_data, at));
    const qreal x = value(getVarint(m_data, at));
    const qreal y = value(getVarint(m_data, at));
    const qreal w = value(getVarint(m_data, at));
    const qreal h = value(getVarint(m_data, at));
    item->rect = QRectF(x, y, w, h);
    const quint32 bytes = getVarint(m_data, at);
    const char *text = m_data.constData() + *at;
    // The head bit, not the text, decides how the bytes are read; for UTF-16 the byte count is
    // halved to get the length.
    if (head & kUtf16Text)
        item->text = QString(reinterpret_cast<const QChar *>(text), qsizetype(bytes / 2));
    else
        item->text = QString::fromUtf8(text, qsizetype(bytes));
    *at += bytes;
    // Fields the kind does not store are reset, because the iterator reuses one item and would
    // otherwise carry values over from the previous item.
    item->font = ReportFont();
    item->baseline = 0;
    item->clipHeight = item->clipTop = 0;
    item->radiusX = item->radiusY = 0;
    if (item->kind == PreparedItem::TextLine) {
        item->font = tables.fontAt(getVarint(m_data, at));
        item->baseline = value(getVarint(m_data, at));
    } else if (item->kind == PreparedItem::RichText) {
        item->clipHeight = value(getVarint(m_data, at));
        item->clipTop = value(getVarint(m_data, at));
    } else if (item->kind == PreparedItem::Outline) {
        item->radiusX = value(getVarint(m_data, at));
        item->radiusY = value(getVarint(m_data, at));
    }
}

void PreparedPage::clear()
{
    m_data.clear();
    m_values.clear();
    m_valueIndex.clear();
    m_count = 0;
    m_decoded.reset();
}

void PreparedPage::squeeze()
{
    m_data.squeeze();
    m_values.squeeze();
    // Assigning a fresh hash releases its memory, which clear() would keep; valueIndex() rebuilds
    // it when needed.
    m_valueIndex = QHash<quint64, quint32>();
}

qsizetype PreparedPage::bytes() const
{
    // Counts the buffer's and the value table's capacity plus the object itself; the value index,
    // the decoded cache and the shared tables are left out.
    return m_data.capacity() + m_values.capacity() * qsizetype(sizeof(qreal)) + qsizetype(sizeof *this);
}

const QVector<PreparedItem> &PreparedPage::items() const
{
    // Built by walking the page once; append() and clear() reset this cache.
    if (!m_decoded) {
        auto all = std::make_shared<QVector<PreparedItem>>();
        all->reserve(m_count);
        for (const PreparedItem &item : *this)
            all->append(item);
        m_decoded = std::move(all);
    }
    return *m_decoded;
}

PreparedPage::const_iterator::const_iterator(const PreparedPage *page, int index)
    : m_page(page), m_index(index)
{
    // The end iterator, made at m_count, decodes nothing. Equality compares only the index, so
    // m_at never has to match.
    if (m_index < m_page->m_count)
        m_page->decode(&m_at, &m_item);
}

PreparedPage::const_iterator &PreparedPage::const_iterator::operator++()
{
    // Decoding stops after the last item, so stepping onto the end position reads nothing further
    // from the buffer.
    if (++m_index < m_page->m_count)
        m_page->decode(&m_at, &m_item);
    return *this;
}
