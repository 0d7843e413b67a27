#include "store/BookTransfer.h"

#include "platform/VarnelError.h"
#include "store/AddressFields.h"
#include "store/BookConnection.h"
#include "store/BookAddress.h"
#include "store/BookCopy.h"
#include "store/RecordIds.h"
#include "store/ServerBook.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const QString kAll = QStringLiteral("SELECT * FROM HomeAd");

int countOf(BookConnection &book)
{
    return int(book.select(kAll, {QStringLiteral("Surname")}).rows.size());
}

// The UIDs of the rows read from the source, for the copy to keep.
QVector<RecordIds::Identity> identities(BookConnection &source, const BookConnection::Result &rows)
{
    QVector<RecordIds::Identity> ids;
    ids.reserve(qsizetype(rows.rows.size()));
    for (const BookConnection::Row &row : rows.rows) {
        RecordIds::Identity r;
        r.key = row.key;
        r.surname = row.values.value(AddressFields::Surname);
        r.firstname = row.values.value(AddressFields::Firstname);
        r.midname = row.values.value(AddressFields::Midname);
        ids << r;
    }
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
    d.confirmCreate = [createTable](const QString &) { return createTable; };
    const Counts counts = copy(source, d);
    source.close();
    return counts;
}

BookTransfer::Counts BookTransfer::copy(BookConnection &source, const Destination &destination)
{
    const QString &to = destination.address;
    const QString &blankBook = destination.blankBook;
    Counts counts;
    const QStringList columns = AddressFields::storedNames();
    const BookConnection::Result rows = source.select(kAll, columns);
    counts.read = int(rows.rows.size());

    auto complete = [&counts] {
        if (counts.written != counts.read)
            throw VarnelError(
                QCoreApplication::translate("BookTransfer",
                                            "The copy holds %1 records where %2 were read; it is "
                                            "not complete, so nothing was kept")
                    .arg(QString::number(counts.written), QString::number(counts.read)));
    };
    if (BookAddress::isServer(to)) {
        ServerBook server(to, QStringLiteral("varnel-transfer"));
        server.open(BookAddress::parse(to).password, destination.askPassword);
        // The whole copy, the table's creation with it, is one transaction:
        // done whole or not at all.
        server.begin();
        try {
            if (!server.hasTable()) {
                if (!destination.confirmCreate ||
                    !destination.confirmCreate(BookAddress::display(to)))
                    throw VarnelError(
                        QCoreApplication::translate("BookTransfer", "%1 holds no table HomeAd")
                            .arg(BookAddress::display(to)));
                server.createTable();
            }
            const int before = int(server.select(kAll, {QStringLiteral("Surname")}).rows.size());
            if (before > 0)
                throw VarnelError(
                    QCoreApplication::translate("BookTransfer",
                                                "%1 already holds %2 records; a book is copied "
                                                "only into an empty one")
                        .arg(BookAddress::display(to), QString::number(before)));
            server.appendRows(columns, rows.rows);
            counts.written = int(server.select(kAll, {QStringLiteral("Surname")}).rows.size());
            complete();
            server.commit();
        } catch (...) {
            server.rollback();
            throw;
        }
        // The UIDs follow the rows; they keep a transaction of their own.
        RecordIds(QStringLiteral("varnel-transfer"), RecordIds::Engine::Server, server.table())
            .adopt(identities(source, rows));
    } else {
        // Filled under a passing name and put in place only when whole.
        NewBook book(to, blankBook);
        {
            BookConnection file;
            file.setBook(book.passingName());
            if (countOf(file) != 0)
                throw VarnelError(
                    QCoreApplication::translate("BookTransfer", "'%1' is not a blank address book")
                        .arg(blankBook));
            QStringList withKey = columns;
            withKey.prepend(QStringLiteral("ID"));
            BookConnection::Transaction transaction(file);
            for (const BookConnection::Row &row : rows.rows) {
                QVector<QVariant> values = row.values;
                values.prepend(row.key);
                file.insertRow(withKey, values);
            }
            transaction.commit();
            file.recordIds()->adopt(identities(source, rows));
            counts.written = countOf(file);
            file.close();
        }
        complete();
        book.place();
    }
    return counts;
}
