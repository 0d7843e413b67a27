/*
 * Turns dates written in many ways into the book's stored form, and carries an import from its
 * input to the book in two passes. scan() reads the source once, fits each record to the field
 * lengths with fit(), notes its match against the book index when matchAgainst() came first, and
 * spools the record to a temporary file as length-prefixed UTF-8. apply() then writes every record
 * inside one transaction. It unpacks the spool through unpack() and take(), or reads the source
 * again when the spool could not be written. The index's changes are put back when apply() is
 * stopped by its progress callback or throws.
 */
#include "exchange/ImportPlan.h"

#include "platform/VarnelError.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QStringEncoder>

namespace {
// Caps the cut notes kept for showing; m_cutCount still counts every cut, so the list can be
// shorter than the count.
constexpr int kMostNotesShown = 1000;
}

namespace {
// One to four digits, a dot, slash or dash, one or two digits, the same separator again through
// the \2 back reference, then one to four digits: "03/04/1970" gives 03, /, 04, 1970, while
// "03/04-1970" does not match.
const QRegularExpression &numericDate()
{
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,4})([./-])(\\d{1,2})\\2(\\d{1,4})$"));
    return re;
}
} // namespace

// What one date says about the order its file writes dates in. It counts only when the first part
// has one or two digits, the separator is not a dot, and exactly one of the first two numbers
// exceeds 12: "25/12/1970" gives DayFirst, "12/25/1970" MonthFirst, "03/04/1970" Unknown.
BookDates::Order BookDates::evidence(const QString &text)
{
    const QRegularExpressionMatch m = numericDate().match(text.trimmed());
    if (!m.hasMatch() || m.captured(1).size() > 2 || m.captured(2) == QLatin1String("."))
        return Order::Unknown;
    const int a = m.captured(1).toInt(), b = m.captured(3).toInt();
    if (a > 12 && b <= 12)
        return Order::DayFirst;
    if (b > 12 && a <= 12)
        return Order::MonthFirst;
    return Order::Unknown;
}

BookDates::Order BookDates::localeOrder()
{
    // Month first when the locale's short format has an M before its first d, or an M and no d at
    // all; every other format, including one without any M, counts as day first. "M/d/yy" gives
    // MonthFirst, "dd.MM.yy" DayFirst.
    const QString f = QLocale().dateFormat(QLocale::ShortFormat);
    const qsizetype d = f.indexOf('d'), m = f.indexOf('M');
    return m >= 0 && (d < 0 || m < d) ? Order::MonthFirst : Order::DayFirst;
}

