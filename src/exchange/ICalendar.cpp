/*
 * Writes birthdays as iCalendar text. escaped turns text into an iCalendar value, and appendLine
 * folds each content line and ends it in CRLF. birthdays then emits the calendar header, one
 * yearly all-day event per person with a valid date, and the closing line, in that order.
 */
#include "exchange/ICalendar.h"

#include <QCoreApplication>
#include <QDateTime>

namespace ICalendar {

QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Backslash, semicolon, comma and newline each get a backslash. Carriage returns are dropped,
    // so CRLF text becomes a single \n.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case ';':
            out += QLatin1String("\\;");
            break;
        case ',':
            out += QLatin1String("\\,");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            break;
        default:
            out += c;
        }
    }
    return out;
}

namespace {

// One content line, folded so that no line is longer than 75 bytes and no
// UTF-8 sequence is cut.
void appendLine(QByteArray &out, const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    qsizetype start = 0;
    int room = 75;
    // A 100-byte ASCII line becomes 75 bytes, then CRLF and a blank, then the other 25; after the
    // first piece only 74 bytes fit.
    while (bytes.size() - start > room) {
        qsizetype cut = start + room;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back until it
        // sits before a character's first byte.
        while (cut > start && (quint8(bytes.at(cut)) & 0xC0) == 0x80)
            --cut; // back to the first byte of a character
        out += bytes.mid(start, cut - start);
        out += "\r\n ";
        start = cut;
        room = 74; // the blank that begins a continued line counts
    }
    out += bytes.mid(start);
    out += "\r\n";
}

} // namespace

QByteArray birthdays(const QVector<Birthday> &people, const QDateTime &stamp)
{
    QByteArray out;
    appendLine(out, QStringLiteral("BEGIN:VCALENDAR"));
    appendLine(out, QStringLiteral("VERSION:2.0"));
    appendLine(out, QStringLiteral("PRODID:-//Varnel//Varnel 3//EN"));
    appendLine(out, QStringLiteral("CALSCALE:GREGORIAN"));
    // One DTSTAMP, in UTC, is shared by every event in the file.
    const QString dtstamp = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (const Birthday &p : people) {
        // People without a valid date get no event.
        if (!p.born.isValid())
            continue;
        const bool leapDay = p.born.month() == 2 && p.born.day() == 29;
        appendLine(out, QStringLiteral("BEGIN:VEVENT"));
        // The event's UID is the person's UID with "-birthday" after it, escaped like any other
        // text value.
        appendLine(out, QStringLiteral("UID:") + escaped(p.uid) + QStringLiteral("-birthday"));
        appendLine(out, QStringLiteral("DTSTAMP:") + dtstamp);
        appendLine(out, QStringLiteral("DTSTART;VALUE=DATE:") + p.born.toString(QStringLiteral("yyyyMMdd")));
        appendLine(out, leapDay ? QStringLiteral("RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1")
                                : QStringLiteral("RRULE:FREQ=YEARLY"));
        appendLine(out, QStringLiteral("SUMMARY:") +
                            escaped(QCoreApplication::translate("ICalendar", "Birthday: %1").arg(p.name)));
        appendLine(out, QStringLiteral("CATEGORIES:") +
                            escaped(QCoreApplication::translate("ICalendar", "Birthday")));
        appendLine(out, QStringLiteral("TRANSP:TRANSPARENT"));
        appendLine(out, QStringLiteral("END:VEVENT"));
    }
    appendLine(out, QStringLiteral("END:VCALENDAR"));
    return out;
}

} // namespace ICalendar
