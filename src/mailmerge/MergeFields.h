#pragma once

#include "reports/AddressFormat.h"
#include "reports/ReportDataSet.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The fields a letter may hold and what each prints for one person.
//
// A field is named in a letter as the program names its fields ("Town"), as
// word processors and exports name them ("City", "First_Name",
// "Email_Address": the column titles every import knows), or as one of the
// letter's own: the full name, the address block, the salutation and today's
// date. Any other name is unknown: it prints as «Name», never as nothing.
namespace MergeFields {

enum class Special
{
    None,
    FullName,
    AddressBlock,
    Salutation,
    Date
};

struct Field
{
    int record = -1; // a stored field of the address record, by AddressFields index
    Special special = Special::None;
    bool known() const { return record >= 0 || special != Special::None; }
};

Field resolve(const QString &name);

// What Insert > Field offers, in its order: the name shown and stored in the
// letter, and the keyword it is written with ("MERGEFIELD", or "DATE").
struct Offer
{
    QString name;
    QString kind;
};
const QList<Offer> &offered();

// One person's values, taken from the current row of a data set when a letter
// begins: the merge reads them later, when the row has moved on. Behind the
// data set interface, so that the report's expressions read them too.
class Person : public ReportDataSet
{
public:
    Person() = default;
    // row == nullptr: the page of an empty selection, every field empty.
    explicit Person(const ReportDataSet *row);
    // The stored fields' display texts, in their order.
    explicit Person(QStringList values) : m_values(std::move(values)) {}

    QString name() const override { return QStringLiteral("HomeQuery"); }
    bool isActive() const override { return true; }
    int recordCount() const override { return 1; }
    void first() override {}
    void next() override {}
    bool eof() const override { return false; }
    bool hasField(const QString &fieldName) const override;
    QString displayText(const QString &fieldName) const override;
    void disableControls() override {}
    void enableControls() override {}

    // A whole line of values, to tell people apart.
    QString key() const;

private:
    QStringList m_values; // by AddressFields index of the stored fields
};

// The lines of the person's address as the merged letter prints them at its
// top, without the lines that come out blank. The one place that says what
// an address is made of for a letter. With a style in the country's form,
// the lines of the address block field in the country's form instead.
QStringList addressLines(const ReportDataSet *row, const AddressStyle *style = nullptr);
// The expression lines of the address block (the report's own language).
const QStringList &addressBlockExpressions();

// The salutation line of a letter.
struct Greeting
{
    enum Form
    {
        FullName,  // "Dear Firstname Surname,"
        FirstName, // "Dear Firstname,"
        OwnLine    // a line of the user's own, with «Field»s
    };
    Form form = FullName;
    QString ownLine;
    // Used when the fields the line is made of are all empty; none when empty.
    QString noNameLine;
    // How the «Address Block» field writes the address: as the letter's top
    // does, unless the user asked for each country's own form (kept with the
    // address format, not with the salutation).
    AddressStyle address{false, QString()};

    static Greeting standard();
    // From and to the settings file.
    static Greeting fromSettings();
    void save() const;

    // The whole line for the person.
    QString lineFor(const ReportDataSet *row) const;
    // Whether the letter's top prints "Dear" and the name apart, as the
    // merged letter always has: the full-name form for a person with a name.
    bool standardLayout(const ReportDataSet *row) const;
    bool operator==(const Greeting &o) const
    {
        return form == o.form && ownLine == o.ownLine && noNameLine == o.noNameLine;
    }
};

// What a field prints for the person: several lines for the address block,
// joined by line separators; «Name» for a name that is unknown.
QString valueOf(const QString &name, const ReportDataSet *row, const Greeting &greeting);

// The text with each «Name» replaced by the field's value.
QString fillIn(const QString &text, const ReportDataSet *row, const Greeting &greeting,
               bool *allEmpty = nullptr);

// A file name for the person from a pattern of «Field»s, safe on every file
// system: no separators or characters Windows forbids, no leading dot.
QString fileNameFor(const QString &pattern, const ReportDataSet *row, const Greeting &greeting);

} // namespace MergeFields
