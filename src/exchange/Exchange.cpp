#include "exchange/Exchange.h"

#include "exchange/AccessBook.h"
#include "exchange/Csv.h"
#include "exchange/ImportPlan.h"
#include "exchange/Ldif.h"
#include "exchange/VCard.h"
#include "platform/ProgramFolder.h"
#include "platform/VarnelError.h"
#include "store/AdoConnection.h"
#include "store/BookCopy.h"
#include "store/RecordIds.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

using Exchange::Format;

Format Exchange::formatNamed(const QString &name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("vcard") || n == QLatin1String("vcf"))
        return Format::VCard;
    if (n == QLatin1String("csv"))
        return Format::Csv;
    if (n == QLatin1String("access") || n == QLatin1String("mdb"))
        return Format::Access;
    if (n == QLatin1String("ldif") || n == QLatin1String("ldi"))
        return Format::Ldif;
    throw VarnelError(QCoreApplication::translate(
                          "Exchange", "'%1' is not a format; the formats are vcard, csv, ldif and access")
                          .arg(name));
}

namespace {
// A vCard or an LDIF file by its first bytes: a card's beginning, or an
// LDIF's first line (after comments and its version): "dn:".
bool contentFormat(const QString &path, Format *format)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray head = f.read(4096);
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.mid(3);
    if (head.toUpper().contains("BEGIN:VCARD")) {
        *format = Format::VCard;
        return true;
    }
    for (const QByteArray &raw : head.split('\n')) {
        const QByteArray line = raw.trimmed().toLower();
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
    Format f = Format::Csv;
    const QString s = QFileInfo(path).suffix().toLower();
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
    if (format)
        *format = f;
    return true;
}

Format Exchange::formatOf(const QString &path)
{
    if (AccessBook::looksLikeAccess(path))
        return Format::Access;
    const QString s = QFileInfo(path).suffix().toLower();
    if (s == QLatin1String("vcf") || s == QLatin1String("vcard"))
        return Format::VCard;
    if (s == QLatin1String("csv") || s == QLatin1String("tsv") || s == QLatin1String("txt"))
        return Format::Csv;
    if (s == QLatin1String("ldif") || s == QLatin1String("ldi"))
        return Format::Ldif;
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
        t = std::make_unique<AccessBook::Table>(book, table);
        if (!mapping.isEmpty())
            t->mapping.apply(mapping);
    }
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
    }
    return nullptr;
}

namespace {
RecordIds::Identity exportIdentity(const AdoConnection::Row &row)
{
    RecordIds::Identity who;
    who.key = row.key;
    who.surname = row.values.at(AddressFields::Surname);
    who.firstname = row.values.at(AddressFields::Firstname);
    who.midname = row.values.at(AddressFields::Midname);
    return who;
}
} // namespace

qint64 Exchange::exportSelection(AdoConnection &book, const QStringList &statement, const QString &path,
                                 Format format, int vcardVersion)
{
    if (format == Format::Access)
        throw VarnelError(QCoreApplication::translate(
            "Exchange", "Address books are exported as vCard, CSV or LDIF"));
    const AdoConnection::Result rows = book.select(statement.join('\n'), AddressFields::storedNames());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        throw VarnelError(QCoreApplication::translate("Exchange", "Cannot create file %1")
                              .arg(QFileInfo(path).absoluteFilePath()));
    if (format == Format::Csv)
        out.write(CsvWriter::header());
    BookRecord r;
    // The records' UIDs, a batch of rows at a time.
    constexpr size_t kBatch = 256;
    QVector<RecordIds::Identity> who;
    for (size_t at = 0; at < rows.rows.size(); ++at) {
        const AdoConnection::Row &row = rows.rows[at];
        if (at % kBatch == 0 && format != Format::Csv) {
            who.clear();
            for (size_t i = at; i < qMin(rows.rows.size(), at + kBatch); ++i)
                who << exportIdentity(rows.rows[i]);
            if (book.recordIds())
                book.recordIds()->identify(who);
        }
        for (int i = 0; i < AddressFields::StoredCount; ++i) {
            const QVariant &v = row.values.at(i);
            r[i] = v.typeId() == QMetaType::QByteArray ? TextInput::decode(v.toByteArray()) : v.toString();
        }
        if (format != Format::Csv) {
            r.uid = who.at(int(at % kBatch)).uid;
            r.rev = who.at(int(at % kBatch)).rev;
        }
        out.write(format == Format::Csv    ? CsvWriter::record(r)
                  : format == Format::Ldif ? LdifWriter::entry(r)
                                           : VCardWriter::card(r, vcardVersion));
    }
    if (!out.commit())
        throw VarnelError(QCoreApplication::translate("Exchange", "Cannot write file %1: %2")
                              .arg(QFileInfo(path).absoluteFilePath(), out.errorString()));
    return qint64(rows.rows.size());
}

QString Exchange::convertedName(const QString &accessFile)
{
    const QFileInfo info(accessFile);
    const QString base = info.absolutePath() + '/' + info.completeBaseName();
    QString name = base + QStringLiteral(" (converted).vdf");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QStringLiteral(" (converted %1).vdf").arg(n);
    return name;
}

qint64 Exchange::convert(const QString &accessFile, const QString &target, QStringList *cuts)
{
    AccessSource source(accessFile, QStringLiteral("HomeAd"), QString());
    ImportPlan plan(source);
    plan.scan(0);
    if (!plan.problems().isEmpty())
        throw VarnelError(plan.problems().first().where + ": " + plan.problems().first().message);
    if (QFileInfo::exists(target))
        throw VarnelError(QCoreApplication::translate(
                              "Exchange", "%1 already exists; the converted book needs a new name")
                              .arg(QFileInfo(target).absoluteFilePath()));
    const QString blank = ProgramFolder::file(QStringLiteral("NewFile.vdf"));
    CopyBook(blank, target);
    try {
        AdoConnection book;
        book.setConnectionString(AdoConnection::connectionStringFor(target));
        book.open();
        const qint64 n = plan.apply(book);
        book.close();
        if (cuts)
            for (const ImportNote &c : plan.cuts())
                *cuts << c.where + ": " + c.message;
        return n;
    } catch (...) {
        QFile::remove(target);
        throw;
    }
}
