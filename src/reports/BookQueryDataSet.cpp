/*
 * Reads the book's query for a report through a private cursor (m_row, m_eof), leaving the query's
 * own current record where it is. disableControls and enableControls bracket a run; while it
 * lasts, signal watches shift the cursor as rows come and go.
 */
#include "reports/BookQueryDataSet.h"

#include "platform/VarnelError.h"
#include "reports/RunInputGate.h"
#include "store/AddressFields.h"
#include "store/BookQuery.h"

#include <QCoreApplication>

BookQueryDataSet::BookQueryDataSet(BookQuery *query, QObject *parent)
    : QObject(parent), m_query(query)
{
}

BookQueryDataSet::~BookQueryDataSet()
{
    unwatchQuery();
}

QString BookQueryDataSet::name() const
{
    return m_query ? m_query->objectName() : QString();
}

bool BookQueryDataSet::isActive() const
{
    return m_query && m_query->active();
}

int BookQueryDataSet::recordCount() const
{
    return isActive() ? m_query->recordCount() : 0;
}

void BookQueryDataSet::first()
{
    if (isActive())
        m_query->checkBrowseMode();
    // An empty or inactive query is at its end at once; next() stops on the last row and sets only
    // the end flag.
    m_row = 0;
    m_eof = recordCount() == 0;
}

void BookQueryDataSet::next()
{
    if (m_row + 1 < recordCount())
        ++m_row;
    else
        m_eof = true;
}

bool BookQueryDataSet::hasField(const QString &fieldName) const
{
    return AddressFields::indexOf(fieldName) >= 0;
}

QString BookQueryDataSet::displayText(const QString &fieldName) const
{
    // An unknown field throws even on an inactive query, because the name is checked first.
    const int field = AddressFields::indexOf(fieldName);
    if (field < 0)
        throw VarnelError(QCoreApplication::translate("BookQuery", "HomeQuery: Field '%1' not found")
                              .arg(fieldName));
    if (!isActive())
        return QString();
    return m_query->displayText(m_row, field);
}

void BookQueryDataSet::disableControls()
{
    // Runs nest. Only the outermost begins the gate and the watching, and an unmatched
    // enableControls does nothing.
    if (m_runs++ > 0)
        return;
    m_gate = std::make_unique<RunInputGate>();
    watchQuery();
}

void BookQueryDataSet::enableControls()
{
    if (m_runs == 0 || --m_runs > 0)
        return;
    unwatchQuery();
    m_gate.reset();
}

void BookQueryDataSet::watchQuery()
{
    if (!m_query)
        return;
    // With the cursor on row 5, an insert at row 3 moves it to 6 and a removal at row 2 moves it
    // to 4. Removing row 5 itself leaves the cursor on the row that slides into its place.
    m_watch << connect(m_query, &BookQuery::rowInserted, this, [this](int row) {
        if (row <= m_row)
            ++m_row;
    }) << connect(m_query, &BookQuery::rowRemoved, this, [this](int row) {
        if (row < m_row)
            --m_row;
    });
}

void BookQueryDataSet::unwatchQuery()
{
    for (const QMetaObject::Connection &c : m_watch)
        disconnect(c);
    m_watch.clear();
}
