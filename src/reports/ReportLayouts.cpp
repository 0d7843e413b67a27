/*
 * Keeps the process-wide table of named report layouts that all and find look up. The table starts
 * as a copy of builtIn(), made on first use. add appends further entries unless their name is
 * already there, so a built-in name cannot be replaced.
 */
#include "reports/ReportLayouts.h"

#include "reports/LabelSheet.h"
#include "reports/ReportControls.h"
#include "reports/RpA5Diary.h"
#include "reports/RpFilo2.h"
#include "reports/RpBirthdayList.h"
#include "reports/RpPhoneList.h"

namespace {

// The make lambda keeps a reference to sheet, so the sheet passed in must outlive the entry. The
// font setter changes only the address memo and does nothing when the report has none.
ReportLayoutEntry labels(const char *name, const char *description, const LabelSheet &sheet)
{
    return {QString::fromLatin1(name), QString::fromLatin1(description),
            [&sheet](ReportDataSet *data) { return LabelLayouts::make(sheet, data); },
            [](TReport &report, const FontValue &font) {
                if (TRpExprMemo *memo = LabelLayouts::addressMemo(report))
                    memo->setFont(font);
            }};
}

// The built-in layouts first, then those of the folders above in the order
// they were added.
std::vector<ReportLayoutEntry> &table()
{
    // A function-local static, filled once from builtIn() on the first call.
    static std::vector<ReportLayoutEntry> entries = ReportLayouts::builtIn();
    return entries;
}

} // namespace

std::vector<ReportLayoutEntry> ReportLayouts::builtIn()
{
    return {
        {QStringLiteral("phone-list"),
         QStringLiteral(QT_TRANSLATE_NOOP("ReportLayouts", "the phone list, one line per person")),
         &RpPhoneList::makeReport},
        {QStringLiteral("birthdays"),
         QStringLiteral(QT_TRANSLATE_NOOP("ReportLayouts",
                                          "the birthday list: by month and day, with the age reached")),
         &RpBirthdayList::makeReport},
        labels("labels-21",
               QT_TRANSLATE_NOOP("ReportLayouts", "address labels, 21 per A4 sheet (Avery L7160)"),
               LabelSheet::perSheet21()),
        labels("labels-16",
               QT_TRANSLATE_NOOP("ReportLayouts", "address labels, 16 per A4 sheet (Avery L7162)"),
               LabelSheet::perSheet16()),
        labels("labels-14", QT_TRANSLATE_NOOP("ReportLayouts", "address labels, 14 per A4 sheet"),
               LabelSheet::perSheet14()),
        {QStringLiteral("filofax"),
         QStringLiteral(
             QT_TRANSLATE_NOOP("ReportLayouts", "Filofax pages, 10 entries per A4 sheet")),
         &RpFilo2::makeReport},
        {QStringLiteral("a5-diary"),
         QStringLiteral(QT_TRANSLATE_NOOP("ReportLayouts",
                                          "A5 diary pages, 16 entries per A4 landscape sheet")),
         &A5DiaryLayout::makeReport},
    };
}

const std::vector<ReportLayoutEntry> &ReportLayouts::all()
{
    return table();
}

void ReportLayouts::add(ReportLayoutEntry entry)
{
    // Names are compared exactly, case included; an entry whose name is taken is dropped without
    // notice.
    if (!find(entry.name))
        table().push_back(std::move(entry));
}

// The pointer points into the vector and stays valid only until a later add makes the table grow.
const ReportLayoutEntry *ReportLayouts::find(const QString &name)
{
    for (const ReportLayoutEntry &e : all())
        if (e.name == name)
            return &e;
    return nullptr;
}
