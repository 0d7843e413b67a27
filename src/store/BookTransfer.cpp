/*
 * Copies every row of a source book into a destination connection, keeping each row's key, and
 * commits only when the destination's own count after appending equals the number read. The string
 * overload opens a new source on a book and turns its flag into the create-table answer. The
 * connection overload does the work. A file destination is filled under the passing name of a
 * NewBook and placed only after the commit and the close. Record UIDs are carried afterwards,
 * outside the rows' transaction.
 */
#include "store/BookTransfer.h"

#include "platform/VarnelError.h"
#include "store/AddressFields.h"
#include "store/BookConnection.h"
#include "store/BookAddress.h"
#include "store/BookCopy.h"
#include "store/RecordIds.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <optional>

namespace {

// The UIDs of the rows read from the source, for the copy to keep.
QVector<RecordIds::Identity> identities(BookConnection &source, const RowStore &rows)
{
    QVector<RecordIds::Identity> ids;
    ids.reserve(qsizetype(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        RecordIds::Identity r;
        r.key = rows.key(row);
        r.surname = rows.value(row, AddressFields::Surname);
        r.firstname = rows.value(row, AddressFields::Firstname);
        r.midname = rows.value(row, AddressFields::Midname);
        ids << r;
    }
    // Without a RecordIds object on the source, the list goes back holding only each row's key and
    // its three name fields.
    if (source.recordIds())
        source.recordIds()->identify(ids);
    return ids;
}

} // namespace

BookTransfer::Counts BookTransfer::copy(const QString &from, const QString &to, bool createTable,
                                        const QString &blankBook)
{
    BookConnection source;
    source.setBook(from);
    Destination d;
    d.address = to;
    d.blankBook = blankBook;
    // The flag is the answer whatever address is shown; askPassword is left empty in this
    // overload.
    d.confirmCreate = [createTable](const QString &) { return createTable; };
    const Counts counts = copy(source, d);
    source.close();
    return counts;
}

BookTransfer::Counts BookTransfer::copy(BookConnection &source, const Destination &destination)
{
    const QString &to = destination.address;
    Counts counts;
    const QStringList columns = AddressFields::storedNames();
    // Every row, in the order the book holds them.
    const RowStore rows = source.fetch(Selection(), columns);
    counts.read = rows.size();

    // Runs inside the transaction, so a throw here leaves commit unreached and a short copy is not
    // kept. For example, 120 rows read and 118 counted raises "The copy holds 118 where 120
    // record(s) were read".
    auto complete = [&counts] {
        if (counts.written != counts.read)
            throw VarnelError(
                QCoreApplication::translate("BookTransfer",
                                            "The copy holds %1 where %n record(s) were read; it is "
                                            "not complete, so nothing was kept",
                                            nullptr, int(counts.read))
                    .arg(QString::number(counts.written)));
    };
    // A file is filled under a passing name and put in place only when whole.
    std::optional<NewBook> book;
    // Only a file address gets a NewBook; a server address is written in place, so blankBook
    // matters only for files.
    if (BookEngine::isFileAddress(to))
        book.emplace(to, destination.blankBook);
    {
        BookConnection target;
        target.setBook(book ? book->passingName() : to);
        target.setPasswordPrompt(destination.askPassword);
        target.open(false);
        // The name used in messages: the blank book's name for a file, the display form of the
        // address for a server.
        const QString shown = book ? destination.blankBook : BookAddress::display(to);
        // The whole copy, a table's creation with it, is one transaction:
        // done whole or not at all.
        {
            BookConnection::Transaction transaction(target);
            // With no table, a missing or declining confirmCreate stops the copy before anything
            // is written; otherwise the table is made inside the same transaction.
            if (!target.hasTable()) {
                if (!destination.confirmCreate || !destination.confirmCreate(shown))
                    throw VarnelError(
                        QCoreApplication::translate("BookTransfer", "%1 holds no table HomeAd").arg(shown));
                target.createTable();
            }
            // Counted after any creation, so a freshly made table counts 0 and passes. Any row
            // already there refuses the copy.
            const qint64 before = target.count();
            if (before > 0)
                throw VarnelError(
                    book ? QCoreApplication::translate("BookTransfer", "'%1' is not a blank address book")
                               .arg(destination.blankBook)
                         : QCoreApplication::translate("BookTransfer",
                                                       "%1 already holds %n record(s); a book is copied "
                                                       "only into an empty one",
                                                       nullptr, int(before))
                               .arg(shown));
            target.appendRows(columns, rows);
            // Read back from the target itself, so complete() compares what the destination holds,
            // not what was sent.
            counts.written = int(target.count());
            complete();
            transaction.commit();
        }
        // The UIDs follow the rows; they keep a transaction of their own.
        target.adoptRecordIds(identities(source, rows));
        target.close();
    }
    // Reached only after the commit, the UIDs and the close; any throw above skips it.
    if (book)
        book->place();
    return counts;
}
