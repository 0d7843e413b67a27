#pragma once

#include "exchange/BookRecord.h"
#include "exchange/ImportMatch.h"

#include <QTemporaryFile>
#include <array>
#include <QVector>
#include <functional>
#include <memory>

class BookConnection;

// What an import will do, worked out by reading the whole input once before
// anything is written: how many people come in, which values do not fit
// their fields, what in the input could not be read and what was skipped.
// The records read are spooled, packed, to a temporary file, so that apply()
// writes them in one transaction without reading the input again, and the
// memory used stays the same whatever the input's size.
class ImportPlan
{
public:
    explicit ImportPlan(RecordSource &source);
    ~ImportPlan();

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
    // Lines passed over; listed, but no bar to writing.
    const QVector<ImportNote> &skipped() const { return m_skipped; }
    bool writable() const { return problems().isEmpty() && m_count > 0; }

    // Writes every record, all or none. `progress` gets the records written
    // so far and returns false to stop, which leaves the book as it was.
    // Returns the records written; throws VarnelError on a refusal.
    qint64 apply(BookConnection &book, const std::function<bool(qint64)> &progress = {});

    // Fits a record to the field lengths and puts its extra lines into Notes.
    // `cut` gets a readable line for each value that did not fit. Phone
    // numbers are never cut: too long even when compacted, the field stays
    // empty and Notes holds the number. Only Notes keeps line breaks; its
    // line breaks are LF.
    static void fit(BookRecord &r, QStringList *cut);
    // A phone number without blanks, brackets, dots and dashes, and without
    // the "(0)" after a country code: "+44 (0)20 7946 0958" is "+442079460958".
    static QString compactNumber(const QString &number);

private:
    void keep(const BookRecord &r);
    // The nineteen values and the UID the file gave, as UTF-8.
    using Packed = std::array<QByteArray, AddressFields::StoredCount + 1>;
    bool unpack(Packed &values);
    bool take(char *to, qsizetype size); // from the spool, read in large blocks
    void forgetUpdates();
    RecordSource &m_source;
    std::shared_ptr<ImportMatch::BookIndex> m_book;
    ImportMatch::Matches m_matches;
    qint64 m_updated = 0;
    qint64 m_count = 0;
    qint64 m_cutCount = 0;
    QVector<BookRecord> m_preview;
    QVector<ImportNote> m_cuts;
    QVector<ImportNote> m_skipped;
    std::unique_ptr<QTemporaryFile> m_spool; // the fitted records, packed
    QByteArray m_spoolBuffer; // written in large blocks, and read back the same way
    qsizetype m_spoolAt = 0;  // where unpack() has come to in m_spoolBuffer
    bool m_spooled = false;
};
