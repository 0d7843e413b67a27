#pragma once

#include "reports/Report.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QTextDocument;
class ReportDataSet;

// The layouts a program without windows can run by name (varnel-print). Each
// layout of the reports adds one line to the table in ReportLayouts.cpp; a
// layout made elsewhere (the merged letters) is added by its own folder.
struct ReportLayoutEntry
{
    QString name;        // as typed on the command line, e.g. "phone-list"
    QString description; // one line for the usage text
    std::function<std::unique_ptr<TReport>(ReportDataSet *data)> make;
    // Gives the layout's address text another font; empty for the layouts
    // whose fonts are fixed.
    std::function<void(TReport &report, const FontValue &font)> setFont = {};
    // Set instead of make for a layout that prints a letter body (--body); the
    // document must outlive the report's run.
    std::function<std::unique_ptr<TReport>(ReportDataSet *data, QTextDocument *body)> makeWithBody =
        nullptr;

    bool takesBody() const { return bool(makeWithBody); }
};

namespace ReportLayouts {
// The layouts of the reports themselves.
std::vector<ReportLayoutEntry> builtIn();
// Those, then every layout added, in the order they were added.
const std::vector<ReportLayoutEntry> &all();
// Adds a layout after the others; a name already there is kept as it is.
void add(ReportLayoutEntry entry);
// nullptr when no layout has that name.
const ReportLayoutEntry *find(const QString &name);
} // namespace ReportLayouts
