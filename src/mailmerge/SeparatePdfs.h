#pragma once

#include "mailmerge/MailMergeRp.h"

#include <QPageLayout>
#include <QStringList>

struct PreparedReport;

// The merged letters as one PDF file per person, named from a pattern of
// fields.
namespace SeparatePdfs {

// "«Surname» «Firstname».pdf"
QString defaultPattern();

// One file name per person, in their order: the pattern filled in and made
// safe for file names; where two come out the same the later ones are
// numbered, "Able Ann (2).pdf", without regard to letter case.
QStringList fileNames(const QList<MergeFields::Person> &people, const QString &pattern,
                      const MergeFields::Greeting &greeting);

// Those of the names that are files in the folder already.
QStringList existing(const QString &folder, const QStringList &names);

// Writes the pages of a run, letter by letter, each into the folder under its
// name (names[i] for letters[i]). Throws VarnelError when a file cannot be
// written; the files written before it stay.
void write(const PreparedReport &pages, const QList<MergedLetterRun::Letter> &letters,
           const QString &folder, const QStringList &names,
           QPageLayout::Orientation orientation = QPageLayout::Portrait);

} // namespace SeparatePdfs
