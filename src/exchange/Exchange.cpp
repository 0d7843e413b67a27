/*
 * Picks the format of a contact file from a given name, a file ending or the file's first bytes.
 * It opens a RecordSource to read such a file, writes a selection of a book out as vCard, CSV,
 * LDIF or a birthday calendar, and turns an Access file into a new book. formatNamed,
 * isContactFile and formatOf only choose a Format; open turns a Format into a reader, with
 * AccessSource wrapping one table of an AccessBook. exportSelection streams rows from
 * BookConnection::eachRow through a one-megabyte buffer into a QSaveFile, gathering vCard, LDIF
 * and calendar rows in batches so their UIDs are fetched together. convert reads the HomeAd table
 * through an ImportPlan, which must scan without problems before a copy of the blank book is
 * filled.
 */
#include "exchange/Exchange.h"

#include "exchange/AccessBook.h"
#include "exchange/Csv.h"
#include "exchange/ICalendar.h"
#include "exchange/ImportPlan.h"
#include "exchange/Ldif.h"
#include "exchange/VCard.h"
#include "platform/ProgramFolder.h"
#include "platform/VarnelError.h"
#include "store/BookConnection.h"
#include "store/BookCopy.h"
#include "store/RecordIds.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <array>

using Exchange::Format;

Format Exchange::formatNamed(const QString &name)
{
    // Names are compared lowercased, so "VCF" and "vCard" both give VCard; any name not listed
    // throws rather than falling back to a default.
    const QString n = name.toLower();
    if (n == QLatin1String("vcard") || n == QLatin1String("vcf"))
        return Format::VCard;
    if (n == QLatin1String("csv"))
        return Format::Csv;
    if (n == QLatin1String("access") || n == QLatin1String("mdb"))
        return Format::Access;
    if (n == QLatin1String("ldif") || n == QLatin1String("ldi"))
        return Format::Ldif;
    if (n == QLatin1String("ics") || n == QLatin1String("icalendar"))
        return Format::ICalendar;
    throw VarnelError(QCoreApplication::translate(
                          "Exchange", "'%1' is not a format; the formats are vcard, csv, ldif, "
                                      "access and ics (birthdays, export only)")
                          .arg(name));
}

namespace {
// A vCard or an LDIF file by its first bytes: a card's beginning, or an
// LDIF's first line (after comments and its version): "dn:".
bool contentFormat(const QString &path, Format *format)
{
    // A file that cannot be opened is simply not recognised, and the caller decides what that
    // means.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Only the first 4096 bytes are examined, so a card or a "dn:" line must begin within them; a
    // UTF-8 byte-order mark is dropped so it does not hide the first line.
    QByteArray head = f.read(4096);
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.mid(3);
    // BEGIN:VCARD is looked for anywhere in those bytes and in any letter case, so blank lines or
    // other text before the first card still count as vCard.
    if (head.toUpper().contains("BEGIN:VCARD")) {
        *format = Format::VCard;
        return true;
    }
    for (const QByteArray &raw : head.split('\n')) {
        const QByteArray line = raw.trimmed().toLower();
        // Blank lines, # comments, lines continued by a leading space and a version line are
        // passed over; the first other line decides, so a file whose first entry is not "dn:" is
        // not LDIF.
        if (line.isEmpty() || line.startsWith('#') || raw.startsWith(' ') || line.startsWith("version:"))
            continue;
        if (line.startsWith("dn:")) {
            *format = Format::Ldif;
            return true;
        }
        break;
    }
    return false;
}
} // namespace

bool Exchange::isContactFile(const QString &path, Format *format)
{
    // Csv is only a starting value: the CSV branch sets it again, and contentFormat changes it
    // only when it recognises the file.
    Format f = Format::Csv;
    const QString s = QFileInfo(path).suffix().toLower();
    // A known ending decides at once; any other ending, or none, falls to the content check, which
    // needs an existing regular file. .txt is not among the endings here, although formatOf reads
    // it as CSV.
    if (s == QLatin1String("vcf") || s == QLatin1String("vcard"))
        f = Format::VCard;
    else if (s == QLatin1String("csv") || s == QLatin1String("tsv"))
        f = Format::Csv;
    else if (s == QLatin1String("ldif") || s == QLatin1String("ldi"))
        f = Format::Ldif;
    // A book's own ending keeps the book's rule: a file named so that is no
    // book is refused as one, whatever it holds.
    else if (s == QLatin1String("vdf") || s == QLatin1String("mdb") ||
             !QFileInfo(path).isFile() || !contentFormat(path, &f))
        return false;
    // format may be null when only the yes or no is wanted.
    if (format)
        *format = f;
    return true;
}

