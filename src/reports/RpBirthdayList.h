#pragma once

#include "reports/ReportDataSet.h"
#include "reports/RpHolder.h"
#include "store/Birthdays.h"

#include <QObject>
#include <functional>
#include <memory>

class TReport;

// The birthdays of a year as the Birthday List prints them: by month, then
// day, then name, one row a person, with the age reached. The people are read
// afresh each time a run begins, from what the grid shows.
class BirthdayListData : public QObject, public ReportDataSet
{
    Q_OBJECT
public:
    using Source = std::function<QVector<Birthdays::Person>()>;
    // year 0: the year of the day the run begins.
    explicit BirthdayListData(Source source, int year = 0, QObject *parent = nullptr);
    // The people of a data set who have a birthday: the main query's rows
    // as they are now, or any other data set's rows as it shows them.
    static QVector<Birthdays::Person> peopleOf(ReportDataSet *data);

    // The year the last run printed.
    int year() const { return m_year; }

    QString name() const override { return QStringLiteral("Birthdays"); }
    bool isActive() const override { return true; }
    int recordCount() const override;
    void first() override;
    void next() override;
    bool eof() const override { return m_eof; }
    // Month (its name), Day (weekday and day), Name, Age, Born (the date of
    // birth, short form), and Title ("Birthday List 2027") on every row.
    bool hasField(const QString &fieldName) const override;
    QString displayText(const QString &fieldName) const override;
    void disableControls() override {}
    void enableControls() override {}

private:
    void read() const;
    Source m_source;
    int m_askedYear;
    mutable int m_year = 0;
    mutable QVector<Birthdays::Date> m_rows;
    mutable bool m_read = false;
    int m_at = 0;
    bool m_eof = true;
};

namespace RpBirthdayList {
// A4 portrait: the year's title, a heading for each month, a line a person.
void buildLayout(TReport &report);
std::unique_ptr<TReport> makeReport(ReportDataSet *data);
} // namespace RpBirthdayList

// The Birthday List's holder.
class TfmRpBirthdays : public TfmReportHolder
{
    Q_OBJECT
public:
    explicit TfmRpBirthdays(ReportDataSet *data, QWidget *parent = nullptr);
};
