#include "reports/StreamedRows.h"

#include "platform/VarnelError.h"
#include "store/AddressFields.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "store/RowFeed.h"

#include <QCoreApplication>

namespace {

// Rows waiting beyond the one being printed: enough that the reader and the
// run seldom wait for each other.
constexpr int kHeadRows = 512;
constexpr int kBound = 4096;

} // namespace

StreamedRows::StreamedRows(BookConnection *connection, const Selection &selection, const QString &name)
    : m_connection(connection), m_selection(selection), m_name(name),
      m_block(AddressFields::StoredCount)
{
}

StreamedRows::~StreamedRows() = default;

void StreamedRows::first()
{
    m_feed.reset();
    m_block = RowStore(AddressFields::StoredCount);
    m_feed = m_connection->feed(m_selection, AddressFields::storedNames(), kHeadRows, &m_block);
    if (m_feed) {
        m_feed->setBound(kBound);
        m_feed->release();
    }
    m_at = 0;
    m_done = m_block.size();
    m_eof = m_block.empty();
}

void StreamedRows::fill()
{
    m_block = m_feed ? m_feed->takeWaiting() : RowStore(AddressFields::StoredCount);
    if (m_feed && m_feed->finished())
        m_feed.reset();
    m_at = 0;
    m_done += m_block.size();
}

void StreamedRows::next()
{
    if (m_eof)
        return;
    if (m_at + 1 < m_block.size()) {
        ++m_at;
        return;
    }
    // The last row of a block stays current until the next block is in:
    // at the end, eof is set on the last row, as the data sets' rule says.
    RowStore last = std::move(m_block);
    const int lastAt = m_at;
    fill();
    while (m_block.empty() && m_feed)
        fill();
    if (m_block.empty()) {
        m_block = std::move(last);
        m_at = lastAt;
        m_eof = true;
    }
}

bool StreamedRows::hasField(const QString &fieldName) const
{
    return AddressFields::indexOf(fieldName) >= 0;
}

QString StreamedRows::displayText(const QString &fieldName) const
{
    const int field = AddressFields::indexOf(fieldName);
    if (field < 0)
        throw VarnelError(QCoreApplication::translate("BookQuery", "HomeQuery: Field '%1' not found")
                              .arg(fieldName));
    if (m_at >= m_block.size())
        return QString();
    return BookQuery::textOfRow(m_block, m_at, field);
}
