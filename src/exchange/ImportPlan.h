#pragma once

#include "exchange/BookRecord.h"
#include "exchange/ImportMatch.h"

#include <QVector>
#include <functional>
#include <memory>

class AdoConnection;

// What an import will do, worked out by reading the whole input once before
// anything is written: how many people come in, which values do not fit
// their fields, and what in the input could not be read. apply() reads the
// input a second time and writes it in one transaction.
class ImportPlan
{
public:
    explicit ImportPlan(RecordSource &source);

    // Reads the input through. `preview` records are kept for showing.
    void scan(int preview = 200);

    // Before scan(): meet each person with the book's records (ImportMatch),
    // so that apply() adds only the new ones and does with the matched ones
    // what matches().action() says. Without it every person is added.
    void matchAgainst(std::shared_ptr<ImportMatch::BookIndex> book);
    ImportMatch::Matches &matches() { return m_matches; }
    const ImportMatch::Matches &matches() const { return m_matches; }
    // After apply(): the records it changed (the matched ones updated).
    qint64 updated() const { return m_updated; }

    qint64 count() const { return m_count; }
    const QVector<BookRecord> &preview() const { return m_preview; }
    // Values longer than their field: the field got what fits, Notes the whole.
    const QVector<ImportNote> &cuts() const { return m_cuts; }
    qint64 cutCount() const { return m_cutCount; }
    const QVector<ImportNote> &problems() const { return m_source.problems; }
    bool writable() const { return problems().isEmpty() && m_count > 0; }

    // Writes every record, all or none. `progress` gets the records written
    // so far and returns false to stop, which leaves the book as it was.
    // Returns the records written; throws VarnelError on a refusal.
    qint64 apply(AdoConnection &book, const std::function<bool(qint64)> &progress = {});

    // Fits a record to the field lengths and puts its extra lines into Notes.
    // `cut` gets a readable line for each value that did not fit.
    static void fit(BookRecord &r, QStringList *cut);

private:
    void forgetUpdates();
    RecordSource &m_source;
    std::shared_ptr<ImportMatch::BookIndex> m_book;
    ImportMatch::Matches m_matches;
    qint64 m_updated = 0;
    qint64 m_count = 0;
    qint64 m_cutCount = 0;
    QVector<BookRecord> m_preview;
    QVector<ImportNote> m_cuts;
};