Format Exchange::formatOf(const QString &path)
{
    // AccessBook::looksLikeAccess is asked before the ending is looked at, so a file it accepts is
    // read as Access whatever it is named.
    if (AccessBook::looksLikeAccess(path))
        return Format::Access;
    const QString s = QFileInfo(path).suffix().toLower();
    if (s == QLatin1String("vcf") || s == QLatin1String("vcard"))
        return Format::VCard;
    // A .txt file is taken as CSV here.
    if (s == QLatin1String("csv") || s == QLatin1String("tsv") || s == QLatin1String("txt"))
        return Format::Csv;
    if (s == QLatin1String("ldif") || s == QLatin1String("ldi"))
        return Format::Ldif;
    // A file with no known ending falls back to contentFormat, which recognises only vCard and
    // LDIF.
    Format sniffed;
    if (contentFormat(path, &sniffed))
        return sniffed;
    throw VarnelError(QCoreApplication::translate(
                          "Exchange", "Cannot tell what kind of file %1 is; name its format "
                                      "(vCard, CSV, LDIF or Access)")
                          .arg(QFileInfo(path).fileName()));
}

namespace {
// Owns the Access database its table reads from.
class AccessSource : public RecordSource
{
public:
    // With no table named, HomeAd is taken when present in any letter case, else the only table. A
    // file with several tables and no HomeAd throws, listing them so one can be named.
    AccessSource(const QString &path, QString table, const QString &mapping) : book(path)
    {
        const QStringList tables = book.tables();
        if (table.isEmpty()) {
            if (tables.contains(QStringLiteral("HomeAd"), Qt::CaseInsensitive))
                table = QStringLiteral("HomeAd");
            else if (tables.size() == 1)
                table = tables.first();
            else
                throw VarnelError(
                    QCoreApplication::translate(
                        "Exchange", "%1 holds no table HomeAd; choose one of its tables: %2")
                        .arg(QFileInfo(path).fileName(), tables.join(", ")));
        }
        // book is declared before t, so by C++ member order it is built first and destroyed after
        // t.
        t = std::make_unique<AccessBook::Table>(book, table);
        // A mapping overrides the table's guessed columns only when one is given.
        if (!mapping.isEmpty())
            t->mapping.apply(mapping);
    }
    // next, rewind and where all pass straight to the table.
    bool next(BookRecord &r) override { return t->next(r); }
    void rewind() override { t->rewind(); }
    QString where() const override { return t->where(); }
    AccessBook book;
    std::unique_ptr<AccessBook::Table> t;
};
} // namespace

std::unique_ptr<RecordSource> Exchange::open(const QString &path, Format format, const QString &table,
                                             const QString &mapping)
{
    // mapping reaches only the CSV and Access readers and is ignored for vCard and LDIF; table is
    // used only for Access.
    switch (format) {
    case Format::VCard:
        return std::make_unique<VCardReader>(path);
    case Format::Csv: {
        auto csv = std::make_unique<CsvReader>(path);
        if (!mapping.isEmpty())
            csv->mapping.apply(mapping);
        return csv;
    }
    case Format::Access:
        return std::make_unique<AccessSource>(path, table, mapping);
    case Format::Ldif:
        return std::make_unique<LdifReader>(path);
    // ICalendar leaves the switch and reaches the throw below.
    case Format::ICalendar:
        break;
    }
    throw VarnelError(QCoreApplication::translate(
        "Exchange", "A calendar is written from a book, not read into one"));
}