QString BookDates::toStored(const QString &text, bool *noYear, Order order)
{
    // The flag is cleared first, so a caller sees true only for a yearless ISO date.
    if (noYear)
        *noYear = false;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QString();
    // The stored form itself, the commonest by far, without a pattern.
    if (t.size() == 10 && t.at(4) == '-' && t.at(7) == '-') {
        // Each digit gives its value and anything else gives -100, so a stray letter drives the
        // year to zero or below, or the month or day out of range, and the patterns below decide
        // instead; "0000-03-04" is not taken here either.
        int n[8], k = 0;
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
            n[k++] = t.at(i).isDigit() ? t.at(i).digitValue() : -100;
        const int y = n[0] * 1000 + n[1] * 100 + n[2] * 10 + n[3], m = n[4] * 10 + n[5], d = n[6] * 10 + n[7];
        if (y > 0 && QDate::isValid(y, m, d))
            return t;
    }
    // ISO 8601 in its basic or extended form: a four-digit year or "--" for none, then month and
    // day, then optionally a time after T or a space, with optional seconds. Fractions and a Z or
    // offset are matched but do not change the time kept: "19700304T1230" gives "1970-03-04
    // 12:30:00".
    static const QRegularExpression re(QStringLiteral(
        "^(\\d{4}|--)-?(\\d{2})-?(\\d{2})(?:[T ](\\d{2}):?(\\d{2})(?::?(\\d{2}))?(?:[.,]\\d+)?"
        "(Z|[+-]\\d{2}:?\\d{2})?)?$"));
    const QRegularExpressionMatch m = re.match(t);
    if (m.hasMatch()) {
        // A vCard-style "--0304" has a month and day but no year; nothing is returned for it, and
        // noYear tells the caller why.
        if (m.captured(1) == QLatin1String("--")) {
            if (noYear)
                *noYear = true;
            return QString();
        }
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (!d.isValid())
            return QString();
        // Absent time parts capture as empty, and toInt() gives 0 for them, so a date alone makes
        // midnight and is stored as the date only, as "1970-03-04T00:00" is.
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (!time.isValid())
            return QString();
        if (time == QTime(0, 0))
            return d.toString(Qt::ISODate);
        return d.toString(Qt::ISODate) + ' ' + time.toString(QStringLiteral("HH:mm:ss"));
    }
    // Numeric dates with separators. A four-digit first part reads as year-month-day; otherwise
    // the last part is the year and must have two or four digits, so "3/4/197" gives nothing.
    const QRegularExpressionMatch n = numericDate().match(t);
    if (n.hasMatch()) {
        int year, month, day;
        const QString y1 = n.captured(1), y3 = n.captured(4);
        if (y1.size() > 2) { // y-m-d
            if (y1.size() != 4)
                return QString();
            year = y1.toInt();
            month = n.captured(3).toInt();
            day = y3.toInt();
        } else {
            if (y3.size() != 2 && y3.size() != 4)
                return QString();
            const int a = y1.toInt(), b = n.captured(3).toInt();
            // A dot means day first; otherwise the order given is used, or the locale's when it is
            // Unknown. A first number over 12 can only be a day, and a second over 12 makes the
            // first the month: with MonthFirst, "25/04/1970" is still 25 April and "03/04/1970" is
            // 4 March.
            bool dayFirst = n.captured(2) == QLatin1String(".") ||
                            (order == Order::Unknown ? localeOrder() : order) == Order::DayFirst;
            if (a > 12)
                dayFirst = true;
            else if (b > 12)
                dayFirst = false;
            day = dayFirst ? a : b;
            month = dayFirst ? b : a;
            year = y3.toInt();
            if (y3.size() == 2) {
                // A birthday lies in the past: 24 is 1924 in 2023, 2024 in 2025.
                const int now = QDate::currentDate().year();
                year += 2000;
                if (year > now)
                    year -= 100;
            }
        }
        // QDate rejects impossible days, so "31/02/1970" gives an empty result rather than a
        // shifted date.
        const QDate d(year, month, day);
        return d.isValid() ? d.toString(Qt::ISODate) : QString();
    }
    // The user's own way of writing dates, as typed into the program.
    bool ok = false;
    // Last comes the program's own date parsing; a text it cannot read gives an empty result.
    const QDateTime dt = BookQuery::parseDateTime(t, &ok);
    if (!ok || !dt.isValid())
        return QString();
    // A midnight time stores the date alone, as in the ISO branch above.
    if (dt.time() == QTime(0, 0))
        return dt.date().toString(Qt::ISODate);
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Only a reference to the source is held, so the source must outlive the plan; scan() and apply()
// both rewind it.
ImportPlan::ImportPlan(RecordSource &source) : m_source(source) {}

QString ImportPlan::compactNumber(const QString &number)
{
    // The first step removes a "(0)" only where it follows a leading + and country code, with
    // blanks, dots or dashes between; elsewhere only the brackets go, so "(030) 123" becomes
    // "030123".
    QString t = number.trimmed();
    static const QRegularExpression zero(QStringLiteral("^(\\+\\d{1,4})[\\s.-]*\\(0\\)"));
    t.replace(zero, QStringLiteral("\\1"));
    QString out;
    out.reserve(t.size());
    for (const QChar c : t)
        if (!c.isSpace() && c != '(' && c != ')' && c != '.' && c != '-' && c != '/')
            out += c;
    return out;
}

void ImportPlan::fit(BookRecord &r, QStringList *cut)
{
    using namespace AddressFields;
    const QVector<FieldDef> &fields = AddressFields::stored();
    // The record's extra lines are taken first, so in Notes they come before the lines for cut
    // values, which follow in field order.
    QStringList lines = r.extra;
    r.extra.clear();
    for (int i = 0; i < fields.size(); ++i) {
        QString &v = r[i];
        if (i == Notes) {
            // Notes keeps its breaks, but as LF only. CR LF is replaced before lone CRs, so each
            // CR LF gives one break, not two.
            if (v.contains('\r')) {
                v.replace(QLatin1String("\r\n"), QLatin1String("\n"));
                v.replace('\r', '\n');
            }
            continue;
        }
        // Only Notes holds line breaks.
        const QChar *d = v.constData();
        const QChar *const e = d + v.size();
        // A plain scan for a break, so the common single-line value costs no copy.
        while (d != e && *d != '\n' && *d != '\r')
            ++d;
        if (d != e) {
            // A multi-line value becomes one line: each line is trimmed, empty ones are dropped,
            // and the rest are joined by ", ". "Main St 1\r\n\r\n Flat 2" gives "Main St 1, Flat
            // 2".
            QStringList parts = QString(v).replace('\r', '\n').split('\n', Qt::SkipEmptyParts);
            for (QString &p : parts)
                p = p.trimmed();
            parts.removeAll(QString());
            v = parts.join(QStringLiteral(", "));
        }
        const int size = fields.at(i).size;
        // A size of 0 or less sets no limit, and a value that fits is left as it is.
        if (size <= 0 || v.size() <= size)
            continue;
        // The whole value, after the joining above, goes to Notes under the field's name, and to
        // `cut` when the caller wants a report.
        const QString line = fields.at(i).name + QStringLiteral(": ") + v;
        if (i == Tel || i == Cell || i == WorkTel) {
            // A phone field never holds part of a number.
            const QString compact = compactNumber(v);
            // A number that fits once compacted replaces the value and is not reported as cut. One
            // that still does not fit leaves the field empty and lives only in Notes.
            if (compact.size() <= size) {
                v = compact;
                continue;
            }
            lines << line;
            if (cut)
                *cut << line;
            v.clear();
            continue;
        }
        // The cut keeps `size` UTF-16 units, or one fewer when the last would be the first half of
        // a surrogate pair. With size 30 and such a half at index 29, 29 units remain, so no pair
        // is split.
        int keep = size;
        if (v.at(keep - 1).isHighSurrogate())
            --keep;
        lines << line;
        if (cut)
            *cut << line;
        v.truncate(keep);
    }
    if (lines.isEmpty())
        return;
    QString &notes = r[AddressFields::Notes];
    // Notes gains a line break before the new lines unless it is empty or already ends with one.
    if (!notes.isEmpty() && !notes.endsWith('\n'))
        notes += '\n';
    notes += lines.join('\n');
}

ImportPlan::~ImportPlan() = default;

// Each record: its nineteen values as a length in bytes and the value in
// UTF-8, the form the book stores text in, so that writing converts nothing.
void ImportPlan::keep(const BookRecord &r)
{
    // The room reserved is an upper bound: a length word per value and three UTF-8 bytes per
    // UTF-16 unit, which also covers a surrogate pair's four bytes within its two units' six. The
    // array is cut back to the bytes used below.
    qsizetype size = qsizetype(sizeof(quint32)) + r.uid.size() * 3;
    for (const QString &v : r.f)
        size += qsizetype(sizeof(quint32)) + v.size() * 3; // at most
    qsizetype at = m_spoolBuffer.size();
    m_spoolBuffer.resize(at + size);
    char *d = m_spoolBuffer.data();
    // Stateless: a stray half of a surrogate pair stays in its own value.
    QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // Each value is encoded straight into the reserved room, and then its byte count goes, in
    // native byte order, into the four bytes before it; unpack() reads the same layout.
    const auto put = [&](const QString &v) {
        char *const start = d + at + sizeof(quint32);
        const quint32 n = quint32(utf8.appendToBuffer(start, v) - start);
        memcpy(d + at, &n, sizeof n);
        at += qsizetype(sizeof n) + n;
    };
    for (const QString &v : r.f)
        put(v);
    put(r.uid); // then the UID the file gave
    m_spoolBuffer.resize(at);
    // Once a mebibyte has gathered it is written out. A short write ends spooling for this scan,
    // and apply() then reads the input again instead.
    if (m_spoolBuffer.size() >= (1 << 20)) {
        if (m_spool->write(m_spoolBuffer) != m_spoolBuffer.size())
            m_spooled = false;
        m_spoolBuffer.resize(0);
    }
}

// Copies `size` bytes, which may span blocks, refilling the buffer with up to a mebibyte from the
// spool each time it runs out. It returns false when the spool ends or fails before all of them
// are copied.
bool ImportPlan::take(char *to, qsizetype size)
{
    while (size > 0) {
        if (m_spoolAt == m_spoolBuffer.size()) {
            m_spoolBuffer.resize(1 << 20);
            const qint64 got = m_spool->read(m_spoolBuffer.data(), m_spoolBuffer.size());
            m_spoolBuffer.resize(qMax<qint64>(got, 0));
            m_spoolAt = 0;
            if (got <= 0)
                return false;
        }
        const qsizetype n = qMin(size, m_spoolBuffer.size() - m_spoolAt);
        memcpy(to, m_spoolBuffer.constData() + m_spoolAt, size_t(n));
        m_spoolAt += n;
        to += n;
        size -= n;
    }
    return true;
}

bool ImportPlan::unpack(Packed &values)
{
    for (QByteArray &v : values) {
        // Straight from the block read when it holds the whole value, as it
        // nearly always does; take() reads the next block otherwise.
        quint32 n;
        // Each value is a four-byte length followed by that many bytes. Because apply() empties
        // the buffer first, its first call always goes through take(), which loads the first
        // block.
        if (m_spoolBuffer.size() - m_spoolAt >= qsizetype(sizeof n)) {
            memcpy(&n, m_spoolBuffer.constData() + m_spoolAt, sizeof n);
            m_spoolAt += qsizetype(sizeof n);
        } else if (!take(reinterpret_cast<char *>(&n), sizeof n)) {
            return false;
        }
        v.resize(qsizetype(n));
        // An empty value reads no bytes and stays an empty array, so the fast path in apply()
        // leaves its column null.
        if (n == 0)
            continue;
        if (m_spoolBuffer.size() - m_spoolAt >= qsizetype(n)) {
            memcpy(v.data(), m_spoolBuffer.constData() + m_spoolAt, n);
            m_spoolAt += qsizetype(n);
        } else if (!take(v.data(), qsizetype(n))) {
            return false;
        }
    }
    return true;
}

void ImportPlan::scan(int preview)
{
    // Everything from an earlier scan is reset and a fresh temporary file is opened, so scan() can
    // run again after the mapping changes. A file that will not open just turns spooling off.
    m_source.problems.clear();
    m_source.skipped.clear();
    m_source.rewind();
    m_count = 0;
    m_cutCount = 0;
    m_preview.clear();
    m_cuts.clear();
    m_spoolBuffer.clear();
    m_spool = std::make_unique<QTemporaryFile>();
    m_spooled = m_spool->open();
    m_matches.clear();
    BookRecord r;
    while (m_source.next(r)) {
        QStringList cut;
        fit(r, &cut);
        // Matches are noted in reading order, so the n-th person's match is the one apply() asks
        // for with the index n.
        if (m_book)
            m_matches.note(*m_book, r, [this] { return m_source.where(); });
        ++m_count;
        m_cutCount += cut.size();
        // Every cut is counted, but only the first kMostNotesShown are kept, each with the place
        // in the input it came from.
        for (const QString &c : cut)
            if (m_cuts.size() < kMostNotesShown)
                m_cuts << ImportNote{m_source.where(), c};
        if (m_preview.size() < preview)
            m_preview << r;
        if (m_spooled)
            keep(r);
        // The record is reset so the next one starts with no values or extra lines left from this
        // one.
        r = BookRecord();
    }
    m_skipped = m_source.skipped;
    // The last partial block is written and the file flushed; if either fails, spooling is off.
    // The buffer's memory is then given back before apply().
    if (m_spooled && !m_spoolBuffer.isEmpty())
        m_spooled = m_spool->write(m_spoolBuffer) == m_spoolBuffer.size();
    m_spoolBuffer = QByteArray();
    if (m_spooled)
        m_spooled = m_spool->flush();
}

// Must come before scan(), which notes matches only when an index is set. The index is shared, so
// the window can keep it across scans.
void ImportPlan::matchAgainst(std::shared_ptr<ImportMatch::BookIndex> book)
{
    m_book = std::move(book);
}

// An import undone: the book's records as they were before it.
void ImportPlan::forgetUpdates()
{
    // take() changes the index's rows as it updates records, so restoring them makes the index
    // agree with the book again after a rollback.
    m_updated = 0;
    if (m_book)
        m_matches.undo(*m_book);
}

qint64 ImportPlan::apply(BookConnection &book, const std::function<bool(qint64)> &progress)
{
    // Nothing is written while any part of the input was unreadable, and the refusal names the
    // first problem.
    if (!problems().isEmpty())
        throw VarnelError(QStringLiteral("%1: %2").arg(problems().first().where,
                                                       problems().first().message));
    const QStringList columns = AddressFields::storedNames();
    qint64 written = 0;
    try {
        BookConnection::Transaction transaction(book);
        // Where the spool could not be written (a full disk), the input is
        // read a second time.
        const bool reread = !m_spooled;
        // The problems are cleared before a reread, so any found now mean the input changed since
        // scan().
        if (reread) {
            m_source.problems.clear();
            m_source.rewind();
        } else {
            // The spool is read from its start. An empty buffer with m_spoolAt at 0 makes the
            // first unpack() load a block.
            m_spool->seek(0);
            m_spoolBuffer.resize(0);
            m_spoolAt = 0;
        }
        BookRecord r;
        Packed utf8;
        bool stopped = false;
        qint64 seen = 0;
        m_updated = 0;
        // insertRows() calls this for each row: it fills `values` and `uid` and returns true for a
        // row to insert, or false to end. The loop passes over the people the matches leave out or
        // update without returning.
        written = book.insertRows(columns, [&](QVector<QVariant> &values, QString &uid) {
            for (;;) {
                // Every 500 people read, progress gets the rows written so far. A false answer
                // stops the whole import, and the transaction is rolled back below.
                if (seen > 0 && seen % 500 == 0 && progress && !progress(written)) {
                    stopped = true;
                    return false;
                }
                if (!reread) {
                    // The values of the row before let go of the texts, so
                    // that unpack() fills them in the room they have.
                    for (QVariant &v : values)
                        v = QVariant();
                    // The scan's count ends the spool, so reading stops at m_count. A spool that
                    // ends early leaves seen short, which is caught after insertRows().
                    if (seen == m_count || !unpack(utf8))
                        return false;
                }
                if (!reread && !m_book) {
                    // Nothing to match: a file book takes the UTF-8 as it
                    // stands.
                    ++seen;
                    // The last slot holds the file's UID. Empty columns stay null because `values`
                    // were cleared above.
                    uid = QString::fromUtf8(utf8[AddressFields::StoredCount]);
                    for (int i = 0; i < columns.size(); ++i)
                        if (!utf8[size_t(i)].isEmpty())
                            values[i] = QVariant(utf8[size_t(i)]);
                    ++written;
                    return true;
                }
                r = BookRecord();
                // A reread record is fitted the same way as in scan(), so it agrees with what was
                // counted and matched; no cut report is wanted now.
                if (reread) {
                    if (!m_source.next(r))
                        return false;
                    fit(r, nullptr);
                } else {
                    for (int i = 0; i < AddressFields::StoredCount; ++i)
                        r[i] = QString::fromUtf8(utf8[size_t(i)]);
                    r.uid = QString::fromUtf8(utf8[AddressFields::StoredCount]);
                }
                // A person the book has already is left, or its record
                // updated, as the matches say.
                if (m_book && !m_matches.take(*m_book, book, seen++, r, uid, &m_updated))
                    continue;
                // Without an index, each person is added with the UID the file gave; with one,
                // take() has set `uid`, and seen was counted in its call.
                if (!m_book) {
                    ++seen;
                    uid = r.uid;
                }
                // Empty texts become null values, so an empty field is stored as null, never as an
                // empty string.
                for (int i = 0; i < columns.size(); ++i)
                    values[i] = r[i].isEmpty() ? QVariant() : QVariant(r[i]);
                ++written;
                return true;
            }
        });
        // A stop by progress undoes everything: the transaction is rolled back, the index
        // restored, and 0 returned.
        if (stopped) {
            transaction.rollback();
            forgetUpdates();
            return 0;
        }
        // New problems on a reread, or a count that differs from the scan's, mean the input
        // changed between reading and writing. The error names the part of where() before its
        // first comma, and the catch below restores the index.
        if (!m_source.problems.isEmpty() || seen != m_count)
            throw VarnelError(
                QCoreApplication::translate(
                    "ImportPlan", "%1 changed while it was being imported; nothing was added")
                    .arg(m_source.where().section(',', 0, 0)));
        // The index's changes are kept only once the commit has succeeded.
        transaction.commit();
        m_matches.keep();
    } catch (...) {
        forgetUpdates();
        throw;
    }
    // The buffer's last block is freed once the import is done.
    m_spoolBuffer = QByteArray();
    return written;
}
