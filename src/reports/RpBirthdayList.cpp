/*
 * Supplies the Birthday List report: a data set that turns people with a birth date into one row
 * per birthday of a year, and the layout that prints those rows. peopleOf collects the people,
 * either from the main query's rows or by walking any other data set. read() asks the source for
 * them afresh and appends Birthdays::ofMonth for months 1 to 12, so rows come month by month.
 * recordCount reads only if nothing was read yet, first() always reads again, and next/eof walk
 * the rows by m_at. displayText maps six field names, found case-insensitively, onto the current
 * row.
 */
#include "reports/RpBirthdayList.h"

#include "platform/VarnelError.h"
#include "reports/BookQueryDataSet.h"
#include "store/AddressFields.h"
#include "store/BookQuery.h"
#include "reports/LayoutFont.h"
#include "reports/LayoutParts.h"
#include "reports/Report.h"
#include "reports/ReportBands.h"
#include "reports/ReportControls.h"

#include <QCoreApplication>
#include <QLocale>

// The source is moved in and only called from read(); a year of 0 or less is resolved to a real
// year at each read.
BirthdayListData::BirthdayListData(Source source, int year, QObject *parent)
    : QObject(parent), m_source(std::move(source)), m_askedYear(year)
{
}

QVector<Birthdays::Person> BirthdayListData::peopleOf(ReportDataSet *data)
{
    QVector<Birthdays::Person> people;
    using namespace AddressFields;
    // Joins the first, middle and surname parts with single blanks and skips parts that are blank
    // after trimming, so " Ann ", "", "Lee" gives "Ann Lee". The lambda it is given maps a field
    // index to that field's text, which lets both paths below share the join.
    const auto nameOf = [](const std::function<QString(int)> &text) {
        QStringList name;
        for (int f : {Firstname, Midname, Surname})
            if (const QString part = text(f).trimmed(); !part.isEmpty())
                name << part;
        return name.join(QLatin1Char(' '));
    };
    // For the main query each person's key is keyOf(row); rows whose Birthday is not a valid date
    // are left out. A null query makes the loop stop at once, giving an empty list.
    if (auto *main = dynamic_cast<BookQueryDataSet *>(data)) {
        // The query's own rows, not the data set's cursor: a run of another
        // report may be using that.
        BookQuery *query = main->query();
        for (int row = 0; query && row < query->recordCount(); ++row) {
            const QDate born = query->value(row, Birthday).toDate();
            if (born.isValid())
                people.append({query->keyOf(row),
                               nameOf([&](int f) { return query->displayText(row, f); }), born});
        }
        return people;
    }
    // A null or inactive data set gives no people, so the list prints with no rows.
    if (!data || !data->isActive())
        return people;
    // n counts every row walked, skipped ones too, so a person's key is the row's place in the
    // walk.
    qint64 n = 0;
    for (data->first(); !data->eof(); data->next(), ++n) {
        // The date as shown, in the user's form (or ISO, as stored).
        const QString shown = data->displayText(QStringLiteral("Birthday"));
        // The first ten characters are tried as an ISO date, so "1990-05-17 00:00" gives 17 May
        // 1990; text in the user's form fails that and goes whole through parseDateTime. Only the
        // date's validity decides whether the row counts.
        QDate born = QDate::fromString(shown.left(10), Qt::ISODate);
        bool ok = false;
        if (!born.isValid() && !shown.isEmpty())
            born = BookQuery::parseDateTime(shown, &ok).date();
        if (born.isValid())
            people.append({n, nameOf([&](int f) { return data->displayText(all().at(f).name); }),
                           born});
    }
    return people;
}

