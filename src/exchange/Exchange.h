#pragma once

#include "store/Selection.h"
#include "exchange/BookRecord.h"

#include <QStringList>
#include <memory>

class BookConnection;

// What the import and export commands share, whether run from a window or
// from varnel-book.
namespace Exchange {

// ICalendar is written only: the birthdays of the people exported.
enum class Format { VCard, Csv, Access, Ldif, ICalendar };

// From the name's ending, else from the first bytes; throws VarnelError.
Format formatOf(const QString &path);
Format formatNamed(const QString &name); // "vcard", "csv", "access", "ldif", "ics"
// Whether a file is a contact file (vCard, CSV or LDIF) rather than an
// address book, by its name's ending (.vcf, .vcard, .csv, .tsv, .ldif,
// .ldi) or, whatever its name but a book's, by its first bytes; `format`
// gets which. What opening a file does with it rests on this.
bool isContactFile(const QString &path, Format *format = nullptr);

// A reader for the file; `table` picks an Access file's table (empty: HomeAd
// when it has one, else the only table). `mapping` overrides the guessed
// columns ("FIELD=COLUMN,..."), for CSV and Access.
std::unique_ptr<RecordSource> open(const QString &path, Format format, const QString &table = {},
                                   const QString &mapping = {});

// Writes the people of a selection of the book to a file, in full or not at
// all. Returns how many were written: for the birthday calendar, how many
// people of the selection have a birthday.
qint64 exportSelection(BookConnection &book, const Selection &selection, const QString &path,
                       Format format, int vcardVersion = 3);

// A new address book at `target` (a copy of the blank book) holding every
// row of the Access file's HomeAd table; the old file is never changed.
// Returns the rows written.
qint64 convert(const QString &accessFile, const QString &target, QStringList *cuts = nullptr);

// Where a converted book goes beside the old one: "<name> (converted).vdf",
// numbered when taken.
QString convertedName(const QString &accessFile);

} // namespace Exchange
