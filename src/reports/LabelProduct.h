#pragma once

#include "platform/FontValue.h"
#include "reports/AddressFormat.h"
#include "reports/Report.h"

#include <memory>

class ReportDataSet;
class TRpExprMemo;
struct LabelTemplate;

// How a label product is printed: where the first free label of a partly
// used sheet is, how many labels each person gets, and whether every label's
// outline is drawn, for a test print on plain paper.
struct LabelPrintOptions
{
    int firstLabel = 1; // from 1, in the order the sheet is filled
    int copies = 1;     // 1 to 99
    bool outline = false;
    AddressStyle address;
};

namespace LabelProducts {
constexpr int kMaxCopies = 99;

// The address labels of a product of the label library, on its own paper,
// each address exactly where the template puts its label, inside its markup
// margin. The address memo is RpExprMemo1, as on the built-in sheets.
std::unique_ptr<TReport> make(const LabelTemplate &product, ReportDataSet *data,
                              const LabelPrintOptions &options = {});
void buildLayout(TReport &report, const LabelTemplate &product,
                 const LabelPrintOptions &options = {});
// The font the address prints in until the user chooses another.
FontValue defaultFont();
} // namespace LabelProducts
