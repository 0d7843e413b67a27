/*
 * Reads a date typed as three numbers, returning an invalid QDate for anything else. One pattern
 * splits the text; a four-digit first number fixes year-month-day, otherwise the locale's
 * short-date format decides whether day or month comes first.
 */
#include "platform/DateText.h"

#include <QRegularExpression>

QDate DateText::readNumeric(const QString &text, const QLocale &locale)
{
    // The "\2" back-reference makes both separators the same, so "5/3/70" matches but "5/3.70"
    // does not.
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,4})\\s*([./-]|\\s)\\s*(\\d{1,2})\\s*\\2\\s*(\\d{1,4})\\.?$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const QString first = m.captured(1), last = m.captured(4);
    const int middle = m.captured(3).toInt();
    if (first.size() == 4) // year first
        return last.size() <= 2 ? QDate(first.toInt(), middle, last.toInt()) : QDate();
    if (first.size() > 2 || (last.size() != 2 && last.size() != 4))
        return {};
    // The order of the locale's short dates, from where its day and month stand.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype d = format.indexOf(QLatin1Char('d')), mo = format.indexOf(QLatin1Char('M'));
    const bool monthFirst = mo >= 0 && d >= 0 && mo < d;
    const int day = monthFirst ? middle : first.toInt();
    const int month = monthFirst ? first.toInt() : middle;
    int year = last.toInt();
    // With the current year 2024, "70" becomes 2070, which is after 2024, so 1970; "24" stays
    // 2024.
    if (last.size() == 2) {
        const int now = QDate::currentDate().year();
        year += now / 100 * 100;
        if (year > now)
            year -= 100;
    }
    return QDate(year, month, day);
}
