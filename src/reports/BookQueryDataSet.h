#pragma once

#include "reports/ReportDataSet.h"
#include "store/BookQuery.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class RunInputGate;

// The main query as the reports read it. A run walks the rows by a cursor of
// its own, so the query's current record, the one every window shows, stays
// where it was. While a run goes on the other windows take no input (see
// RunInputGate): nothing edits, moves or selects anew under the run. Rows
// the book itself adds or drops meanwhile (another user's save reaching a
// server book) keep the cursor on the row it was on.
class BookQueryDataSet : public QObject, public ReportDataSet
{
    Q_OBJECT
public:
    explicit BookQueryDataSet(BookQuery *query, QObject *parent = nullptr);
    ~BookQueryDataSet() override;

    BookQuery *query() const { return m_query; }
    // The run's row; -1 before the first.
    int row() const { return m_row; }

    QString name() const override;
    bool isActive() const override;
    int recordCount() const override;
    // Finishes the query's record being edited or inserted; the query's
    // current record does not move.
    void first() override;
    void next() override;
    bool eof() const override { return m_eof; }
    bool hasField(const QString &fieldName) const override;
    QString displayText(const QString &fieldName) const override;
    // A run begins and ends: the other windows wait meanwhile.
    void disableControls() override;
    void enableControls() override;

private:
    void watchQuery();
    void unwatchQuery();

    QPointer<BookQuery> m_query;
    int m_row = -1;
    bool m_eof = true;
    int m_runs = 0;
    std::unique_ptr<RunInputGate> m_gate;
    QList<QMetaObject::Connection> m_watch;
};