void BirthdayListData::read() const
{
    // Resolved at every read, so a run that begins on a new year's first day lists that year.
    m_year = m_askedYear > 0 ? m_askedYear : QDate::currentDate().year();
    // With no source there are no people and so no rows.
    const QVector<Birthdays::Person> people = m_source ? m_source() : QVector<Birthdays::Person>();
    m_rows.clear();
    // Appending month by month keeps each month's rows together, which the layout's group on
    // Birthdays.Month relies on to print one heading per month.
    for (int month = 1; month <= 12; ++month)
        m_rows += Birthdays::ofMonth(people, month, m_year);
    // Marks the rows as read so recordCount and displayText do not read again until the next
    // first().
    m_read = true;
}

int BirthdayListData::recordCount() const
{
    // A count asked for before any run reads once, so it matches what the run will print.
    if (!m_read)
        read();
    return int(m_rows.size());
}

void BirthdayListData::first()
{
    // Reads again on every call, so each run starts from the source's current people; an empty
    // list is at its end at once.
    read();
    m_at = 0;
    m_eof = m_rows.isEmpty();
}

void BirthdayListData::next()
{
    // At the last row m_at stays put and only eof is set, so displayText after the end still shows
    // the last row and never reads past it.
    if (m_at + 1 < m_rows.size())
        ++m_at;
    else
        m_eof = true;
}

namespace {
// The order is the field number displayText switches on: 0 Month, 1 Day, 2 Name, 3 Age, 4 Born, 5
// Title.
const QStringList &fieldNames()
{
    static const QStringList names{QStringLiteral("Month"), QStringLiteral("Day"),
                                   QStringLiteral("Name"),  QStringLiteral("Age"),
                                   QStringLiteral("Born"),  QStringLiteral("Title")};
    return names;
}
} // namespace

bool BirthdayListData::hasField(const QString &fieldName) const
{
    return fieldNames().contains(fieldName, Qt::CaseInsensitive);
}

QString BirthdayListData::displayText(const QString &fieldName) const
{
    int field = -1;
    // The first name equal to fieldName ignoring case gives the field; "month" finds Month as 0.
    for (int i = 0; i < fieldNames().size() && field < 0; ++i)
        if (fieldNames().at(i).compare(fieldName, Qt::CaseInsensitive) == 0)
            field = i;
    // An unknown field name throws before anything is read.
    if (field < 0)
        throw VarnelError(QCoreApplication::translate("BirthdayList", "Birthdays: Field '%1' not found")
                              .arg(fieldName));
    if (!m_read)
        read();
    // Title needs no row, so it is filled even when the list is empty and the report prints only
    // its title.
    if (field == 5)
        return QCoreApplication::translate("BirthdayList", "Birthday List %1").arg(m_year);
    // With no rows every per-row field is empty text.
    if (m_rows.isEmpty())
        return QString();
    const Birthdays::Date &d = m_rows.at(m_at);
    const QLocale locale;
    switch (field) {
    case 0:
        // The standalone form of the month name in the default locale, such as "May" in English.
        return locale.standaloneMonthName(d.day.month());
    case 1:
        // Weekday and day of the month of the birthday in the year printed, such as "Tue 17".
        return locale.toString(d.day, QStringLiteral("ddd d"));
    case 2:
        return d.name;
    case 3:
        return QString::number(d.age);
    default:
        // Field 4, the date of birth, in the locale's short date form.
        return locale.toString(d.born, QLocale::ShortFormat);
    }
}

namespace {

using LayoutParts::place;

// A column heading: a label at the band's top with the height shared by all headings, its caption
// and alignment.
void heading(TRpCustomBand *band, const char *name, const QString &caption, qreal left,
             qreal width, TAlignment alignment = taLeftJustify)
{
    auto *l = place<TRpLabel>(band, name, left, 0, width, 4.498);
    l->setCaption(caption);
    l->setAlignment(alignment);
}

// A detail cell: a data text at 1.058 from the band's top, bound to one of this data set's field
// names.
void field(TRpCustomBand *band, const char *name, const char *dataField, qreal left, qreal width,
           TAlignment alignment = taLeftJustify)
{
    auto *t = place<TRpDBText>(band, name, left, 1.058, width, 4.498);
    t->setDataField(QString::fromLatin1(dataField));
    t->setAlignment(alignment);
}

} // namespace