qint64 Exchange::exportSelection(BookConnection &book, const Selection &statement, const QString &path,
                                 Format format, int vcardVersion)
{
    // Access is refused before the file is created, so nothing is left behind at path.
    if (format == Format::Access)
        throw VarnelError(QCoreApplication::translate(
            "Exchange", "Address books are exported as vCard, CSV, LDIF or a birthday calendar"));
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failure
    // leaves any existing file at path as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        throw VarnelError(QCoreApplication::translate("Exchange", "Cannot create file %1")
                              .arg(QFileInfo(path).absoluteFilePath()));
    // Row by row as the book hands them over, written a megabyte at a time:
    // the memory used is the same for ten people or a million.
    QByteArray buffer;
    buffer.reserve(1 << 20);
    if (format == Format::Csv)
        buffer += CsvWriter::header();
    qint64 written = 0;
    bool failed = false;
    // flush(false) writes only once the buffer holds a megabyte, and flush(true) writes whatever
    // is left. failed stays set once set, so one short write anywhere skips the commit below and
    // throws.
    const auto flush = [&](bool always) {
        if (always || buffer.size() >= (1 << 20)) {
            failed = failed || out.write(buffer) != buffer.size();
            buffer.resize(0);
        }
    };
    // vCard and LDIF carry each record's UID, which the book gives a batch
    // of rows at a time; the batch keeps its own copy of the values, one
    // after another in one block (a row's values end where the next
    // row's begin).
    constexpr int kBatch = 256;
    constexpr int kFields = AddressFields::StoredCount;
    QByteArray held;
    std::vector<qsizetype> ends; // kFields a row: where each value ends in `held`
    QVector<RecordIds::Identity> who;
    QVector<ICalendar::Birthday> birthdays;
    // Writes the rows held since the last batch, then empties held, ends and who. It is called
    // after every 256 rows and once more at the end for the remainder, which may be none.
    const auto writeBatch = [&] {
        // When the book has no record ids, identify is not called and each identity keeps only
        // what was set when its row was read.
        if (book.recordIds())
            book.recordIds()->identify(who);
        std::array<QByteArrayView, kFields> views;
        const char *d = held.constData();
        // begin carries on from one value to the next and across rows, because values follow one
        // another in held. With ends 3, 3 and 7 for "Ann", "" and "Lund", the views are bytes 0–3,
        // 3–3 and 3–7.
        qsizetype begin = 0;
        for (int n = 0; n < who.size(); ++n) {
            for (int i = 0; i < kFields; ++i) {
                const qsizetype end = ends[size_t(n) * kFields + size_t(i)];
                views[size_t(i)] = QByteArrayView(d + begin, end - begin);
                begin = end;
            }
            // For the calendar only the UID, the date and the name are kept here; the file itself
            // is built after the last batch.
            if (format == Format::ICalendar) {
                ICalendar::Birthday bd;
                bd.uid = who.at(n).uid;
                // Only the first ten characters are read as an ISO date, so a stored
                // "1980-05-17T00:00" gives 17 May 1980.
                bd.born = QDate::fromString(
                    QString::fromUtf8(views[AddressFields::Birthday]).left(10), Qt::ISODate);
                QStringList name;
                // The name is the non-blank first, middle and surnames, each trimmed, joined by
                // single spaces.
                for (int f : {AddressFields::Firstname, AddressFields::Midname, AddressFields::Surname})
                    if (const QString part = QString::fromUtf8(views[size_t(f)]).trimmed(); !part.isEmpty())
                        name << part;
                bd.name = name.join(QLatin1Char(' '));
                birthdays << bd;
            } else if (format == Format::Ldif) {
                // LdifWriter takes a BookRecord, so the views are turned into strings; the vCard
                // branch writes straight from the views.
                BookRecord r;
                for (int i = 0; i < kFields; ++i)
                    r[i] = QString::fromUtf8(views[size_t(i)]);
                r.uid = who.at(n).uid;
                r.rev = who.at(n).rev;
                buffer += LdifWriter::entry(r);
            } else {
                VCardWriter::append(buffer, views.data(), vcardVersion, who.at(n).uid, who.at(n).rev);
            }
            // Flushing after each record keeps the buffer near one megabyte even in the middle of
            // a batch.
            flush(false);
        }
        held.resize(0);
        ends.clear();
        who.clear();
    };
    // decoded holds re-encoded copies of the fields flagged as not UTF-8, and the views in values
    // point into them. The next such row overwrites them, so a row must be written or copied into
    // held before the callback returns.
    std::array<QByteArray, AddressFields::StoredCount> decoded;
    std::array<QByteArrayView, AddressFields::StoredCount> values;
    // The book's ID column is asked for after the stored fields, so it arrives as v[StoredCount].
    QStringList columns = AddressFields::storedNames();
    columns << QStringLiteral("ID");
    book.eachRow(statement, columns, [&](const QByteArrayView *v, quint64 notUtf8) {
        const QByteArrayView *row = v;
        // Bit i of notUtf8 is set when column i is not UTF-8. Only then is a second set of views
        // built, with the flagged columns decoded and the others passed as they are.
        if (notUtf8) {
            // Text another tool stored in a one-byte character set.
            for (int i = 0; i < AddressFields::StoredCount; ++i) {
                if (notUtf8 & (quint64(1) << i)) {
                    decoded[size_t(i)] = TextInput::decode(v[i].toByteArray()).toUtf8();
                    values[size_t(i)] = decoded[size_t(i)];
                } else {
                    values[size_t(i)] = v[i];
                }
            }
            row = values.data();
        }
        // For the calendar, rows without a valid birthday are dropped before counting, so written
        // is the number of people in the calendar.
        if (format == Format::ICalendar &&
            !QDate::fromString(QString::fromUtf8(row[AddressFields::Birthday].toByteArray()).left(10),
                               Qt::ISODate)
                 .isValid())
            return;
        ++written;
        // CSV carries no UID, so its rows skip batching and go straight into the buffer.
        if (format == Format::Csv) {
            CsvWriter::append(buffer, row, AddressFields::StoredCount);
            flush(false);
            return;
        }
        for (int i = 0; i < kFields; ++i) {
            held.append(row[i]);
            ends.push_back(held.size());
        }
        RecordIds::Identity id;
        // An empty ID gives key -1.
        id.key = v[AddressFields::StoredCount].isEmpty() ? -1 : v[AddressFields::StoredCount].toLongLong();
        // As the book holds them, so that a UID derived here is the one the
        // book derives.
        id.surname = v[AddressFields::Surname].toByteArray();
        id.firstname = v[AddressFields::Firstname].toByteArray();
        id.midname = v[AddressFields::Midname].toByteArray();
        who << id;
        if (who.size() == kBatch)
            writeBatch();
    });
    // Writes the rows left over after the last full batch.
    writeBatch();
    // The calendar is assembled in one piece from the birthdays gathered over all batches.
    if (format == Format::ICalendar)
        buffer += ICalendar::birthdays(birthdays, QDateTime::currentDateTimeUtc());
    flush(true);
    // A failed write or commit throws with the full path; the uncommitted QSaveFile leaves nothing
    // new at path.
    if (failed || !out.commit())
        throw VarnelError(QCoreApplication::translate("Exchange", "Cannot write file %1: %2")
                              .arg(QFileInfo(path).absoluteFilePath(), out.errorString()));
    return written;
}

