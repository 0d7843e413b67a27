/*
 * Runs the command-line "trash" and "restore": lists the people deleted from a book within the
 * keeping time, or brings people back by their trash numbers. run checks the arguments, picks the
 * one, and turns a VarnelError into a message and the Failed code. Both open the book through
 * openBook, which passes the book's journal notices to err.
 */
#include "exchange/TrashCommand.h"

#include "exchange/BookCommand.h"
#include "platform/VarnelError.h"
#include "store/AddressFields.h"
#include "store/BookAddress.h"
#include "store/BookConnection.h"
#include "store/Trash.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TrashCommand", text);
}

void openBook(BookConnection &book, const QString &path, bool readOnly, QTextStream &err)
{
    // Connected before open so a notice raised while opening reaches err; the connection lives as
    // long as the local book.
    QObject::connect(&book, &BookConnection::journalFound, [&err](const QString &notice) {
        err << notice << '\n';
        err.flush();
    });
    book.setReadOnlyUse(readOnly);
    // A server address is passed as it is, a file path made absolute.
    book.setBook(BookAddress::isServer(path) ? path : QFileInfo(path).absoluteFilePath());
    book.open();
}

int list(const QString &path, QTextStream &out, QTextStream &err)
{
    BookConnection book;
    openBook(book, path, true, err);
    // A book without a trash lists nobody.
    QVector<Trash::Entry> entries = book.trash() ? book.trash()->entries() : QVector<Trash::Entry>();
    // A book only read is not purged: what is past keeping is not shown.
    const QDateTime since = QDateTime::currentDateTimeUtc().addDays(-Trash::keptDays);
    int shown = 0;
    for (const Trash::Entry &e : entries) {
        if (e.deletedAt < since)
            continue;
        // One tab-separated line: number, time deleted, name, town, UID.
        out << e.id << '\t' << e.deletedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")) << '\t' << e.name()
            << '\t' << e.values.value(AddressFields::Town).toString() << '\t' << e.uid << '\n';
        ++shown;
    }
    // Only a note on err; the exit code is still Done.
    if (shown == 0)
        err << tr("Nobody was deleted from this book in the last %1 days\n").arg(Trash::keptDays);
    return BookCommand::Done;
}

int restore(const QString &path, const QStringList &ids, QTextStream &out, QTextStream &err)
{
    QVector<qint64> numbers;
    // Every number is read before the book is opened, so one bad number opens and restores
    // nothing.
    for (const QString &id : ids) {
        bool ok = false;
        numbers << id.toLongLong(&ok);
        if (!ok) {
            err << tr("Not the number of a deleted person: %1\n").arg(id) << BookCommand::usage();
            return BookCommand::BadUsage;
        }
    }
    BookConnection book;
    openBook(book, path, false, err);
    // In the given order: an unknown number throws after the numbers before it were already passed
    // to restore.
    for (qint64 id : numbers) {
        const std::optional<Trash::Entry> e = book.trash() ? book.trash()->entry(id) : std::nullopt;
        if (!e)
            throw VarnelError(tr("No deleted person has the number %1").arg(id));
        const qint64 key = book.restore(id);
        out << tr("Restored: %1 (record %2)\n").arg(e->name()).arg(key);
    }
    return BookCommand::Done;
}

} // namespace

bool TrashCommand::handles(const QStringList &args)
{
    return !args.isEmpty() && (args.first() == QLatin1String("trash") || args.first() == QLatin1String("restore"));
}

int TrashCommand::run(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // Only called when handles was true, so args has a first word.
    const bool listing = args.first() == QLatin1String("trash");
    // trash takes exactly the book; restore the book and at least one number.
    if ((listing && args.size() != 2) || (!listing && args.size() < 3)) {
        err << (listing ? tr("trash takes one book\n") : tr("restore takes a book and the numbers of "
                                                             "the people to bring back\n"))
            << BookCommand::usage();
        return BookCommand::BadUsage;
    }
    try {
        return listing ? list(args.at(1), out, err) : restore(args.at(1), args.mid(2), out, err);
    } catch (const VarnelError &e) {
        err << e.message() << '\n';
        return BookCommand::Failed;
    }
}