// Each column heading below has the same left edge and width as its detail field (Day 4/20, Name
// 26/100, Age 128/16 right-aligned, Born 150/30), so the columns line up.
void RpBirthdayList::buildLayout(TReport &report)
{
    report.setObjectName(QStringLiteral("rpBirthdayList"));
    TRpPage &page = report.page();
    page.Orientation = QPageLayout::Portrait;
    page.TopMargin = page.BottomMargin = page.LeftMargin = page.RightMargin = 15;
    page.Columns = 1;
    page.ColumnSpace = 0;
    report.setFont(arial(9));
    report.setOptions(FirstPageHeader | LastPageFooter);
    // Printing even with no rows still gives a page with the year's title.
    report.setPrintIfEmpty(true);
    report.setReportTitle(QCoreApplication::translate("BirthdayList", "Birthday List"));

    TRpBand *title = report.addBand(rbTitle, 9);
    title->setName(QStringLiteral("TitleBand1"));
    // The title is a data field, so it shows "Birthday List" with the year that read() resolved.
    auto *caption = place<TRpDBText>(title, "RpDBText5", 0, 0.5, 180, 6.5);
    caption->setDataField(QStringLiteral("Title"));
    caption->setFont(arial(14, true));
    caption->setAlignment(taCenter);
    caption->setAlignToBand(true);

    TRpBand *columns = report.addBand(rbColumnHeader, 5.821);
    columns->setName(QStringLiteral("ColumnHeaderBand1"));
    columns->setFont(arial(10, true));
    heading(columns, "RpLabel1", QCoreApplication::translate("BirthdayList", "Day"), 4, 20);
    heading(columns, "RpLabel2", QCoreApplication::translate("BirthdayList", "Name"), 26, 100);
    heading(columns, "RpLabel3", QCoreApplication::translate("BirthdayList", "Age"), 128, 16,
            taRightJustify);
    heading(columns, "RpLabel4", QCoreApplication::translate("BirthdayList", "Born"), 150, 30);

    // The group heading shows the month name and breaks whenever Birthdays.Month changes between
    // rows.
    TRpGroup *group = report.addGroup(QStringLiteral("Birthdays.Month"), 7);
    group->setName(QStringLiteral("RpGroup1"));
    auto *month = place<TRpExpr>(group, "RpExpr1", 0, 1.5, 80, 5);
    month->setExpression(QStringLiteral("Birthdays.Month"));
    month->setFont(arial(11, true));

    TRpBand *detail = report.addBand(rbDetail, 6.615);
    detail->setName(QStringLiteral("DetailBand1"));
    // A rule along each detail line's top separates one person from the next.
    detail->frame().DrawTop = true;
    detail->frame().Width = 1;
    field(detail, "RpDBText1", "Day", 4, 20);
    field(detail, "RpDBText2", "Name", 26, 100);
    field(detail, "RpDBText3", "Age", 128, 16, taRightJustify);
    field(detail, "RpDBText4", "Born", 150, 30);

    LayoutParts::pageNumberFooter(report, QCoreApplication::translate("BirthdayList", "Page "));

    report.setTextFence(&TRpCustomLabel::printableArea);
}

std::unique_ptr<TReport> RpBirthdayList::makeReport(ReportDataSet *data)
{
    auto report = std::make_unique<TReport>();
    buildLayout(*report);
    // The list's own rows, made from the data set's people; owned by the report.
    auto *list = new BirthdayListData([data] { return BirthdayListData::peopleOf(data); }, 0,
                                      report.get());
    report->setDataSet(list);
    return report;
}

// The holder lays out the same report and gives it the data set it is passed as it stands.
TfmRpBirthdays::TfmRpBirthdays(ReportDataSet *data, QWidget *parent)
    : TfmReportHolder("fmRpBirthdays", &RpBirthdayList::buildLayout, data, parent)
{
}