QString Exchange::convertedName(const QString &accessFile)
{
    const QFileInfo info(accessFile);
    // completeBaseName drops only the last ending: "/data/home.old.mdb" gives "/data/home.old
    // (converted).vdf", then "(converted 2)", "(converted 3)" and so on while each name exists.
    const QString base = info.absolutePath() + '/' + info.completeBaseName();
    QString name = base + QStringLiteral(" (converted).vdf");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QStringLiteral(" (converted %1).vdf").arg(n);
    return name;
}

qint64 Exchange::convert(const QString &accessFile, const QString &target, QStringList *cuts)
{
    // HomeAd is named outright here, so AccessSource's fallback to a single table does not apply.
    AccessSource source(accessFile, QStringLiteral("HomeAd"), QString());
    ImportPlan plan(source);
    // The whole file is scanned before anything is created; only the first problem found is
    // reported, as "where: message".
    plan.scan(0);
    if (!plan.problems().isEmpty())
        throw VarnelError(plan.problems().first().where + ": " + plan.problems().first().message);
    // The target must not exist. This is checked after the scan and before the blank book is
    // copied.
    if (QFileInfo::exists(target))
        throw VarnelError(QCoreApplication::translate(
                              "Exchange", "%1 already exists; the converted book needs a new name")
                              .arg(QFileInfo(target).absoluteFilePath()));
    // blank is the program's empty book, which NewBook copies to make the new one.
    const QString blank = ProgramFolder::file(QStringLiteral("NewFile.vdf"));
    // Filled under a passing name beside the target, which appears only whole.
    NewBook made(target, blank);
    qint64 n = 0;
    {
        // The connection lives in its own block, so it is closed and destroyed before place()
        // gives the filled file the target's name.
        BookConnection book;
        book.setConnectionString(BookConnection::connectionStringFor(made.passingName()));
        book.open();
        n = plan.apply(book);
        book.close();
    }
    made.place();
    // Cuts made while applying the plan are handed back as "where: message" lines, and only when
    // the caller passes a list.
    if (cuts)
        for (const ImportNote &c : plan.cuts())
            *cuts << c.where + ": " + c.message;
    return n;
}
