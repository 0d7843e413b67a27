#pragma once

#include "mailmerge/MergeFields.h"

#include <QStringList>
#include <memory>

class QTextDocument;

// A letter with merge fields, filled in for one person.
namespace MergedLetter {

bool hasFields(const QTextDocument &letter);
// The names of the letter's fields that name nothing the merge knows, each
// once, in the order they first stand.
QStringList unknownFields(const QTextDocument &letter);

// The letter for one person: each field replaced by its value, in the
// field's own font and style. A field that comes out empty leaves no double
// blank (nor a blank before a comma or full stop), and a paragraph that held
// only fields, all empty, is left out.
std::unique_ptr<QTextDocument> fill(const QTextDocument &letter, const ReportDataSet *row,
                                    const MergeFields::Greeting &greeting);

} // namespace MergedLetter
