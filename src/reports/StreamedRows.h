#pragma once

#include "reports/ReportDataSet.h"
#include "store/RowStore.h"
#include "store/Selection.h"

#include <QString>
#include <memory>

class BookConnection;
class RowFeed;

// A selection's rows read from the book while a report run goes, a few
// blocks at a time, so that printing a book of any size holds little of it.
// For a run in the statement's own order (varnel-print); the windows' reports
// run over the main query, whose rows the grid holds anyway. Each first()
// reads the selection anew. The fields and their texts are the main query's.
class StreamedRows : public ReportDataSet
{
public:
    StreamedRows(BookConnection *connection, const Selection &selection, const QString &name);
    ~StreamedRows() override;

    QString name() const override { return m_name; }
    bool isActive() const override { return true; }
    // The rows read so far: a run knows the whole count only at its end.
    int recordCount() const override { return m_done; }
    void first() override;
    void next() override;
    bool eof() const override { return m_eof; }
    bool hasField(const QString &fieldName) const override;
    QString displayText(const QString &fieldName) const override;
    void disableControls() override {}
    void enableControls() override {}

private:
    void fill();

    BookConnection *m_connection;
    Selection m_selection;
    QString m_name;
    std::unique_ptr<RowFeed> m_feed;
    RowStore m_block;
    int m_at = 0;
    int m_done = 0;
    bool m_eof = true;
};
